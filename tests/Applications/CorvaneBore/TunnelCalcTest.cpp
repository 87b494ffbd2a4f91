// The tunnel profile geometry on the design section of a tunnel layer: points along the
// profile, on an element and from the top, the projection of a measured point, the top and
// its lengths, both profile directions, rotated and upright.
#include "CVN_Layer.h"
#include "CVN_TunnelCalc.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelObjectWizardModel.h"

#include "CV_Crosssection.h"
#include "CV_ModelManager.h"
#include "CV_RoadStringline.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using TM = CVN::TunnelConfigModelC;
using TC = CVN::TunnelCalcC;

namespace
{
// Heights passed to the calculator as dHeight count from the centreline, while foot points and
// section edges carry this height in their own values. A point given with height 0 on the floor
// therefore has its foot at y = 100.
constexpr double H = 100.0;  // the centreline's height
constexpr double PI = std::numbers::pi;
// The box with a half-circle roof, clockwise: up the left wall, over the roof, down the
// right wall and back along the floor.
constexpr double ROOF = 5.0 * PI;
// Distance along the profile from the foot of the left wall to the crown: 4 of wall and half of
// the roof's 15.708, so 11.854.
constexpr double TOP = 4.0 + ROOF / 2.0;
// The whole way round in profile order, 4 + 15.708 + 4 + 10 = 33.708. Without the floor it is
// 23.708, the length the open profile has.
constexpr double LENGTH = 4.0 + ROOF + 4.0 + 10.0;
// The floor's middle at (0, 0), where the upright axis meets the profile a second time. The floor
// runs from right to left, so its last 5 units are still to come: 33.708 - 5 = 28.708, which is
// 16.854 or half the length beyond TOP.
constexpr double BOTTOM = LENGTH - 5.0;

GMP::Point3DC P(double x, double y) { return GMP::Point3DC(x, y); }

// Builds a straight, level centreline in a tunnel layer and hands out design sections cut from it.
// The configuration and the layer collection belong to models reached through a singleton, so they
// outlive a test: SetUp puts them in a known state and TearDown undoes it.
class TunnelCalcTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UTL::SetReportSink([](const std::string&) {});
        // The assertion count is shared between tests; clearing it here lets a test expect exactly
        // 0 at its end.
        UTL::ClearAssertionReports();
        // The profile direction is part of this configuration and some tests switch it, so the
        // expected signs hold only from the defaults.
        Config()->SetDefaults();
        m_spLayer = new CVN::TunnelLayerC();
        GMP::RefCountPtrC<CV::RoadStringlineC> spCentre(new CV::RoadStringlineC());
        // The same id 1 is used below by SetCentrelineId and by the identity given to
        // SetCentreline; the three must agree for the layer's centreline to be this stringline.
        spCentre->SetUniqueId(1);
        ASSERT_TRUE(spCentre->AddHorizontalElement(GMP::LineC(P(0, 0), P(1000, 0))));
        ASSERT_TRUE(spCentre->AddVerticalElement(GMP::LineC(P(0, H), P(1000, H))));
        ASSERT_TRUE(m_spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(spCentre.Get())));
        m_spLayer->SetCentrelineId(1);
        m_spLayer->SetCentreline(CV::ElementIdentityC(1, CV::ElementIdentityC::SD_RoadJob));
        Task()->GetData()->m_oLayerCollection.Clear();
        // The collection was just emptied, so this layer takes index 0, the one SetSelectedLayer
        // picks.
        Task()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spLayer.Get()));
        ASSERT_TRUE(Task()->SetSelectedLayer(0));
    }
    void TearDown() override
    {
        Task()->GetData()->m_oLayerCollection.Clear();
        Config()->SetDefaults();
        UTL::SetReportSink(nullptr);
    }
    static TM* Config() { return dynamic_cast<TM*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelConfiguration)); }
    static CVN::TunnelObjectWizardModelC* Task()
    {
        return dynamic_cast<CVN::TunnelObjectWizardModelC*>(
            CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelObjectWizard));
    }
    // The design section at 10 m of a profile of the given elements.
    TC::SectionPtrT Section(size_t nElements = 4)
    {
        // The checks in this function are EXPECT, as gtest's ASSERT macros return without a value
        // and cannot be used in a function that returns one.
        GMP::RefCountPtrC<CV::RoadStringlineC> spProfile(new CV::RoadStringlineC());
        // SetUp leaves one stringline in the layer, so the first profile gets id 11 and a second
        // one in the same layer 12. Deriving the id from the count keeps profiles apart from each
        // other and from the centreline's 1.
        spProfile->SetUniqueId(static_cast<std::uint32_t>(10 + m_spLayer->GetStringlineCount()));
        spProfile->SetStartChainage(0.0);
        GMP::RefCountPtrC<GMP::PolycurveC> spCurve(new GMP::Polyline2DC());
        GMP::CircularArcC oRoof;
        EXPECT_EQ(GMP::GMP_S_OK, oRoof.Create(P(-5, 4), P(5, 4), 5.0, true));
        // The order gives the profile its clockwise sense, with each element starting where the
        // one before ends. Taking the first 3 leaves the floor out and the profile open; taking 2
        // leaves just the left wall and the roof.
        const std::vector<const GMP::SegmentC*> vecAll = {new GMP::LineC(P(-5, 0), P(-5, 4)), &oRoof,
                                                          new GMP::LineC(P(5, 4), P(5, 0)),
                                                          new GMP::LineC(P(5, 0), P(-5, 0))};
        for (size_t i = 0; i < nElements; ++i)
            EXPECT_EQ(GMP::GMP_S_OK, spCurve->AddSegment(*vecAll[i]));
        // Index 1 is the address of the local arc and must not be deleted. The three lines are
        // allocated whatever nElements is, so they are freed even when fewer were added.
        for (size_t i : {0u, 2u, 3u})
            delete vecAll[i];
        spProfile->SetProfileCurve(spCurve);
        EXPECT_TRUE(m_spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(spProfile.Get())));
        TC::SectionPtrT spSection(new CV::CrossSectionC());
        // The cutting line crosses the centreline at right angles at x = 10, which has to match
        // the chainage of 10 because the centreline starts at the origin and runs along x.
        m_spLayer->ComputeCrossSection(GMP::LineC(P(10, 5), P(10, -5)), KRT::ChainageC(10.0), *spSection);
        EXPECT_EQ(0, Task()->GetProfileError());
        return spSection;
    }

    GMP::RefCountPtrC<CVN::TunnelLayerC> m_spLayer;
};

TEST_F(TunnelCalcTest, PointsOnTheProfileFromDistanceElementAndTop)
{
    const TC::SectionPtrT spSection = Section();
    const TC oCalc{KRT::ValueC()};
    struct CaseS
    {
        const char* pszName;
        // Selects the method under test and with it the meaning of dValue: a distance from the
        // profile's start, a percentage of element nElement, or a signed distance from the top.
        // Element indices count from 0 here, so 1 is the roof and 3 the floor.
        int nKind;  // 0 along, 1 on an element, 2 from the top
        double dValue;
        unsigned int nElement;
        double dOffset;
        double dX;
        double dHeight;
    };
    // In the default direction a positive offset points outward: 1 at the crown lifts the height
    // from 9 to 10, and 1 at distance 2 on the left wall moves x from -5 to -6. From the top,
    // -(7.854 + 2) leads to 11.854 - 9.854 = 2 on the left wall, and 7.854 + 4 + 5 goes down the
    // right wall to the floor's middle.
    const CaseS aoCases[] = {
        {"the top", 0, TOP, 0, 0.0, 0.0, 9.0},
        {"outward of the top", 0, TOP, 0, 1.0, 0.0, 10.0},
        {"outward of the left wall", 0, 2.0, 0, 1.0, -6.0, 2.0},
        {"the roof's middle", 1, 50.0, 1, 0.0, 0.0, 9.0},
        {"the floor's start", 1, 0.0, 3, 0.0, 5.0, 0.0},
        {"back from the top to the left wall", 2, -(ROOF / 2.0 + 2.0), 0, 0.0, -5.0, 2.0},
        {"on from the top to the floor", 2, ROOF / 2.0 + 4.0 + 5.0, 0, 0.0, 0.0, 0.0},
    };
    for (const CaseS& oCase : aoCases)
    {
        // Start values that no case expects, so an output left unwritten fails the comparison.
        double dX = 99.0, dHeight = 99.0;
        long lCode = -1;
        if (oCase.nKind == 0)
            lCode = oCalc.ComputePointAlongProfile(spSection, oCase.dValue, oCase.dOffset, dX, dHeight);
        else if (oCase.nKind == 1)
            lCode = oCalc.ComputePointOnElement(spSection, oCase.nElement, oCase.dValue, oCase.dOffset, dX, dHeight);
        else
            lCode = oCalc.ComputePointFromTop(spSection, oCase.dValue, oCase.dOffset, dX, dHeight);
        ASSERT_EQ(TC::TC_Ok, lCode) << oCase.pszName;
        EXPECT_NEAR(oCase.dX, dX, 1e-9) << oCase.pszName;
        EXPECT_NEAR(oCase.dHeight, dHeight, 1e-9) << oCase.pszName;
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    double dX = 0.0, dHeight = 0.0;
    // With four elements the last index is 3, so 4 is the first one rejected.
    EXPECT_EQ(TC::TC_ElementOutside, oCalc.ComputePointOnElement(spSection, 4, 0.0, 0.0, dX, dHeight));
    // On the closed profile the reach from the top is 16.854 either way, half the length; 0.01
    // more is refused instead of being carried on round the profile.
    EXPECT_EQ(TC::TC_BeyondProfile, oCalc.ComputePointFromTop(spSection, LENGTH / 2.0 + 0.01, 0.0, dX, dHeight));
}

TEST_F(TunnelCalcTest, TheTopItsLengthsAndTheRangeOfADistanceFromIt)
{
    const TC::SectionPtrT spSection = Section();
    const TC oCalc{KRT::ValueC()};
    KRT::ValueC oTop, oBackward, oForward;
    ASSERT_EQ(TC::TC_Ok, oCalc.GetTopPosition(spSection, oTop, oBackward, oForward));
    EXPECT_NEAR(TOP, oTop.GetDbl(), 1e-9);
    // On a closed profile both lengths end where the axis meets the floor, not at the profile's
    // start. Forward is 28.708 - 11.854 = 16.854; backward goes down to the start and on over the
    // floor's last 5, 11.854 + 5 = 16.854.
    EXPECT_NEAR(BOTTOM - TOP, oForward.GetDbl(), 1e-9);
    EXPECT_NEAR(LENGTH - (BOTTOM - TOP), oBackward.GetDbl(), 1e-9);
    double dLimit = 1.0;
    // The limit itself is still in range; 1e-6 beyond it is not.
    EXPECT_FALSE(oCalc.IsDistanceFromTopOutOfRange(spSection, oForward.GetDbl(), dLimit)) << "exactly at the end";
    EXPECT_TRUE(oCalc.IsDistanceFromTopOutOfRange(spSection, oForward.GetDbl() + 1e-6, dLimit));
    EXPECT_NEAR(oForward.GetDbl(), dLimit, 1e-12);
    // A distance backward is negative, and the limit handed back has the same sign: -16.854 here
    // against 16.854 for the forward side.
    EXPECT_TRUE(oCalc.IsDistanceFromTopOutOfRange(spSection, -oBackward.GetDbl() - 1e-6, dLimit));
    EXPECT_NEAR(-oBackward.GetDbl(), dLimit, 1e-12);

    // An open profile (walls and roof, no floor): the axis meets it once.
    SetUp();
    // The second SetUp call put a fresh layer in place, so the open profile is the only one in it.
    // The earlier section is still held by spSection and can be compared with it.
    const TC::SectionPtrT spOpen = Section(3);
    EXPECT_FALSE(TC::IsProfileClosed(spOpen));
    EXPECT_TRUE(TC::IsProfileClosed(spSection));
    EXPECT_FALSE(TC::IsProfileClosed(Section(2))) << "two elements never close";
    ASSERT_EQ(TC::TC_Ok, oCalc.GetTopPosition(spOpen, oTop, oBackward, oForward));
    // With no second crossing the lengths run to the profile's two ends: 11.854 back to the foot
    // of the left wall and 23.708 - 11.854 = 11.854 on to the foot of the right one.
    EXPECT_NEAR(TOP, oBackward.GetDbl(), 1e-9);
    EXPECT_NEAR(4.0 + ROOF + 4.0 - TOP, oForward.GetDbl(), 1e-9);
}

TEST_F(TunnelCalcTest, AMeasuredPointProjectsOntoItsElementInBothDirections)
{
    const TC::SectionPtrT spSection = Section();
    struct CaseS
    {
        const char* pszName;
        short nDirection;
        double dX;
        double dHeight;
        unsigned int nElement;
        double dPercentage;
        double dOffset;
        double dFromTop;
    };
    // Elements count from 1 in this result, unlike the index ComputePointOnElement takes. The
    // point (-4, 1) has its foot at (-5, 1), a quarter up the wall and 1 inside: 25 percent,
    // offset -1, and 1 - 11.854 = -10.854 from the top. The corner (5, 0) is both the right wall's
    // end and the floor's start, and counts as element 4 at 0 percent. Turning the direction flips
    // the signs of offset and distance from the top but leaves element and percentage alone.
    const CaseS aoCases[] = {
        {"outside the top", 0, 0.0, 10.0, 2, 50.0, 1.0, 0.0},
        {"inside the left wall", 0, -4.0, 1.0, 1, 25.0, -1.0, -(ROOF / 2.0 + 3.0)},
        {"the floor's start", 0, 5.0, 0.0, 4, 0.0, 0.0, ROOF / 2.0 + 4.0},
        {"outside the top, counter-clockwise", 1, 0.0, 10.0, 2, 50.0, -1.0, 0.0},
        {"inside the left wall, counter-clockwise", 1, -4.0, 1.0, 1, 25.0, 1.0, ROOF / 2.0 + 3.0},
    };
    for (const CaseS& oCase : aoCases)
    {
        // Set before the calculator is constructed, so that its construction and its call both see
        // the direction of the case.
        ASSERT_TRUE(Config()->SetItemVal(TM::MI_nProfileDirectionType, oCase.nDirection));
        const TC oCalc{KRT::ValueC()};
        unsigned int nElement = 0;
        double dPercentage = -1.0, dOffset = -1.0, dAlong = -1.0;
        KRT::ValueC oFromTop;
        GMP::Point3DC oFoot;
        ASSERT_EQ(TC::TC_Ok, oCalc.ProjectMeasuredPoint(spSection, 0.0, 0.0, oCase.dX, oCase.dHeight, true, nElement,
                                                        dPercentage, dOffset, dAlong, oFromTop, oFoot))
            << oCase.pszName;
        EXPECT_EQ(oCase.nElement, nElement) << oCase.pszName;
        EXPECT_NEAR(oCase.dPercentage, dPercentage, 1e-9) << oCase.pszName;
        EXPECT_NEAR(oCase.dOffset, dOffset, 1e-9) << oCase.pszName;
        ASSERT_TRUE(oFromTop.IsValid()) << oCase.pszName;
        EXPECT_NEAR(oCase.dFromTop, oFromTop.GetDbl(), 1e-9) << oCase.pszName;
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// One computation keeps the curve and top of the section it last used: projecting onto two
// sections in turn gives, bit for bit, what a computation of its own gives for each point.
TEST_F(TunnelCalcTest, OneComputationOverTwoSectionsInTurnGivesWhatEachPointsOwnGives)
{
    const TC::SectionPtrT aspSections[] = {Section(), Section(3)};
    const TC oShared{KRT::ValueC()};
    // Even rounds use the closed section and odd ones the open, so the shared calculator meets a
    // different section at every call. The points climb from (-4.5, 0.5) to (4.25, 6.8); the first
    // is equally far from the left wall and the floor, so a tie has to be settled alike too.
    for (int n = 0; n < 8; ++n)
    {
        const TC::SectionPtrT& spSection = aspSections[n % 2];
        const double dX = -4.5 + 1.25 * n;
        const double dHeight = 0.5 + 0.9 * n;
        struct ResultS
        {
            long lCode = -1;
            unsigned int nElement = 0;
            double dPercentage = 0.0, dOffset = 0.0, dAlong = 0.0;
            KRT::ValueC oFromTop;
            GMP::Point3DC oFoot;
        } aResults[2];
        // Made anew in each round, so it has nothing kept from an earlier section and serves as
        // the reference for the shared one.
        const TC oOwn{KRT::ValueC()};
        const TC* apCalcs[2] = {&oShared, &oOwn};
        for (int k = 0; k < 2; ++k)
        {
            ResultS& r = aResults[k];
            r.lCode = apCalcs[k]->ProjectMeasuredPoint(spSection, 0.0, 0.0, dX, dHeight, true, r.nElement, r.dPercentage,
                                                       r.dOffset, r.dAlong, r.oFromTop, r.oFoot);
        }
        SCOPED_TRACE(n);
        ASSERT_EQ(TC::TC_Ok, aResults[0].lCode);
        EXPECT_EQ(aResults[1].lCode, aResults[0].lCode);
        EXPECT_EQ(aResults[1].nElement, aResults[0].nElement);
        // Plain equality on doubles is meant here: a tolerance would hide a result computed from
        // slightly different kept values.
        EXPECT_EQ(aResults[1].dPercentage, aResults[0].dPercentage);
        EXPECT_EQ(aResults[1].dOffset, aResults[0].dOffset);
        EXPECT_EQ(aResults[1].dAlong, aResults[0].dAlong);
        EXPECT_EQ(aResults[1].oFromTop.GetDbl(), aResults[0].oFromTop.GetDbl());
        EXPECT_EQ(aResults[1].oFoot.GetX(), aResults[0].oFoot.GetX());
        EXPECT_EQ(aResults[1].oFoot.GetY(), aResults[0].oFoot.GetY());
    }
}

TEST_F(TunnelCalcTest, BeyondAnOpenProfilesEndsThePointTakesTheNearerEnd)
{
    const TC::SectionPtrT spOpen = Section(3);
    const TC oCalc{KRT::ValueC()};
    double dAlong = -1.0, dOffset = 0.0;
    GMP::Point3DC oFoot;
    const unsigned int nFirst = 0;
    // The point lies 2 below the foot of the left wall and in line with it, so the foot is clamped
    // to the wall's start at distance 0. The element index passed here counts from 0.
    ASSERT_EQ(TC::TC_Ok, oCalc.ProjectPointOnProfile(spOpen, -5.0, -2.0, dAlong, dOffset, oFoot, &nFirst));
    EXPECT_EQ(0.0, dAlong);
    // The sign is left open, because a point on the wall's own extension is on neither side of it.
    EXPECT_NEAR(2.0, std::fabs(dOffset), 1e-9);
    EXPECT_NEAR(-5.0, oFoot.GetX(), 1e-12);
    EXPECT_NEAR(H, oFoot.GetY(), 1e-12);
}

// Outside a corner the point lies beyond both elements' ends: the offset to the corner still
// counts outside positive, as on the elements themselves.
TEST_F(TunnelCalcTest, OutsideACornerTheOffsetToItKeepsItsSide)
{
    const TC::SectionPtrT spSection = Section();
    struct CaseS
    {
        const char* pszName;
        short nDirection;
        double dX;
        double dHeight;
        double dOffset;
    };
    // Each point is 1 across and 1 down from its corner, so the distance is the root of 2. The
    // left corner (-5, 0) is also where the closed profile starts and ends.
    const double dCorner = std::sqrt(2.0);
    const CaseS aoCases[] = {
        {"below the right wall, out of the floor", 0, 6.0, -1.0, dCorner},
        {"below the left wall, out of the floor", 0, -6.0, -1.0, dCorner},
        {"below the right wall, counter-clockwise", 1, 6.0, -1.0, -dCorner},
    };
    for (const CaseS& oCase : aoCases)
    {
        ASSERT_TRUE(Config()->SetItemVal(TM::MI_nProfileDirectionType, oCase.nDirection));
        const TC oCalc{KRT::ValueC()};
        double dAlong = -1.0, dOffset = 0.0;
        GMP::Point3DC oFoot;
        ASSERT_EQ(TC::TC_Ok, oCalc.ProjectPointOnProfile(spSection, oCase.dX, oCase.dHeight, dAlong, dOffset, oFoot,
                                                         nullptr))
            << oCase.pszName;
        EXPECT_NEAR(oCase.dOffset, dOffset, 1e-9) << oCase.pszName;
        EXPECT_NEAR(oCase.dX > 0.0 ? 5.0 : -5.0, oFoot.GetX(), 1e-9) << oCase.pszName;
        EXPECT_NEAR(H, oFoot.GetY(), 1e-9) << oCase.pszName;
    }
}

TEST_F(TunnelCalcTest, TheRotatedAxisTiltsTheTopAndTheOffsets)
{
    const TC::SectionPtrT spSection = Section();
    const TC oUpright{KRT::ValueC()};
    KRT::ValueC oAcross, oAlongAxis;
    // Without a rotation there are no rotated offsets: the call reports TC_NoProfile although the
    // section has a profile, and the value across stays invalid.
    EXPECT_EQ(TC::TC_NoProfile, oUpright.ComputeRotatedOffsets(spSection, 0.0, 0.0, 1.0, 2.0, oAcross, oAlongAxis));
    EXPECT_FALSE(oAcross.IsValid());

    // In radians, tilting the axis from the vertical towards positive x. The point 3 along it is
    // (3 sin a, 3 cos a), about (0.300, 2.985).
    const double a = 0.1;
    const TC oTurned{KRT::ValueC(a)};
    // A point on the tilted axis: no offset across, its distance along.
    ASSERT_EQ(TC::TC_Ok,
              oTurned.ComputeRotatedOffsets(spSection, 0.0, 0.0, 3.0 * std::sin(a), 3.0 * std::cos(a), oAcross, oAlongAxis));
    EXPECT_NEAR(0.0, oAcross.GetDbl(), 1e-9);
    EXPECT_NEAR(3.0, oAlongAxis.GetDbl(), 1e-9);
    // The tilted axis meets the roof right of the crown.
    GMP::Point3DC oHighest, oLowest;
    // The axis turns about the point passed in, (0, H). It meets the roof's circle, centred at
    // height 4, about 8.964 along, which gives x of about 0.895; upright it would be 0.
    ASSERT_EQ(TC::TC_Ok, oTurned.IntersectAxisWithProfile(spSection, 0.0, H, oHighest, oLowest));
    EXPECT_GT(oHighest.GetX(), 0.0);
    EXPECT_FALSE(oLowest.IsEmpty());
    GMP::EnvelopeC oBox;
    ASSERT_TRUE(TC::GetEnvelop(spSection, oBox));
}
TEST_F(TunnelCalcTest, ThePartAboveACutRunsFromCrossingToCrossingClosedByTheCut)
{
    const TC::SectionPtrT spSection = Section();
    const TC oCalc{KRT::ValueC()};
    const TC::SectionPtrT spPart(new CV::CrossSectionC());
    // The cut is given relative to the height passed before it, so 2.0 cuts both walls halfway up,
    // at H + 2. The caller provides the section that receives the part.
    ASSERT_TRUE(oCalc.CreatePartialSection(spSection, H, 2.0, spPart));
    // Up the left wall from the cut, the roof, down the right wall, back along the cut.
    ASSERT_EQ(4u, spPart->GetEdgeCount());
    // From offset, from height, to offset, to height of each edge. The order matters: the part
    // starts at the crossing on the left wall and keeps the profile's clockwise sense, so the
    // closing edge runs from right to left as the floor did.
    const double adExpected[4][4] = {{-5, H + 2, -5, H + 4}, {-5, H + 4, 5, H + 4}, {5, H + 4, 5, H + 2}, {5, H + 2, -5, H + 2}};
    for (size_t i = 0; i < 4; ++i)
    {
        GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
        ASSERT_TRUE(spPart->GetEdge(i, spEdge));
        EXPECT_NEAR(adExpected[i][0], spEdge->GetFromOffset().GetDbl(), 1e-9) << i;
        EXPECT_NEAR(adExpected[i][1], spEdge->GetFromHeight().GetDbl(), 1e-9) << i;
        EXPECT_NEAR(adExpected[i][2], spEdge->GetToOffset().GetDbl(), 1e-9) << i;
        EXPECT_NEAR(adExpected[i][3], spEdge->GetToHeight().GetDbl(), 1e-9) << i;
    }
    EXPECT_EQ(spSection->GetNodeCount(), spPart->GetNodeCount());
    // A cut that misses the profile or only touches its crown gives no part.
    for (const double dCut : {-1.0, 9.0})
    {
        const TC::SectionPtrT spNone(new CV::CrossSectionC());
        EXPECT_FALSE(oCalc.CreatePartialSection(spSection, H, dCut, spNone)) << dCut;
        EXPECT_EQ(0u, spNone->GetEdgeCount()) << dCut;
    }
}
} // namespace
