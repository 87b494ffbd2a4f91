#pragma once

#include "TriTestSupport.h"

#include <string>
#include <vector>

namespace TriTest
{
// A survey of points with the boundary and break lines drawn through some of them.
struct SurveyS
{
    std::string sName;
    std::vector<XyzS> vPoints;
    std::vector<XyzS> vRing;
    std::vector<std::vector<XyzS>> vBreakLines;
};

inline std::vector<XyzS> Shifted(std::vector<XyzS> v, double dEast, double dNorth)
{
    for (XyzS& p : v)
    {
        p.x = Grid(p.x + dEast);
        p.y = Grid(p.y + dNorth);
    }
    return v;
}

// Rows and columns every dStep: every four neighbours lie on one circle.
inline std::vector<XyzS> RowsAndColumns(std::size_t n, double dStep)
{
    const int nSide = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    return RegularGrid(nSide, dStep);
}

// A star about (c, c): a concave corner between every two spikes, the radii a little uneven
// so that no four corners lie on one circle.
inline std::vector<XyzS> StarRing(int nCorners, double c, double dInner, double dOuter)
{
    std::vector<XyzS> v;
    for (int k = 0; k < nCorners; ++k)
    {
        const double a = 0.1 + 2.0 * M_PI * k / nCorners;
        const double r = (k % 2 == 0 ? dOuter : dInner) * (1.0 + 0.02 * std::sin(1.7 * k));
        v.push_back({Grid(c + r * std::cos(a)), Grid(c + r * std::sin(a)), 100.0 + 0.1 * k});
    }
    return v;
}

// Break lines inside the star's inner circle: a zigzag kerb, a straight ditch crossing many
// triangles, and a short wall; none crosses another or the ring.
inline std::vector<std::vector<XyzS>> BreakLines(double c, double dInner)
{
    const double r = 0.8 * dInner;
    std::vector<XyzS> vKerb;
    for (int k = 0; k <= 8; ++k)
    {
        vKerb.push_back({Grid(c - r + 0.2 * r * k), Grid(c + 0.3 * r + (k % 2 ? 0.08 * r : 0.0)), 101.0 + 0.2 * k});
    }
    const std::vector<XyzS> vDitch{{Grid(c - r), Grid(c - 0.1 * r), 99.0}, {Grid(c + r), Grid(c - 0.2 * r), 98.5}};
    const std::vector<XyzS> vWall{{Grid(c - 0.2 * r), Grid(c - 0.5 * r), 102.0},
                                  {Grid(c + 0.1 * r), Grid(c - 0.7 * r), 102.5},
                                  {Grid(c + 0.4 * r), Grid(c - 0.5 * r), 102.0}};
    return {vKerb, vDitch, vWall};
}

// The four kinds of sets, n points about dSize across, starting at (dEast, dNorth).
inline std::vector<SurveyS> SurveySets(std::size_t n, double dEast, double dNorth)
{
    const double dSize = n > 10000 ? 3000.0 : 300.0;
    const double c = dSize / 2;
    const std::vector<XyzS> vRing = StarRing(30, c, 0.45 * c, 0.95 * c);
    const std::vector<std::vector<XyzS>> vLines = BreakLines(c, 0.45 * c);
    std::vector<SurveyS> v{
        {"random", Uniform(n, 7, dSize), {}, {}},
        {"clustered", Clustered(n, 8, dSize), {}, {}},
        {"rows and columns", RowsAndColumns(n, dSize / std::sqrt(static_cast<double>(n))), {}, {}},
        {"random in a concave boundary with break lines", Uniform(n, 9, dSize), vRing, vLines},
        {"rows and columns in a concave boundary with break lines",
         RowsAndColumns(n, dSize / std::sqrt(static_cast<double>(n))), vRing, vLines},
    };
    for (SurveyS& o : v)
    {
        o.vPoints.insert(o.vPoints.end(), o.vRing.begin(), o.vRing.end());
        for (const std::vector<XyzS>& vLine : o.vBreakLines)
        {
            o.vPoints.insert(o.vPoints.end(), vLine.begin(), vLine.end());
        }
        o.vPoints = Shifted(o.vPoints, dEast, dNorth);
        o.vRing = Shifted(o.vRing, dEast, dNorth);
        for (std::vector<XyzS>& vLine : o.vBreakLines)
        {
            vLine = Shifted(vLine, dEast, dNorth);
        }
    }
    return v;
}

// The surface as the engine builds it: the Delaunay triangulation of all points copied into
// a constrained one, the boundary applied, then the break lines inserted piece by piece.
struct SurfaceBuildS
{
    explicit SurfaceBuildS(const SurveyS& o)
        : oNodes(o.vPoints), oRing(o.vRing), oDelaunay(oNodes.Nodes(), &vCoincident, nullptr, 3, 0)
    {
        oConstrained = oDelaunay;
        oConstrained.ApplyBoundary(oRing.Nodes(), true, &vRemoved);
        for (const std::vector<XyzS>& vLine : o.vBreakLines)
        {
            const NodeSetC oLine(vLine);
            // Points of a line that round to one node are one point of it, as on the boundary.
            for (std::size_t i = 1; i < oLine.size(); ++i)
            {
                if (!oLine[i - 1]->IsEqual2D(*oLine[i]))
                {
                    oConstrained.AddConstraint(oLine[i - 1], oLine[i], true);
                }
            }
        }
    }
    ~SurfaceBuildS()
    {
        for (TRI::NodeC* N : vRemoved)
        {
            delete N;
        }
    }
    SurfaceBuildS(const SurfaceBuildS&) = delete;
    SurfaceBuildS& operator=(const SurfaceBuildS&) = delete;

    NodeSetC oNodes;
    NodeSetC oRing;
    std::vector<TRI::NodeC*> vCoincident;
    std::vector<TRI::NodeC*> vRemoved;
    TRI::DelaunayC oDelaunay;
    TRI::ConstrainedC oConstrained;
};

// Near the origin and in map coordinates a million metres out.
inline const std::vector<std::pair<const char*, std::pair<double, double>>>& Places()
{
    static const std::vector<std::pair<const char*, std::pair<double, double>>> s_v{
        {"near the origin", {0.0, 0.0}}, {"map coordinates", {2600000.0, 1200000.0}}};
    return s_v;
}
} // namespace TriTest
