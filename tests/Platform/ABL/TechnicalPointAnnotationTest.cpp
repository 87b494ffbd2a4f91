// The annotations of a job point: annotation 0 is the point's own (as another program
// reads it with the point), the further ones a record of the point.
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTechnicalPointGenResultAccessorC.h"
#include "ODM/DbTransactionC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
using AccessorC = ODM::DbTechnicalPointGenResultAccessorC;

// Reads and writes the numbered annotations of a stored point in a real job that lives in a
// temporary folder. Before each test the fixture opens a connection, attaches the job to it and
// stores P1 with the annotation "staked"; the handle kept from that is what the tests bind their
// accessors to. One test writes inside a transaction and reads back afterwards, through a fresh
// accessor and through the point record; the other goes through the calls that must be refused.
// The job is closed before its connection, and the folder goes last.
class TechnicalPointAnnotationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side out of each other's folder;
        // what an earlier run with the same id left there is removed first.
        m_oDir = std::filesystem::temp_directory_path() / ("abl-annotation-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Meas"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(L"P1");
        oPoint.m_strAnnotation = StringC(L"staked");
        m_oPoint = m_oJob.StorePoint(oPoint);
    }
    void TearDown() override
    {
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
    ODM::DbObjectC m_oPoint;
};

TEST_F(TechnicalPointAnnotationTest, AnnotationZeroIsThePointsOwnAndTheOthersKeepApart)
{
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        AccessorC oAccessor;
        oAccessor.AttachPoint(m_oPoint);
        StringC strText;
        ASSERT_EQ(AccessorC::RARC_OK, oAccessor.GetPointAnnotation(0, strText));
        EXPECT_EQ(L"staked", strText.Std());
        // An annotation never written is no error: it reads as RARC_OK with an empty text. strText
        // still holds "staked" here, so the call must also clear it.
        ASSERT_EQ(AccessorC::RARC_OK, oAccessor.GetPointAnnotation(1, strText));
        EXPECT_TRUE(strText.IsEmpty()) << "never written";
        EXPECT_EQ(AccessorC::RARC_OK, oAccessor.SetPointAnnotation(0, L"STA0+010.000"));
        EXPECT_EQ(AccessorC::RARC_OK, oAccessor.SetPointAnnotation(1, L"Zone Nord"));
        // Annotation 2 is skipped on purpose: it must still read as empty after its neighbours 1
        // and 3 are written.
        EXPECT_EQ(AccessorC::RARC_OK, oAccessor.SetPointAnnotation(3, L"2.000 m"));
        oTransaction.Commit();
    }
    ODM::DbPointS oStored;
    ASSERT_TRUE(m_oJob.LoadPoint(m_oPoint, oStored));
    EXPECT_EQ(L"STA0+010.000", oStored.m_strAnnotation.Std()) << "the point's own annotation, as others read it";
    AccessorC oReader;
    oReader.AttachPoint(m_oPoint);
    StringC strText;
    ASSERT_EQ(AccessorC::RARC_OK, oReader.GetPointAnnotation(1, strText));
    EXPECT_EQ(L"Zone Nord", strText.Std());
    ASSERT_EQ(AccessorC::RARC_OK, oReader.GetPointAnnotation(3, strText));
    EXPECT_EQ(L"2.000 m", strText.Std());
    ASSERT_EQ(AccessorC::RARC_OK, oReader.GetPointAnnotation(2, strText));
    EXPECT_TRUE(strText.IsEmpty());
}

TEST_F(TechnicalPointAnnotationTest, AnUnboundAccessorAGonePointAndAnUnknownAnnotationAreRefused)
{
    StringC strText(L"before");
    AccessorC oUnbound;
    EXPECT_EQ(AccessorC::RARC_NoPoint, oUnbound.GetPointAnnotation(0, strText));
    EXPECT_EQ(AccessorC::RARC_NoPoint, oUnbound.SetPointAnnotation(0, L"x"));
    AccessorC oAccessor;
    oAccessor.AttachPoint(m_oPoint);
    // The numbers run from 0 to 3, so 4 and -1 lie just past either end. A refused read leaves the
    // caller's text as it was.
    EXPECT_EQ(AccessorC::RARC_BadAnnotation, oAccessor.GetPointAnnotation(4, strText));
    EXPECT_EQ(AccessorC::RARC_BadAnnotation, oAccessor.SetPointAnnotation(-1, L"x"));
    EXPECT_EQ(L"before", strText.Std());
    m_oJob.DeletePoint(m_oPoint);
    // The accessor was bound while the point existed, so the deletion has to be noticed at the
    // call, not at AttachPoint.
    EXPECT_EQ(AccessorC::RARC_NoPoint, oAccessor.SetPointAnnotation(0, L"x"));
}
} // namespace
