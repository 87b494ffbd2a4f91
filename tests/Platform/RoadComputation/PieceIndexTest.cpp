#include "AlignmentBuilder.h"
#include "GMP/MultipointCurveC.h"
#include "PieceIndex.h"
#include <gtest/gtest.h>
#include <cmath>
#include <random>
#include <set>

// The point's cell listing the pieces of the square of nine cells at once, and the runs of
// the rings beyond in a list of their own, against every piece of the line: where the grid
// suffices, it must hand on every piece that holds a foot within the reach, and the gap
// before every element whose joint lies within it; it suffices as long as the reach lies
// inside the rings it searches.
namespace
{
using KRT::Detail::PieceIndexS;
using TT = GMP::TransitionCurveC;
constexpr double E0 = 1.0e6;
constexpr double N0 = 2.0e6;
const double UNDEF = GMP::UNDEFINED_DOUBLE;

class RecordingVisitorC final : public KRT::Detail::PieceVisitorI
{
public:
    explicit RecordingVisitorC(double dReach) : m_dReach2(dReach * dReach) {}
    void Visit(size_t nPiece, bool bFeet, bool bGap) override
    {
        (bFeet ? setFeet : setOther).insert(nPiece);
        if (bGap)
        {
            setGaps.insert(nPiece);
        }
    }
    double Reach2() const override { return m_dReach2; }

    std::set<size_t> setFeet;
    std::set<size_t> setOther;
    std::set<size_t> setGaps;

private:
    double m_dReach2;
};

// The pieces whose feet lie within the reach, and the first pieces of the elements whose
// start lies within it with the point in the gap before.
void PiecesWithin(const std::vector<GMP::RefCountPtrC<GMP::SegmentC>>& vecElements, const PieceIndexS& oIndex,
                  const GMP::Point2DC& oQuery, double dReach, std::set<size_t>& setFeet, std::set<size_t>& setGaps)
{
    for (size_t nPiece = 0; nPiece < oIndex.PieceCount(); ++nPiece)
    {
        const PieceIndexS::PieceS& oPiece = oIndex.vecPieces[nPiece];
        const GMP::SegmentC& oElement = *vecElements[oPiece.nElement];
        const double dA = oIndex.vecVertices[oPiece.nVertex].dS;
        const double dB = oIndex.vecVertices[oPiece.nVertex + 1].dS;
        for (double dS : oElement.FindFootDistances(oQuery))
        {
            if (dS >= dA && dS <= dB && oQuery.DistanceTo(oElement.EvaluatePoint(dS)) <= dReach)
            {
                setFeet.insert(nPiece);
            }
        }
        const KRT::Detail::VertexS& oStart = oIndex.vecVertices[oPiece.nVertex];
        if (oPiece.bFirst && oPiece.nElement > 0 && oIndex.vecVertices[oPiece.nVertex - 1].Ahead(oQuery) > 0.0 &&
            oStart.Ahead(oQuery) < 0.0 && oQuery.DistanceTo(oStart.oPoint) <= dReach)
        {
            setGaps.insert(nPiece);
        }
    }
}

void ExpectTheGridHandsOnWhatLiesWithin(const std::vector<GMP::RefCountPtrC<GMP::SegmentC>>& vecElements, double dSpread,
                                            unsigned nSeed)
{
    const PieceIndexS oIndex(vecElements);
    std::mt19937 oRandom(nSeed);
    std::uniform_int_distribution<size_t> oElementOf(0, vecElements.size() - 1);
    std::uniform_real_distribution<double> oUnit(0.0, 1.0);
    std::uniform_real_distribution<double> oOff(-dSpread, dSpread);
    for (int i = 0; i < 600; ++i)
    {
        const GMP::SegmentC& oElement = *vecElements[oElementOf(oRandom)];
        const GMP::Point2DC oQuery = oElement.EvaluatePoint(oUnit(oRandom) * oElement.GetLength()) + GMP::Point2DC(oOff(oRandom), oOff(oRandom));
        const double dReach = 1.0 + 2.0 * dSpread * oUnit(oRandom);
        RecordingVisitorC oNear(dReach);
        if (!oIndex.VisitNear(oQuery, 2e-6, oNear))
        {
            // The tree searches on: only for a reach the three rings around the cell may not hold.
            EXPECT_GT(dReach, 3.0 * 20.0 - 1e-6) << "point " << i;
            continue;
        }
        std::set<size_t> setFeet;
        std::set<size_t> setGaps;
        PiecesWithin(vecElements, oIndex, oQuery, dReach, setFeet, setGaps);
        for (size_t nPiece : setFeet)
        {
            EXPECT_TRUE(oNear.setFeet.count(nPiece) == 1) << "point " << i << " piece " << nPiece;
        }
        for (size_t nPiece : setGaps)
        {
            EXPECT_TRUE(oNear.setGaps.count(nPiece) == 1) << "point " << i << " gap " << nPiece;
        }
    }
}

std::vector<GMP::RefCountPtrC<GMP::SegmentC>> ElementsOf(const KRT::StringlineC& oLine)
{
    std::vector<GMP::RefCountPtrC<GMP::SegmentC>> vecElements;
    for (size_t i = 0; i < oLine.GetHorizontalCount(); ++i)
    {
        vecElements.emplace_back(oLine.GetHorizontalElement(i)->Clone());
    }
    return vecElements;
}
} // namespace

TEST(PieceIndexTest, TheCellsListsHandOnWhatLiesWithinTheReach)
{
    // Long elements through many cells, short ones many to a cell, tight bends whose runs the
    // ends cannot bound, kinks of a multipoint curve and a gap longer than a cell.
    KRT::StringlineC oLong;
    AlignmentBuilderC oLongBuilder(oLong, GMP::Point3DC(E0, N0), 0.3);
    for (int i = 0; i < 3; ++i)
    {
        oLongBuilder.Line(190.0);
        oLongBuilder.Transition(TT::TT_Clothoid, UNDEF, 3800.0, 190.0, i % 2 == 0);
        oLongBuilder.Arc(3800.0, 190.0, i % 2 == 0);
        oLongBuilder.Transition(TT::TT_Clothoid, 3800.0, UNDEF, 190.0, i % 2 == 0);
    }
    KRT::StringlineC oShort;
    AlignmentBuilderC oShortBuilder(oShort, GMP::Point3DC(E0 + 0.3, N0 + 0.7), 0.8);
    for (int i = 0; i < 40; ++i)
    {
        oShortBuilder.Line(2.5);
        oShortBuilder.Transition(TT::TT_Clothoid, UNDEF, 12.0, 2.5, i % 2 == 0);
        oShortBuilder.Arc(12.0, 9.0, i % 2 == 0);
        oShortBuilder.Transition(TT::TT_Clothoid, 12.0, UNDEF, 2.5, i % 2 == 0);
    }
    const GMP::SegmentC& oLast = *oShort.GetHorizontalElement(oShort.GetHorizontalCount() - 1);
    const GMP::Point3DC oGapEnd(oLast.GetToPoint().GetX() + 25.0, oLast.GetToPoint().GetY() + 5.0);
    GMP::MultipointCurveC oKinked;
    oKinked.SetFromPoint(oGapEnd);
    oKinked.AddPoints({GMP::Point3DC(oGapEnd.GetX() + 8.0, oGapEnd.GetY() + 3.0), GMP::Point3DC(oGapEnd.GetX() + 11.0, oGapEnd.GetY() + 12.0),
                       GMP::Point3DC(oGapEnd.GetX() + 24.0, oGapEnd.GetY() + 14.0), GMP::Point3DC(oGapEnd.GetX() + 30.0, oGapEnd.GetY() + 2.0)});
    oKinked.SetToPoint(GMP::Point3DC(oGapEnd.GetX() + 45.0, oGapEnd.GetY() + 6.0));
    ASSERT_TRUE(oShort.AddHorizontalElement(oKinked));
    ExpectTheGridHandsOnWhatLiesWithin(ElementsOf(oLong), 25.0, 61u);
    ExpectTheGridHandsOnWhatLiesWithin(ElementsOf(oShort), 25.0, 62u);
    ExpectTheGridHandsOnWhatLiesWithin(ElementsOf(oShort), 6.0, 63u);
    // Reaching past the rings the grid searches, for the tree to search on.
    ExpectTheGridHandsOnWhatLiesWithin(ElementsOf(oLong), 40.0, 64u);
}
