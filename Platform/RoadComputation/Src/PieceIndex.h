#pragma once
#include "GMP/Point2DC.h"
#include "GMP/RefCountPtrC.h"
#include "GMP/SegmentC.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// The plan index of a stringline: its elements cut into pieces that hold one foot each at
// most, with the points and directions at the cuts, a tree of piece boxes and a grid of
// cells over the pieces. Shared by the stringline's searches only.
namespace KRT::Detail
{
struct BoxS
{
    GMP::Point2DC oMin;
    GMP::Point2DC oMax;
    double SquaredDistanceTo(const GMP::Point2DC& oPoint) const
    {
        const double dX = std::max({oMin.GetX() - oPoint.GetX(), 0.0, oPoint.GetX() - oMax.GetX()});
        const double dY = std::max({oMin.GetY() - oPoint.GetY(), 0.0, oPoint.GetY() - oMax.GetY()});
        return dX * dX + dY * dY;
    }
    // The square of the farthest a point of the box lies from the point.
    double SquaredFarthestFrom(const GMP::Point2DC& oPoint) const
    {
        const double dX = std::max(std::fabs(oPoint.GetX() - oMin.GetX()), std::fabs(oPoint.GetX() - oMax.GetX()));
        const double dY = std::max(std::fabs(oPoint.GetY() - oMin.GetY()), std::fabs(oPoint.GetY() - oMax.GetY()));
        return dX * dX + dY * dY;
    }
    void Include(const BoxS& oOther)
    {
        oMin = GMP::Point2DC(std::min(oMin.GetX(), oOther.oMin.GetX()), std::min(oMin.GetY(), oOther.oMin.GetY()));
        oMax = GMP::Point2DC(std::max(oMax.GetX(), oOther.oMax.GetX()), std::max(oMax.GetY(), oOther.oMax.GetY()));
    }
    // Whether the unbounded line may pass through the box.
    bool MeetsLine(const GMP::Point2DC& oOrigin, const GMP::Point2DC& oUnit) const;
};

// Boxes over runs of consecutive elements, which lie near each other along an alignment:
// a balanced tree whose leaves are single elements.
struct ElementTreeS
{
    struct NodeS
    {
        BoxS oBox;
        size_t nFirst = 0;
        size_t nEnd = 0;
        int nLeft = -1;
        int nRight = -1;
    };
    std::vector<NodeS> vecNodes;

    int Build(const std::vector<BoxS>& vecBoxes, size_t nFirst, size_t nEnd);
};

// Where the searches cut an element, with the point and direction there as the element
// evaluates them: the foot function of a query is then a dot product at each bound.
struct VertexS
{
    double dS = 0.0;
    GMP::Point2DC oPoint;
    GMP::Point2DC oTangent;
    double dDirection = 0.0;
    double Ahead(const GMP::Point2DC& oQuery) const { return (oQuery - oPoint).Dot(oTangent); }
};

// What bounds the foot function over a run of consecutive pieces: the first and last
// vertex, the largest curvature, and what the joints inside may make it jump.
struct RunS
{
    size_t nFirstVertex = 0;
    size_t nLastVertex = 0;
    double dCurvature = 0.0;
    double dJumpApart = 0.0; // joint points apart, summed
    double dJumpTurn = 0.0;  // joint tangents apart, summed
    bool bSmooth = true;     // no kink inside a piece's element (multipoint curves have them)
};

// What a search does with the pieces the index hands it: their feet, the gap before their
// element, or both; and how far the search still reaches (squared), which the places found
// shorten.
class PieceVisitorI
{
public:
    virtual void Visit(size_t nPiece, bool bFeet, bool bGap) = 0;
    virtual double Reach2() const = 0;

protected:
    ~PieceVisitorI() = default;
};

// The cell of the grid that a search last looked up, kept by the searcher for its next point:
// the next point of a walk lies in the same cell as a rule, and one well inside it finds the
// cell's runs without dividing its coordinates by the cell and looking the cell up.
struct CellMemoS
{
    std::uint64_t nIndex = 0; // the serial of the index it was found in, 0 for none
    GMP::Point2DC oLow;       // the points (from the grid's corner) it holds for
    GMP::Point2DC oHigh;
    std::int32_t nX = 0;
    std::int32_t nY = 0;
    std::uint32_t nNearStart = 0; // the cell's runs of the square of nine
    std::uint32_t nNearEnd = 0;
    bool bRings = false;          // and once looked up, of the rings beyond
    std::uint32_t nRingStart = 0;
    std::uint32_t nRingEnd = 0;
};

// The alignment as a chord polyline through the bounds of every element's pieces, with a
// tree of boxes over the pieces, each box holding its piece's bulge, and a sparse grid of
// square cells, each listing the pieces that pass through it as runs of consecutive pieces.
struct PieceIndexS
{
    std::vector<VertexS> vecVertices;  // element after element, each from 0 to its length
    std::vector<size_t> vecFirst;      // the first vertex of each element, and the end
    // Each piece, in tree leaf order, with what a search asks of it in one place.
    struct PieceS
    {
        std::uint32_t nVertex = 0; // its first
        std::uint32_t nElement = 0;
        bool bFirst = false; // of its element
        bool bLast = false;
        bool bStraight = false; // the whole of a straight: its first vertex has its start and one direction
    };
    std::vector<PieceS> vecPieces;
    std::vector<double> vecPieceAlong; // the distance along the line of each piece's start, and the end
    ElementTreeS oTree;
    std::vector<RunS> vecRuns; // per tree node, over its run of pieces

    explicit PieceIndexS(const std::vector<GMP::RefCountPtrC<GMP::SegmentC>>& vecElements);

    size_t PieceCount() const { return vecPieces.size(); }

    // The slack that the joints of a run allow the foot function, read for a point, with its
    // largest curvature times the box's reach (dTurn): negative where the run turns too much
    // within that reach for its ends to bound it.
    double RunSlack(const RunS& oRun, const BoxS& oBox, const GMP::Point2DC& oQuery, double& dTurn) const;
    // Whether no piece of a node's run can hold a foot of the query, read off its ends alone.
    bool HoldsNoFoot(int nNode, const GMP::Point2DC& oQuery, double dMargin, bool& bBehindStart) const;

    // Hands the visitor every piece of the cells around the point that may hold a place
    // within its reach: the point's cell lists the pieces of its own and of the ring around
    // it at once, and the runs of the rings beyond up to the last the grid searches in a
    // second list; false when the reach still leaves those rings, so that the tree must
    // search on. The caller's memo of the cell looked up last, in this index or another,
    // spares the look-up to a point well inside that cell.
    bool VisitNear(const GMP::Point2DC& oQuery, double dMargin, PieceVisitorI& oVisitor, CellMemoS& oMemo) const;

private:
    struct CellS
    {
        std::int32_t nX = 0;
        std::int32_t nY = 0;
        std::uint32_t nStart = 0; // its runs in vecCellRuns
        std::uint32_t nCount = 0; // 0: an empty slot of the table
    };
    struct CellRunS
    {
        std::uint32_t nFirst = 0; // pieces
        std::uint32_t nEnd = 0;
        BoxS oBox;
        RunS oRun;
        // Kept with the run, so that narrowing it starts without reading the vertices.
        VertexS oFirstVertex;
    };
    // Cells by their column and row, each with its runs of pieces.
    struct CellTableS
    {
        int nShift = 64; // of a cell key's hash to its slot
        std::vector<CellS> vecCells; // open addressing, a power of two long
        std::vector<CellRunS> vecRuns;
        const CellS* Find(std::int32_t nX, std::int32_t nY) const;
        void PrefetchAround(std::int32_t nX, std::int32_t nY) const;
    };
    // Cells by their column and row, each with runs of m_oCells by their place there.
    struct RingTableS
    {
        int nShift = 64;
        std::vector<CellS> vecCells;
        std::vector<std::uint32_t> vecRuns;
    };
    // Cell keys with the pieces [first, end) each lists, sorted by key.
    using CellEntriesT = std::vector<std::pair<std::uint64_t, std::pair<std::uint32_t, std::uint32_t>>>;

    void AddJoint(RunS& oRun, size_t nEnd, size_t nStart) const;
    RunS Joined(const RunS& oA, const RunS& oB) const;
    void BuildRuns(int nNode, const std::vector<RunS>& vecPieceRuns);
    void BuildGrid(const std::vector<GMP::RefCountPtrC<GMP::SegmentC>>& vecElements, const std::vector<BoxS>& vecBoxes,
                   const std::vector<RunS>& vecPieceRuns);
    void FillTable(const CellEntriesT& vecEntries, const std::vector<BoxS>& vecBoxes, const std::vector<RunS>& vecPieceRuns,
                   CellTableS& oTable) const;
    void BuildRings();
    std::int32_t CellOf(double dOffset) const;
    // Whether the point lies near enough to the grid for its cells to hold what it reaches.
    bool NearGrid(const GMP::Point2DC& oQuery) const;
    // The memo of the cell of a point at oFrom from the grid's corner, with the runs of the
    // square of nine.
    void Remember(const GMP::Point2DC& oFrom, CellMemoS& oMemo) const;
    // Whether the visitor's reach lies inside the rings of cells around (nX, nY) before nRing,
    // the point at oFrom from the grid's corner.
    bool ReachInside(const GMP::Point2DC& oFrom, std::int32_t nX, std::int32_t nY, std::int32_t nRing,
                     const PieceVisitorI& oVisitor) const;
    void VisitRun(const CellRunS& oCellRun, const GMP::Point2DC& oQuery, double dMargin, PieceVisitorI& oVisitor) const;
    // oFirstVertex: the first vertex of the run's first piece.
    void NarrowRun(const GMP::Point2DC& oQuery, double dBound, double dTurn, const VertexS& oFirstVertex, size_t& nAheadEnd,
                   size_t& nBehind) const;

    std::uint64_t m_nSerial = 0; // of this index among every index made, for the memos of cells
    BoxS m_oGridBox; // over every piece box
    double m_dCell = 1.0;
    CellTableS m_oCells; // the pieces that pass through each cell
    CellTableS m_oNear;  // the pieces that pass through each cell or the ring around it
    // The runs of the cells in the rings beyond that one, up to the last the grid searches, but
    // for those of the same pieces as a run of the cell or its first ring: what a point whose
    // reach leaves the ring around its cell may still mean, without a look-up a cell.
    RingTableS m_oRings;
};

// A box over the piece dA..dB with its bulge, and the largest curvature sampled on it.
BoxS PieceBox(const GMP::SegmentC& oElement, double dA, double dB, double& dCurvature);
} // namespace KRT::Detail
