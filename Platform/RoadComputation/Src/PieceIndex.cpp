#include "PieceIndex.h"
#include "UTL/IntegerConversion.h"
#include <atomic>
#include <bit>
#include <cmath>
#include <iterator>

namespace KRT::Detail
{
namespace
{
// Cells about as wide as the reach of a point a few metres off the line it stakes, so that
// its own cell and the ring around it hold every place it can mean; points farther off
// search three rings more, then the tree.
constexpr double CELL_SIZE = 20.0;
constexpr int GRID_RINGS = 3;
// Room for the rounding of cell borders against the places that lie on them.
constexpr double CELL_SLACK = 1e-6;

std::uint64_t CellKey(std::int32_t nX, std::int32_t nY)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(nX)) << 32) | static_cast<std::uint32_t>(nY);
}

// Neighbouring cells differ in a few low bits of either half: the product spreads them over
// the high bits, which pick the slot.
size_t SlotOf(std::uint64_t nKey, int nShift)
{
    return static_cast<size_t>((nKey * 0x9E3779B97F4A7C15ULL) >> nShift);
}

// The slot that holds the cell, or the empty slot where it would go: the table is never full.
template <class CellT>
size_t FindSlot(const std::vector<CellT>& vecCells, int nShift, std::int32_t nX, std::int32_t nY)
{
    size_t nSlot = SlotOf(CellKey(nX, nY), nShift);
    while (vecCells[nSlot].nCount != 0 && (vecCells[nSlot].nX != nX || vecCells[nSlot].nY != nY))
    {
        nSlot = (nSlot + 1) & (vecCells.size() - 1);
    }
    return nSlot;
}

// A table of open addressing at least twice as long as the cells it holds.
template <class CellT>
int SizeTable(size_t nCells, std::vector<CellT>& vecCells)
{
    vecCells.assign(std::bit_ceil(2 * nCells), CellT());
    return 64 - std::countr_zero(vecCells.size());
}
} // namespace

bool BoxS::MeetsLine(const GMP::Point2DC& oOrigin, const GMP::Point2DC& oUnit) const
{
    const double adX[2] = {oMin.GetX(), oMax.GetX()};
    const double adY[2] = {oMin.GetY(), oMax.GetY()};
    bool bLeft = false;
    bool bRight = false;
    for (double dX : adX)
    {
        for (double dY : adY)
        {
            const double dSide = oUnit.Cross(GMP::Point2DC(dX, dY) - oOrigin);
            bLeft = bLeft || dSide >= 0.0;
            bRight = bRight || dSide <= 0.0;
        }
    }
    return bLeft && bRight;
}

int ElementTreeS::Build(const std::vector<BoxS>& vecBoxes, size_t nFirst, size_t nEnd)
{
    NodeS oNode;
    oNode.nFirst = nFirst;
    oNode.nEnd = nEnd;
    const int nIndex = static_cast<int>(vecNodes.size());
    vecNodes.push_back(oNode);
    if (nEnd - nFirst == 1)
    {
        vecNodes[nIndex].oBox = vecBoxes[nFirst];
        return nIndex;
    }
    const size_t nMiddle = nFirst + (nEnd - nFirst) / 2;
    const int nLeft = Build(vecBoxes, nFirst, nMiddle);
    const int nRight = Build(vecBoxes, nMiddle, nEnd);
    vecNodes[nIndex].nLeft = nLeft;
    vecNodes[nIndex].nRight = nRight;
    vecNodes[nIndex].oBox = vecNodes[nLeft].oBox;
    vecNodes[nIndex].oBox.Include(vecNodes[nRight].oBox);
    return nIndex;
}

PieceIndexS::PieceIndexS(const std::vector<GMP::RefCountPtrC<GMP::SegmentC>>& vecElements)
{
    static std::atomic<std::uint64_t> s_nSerials{0};
    m_nSerial = ++s_nSerials;
    std::vector<BoxS> vecBoxes;
    std::vector<RunS> vecPieceRuns;
    double dElementStart = 0.0;
    for (size_t i = 0; i < vecElements.size(); ++i)
    {
        const GMP::SegmentC& oElement = *vecElements[i];
        const bool bSmooth = oElement.GetGeometryType() != GMP::GeometryBaseC::GT_MultipointCurve;
        const bool bLine = oElement.GetGeometryType() == GMP::GeometryBaseC::GT_LineSegment;
        vecFirst.push_back(vecVertices.size());
        const std::vector<double> vecBounds = oElement.GetPieceBounds();
        for (size_t j = 0; j < vecBounds.size(); ++j)
        {
            const double dDirection = oElement.EvaluateDirection(vecBounds[j]);
            vecVertices.push_back({vecBounds[j], oElement.EvaluatePoint(vecBounds[j]), GMP::Point2DC::FromDirection(dDirection), dDirection});
            if (j > 0)
            {
                // A straight's start vertex stands for the straight itself only where it holds
                // the straight's start to the last bit (a start on -0 evaluates to +0).
                const GMP::Point2DC oStart = oElement.GetStartPointRef().Get2D();
                const GMP::Point2DC& oVertex = vecVertices[vecVertices.size() - 2].oPoint;
                const bool bStraight = bLine && vecBounds.size() == 2 &&
                                       std::bit_cast<std::uint64_t>(oVertex.GetX()) == std::bit_cast<std::uint64_t>(oStart.GetX()) &&
                                       std::bit_cast<std::uint64_t>(oVertex.GetY()) == std::bit_cast<std::uint64_t>(oStart.GetY());
                vecPieces.push_back({static_cast<std::uint32_t>(vecVertices.size() - 2), static_cast<std::uint32_t>(i), j == 1,
                                     j + 1 == vecBounds.size(), bStraight});
                vecPieceAlong.push_back(dElementStart + vecBounds[j - 1]);
                double dCurvature = 0.0;
                vecBoxes.push_back(PieceBox(oElement, vecBounds[j - 1], vecBounds[j], dCurvature));
                // The sampled curvature, with room for what lies between the samples.
                const size_t nEnd = vecVertices.size() - 1;
                vecPieceRuns.push_back({nEnd - 1, nEnd, 1.25 * dCurvature, 0.0, 0.0, bSmooth});
            }
        }
        dElementStart += oElement.GetLength();
    }
    vecFirst.push_back(vecVertices.size());
    vecPieceAlong.push_back(dElementStart);
    if (vecBoxes.empty())
    {
        return;
    }
    oTree.vecNodes.reserve(2 * vecBoxes.size());
    oTree.Build(vecBoxes, 0, vecBoxes.size());
    vecRuns.resize(oTree.vecNodes.size());
    BuildRuns(0, vecPieceRuns);
    BuildGrid(vecElements, vecBoxes, vecPieceRuns);
}

void PieceIndexS::AddJoint(RunS& oRun, size_t nEnd, size_t nStart) const
{
    if (nEnd != nStart)
    {
        oRun.dJumpApart += vecVertices[nEnd].oPoint.DistanceTo(vecVertices[nStart].oPoint);
        oRun.dJumpTurn += vecVertices[nEnd].oTangent.DistanceTo(vecVertices[nStart].oTangent);
    }
}

RunS PieceIndexS::Joined(const RunS& oA, const RunS& oB) const
{
    RunS oRun{oA.nFirstVertex, oB.nLastVertex, std::max(oA.dCurvature, oB.dCurvature), oA.dJumpApart + oB.dJumpApart,
              oA.dJumpTurn + oB.dJumpTurn, oA.bSmooth && oB.bSmooth};
    AddJoint(oRun, oA.nLastVertex, oB.nFirstVertex);
    return oRun;
}

void PieceIndexS::BuildRuns(int nNode, const std::vector<RunS>& vecPieceRuns)
{
    const ElementTreeS::NodeS& oNode = oTree.vecNodes[nNode];
    if (oNode.nLeft < 0)
    {
        vecRuns[nNode] = vecPieceRuns[oNode.nFirst];
        return;
    }
    BuildRuns(oNode.nLeft, vecPieceRuns);
    BuildRuns(oNode.nRight, vecPieceRuns);
    vecRuns[nNode] = Joined(vecRuns[oNode.nLeft], vecRuns[oNode.nRight]);
}

// Where the curvature times the farthest reach of the box stays below 1, the foot function
// falls strictly along each element, and rises at a joint by at most the joint's jump: so a
// vertex of the run lies no farther ahead of the point than any vertex before it, plus the
// jumps.
// Inline, as the search's other steps below: a function of a shared library is otherwise
// kept as a call, in case another library replaces it, and a search takes them all for
// every run it visits.
inline double PieceIndexS::RunSlack(const RunS& oRun, const BoxS& oBox, const GMP::Point2DC& oQuery, double& dTurn) const
{
    const double dFar2 = oBox.SquaredFarthestFrom(oQuery);
    if (!oRun.bSmooth || 4.0 * oRun.dCurvature * oRun.dCurvature * dFar2 >= 1.0)
    {
        return -1.0;
    }
    const double dFar = std::sqrt(dFar2);
    dTurn = oRun.dCurvature * dFar;
    return oRun.dJumpApart + dFar * oRun.dJumpTurn;
}

// The point behind the run's start, or ahead of its end, by more than the jumps puts every
// vertex of the run on that side.
bool PieceIndexS::HoldsNoFoot(int nNode, const GMP::Point2DC& oQuery, double dMargin, bool& bBehindStart) const
{
    const RunS& oRun = vecRuns[nNode];
    double dTurn = 0.0;
    const double dJump = RunSlack(oRun, oTree.vecNodes[nNode].oBox, oQuery, dTurn);
    if (dJump < 0.0)
    {
        return false;
    }
    bBehindStart = vecVertices[oRun.nFirstVertex].Ahead(oQuery) + dJump < -dMargin;
    return bBehindStart || vecVertices[oRun.nLastVertex].Ahead(oQuery) - dJump > dMargin;
}

std::int32_t PieceIndexS::CellOf(double dOffset) const
{
    return UTL::ToIntegerClamped<std::int32_t>(std::floor(dOffset / m_dCell));
}

// Each piece is entered in every cell its curve passes through: long pieces are boxed in
// stretches of a cell's width, so that a long diagonal straight fills the cells along it
// and not its whole box. A cell keeps its pieces as runs of consecutive pieces, each with
// the box of its whole pieces and what bounds its foot function.
void PieceIndexS::BuildGrid(const std::vector<GMP::RefCountPtrC<GMP::SegmentC>>& vecElements, const std::vector<BoxS>& vecBoxes,
                            const std::vector<RunS>& vecPieceRuns)
{
    m_dCell = CELL_SIZE;
    m_oGridBox = vecBoxes.front();
    for (const BoxS& oBox : vecBoxes)
    {
        m_oGridBox.Include(oBox);
    }
    std::vector<std::pair<std::uint64_t, std::uint32_t>> vecEntries;
    const auto fnEnter = [&](const BoxS& oBox, std::uint32_t nPiece) {
        const std::int32_t nX0 = CellOf(oBox.oMin.GetX() - m_oGridBox.oMin.GetX());
        const std::int32_t nX1 = CellOf(oBox.oMax.GetX() - m_oGridBox.oMin.GetX());
        const std::int32_t nY0 = CellOf(oBox.oMin.GetY() - m_oGridBox.oMin.GetY());
        const std::int32_t nY1 = CellOf(oBox.oMax.GetY() - m_oGridBox.oMin.GetY());
        for (std::int32_t nX = nX0; nX <= nX1; ++nX)
        {
            for (std::int32_t nY = nY0; nY <= nY1; ++nY)
            {
                vecEntries.emplace_back(CellKey(nX, nY), nPiece);
            }
        }
    };
    for (size_t nPiece = 0; nPiece < vecPieces.size(); ++nPiece)
    {
        const VertexS& oA = vecVertices[vecPieces[nPiece].nVertex];
        const VertexS& oB = vecVertices[vecPieces[nPiece].nVertex + 1];
        const GMP::SegmentC& oElement = *vecElements[vecPieces[nPiece].nElement];
        const double dStretches = std::ceil((oB.dS - oA.dS) / m_dCell);
        const int nStretches = dStretches > 1.0 ? UTL::ToIntegerClamped<int>(dStretches) : 1;
        for (int i = 0; i < nStretches; ++i)
        {
            double dCurvature = 0.0;
            const double dFrom = oA.dS + (oB.dS - oA.dS) * i / nStretches;
            const double dTo = i + 1 == nStretches ? oB.dS : oA.dS + (oB.dS - oA.dS) * (i + 1) / nStretches;
            fnEnter(nStretches == 1 ? vecBoxes[nPiece] : PieceBox(oElement, dFrom, dTo, dCurvature), static_cast<std::uint32_t>(nPiece));
        }
    }
    std::sort(vecEntries.begin(), vecEntries.end());
    vecEntries.erase(std::unique(vecEntries.begin(), vecEntries.end()), vecEntries.end());
    CellEntriesT vecCellPieces;
    vecCellPieces.reserve(vecEntries.size());
    for (const auto& [nKey, nPiece] : vecEntries)
    {
        vecCellPieces.push_back({nKey, {nPiece, nPiece + 1}});
    }
    FillTable(vecCellPieces, vecBoxes, vecPieceRuns, m_oCells);
    // Each cell's runs once more in the eight cells around it, so that the point's cell
    // alone holds every piece of the square of nine.
    CellEntriesT vecNear;
    vecNear.reserve(9 * m_oCells.vecRuns.size());
    for (const CellS& oCell : m_oCells.vecCells)
    {
        for (std::uint32_t i = oCell.nStart; i < oCell.nStart + oCell.nCount; ++i)
        {
            for (std::int32_t nDx = -1; nDx <= 1; ++nDx)
            {
                for (std::int32_t nDy = -1; nDy <= 1; ++nDy)
                {
                    vecNear.push_back({CellKey(oCell.nX + nDx, oCell.nY + nDy), {m_oCells.vecRuns[i].nFirst, m_oCells.vecRuns[i].nEnd}});
                }
            }
        }
    }
    std::sort(vecNear.begin(), vecNear.end());
    FillTable(vecNear, vecBoxes, vecPieceRuns, m_oNear);
    BuildRings();
}

// A long piece lies in many cells as the same run: it is listed once a cell, and not at all
// where the cell or its first ring holds it, whose pieces the square of nine hands on.
void PieceIndexS::BuildRings()
{
    // The runs of the same pieces with the cells that hold them, so that the cells around a
    // run are sorted a run at a time, in a list that stays in the caches.
    struct HeldS
    {
        std::uint64_t nPieces; // the run's first and end
        std::uint64_t nCell;
        std::uint32_t nRun;
        bool operator<(const HeldS& o) const { return nPieces != o.nPieces ? nPieces < o.nPieces : nCell < o.nCell; }
    };
    std::vector<HeldS> vecHeld;
    vecHeld.reserve(m_oCells.vecRuns.size());
    for (const CellS& oCell : m_oCells.vecCells)
    {
        for (std::uint32_t i = oCell.nStart; i < oCell.nStart + oCell.nCount; ++i)
        {
            const CellRunS& oRun = m_oCells.vecRuns[i];
            vecHeld.push_back({static_cast<std::uint64_t>(oRun.nFirst) << 32 | oRun.nEnd, CellKey(oCell.nX, oCell.nY), i});
        }
    }
    std::sort(vecHeld.begin(), vecHeld.end());
    const std::int32_t nRings = GRID_RINGS;
    // A cell around the run's cells, 0 where it is one of them or in their first ring.
    std::vector<std::pair<std::uint64_t, int>> vecAround;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> vecKept;
    for (size_t i = 0; i < vecHeld.size();)
    {
        const HeldS& oFirst = vecHeld[i];
        vecAround.clear();
        for (; i < vecHeld.size() && vecHeld[i].nPieces == oFirst.nPieces; ++i)
        {
            const std::int32_t nX = static_cast<std::int32_t>(vecHeld[i].nCell >> 32);
            const std::int32_t nY = static_cast<std::int32_t>(static_cast<std::uint32_t>(vecHeld[i].nCell));
            for (std::int32_t nDx = -nRings; nDx <= nRings; ++nDx)
            {
                for (std::int32_t nDy = -nRings; nDy <= nRings; ++nDy)
                {
                    vecAround.emplace_back(CellKey(nX + nDx, nY + nDy), std::abs(nDx) <= 1 && std::abs(nDy) <= 1 ? 0 : 1);
                }
            }
        }
        std::sort(vecAround.begin(), vecAround.end());
        for (size_t j = 0; j < vecAround.size(); ++j)
        {
            if ((j == 0 || vecAround[j].first != vecAround[j - 1].first) && vecAround[j].second == 1)
            {
                vecKept.emplace_back(vecAround[j].first, oFirst.nRun);
            }
        }
    }
    std::sort(vecKept.begin(), vecKept.end());
    size_t nCells = 0;
    for (size_t i = 0; i < vecKept.size(); ++i)
    {
        nCells += i == 0 || vecKept[i].first != vecKept[i - 1].first ? 1 : 0;
    }
    m_oRings.nShift = SizeTable(nCells, m_oRings.vecCells);
    for (size_t i = 0; i < vecKept.size();)
    {
        CellS oCell;
        oCell.nX = static_cast<std::int32_t>(vecKept[i].first >> 32);
        oCell.nY = static_cast<std::int32_t>(static_cast<std::uint32_t>(vecKept[i].first));
        oCell.nStart = static_cast<std::uint32_t>(m_oRings.vecRuns.size());
        for (const std::uint64_t nKey = vecKept[i].first; i < vecKept.size() && vecKept[i].first == nKey; ++i)
        {
            m_oRings.vecRuns.push_back(vecKept[i].second);
        }
        oCell.nCount = static_cast<std::uint32_t>(m_oRings.vecRuns.size()) - oCell.nStart;
        m_oRings.vecCells[FindSlot(m_oRings.vecCells, m_oRings.nShift, oCell.nX, oCell.nY)] = oCell;
    }
}

// Pieces that follow on or overlap within a cell join one run, with the box of its pieces
// and what bounds its foot function.
void PieceIndexS::FillTable(const CellEntriesT& vecEntries, const std::vector<BoxS>& vecBoxes, const std::vector<RunS>& vecPieceRuns,
                            CellTableS& oTable) const
{
    size_t nCells = 0;
    for (size_t i = 0; i < vecEntries.size(); ++i)
    {
        nCells += i == 0 || vecEntries[i].first != vecEntries[i - 1].first ? 1 : 0;
    }
    oTable.nShift = SizeTable(nCells, oTable.vecCells);
    std::vector<CellRunS>& vecRuns = oTable.vecRuns;
    for (size_t i = 0; i < vecEntries.size();)
    {
        const std::uint64_t nKey = vecEntries[i].first;
        CellS oCell;
        oCell.nX = static_cast<std::int32_t>(nKey >> 32);
        oCell.nY = static_cast<std::int32_t>(static_cast<std::uint32_t>(nKey));
        oCell.nStart = static_cast<std::uint32_t>(vecRuns.size());
        for (; i < vecEntries.size() && vecEntries[i].first == nKey; ++i)
        {
            const auto [nFirst, nEnd] = vecEntries[i].second;
            CellRunS* poLast = vecRuns.size() > oCell.nStart ? &vecRuns.back() : nullptr;
            std::uint32_t nPiece = nFirst;
            if (poLast == nullptr || poLast->nEnd < nFirst)
            {
                vecRuns.push_back({nFirst, nFirst + 1, vecBoxes[nFirst], vecPieceRuns[nFirst], vecVertices[vecPieces[nFirst].nVertex]});
                poLast = &vecRuns.back();
                ++nPiece;
            }
            for (nPiece = std::max(nPiece, poLast->nEnd); nPiece < nEnd; ++nPiece)
            {
                poLast->nEnd = nPiece + 1;
                poLast->oBox.Include(vecBoxes[nPiece]);
                poLast->oRun = Joined(poLast->oRun, vecPieceRuns[nPiece]);
            }
        }
        oCell.nCount = static_cast<std::uint32_t>(vecRuns.size()) - oCell.nStart;
        oTable.vecCells[FindSlot(oTable.vecCells, oTable.nShift, oCell.nX, oCell.nY)] = oCell;
    }
}

const PieceIndexS::CellS* PieceIndexS::CellTableS::Find(std::int32_t nX, std::int32_t nY) const
{
    const CellS& oCell = vecCells[FindSlot(vecCells, nShift, nX, nY)];
    return oCell.nCount != 0 ? &oCell : nullptr;
}

// The next position of a survey lies as a rule in the same cell or one beside it: the home
// slots of the cells around are asked from memory now, while this search works, as the
// slots of a long line's table are spread over it and read a lap of the line apart.
void PieceIndexS::CellTableS::PrefetchAround(std::int32_t nX, std::int32_t nY) const
{
    for (std::int32_t nDx = -1; nDx <= 1; ++nDx)
    {
        for (std::int32_t nDy = -1; nDy <= 1; ++nDy)
        {
            if ((nDx == 0) != (nDy == 0))
            {
                __builtin_prefetch(&vecCells[SlotOf(CellKey(nX + nDx, nY + nDy), nShift)]);
            }
        }
    }
}

inline bool PieceIndexS::NearGrid(const GMP::Point2DC& oQuery) const
{
    const double dOutside = GRID_RINGS * m_dCell;
    return !m_oCells.vecCells.empty() && m_oGridBox.SquaredDistanceTo(oQuery) <= dOutside * dOutside;
}

bool PieceIndexS::VisitNear(const GMP::Point2DC& oQuery, double dMargin, PieceVisitorI& oVisitor, CellMemoS& oMemo) const
{
    if (!NearGrid(oQuery))
    {
        return false;
    }
    const GMP::Point2DC oFrom = oQuery - m_oGridBox.oMin;
    if (oMemo.nIndex != m_nSerial || !(oFrom.GetX() >= oMemo.oLow.GetX() && oFrom.GetX() <= oMemo.oHigh.GetX() &&
                                       oFrom.GetY() >= oMemo.oLow.GetY() && oFrom.GetY() <= oMemo.oHigh.GetY()))
    {
        Remember(oFrom, oMemo);
    }
    const std::int32_t nX = oMemo.nX;
    const std::int32_t nY = oMemo.nY;
    for (std::uint32_t i = oMemo.nNearStart; i < oMemo.nNearEnd; ++i)
    {
        VisitRun(m_oNear.vecRuns[i], oQuery, dMargin, oVisitor);
    }
    if (ReachInside(oFrom, nX, nY, 2, oVisitor))
    {
        return true;
    }
    if (!oMemo.bRings)
    {
        const CellS& oRings = m_oRings.vecCells[FindSlot(m_oRings.vecCells, m_oRings.nShift, nX, nY)];
        oMemo.nRingStart = oRings.nStart;
        oMemo.nRingEnd = oRings.nStart + oRings.nCount;
        oMemo.bRings = true;
    }
    for (std::uint32_t i = oMemo.nRingStart; i < oMemo.nRingEnd; ++i)
    {
        VisitRun(m_oCells.vecRuns[m_oRings.vecRuns[i]], oQuery, dMargin, oVisitor);
    }
    return ReachInside(oFrom, nX, nY, GRID_RINGS + 1, oVisitor);
}

void PieceIndexS::Remember(const GMP::Point2DC& oFrom, CellMemoS& oMemo) const
{
    const std::int32_t nX = CellOf(oFrom.GetX());
    const std::int32_t nY = CellOf(oFrom.GetY());
    const CellS* poNear = m_oNear.Find(nX, nY);
    // A walk that steps into a cell beside the last one steps on into one beside this: those
    // are asked from memory ahead where the table is too large to stay in the nearer caches
    // between two laps of the line. Points that jump about would only fetch what they never
    // read, and a small table's slots are at hand anyway.
    constexpr size_t CACHED_TABLE_BYTES = 128 * 1024;
    const bool bWalking = oMemo.nIndex == m_nSerial && std::abs(std::int64_t{nX} - oMemo.nX) <= 1 &&
                          std::abs(std::int64_t{nY} - oMemo.nY) <= 1;
    if (bWalking && m_oNear.vecCells.size() * sizeof(CellS) > CACHED_TABLE_BYTES)
    {
        m_oNear.PrefetchAround(nX, nY);
    }
    oMemo.nX = nX;
    oMemo.nY = nY;
    oMemo.nNearStart = poNear != nullptr ? poNear->nStart : 0;
    oMemo.nNearEnd = poNear != nullptr ? poNear->nStart + poNear->nCount : 0;
    oMemo.bRings = false;
    // Well inside the cell a point's coordinates divided by the cell fall within it whatever
    // their last bits: only such points are held, and of cells far enough from the clamped ends.
    constexpr std::int32_t FAR_CELL = 1 << 30;
    const double dRoom = 1e-12 * m_dCell * (std::max(std::abs(nX), std::abs(nY)) + 1.0);
    oMemo.oLow = GMP::Point2DC(nX * m_dCell + dRoom, nY * m_dCell + dRoom);
    oMemo.oHigh = GMP::Point2DC((nX + 1.0) * m_dCell - dRoom, (nY + 1.0) * m_dCell - dRoom);
    oMemo.nIndex = std::abs(nX) < FAR_CELL && std::abs(nY) < FAR_CELL ? m_nSerial : 0;
}

// A ring of cells lies no nearer to the point than the sides of the square of the rings
// inside it; once that is beyond the reach, every piece within it has been handed on.
inline bool PieceIndexS::ReachInside(const GMP::Point2DC& oFrom, std::int32_t nX, std::int32_t nY, std::int32_t nRing,
                              const PieceVisitorI& oVisitor) const
{
    const double dInner = std::min({oFrom.GetX() - (nX - nRing + 1) * m_dCell, (nX + nRing) * m_dCell - oFrom.GetX(),
                                    oFrom.GetY() - (nY - nRing + 1) * m_dCell, (nY + nRing) * m_dCell - oFrom.GetY()}) -
                          CELL_SLACK;
    return dInner > 0.0 && dInner * dInner > oVisitor.Reach2();
}

// A run's pieces are handed on but for those that the foot function at a few of its vertices
// shows to lie wholly ahead of the point or behind it. Of the pieces behind, the first may
// still have a gap before it.
inline void PieceIndexS::VisitRun(const CellRunS& oCellRun, const GMP::Point2DC& oQuery, double dMargin, PieceVisitorI& oVisitor) const
{
    if (oCellRun.oBox.SquaredDistanceTo(oQuery) > oVisitor.Reach2())
    {
        return;
    }
    size_t nAheadEnd = oCellRun.nFirst;
    size_t nBehind = oCellRun.nEnd;
    double dTurn = 0.0;
    const double dSlack = RunSlack(oCellRun.oRun, oCellRun.oBox, oQuery, dTurn);
    if (dSlack >= 0.0)
    {
        NarrowRun(oQuery, dSlack + dMargin, dTurn, oCellRun.oFirstVertex, nAheadEnd, nBehind);
    }
    for (size_t nPiece = nAheadEnd; nPiece < nBehind; ++nPiece)
    {
        oVisitor.Visit(nPiece, true, true);
    }
    if (nBehind < oCellRun.nEnd)
    {
        oVisitor.Visit(nBehind, false, true);
    }
}

// Along a run that RunSlack bounds, the foot function falls by between 1 - t and 1 + t a
// metre (t its curvature times the box's reach) and its joints move it by the slack at
// most: its value at one vertex puts every vertex short of one distance along the line
// ahead of the point and every vertex beyond another behind it. The vertex where the value
// would vanish at a fall of one narrows both again, as Newton's steps close in on a root;
// the pieces left between are the run's pieces [nAheadEnd, nBehind).
inline void PieceIndexS::NarrowRun(const GMP::Point2DC& oQuery, double dBound, double dTurn, const VertexS& oFirstVertex,
                            size_t& nAheadEnd, size_t& nBehind) const
{
    constexpr int MAX_STEPS = 8;
    const double dSlow = 1.0 - dTurn;
    const double dFast = 1.0 + dTurn;
    const double* pAlong = vecPieceAlong.data();
    // Room for the rounding of distances along the line against the lengths they sum.
    const double dRoom = 1e-9 * std::max(1.0, pAlong[nBehind]);
    size_t nPiece = nAheadEnd;
    const VertexS* poVertex = &oFirstVertex; // nPiece's first
    for (int nStep = 0; nStep < MAX_STEPS && nBehind - nAheadEnd > 1; ++nStep)
    {
        const double dAlong = pAlong[nPiece];
        const double dAhead = poVertex->Ahead(oQuery);
        const double dAheadTo = dAlong + (dAhead - dBound) / (dAhead > dBound ? dFast : dSlow) - dRoom;
        const double dBehindFrom = dAlong + (dAhead + dBound) / (dAhead < -dBound ? dFast : dSlow) + dRoom;
        // A piece lies ahead when its end does, behind when its start does.
        const size_t nFirst = nAheadEnd;
        nAheadEnd = static_cast<size_t>(std::lower_bound(pAlong + nFirst + 1, pAlong + nBehind + 1, dAheadTo) - pAlong) - 1;
        nBehind = static_cast<size_t>(std::upper_bound(pAlong + nFirst, pAlong + nBehind, dBehindFrom) - pAlong);
        if (nBehind - nAheadEnd <= 1)
        {
            break;
        }
        const double dGuess = dAlong + dAhead;
        size_t nNext = static_cast<size_t>(std::upper_bound(pAlong + nAheadEnd + 1, pAlong + nBehind, dGuess) - pAlong) - 1;
        if (nNext + 1 < nBehind && pAlong[nNext + 1] - dGuess < dGuess - pAlong[nNext])
        {
            ++nNext;
        }
        if (nNext == nPiece)
        {
            break;
        }
        nPiece = nNext;
        poVertex = &vecVertices[vecPieces[nPiece].nVertex];
    }
}

// A box over the piece dA..dB: points at quarters, widened by what a quarter can bulge off
// its chord (less than its length times its turn over four), the turn bounded by the largest
// curvature met times the length.
BoxS PieceBox(const GMP::SegmentC& oElement, double dA, double dB, double& dCurvature)
{
    constexpr int nQuarters = 4;
    GMP::Point2DC oMin(1e308, 1e308);
    GMP::Point2DC oMax(-1e308, -1e308);
    dCurvature = 0.0;
    for (int i = 0; i <= nQuarters; ++i)
    {
        const double dS = i == nQuarters ? dB : dA + (dB - dA) * i / nQuarters;
        const GMP::Point2DC oP = oElement.EvaluatePoint(dS);
        oMin = GMP::Point2DC(std::min(oMin.GetX(), oP.GetX()), std::min(oMin.GetY(), oP.GetY()));
        oMax = GMP::Point2DC(std::max(oMax.GetX(), oP.GetX()), std::max(oMax.GetY(), oP.GetY()));
        dCurvature = std::max(dCurvature, std::fabs(oElement.EvaluateCurvature(dS)));
    }
    const double dQuarter = (dB - dA) / nQuarters;
    const double dPad = 2.0 * dQuarter * (dCurvature * dQuarter) / 4.0 + 1e-9 * std::max(1.0, std::fabs(oMax.GetX()) + std::fabs(oMax.GetY()));
    return {oMin - GMP::Point2DC(dPad, dPad), oMax + GMP::Point2DC(dPad, dPad)};
}
} // namespace KRT::Detail
