// The scan's target list: appending and inserting by the run's kind, the walk from its
// position, and the order by angle about the instrument.
#include "CVN_MeasPointsIterator.h"
#include "CVN_ScanModel.h"

#include "CV_SetoutValueItems.h"
#include "KRT/SectionNodeC.h"

#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace
{
// Works on a bare scan model, without job or application. Failed assertions in the code under test
// are counted, so each test can also state how many it expects.
class ScanTargetListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sink is global and swallows the report texts, as some tests provoke an assertion on
        // purpose. Clearing the reports starts the count at zero for each test.
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
        m_spModel = new CVN::ScanModelC();
    }
    void TearDown() override { UTL::SetReportSink(nullptr); }
    CVN::MeasPointsIteratorC& List() { return *m_spModel->GetMeasPointsIterator(); }
    // The points differ only in their horizontal offset, which is how the tests recognise them
    // afterwards.
    void Add(const std::vector<double>& vX)
    {
        for (const double dX : vX)
        {
            ASSERT_TRUE(List().AddPoint(KRT::ChainageC(60.0), KRT::ValueC(dX), KRT::ValueC(0.0)));
        }
    }
    // Moves the list's own position and leaves it on the last target, so a test that still needs
    // its position must check that first. The test for an empty list keeps GetCurrent from being
    // called without a target.
    std::vector<double> Offsets()
    {
        std::vector<double> vX;
        List().SetToStart(false);
        for (bool bMore = !List().IsEmpty(); bMore; bMore = List().Next())
        {
            vX.push_back(List().GetCurrent().dX);
        }
        return vX;
    }
    GMP::RefCountPtrC<CVN::ScanModelC> m_spModel;
};

TEST_F(ScanTargetListTest, APointIsAppendedOrInsertedBeforeTheCurrentTargetOfARun)
{
    EXPECT_TRUE(List().IsEmpty());
    // An empty list counts as being at its begin and at its last target at once, and Next goes
    // nowhere.
    EXPECT_TRUE(List().IsAtBegin());
    EXPECT_TRUE(List().IsAtLast());
    EXPECT_FALSE(List().Next());
    Add({1.0, 2.0, 3.0});
    EXPECT_EQ(3.0, List().GetCurrent().dX) << "on the new last point";
    EXPECT_TRUE(List().IsAtLast());
    // A point with an empty chainage, offset or height is turned down by the return value alone:
    // the count stays 3 and no assertion is raised.
    EXPECT_FALSE(List().AddPoint(KRT::ChainageC(), KRT::ValueC(1.0), KRT::ValueC(0.0)));
    EXPECT_FALSE(List().AddPoint(KRT::ChainageC(60.0), KRT::ValueC(), KRT::ValueC(0.0)));
    EXPECT_FALSE(List().AddPoint(KRT::ChainageC(60.0), KRT::ValueC(1.0), KRT::ValueC()));
    EXPECT_EQ(3u, List().GetCount());
    // In a run on a target list the point goes in before the target the run stands on.
    m_spModel->SetState(CVN::ScanModelC::SCAN_TargetProfile, 0);
    // From the first target Next leads to 2.0. Inserting 1.5 gives 1.0, 1.5, 2.0, 3.0, and the
    // position stays with 2.0, so the run goes on with the target it was at.
    List().SetToStart(false);
    ASSERT_TRUE(List().Next());
    Add({1.5});
    EXPECT_EQ(2.0, List().GetCurrent().dX) << "on the point after the inserted one";
    // With true the position goes to the last target, here 3.0, so 2.5 lands between 2.0 and 3.0.
    List().SetToStart(true);
    Add({2.5});
    EXPECT_EQ(3.0, List().GetCurrent().dX);
    EXPECT_TRUE(List().Prev());
    EXPECT_EQ(2.5, List().GetCurrent().dX);
    EXPECT_EQ((std::vector<double>{1.0, 1.5, 2.0, 2.5, 3.0}), Offsets());
    List().Clear();
    EXPECT_TRUE(List().IsEmpty());
    // The run's state is still set, but the cleared list has no current target to insert before.
    Add({4.0});
    EXPECT_EQ(4.0, List().GetCurrent().dX) << "on the inserted point when it is the last";
    EXPECT_EQ((std::vector<double>{4.0}), Offsets());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ScanTargetListTest, TheTargetsAreOrderedByTheirAngleFromStraightBelowTheInstrument)
{
    // Added out of angular order, so that the sort has to move them.
    const std::pair<double, double> aPoints[] = {{0.0, 5.0}, {-3.0, 2.0}, {0.0, -1.0}, {3.0, 2.0}, {-3.0, -1.0}};
    for (const auto& [dX, dY] : aPoints)
    {
        ASSERT_TRUE(List().AddPoint(KRT::ChainageC(60.0), KRT::ValueC(dX), KRT::ValueC(dY)));
    }
    EXPECT_FALSE(List().SortByAngle()) << "no instrument in the profile plane";
    // A sort without the instrument's position raises an assertion, unlike a refused point.
    EXPECT_EQ(1u, UTL::GetAssertionCount());
    // Puts the instrument at offset 0.0 and height 2.0. Seen from there the point (3.0, 2.0) lies
    // at (3.0, 0.0), level to the right, which is pi / 2; (-3.0, -1.0) lies at (-3.0, -3.0), which
    // is 1.75 pi.
    m_spModel->SetDouble(316, KRT::ValueC(0.0));
    m_spModel->SetDouble(317, KRT::ValueC(2.0));
    ASSERT_TRUE(List().SortByAngle());
    EXPECT_TRUE(List().IsSorted());
    EXPECT_TRUE(List().IsAtBegin());
    List().SetToStart(false);
    // Straight below at 0, then counter-clockwise: right, above, left, left and below.
    const double aAngles[] = {0.0, std::numbers::pi / 2.0, std::numbers::pi, 1.5 * std::numbers::pi,
                              1.75 * std::numbers::pi};
    // Two offsets occur twice, so angle and offset are needed together to identify a target.
    const double aOffsets[] = {0.0, 3.0, 0.0, -3.0, -3.0};
    for (size_t n = 0; n < 5; ++n)
    {
        SCOPED_TRACE(n);
        EXPECT_NEAR(aAngles[n], List().GetCurrent().dAngle, 1e-12);
        EXPECT_EQ(aOffsets[n], List().GetCurrent().dX);
        List().Next();
    }
    List().Clear();
    EXPECT_FALSE(List().IsSorted());
}

TEST_F(ScanTargetListTest, AResetScanStartsTheDefinitionAfreshOnTheScansOwnProfile)
{
    CVN::ScanModelC& oModel = *m_spModel;
    // Each item gets a value other than the one expected after the reset. Item 303 holds the
    // scan's chainage, 60.0, and is the source to which item 304 and the definition's chainage
    // return from 65.0.
    oModel.SetChainage(303, KRT::ChainageC(60.0));
    oModel.SetChainage(304, KRT::ChainageC(65.0));
    oModel.SetChainage(CV::MVI_DefSta, KRT::ChainageC(65.0));
    oModel.SetDouble(CV::MVI_DefHosPntStk, KRT::ValueC(1.5));
    oModel.SetDouble(CV::MVI_DefVosPntStk, KRT::ValueC(-0.5));
    oModel.SetLong(314, 3);
    oModel.SetBool(344, true);
    oModel.SetState(CVN::ScanModelC::SCAN_TargetProfile | CVN::ScanModelC::SCAN_Paused, 0);
    oModel.SetScanPhase(3);
    oModel.SetNewStart(false);
    oModel.SetSkipFlag(true);
    Add({1.0, 2.0});
    ASSERT_TRUE(oModel.GetSectionMeasured()->AddNode(new KRT::SectionNodeC()));
    oModel.ResetScan();
    EXPECT_EQ(60.0, oModel.GetChainage(CV::MVI_DefSta).GetDbl());
    EXPECT_EQ(60.0, oModel.GetChainage(304).GetDbl());
    EXPECT_EQ(0.0, oModel.GetDouble(CV::MVI_DefHosPntStk).GetDbl());
    EXPECT_EQ(0.0, oModel.GetDouble(CV::MVI_DefVosPntStk).GetDbl());
    EXPECT_EQ(0, oModel.GetLong(314));
    EXPECT_FALSE(oModel.GetBool(344));
    EXPECT_EQ(0u, oModel.GetScanState());
    // The phases start at 1, not at 0 like the state.
    EXPECT_EQ(1, oModel.GetScanPhase());
    EXPECT_TRUE(oModel.IsNewStart());
    EXPECT_FALSE(oModel.GetSkipFlag());
    EXPECT_TRUE(List().IsEmpty());
    EXPECT_TRUE(oModel.GetSectionMeasured()->IsEmpty());
    // Without a scan chainage the profile where the surveyor stands stays.
    oModel.SetChainage(303, KRT::ChainageC());
    // 70.0 differs from the 60.0 left by the first reset, so an unchanged value proves that the
    // second one did not touch it.
    oModel.SetChainage(CV::MVI_DefSta, KRT::ChainageC(70.0));
    oModel.ResetScan();
    EXPECT_EQ(70.0, oModel.GetChainage(CV::MVI_DefSta).GetDbl());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace
