/*
 * Checks the geometric basis of the engine: rounding of nodes to the grid, the side of a point
 * relative to a line, the classes of intersection between two lines, and the point where a line
 * reaches a height. Nodes are rounded when they are built, so expected values follow from the
 * stored coordinates and not from the literals. Lines are made from pointers to nodes on the
 * stack, which stay alive while the line is used. Most tests run through a table of small cases;
 * the side test also compares many random points with integer arithmetic.
 */
#include "TriTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace TriTest;
using TRI::LineC;
using TRI::NodeC;

TEST(Node, RoundsToTheGridHalvesAwayFromZero)
{
    // Each coordinate is rounded by itself: 12.34567 goes up to 12.3457, and -1.00006 goes away
    // from zero to -1.0001. The fourth argument is the tag and is kept as given.
    const NodeC N(1.00004, 12.34567, -1.00006, 7);
    EXPECT_DOUBLE_EQ(N.GetX(), 1.0);
    EXPECT_DOUBLE_EQ(N.GetY(), 12.3457);
    EXPECT_DOUBLE_EQ(N.GetZ(), -1.0001);
    EXPECT_EQ(N.GetTag(), 7u);
    // With resolution 0.5, 123.456 is 246.912 steps, which rounds to 247 steps or 123.5. The pair
    // 2.5 and -2.5 shows that halves move away from zero on both sides.
    const struct
    {
        double dValue, dResolution, dExpected;
    } aCases[] = {{2.5, 1.0, 3.0}, {-2.5, 1.0, -3.0}, {0.00004, 0.0001, 0.0}, {-0.00006, 0.0001, -0.0001},
                  {123.456, 0.5, 123.5}};
    for (const auto& c : aCases)
    {
        EXPECT_DOUBLE_EQ(TRI::RoundTo(c.dValue, c.dResolution), c.dExpected) << c.dValue;
    }
    // A resolution must be above zero; zero itself is rejected just like a negative one.
    for (const double dBad : {0.0, -0.1})
    {
        try
        {
            TRI::RoundTo(1.0, dBad);
            ADD_FAILURE();
        }
        catch (const TRI::LogicalErrorC& e)
        {
            EXPECT_EQ(e.GetKind(), 20010);
        }
    }
    // A copy keeps all fields as they are.
    const NodeC oCopy(N);
    EXPECT_TRUE(oCopy.IsEqual2D(N));
    EXPECT_EQ(oCopy.GetTag(), 7u);
    // Height takes no part in comparing nodes: equality looks at x and y, and the order goes by x
    // first and by y where x is equal.
    EXPECT_FALSE(NodeC(1, 2, 3) != NodeC(1, 2, 9));
    EXPECT_TRUE(TRI::NodeLess(NodeC(1, 5, 0), NodeC(2, 0, 0)));
    EXPECT_TRUE(TRI::NodeLess(NodeC(1, 0, 0), NodeC(1, 5, 0)));
    EXPECT_FALSE(TRI::NodeLess(NodeC(1, 5, 0), NodeC(1, 5, 9)));
}

TEST(Line, SideOfPointsNearTheLine)
{
    // Length 5 along (3, 4): a grid point (x, y) lies (3y - 4x) / 5 left of it.
    NodeC A(0, 0, 0), B(3, 4, 0);
    const LineC L(&A, &B);
    // At (1.5, 2.0001) the distance is 0.0003 / 5 = 0.00006, within the tolerance, so the point is
    // on the line. At (1.5, 2.0002) it is 0.00012 and the point is to the left. Points on the line
    // are told apart further: at either end, before the first or after the second.
    const struct
    {
        double x, y;
        int nExpected;
    } aCases[] = {
        {1.5, 2.0001, LineC::LRP_On},        {1.5, 2.0002, LineC::LRP_Left},    {1.5, 1.9998, LineC::LRP_Right},
        {1.5, 1.9999, LineC::LRP_On},        {0, 0, LineC::LRP_OnN1},           {3, 4, LineC::LRP_OnN2},
        {3.0003, 4.0004, LineC::LRP_OnAfter}, {-0.0003, -0.0004, LineC::LRP_OnBefore},
        {0, 4, LineC::LRP_Left},             {3, 0, LineC::LRP_Right},
    };
    for (const auto& c : aCases)
    {
        const NodeC P(c.x, c.y, 0);
        EXPECT_EQ(L.Side2D(P), c.nExpected) << c.x << " " << c.y;
    }
    // Height plays no part.
    const NodeC oHigh(0, 0, 55);
    EXPECT_EQ(L.Side2D(oHigh), LineC::LRP_OnN1);
}

TEST(Line, OneToleranceAwayIsOffTheLineFromBothEnds)
{
    // A grid point one step from a line along an axis lies exactly the tolerance from it,
    // wherever the line is; rounding in the differences of the coordinates must not put it
    // on the line.
    const struct
    {
        double x1, y1, x2, y2, px, py;
    } aCases[] = {
        {1000.0, 2000.1234, 1050.0, 2000.1234, 1017.0, 2000.1235},
        {1000.0, 123.4567, 1050.0, 123.4567, 1017.0, 123.4568},
        {1000.3, 50.0, 1000.3, 10.0, 1000.2999, 20.0},
    };
    for (const auto& c : aCases)
    {
        NodeC A(c.x1, c.y1, 0), B(c.x2, c.y2, 0);
        const NodeC P(c.px, c.py, 0);
        // Each direction takes its differences from another end node, so rounding could act
        // differently in the two. Turning the line round must change left into right and nothing
        // else.
        const int eForward = LineC(&A, &B).Side2D(P), eBackward = LineC(&B, &A).Side2D(P);
        EXPECT_TRUE(eForward == LineC::LRP_Left || eForward == LineC::LRP_Right) << c.px << " " << c.py;
        EXPECT_EQ(eBackward, eForward == LineC::LRP_Left ? LineC::LRP_Right : LineC::LRP_Left) << c.px << " " << c.py;
    }
}

// Points about one tolerance from lines of every length and direction at survey coordinates:
// the side is the one that exact arithmetic on the grid gives (twice the area against the
// length, compared squared), however close to the threshold the point lies.
TEST(Line, SideNearTheThresholdIsDecidedExactly)
{
    using WideT = __int128;
    // A stored coordinate is a double close to a multiple of the grid step. Rounding the quotient
    // to an integer gives the exact number of steps, and all further arithmetic is free of
    // rounding.
    const auto Grid = [](double v) { return static_cast<long long>(std::llround(v / TRI::EPSILON_1D)); };
    std::mt19937_64 oRandom(5);
    std::uniform_real_distribution<double> oUnit(-1.0, 1.0);
    int nDecisive = 0;
    for (int i = 0; i < 200000; ++i)
    {
        // The scale runs from 0.001 to 1000 in powers of ten, so the shortest lines are only a few
        // grid steps long.
        const double dScale = std::pow(10.0, static_cast<int>(oRandom() % 7) - 3);
        const double dBase = i % 3 == 0 ? 0.0 : 500000.0;
        NodeC A(dBase + oUnit(oRandom) * dScale, dBase + oUnit(oRandom) * dScale, 0);
        NodeC B(A.GetX() + oUnit(oRandom) * dScale, i % 4 == 0 ? A.GetY() : A.GetY() + oUnit(oRandom) * dScale, 0);
        // On the smallest scales both ends can round to the same place, and a line between equal
        // ends throws.
        if (A.IsEqual2D(B))
        {
            continue;
        }
        const double dX = B.GetX() - A.GetX(), dY = B.GetY() - A.GetY(), l = std::hypot(dX, dY);
        // The foot of the point may lie beyond either end of the line, and the offset is 0.5 to
        // 1.5 tolerances. Rounding P to the grid shifts it again, so the expected side is worked
        // out from its stored coordinates.
        const double t = 1.5 * oUnit(oRandom), dOffset = TRI::EPSILON_1D * (1.0 + 0.5 * oUnit(oRandom));
        const NodeC P(A.GetX() + t * dX - dOffset * dY / l, A.GetY() + t * dY + dOffset * dX / l, 0);
        const WideT nBX = Grid(B.GetX()) - Grid(A.GetX()), nBY = Grid(B.GetY()) - Grid(A.GetY());
        const WideT nArea = (Grid(P.GetY()) - Grid(A.GetY())) * nBX - nBY * (Grid(P.GetX()) - Grid(A.GetX()));
        // The distance in grid steps is the area divided by the length, and a distance of exactly
        // one step already counts as off. For a line of (3, 4) steps an area of 4 gives 16 < 25,
        // on the line; an area of 5 gives 25 >= 25, off it.
        const bool bOff = nArea * nArea >= nBX * nBX + nBY * nBY;
        const int eExpected = !bOff ? -1 : (nArea > 0 ? LineC::LRP_Left : LineC::LRP_Right);
        const int eSide = LineC(&A, &B).Side2D(P);
        // All classes on the line, including those at and beyond its ends, are folded into -1,
        // because only the tolerance is under test here.
        const int eGot = eSide == LineC::LRP_Left || eSide == LineC::LRP_Right ? eSide : -1;
        ASSERT_EQ(eGot, eExpected) << i;
        // The exact sign knows no tolerance: it is zero only for a point precisely on the line,
        // even where Side2D already reports the point as on it.
        ASSERT_EQ(TRI::ExactOrientSign(A, B, P), nArea > 0 ? 1 : (nArea < 0 ? -1 : 0)) << i;
        nDecisive += bOff ? 1 : 0;
    }
    // Makes sure that the random points do not nearly all fall within the tolerance, which would
    // leave the left and right decisions untested.
    EXPECT_GT(nDecisive, 20000);
}

TEST(Line, IntersectionClasses)
{
    // The class is seen from the first line: it touches when its own end lies within the second,
    // and is touched in the reverse case. Collinear lines count as a multiple intersection only if
    // they share a stretch. In the last case the second line crosses just the extension of the
    // first.
    const struct
    {
        XyzS a1, a2, b1, b2;
        int nExpected;
    } aCases[] = {
        {{0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, LineC::LLI_SingleIntersection},
        {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 1, 0}, LineC::LLI_TouchesTo},
        {{0, 1, 0}, {2, 1, 0}, {1, 0, 0}, {1, 1, 0}, LineC::LLI_TouchedBy},
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, LineC::LLI_Connected},
        {{0, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}, LineC::LLI_Identical},
        {{0, 0, 0}, {1, 1, 0}, {1, 1, 0}, {0, 0, 0}, LineC::LLI_Identical},
        {{0, 0, 0}, {4, 0, 0}, {1, 0, 0}, {2, 0, 0}, LineC::LLI_MultiIntersection},
        {{4, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, LineC::LLI_MultiIntersection},
        {{1, 0, 0}, {2, 0, 0}, {0, 0, 0}, {4, 0, 0}, LineC::LLI_MultiIntersection},
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, LineC::LLI_NoIntersection},
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, LineC::LLI_NoIntersection},
        {{0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {2, 1, 0}, LineC::LLI_NoIntersection},
    };
    for (const auto& c : aCases)
    {
        NodeC A1(c.a1.x, c.a1.y, 0), A2(c.a2.x, c.a2.y, 0), B1(c.b1.x, c.b1.y, 0), B2(c.b2.x, c.b2.y, 0);
        EXPECT_EQ(LineC(&A1, &A2).Intersect2D(LineC(&B1, &B2)), c.nExpected)
            << c.a1.x << "," << c.a1.y << "-" << c.a2.x << "," << c.a2.y << " / " << c.b1.x << "," << c.b1.y << "-"
            << c.b2.x << "," << c.b2.y;
    }
}

TEST(Line, EqualEndsThrowInvalidFeature)
{
    // The ends differ in height only, so the line has no direction in the plane.
    NodeC A(1, 1, 0), B(1, 1, 5);
    try
    {
        const LineC L(&A, &B);
        ADD_FAILURE();
    }
    catch (const TRI::RuntimeErrorC& e)
    {
        EXPECT_EQ(e.GetKind(), 30004);
    }
}

TEST(Line, ZCrossing)
{
    NodeC A(0, 0, 10), B(8, 4, 20), C(8, 4, 10), D(1, 1, 10.00005);
    NodeC* pNode = nullptr;
    // Height 12.5 is a quarter of the way from 10 to 20, hence a quarter of (8, 4). The node is
    // newly made and the caller has to delete it.
    LineC(&A, &B).ZCrossing(12.5, pNode, false);
    ASSERT_NE(pNode, nullptr);
    EXPECT_DOUBLE_EQ(pNode->GetX(), 2.0);
    EXPECT_DOUBLE_EQ(pNode->GetY(), 1.0);
    EXPECT_DOUBLE_EQ(pNode->GetZ(), 12.5);
    delete pNode;
    // A level line has no single crossing, even at its own height and with extension allowed.
    EXPECT_EQ(LineC(&A, &C).ZCrossing(10.0, pNode, true), nullptr);
    EXPECT_EQ(LineC(&A, &B).ZCrossing(25.0, pNode, false), nullptr);
    // The last argument allows crossings beyond the ends: height 30 lies at twice the length, so x
    // is 16. Without it, height 25 above gives no node.
    LineC(&A, &B).ZCrossing(30.0, pNode, true);
    ASSERT_NE(pNode, nullptr);
    EXPECT_DOUBLE_EQ(pNode->GetX(), 16.0);
    delete pNode;
    // Rounded heights 10 and 10.0001 differ by less than the tolerance: reported, still cut.
    const std::size_t nBefore = AssertionCount();
    LineC(&A, &D).ZCrossing(10.0001, pNode, false);
    EXPECT_NE(pNode, nullptr);
    delete pNode;
    EXPECT_GT(AssertionCount(), nBefore);
}
