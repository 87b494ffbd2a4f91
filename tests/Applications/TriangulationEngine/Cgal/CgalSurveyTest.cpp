#include "CgalReference.h"
#include "SurveySets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

using namespace TriTest;

namespace
{
using CdtT = CgalReference::CdtT;
using PointT = CgalReference::PointT;

// The heights of the engine's nodes by place, for CGAL's faces.
using HeightsT = std::map<std::pair<double, double>, double>;

bool InsidePolygon(const std::vector<TRI::NodeC*>& vRing, double x, double y)
{
    bool bInside = false;
    for (std::size_t i = 0, j = vRing.size() - 1; i < vRing.size(); j = i++)
    {
        const TRI::NodeC &a = *vRing[i], &b = *vRing[j];
        if ((a.GetY() > y) != (b.GetY() > y) &&
            x < (b.GetX() - a.GetX()) * (y - a.GetY()) / (b.GetY() - a.GetY()) + a.GetX())
        {
            bInside = !bInside;
        }
    }
    return bInside;
}

// The part of a triangle's prism above the level and below it, the heights taken against the
// level: worked out from the plane's values at the corners, apart from the engine's clipping.
void PrismAboveBelow(double dArea, double a, double b, double c, double& rdAbove, double& rdBelow)
{
    const auto OnlyOne = [dArea](double p, double q, double r) { return dArea * p * p * p / (3.0 * (p - q) * (p - r)); };
    double v[3] = {a, b, c};
    std::sort(v, v + 3);
    const double dNet = dArea * (a + b + c) / 3.0;
    if (v[0] >= 0.0)
    {
        rdAbove = dNet;
        rdBelow = 0.0;
    }
    else if (v[2] <= 0.0)
    {
        rdAbove = 0.0;
        rdBelow = -dNet;
    }
    else if (v[1] <= 0.0)
    {
        rdAbove = OnlyOne(v[2], v[1], v[0]);
        rdBelow = rdAbove - dNet;
    }
    else
    {
        rdBelow = -OnlyOne(v[0], v[1], v[2]);
        rdAbove = dNet + rdBelow;
    }
}

struct CgalSurfaceS
{
    std::set<TrianglePlacesT> oTriangles;
    double dArea = 0.0;
    double dNet = 0.0;
    double dAbove = 0.0;
    double dBelow = 0.0;
};

// CGAL's constrained Delaunay triangulation of the nodes with the ring and the break lines,
// the faces inside the ring (all of them without a ring), measured against the level.
CgalSurfaceS CgalSurface(const std::vector<TRI::NodeC*>& vNodes, const std::vector<TRI::NodeC*>& vRing,
                         const std::vector<std::vector<XyzS>>& vLines, const HeightsT& oHeights, double dLevel)
{
    CdtT oCdt;
    std::vector<PointT> vPoints;
    for (const TRI::NodeC* N : vNodes)
    {
        vPoints.emplace_back(N->GetX(), N->GetY());
    }
    oCdt.insert(vPoints.begin(), vPoints.end());
    std::vector<PointT> vRingPoints;
    for (const TRI::NodeC* N : vRing)
    {
        vRingPoints.emplace_back(N->GetX(), N->GetY());
    }
    if (!vRingPoints.empty())
    {
        oCdt.insert_constraint(vRingPoints.begin(), vRingPoints.end(), true);
    }
    for (const std::vector<XyzS>& vLine : vLines)
    {
        std::vector<PointT> vLinePoints;
        for (const XyzS& p : vLine)
        {
            const TRI::NodeC N(p.x, p.y, p.z);
            vLinePoints.emplace_back(N.GetX(), N.GetY());
        }
        oCdt.insert_constraint(vLinePoints.begin(), vLinePoints.end(), false);
    }
    CgalSurfaceS o;
    for (auto f = oCdt.finite_faces_begin(); f != oCdt.finite_faces_end(); ++f)
    {
        const PointT c = CGAL::centroid(oCdt.triangle(f));
        if (!vRing.empty() && !InsidePolygon(vRing, c.x(), c.y()))
        {
            continue;
        }
        TrianglePlacesT t;
        double ad[3] = {0.0, 0.0, 0.0};
        for (int i = 0; i < 3; ++i)
        {
            const std::pair<double, double> oPlace{f->vertex(i)->point().x(), f->vertex(i)->point().y()};
            t.insert(oPlace);
            ad[i] = oHeights.at(oPlace) - dLevel;
        }
        o.oTriangles.insert(t);
        const double dArea = oCdt.triangle(f).area();
        double dAbove = 0.0, dBelow = 0.0;
        PrismAboveBelow(dArea, ad[0], ad[1], ad[2], dAbove, dBelow);
        o.dArea += dArea;
        o.dNet += dArea * (ad[0] + ad[1] + ad[2]) / 3.0;
        o.dAbove += dAbove;
        o.dBelow += dBelow;
    }
    return o;
}

HeightsT Heights(const std::vector<TRI::NodeC*>& vNodes)
{
    HeightsT o;
    for (const TRI::NodeC* N : vNodes)
    {
        o[Place(*N)] = N->GetZ();
    }
    return o;
}

// The stockpile as the surface's volume computes it: against the base that the surface's own
// outer ring spans, trimmed to that ring.
struct EngineStockpileS
{
    explicit EngineStockpileS(TRI::ConstrainedC& oSurface)
    {
        oSurface.GetOuterRing(vRing);
        const TRI::DelaunayC oDelaunay(vRing, nullptr, nullptr, 3, 0);
        oBase = oDelaunay;
        oBase.ApplyBoundary(vRing, true, nullptr);
        dVolume = oSurface.GetNetVolume(0.0) - oBase.GetNetVolume(0.0);
    }
    std::vector<TRI::NodeC*> vRing;
    TRI::ConstrainedC oBase;
    double dVolume = 0.0;
};

using SurveyCaseT = std::tuple<std::size_t, std::size_t, std::size_t>;

class CgalSurvey : public testing::TestWithParam<SurveyCaseT>
{
};

std::string CaseName(const testing::TestParamInfo<SurveyCaseT>& oInfo)
{
    const auto [n, nSet, nPlace] = oInfo.param;
    std::string s = std::to_string(n) + "_" + SurveySets(10, 0.0, 0.0)[nSet].sName + "_" + Places()[nPlace].first;
    for (char& c : s)
    {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return s;
}
} // namespace

// Triangle counts and areas agree with CGAL's; where both have the same triangles (no four
// corners on one circle to choose between), so do the volumes to a level and the stockpile.
TEST_P(CgalSurvey, CountsAreasAndVolumesAgree)
{
    const auto [n, nSet, nPlace] = GetParam();
    const auto& oPlace = Places()[nPlace].second;
    const SurveyS o = SurveySets(n, oPlace.first, oPlace.second)[nSet];
    const SurfaceBuildS oBuild(o);
    TRI::ConstrainedC& oEngine = const_cast<TRI::ConstrainedC&>(oBuild.oConstrained);
    const HeightsT oHeights = Heights(oBuild.oDelaunay.GetNodes());
    const double dLevel = o.vRing.empty() ? 110.0 : 100.0;
    const CgalSurfaceS oCgal =
        CgalSurface(oBuild.oDelaunay.GetNodes(), oBuild.oRing.Nodes(), o.vBreakLines, oHeights, dLevel);
    EXPECT_EQ(oEngine.GetTrigs().size(), oCgal.oTriangles.size());
    EXPECT_NEAR(PlanArea(oEngine), oCgal.dArea, 1e-9 * oCgal.dArea);
    // Where the engine chose otherwise than CGAL, it chose between four corners on one circle
    // within the tolerance; elsewhere the triangulation is unique and the volumes must agree.
    std::size_t nDiffering = 0;
    for (const TRI::TrigC* t : oEngine.GetTrigs())
    {
        if (!oCgal.oTriangles.count({Place(*t->GetN1()), Place(*t->GetN2()), Place(*t->GetN3())}))
        {
            ++nDiffering;
            EXPECT_TRUE(IsNearlyCocircular(*t)) << t->GetN1()->GetX() << " " << t->GetN1()->GetY();
        }
    }
    if (nDiffering > 0)
    {
        return;
    }
    double dNet = 0.0, dAbove = 0.0, dBelow = 0.0;
    oEngine.GetVolumes(dNet, dAbove, dBelow, dLevel);
    const double dTotal = oCgal.dAbove + oCgal.dBelow;
    EXPECT_NEAR(dNet, oCgal.dNet, 1e-9 * dTotal);
    // The engine cuts a triangle at the level through points on the node grid, which moves
    // the cut line by up to half a step: the parts above and below agree less closely.
    EXPECT_NEAR(dAbove, oCgal.dAbove, 1e-7 * dTotal);
    EXPECT_NEAR(std::fabs(dBelow), oCgal.dBelow, 1e-7 * dTotal);
    const EngineStockpileS oStockpile(oEngine);
    const CgalSurfaceS oBase = CgalSurface(oStockpile.vRing, oStockpile.vRing, {}, oHeights, 0.0);
    if (TriangleSet(oStockpile.oBase) != oBase.oTriangles)
    {
        return;
    }
    const CgalSurfaceS oTop =
        CgalSurface(oBuild.oDelaunay.GetNodes(), oBuild.oRing.Nodes(), o.vBreakLines, oHeights, 0.0);
    EXPECT_NEAR(oStockpile.dVolume, oTop.dNet - oBase.dNet, 1e-9 * oTop.dNet);
}

INSTANTIATE_TEST_SUITE_P(Surveys, CgalSurvey,
                         testing::Combine(testing::Values(std::size_t(1000), std::size_t(100000)),
                                          testing::Range(std::size_t(0), std::size_t(5)),
                                          testing::Range(std::size_t(0), std::size_t(2))),
                         CaseName);
