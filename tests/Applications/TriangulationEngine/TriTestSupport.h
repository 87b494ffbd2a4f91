/*
 * Supplies triangulation tests with point sets, owned nodes, mesh checks and ways to compare two
 * meshes. A generator returns plain coordinates, NodeSetC turns them into nodes it keeps alive,
 * and the pointers it hands out go into a triangulation. The mesh then goes to the checkers, which
 * report through gtest, or to Layout, which turns it into position numbers that can be compared or
 * digested. Random generators take a seed, so a run can be repeated. The circle checks do their
 * own arithmetic, so that an error in the engine's circle code does not hide itself.
 */
#pragma once

#include "TRI_Delaunay.h"
#include "TRI_Error.h"
#include "TRI_Triangulation.h"

#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace TriTest
{
struct XyzS
{
    // Metres, with z as the height.
    double x;
    double y;
    double z;
};

// Nodes the caller owns, as the engine's callers hand them in.
class NodeSetC
{
public:
    // The set cannot be copied, since it holds unique pointers; pass it by reference.
    NodeSetC() = default;
    explicit NodeSetC(const std::vector<XyzS>& vPoints)
    {
        for (const XyzS& p : vPoints)
        {
            Add(p.x, p.y, p.z);
        }
    }
    // The node lives on the heap, so its address stays the same while both lists grow. The
    // returned pointer is borrowed: it dies with the set and must not be deleted by the caller.
    TRI::NodeC* Add(double x, double y, double z = 0.0)
    {
        m_vOwned.push_back(std::make_unique<TRI::NodeC>(x, y, z));
        m_vNodes.push_back(m_vOwned.back().get());
        return m_vNodes.back();
    }
    const std::vector<TRI::NodeC*>& Nodes() const { return m_vNodes; }
    TRI::NodeC* operator[](std::size_t i) const { return m_vNodes[i]; }
    std::size_t size() const { return m_vNodes.size(); }

private:
    // Parallel lists: entry i of m_vNodes points at the node that entry i of m_vOwned owns. Adding
    // to one without the other would break indexing or leave a pointer without an owner.
    std::vector<std::unique_ptr<TRI::NodeC>> m_vOwned;
    std::vector<TRI::NodeC*> m_vNodes;
};

class EventRecorderC : public TRI::EventHandlerI
{
public:
    // Codes are kept in order of arrival and never cleared here, so a test that wants the events
    // of one step takes the size before it and subtracts.
    void OnEvent(int nCode) override { m_vCodes.push_back(nCode); }
    std::vector<int> m_vCodes;
};

// The kind of the engine error that fn throws, 0 when it throws none.
template <class ErrorT>
int KindOf(const std::function<void()>& fn)
{
    // Only ErrorT is caught. An exception of an unrelated type passes through and fails the test,
    // so the template argument checks the error's class as well as its number.
    try
    {
        fn();
    }
    catch (const ErrorT& e)
    {
        return e.GetKind();
    }
    return 0;
}

// Reports add up over the run, so compare the count before and after a step instead of expecting a
// fixed number.
inline std::size_t AssertionCount()
{
    return UTL::GetAssertionReports().size();
}

// Height is left out, and the pair compares exactly, without a tolerance: two places one grid step
// apart are different.
inline std::pair<double, double> Place(const TRI::NodeC& N)
{
    return {N.GetX(), N.GetY()};
}

// A triangle as the sorted places of its corners, to compare triangulations.
using TrianglePlacesT = std::set<std::pair<double, double>>;

inline std::set<TrianglePlacesT> TriangleSet(const TRI::TriangulationC& T)
{
    // Sets drop the order of corners and of triangles, so meshes built in different orders compare
    // equal. Two triangles with the same corner places would merge into one entry.
    std::set<TrianglePlacesT> oSet;
    for (const TRI::TrigC* t : T.GetTrigs())
    {
        oSet.insert({Place(*t->GetN1()), Place(*t->GetN2()), Place(*t->GetN3())});
    }
    return oSet;
}

// Counter-clockwise triangles, corners among the nodes, symmetric neighbours with equal
// constraint bits, and no two nodes at one place.
inline void ExpectSoundMesh(const TRI::TriangulationC& T)
{
    // The ASSERT checks below leave this function at the first failure, but the calling test
    // carries on after it.
    std::set<const TRI::NodeC*> oNodes(T.GetNodes().begin(), T.GetNodes().end());
    std::set<std::pair<double, double>> oPlaces;
    for (const TRI::NodeC* N : T.GetNodes())
    {
        EXPECT_TRUE(oPlaces.insert(Place(*N)).second) << "two nodes at " << N->GetX() << " " << N->GetY();
    }
    std::set<const TRI::TrigC*> oTrigs(T.GetTrigs().begin(), T.GetTrigs().end());
    for (const TRI::TrigC* t : T.GetTrigs())
    {
        // Strictly positive, so collinear corners fail as well as clockwise ones.
        ASSERT_GT(TRI::Orient2D(*t->GetN1(), *t->GetN2(), *t->GetN3()), 0.0);
        for (int i = 1; i <= 3; ++i)
        {
            ASSERT_TRUE(oNodes.count(t->GetN(i)));
            const TRI::TrigC* u = t->GetT(i);
            if (!u)
            {
                // A null neighbour marks an outer side, which has nothing to be symmetric with.
                continue;
            }
            ASSERT_TRUE(oTrigs.count(u));
            // Side i lies opposite corner i, so its ends are the other two corners: i = 1 gives
            // corners 2 and 3, i = 2 gives 3 and 1, i = 3 gives 1 and 2.
            TRI::NodeC* a = t->GetN(i % 3 + 1);
            TRI::NodeC* b = t->GetN((i + 1) % 3 + 1);
            // The shared side may have another number in the neighbour, so it is looked up by its
            // end nodes; 0 means that u has no such side.
            const int j = u->GetSideIndex(*a, *b);
            ASSERT_NE(j, 0) << "neighbour lacks the shared side";
            ASSERT_EQ(u->GetT(j), t) << "neighbour does not name the triangle back";
            ASSERT_EQ(u->IsSideConstrained(j), t->IsSideConstrained(i)) << "constraint bits differ";
        }
    }
}

// Everything a reader of a triangulation can see, with nodes and triangles known by their
// positions in the lists: two triangulations that print the same are the same.
struct LayoutS
{
    // x, y, z and tag of each node, in list order.
    std::vector<std::tuple<double, double, double, std::uint32_t>> vNodes;
    // Positions of the three corners, then of the three neighbours (-1 for none), then the
    // constraint bits in the last entry.
    std::vector<std::array<std::ptrdiff_t, 7>> vTrigs;
    bool operator==(const LayoutS&) const = default;
};

inline LayoutS Layout(const TRI::TriangulationC& T)
{
    LayoutS o;
    // Null is entered beforehand, so an outer side comes out as -1 without a special case below.
    std::unordered_map<const void*, std::ptrdiff_t> oAt{{nullptr, -1}};
    for (std::size_t i = 0; i < T.GetNodes().size(); ++i)
    {
        const TRI::NodeC* N = T.GetNodes()[i];
        oAt[N] = static_cast<std::ptrdiff_t>(i);
        o.vNodes.emplace_back(N->GetX(), N->GetY(), N->GetZ(), N->GetTag());
    }
    // All triangles get their positions before any is written out, because a neighbour may stand
    // later in the list.
    for (std::size_t i = 0; i < T.GetTrigs().size(); ++i)
    {
        oAt[T.GetTrigs()[i]] = static_cast<std::ptrdiff_t>(i);
    }
    for (const TRI::TrigC* t : T.GetTrigs())
    {
        // Side 1 counts 1, side 2 counts 2 and side 3 counts 4: with sides 1 and 3 constrained the
        // value is 5.
        const std::ptrdiff_t nConstraints =
            (t->IsSideConstrained(1) ? 1 : 0) | (t->IsSideConstrained(2) ? 2 : 0) | (t->IsSideConstrained(3) ? 4 : 0);
        // at() throws for a corner or neighbour that is in neither list, so a stray pointer ends
        // the test instead of getting a made-up position.
        o.vTrigs.push_back({oAt.at(t->GetN1()), oAt.at(t->GetN2()), oAt.at(t->GetN3()), oAt.at(t->GetT1()),
                            oAt.at(t->GetT2()), oAt.at(t->GetT3()), nConstraints});
    }
    return o;
}

// A fingerprint of numbers, to hold a triangulation against one made before (FNV-1a).
class DigestC
{
public:
    void Add(std::uint64_t n)
    {
        // Bytes are taken from the lowest up by shifting, so the result does not depend on the
        // machine's byte order.
        for (int i = 0; i < 8; ++i)
        {
            m_nHash = (m_nHash ^ ((n >> (8 * i)) & 0xffu)) * 0x100000001b3ULL;
        }
    }
    // Takes the bits, not the value: 0.0 and -0.0 give different digests although LayoutS compares
    // them as equal.
    void Add(double d) { Add(std::bit_cast<std::uint64_t>(d)); }
    void Add(const LayoutS& o)
    {
        for (const auto& [x, y, z, nTag] : o.vNodes)
        {
            Add(x);
            Add(y);
            Add(z);
            // Widened by hand, since a 32-bit number would convert equally well to the
            // whole-number and the double overload and the call would be ambiguous.
            Add(std::uint64_t{nTag});
        }
        for (const std::array<std::ptrdiff_t, 7>& a : o.vTrigs)
        {
            for (const std::ptrdiff_t n : a)
            {
                // The -1 of an outer side becomes a number with all 64 bits set, which no list
                // position reaches.
                Add(static_cast<std::uint64_t>(n));
            }
        }
    }
    std::uint64_t Value() const { return m_nHash; }

private:
    std::uint64_t m_nHash = 0xcbf29ce484222325ULL;
};

// How far P lies outside the circle through the corners of t, in metres: negative inside.
// Worked out on the node grid, apart from the engine's primitives: the differences are whole
// grid steps and the centre's offset from a corner is one exact quotient.
inline long double CircleDistance(const TRI::TrigC& t, const TRI::NodeC& P)
{
    const auto Step = [](double v) { return static_cast<long long>(std::llrint(v / TRI::EPSILON_1D)); };
    // Corner 1 becomes the origin, which keeps the products small even for map coordinates.
    const long long ax = Step(t.GetN1()->GetX()), ay = Step(t.GetN1()->GetY());
    const __int128 bx = Step(t.GetN2()->GetX()) - ax, by = Step(t.GetN2()->GetY()) - ay;
    const __int128 cx = Step(t.GetN3()->GetX()) - ax, cy = Step(t.GetN3()->GetY()) - ay;
    const __int128 px = Step(P.GetX()) - ax, py = Step(P.GetY()) - ay;
    // Twice the cross product of the two sides. It is zero for collinear corners, so t must have
    // an area; its sign cancels in the quotients, so either orientation works.
    const __int128 d = 2 * (bx * cy - by * cx);
    const __int128 b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    const long double ux = static_cast<long double>(cy * b2 - by * c2) / static_cast<long double>(d);
    const long double uy = static_cast<long double>(bx * c2 - cx * b2) / static_cast<long double>(d);
    const long double r = std::hypot(ux, uy);
    const long double dx = static_cast<long double>(px) - ux, dy = static_cast<long double>(py) - uy;
    // For corners (0,0), (2,0), (0,2) in grid steps, d is 8 and the centre (1,1); P at (2,2) is as
    // far from it as the corners, so the result is 0.
    return (std::hypot(dx, dy) - r) * TRI::EPSILON_1D;
}

// Four corners within the tolerance of one circle: either diagonal is Delaunay within it.
inline bool IsNearlyCocircular(const TRI::TrigC& t)
{
    const TRI::NodeC &A = *t.GetN1(), &B = *t.GetN2(), &C = *t.GetN3();
    // Metres relative to corner 1, in plain doubles; the tolerance below leaves room for their
    // rounding.
    const double bx = B.GetX() - A.GetX(), by = B.GetY() - A.GetY(), cx = C.GetX() - A.GetX(), cy = C.GetY() - A.GetY();
    const double d = 2.0 * (bx * cy - by * cx);
    const double ux = (cy * (bx * bx + by * by) - by * (cx * cx + cy * cy)) / d;
    const double uy = (bx * (cx * cx + cy * cy) - cx * (bx * bx + by * by)) / d;
    const double r = std::hypot(ux, uy);
    for (int i = 1; i <= 3; ++i)
    {
        // Null across an outer side, which has no fourth corner to test.
        const TRI::NodeC* P = t.GetFarNode(i);
        if (P && std::fabs(std::hypot(P->GetX() - A.GetX() - ux, P->GetY() - A.GetY() - uy) - r) < 2.0 * TRI::EPSILON_1D)
        {
            return true;
        }
    }
    return false;
}

struct CdtViolationS
{
    std::size_t nSides = 0;     // inner sides that are no constraint
    std::size_t nFailing = 0;   // of them, with a far corner inside by more than the tolerance
    long double dWorst = 0.0L;  // the deepest such corner, metres inside
    std::string sFirst;         // where the first failing side lies
};

// The constrained Delaunay property: across every inner side that is no constraint, the far
// corner of either triangle lies no deeper inside the other's circle than the tolerance.
inline CdtViolationS CheckConstrainedDelaunay(const TRI::TriangulationC& T)
{
    CdtViolationS o;
    for (const TRI::TrigC* t : T.GetTrigs())
    {
        for (int i = 1; i <= 3; ++i)
        {
            const TRI::TrigC* u = t->GetT(i);
            if (!u || t->IsSideConstrained(i))
            {
                continue;
            }
            // An inner side is met from both its triangles, so it counts twice here and may fail
            // twice.
            ++o.nSides;
            const TRI::NodeC* P = t->GetFarNode(i);
            const long double dInside = -CircleDistance(*t, *P);
            // The sliver above the tolerance keeps a corner exactly one grid step inside from
            // failing through rounding.
            if (dInside > TRI::EPSILON_1D * (1.0 + 1e-9))
            {
                // The old value is tested, so only the first failure writes its place.
                if (o.nFailing++ == 0)
                {
                    o.sFirst = std::to_string(P->GetX()) + " " + std::to_string(P->GetY()) + " inside by " +
                               std::to_string(static_cast<double>(dInside));
                }
                o.dWorst = std::max(o.dWorst, dInside);
            }
        }
    }
    return o;
}

inline void ExpectConstrainedDelaunay(const TRI::TriangulationC& T)
{
    const CdtViolationS o = CheckConstrainedDelaunay(T);
    EXPECT_EQ(o.nFailing, 0u) << "of " << o.nSides << " inner sides, worst " << static_cast<double>(o.dWorst)
                              << " m, first: far corner at " << o.sFirst;
}

inline double PolygonArea(const std::vector<TRI::NodeC*>& vRing)
{
    // Cross products of successive corners, the last joined to the first by the modulo. The unit
    // square taken counter-clockwise sums to 2 and gives 1; clockwise gives -1, and an empty ring
    // 0.
    double dArea = 0.0;
    for (std::size_t i = 0; i < vRing.size(); ++i)
    {
        const TRI::NodeC& a = *vRing[i];
        const TRI::NodeC& b = *vRing[(i + 1) % vRing.size()];
        dArea += a.GetX() * b.GetY() - b.GetX() * a.GetY();
    }
    return dArea / 2.0;
}

inline double PlanArea(const TRI::TriangulationC& T)
{
    double dArea = 0.0;
    for (const TRI::TrigC* t : T.GetTrigs())
    {
        dArea += t->Area2D();
    }
    return dArea;
}

// Node sets shaped as surveys give them; every coordinate on the 0.0001 grid.
inline double Grid(double v)
{
    return TRI::RoundTo(v, TRI::EPSILON_1D);
}

inline std::vector<XyzS> Uniform(std::size_t n, unsigned nSeed, double dSize = 1000.0)
{
    std::mt19937 oRandom(nSeed);
    std::uniform_real_distribution<double> oCoord(0.0, dSize), oHeight(100.0, 120.0);
    std::vector<XyzS> v;
    for (std::size_t i = 0; i < n; ++i)
    {
        // Braces evaluate left to right, so x, y and height draw from the generator in a fixed
        // order.
        v.push_back({Grid(oCoord(oRandom)), Grid(oCoord(oRandom)), Grid(oHeight(oRandom))});
    }
    return v;
}

inline std::vector<XyzS> Clustered(std::size_t n, unsigned nSeed, double dSize = 1000.0)
{
    std::mt19937 oRandom(nSeed);
    std::uniform_real_distribution<double> oCoord(0.0, dSize), oHeight(100.0, 120.0);
    std::normal_distribution<double> oSpread(0.0, dSize / 60.0);
    std::vector<XyzS> vCentres;
    for (int i = 0; i < 8; ++i)
    {
        // Centres stay unrounded; the sum of centre and spread is what goes onto the grid.
        vCentres.push_back({oCoord(oRandom), oCoord(oRandom), 0.0});
    }
    std::vector<XyzS> v;
    for (std::size_t i = 0; i < n; ++i)
    {
        // Points are dealt to the eight centres in turn, so points 0 and 8 share one. The spread
        // has no bound, and some points may fall outside dSize.
        const XyzS& c = vCentres[i % vCentres.size()];
        v.push_back({Grid(c.x + oSpread(oRandom)), Grid(c.y + oSpread(oRandom)), Grid(oHeight(oRandom))});
    }
    return v;
}

inline std::vector<XyzS> RegularGrid(int nSide, double dStep)
{
    std::vector<XyzS> v;
    for (int i = 0; i < nSide; ++i)
    {
        for (int j = 0; j < nSide; ++j)
        {
            // Heights run from 0.0 to 1.0 in a pattern without a common slope: i = 1, j = 2 gives
            // 13 % 11 = 2, so 0.2.
            v.push_back({Grid(i * dStep), Grid(j * dStep), Grid(0.1 * ((i * 7 + j * 3) % 11))});
        }
    }
    return v;
}

inline std::vector<XyzS> OnCircles(int nCircles, int nPerCircle)
{
    std::vector<XyzS> v;
    for (int c = 1; c <= nCircles; ++c)
    {
        for (int k = 0; k < nPerCircle; ++k)
        {
            const double a = 2.0 * M_PI * k / nPerCircle;
            // Radii grow by 7 m about (50, 50), and the height is the circle's number. Rounding
            // moves the points slightly, so they are cocircular only to about a grid step.
            v.push_back({Grid(50.0 + 7.0 * c * std::cos(a)), Grid(50.0 + 7.0 * c * std::sin(a)), Grid(c)});
        }
    }
    v.push_back({50.0, 50.0, 0.0});
    return v;
}

inline std::vector<XyzS> CollinearRows(int nRows, int nPerRow)
{
    std::vector<XyzS> v;
    for (int r = 0; r < nRows; ++r)
    {
        for (int k = 0; k < nPerRow; ++k)
        {
            // Both steps are whole multiples of the grid, so a row stays exactly collinear after
            // rounding: r = 1, k = 2 gives (2.74, 5.5).
            v.push_back({Grid(k * 1.37), Grid(r * 5.0 + 0.25 * k), Grid(r)});
        }
    }
    return v;
}

inline std::vector<XyzS> Stacked(std::size_t n, unsigned nSeed)
{
    std::vector<XyzS> v = Uniform(n, nSeed, 100.0);
    // Bounded by n, not by the growing v, so added points are not stacked again. With n = 10,
    // points 0, 3, 6 and 9 each get two more at their place, 18 in all.
    for (std::size_t i = 0; i < n; i += 3)
    {
        v.push_back({v[i].x, v[i].y, v[i].z + 1.5});
        v.push_back({v[i].x, v[i].y, v[i].z - 0.5});
    }
    return v;
}
} // namespace TriTest
