#include "TriTestSupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace TriTest;
using TRI::NodeC;
using TRI::TriangleC;
using TRI::TrigC;

TEST(Triangle, MeasuresAndOrientation)
{
    NodeC A(0, 0, 0), B(1, 0, 1), C(0, 1, 0);
    const TriangleC T(&A, &B, &C);
    EXPECT_DOUBLE_EQ(T.Area2D(), 0.5);
    EXPECT_DOUBLE_EQ(T.GetSlope(), 1.0);
    EXPECT_NEAR(T.Area3D(), std::sqrt(2.0) / 2.0, 1e-12);
    double a = 0, b = 0, c = 0;
    T.GetSides2D(a, b, c);
    EXPECT_DOUBLE_EQ(a, std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(b, 1.0);
    EXPECT_DOUBLE_EQ(c, 1.0);
    T.GetAngles2D(a, b, c);
    EXPECT_NEAR(a, M_PI / 2, 1e-12);
    EXPECT_NEAR(b + c, M_PI / 2, 1e-12);
    EXPECT_EQ(KindOf<TRI::RuntimeErrorC>([&] { TriangleC(&A, &C, &B); }), 30004);
    EXPECT_EQ(KindOf<TRI::LogicalErrorC>([&] { T.GetN(0); }), 20010);
    EXPECT_EQ(KindOf<TRI::RuntimeErrorC>([&] { T.GetN(4); }), 30001);
    TriangleC oSettable(&A, &B, &C);
    NodeC oFar(5, -5, 0);
    EXPECT_EQ(KindOf<TRI::RuntimeErrorC>([&] { oSettable.SetN3(&oFar); }), 30004);
}

TEST(Triangle, CollinearCornersHaveNoCentroidAndNoCircle)
{
    NodeC A(0, 0, 0), B(1, 0, 0), C(2, 0, 0), P(1, 1, 0);
    const TriangleC T(&A, &B, &C);
    NodeC* pCentroid = nullptr;
    EXPECT_EQ(KindOf<TRI::RuntimeErrorC>([&] { T.GetCentroid(pCentroid); }), 30000);
    delete pCentroid;
    const TRI::CircC oCircle(T);
    EXPECT_EQ(oCircle.GetCenter(), nullptr);
    EXPECT_EQ(oCircle.Position2D(P), -1);
}

TEST(Triangle, LocateAtCornersSidesAndOutside)
{
    NodeC A(0, 0, 0), B(4, 0, 0), C(0, 4, 0);
    const TriangleC T(&A, &B, &C);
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
    NodeC A(0, 0, 0), B(2, 0, 0), C(0, 2, 0);
    const TRI::CircC oCircle(TriangleC(&A, &B, &C));
    ASSERT_NE(oCircle.GetCenter(), nullptr);
    EXPECT_DOUBLE_EQ(oCircle.GetCenter()->GetX(), 1.0);
    EXPECT_DOUBLE_EQ(oCircle.GetCenter()->GetY(), 1.0);
    EXPECT_DOUBLE_EQ(oCircle.GetRadius(), std::sqrt(2.0));
    const double r = std::sqrt(2.0);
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

TEST(Triangle, PrismVolumesAndTheSplitAtALevel)
{
    NodeC A(0, 0, 3), B(1, 0, 3), C(0, 1, 3);
    const TriangleC oFlat(&A, &B, &C);
    EXPECT_DOUBLE_EQ(oFlat.GetPrismVolume(0.0), 1.5);
    EXPECT_DOUBLE_EQ(oFlat.GetPrismVolume(3.0), 0.0);
    EXPECT_DOUBLE_EQ(oFlat.GetPrismVolume(4.0), -0.5);

    NodeC D(0, 0, 0), E(1, 0, 0), F(0, 1, 3);
    const TriangleC oSloped(&D, &E, &F);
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
    TriangleC(&G, &H, &I).ClipAtLevel(1.0, pPiece, &bAbove);
    ASSERT_NE(pPiece, nullptr);
    EXPECT_TRUE(bAbove);
    int nAtMiddle = 0;
    for (int i = 1; i <= 3; ++i)
    {
        nAtMiddle += pPiece->GetN(i)->IsEqual2D(H) ? 1 : 0;
    }
    EXPECT_EQ(nAtMiddle, 1);
    for (int i = 1; i <= 3; ++i)
    {
        delete pPiece->GetN(i);
    }
    delete pPiece;
    TriangleC(&G, &H, &I).ClipAtLevel(5.0, pPiece, &bAbove);
    EXPECT_EQ(pPiece, nullptr);
}

// The volumes cut at a level without a piece of their own on the heap are those of the
// clipped piece the heap version made, to the last bit: corners in every height order,
// equal heights, levels at a corner and on the grid's halves.
TEST(Triangle, VolumesAtALevelEqualThoseOfTheClippedPiece)
{
    std::mt19937 oRandom(47);
    std::uniform_real_distribution<double> oCoord(-50.0, 50.0);
    std::uniform_int_distribution<int> oHeight(0, 4);
    int nCut = 0;
    for (int n = 0; n < 2000; ++n)
    {
        NodeC A(oCoord(oRandom), oCoord(oRandom), 100.0 + 0.37 * oHeight(oRandom));
        NodeC B(oCoord(oRandom), oCoord(oRandom), 100.0 + 0.37 * oHeight(oRandom));
        NodeC C(oCoord(oRandom), oCoord(oRandom), 100.0 + 0.37 * oHeight(oRandom));
        if (TRI::Orient2D(A, B, C) <= 0.0)
        {
            continue;
        }
        const TriangleC T(&A, &B, &C);
        for (const double dLevel : {100.37, 100.5, 100.74 + 0.00005, 100.8123456, 101.11})
        {
            SCOPED_TRACE(testing::Message() << n << " at " << dLevel);
            double dNet = 0.0, dAbove = 0.0, dBelow = 0.0;
            T.GetVolumes(dLevel, dNet, dAbove, dBelow);
            EXPECT_EQ(T.GetPrismVolume(dLevel), dNet);
            TriangleC* pPiece = nullptr;
            bool bAbove = false;
            T.ClipAtLevel(dLevel, pPiece, &bAbove);
            if (pPiece == nullptr)
            {
                EXPECT_TRUE(dAbove == 0.0 || dBelow == 0.0);
                continue;
            }
            ++nCut;
            const double v = pPiece->GetPrismVolume(TRI::RoundTo(dLevel, TRI::EPSILON_1D));
            EXPECT_EQ(v >= 0.0 ? v : dNet - v, dAbove);
            EXPECT_EQ(v >= 0.0 ? dNet - v : v, dBelow);
            for (int i = 1; i <= 3; ++i)
            {
                delete pPiece->GetN(i);
            }
            delete pPiece;
        }
    }
    EXPECT_GT(nCut, 1000);
}

TEST(Trig, NeighboursEdgesAndConstraintBits)
{
    NodeC A(0, 0, 0), B(1, 0, 0), C(1, 1, 0), D(0, 1, 0), X(5, 5, 0);
    TrigC T(&A, &B, &C);
    TrigC U(&A, &C, &D);
    T.SetT(2, &U);
    U.SetT(3, &T);
    EXPECT_EQ(T.GetNextCCWNeighbor(A), &U);
    EXPECT_EQ(T.GetNextCCWNeighbor(X), nullptr);
    EXPECT_EQ(U.GetNextCWNeighbor(A), &T);
    EXPECT_TRUE(T.IsNeighbor(nullptr));
    EXPECT_EQ(T.GetNeighborIndex(&U), 2);
    NodeC* pFar = nullptr;
    T.GetFarNode2(pFar);
    EXPECT_EQ(pFar, &D);
    T.GetFarNode1(pFar);
    EXPECT_EQ(pFar, nullptr);
    const std::unique_ptr<TRI::EdgeC> pEdge(T.GetEdge(C, A));
    ASSERT_NE(pEdge, nullptr);
    EXPECT_EQ(pEdge->GetN1(), &C);
    EXPECT_EQ(pEdge->GetTL(), &T);
    EXPECT_EQ(pEdge->GetTR(), &U);
    EXPECT_EQ(T.GetEdge(A, X), nullptr);
    pEdge->SetConstrained(true);
    EXPECT_TRUE(T.IsSideConstrained(2));
    EXPECT_TRUE(U.IsSideConstrained(3));
    const std::size_t nBefore = AssertionCount();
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
        nCut += dAbove != 0.0 && dBelow != 0.0 ? 1 : 0;
        EXPECT_NEAR(dAbove + dBelow, dNet, 1e-9 * std::fabs(dNet) + 1e-12);
    }
    EXPECT_GT(nCut, 100);
    EXPECT_EQ(ulReports, UTL::GetAssertionCount());
}
