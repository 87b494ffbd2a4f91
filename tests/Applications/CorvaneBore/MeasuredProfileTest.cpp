// Measured profiles: the store's read of jobs the scan wrote and of the forms others
// leave, each checked against queries of the same job; the profile's points against the
// design section (delta, foot, centroid, angles), their order, selection and deletion in
// the job; the store's selection and announcements, and the deletion of a profile.
#include "CVN_ProfileInfo.h"
#include "CVN_ProfilesContainer.h"
#include "ScanJobWriter.h"
#include "SqlRows.h"
#include "TunnelMeasFixture.h"

#include "ABL/ReportDbError.h"
#include "ODM/DbFaultC.h"

#include <cmath>
#include <numbers>

namespace
{
using namespace TunnelMeasTest;
using ProfilePtrT = GMP::RefCountPtrC<CVN::ProfileInfoC>;
using PointPtrT = CVN::ProfileInfoC::PointPtrT;
constexpr double PI = std::numbers::pi;

// Records the event ids in order and drops the argument: the tests care about how often the store
// announces, not with what.
class RecorderC : public OBS::CommandC
{
public:
    void Execute(long lEventId, long) override { m_vecIds.push_back(lEventId); }
    std::vector<long> m_vecIds;
};

// Builds a point outside any job. The height is absolute, the centreline height is the fixture's
// (100, as the 103.0 that gives 3.0 below shows), and the delta stays without a value until a
// comparison sets it.
PointPtrT Point(const char* pszId, unsigned long ulId, double dOffset, double dHeight)
{
    PointPtrT spPoint(new CVN::ProfilePointC());
    spPoint->m_strPointId = StringC::FromUtf8(pszId);
    spPoint->m_ulUniqueId = ulId;
    spPoint->m_oOffset = dOffset;
    spPoint->m_oHeight = dHeight;
    spPoint->m_oCLineHeight = CENTRE_HEIGHT;
    return spPoint;
}

class MeasuredProfileTest : public TunnelMeasFixture
{
protected:
    // The faults are shared static state, so one left armed by an earlier test could strike while
    // the scan is written. They are cleared before any job access and again in TearDown.
    void SetUp() override
    {
        TunnelMeasFixture::SetUp();
        ODM::DbFaultC::Clear();
        ASSERT_TRUE(TunnelMethods::Activate(552));
        m_oScan = ScanJob::WriteScan(*m_poMeasJob, L"Tunnel");
    }
    void TearDown() override
    {
        ODM::DbFaultC::Clear();
        TunnelMeasFixture::TearDown();
    }
    // The design section at a chainage of the fixture's tunnel.
    GMP::RefCountPtrC<CV::CrossSectionC> Section(double dChainage)
    {
        GMP::RefCountPtrC<CV::CrossSectionC> spSection(new CV::CrossSectionC());
        GMP::LineC oNormal;
        EXPECT_EQ(GMP::GMP_S_OK, oNormal.Create(GMP::Point3DC(dChainage, 0.0, CENTRE_HEIGHT), -PI / 2.0, 1000.0));
        KRT::ValueC oAngle;
        EXPECT_TRUE(m_spLayer->ComputeSectionWithAngle(oNormal, KRT::ChainageC(dChainage), *spSection, oAngle));
        return spSection;
    }
    // Adds the point to the scan SetUp made on the layer "Tunnel"; points for another scan go
    // through ScanJob::WritePoint directly.
    ODM::DbObjectC Write(const ScanJob::PointS& oPoint) { return ScanJob::WritePoint(*m_poMeasJob, m_oScan, oPoint); }
    std::string Path() const { return m_poMeasJob->GetJobPath(); }
    static std::vector<std::string> Ids(const CVN::ProfileInfoC& oProfile)
    {
        std::vector<std::string> vIds;
        for (unsigned int n = 0; n < oProfile.GetPointCount(); ++n)
        {
            vIds.push_back(oProfile.GetPoint(n)->m_strPointId.ToUtf8());
        }
        return vIds;
    }
    // Gives "chainage#number" per profile in the store's order, for example "0+100.000#2", so one
    // comparison checks both the sorting and the numbering.
    std::vector<std::string> Chainages() const
    {
        std::vector<std::string> vChainages;
        for (unsigned int n = 0; n < m_oStore.GetProfileCount(); ++n)
        {
            vChainages.push_back(m_oStore.GetProfile(n)->GetChainageText().ToUtf8() + "#" +
                                 std::to_string(m_oStore.GetProfile(n)->GetNumber()));
        }
        return vChainages;
    }

    ODM::DbObjectC m_oScan;
    CVN::ProfilesContainerC m_oStore;
};

TEST_F(MeasuredProfileTest, PlanePointsTakeTheirReferenceHeight)
{
    const PointPtrT spPoint = Point("1", 1, 2.0, 103.0);
    GMP::Point3DC oOut;
    // With true the height comes back as measured, 103. With false it is taken relative to a
    // reference: 103 - 101 = 2 with the one given, 103 - 100 = 3 with the point's own centreline
    // height.
    ASSERT_TRUE(spPoint->GetMeasuredProfilePoint(oOut, true, KRT::ValueC()));
    EXPECT_EQ(103.0, oOut.GetY());
    ASSERT_TRUE(spPoint->GetMeasuredProfilePoint(oOut, false, KRT::ValueC(101.0)));
    EXPECT_EQ(2.0, oOut.GetY()) << "a given reference over the centreline height";
    ASSERT_TRUE(spPoint->GetMeasuredProfilePoint(oOut, false, KRT::ValueC()));
    EXPECT_EQ(3.0, oOut.GetY());
    // Now there is neither a given reference nor a centreline height. The call must fail and also
    // empty oOut, which still holds the result of the call before.
    spPoint->m_oCLineHeight.SetInvalid();
    EXPECT_FALSE(spPoint->GetMeasuredProfilePoint(oOut, false, KRT::ValueC()));
    EXPECT_TRUE(oOut.IsEmpty());
    EXPECT_FALSE(spPoint->GetSectionProfilePoint(oOut, true, KRT::ValueC())) << "never compared";
}

TEST_F(MeasuredProfileTest, TheComparisonGivesDeltasFeetTheCentroidAndTheAngleOrder)
{
    CVN::ProfileInfoC oProfile;
    // Right wall 0.2 out, roof 0.1 in, left wall 0.3 in, a point a little below and one a
    // little above the centroid's height on the right.
    oProfile.AddPoint(Point("R", 1, 5.2, 102.0));
    oProfile.AddPoint(Point("T", 2, 0.0, 105.9));
    oProfile.AddPoint(Point("L", 3, -4.7, 102.0));
    oProfile.AddPoint(Point("RL", 4, 5.1, 101.0));
    oProfile.AddPoint(Point("RH", 5, 5.0, 103.0));
    // The pointer is kept, as the profile shares the point: the checks below look at this same
    // object after the comparison.
    PointPtrT spNoHeight = Point("N", 6, 1.0, 0.0);
    spNoHeight->m_oHeight.SetInvalid();
    oProfile.AddPoint(spNoHeight);
    oProfile.CompareWithSection(Section(60.0), KRT::ValueC());
    // The walls stand at offsets 5 and -5. The delta is positive outside the section and negative
    // inside: 5.2 gives 0.2, while -4.7 on the left gives -0.3. The foot is the point's place on
    // the wall at the same height.
    const struct
    {
        unsigned int unIndex;
        double dDelta;
        double dFootX;
        double dFootY;
    } aCases[] = {{0, 0.2, 5.0, 102.0}, {2, -0.3, -5.0, 102.0}, {3, 0.1, 5.0, 101.0}};
    for (const auto& oCase : aCases)
    {
        const PointPtrT spPoint = oProfile.GetPoint(oCase.unIndex);
        EXPECT_NEAR(oCase.dDelta, spPoint->m_oDeltaTunnelSurf.GetDbl(), 1e-9) << oCase.unIndex;
        GMP::Point3DC oFoot;
        ASSERT_TRUE(spPoint->GetSectionProfilePoint(oFoot, true, KRT::ValueC()));
        EXPECT_NEAR(oCase.dFootX, oFoot.GetX(), 1e-9);
        EXPECT_NEAR(oCase.dFootY, oFoot.GetY(), 1e-9);
        // The foot follows the same rule as the measured point: with false its height is relative
        // to the centreline, so 102 becomes 2.
        ASSERT_TRUE(spPoint->GetSectionProfilePoint(oFoot, false, KRT::ValueC()));
        EXPECT_NEAR(oCase.dFootY - CENTRE_HEIGHT, oFoot.GetY(), 1e-9);
    }
    EXPECT_LT(oProfile.GetPoint(1)->m_oDeltaTunnelSurf.GetDbl(), 0.0) << "below the roof";
    EXPECT_FALSE(spNoHeight->m_oDeltaTunnelSurf.IsValid());
    // The sums run over the five points with a height: 10.6 / 5 = 2.12 and 513.9 / 5 = 102.78.
    // Counting the sixth would move the centroid and with it the angle order.
    const GMP::Point3DC oCentroid = oProfile.GetCentroid();
    EXPECT_NEAR((5.2 + 0.0 - 4.7 + 5.1 + 5.0) / 5.0, oCentroid.GetX(), 1e-9) << "the point without height left out";
    EXPECT_NEAR((102.0 + 105.9 + 102.0 + 101.0 + 103.0) / 5.0, oCentroid.GetY(), 1e-9);
    // Angles are taken about the centroid (2.12, 102.78), anticlockwise from the right. RH lies
    // 0.22 above it and comes first, at about 4 degrees; T follows at 124, L at 187, RL at 329 and
    // R at 346. R is last of these although it is close to RH, as it lies just below the centroid.
    ASSERT_TRUE(oProfile.SortPoints());
    EXPECT_EQ((std::vector<std::string>{"RH", "T", "L", "RL", "R", "N"}), Ids(oProfile))
        << "from above the centroid on the right over the top, down the left, back below; no angle last";
    UTL::ClearAssertionReports();
    // Sorting twice counts as a caller's mistake: it returns false with one assertion and leaves
    // the order alone. Callers can ask ArePointsSorted first.
    EXPECT_FALSE(oProfile.SortPoints()) << "sorted already";
    EXPECT_EQ(1u, UTL::GetAssertionCount());
    EXPECT_EQ((std::vector<std::string>{"RH", "T", "L", "RL", "R", "N"}), Ids(oProfile));
    // Points that all lack a height leave the centroid and angles as they were.
    CVN::ProfileInfoC oHeightless;
    oHeightless.AddPoint(spNoHeight);
    oHeightless.CompareWithSection(Section(60.0), KRT::ValueC());
    EXPECT_TRUE(oHeightless.GetCentroid().IsEmpty());
    UTL::ClearAssertionReports();
    // A null section is reported with one assertion and does not crash.
    oHeightless.CompareWithSection(GMP::RefCountPtrC<CV::CrossSectionC>(), KRT::ValueC());
    EXPECT_EQ(1u, UTL::GetAssertionCount()) << "without a section";
}

TEST_F(MeasuredProfileTest, SelectionAndDeletionMoveTheSelectedIndex)
{
    // With one point there is nowhere to step: next and previous refuse instead of wrapping round.
    // The first point is selected without a call, and index 1, equal to the count, is out of
    // range.
    CVN::ProfileInfoC oSingle;
    oSingle.AddPoint(Point("1", 1, 0.0, 100.0));
    EXPECT_FALSE(oSingle.SelectNextPoint());
    EXPECT_FALSE(oSingle.SelectPreviousPoint());
    EXPECT_EQ(StringC(L"1"), oSingle.GetSelectedPoint()->m_strPointId);
    EXPECT_FALSE(oSingle.SetSelectedPoint(1));
    // In these four cases the index afterwards is the one before less one, held at 0: 3 becomes 2,
    // 1 becomes 0, 4 becomes 3 and 0 stays.
    const struct
    {
        unsigned int unSelected;
        unsigned int unDeleted;
        unsigned int unAfter;
    } aCases[] = {{3, 1, 2}, {1, 3, 0}, {0, 0, 0}, {4, 4, 3}};
    for (const auto& oCase : aCases)
    {
        CVN::ProfileInfoC oProfile;
        for (unsigned long n = 0; n < 5; ++n)
        {
            oProfile.AddPoint(Point(std::to_string(n).c_str(), n, 0.0, 100.0));
        }
        ASSERT_TRUE(oProfile.SetSelectedPoint(oCase.unSelected));
        // With false the job is left alone, as it must be here: these points were never written to
        // one.
        ASSERT_TRUE(oProfile.DeletePoint(oCase.unDeleted, false));
        EXPECT_EQ(oCase.unAfter, oProfile.GetSelectedPointIndex()) << oCase.unSelected << "/" << oCase.unDeleted;
        // Four points are left after the deletion, so index 4, valid a moment ago, is refused.
        EXPECT_FALSE(oProfile.DeletePoint(4, false));
    }
    CVN::ProfileInfoC oTwins;
    oTwins.AddPoint(Point("A", 7, 0.0, 100.0));
    oTwins.AddPoint(Point("B", 7, 0.0, 100.0));
    // The second twin is selected first, so index 0 afterwards shows that the search starts at the
    // front and not at the selection.
    oTwins.SetSelectedPoint(1);
    ASSERT_TRUE(oTwins.SelectPoint(7));
    EXPECT_EQ(0u, oTwins.GetSelectedPointIndex()) << "the first of a shared id";
    EXPECT_FALSE(oTwins.SelectPoint(8));
}

TEST_F(MeasuredProfileTest, ThePointsOfAScanGroupByChainageInChainageOrderWithTheirNumbersAsMet)
{
    // The points are written out of chainage order on purpose. Numbers are given as chainages are
    // met (200 is 1, 100 is 2, 100.002 is 3), while the list is sorted by chainage, so it reads 2,
    // 3, 1. B2 lies 0.0005 from B1 and joins its profile; C1 lies 0.002 away and starts its own.
    Write({"A1", 200.0, 5.1, 102.0, CENTRE_HEIGHT, 0.1});
    Write({"B1", 100.0, -5.1, 102.0, CENTRE_HEIGHT, 0.1});
    Write({"B2", 100.0005, 0.0, 106.0, CENTRE_HEIGHT, std::nullopt});
    Write({"C1", 100.0020, 0.0, 106.0});
    ASSERT_TRUE(m_oStore.ReadProfilesFromJbx());
    EXPECT_EQ((std::vector<std::string>{"0+100.000#2", "0+100.002#3", "0+200.000#1"}), Chainages());
    const ProfilePtrT spProfile = m_oStore.GetProfile(0);
    EXPECT_EQ((std::vector<std::string>{"B1", "B2"}), Ids(*spProfile));
    EXPECT_EQ(StringC(L"Tunnel"), spProfile->GetLayerName());
    const PointPtrT spFirst = spProfile->GetPoint(0);
    EXPECT_EQ(-5.1, spFirst->m_oOffset.GetDbl());
    EXPECT_EQ(102.0, spFirst->m_oHeight.GetDbl());
    EXPECT_EQ(0.1, spFirst->m_oDeltaTunnelSurf.GetDbl());
    EXPECT_FALSE(spProfile->GetPoint(1)->m_oDeltaTunnelSurf.IsValid()) << "a point without _DeltaTunnelSurf";
    // What the job holds, as another program reads it.
    EXPECT_EQ(std::to_string(spFirst->m_ulUniqueId),
              SqlRows::Column(Path(), "SELECT id FROM points WHERE name = 'B1'").at(0));
    // Only the five leading digits are compared, so the two times may differ in the lower ones.
    EXPECT_EQ(std::to_string(spProfile->GetDateTime()).substr(0, 5),
              SqlRows::Column(Path(), "SELECT created FROM points WHERE name = 'B1'").at(0).substr(0, 5));
    EXPECT_EQ(0u, m_oStore.GetSelectedProfileIndex()) << "the read selects nothing";
    // The read leaves the points in the order they were met; comparing and sorting wait until a
    // profile is selected.
    EXPECT_FALSE(spProfile->ArePointsSorted());
    // The extent covers the points of all profiles. X is the offset and Y the height above the
    // centreline: 102 - 100 = 2 at the bottom and 106 - 100 = 6 at the top.
    const GMP::EnvelopeC& oExtent = m_oStore.GetExtent();
    EXPECT_DOUBLE_EQ(-5.1, oExtent.GetXMin());
    EXPECT_DOUBLE_EQ(5.1, oExtent.GetXMax());
    EXPECT_DOUBLE_EQ(2.0, oExtent.GetYMin());
    EXPECT_DOUBLE_EQ(6.0, oExtent.GetYMax());
    EXPECT_EQ("HIGH", SqlRows::Column(Path(), "SELECT f.value FROM records r JOIN fields f ON f.record_id = r.id "
                                              "WHERE r.table_name = '_JobProperty' AND r.code = 'SecurityLevel'")
                          .at(0))
        << "the safety level given back";
}

TEST_F(MeasuredProfileTest, TheReadSkipsWhatIsNoScannedPointOfTheCorridor)
{
    // The corridor must be set before the read: at 20, "Far" with its offset of 25 falls outside
    // and "In" with 4 stays.
    Config()->SetItemVal(CV::RoadConfigModelC::MI_dWorkingCorridor, 20.0);
    const ODM::DbObjectC oOther = ScanJob::WriteScan(*m_poMeasJob, L"Other", 10132);
    ScanJob::WritePoint(*m_poMeasJob, oOther, {"X1", 300.0, 1.0, 101.0});
    // Far comes before In at the same chainage. Had it opened the profile before being dropped,
    // the number or the point list would show it.
    Write({"Far", 100.0, 25.0, 101.0});
    Write({"In", 100.0, 4.0, 101.0});
    ScanJob::PointS oRemoved{"Gone", 100.0, 1.0, 101.0};
    oRemoved.bRemoved = true;
    Write(oRemoved);
    // Bare and Plain lie at chainage 150, where nothing else does, so taking either one would show
    // up as a second profile.
    ScanJob::PointS oBare{"Bare", 150.0, 1.0, 101.0};
    oBare.bPointRecord = false;
    Write(oBare);
    ScanJob::PointS oPlain{"Plain", 150.0, 1.0, 101.0};
    oPlain.nRecordKind = 0;
    Write(oPlain);
    ASSERT_TRUE(m_oStore.ReadProfilesFromJbx());
    EXPECT_EQ((std::vector<std::string>{"0+100.000#1"}), Chainages())
        << "the dropped point far outside makes no profile: the next one makes it, numbered 1";
    EXPECT_EQ((std::vector<std::string>{"In"}), Ids(*m_oStore.GetProfile(0)));
    // The removed point is still a row of the job with the lowest flag bit set, so it was skipped
    // for its flag and not because it was gone.
    EXPECT_EQ((std::vector<std::string>{"1"}),
              SqlRows::Column(Path(), "SELECT flags & 1 FROM points WHERE name = 'Gone'"));
}

TEST_F(MeasuredProfileTest, AFailedReadLeavesTheStoreEmptyAndSaysSo)
{
    Write({"A1", 100.0, 1.0, 101.0});
    const ODM::DbObjectC oSecond = ScanJob::WriteScan(*m_poMeasJob, L"Tunnel");
    ScanJob::WritePoint(*m_poMeasJob, oSecond, {"B1", 200.0, 1.0, 101.0});
    // A good read comes first, so the empty store after the failure shows that the earlier
    // profiles are dropped as well as the half-read ones.
    ASSERT_TRUE(m_oStore.ReadProfilesFromJbx());
    ASSERT_EQ(2u, m_oStore.GetProfileCount());
    // The report count adds up over the whole run, so the check compares it with the value from
    // before the failure.
    const unsigned long ulErrors = ABL::GetDbErrorReportCount();
    // The second scan's header cannot be read: the first one's profile is read already.
    ODM::DbFaultC::FailAt("FindRecord", 4);
    EXPECT_FALSE(m_oStore.ReadProfilesFromJbx());
    EXPECT_EQ(0u, m_oStore.GetProfileCount()) << "nothing of a half-read job";
    EXPECT_EQ(ulErrors + 1, ABL::GetDbErrorReportCount()) << "the failure reported";
}

TEST_F(MeasuredProfileTest, SelectingAProfileComparesItAndAnnouncesANewChainageOnce)
{
    Write({"A1", 50.0, 5.2, 102.0});
    Write({"A2", 50.0, -5.0, 103.0});
    Write({"B1", 70.0, 5.0, 102.0});
    Write({"C1", 90.0, 5.0, 102.0});
    ASSERT_TRUE(m_oStore.ReadProfilesFromJbx());
    RecorderC oRecorder;
    m_oStore.GetSubject().Attach(&oRecorder);
    // The store starts at index 0. 60 lies as far from 50 as from 70 and takes the later, index 1.
    // 70 is then selected already: true, but no event. 71 has no exact match and keeps the
    // selection. 81 is 9 from 90 and 11 from 70, so index 2, and 10 goes back to index 0. Three
    // changes, three events.
    const struct
    {
        double dChainage;
        bool bNearest;
        bool bSelected;
        unsigned int unIndex;
    } aCases[] = {{60.0, true, true, 1}, {70.0, false, true, 1}, {71.0, false, false, 1}, {81.0, true, true, 2},
                  {10.0, true, true, 0}};
    for (const auto& oCase : aCases)
    {
        EXPECT_EQ(oCase.bSelected, m_oStore.SetSelectedProfile(KRT::ValueC(oCase.dChainage), oCase.bNearest))
            << oCase.dChainage;
        EXPECT_EQ(oCase.unIndex, m_oStore.GetSelectedProfileIndex()) << oCase.dChainage;
    }
    EXPECT_EQ((std::vector<long>{5102, 5102, 5102}), oRecorder.m_vecIds) << "60 to 70 (the later of two), 90, 50";
    const ProfilePtrT spProfile = m_oStore.GetSelectedProfile();
    // The centroid of the two is (0.1, 102.5). A2 lies left and above it, at about 174 degrees,
    // and A1 right and below, at about 354, so A2 leads although it was written second. A1 with
    // its delta of 5.2 - 5.0 is therefore at index 1.
    ASSERT_EQ((std::vector<std::string>{"A2", "A1"}), Ids(*spProfile)) << "in angle order";
    EXPECT_NEAR(0.2, spProfile->GetPoint(1)->m_oDeltaTunnelSurf.GetDbl(), 1e-9);
    EXPECT_EQ(CENTRE_HEIGHT, spProfile->GetCLineHeight().GetDbl());
    EXPECT_TRUE(spProfile->ArePointsSorted());
    EXPECT_FALSE(m_oStore.GetCrossSectionDefined()->IsEmpty());
    // The drawn section and the profile are tied by id: the selected node carries the unique id of
    // the profile's first point as its stringline id.
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    ASSERT_TRUE(m_oStore.GetData()->m_spCrossSectionMeasured->GetSelectedNode(spNode));
    EXPECT_EQ(spProfile->GetPoint(0)->m_ulUniqueId, spNode->GetStringlineId());
    EXPECT_TRUE(m_oStore.IsFirstProfile());
    EXPECT_FALSE(m_oStore.SelectPreviousProfile());
    // The last case left index 0, so two steps reach index 2, the last of three. Neither end wraps
    // round.
    EXPECT_TRUE(m_oStore.SelectNextProfile() && m_oStore.SelectNextProfile());
    EXPECT_TRUE(m_oStore.IsLastProfile());
    EXPECT_FALSE(m_oStore.SelectNextProfile());
    UTL::ClearAssertionReports();
    EXPECT_FALSE(m_oStore.SetSelectedProfile(KRT::ValueC(), true));
    m_oStore.GetSubject().Detach(&oRecorder);
    // A store that has read nothing must refuse to step and still answer 0 as its index, so an
    // index of 0 does not prove that a profile exists.
    CVN::ProfilesContainerC oEmpty;
    EXPECT_FALSE(oEmpty.SelectNextProfile());
    EXPECT_EQ(0u, oEmpty.GetSelectedProfileIndex());
}

TEST_F(MeasuredProfileTest, DeletingAProfileMarksAllItsPointsInOneTransactionOrNone)
{
    Write({"A1", 50.0, 5.2, 102.0});
    Write({"B1", 70.0, 5.0, 102.0});
    Write({"B2", 70.0, -5.0, 102.0});
    Write({"C1", 90.0, 5.0, 102.0});
    ASSERT_TRUE(m_oStore.ReadProfilesFromJbx());
    ASSERT_TRUE(m_oStore.SetSelectedProfile(2));
    // The second point's mark refused: neither point is marked and the profile stays.
    ODM::DbFaultC::FailAt("ModifyPointFlags", 2);
    EXPECT_FALSE(m_oStore.DeleteProfile(1));
    EXPECT_EQ(3u, m_oStore.GetProfileCount());
    EXPECT_EQ((std::vector<std::string>{"0", "0"}),
              SqlRows::Column(Path(), "SELECT flags & 1 FROM points WHERE name LIKE 'B%' ORDER BY name"));
    // Attached after the selection above, so the single event recorded belongs to the deletion.
    RecorderC oRecorder;
    m_oStore.GetSubject().Attach(&oRecorder);
    // Deleting the selected last profile leaves index 2 without a profile; the selection moves
    // back to 1 and is announced, as the chainage has changed.
    ASSERT_TRUE(m_oStore.DeleteProfile(2)) << "the selected last of three";
    EXPECT_EQ(1u, m_oStore.GetSelectedProfileIndex());
    EXPECT_EQ((std::vector<long>{5102}), oRecorder.m_vecIds);
    ASSERT_TRUE(m_oStore.DeleteProfile(1));
    EXPECT_EQ((std::vector<std::string>{"1", "1", "1"}),
              SqlRows::Column(Path(), "SELECT flags & 1 FROM points WHERE name IN ('B1', 'B2', 'C1') ORDER BY name"));
    // A fresh store takes its profiles from the job alone, so finding one profile proves that the
    // deletions reached the job and not just the list of the first store.
    CVN::ProfilesContainerC oAgain;
    ASSERT_TRUE(oAgain.ReadProfilesFromJbx());
    EXPECT_EQ(1u, oAgain.GetProfileCount()) << "removed points are not read again";
    m_oStore.GetSubject().Detach(&oRecorder);
}

TEST_F(MeasuredProfileTest, DeletingAPointMarksItInTheJobOrKeepsIt)
{
    Write({"A1", 50.0, 5.2, 102.0});
    Write({"A2", 50.0, -5.0, 102.0});
    ASSERT_TRUE(m_oStore.ReadProfilesFromJbx());
    const ProfilePtrT spProfile = m_oStore.GetProfile(0);
    // The fault strikes once: the same call repeated below succeeds without a Clear in between.
    ODM::DbFaultC::FailAt("ModifyPointFlags");
    EXPECT_FALSE(spProfile->DeletePoint(1, true));
    // A refused mark must leave the point in the list too, so that the list and the job keep
    // agreeing.
    EXPECT_EQ(2u, spProfile->GetPointCount());
    ASSERT_TRUE(spProfile->DeletePoint(1, true));
    EXPECT_EQ((std::vector<std::string>{"A1"}), Ids(*spProfile));
    // Ordered by name, A1 stays unmarked and A2, index 1 in the profile, carries the mark. Its row
    // remains in the job.
    EXPECT_EQ((std::vector<std::string>{"0", "1"}),
              SqlRows::Column(Path(), "SELECT flags & 1 FROM points WHERE name LIKE 'A%' ORDER BY name"));
}
} // namespace
