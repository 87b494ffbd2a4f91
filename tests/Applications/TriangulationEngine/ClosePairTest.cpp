#include "SurveySets.h"

#include <gtest/gtest.h>

#include <string>

using namespace TriTest;

namespace
{
// Where the pair lies: among the surface points, beside a boundary side (within a millimetre,
// inside or outside), one of them a boundary corner with the other beside it, both
// consecutive corners of the boundary, or both on a break line.
enum PairPlaceE
{
    PP_Inside,
    PP_BesideASide,
    PP_BesideACorner,
    PP_BothCorners,
    PP_OnABreakLine
};

struct PairCaseS
{
    double dDistance;
    PairPlaceE ePlace;
    bool bBreakLines;
    double dBearing;
    double dEast;
    double dNorth;
};

// A concave boundary of sixteen corners about (50, 50) in a field of survey points, with the
// pair of points dDistance apart; the corner ring starts at a spike.
SurveyS PairSurvey(const PairCaseS& c)
{
    std::vector<XyzS> vRing = StarRing(16, 50.0, 22.0, 45.0);
    // The pair as measured: not on the grid, which the engine rounds it to.
    XyzS a{50.0 + 0.123456 + c.dEast, 50.0 + 0.654321 + c.dNorth, 100.0};
    double dBearing = c.dBearing;
    if (c.ePlace == PP_BesideACorner || c.ePlace == PP_BothCorners)
    {
        a = {vRing[5].x + 0.0000123 + c.dEast, vRing[5].y + 0.0000456 + c.dNorth, 100.5};
    }
    if (c.ePlace == PP_BesideASide)
    {
        const XyzS &p = vRing[3], &q = vRing[4];
        const double l = std::hypot(q.x - p.x, q.y - p.y), dOff = (0.0003 + 10.0 * c.dEast) * (c.dBearing < 3 ? 1 : -1);
        a = {p.x + 0.37 * (q.x - p.x) - dOff * (q.y - p.y) / l, p.y + 0.37 * (q.y - p.y) + dOff * (q.x - p.x) / l, 100.2};
    }
    if (c.ePlace == PP_BothCorners)
    {
        // Ahead towards the next corner, so that the boundary stays simple.
        dBearing = std::atan2(vRing[6].y - a.y, vRing[6].x - a.x) + 0.25 * std::sin(c.dBearing);
    }
    const double dx = c.dDistance * std::cos(dBearing), dy = c.dDistance * std::sin(dBearing);
    const XyzS b{a.x + dx, a.y + dy, a.z + 0.01};
    if (c.ePlace == PP_BesideACorner || c.ePlace == PP_BothCorners)
    {
        vRing[5] = a;
    }
    if (c.ePlace == PP_BothCorners)
    {
        vRing.insert(vRing.begin() + 6, b);
    }
    std::vector<XyzS> vPoints = Uniform(300, 61, 100.0);
    std::vector<std::vector<XyzS>> vLines;
    if (c.bBreakLines)
    {
        vLines = BreakLines(50.0, 22.0);
    }
    if (c.ePlace == PP_OnABreakLine)
    {
        vLines.push_back({{a.x - 1.5 * dx / c.dDistance, a.y - 1.5 * dy / c.dDistance, 101.0}, a, b,
                          {b.x + 1.2 * dx / c.dDistance, b.y + 1.2 * dy / c.dDistance, 101.5}});
    }
    vPoints.insert(vPoints.end(), vRing.begin(), vRing.end());
    vPoints.push_back(a);
    vPoints.push_back(b);
    for (const std::vector<XyzS>& vLine : vLines)
    {
        vPoints.insert(vPoints.end(), vLine.begin(), vLine.end());
    }
    return {"pair", vPoints, vRing, vLines};
}

std::vector<PairCaseS> PairCases()
{
    std::vector<PairCaseS> v;
    for (const double dMillimetres : {0.05, 0.09, 0.1, 0.11, 0.5, 0.85, 1.5})
    {
        for (const PairPlaceE ePlace : {PP_Inside, PP_BesideASide, PP_BesideACorner, PP_BothCorners, PP_OnABreakLine})
        {
            for (const bool bBreakLines : {false, true})
            {
                for (const double dBearing : {0.0, 0.3, 1.5708, 2.2, 3.7, 5.1})
                {
                    for (const double dShift : {0.0, 0.00003, 0.00007})
                    {
                        v.push_back({dMillimetres / 1000.0, ePlace, bBreakLines, dBearing, dShift, 0.5 * dShift});
                    }
                }
            }
        }
    }
    return v;
}

std::size_t LinePoints(const SurveyS& o)
{
    std::size_t n = 0;
    for (const std::vector<XyzS>& vLine : o.vBreakLines)
    {
        n += vLine.size();
    }
    return n;
}

// Points that round to one node are reported as coinciding, all others are nodes of the
// surface, or removed with the triangles outside the boundary.
void ExpectPairKept(const SurfaceBuildS& oBuild, const XyzS& a, const XyzS& b)
{
    std::set<std::pair<double, double>> oPlaces;
    for (const TRI::NodeC* N : oBuild.oNodes.Nodes())
    {
        oPlaces.insert(Place(*N));
    }
    EXPECT_EQ(oBuild.vCoincident.size(), oBuild.oNodes.size() - oPlaces.size());
    for (const XyzS& p : {a, b})
    {
        const TRI::NodeC P(p.x, p.y, p.z);
        const bool bRemoved = std::any_of(oBuild.vRemoved.begin(), oBuild.vRemoved.end(),
                                          [&P](const TRI::NodeC* N) { return N->IsEqual2D(P); });
        EXPECT_TRUE(oBuild.oConstrained.FindNode(P) || bRemoved);
    }
}

std::string Describe(const PairCaseS& c)
{
    static const char* s_apszPlaces[] = {"inside", "beside a boundary side", "beside a boundary corner", "both boundary corners",
                                         "on a break line"};
    return std::to_string(c.dDistance * 1000.0) + " mm " + s_apszPlaces[c.ePlace] +
           (c.bBreakLines ? " with break lines" : "") + " bearing " + std::to_string(c.dBearing) + " shift " +
           std::to_string(c.dEast);
}
} // namespace

// Points closer than the grid step round to one node and are reported as coinciding; points
// a step or more apart are ordinary nodes. Neither stops the surface.
TEST(ClosePair, GivesAConstrainedDelaunaySurfaceOrTheCoincidenceReport)
{
    for (const PairCaseS& c : PairCases())
    {
        SCOPED_TRACE(Describe(c));
        const SurveyS o = PairSurvey(c);
        const std::size_t nAssertions = AssertionCount();
        try
        {
            const SurfaceBuildS oBuild(o);
            ExpectSoundMesh(oBuild.oConstrained);
            ExpectConstrainedDelaunay(oBuild.oConstrained);
            // Nodes within the tolerance of a ring segment are taken into it.
            EXPECT_NEAR(PlanArea(oBuild.oConstrained), std::fabs(PolygonArea(oBuild.oRing.Nodes())),
                        TRI::EPSILON_1D * 400.0);
            EXPECT_EQ(oBuild.oConstrained.GetNodes().size() + oBuild.vCoincident.size() + oBuild.vRemoved.size(),
                      oBuild.oNodes.size());
            const std::size_t nPair = o.vPoints.size() - 2 - LinePoints(o);
            ExpectPairKept(oBuild, o.vPoints[nPair], o.vPoints[nPair + 1]);
        }
        catch (const TRI::TriangulationErrorC& e)
        {
            ADD_FAILURE() << "error " << e.GetKind();
        }
        EXPECT_EQ(AssertionCount(), nAssertions);
    }
}
