/*
 * Tests the triangle, its circumcircle, its neighbour links and the volumes it encloses with a
 * level. Small cases use figures that can be worked out by hand. The larger ones draw random
 * corners and compare the engine to the last bit with a second working: WideCircleS for circles,
 * 128-bit cross products for orientation, and ClipAtLevel's piece for volumes. These loops also
 * count how often the interesting case occurred, so that a test cannot pass without having
 * exercised it.
 */
#include "TriTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

using namespace TriTest;
using TRI::NodeC;
using TRI::TriangleC;
using TRI::TrigC;

TEST(Triangle, MeasuresAndOrientation)
{
    // The plane rises 1 m per metre in x, hence slope 1, and the surface is the plan area 0.5
    // times the square root of 2.
    NodeC A(0, 0, 0), B(1, 0, 1), C(0, 1, 0);
    const TriangleC T(&A, &B, &C);
    EXPECT_DOUBLE_EQ(T.Area2D(), 0.5);
    EXPECT_DOUBLE_EQ(T.GetSlope(), 1.0);
    EXPECT_NEAR(T.Area3D(), std::sqrt(2.0) / 2.0, 1e-12);
    double a = 0, b = 0, c = 0;
    // a, b and c lie opposite corners 1, 2 and 3, so a is the hypotenuse B-C.
    T.GetSides2D(a, b, c);
    EXPECT_DOUBLE_EQ(a, std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(b, 1.0);
    EXPECT_DOUBLE_EQ(c, 1.0);
    T.GetAngles2D(a, b, c);
    // The right angle is at A, the first corner; the other two are checked by their sum.
    EXPECT_NEAR(a, M_PI / 2, 1e-12);
    EXPECT_NEAR(b + c, M_PI / 2, 1e-12);
    // Swapping two corners makes the order clockwise, which the constructor refuses.
    EXPECT_EQ(KindOf<TRI::RuntimeErrorC>([&] { TriangleC(&A, &C, &B); }), 30004);
    // An index below the range and one above it raise different classes of error, not only
    // different numbers.
    EXPECT_EQ(KindOf<TRI::LogicalErrorC>([&] { T.GetN(0); }), 20010);
    EXPECT_EQ(KindOf<TRI::RuntimeErrorC>([&] { T.GetN(4); }), 30001);
    TriangleC oSettable(&A, &B, &C);
    NodeC oFar(5, -5, 0);
    // With A and B on the x axis, a third corner at y = -5 turns the triangle clockwise, so the
    // setter guards the same rule as the constructor.
    EXPECT_EQ(KindOf<TRI::RuntimeErrorC>([&] { oSettable.SetN3(&oFar); }), 30004);
}

TEST(Triangle, CollinearCornersHaveNoCentroidAndNoCircle)
{
    NodeC A(0, 0, 0), B(1, 0, 0), C(2, 0, 0), P(1, 1, 0);
    // Collinear corners are accepted here; only the figures that need an area fail later.
    const TriangleC T(&A, &B, &C);
    NodeC* pCentroid = nullptr;
    EXPECT_EQ(KindOf<TRI::RuntimeErrorC>([&] { T.GetCentroid(pCentroid); }), 30000);
    // Does nothing if the pointer is still null, and frees the node if the call did set it.
    delete pCentroid;
    const TRI::CircC oCircle(T);
    EXPECT_EQ(oCircle.GetCenter(), nullptr);
    // -1 stands apart from the answers 0, 1 and 2 for inside, on and outside, since there is no
    // circle to relate P to.
    EXPECT_EQ(oCircle.Position2D(P), -1);
}

TEST(Triangle, LocateAtCornersSidesAndOutside)
{
    NodeC A(0, 0, 0), B(4, 0, 0), C(0, 4, 0);
    const TriangleC T(&A, &B, &C);
    // Side numbers follow the opposite corner. (2, 2.0001) lies about 0.00007 m off side 1, less
    // than a grid step, and still counts as on it; (1, -0.0001) is a full step below side 3 and is
    // out. (5, 0) is on the line of side 3 but past its end.
    const struct
    {
        double x, y;
        int nExpected;
    } aCases[] = {
        {1, 1, TriangleC::TLP_In},          {2, 2, TriangleC::TLP_OnSide1},  {0, 2, TriangleC::TLP_OnSide2},
        {2, 0, TriangleC::TLP_OnSide3},     {2, 2.0001, TriangleC::TLP_OnSide1}, {0, 0, TriangleC::TLP_OnN1},
        {4, 0, TriangleC::TLP_OnN2},        {0, 4, TriangleC::TLP_OnN3},     {3, 3, TriangleC::TLP_Out},
        {-1, 1, TriangleC::TLP_Out},        {5, 0, TriangleC::TLP_Out},      {1, -0.0001, TriangleC::TLP_Out},
    };
    for (const auto& c : aCases)
    {
        const NodeC P(c.x, c.y, 0);
        EXPECT_EQ(T.Locate2D(P), c.nExpected) << c.x << " " << c.y;
    }
}

TEST(Triangle, Circumcircle)
{
    // In a right triangle the centre is the middle of the hypotenuse, here (1, 1).
    NodeC A(0, 0, 0), B(2, 0, 0), C(0, 2, 0);
    const TRI::CircC oCircle(TriangleC(&A, &B, &C));
    ASSERT_NE(oCircle.GetCenter(), nullptr);
    EXPECT_DOUBLE_EQ(oCircle.GetCenter()->GetX(), 1.0);
    EXPECT_DOUBLE_EQ(oCircle.GetCenter()->GetY(), 1.0);
    EXPECT_DOUBLE_EQ(oCircle.GetRadius(), std::sqrt(2.0));
    const double r = std::sqrt(2.0);
    // Expected answers are 0 inside, 1 on the circle and 2 outside. Half a grid step either way
    // still counts as on it, two steps no longer.
    const struct
    {
        double dAlongOffset;
        int nExpected;
    } aCases[] = {{-0.5, 0}, {-0.0002, 0}, {0.00005, 1}, {-0.00005, 1}, {0.0002, 2}, {1.0, 2}};
    for (const auto& c : aCases)
    {
        // On the diagonal through the centre; unrounded, as a nearby corner of a mesh would be.
        const double d = (r + c.dAlongOffset) / std::sqrt(2.0);
        NodeC P(0, 0, 0);
        P = NodeC(1.0 + d, 1.0 + d, 0.0);
        EXPECT_EQ(oCircle.Position2D(P), c.nExpected) << c.dAlongOffset;
    }
}

namespace
{
// The circle as worked out before the narrow conversions and products: grid points by
// division, every whole number widened to 128 bits before it became a long double.
struct WideCircleS
{
    using WideT = __int128;
    // A's grid numbers are absolute, the others relative to A. The initialisers of B and C read
    // nAX and nAY, so A's must stay declared first.
    long long nAX, nAY, nBX, nBY, nCX, nCY;
    // Centre relative to A, and radius, all in grid steps and not metres.
    double dCenterX = 0.0, dCenterY = 0.0, dRadius = 0.0;
    // Stays false for collinear corners; the centre and radius then hold no result, so test it
    // before calling Distance.
    bool bDefined = false;

    // Gives the number of the grid step, unlike the support header's function of this name, which
    // gives the rounded coordinate in metres.
    static long long Grid(double d) { return std::llrint(d / TRI::EPSILON_1D); }
    // Grid numbers exist for places whose steps fit a whole number with room for the
    // difference of two: a point on the circle of a thin triangle of corners some 10^9 m
    // apart lies farther out, where neither working has grid numbers to compare.
    static bool HasGridNumbers(const NodeC& P)
    {
        // Has to come before Grid, because llrint has no defined result for a value that does not
        // fit.
        return std::fabs(P.GetX() / TRI::EPSILON_1D) < TRI::s_dGridRange &&
               std::fabs(P.GetY() / TRI::EPSILON_1D) < TRI::s_dGridRange;
    }
    static bool InRange(long long a, long long b, long long c, long long d)
    {
        // 2^30 steps are about 107 km. Below that, each of the three terms of nPower in Distance
        // stays under 2^122, so their sum fits 128 bits exactly.
        const long long n = 1LL << 30;
        return std::llabs(a) < n && std::llabs(b) < n && std::llabs(c) < n && std::llabs(d) < n;
    }

    WideCircleS(const NodeC& A, const NodeC& B, const NodeC& C)
        : nAX(Grid(A.GetX())), nAY(Grid(A.GetY())), nBX(Grid(B.GetX()) - nAX), nBY(Grid(B.GetY()) - nAY),
          nCX(Grid(C.GetX()) - nAX), nCY(Grid(C.GetY()) - nAY)
    {
        // Twice the signed area in squared steps. Widening comes before multiplying: sides of 4e13
        // steps, possible in the widest case below, give products near 1.6e27, far beyond 64 bits.
        const WideT nOrient = static_cast<WideT>(nBX) * nCY - static_cast<WideT>(nBY) * nCX;
        if (nOrient == 0)
        {
            // Leaves before the divisions by nOrient.
            return;
        }
        const WideT nB2 = static_cast<WideT>(nBX) * nBX + static_cast<WideT>(nBY) * nBY;
        const WideT nC2 = static_cast<WideT>(nCX) * nCX + static_cast<WideT>(nCY) * nCY;
        const long double dTwice = 2.0L * static_cast<long double>(nOrient);
        if (InRange(nBX, nBY, nCX, nCY))
        {
            // The numerator is exact, so rounding starts only with the conversion and the
            // quotient.
            dCenterX = static_cast<double>(static_cast<long double>(nB2 * nCY - nC2 * nBY) / dTwice);
            dCenterY = static_cast<double>(static_cast<long double>(nC2 * nBX - nB2 * nCX) / dTwice);
        }
        else
        {
            // Beyond the limit the products round too. Regrouping these formulas could change the
            // last bit, and the tests compare for equality.
            const long double bx = nBX, by = nBY, cx = nCX, cy = nCY;
            dCenterX = static_cast<double>(((bx * bx + by * by) * cy - (cx * cx + cy * cy) * by) / dTwice);
            dCenterY = static_cast<double>(((cx * cx + cy * cy) * bx - (bx * bx + by * by) * cx) / dTwice);
        }
        // Written with sqrt, as std::hypot may round differently in the last place.
        dRadius = std::sqrt(dCenterX * dCenterX + dCenterY * dCenterY);
        bDefined = true;
    }

    // In metres, positive outside and negative inside.
    double Distance(const NodeC& P) const
    {
        const long long px = Grid(P.GetX()) - nAX, py = Grid(P.GetY()) - nAY;
        const double dX = static_cast<double>(px) - dCenterX, dY = static_cast<double>(py) - dCenterY;
        const double dFrom = std::sqrt(dX * dX + dY * dY);
        const double dApprox = dFrom - dRadius;
        // Subtracting two nearly equal lengths leaves mostly rounding error. The plain difference
        // is used only if it stands clear of that; for lengths adding up to 10^6 steps the limit
        // is 1e-8 of a step.
        if (std::fabs(dApprox) > 1e-14 * (dFrom + dRadius))
        {
            return dApprox * TRI::EPSILON_1D;
        }
        // Near the circle the distance comes from dFrom² - dRadius² = (dFrom - dRadius)(dFrom +
        // dRadius): the left side is found without cancellation and divided by the sum.
        long double dPower = 0.0L;
        // The zeros only fill the four places of InRange.
        if (InRange(px, py, nBX, nBY) && InRange(nCX, nCY, 0, 0))
        {
            const WideT nOrient = static_cast<WideT>(nBX) * nCY - static_cast<WideT>(nBY) * nCX;
            const WideT nB2 = static_cast<WideT>(nBX) * nBX + static_cast<WideT>(nBY) * nBY;
            const WideT nC2 = static_cast<WideT>(nCX) * nCX + static_cast<WideT>(nCY) * nCY;
            const WideT nP2 = static_cast<WideT>(px) * px + static_cast<WideT>(py) * py;
            // The left side times nOrient, in whole numbers. For a square of 4 steps with A, B, C
            // at (0,0), (4,0), (4,4) and P at (0,4) it is 256 + 256 - 512 = 0, exactly on the
            // circle.
            const WideT nPower = nP2 * nOrient + nB2 * (static_cast<WideT>(py) * nCX - static_cast<WideT>(px) * nCY) +
                                 nC2 * (static_cast<WideT>(px) * nBY - static_cast<WideT>(py) * nBX);
            // Dividing by the signed area also takes its sign out, so a clockwise triangle gives
            // the same answer.
            dPower = static_cast<long double>(nPower) / static_cast<long double>(nOrient);
        }
        else
        {
            const long double dR = dRadius;
            dPower = static_cast<long double>(dX) * dX + static_cast<long double>(dY) * dY - dR * dR;
        }
        return static_cast<double>(dPower / (dFrom + dRadius) * TRI::EPSILON_1D);
    }
};

// The depth told from whole numbers alone is the one the distance tells: outside or on the
// circle, inside by less than the tolerance, or by as much or more. It is left to the distance
// near the limits and where corners lie farther apart than whole numbers work out exactly.
void ExpectDepthAsDistance(const TRI::CircC& oCircle, const WideCircleS& oWide, const NodeC& P,
                           std::array<int, 4>& raSeen)
{
    const double d = oWide.Distance(P);
    const TRI::CircC::DepthE eDepth = oCircle.DepthOf(P);
    // The depth serves as index, so its values have to stay within 0 to 3.
    ++raSeen[eDepth];
    const long long px = WideCircleS::Grid(P.GetX()) - oWide.nAX, py = WideCircleS::Grid(P.GetY()) - oWide.nAY;
    // Whole numbers are exact only if P and all corners are within range of A.
    const bool bExact =
        WideCircleS::InRange(px, py, oWide.nBX, oWide.nBY) && WideCircleS::InRange(oWide.nCX, oWide.nCY, 0, 0);
    // Within exact range an answer is required outside, on the circle, at least 0.0004 m inside,
    // or at most 0.00002 m inside. Between those two depths the tolerance is near and Unknown is
    // allowed.
    if (bExact && (d >= 0.0 || d <= -4.0 * TRI::EPSILON_1D || d >= -0.2 * TRI::EPSILON_1D))
    {
        ASSERT_NE(eDepth, TRI::CircC::CD_Unknown) << d;
    }
    if (eDepth != TRI::CircC::CD_Unknown)
    {
        // Zero counts as outside. At -0.00005 the point is shallow, and from -0.0001 on it is
        // deep.
        const TRI::CircC::DepthE eByDistance = d >= 0.0                ? TRI::CircC::CD_Outside
                                               : d <= -TRI::EPSILON_1D ? TRI::CircC::CD_Deep
                                                                       : TRI::CircC::CD_Shallow;
        ASSERT_EQ(eDepth, eByDistance) << d;
    }
}
} // namespace

// Small, survey-sized and hull-sized triangles near the origin and in map coordinates, with
// points near their circles and lattice points exactly on them: every figure to the bit.
TEST(Triangle, CircleEqualsTheWideWorkingToTheBit)
{
    std::mt19937 oRandom(47);
    std::uniform_real_distribution<double> oUnit(-1.0, 1.0);
    std::array<int, 4> aSeen{};
    int nBeyond = 0;
    // Corners with spread 3e4 differ by at most 6e4 m, or 6e8 steps, and stay below 2^30; a spread
    // of 5e5 can give 1e10 steps and reaches the long double branches.
    const struct
    {
        double dOriginX, dOriginY, dSpread;
    } aCases[] = {{0.0, 0.0, 0.01}, {0.0, 0.0, 30.0}, {512345.6789, 5123456.789, 30.0},
                  {512345.6789, 5123456.789, 3e4}, {-2e8, 3e8, 5e5}, {0.0, 0.0, 2e9}};
    for (const auto& c : aCases)
    {
        for (int k = 0; k < 3000; ++k)
        {
            const auto At = [&](double dScale) {
                return NodeC(c.dOriginX + dScale * c.dSpread * oUnit(oRandom),
                             c.dOriginY + dScale * c.dSpread * oUnit(oRandom), 0.0);
            };
            const NodeC A = At(1.0), B = At(1.0);
            // Every fourth a thin one: the third corner next to the side A-B.
            const double t = 0.5 + 0.5 * oUnit(oRandom);
            // The third corner is a point between A and B moved three grid steps in x, so the
            // triangle is a sliver with a very large circle.
            const NodeC C = k % 4 == 0 ? NodeC(A.GetX() + t * (B.GetX() - A.GetX()) + 0.0003,
                                               A.GetY() + t * (B.GetY() - A.GetY()), 0.0)
                                       : At(1.0);
            TRI::CircC oCircle;
            oCircle.SetFromNodes(A, B, C);
            const WideCircleS oWide(A, B, C);
            ASSERT_EQ(oCircle.IsDefined(), oWide.bDefined) << k;
            // Both workings agree that there is no circle, so there is nothing more to compare.
            if (!oWide.bDefined)
            {
                continue;
            }
            const double dRadius = oWide.dRadius * TRI::EPSILON_1D;
            // Adding A's grid numbers turns the centre back into an absolute place before scaling
            // to metres.
            const double dCX = (static_cast<double>(oWide.nAX) + oWide.dCenterX) * TRI::EPSILON_1D;
            const double dCY = (static_cast<double>(oWide.nAY) + oWide.dCenterY) * TRI::EPSILON_1D;
            // Built as a node so that it goes through the same type as the engine's centre.
            const NodeC oCenter(dCX, dCY, 0.0);
            ASSERT_EQ(oCircle.GetCenter()->GetX(), oCenter.GetX()) << k;
            ASSERT_EQ(oCircle.GetCenter()->GetY(), oCenter.GetY()) << k;
            const double dToX = oCenter.GetX() - A.GetX(), dToY = oCenter.GetY() - A.GetY();
            // The expected radius is measured from this centre node to corner A, not taken from
            // dRadius.
            ASSERT_EQ(oCircle.GetRadius(), std::sqrt(dToY * dToY + dToX * dToX)) << k;
            // Offsets on the circle, within the tolerance, just past it, and anywhere from the
            // centre to twice the radius.
            for (const double dOff :
                 {0.0, 0.00005, -0.00003, -0.00015, -0.0005, 0.3 * oUnit(oRandom), dRadius * oUnit(oRandom)})
            {
                // Slightly more than pi either way, so the whole circle is covered.
                const double dAngle = 3.2 * oUnit(oRandom);
                const NodeC P(dCX + (dRadius + dOff) * std::cos(dAngle), dCY + (dRadius + dOff) * std::sin(dAngle), 0.0);
                if (!WideCircleS::HasGridNumbers(P))
                {
                    // Off the grid's range the engine must refuse rather than answer, and there is
                    // no second figure to hold it against.
                    ASSERT_EQ(KindOf<TRI::LogicalErrorC>([&] { oCircle.Distance2D(P); }), 20010) << k << ' ' << dOff;
                    ++nBeyond;
                    continue;
                }
                ASSERT_EQ(oCircle.Distance2D(P), oWide.Distance(P)) << k << ' ' << dOff;
                ExpectDepthAsDistance(oCircle, oWide, P, aSeen);
            }
            // Corners lie on their own circle, where the plain difference cancels almost entirely.
            for (const NodeC* P : {&A, &B, &C})
            {
                ASSERT_EQ(oCircle.Distance2D(*P), oWide.Distance(*P)) << k;
                ExpectDepthAsDistance(oCircle, oWide, *P, aSeen);
            }
        }
    }
    // Each of the four answers, Unknown included, must have come up often enough for the
    // comparison to mean something.
    for (const int nSeen : aSeen)
    {
        EXPECT_GT(nSeen, 100);
    }
    EXPECT_GT(nBeyond, 0) << "the thin triangles of the widest case have circles beyond the grid";
    // The corners of a lattice square lie on one circle exactly.
    const NodeC A(100.0001, 200.0003, 0), B(100.0005, 200.0003, 0), C(100.0005, 200.0007, 0), D(100.0001, 200.0007, 0);
    // A square four grid steps wide: D is on the circle with no rounding at all, so exact equality
    // with 0.0 is fair and the depth is Outside, not Shallow.
    TRI::CircC oSquare;
    oSquare.SetFromNodes(A, B, C);
    EXPECT_EQ(oSquare.Distance2D(D), 0.0);
    EXPECT_EQ(oSquare.DepthOf(D), TRI::CircC::CD_Outside);
    EXPECT_EQ(oSquare.Distance2D(D), WideCircleS(A, B, C).Distance(D));
}

// A node's grid point by a product below 10^9 m, by the quotient beyond: the exact orientation
// of nodes one step off a line decides as the quotients do, at every magnitude.
TEST(Triangle, OrientationOnTheGridAtEveryMagnitude)
{
    std::mt19937 oRandom(4711);
    std::uniform_real_distribution<double> oUnit(-1.0, 1.0);
    // The values 9.9e8 and 1.1e9 stand on either side of the change from product to quotient.
    for (const double dMagnitude : {1.0, 1e4, 5e6, 9.9e8, 1.1e9, 3e10})
    {
        for (int k = 0; k < 5000; ++k)
        {
            const NodeC A(dMagnitude * oUnit(oRandom), dMagnitude * oUnit(oRandom), 0.0);
            const NodeC B(A.GetX() + 50.0 * oUnit(oRandom), A.GetY() + 50.0 * oUnit(oRandom), 0.0);
            const double t = oUnit(oRandom);
            // t may be negative, which puts C behind A. The rounded term is -1, 0 or 1, so C aims
            // at the line itself or one step beside it.
            const NodeC C(A.GetX() + t * (B.GetX() - A.GetX()) + 0.0001 * std::round(oUnit(oRandom)),
                          A.GetY() + t * (B.GetY() - A.GetY()), 0.0);
            // Widened before the differences are multiplied, so the reference sign is exact.
            const auto Grid = [](double d) { return static_cast<__int128>(std::llrint(d / TRI::EPSILON_1D)); };
            const __int128 nOrient = (Grid(C.GetY()) - Grid(A.GetY())) * (Grid(B.GetX()) - Grid(A.GetX())) -
                                     (Grid(B.GetY()) - Grid(A.GetY())) * (Grid(C.GetX()) - Grid(A.GetX()));
            ASSERT_EQ(TRI::ExactOrientSign(A, B, C), nOrient < 0 ? -1 : (nOrient > 0 ? 1 : 0)) << dMagnitude << ' ' << k;
        }
    }
}

TEST(Triangle, PrismVolumesAndTheSplitAtALevel)
{
    NodeC A(0, 0, 3), B(1, 0, 3), C(0, 1, 3);
    // Plan area 0.5 at a constant height of 3: level 0 gives 1.5, and level 4 lies 1 m above and
    // gives -0.5.
    const TriangleC oFlat(&A, &B, &C);
    EXPECT_DOUBLE_EQ(oFlat.GetPrismVolume(0.0), 1.5);
    EXPECT_DOUBLE_EQ(oFlat.GetPrismVolume(3.0), 0.0);
    EXPECT_DOUBLE_EQ(oFlat.GetPrismVolume(4.0), -0.5);

    NodeC D(0, 0, 0), E(1, 0, 0), F(0, 1, 3);
    const TriangleC oSloped(&D, &E, &F);
    // Volume below the level counts negative. At level 1.5 the mean height 1 gives a net of 0.5 *
    // (1 - 1.5) = -0.25. The tip at F has area 0.125 and mean height 0.5 above the level, so
    // 0.0625, which leaves -0.3125 below.
    const struct
    {
        double dLevel, dNet, dAbove, dBelow;
    } aCases[] = {
        {1.5, -0.25, 0.0625, -0.3125},
        {-1.0, 1.0, 1.0, 0.0},
        {3.0, -1.0, 0.0, -1.0},
        {0.0, 0.5, 0.5, 0.0},
    };
    for (const auto& c : aCases)
    {
        double v = 0, a = 0, b = 0;
        oSloped.GetVolumes(c.dLevel, v, a, b);
        EXPECT_NEAR(v, c.dNet, 1e-12) << c.dLevel;
        EXPECT_NEAR(a, c.dAbove, 1e-12) << c.dLevel;
        EXPECT_NEAR(b, c.dBelow, 1e-12) << c.dLevel;
        EXPECT_NEAR(a + b, v, 1e-12);
    }
    // A level at the middle corner's height cuts through that corner.
    NodeC G(0, 0, 0), H(2, 0, 1), I(0, 2, 2);
    TriangleC* pPiece = nullptr;
    bool bAbove = false;
    // The level passes through H and the middle of side G-I, so the triangle falls into two
    // triangles and the one above is returned.
    TriangleC(&G, &H, &I).ClipAtLevel(1.0, pPiece, &bAbove);
    ASSERT_NE(pPiece, nullptr);
    EXPECT_TRUE(bAbove);
    // Exactly one corner at H: two would mean that the cut had produced a piece without area.
    int nAtMiddle = 0;
    for (int i = 1; i <= 3; ++i)
    {
        nAtMiddle += pPiece->GetN(i)->IsEqual2D(H) ? 1 : 0;
    }
    EXPECT_EQ(nAtMiddle, 1);
    // The piece and its three corners belong to the caller. The corners go first, since they are
    // reached through the piece.
    for (int i = 1; i <= 3; ++i)
    {
        delete pPiece->GetN(i);
    }
    delete pPiece;
    // pPiece still holds the old address here, so a null afterwards shows that the call resets it
    // when the level cuts nothing.
    TriangleC(&G, &H, &I).ClipAtLevel(5.0, pPiece, &bAbove);
    EXPECT_EQ(pPiece, nullptr);
}

namespace
{
// The triangle's volumes at the level against those of the piece ClipAtLevel makes, its
// cut corners rounded onto the grid as nodes; true when the level cuts it.
bool ExpectVolumesOfTheClippedPiece(const TriangleC& T, double dLevel)
{
    double dNet = 0.0, dAbove = 0.0, dBelow = 0.0;
    T.GetVolumes(dLevel, dNet, dAbove, dBelow);
    // GetVolumes works at the level rounded to the grid: 100.8123456 counts as 100.8123, and the
    // prism must be taken at the same height to match exactly.
    EXPECT_EQ(T.GetPrismVolume(TRI::RoundTo(dLevel, TRI::EPSILON_1D)), dNet);
    TriangleC* pPiece = nullptr;
    bool bAbove = false;
    T.ClipAtLevel(dLevel, pPiece, &bAbove);
    if (pPiece == nullptr)
    {
        // An uncut triangle lies wholly on one side of the level, so one of the two parts has to
        // be zero.
        EXPECT_TRUE(dAbove == 0.0 || dBelow == 0.0);
        return false;
    }
    const double v = pPiece->GetPrismVolume(TRI::RoundTo(dLevel, TRI::EPSILON_1D));
    // The piece may lie on either side, and the sign of its volume tells which. The other part is
    // the net volume minus the piece, so it too can be compared bit for bit: net -0.25 with a
    // piece of 0.0625 leaves -0.3125.
    EXPECT_EQ(v >= 0.0 ? v : dNet - v, dAbove);
    EXPECT_EQ(v >= 0.0 ? dNet - v : v, dBelow);
    for (int i = 1; i <= 3; ++i)
    {
        delete pPiece->GetN(i);
    }
    delete pPiece;
    return true;
}
} // namespace

// The volumes cut at a level without a piece of their own on the heap are those of the
// clipped piece the heap version made, to the last bit: corners in every height order,
// equal heights, levels at a corner and on the grid's halves, near the origin and in map
// coordinates.
TEST(Triangle, VolumesAtALevelEqualThoseOfTheClippedPiece)
{
    std::mt19937 oRandom(47);
    std::uniform_real_distribution<double> oCoord(-50.0, 50.0);
    // Five heights 0.37 m apart, from 100.00 to 101.48, so equal corners and levels at a corner
    // turn up often.
    std::uniform_int_distribution<int> oHeight(0, 4);
    for (const double dOrigin : {0.0, 2.0e6, -3.5e5, 6.0e8})
    {
        int nCut = 0;
        for (int n = 0; n < 2000; ++n)
        {
            NodeC A(dOrigin + oCoord(oRandom), dOrigin + oCoord(oRandom), 100.0 + 0.37 * oHeight(oRandom));
            NodeC B(dOrigin + oCoord(oRandom), dOrigin + oCoord(oRandom), 100.0 + 0.37 * oHeight(oRandom));
            NodeC C(dOrigin + oCoord(oRandom), dOrigin + oCoord(oRandom), 100.0 + 0.37 * oHeight(oRandom));
            // The constructor throws for clockwise corners, so such draws are skipped along with
            // the collinear ones.
            if (TRI::Orient2D(A, B, C) <= 0.0)
            {
                continue;
            }
            const TriangleC T(&A, &B, &C);
            // 100.37 and 101.11 are corner heights, 100.74005 falls midway between two grid
            // levels, and 100.8123456 is off the grid.
            for (const double dLevel : {100.37, 100.5, 100.74 + 0.00005, 100.8123456, 101.11})
            {
                SCOPED_TRACE(testing::Message() << dOrigin << " " << n << " at " << dLevel);
                nCut += ExpectVolumesOfTheClippedPiece(T, dLevel) ? 1 : 0;
            }
        }
        EXPECT_GT(nCut, 1000) << dOrigin;
    }
}

// Sides whose crossing with the level falls half a grid step between two grid points, where
// only the quotient by the step decides how it rounds.
TEST(Triangle, VolumesAtALevelWithCrossingsHalfwayBetweenGridPoints)
{
    int nCut = 0;
    for (const double dBase : {0.0, -7.0, 1234.5678, 512345.6789, 2.0e6, -3.5e5, 6.0e8})
    {
        for (int k = 0; k < 400; ++k)
        {
            // Start moves by whole grid steps with k, so the same crossing is tried at many
            // coordinates.
            const double x0 = dBase + k * TRI::EPSILON_1D, y0 = dBase - 3 * k * TRI::EPSILON_1D;
            NodeC L(x0, y0, 100.0);
            // L and H differ by an odd number of steps and by 1 m in height. At level 100.5 a side
            // one step long is crossed at 0.5 of a step, one of three steps at 1.5.
            NodeC H(x0 + (2 * (k % 7) + 1) * TRI::EPSILON_1D, y0 + (2 * (k % 5) + 1) * TRI::EPSILON_1D, 101.0);
            NodeC C(x0 + 0.0002, y0 + 10.0, 100.2 + 0.1 * (k % 3));
            const bool bCounterClockwise = TRI::Orient2D(L, H, C) > 0.0;
            // Whichever way the three corners turn, they are handed over counter-clockwise, as the
            // constructor demands.
            const TriangleC T(&L, bCounterClockwise ? &H : &C, bCounterClockwise ? &C : &H);
            for (const double dLevel : {100.5, 100.25, 100.75, 100.1})
            {
                SCOPED_TRACE(testing::Message() << dBase << " " << k << " at " << dLevel);
                nCut += ExpectVolumesOfTheClippedPiece(T, dLevel) ? 1 : 0;
            }
        }
    }
    // Seven bases, 400 triangles and four levels make 11200 clips, and L at 100 and H at 101 lie
    // on either side of each level.
    EXPECT_GT(nCut, 10000);
}

TEST(Trig, NeighboursEdgesAndConstraintBits)
{
    NodeC A(0, 0, 0), B(1, 0, 0), C(1, 1, 0), D(0, 1, 0), X(5, 5, 0);
    // Two halves of a square sharing the diagonal A-C, which is side 2 of T and side 3 of U.
    TrigC T(&A, &B, &C);
    TrigC U(&A, &C, &D);
    T.SetT(2, &U);
    U.SetT(3, &T);
    EXPECT_EQ(T.GetNextCCWNeighbor(A), &U);
    EXPECT_EQ(T.GetNextCCWNeighbor(X), nullptr);
    EXPECT_EQ(U.GetNextCWNeighbor(A), &T);
    // Null counts as a neighbour here, as sides 1 and 3 of T have none.
    EXPECT_TRUE(T.IsNeighbor(nullptr));
    EXPECT_EQ(T.GetNeighborIndex(&U), 2);
    NodeC* pFar = nullptr;
    T.GetFarNode2(pFar);
    EXPECT_EQ(pFar, &D);
    // pFar still holds D from the call before, so null shows that the call clears it when there is
    // no triangle across.
    T.GetFarNode1(pFar);
    EXPECT_EQ(pFar, nullptr);
    // The edge is the caller's to delete. From C to A it runs counter-clockwise along T, which
    // puts T on its left and U on its right.
    const std::unique_ptr<TRI::EdgeC> pEdge(T.GetEdge(C, A));
    ASSERT_NE(pEdge, nullptr);
    EXPECT_EQ(pEdge->GetN1(), &C);
    EXPECT_EQ(pEdge->GetTL(), &T);
    EXPECT_EQ(pEdge->GetTR(), &U);
    EXPECT_EQ(T.GetEdge(A, X), nullptr);
    // One call through the edge sets the bit in both triangles, each under its own side number.
    pEdge->SetConstrained(true);
    EXPECT_TRUE(T.IsSideConstrained(2));
    EXPECT_TRUE(U.IsSideConstrained(3));
    // A side keeps its bit when its neighbour changes or goes, and the neighbour its address.
    T.SetT(2, nullptr);
    EXPECT_TRUE(T.IsSideConstrained(2));
    EXPECT_EQ(T.GetT2(), nullptr);
    T.SetT(2, &U);
    EXPECT_TRUE(T.IsSideConstrained(2));
    EXPECT_EQ(T.GetT(2), &U);
    EXPECT_FALSE(T.IsSideConstrained(1));
    EXPECT_FALSE(T.IsSideConstrained(3));
    // Bits and neighbours are independent: side 1 is constrained without a neighbour, side 2 has a
    // neighbour without a constraint.
    const TrigC W(&A, &B, &C, nullptr, &U, nullptr, true, false, true);
    EXPECT_TRUE(W.IsSideConstrained(1) && !W.IsSideConstrained(2) && W.IsSideConstrained(3));
    EXPECT_EQ(W.GetT1(), nullptr);
    EXPECT_EQ(W.GetT2(), &U);
    const std::size_t nBefore = AssertionCount();
    // A-X is no side of T. This is reported as one assertion and not thrown, unlike the bad
    // indices below.
    T.SetEdgeConstrained(A, X, true);
    EXPECT_EQ(AssertionCount(), nBefore + 1);
    EXPECT_EQ(KindOf<TRI::LogicalErrorC>([&] { T.SetT(0, nullptr); }), 20010);
    EXPECT_EQ(KindOf<TRI::RuntimeErrorC>([&] { T.GetEdge(4); }), 30001);
}

// Large prisms cut at a level split their volume into parts that miss the net volume only by
// rounding; that is no fault to report.
TEST(Triangle, LargePrismsCutAtALevelReportNothing)
{
    std::mt19937 oRandom(11);
    std::uniform_real_distribution<double> oCoord(-400.0, 400.0);
    std::uniform_real_distribution<double> oHeight(80.0, 140.0);
    // The counter runs on through the whole program, so only its change over this test matters.
    const unsigned long ulReports = UTL::GetAssertionCount();
    int nCut = 0;
    for (int n = 0; n < 2000; ++n)
    {
        NodeC A(oCoord(oRandom), oCoord(oRandom), oHeight(oRandom));
        NodeC B(oCoord(oRandom), oCoord(oRandom), oHeight(oRandom));
        NodeC C(oCoord(oRandom), oCoord(oRandom), oHeight(oRandom));
        if (TRI::Orient2D(A, B, C) <= 0.0)
        {
            continue;
        }
        double dNet = 0.0, dAbove = 0.0, dBelow = 0.0;
        TriangleC(&A, &B, &C).GetVolumes(110.0, dNet, dAbove, dBelow);
        // Counts only triangles with volume on both sides, since the others are not split at all.
        nCut += dAbove != 0.0 && dBelow != 0.0 ? 1 : 0;
        // The allowance grows with the volume: a net of 10^6 allows 0.001. The small constant
        // covers nets near zero.
        EXPECT_NEAR(dAbove + dBelow, dNet, 1e-9 * std::fabs(dNet) + 1e-12);
    }
    EXPECT_GT(nCut, 100);
    // Rounding differences of this size must not have raised a single report.
    EXPECT_EQ(ulReports, UTL::GetAssertionCount());
}
