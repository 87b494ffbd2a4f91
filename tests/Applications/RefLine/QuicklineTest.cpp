// The quickline's own job work: the two points proposed, the line through them and the
// line stored as a reference line of the job.
#include "REF_Quickline.h"

#include "ABL/AppSystemInfoC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GMP/SpatialReferenceC.h"
#include "GUI/ClockC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
// An empty in-memory job for each test, with a data folder of its own and the virtual clock. The
// functions under test are given the job and the points directly; no application runs.
class QuicklineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test name keep runs at the same time out of each other's folder.
        // A folder left by an earlier run with the same id is removed first.
        m_oDir = std::filesystem::temp_directory_path() /
                 ("quickline-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oDir.string()));
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Job"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Job"));
        // Cleared last, so reports from opening the job do not count in the tests that compare the
        // number of assertions.
        UTL::ClearAssertionReports();
        // With the virtual clock a test can read the time, store a line and compare the stamps
        // exactly.
        GUI::ClockC::Instance().SetVirtual(true);
    }
    void TearDown() override
    {
        // The clock and the faults are shared by the whole program and are put back for the tests
        // that follow.
        GUI::ClockC::Instance().SetVirtual(false);
        ODM::DbFaultC::Clear();
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
        UTL::ClearAssertionReports();
    }

    // Stores the point in a transaction of its own and returns its key. All points have height 10,
    // so lengths between them are plan lengths; nHeightKind says what kind of height it is.
    ODM::DbObjectC StorePoint(const wchar_t* pszId, double dEast, double dNorth, short nHeightKind = 0)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(pszId);
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_dHeight = 10.0;
        oPoint.m_nHeightKind = nHeightKind;
        ABL::DbTransactionGuardC oTransaction(1, 0);
        const ODM::DbObjectC oStored = m_oJob.StorePoint(oPoint);
        oTransaction.Commit();
        return oStored;
    }
    GMP::LineC Line(double dEast, double dNorth, double dToEast, double dToNorth) const
    {
        return GMP::LineC(GMP::Point3DC(dEast, dNorth, 10.0), GMP::Point3DC(dToEast, dToNorth, 10.0));
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
};

TEST_F(QuicklineTest, TheFirstTwoPointsAreProposedAndOnePointTwice)
{
    ODM::DbObjectC oA;
    ODM::DbObjectC oB;
    // No job is a caller's mistake: it is refused with one assertion and both keys stay null.
    EXPECT_FALSE(REF::ProposeQuicklinePoints(nullptr, oA, oB));
    EXPECT_EQ(1u, UTL::GetAssertionCount());
    EXPECT_TRUE(oA.IsNull());
    EXPECT_TRUE(oB.IsNull());

    const ODM::DbObjectC oFirst = StorePoint(L"P1", 0.0, 0.0);
    // With a single point in the job the proposal still succeeds and names it twice.
    // MakeLineFromPoints refuses such a pair, as its ends coincide.
    ASSERT_TRUE(REF::ProposeQuicklinePoints(&m_oJob, oA, oB));
    EXPECT_EQ(oFirst, oA);
    EXPECT_EQ(oFirst, oB);

    const ODM::DbObjectC oSecond = StorePoint(L"P2", 3.0, 4.0);
    StorePoint(L"P3", 6.0, 8.0);
    // The third point must not change the proposal. Names and storing order agree here, so the
    // test does not settle which of them decides.
    ASSERT_TRUE(REF::ProposeQuicklinePoints(&m_oJob, oA, oB));
    EXPECT_EQ(oFirst, oA);
    EXPECT_EQ(oSecond, oB);
}

TEST_F(QuicklineTest, TheLineRunsFromTheFirstPointToTheSecondOrIsEmpty)
{
    const ODM::DbObjectC oA = StorePoint(L"A", 100.0, 200.0);
    const ODM::DbObjectC oB = StorePoint(L"B", 103.0, 204.0);
    const ODM::DbObjectC oSame = StorePoint(L"C", 100.0, 200.0);

    GMP::LineC oLine;
    ASSERT_TRUE(REF::MakeLineFromPoints(oA, oB, oLine));
    // The points are 3 east and 4 north of each other, which gives a length of 5.
    EXPECT_NEAR(5.0, oLine.GetLength(), 1e-12);
    EXPECT_EQ(100.0, oLine.GetFromPoint().GetX());
    EXPECT_EQ(204.0, oLine.GetToPoint().GetY());

    struct CaseS
    {
        const char* pszName;
        ODM::DbObjectC oFirst;
        ODM::DbObjectC oSecond;
    };
    for (const CaseS& oCase : {CaseS{"coinciding", oA, oSame}, CaseS{"no second point", oA, {}},
                               CaseS{"no first point", {}, oB}})
    {
        // The line starts out filled, so the check for an empty one shows that a failure clears
        // the old line and does not just leave it alone.
        GMP::LineC oOld = Line(0.0, 0.0, 1.0, 1.0);
        EXPECT_FALSE(REF::MakeLineFromPoints(oCase.oFirst, oCase.oSecond, oOld)) << oCase.pszName;
        EXPECT_TRUE(oOld.IsEmpty()) << oCase.pszName;
    }
}

TEST_F(QuicklineTest, PointsWithHeightsOfDifferentKindsGiveALineOfKindTwo)
{
    const ODM::DbObjectC oA = StorePoint(L"A", 0.0, 0.0, 0);
    const ODM::DbObjectC oB = StorePoint(L"B", 10.0, 0.0, 1);
    GMP::LineC oLine;
    ASSERT_TRUE(REF::MakeLineFromPoints(oA, oB, oLine));
    ASSERT_TRUE(oLine.GetSpatialReference());
    // Kinds 0 and 1 together give 2, a kind that neither point has.
    EXPECT_EQ(2, oLine.GetSpatialReference()->GetHeightKind());
}

TEST_F(QuicklineTest, TheStoredLineIsOneStraightOfTypeFourStampedNow)
{
    const double dNow = GUI::ClockC::Instance().GetUtcSeconds();
    ASSERT_TRUE(REF::StoreLineFeature(StringC(L"QuickLn1"), Line(0.0, 0.0, 30.0, 40.0), &m_oJob));

    const ODM::DbObjectC oStored = m_oJob.FindFeature(StringC(L"QuickLn1"));
    ASSERT_FALSE(oStored.IsNull());
    ODM::DbFeatureC oFeature;
    ASSERT_TRUE(m_oJob.LoadFeature(oStored, oFeature));
    EXPECT_EQ(4, oFeature.GetType());
    EXPECT_EQ(dNow, oFeature.GetCreationTime());
    EXPECT_EQ(dNow, oFeature.GetModificationTime());
    // The shape is held in a variable because poPolyline points into it and is used to the end of
    // the test.
    const auto spShape = oFeature.GetShape();
    const auto* poPolyline = dynamic_cast<const GMP::Polyline2DC*>(spShape.Get());
    ASSERT_NE(nullptr, poPolyline);
    ASSERT_EQ(1u, poPolyline->GetSegmentCount());
    ASSERT_NE(nullptr, dynamic_cast<const GMP::LineC*>(poPolyline->GetSegment(0)));
    // 30 east and 40 north give 50.
    EXPECT_NEAR(50.0, poPolyline->GetSegment(0)->GetLength(), 1e-9);
}

TEST_F(QuicklineTest, ALineThatCannotBeStoredWholeLeavesTheJobWithoutIt)
{
    // An empty line is refused and no feature of that name is left behind.
    EXPECT_FALSE(REF::StoreLineFeature(StringC(L"QuickLn1"), GMP::LineC(), &m_oJob));
    EXPECT_TRUE(m_oJob.FindFeatures().empty());

    // The fault strikes at the commit, the last step, so what was written before it must be rolled
    // back. It is cleared before the job is searched, so that the search runs undisturbed.
    ODM::DbFaultC::FailAt("Commit");
    EXPECT_FALSE(REF::StoreLineFeature(StringC(L"QuickLn2"), Line(0.0, 0.0, 1.0, 0.0), &m_oJob));
    ODM::DbFaultC::Clear();
    EXPECT_TRUE(m_oJob.FindFeatures().empty());
    // Both refusals are ordinary results told by the return value, unlike the missing job in the
    // proposal test.
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace
