#include "AlignmentBuilder.h"
#include "GMP/MultipointCurveC.h"
#include "PieceIndex.h"
#include <gtest/gtest.h>
#include <cmath>
#include <optional>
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
    KRT::Detail::CellMemoS oMemo;
    for (int i = 0; i < 600; ++i)
    {
        const GMP::SegmentC& oElement = *vecElements[oElementOf(oRandom)];
        const GMP::Point2DC oQuery = oElement.EvaluatePoint(oUnit(oRandom) * oElement.GetLength()) + GMP::Point2DC(oOff(oRandom), oOff(oRandom));
        const double dReach = 1.0 + 2.0 * dSpread * oUnit(oRandom);
        RecordingVisitorC oNear(dReach);
        if (!oIndex.VisitNear(oQuery, 2e-6, oNear, oMemo))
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

TEST(PieceIndexTest, TheCellKeptFromThePointBeforeHandsOnWhatALookUpOfTheCellDoes)
{
    // A walk along a line whose points share cells, on that line's index and on another line's
    // from the same corner in turn, with one memo kept over both; then back again once the
    // walked line's index has been built anew in its own place from a line of a third shape:
    // each point must be handed the pieces that a look-up of its own cell in the index as it
    // is hands on.
    const auto fnElements = [](bool bClockwise, double dStraight) {
        KRT::StringlineC oLine;
        AlignmentBuilderC oBuilder(oLine, GMP::Point3DC(E0, N0), 0.8);
        oBuilder.Line(dStraight);
        oBuilder.Transition(TT::TT_Clothoid, UNDEF, 120.0, 50.0, bClockwise);
        oBuilder.Arc(120.0, 60.0, bClockwise);
        oBuilder.Transition(TT::TT_Clothoid, 120.0, UNDEF, 50.0, bClockwise);
        oBuilder.Line(90.0);
        return ElementsOf(oLine);
    };
    KRT::StringlineC oWalked;
    for (const auto& spElement : fnElements(false, 90.0))
    {
        ASSERT_TRUE(oWalked.AddHorizontalElement(*spElement));
    }
    std::vector<GMP::Point2DC> vecWalk;
    for (double dAlong = 0.0; dAlong < oWalked.GetLength(); dAlong += 0.3)
    {
        GMP::RefCountPtrC<KRT::Compute3DResultC> spAt;
        ASSERT_TRUE(oWalked.ComputeAtDistance(dAlong, 20.0 * std::sin(0.02 * dAlong), 0.0, spAt));
        vecWalk.push_back(spAt->GetPoint().Get2D());
    }
    std::optional<PieceIndexS> oBuiltAnew(std::in_place, ElementsOf(oWalked));
    const PieceIndexS oOther(fnElements(true, 90.0));
    KRT::Detail::CellMemoS oKept;
    for (int nRound = 0; nRound < 2; ++nRound)
    {
        // The first walk ends on the index built anew, and the second starts on it there.
        for (size_t j = 0; j < vecWalk.size(); ++j)
        {
            const GMP::Point2DC& oQuery = vecWalk[nRound == 0 ? j : vecWalk.size() - 1 - j];
            for (const PieceIndexS* poIndex : {nRound == 0 ? &oOther : &*oBuiltAnew, nRound == 0 ? &*oBuiltAnew : &oOther})
            {
                for (const double dReach : {5.0, 45.0})
                {
                    RecordingVisitorC oWithKept(dReach);
                    RecordingVisitorC oLookedUp(dReach);
                    KRT::Detail::CellMemoS oNew;
                    const bool bNear = poIndex->VisitNear(oQuery, 2e-6, oWithKept, oKept);
                    ASSERT_EQ(poIndex->VisitNear(oQuery, 2e-6, oLookedUp, oNew), bNear) << "point " << j;
                    EXPECT_EQ(oLookedUp.setFeet, oWithKept.setFeet) << "point " << j;
                    EXPECT_EQ(oLookedUp.setOther, oWithKept.setOther) << "point " << j;
                    EXPECT_EQ(oLookedUp.setGaps, oWithKept.setGaps) << "point " << j;
                }
            }
        }
        oBuiltAnew.emplace(fnElements(false, 60.0));
    }
}
