// The overcut and undercut regions of a measured profile against the design section: one
// side only, crossings, a delta of 0, a crossing next to a point, limits, coincident points
// and a closed ring on a closed section.
#include "CVN_TunnelAreaCalc.h"
#include "CVN_TunnelCalc.h"
#include "GMP/CircularArcC.h"
#include "TunnelMeasFixture.h"

#include <cmath>
#include <numbers>

namespace
{
using namespace TunnelMeasTest;
using ProfilePtrT = GMP::RefCountPtrC<CVN::ProfileInfoC>;
constexpr double PI = std::numbers::pi;

// Twice the signed area of a polygon's vertices, halved and made positive.
double Shoelace(const std::vector<std::pair<double, double>>& vPoints)
{
    double dSum = 0.0;
    for (size_t n = 0; n < vPoints.size(); ++n)
    {
        const auto& [x1, y1] = vPoints[n];
        const auto& [x2, y2] = vPoints[(n + 1) % vPoints.size()];
        dSum += x1 * y2 - x2 * y1;
    }
    return std::fabs(dSum) / 2.0;
}

class TunnelAreaTest : public TunnelMeasFixture
{
protected:
    void SetUp() override
    {
        TunnelMeasFixture::SetUp();
        ASSERT_TRUE(TunnelMethods::Activate(552));
    }
    GMP::RefCountPtrC<CV::CrossSectionC> Section(CVN::TunnelLayerC& oLayer)
    {
        GMP::RefCountPtrC<CV::CrossSectionC> spSection(new CV::CrossSectionC());
        GMP::LineC oNormal;
        EXPECT_EQ(GMP::GMP_S_OK, oNormal.Create(GMP::Point3DC(60.0, 0.0, CENTRE_HEIGHT), -PI / 2.0, 1000.0));
        KRT::ValueC oAngle;
        EXPECT_TRUE(oLayer.ComputeSectionWithAngle(oNormal, KRT::ChainageC(60.0), *spSection, oAngle));
        return spSection;
    }
    // A profile of points (offset, absolute height) compared with the section.
    static ProfilePtrT Profile(const std::vector<std::pair<double, double>>& vPoints,
                               const GMP::RefCountPtrC<CV::CrossSectionC>& spSection)
    {
        ProfilePtrT spProfile(new CVN::ProfileInfoC());
        unsigned long ulId = 1;
        for (const auto& [dOffset, dHeight] : vPoints)
        {
            CVN::ProfileInfoC::PointPtrT spPoint(new CVN::ProfilePointC());
            spPoint->m_ulUniqueId = ulId++;
            spPoint->m_oOffset = dOffset;
            spPoint->m_oHeight = dHeight;
            spPoint->m_oCLineHeight = CENTRE_HEIGHT;
            spProfile->AddPoint(spPoint);
        }
        spProfile->CompareWithSection(spSection, KRT::ValueC());
        return spProfile;
    }
    std::vector<CVN::TunnelAreaC> Areas(const ProfilePtrT& spProfile, const GMP::RefCountPtrC<CV::CrossSectionC>& spSection,
                                        bool bClosed = false, KRT::ValueC oMinHeight = KRT::ValueC())
    {
        std::vector<CVN::TunnelAreaC> vAreas;
        m_bResult = CVN::TunnelAreaCalcC().CreateAreas(spProfile, spSection, KRT::ValueC(CENTRE_HEIGHT), bClosed,
                                                       oMinHeight, KRT::ValueC(), vAreas);
        return vAreas;
    }
    static std::vector<bool> Sides(const std::vector<CVN::TunnelAreaC>& vAreas)
    {
        std::vector<bool> vSides;
        for (const CVN::TunnelAreaC& oArea : vAreas)
        {
            vSides.push_back(oArea.IsUndercut());
        }
        return vSides;
    }
    bool m_bResult = false;
};

// The design section of the fixture, closed by its foot from (5, 100) back to (-5, 100).
const std::vector<std::pair<double, double>> DESIGN = {{-5, 100}, {-5, 104}, {0, 106}, {5, 104}, {5, 100}};

TEST_F(TunnelAreaTest, AProfileAllInsideIsTheBandBetweenItsChainAndTheLining)
{
    const auto spSection = Section(*m_spLayer);
    const std::vector<std::pair<double, double>> vProfile = {{4.8, 101}, {4.8, 103}, {0, 105.5}, {-4.8, 103}, {-4.8, 101}};
    const ProfilePtrT spProfile = Profile(vProfile, spSection);
    const std::vector<CVN::TunnelAreaC> vAreas = Areas(spProfile, spSection);
    ASSERT_TRUE(m_bResult);
    ASSERT_EQ(1u, vAreas.size());
    EXPECT_TRUE(vAreas[0].IsUndercut());
    // Nothing below the wall feet' level: the section has no floor to close across.
    std::vector<std::pair<double, double>> vBand = vProfile;
    vBand.insert(vBand.end(), {{-5, 101}, {-5, 104}, {0, 106}, {5, 104}, {5, 101}});
    EXPECT_NEAR(Shoelace(vBand), vAreas[0].GetRegionArea(), 1e-6);
}

// The area the measured profile encloses: the polygon through its points in their order,
// closed from the last back to the first, whatever the design's lining and floor between
// them (a profile ending above the floor leaves out the walls below its ends). The limits
// leave their points out of the polygon.
TEST_F(TunnelAreaTest, TheProfileAreaIsThePolygonThroughItsPoints)
{
    const auto spSection = Section(*m_spLayer);
    const std::vector<std::pair<double, double>> vWalls = {{5, 101}, {5, 104}, {0, 106}, {-5, 104}, {-5, 101.5}};
    const std::vector<std::pair<double, double>> vCorners = {{5, 101}, {5, 103}, {2.5, 105}, {-2.5, 105}, {-5, 103}, {-5, 101.5}};
    struct CaseS
    {
        const char* pszName;
        std::vector<std::pair<double, double>> vPoints;
        KRT::ValueC oMinHeight;
        double dArea;
    };
    const CaseS aCases[] = {
        {"on the design, closed straight across", vWalls, KRT::ValueC(), Shoelace(vWalls)},
        {"the other way round", {vWalls.rbegin(), vWalls.rend()}, KRT::ValueC(), Shoelace(vWalls)},
        {"across the lining's corners, by the chords", vCorners, KRT::ValueC(), Shoelace(vCorners)},
        {"a point repeated", {{5, 101}, {5, 104}, {5, 104}, {0, 106}, {-5, 104}, {-5, 101.5}}, KRT::ValueC(), Shoelace(vWalls)},
        {"the points below 1.2 m left out", vWalls, KRT::ValueC(1.2), Shoelace({{5, 104}, {0, 106}, {-5, 104}, {-5, 101.5}})},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        double dArea = -1.0;
        ASSERT_TRUE(CVN::TunnelAreaCalcC::ComputeProfileArea(Profile(oCase.vPoints, spSection), oCase.oMinHeight,
                                                             KRT::ValueC(), dArea));
        EXPECT_NEAR(oCase.dArea, dArea, 1e-9);
    }
    // Fewer than three points pass: no area to show.
    const struct
    {
        const char* pszName;
        std::vector<std::pair<double, double>> vPoints;
        KRT::ValueC oMinHeight;
    } aNone[] = {{"limits that leave no point", vWalls, KRT::ValueC(10.0)},
                 {"two points", {{5, 104}, {0, 106}}, KRT::ValueC()},
                 {"three, two of them one", {{5, 104}, {0, 106}, {0, 106}}, KRT::ValueC()}};
    for (const auto& oCase : aNone)
    {
        double dArea = -1.0;
        EXPECT_FALSE(CVN::TunnelAreaCalcC::ComputeProfileArea(Profile(oCase.vPoints, spSection), oCase.oMinHeight,
                                                              KRT::ValueC(), dArea))
            << oCase.pszName;
    }
}

// The overcut and undercut totals on the open section: the areas between the measured
// profile and the lining only, whatever the profile covers of it.
TEST_F(TunnelAreaTest, TheTotalsOnAnOpenSectionAreTheAreasBetweenProfileAndLining)
{
    struct CaseS
    {
        const char* pszName;
        std::vector<std::pair<double, double>> vPoints;
        double dOver;
        double dUnder;
    };
    const CaseS aCases[] = {
        {"one wall outside", {{5.2, 101}, {5.2, 102}, {5.2, 103}, {5.2, 103.5}}, 0.2 * 2.5, 0.0},
        {"one wall inside", {{4.8, 101}, {4.8, 102}, {4.8, 103}, {4.8, 103.5}}, 0.0, 0.2 * 2.5},
        {"arch inside", {{4.8, 101}, {4.8, 103}, {0, 105.5}, {-4.8, 103}, {-4.8, 101}}, 0.0,
         Shoelace({{4.8, 101}, {4.8, 103}, {0, 105.5}, {-4.8, 103}, {-4.8, 101}, {-5, 101}, {-5, 104}, {0, 106}, {5, 104},
                   {5, 101}})},
        {"arch outside", {{5.2, 101}, {5.2, 104.1}, {0, 106.3}, {-5.2, 104.1}, {-5.2, 101}},
         Shoelace({{5.2, 101}, {5.2, 104.1}, {0, 106.3}, {-5.2, 104.1}, {-5.2, 101}, {-5, 101}, {-5, 104}, {0, 106},
                   {5, 104}, {5, 101}}),
         0.0},
        {"zigzag across the wall", {{5.2, 101}, {4.8, 102}, {5.2, 103}, {4.8, 103.5}}, 0.05 + 0.075, 0.1 + 0.025},
        {"round from the roof across the open floor and back with a break out",
         {{0, 106}, {2.5, 105}, {5, 104}, {5.15, 103}, {5.15, 102.5}, {5, 102}, {5, 101}, {-5, 101}, {-5, 104}, {-2.5, 105}},
         0.15 * (2.0 + 0.5) / 2.0, 0.0},
        {"on the lining with a break out", {{5, 101}, {5, 102}, {5.15, 102.5}, {5.15, 103}, {5, 103.5}}, 0.15, 0.0},
        // Points on the lining on both sides of the design's corners: the profile between
        // them is the lining, not the chord across a corner, which cut off slivers counted
        // as over- or undercut as the points' deltas of nought came out a hair either side.
        {"a break out and the lining round the corners",
         {{5, 101}, {5, 102}, {5.1, 102.5}, {5.1, 103}, {5, 103.5}, {4.5, 104.2}, {2.5, 105}, {-2.5, 105}, {-5, 103},
          {-5, 101}},
         0.1, 0.0},
        {"the lining round the corners", {{5, 101}, {5, 103}, {2.5, 105}, {-2.5, 105}, {-5, 103}, {-5, 101}}, 0.0, 0.0},
    };
    const auto spSection = Section(*m_spLayer);
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        double adTotals[2] = {0.0, 0.0};
        for (const CVN::TunnelAreaC& oArea : Areas(Profile(oCase.vPoints, spSection), spSection, true))
        {
            EXPECT_GT(oArea.GetRegionArea(), 0.0) << "no region without an area";
            adTotals[oArea.IsUndercut() ? 1 : 0] += oArea.GetRegionArea();
        }
        EXPECT_NEAR(oCase.dOver, adTotals[0], 1e-6);
        EXPECT_NEAR(oCase.dUnder, adTotals[1], 1e-6);
    }
}

TEST_F(TunnelAreaTest, AProfileAllOutsideIsTheBandBetweenItsChainAndTheSection)
{
    const auto spSection = Section(*m_spLayer);
    const std::vector<CVN::TunnelAreaC> vAreas =
        Areas(Profile({{5.2, 101}, {5.2, 103}, {0, 106.3}, {-5.2, 103}, {-5.2, 101}}, spSection), spSection);
    ASSERT_EQ(1u, vAreas.size());
    EXPECT_FALSE(vAreas[0].IsUndercut());
    EXPECT_NEAR(Shoelace({{5.2, 101}, {5.2, 103}, {0, 106.3}, {-5.2, 103}, {-5.2, 101}, {-5, 101}, {-5, 104}, {0, 106},
                          {5, 104}, {5, 101}}),
                vAreas[0].GetRegionArea(), 1e-6);
}

TEST_F(TunnelAreaTest, CrossingsSplitTheProfileIntoRegionsThatShareTheCrossingPoints)
{
    const auto spSection = Section(*m_spLayer);
    const std::vector<CVN::TunnelAreaC> vAreas =
        Areas(Profile({{5.2, 101}, {5.2, 103}, {0, 105.6}, {-5.2, 103}, {-5.2, 101}}, spSection), spSection);
    EXPECT_EQ((std::vector<bool>{false, true, false}), Sides(vAreas));
    ASSERT_EQ(3u, vAreas.size());
    // The second region starts where the first one crossed.
    const GMP::Point3DC oShared = vAreas[1].GetSegment(0)->GetFromPoint();
    EXPECT_TRUE(CVN::TunnelAreaCalcC::IsPointOnBoundary(vAreas[0], oShared));
    const GMP::Point3DC oSecond = vAreas[2].GetSegment(0)->GetFromPoint();
    EXPECT_TRUE(CVN::TunnelAreaCalcC::IsPointOnBoundary(vAreas[1], oSecond));
    // The walls' strips outside, from the wall's crossing at 103.1 down to the feet, and the
    // roof's inside between the two crossings.
    const double adExpected[] = {0.2 * (2.0 + 2.1) / 2.0, 19.0 - 12.5, 0.2 * (2.0 + 2.1) / 2.0};
    for (size_t n = 0; n < vAreas.size(); ++n)
    {
        EXPECT_NEAR(adExpected[n], vAreas[n].GetRegionArea(), 1e-6) << n;
    }
}

TEST_F(TunnelAreaTest, ADeltaOfNoughtNeitherStartsNorEndsARegion)
{
    const auto spSection = Section(*m_spLayer);
    // The roof point lies on the design surface.
    const std::vector<CVN::TunnelAreaC> vAreas =
        Areas(Profile({{5.2, 101}, {5.2, 103}, {0, 106}, {-5.2, 103}, {-5.2, 101}}, spSection), spSection);
    EXPECT_EQ((std::vector<bool>{false}), Sides(vAreas));
}

// A profile that ends on the lining (delta 0) keeps the side it ran on to the end: inside,
// and inside after crossing from outside.
TEST_F(TunnelAreaTest, AProfileEndingOnTheLiningKeepsTheSideItRanOn)
{
    const auto spSection = Section(*m_spLayer);
    const struct
    {
        std::vector<std::pair<double, double>> vProfile;
        std::vector<bool> vSides;
    } aCases[] = {{{{4.8, 101}, {4.8, 103}, {0, 105.5}, {-4.8, 103}, {-5, 101}}, {true}},
                  {{{5.2, 101}, {5.2, 103}, {0, 105.6}, {-4.8, 103}, {-5, 101}}, {false, true}}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.vSides.size());
        EXPECT_EQ(oCase.vSides, Sides(Areas(Profile(oCase.vProfile, spSection), spSection)));
    }
}

// A step onto a point measured on the lining (a tenth or half a millimetre inside the wall)
// crosses the wall next to that point: the over-cut region takes the whole step and ends
// there, and the under-cut region starts there. A crossing within a millimetre of the point
// used to be left out, and the region ended at the foot of the point before, a metre short.
TEST_F(TunnelAreaTest, AStepOntoAPointOnTheLiningClosesTheRegionAtThatPoint)
{
    const auto spSection = Section(*m_spLayer);
    for (const double dInside : {0.0001, 0.0005})
    {
        SCOPED_TRACE(dInside);
        const double dWall = 5.0 - dInside;
        const ProfilePtrT spProfile = Profile({{5.2, 101}, {5.2, 102}, {dWall, 103}, {4.8, 103.5}}, spSection);
        const std::vector<CVN::TunnelAreaC> vAreas = Areas(spProfile, spSection);
        ASSERT_EQ(2u, vAreas.size());
        EXPECT_EQ((std::vector<bool>{false, true}), Sides(vAreas));
        // The step crosses the wall (x = 5) at 102 + 0.2 / (0.2 + inside).
        const double dCrossing = 102.0 + 0.2 / (0.2 + dInside);
        EXPECT_NEAR(Shoelace({{5, 101}, {5.2, 101}, {5.2, 102}, {5, dCrossing}}), vAreas[0].GetRegionArea(), 1e-6);
        EXPECT_TRUE(CVN::TunnelAreaCalcC::IsPointOnBoundary(vAreas[1], GMP::Point3DC(5.0, dCrossing)));
        EXPECT_NEAR(Shoelace({{5, dCrossing}, {dWall, 103}, {4.8, 103.5}, {5, 103.5}}), vAreas[1].GetRegionArea(), 1e-6);
    }
}

TEST_F(TunnelAreaTest, LimitsThatRejectEveryPointGiveNoRegion)
{
    const auto spSection = Section(*m_spLayer);
    const std::vector<CVN::TunnelAreaC> vAreas =
        Areas(Profile({{5.2, 101}, {5.2, 103}}, spSection), spSection, false, KRT::ValueC(10.0));
    EXPECT_FALSE(m_bResult);
    EXPECT_TRUE(vAreas.empty());
}

TEST_F(TunnelAreaTest, CoincidentPointsAddNoSideOfNoLength)
{
    const auto spSection = Section(*m_spLayer);
    UTL::ClearAssertionReports();
    const std::vector<CVN::TunnelAreaC> vAreas = Areas(
        Profile({{5.2, 101}, {5.2, 103}, {5.2, 103}, {0, 106.3}, {-5.2, 103}, {-5.2, 101}}, spSection), spSection);
    EXPECT_EQ(0u, UTL::GetAssertionCount()) << "no side that cannot be made";
    ASSERT_EQ(1u, vAreas.size());
    for (size_t n = 0; n < vAreas[0].GetSegmentCount(); ++n)
    {
        EXPECT_GT(vAreas[0].GetSegment(n)->GetLength(), 1e-9) << n;
        EXPECT_FALSE(vAreas[0].GetSegment(n)->IsEmpty()) << n;
    }
    EXPECT_NEAR(Shoelace({{5.2, 101}, {5.2, 103}, {0, 106.3}, {-5.2, 103}, {-5.2, 101}, {-5, 101}, {-5, 104}, {0, 106},
                          {5, 104}, {5, 101}}),
                vAreas[0].GetRegionArea(), 1e-6);
}

// A tunnel layer along the fixture's centreline with the one design profile given.
GMP::RefCountPtrC<CVN::TunnelLayerC> LayerOf(const GMP::RefCountPtrC<GMP::PolycurveC>& spCurve)
{
    GMP::RefCountPtrC<CVN::TunnelLayerC> spLayer(new CVN::TunnelLayerC());
    GMP::RefCountPtrC<CV::RoadStringlineC> spCentre(new CV::RoadStringlineC());
    spCentre->SetUniqueId(CENTRE_ID);
    spCentre->SetStringlineName("CL");
    EXPECT_TRUE(spCentre->AddHorizontalElement(Line(0.0, 0.0, 1000.0, 0.0)));
    EXPECT_TRUE(spCentre->AddVerticalElement(Line(0.0, CENTRE_HEIGHT, 1000.0, CENTRE_HEIGHT)));
    EXPECT_TRUE(spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(spCentre.Get())));
    spLayer->SetCentrelineId(CENTRE_ID);
    spLayer->SetCentreline(CV::ElementIdentityC(CENTRE_ID, CV::ElementIdentityC::SD_RoadJob));
    GMP::RefCountPtrC<CV::RoadStringlineC> spProfile(new CV::RoadStringlineC());
    spProfile->SetUniqueId(2);
    spProfile->SetStringlineName("P2");
    spProfile->SetStartChainage(0.0);
    spProfile->SetProfileCurve(spCurve);
    EXPECT_TRUE(spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(spProfile.Get())));
    return spLayer;
}

TEST_F(TunnelAreaTest, AClosedRingOutsideAClosedSectionIsItsChainLessTheSection)
{
    // A tunnel whose design profile closes on itself: a box 10 m wide and 6 m high.
    GMP::RefCountPtrC<GMP::PolycurveC> spCurve(new GMP::Polyline2DC());
    const std::vector<std::pair<double, double>> vBox = {{-5, 0}, {-5, 6}, {5, 6}, {5, 0}, {-5, 0}};
    for (size_t n = 1; n < vBox.size(); ++n)
    {
        ASSERT_EQ(GMP::GMP_S_OK, spCurve->AddSegment(Line(vBox[n - 1].first, vBox[n - 1].second, vBox[n].first, vBox[n].second)));
    }
    const auto spSection = Section(*LayerOf(spCurve));
    ASSERT_TRUE(CVN::TunnelCalcC::IsProfileClosed(spSection));
    const std::vector<std::pair<double, double>> vRing = {{5.5, 101}, {5.5, 106.5}, {-5.5, 106.5}, {-5.5, 99.5}, {5.5, 99.5}};
    const std::vector<CVN::TunnelAreaC> vAreas = Areas(Profile(vRing, spSection), spSection, true);
    ASSERT_EQ(1u, vAreas.size());
    EXPECT_FALSE(vAreas[0].IsUndercut());
    EXPECT_NEAR(60.0, vAreas[0].GetDeductedArea(), 1e-6);
    EXPECT_NEAR(Shoelace(vRing) - 60.0, vAreas[0].GetRegionArea(), 1e-6);
}
} // namespace

// A step of the profile that crosses the design exactly at one of its vertices (the crown,
// where the two roof lines meet): the regions meet at the vertex, each bounded by the
// lining from there to its outer point's foot.
TEST_F(TunnelAreaTest, ACrossingAtAVertexOfTheSectionClosesBothRegionsThere)
{
    const auto spSection = Section(*m_spLayer);
    // The feet of the outer points on the roof lines y = 106 - 0.4 |x|.
    const auto fnFoot = [](double dX, double dY, double dSide) {
        const double dT = (dSide * dX * 5.0 + (dY - 106.0) * -2.0) / 29.0;
        return std::pair{dSide * 5.0 * dT, 106.0 - 2.0 * dT};
    };
    const std::pair<double, double> oOut = {2.5, 105.3};
    const std::pair<double, double> oIn = {-2.5, 104.8};
    const std::vector<CVN::TunnelAreaC> vAreas =
        Areas(Profile({oOut, {0.5, 106.5}, {-0.5, 105.5}, oIn}, spSection), spSection);
    ASSERT_EQ((std::vector<bool>{false, true}), Sides(vAreas));
    EXPECT_NEAR(Shoelace({oOut, {0.5, 106.5}, {0.0, 106.0}, fnFoot(oOut.first, oOut.second, 1.0)}),
                vAreas[0].GetRegionArea(), 1e-6);
    EXPECT_NEAR(Shoelace({{0.0, 106.0}, {-0.5, 105.5}, oIn, fnFoot(oIn.first, oIn.second, -1.0)}),
                vAreas[1].GetRegionArea(), 1e-6);
    EXPECT_TRUE(CVN::TunnelAreaCalcC::IsPointOnBoundary(vAreas[0], GMP::Point3DC(0.0, 106.0)));
    EXPECT_TRUE(CVN::TunnelAreaCalcC::IsPointOnBoundary(vAreas[1], GMP::Point3DC(0.0, 106.0)));
}

// A design whose roof is a true arc, a half circle of 5 m over walls 1 m high: a profile
// measured on it, its points on the arc, cuts nothing (the chords between them ran inside
// the arc); its own area is its polygon's.
TEST_F(TunnelAreaTest, AProfileOnTheArcsOfTheDesignCutsNothing)
{
    GMP::RefCountPtrC<GMP::PolycurveC> spCurve(new GMP::Polyline2DC());
    GMP::CircularArcC oRoof;
    ASSERT_EQ(GMP::GMP_S_OK, oRoof.Create(GMP::Point3DC(-5.0, 1.0), GMP::Point3DC(0.0, 6.0), GMP::Point3DC(5.0, 1.0)));
    ASSERT_EQ(GMP::GMP_S_OK, spCurve->AddSegment(Line(-5.0, 0.0, -5.0, 1.0)));
    ASSERT_EQ(GMP::GMP_S_OK, spCurve->AddSegment(oRoof));
    ASSERT_EQ(GMP::GMP_S_OK, spCurve->AddSegment(Line(5.0, 1.0, 5.0, 0.0)));
    const auto spSection = Section(*LayerOf(spCurve));
    std::vector<std::pair<double, double>> vPoints = {{5.0, 100.5}, {5.0, 101.0}};
    for (int n = 1; n < 12; ++n)
    {
        const double dAngle = PI * n / 12.0;
        vPoints.emplace_back(5.0 * std::cos(dAngle), 101.0 + 5.0 * std::sin(dAngle));
    }
    vPoints.emplace_back(-5.0, 100.8);
    const ProfilePtrT spProfile = Profile(vPoints, spSection);
    double adTotals[2] = {0.0, 0.0};
    for (const CVN::TunnelAreaC& oArea : Areas(spProfile, spSection, true))
    {
        adTotals[oArea.IsUndercut() ? 1 : 0] += oArea.GetRegionArea();
    }
    EXPECT_NEAR(0.0, adTotals[0], 1e-6);
    EXPECT_NEAR(0.0, adTotals[1], 1e-6);
    // The profile's own area is its polygon's, the chords inside the arc.
    double dArea = 0.0;
    ASSERT_TRUE(CVN::TunnelAreaCalcC::ComputeProfileArea(spProfile, KRT::ValueC(), KRT::ValueC(), dArea));
    EXPECT_NEAR(Shoelace(vPoints), dArea, 1e-9);
    EXPECT_LT(dArea, 10.0 + PI * 25.0 / 2.0);
}
