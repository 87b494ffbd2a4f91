// The iterator over the entries of a multipoint that stand for job points: insertion from
// the job, the point's reference and id, the geometry point and use flag, deletion, and
// the rows a list walks.
#include "ABL/GeometryPointIteratorC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/JobInfoC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
// Runs one iterator over a multipoint and a real job, so that entry index, point key and point id
// can be checked against each other. The fixture opens a connection on local memory in a folder of
// its own, creates the job there, and attaches the database to the connection before opening the
// job. Store puts points in that job, and the test hands the returned objects to the iterator,
// which works on the multipoint and job it was given by pointer.
class GeometryPointIteratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps parallel runs apart; removing the folder first clears what an
        // earlier process with the same id may have left.
        m_oDir = std::filesystem::temp_directory_path() / ("abl-geopoints-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Wall"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Wall"));
    }
    void TearDown() override
    {
        // The job is closed before the connection it is attached to, and the folder goes once both
        // have let go of it.
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }
    ODM::DbObjectC Store(const wchar_t* pszId, double dHeight, short nDimension = 3)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = 10.0;
        oPoint.m_dNorth = 20.0;
        oPoint.m_dHeight = dHeight;
        oPoint.m_nDimension = nDimension;
        return m_oJob.StorePoint(oPoint);
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
};
} // namespace

TEST_F(GeometryPointIteratorTest, EntriesStandForJobPoints)
{
    GMP::MultipointC oPoints;
    ABL::GeometryPointIteratorC oIterator(&oPoints, &m_oJob);
    EXPECT_TRUE(oIterator.IsEmpty());
    GMP::Point3DC oPoint;
    EXPECT_FALSE(oIterator.GetCurrentGeometryPoint(oPoint));
    EXPECT_FALSE(oIterator.Delete());
    const ODM::DbObjectC oW1 = Store(L"W1", 5.0);
    // Stored with an undefined height and dimension 2, so that the geometry point read back below
    // reports no height.
    const ODM::DbObjectC oW2 = Store(L"W2", ODM::DB_UNDEFINED_DOUBLE, 2);
    ASSERT_TRUE(oIterator.InsertPoint(oW1));
    ASSERT_TRUE(oIterator.InsertPoint(oW2));
    // A default-constructed reference names no point: it is refused and the count stays at 2.
    EXPECT_FALSE(oIterator.InsertPoint(ODM::DbObjectC()));
    EXPECT_EQ(2, oIterator.GetItemCount());
    // The last inserted is current, in use, and keeps the point's key.
    EXPECT_EQ(1u, oIterator.GetCurrentIndex());
    EXPECT_EQ(StringC(L"W2"), oIterator.GetCurrentPointId());
    EXPECT_TRUE(oIterator.IsCurrentEnabled());
    // The entry's attribute in the multipoint is the point's database id, which links the entry to
    // its job point.
    EXPECT_EQ(oW2.GetId(), oPoints.GetAttribute(1));
    ODM::DbObjectC oRef;
    ASSERT_TRUE(oIterator.GetCurrentPointRef(oRef));
    EXPECT_EQ(oW2, oRef);
    ASSERT_TRUE(oIterator.GetCurrentGeometryPoint(oPoint));
    EXPECT_FALSE(oPoint.HasHeight());
    ASSERT_TRUE(oIterator.SetCurrentEnabled(false));
    EXPECT_FALSE(oPoints.IsEnabled(1));
    ASSERT_TRUE(oIterator.UpdateCurrentGeometryPoint(GMP::Point3DC(1, 2, 3)));
    EXPECT_EQ(3.0, oPoints.GetPoint(1).GetZ());
    // Walking and searching.
    oIterator.GoToEnd(false);
    EXPECT_TRUE(oIterator.IsAtFirst());
    EXPECT_EQ(StringC(L"W1"), oIterator.GetElementStr());
    // For this list the date-time text is the point's key in decimal, the same text SearchUnique
    // takes.
    EXPECT_EQ(StringC(std::to_wstring(oW1.GetId()).c_str()), oIterator.GetDateTimeStr());
    EXPECT_TRUE(oIterator.Next());
    // With two entries the second Next has nowhere to go: it returns false and the last entry
    // stays current.
    EXPECT_FALSE(oIterator.Next());
    EXPECT_TRUE(oIterator.IsAtLast());
    EXPECT_TRUE(oIterator.SearchName(StringC(L"W1"), false));
    EXPECT_EQ(0u, oIterator.GetCurrentIndex());
    EXPECT_FALSE(oIterator.SearchName(StringC(L"X"), true));
    EXPECT_TRUE(oIterator.SearchUnique(StringC(std::to_wstring(oW2.GetId()).c_str()), false));
    EXPECT_EQ(1u, oIterator.GetCurrentIndex());
    EXPECT_FALSE(oIterator.SearchUnique(StringC(L"12a"), false));
    // Deleting the last entry makes the one before current.
    ASSERT_TRUE(oIterator.Delete());
    EXPECT_EQ(1, oIterator.GetItemCount());
    EXPECT_EQ(StringC(L"W1"), oIterator.GetCurrentPointId());
    // Clone hands over a new object that the caller must delete, hence the unique_ptr. The copy
    // stands on the same entry.
    std::unique_ptr<GUI::ListIteratorC> poCopy(oIterator.Clone());
    EXPECT_EQ(StringC(L"W1"), poCopy->GetElementStr());
    ASSERT_TRUE(oIterator.DeleteSelected());
    EXPECT_TRUE(oPoints.IsEmpty());
}
