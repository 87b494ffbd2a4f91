#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace TRI
{
// Node coordinates and heights live on this grid; it is also the side-of-line, on-segment
// and collinearity tolerance, and the smallest height step of a segment cut at a height.
constexpr double EPSILON_1D = 0.0001;

[[noreturn]] void ThrowBadResolution();
// A corner or side index outside 1 to 3: 0 is a logical error, any other an internal one.
[[noreturn]] void ThrowBadIndex(int i);
[[noreturn]] void ThrowInternalError();
// Asserts that a node or neighbour looked up in a triangle is not one of its own; 0.
int ReportMissingIndex();

// The multiple of dResolution nearest to dValue, halves away from zero. Inline: every node
// and every cut of a surface rounds, a surface of 10^6 triangles some 10^7 times.
inline double RoundTo(double dValue, double dResolution)
{
    if (dResolution <= 0.0)
    {
        ThrowBadResolution();
    }
    const double dMagnitude = dResolution * std::floor(std::fabs(dValue) / dResolution + 0.5);
    return dValue < 0.0 ? -dMagnitude : dMagnitude;
}

class TrigC;

// A survey point of a triangulation: topology is decided on X (easting) and Y (northing),
// Z is carried for heights and volumes.
class NodeC final
{
public:
    NodeC(double x, double y, double z, std::uint32_t nTag = 0);
    // From a pool of node slots: a surface holds millions of nodes.
    static void* operator new(std::size_t nSize);
    static void operator delete(void* p) noexcept;
    // Copies are member-wise: coordinates already on the grid are not rounded again.
    NodeC(const NodeC&) = default;
    NodeC& operator=(const NodeC&) = default;

    double GetX() const { return m_X; }
    double GetY() const { return m_Y; }
    double GetZ() const { return m_Z; }
    std::uint32_t GetTag() const { return m_Tag; }

    // Plan position only, exactly: two nodes at one place with different heights are equal.
    bool IsEqual2D(const NodeC& Other) const { return m_X == Other.m_X && m_Y == Other.m_Y; }
    bool operator!=(const NodeC& Other) const { return !IsEqual2D(Other); }

private:
    double m_X;
    double m_Y;
    double m_Z;
    std::uint32_t m_Tag;
    // A word of the node's layout that nothing reads: 0 from the constructor, carried by copies.
    [[maybe_unused]] std::uint32_t m_Reserved;
};

bool NodeLess(const NodeC& a, const NodeC& b);

// A node's place in whole steps of the node grid: nodes sit on the EPSILON_1D grid, so
// orientations and distances compared in these integers are decided exactly. An exact
// decision is the same for a line and its reverse, so two triangles never disagree about
// their common side, and it keeps the angular sort a strict weak ordering.
struct GridPointS
{
    long long nX;
    long long nY;
};

// A node's quotient by the grid step lies within a rounding error of a whole number, so any
// rounding to nearest finds it. Below 10^9 m a product with the step count lies as near the
// whole number as the quotient does, and a multiplication costs a fraction of a division.
inline constexpr double s_dGridSteps = 10000.0;
static_assert(s_dGridSteps * EPSILON_1D == 1.0);
// Grid numbers stay below 2^62 steps (some 4.6 * 10^14 m), so that the difference of two
// fits a whole number and the products of differences fit the exact working's 128 bits.
inline constexpr double s_dGridRange = 0x1p62;

// A place beyond the grid's range (or not a number) has no grid number: logical error 20010.
[[noreturn]] void ThrowOffGrid();

inline long long ToGrid(double dValue)
{
    constexpr double dProductRange = 1e9;
    if (std::fabs(dValue) < dProductRange)
    {
        return std::llrint(dValue * s_dGridSteps);
    }
    const double dSteps = dValue / EPSILON_1D;
    if (!(std::fabs(dSteps) < s_dGridRange))
    {
        ThrowOffGrid();
    }
    return std::llrint(dSteps);
}

inline GridPointS ToGrid(const NodeC& N)
{
    return {ToGrid(N.GetX()), ToGrid(N.GetY())};
}

int ExactOrientSign(const GridPointS& A, const GridPointS& B, const GridPointS& C);
// P at least one grid step left of the line A-B (1), right of it (-1), or nearer (0).
int GridSide(const GridPointS& A, const GridPointS& B, const GridPointS& P);

inline double Orient2D(const NodeC& A, const NodeC& B, const NodeC& C)
{
    return (C.GetY() - A.GetY()) * (B.GetX() - A.GetX()) - (B.GetY() - A.GetY()) * (C.GetX() - A.GetX());
}
// The sign of Orient2D decided exactly on the grid of the nodes: -1, 0 or 1.
int ExactOrientSign(const NodeC& A, const NodeC& B, const NodeC& C);
double Dist2DSquared(const NodeC& A, const NodeC& B);
double Dist3DSquared(const NodeC& A, const NodeC& B);
double SignedDist2D(const NodeC& A, const NodeC& B, const NodeC& P);
double SignedDist2DWithArea(const NodeC& A, const NodeC& B, const NodeC& C, double& rdArea2);
double Angle2D(const NodeC& A, const NodeC& B, const NodeC& C);
double Angle3D(const NodeC& A, const NodeC& B, const NodeC& C);
double CrossNorm3DSquared(const NodeC& A, const NodeC& B, const NodeC& C);
void Sort3(double a, double b, double c, double& rdLow, double& rdMid, double& rdHigh);
// The prism of the counter-clockwise A, B, C down or up to the level dH, which must be on the
// node grid: its net volume and the parts above and below the level.
void GetPrismVolumes(const NodeC& A, const NodeC& B, const NodeC& C, double dH, double& rdVolume,
                     double& rdVolumeAbove, double& rdVolumeBelow);

// Four triangles' corners, each figure of the four side by side, so that a surface's volumes
// work on four triangles at once: aaX[k][i] is the easting of corner k + 1 of triangle i.
constexpr std::size_t CORNER_BLOCK = 4;
struct alignas(32) CornerBlockS
{
    double aaX[3][CORNER_BLOCK];
    double aaY[3][CORNER_BLOCK];
    double aaZ[3][CORNER_BLOCK];

    // Inline: the volumes read every triangle of a surface into blocks.
    void Set(std::size_t i, const NodeC& A, const NodeC& B, const NodeC& C)
    {
        const NodeC* aCorners[3] = {&A, &B, &C};
        for (int k = 0; k < 3; ++k)
        {
            aaX[k][i] = aCorners[k]->GetX();
            aaY[k][i] = aCorners[k]->GetY();
            aaZ[k][i] = aCorners[k]->GetZ();
        }
    }
};

// The grid numbers of the place from which a surface's kept corners count their steps.
struct GridOriginS
{
    double dX = 0.0;
    double dY = 0.0;
    double dZ = 0.0;

    static GridOriginS Of(const NodeC& N);
};

// Four triangles' corners as CornerBlockS holds them, in whole grid steps from an origin: half
// the bytes, for a surface's corners kept from one volumes to the next. A corner's figure is
// the product of its step count and the grid step, as a node made there has it.
struct alignas(16) GridCornerBlockS
{
    std::int32_t aaX[3][CORNER_BLOCK];
    std::int32_t aaY[3][CORNER_BLOCK];
    std::int32_t aaZ[3][CORNER_BLOCK];

    // The first nTrigs triangles of oBlock; false when a figure is not such a product within
    // 2^31 steps of the origin (a surface some 200 km across, or a corner at -0).
    bool Set(const CornerBlockS& oBlock, std::size_t nTrigs, const GridOriginS& oOrigin);
};

// The prism volumes of GetPrismVolumes of the nTrigs triangles of the blocks from pFirst on,
// four a block, added in their order to the three sums.
void AddPrismVolumes(const CornerBlockS* pFirst, std::size_t nTrigs, double dH, double& rdNet, double& rdAbove,
                     double& rdBelow);
void AddPrismVolumes(const GridCornerBlockS* pFirst, std::size_t nTrigs, const GridOriginS& oOrigin, double dH,
                     double& rdNet, double& rdAbove, double& rdBelow);

// A directed segment from m_N1 to m_N2; the nodes belong to someone else.
class LineC
{
public:
    enum SideE
    {
        LRP_Left = 0,
        LRP_Right = 1,
        LRP_On = 2,
        LRP_OnN1 = 3,
        LRP_OnN2 = 4,
        LRP_OnAfter = 5,
        LRP_OnBefore = 6
    };
    enum IntersectionE
    {
        LLI_NoIntersection = 0,
        LLI_SingleIntersection = 1,
        LLI_MultiIntersection = 2,
        LLI_Connected = 3,
        LLI_TouchesTo = 4,
        LLI_TouchedBy = 5,
        LLI_Identical = 6
    };

    LineC(NodeC* N1, NodeC* N2);
    virtual ~LineC() = default;

    NodeC* GetN1() const { return m_N1; }
    NodeC* GetN2() const { return m_N2; }
    bool IsNode(const NodeC& N) const { return m_N1 == &N || m_N2 == &N; }

    int Side2D(const NodeC& P) const;
    // P lies within the tolerance of the line and strictly between N1 and N2 along it.
    bool HasInside(const NodeC& P) const;
    int Intersect2D(const LineC& Other) const;
    // The point at height dH as a new node owned by the caller, or null.
    NodeC* ZCrossing(double dH, NodeC*& rpNode, bool bAllowOutside) const;
    // The same point into rNode; false, rNode untouched, where ZCrossing gives none.
    bool ZCrossingAt(double dH, NodeC& rNode, bool bAllowOutside) const;

protected:
    void Validate() const;

    NodeC* m_N1;
    NodeC* m_N2;
};

bool EdgeLess(const LineC& a, const LineC& b);

// A short-lived description of a triangle side with the triangles left and right of it.
class EdgeC : public LineC
{
public:
    EdgeC(NodeC* N1, NodeC* N2, TrigC* TL, TrigC* TR, bool bConstrained);
    ~EdgeC() override = default;

    TrigC* GetTL() const { return m_TL; }
    TrigC* GetTR() const { return m_TR; }
    bool IsConstrained() const { return (m_Flags & 1u) != 0; }
    bool IsNeighbor(const TrigC* T) const { return m_TL == T || m_TR == T; }

    void SetConstrained(bool bConstrained);
    bool Swappable() const;
    void Swap();
    // Swap without the tolerance test, for a quadrilateral known to be convex on the grid: a
    // corner within the tolerance of the new diagonal makes an ordinary thin triangle.
    void Flip();
    void Split(NodeC* N, TrigC*& rpA, TrigC*& rpB);
    void SplitHull(NodeC* N, TrigC*& rpA);
    NodeC* GetConcaveNode() const;

private:
    // The corners of the left and right triangle opposite this edge.
    NodeC* GetFarLeft() const;
    NodeC* GetFarRight() const;

    TrigC* m_TL;
    TrigC* m_TR;
    unsigned char m_Flags;
};

// Three corners in counter-clockwise order; side i lies opposite corner i.
class TriangleC
{
public:
    enum LocationE
    {
        TLP_In = 0,
        TLP_Out = 1,
        TLP_OnSide1 = 2,
        TLP_OnSide2 = 3,
        TLP_OnSide3 = 4,
        TLP_OnN1 = 5,
        TLP_OnN2 = 6,
        TLP_OnN3 = 7
    };

    TriangleC(NodeC* N1, NodeC* N2, NodeC* N3);

    // Inline, as the other small accessors below: the mesh operations call them millions
    // of times a surface.
    NodeC* GetN(int i) const
    {
        switch (i)
        {
        case 1: return m_N1;
        case 2: return m_N2;
        case 3: return m_N3;
        default: ThrowBadIndex(i);
        }
    }
    NodeC* GetN1() const { return m_N1; }
    NodeC* GetN2() const { return m_N2; }
    NodeC* GetN3() const { return m_N3; }
    int GetNodeIndex(const NodeC& N) const
    {
        return m_N1 == &N ? 1 : (m_N2 == &N ? 2 : (m_N3 == &N ? 3 : ReportMissingIndex()));
    }
    bool HasNode(const NodeC& N) const { return m_N1 == &N || m_N2 == &N || m_N3 == &N; }
    bool IsNode(const NodeC& N) const { return HasNode(N); }
    void SetN1(NodeC* N)
    {
        m_N1 = N;
        CheckOrientation();
    }
    // Puts New in the place of the corner Old, with the orientation check.
    void ReplaceNode(const NodeC& Old, NodeC* New)
    {
        switch (GetNodeIndex(Old))
        {
        case 1: SetN1(New); break;
        case 2: SetN2(New); break;
        case 3: SetN3(New); break;
        default: ThrowInternalError();
        }
    }
    void SetN2(NodeC* N)
    {
        m_N2 = N;
        CheckOrientation();
    }
    void SetN3(NodeC* N)
    {
        m_N3 = N;
        CheckOrientation();
    }

    LineC* GetLine(int i) const;
    LineC* GetLine2() const { return GetLine(2); }
    LineC* GetLine3() const { return GetLine(3); }

    double Area2D() const;
    double Area3D() const;
    void GetSides2D(double& a, double& b, double& c) const;
    void GetSides3D(double& a, double& b, double& c) const;
    void GetAngles2D(double& Angle1, double& Angle2, double& Angle3) const;
    void GetAngles3D(double& Angle1, double& Angle2, double& Angle3) const;
    void GetUnitNormal(double& dX, double& dY, double& dZ) const;
    double GetSlope() const;
    void GetCentroid(NodeC*& rpCentroid) const;
    int Locate2D(const NodeC& P) const;
    bool IsCrossedBy(const LineC& L) const;

    double GetPrismVolume(double dH) const;
    void GetVolumes(double dH, double& rdVolume, double& rdVolumeAbove, double& rdVolumeBelow) const;
    // The piece on the apex side of the level dH (caller owns it and its three nodes), or null.
    void ClipAtLevel(double dH, TriangleC*& rpPiece, bool* pbAbove) const;

protected:
    void CheckOrientation() const
    {
        if (Orient2D(*m_N1, *m_N2, *m_N3) < 0.0)
        {
            ThrowClockwise();
        }
    }
    [[noreturn]] static void ThrowClockwise();
    // The corner the level dH cuts off, and the level's crossings with its two sides in
    // the order of a counter-clockwise piece; false when the level does not cut.
    bool CutAtLevel(double dH, NodeC& rApex, NodeC& rP1, NodeC& rP2, bool& rbAbove) const;

    NodeC* m_N1;
    NodeC* m_N2;
    NodeC* m_N3;
};

// A triangle of a mesh: neighbours across its sides and the sides' constraint bits.
class TrigC final : public TriangleC
{
public:
    TrigC(NodeC* N1, NodeC* N2, NodeC* N3, TrigC* T1 = nullptr, TrigC* T2 = nullptr, TrigC* T3 = nullptr,
          bool c1 = false, bool c2 = false, bool c3 = false);
    // From a pool of triangle slots, as the nodes from theirs.
    static void* operator new(std::size_t nSize);
    static void operator delete(void* p) noexcept;

    TrigC* GetT1() const { return Neighbor(0); }
    TrigC* GetT2() const { return Neighbor(1); }
    TrigC* GetT3() const { return Neighbor(2); }
    TrigC* GetT(int i) const
    {
        if (i < 1 || i > 3)
        {
            ThrowBadIndex(i);
        }
        return Neighbor(i - 1);
    }
    void SetT(int i, TrigC* T)
    {
        if (i < 1 || i > 3)
        {
            ThrowBadIndex(i);
        }
        std::uintptr_t& rnSide = m_aSides[i - 1];
        rnSide = reinterpret_cast<std::uintptr_t>(T) | (rnSide & CONSTRAINED_BIT);
    }
    int GetNeighborIndex(const TrigC* T) const
    {
        return GetT1() == T ? 1 : (GetT2() == T ? 2 : (GetT3() == T ? 3 : ReportMissingIndex()));
    }
    bool IsNeighbor(const TrigC* T) const { return GetT1() == T || GetT2() == T || GetT3() == T; }
    TrigC* GetNextCCWNeighbor(const NodeC& N) const
    {
        return m_N1 == &N ? GetT2() : (m_N2 == &N ? GetT3() : (m_N3 == &N ? GetT1() : nullptr));
    }
    TrigC* GetNextCWNeighbor(const NodeC& N) const
    {
        return m_N1 == &N ? GetT3() : (m_N2 == &N ? GetT1() : (m_N3 == &N ? GetT2() : nullptr));
    }

    void GetFarNode1(NodeC*& rpNode) const { rpNode = GetFarNode(1); }
    void GetFarNode2(NodeC*& rpNode) const { rpNode = GetFarNode(2); }
    void GetFarNode3(NodeC*& rpNode) const { rpNode = GetFarNode(3); }
    NodeC* GetFarNode(int i) const
    {
        const TrigC* Ti = GetT(i);
        if (!Ti)
        {
            return nullptr;
        }
        if (Ti->GetT1() == this) return Ti->m_N1;
        if (Ti->GetT2() == this) return Ti->m_N2;
        if (Ti->GetT3() == this) return Ti->m_N3;
        ThrowInternalError();
    }

    void SetNeighbor(const LineC& L, TrigC* T);
    void SetEdgeConstrained(const NodeC& Na, const NodeC& Nb, bool bConstrained);
    bool IsSideConstrained(int i) const
    {
        if (i < 1 || i > 3)
        {
            ThrowBadIndex(i);
        }
        return (m_aSides[i - 1] & CONSTRAINED_BIT) != 0;
    }
    // The neighbour across side i and the side's constraint bit in one.
    void SetSide(int i, TrigC* T, bool bConstrained)
    {
        if (i < 1 || i > 3)
        {
            ThrowBadIndex(i);
        }
        m_aSides[i - 1] = reinterpret_cast<std::uintptr_t>(T) | (bConstrained ? CONSTRAINED_BIT : 0);
    }
    void SetSideConstrained(int i, bool bConstrained)
    {
        if (i < 1 || i > 3)
        {
            ThrowBadIndex(i);
        }
        std::uintptr_t& rnSide = m_aSides[i - 1];
        rnSide = bConstrained ? (rnSide | CONSTRAINED_BIT) : (rnSide & ~CONSTRAINED_BIT);
    }

    EdgeC* GetEdge(int i) const;
    EdgeC* GetEdge1() const { return GetEdge(1); }
    EdgeC* GetEdge2() const { return GetEdge(2); }
    EdgeC* GetEdge3() const { return GetEdge(3); }
    EdgeC* GetEdge(const NodeC& Na, const NodeC& Nb) const;

    // This triangle keeps (N1, N, N3); the new (N1, N2, N) and (N2, N3, N) go to the caller.
    void Split(NodeC* N, TrigC*& rpA, TrigC*& rpB);
    // Makes the neighbour that named Old across a side name New instead.
    void ReplaceNeighbor(const TrigC* Old, TrigC* New) { SetT(GetNeighborIndex(Old), New); }
    // The side index whose two nodes are Na and Nb in either order, or 0.
    int GetSideIndex(const NodeC& Na, const NodeC& Nb) const
    {
        const auto Joins = [&](const NodeC* P, const NodeC* Q) {
            return (P == &Na && Q == &Nb) || (P == &Nb && Q == &Na);
        };
        if (Joins(m_N2, m_N3)) return 1;
        if (Joins(m_N3, m_N1)) return 2;
        if (Joins(m_N1, m_N2)) return 3;
        return 0;
    }

private:
    static constexpr std::uintptr_t CONSTRAINED_BIT = 1;
    TrigC* Neighbor(int k) const { return reinterpret_cast<TrigC*>(m_aSides[k] & ~CONSTRAINED_BIT); }

    // Each side's neighbour with the side's constraint in the lowest bit, which an aligned
    // triangle's address leaves free: a separate byte would take a triangle from 48 to 56
    // bytes, and a surface holds two triangles a node.
    std::uintptr_t m_aSides[3];
};

// The circle through three nodes in the plan, for the in-circle test.
class CircC
{
public:
    CircC() = default;
    explicit CircC(const TriangleC& T) { SetFromNodes(*T.GetN1(), *T.GetN2(), *T.GetN3()); }
    virtual ~CircC() = default;
    CircC(const CircC&) = delete;
    CircC& operator=(const CircC&) = delete;

    void SetFromNodes(const NodeC& A, const NodeC& B, const NodeC& C);
    // -1 undefined circle, 0 inside, 1 on the circle, 2 outside.
    int Position2D(const NodeC& P) const;
    // How far P lies outside the circle (negative inside), 0 only on it: its sign is exact.
    double Distance2D(const NodeC& P) const;
    enum DepthE
    {
        CD_Outside = 0,  // on the circle or outside it
        CD_Shallow = 1,  // inside by less than EPSILON_1D
        CD_Deep = 2,     // inside by EPSILON_1D or more
        CD_Unknown = 3   // too near a limit, too far apart for whole numbers, or no circle
    };
    // Where P lies as Distance2D would tell it, from whole numbers and without the centre:
    // the power of P against the circle is one quotient of them, and the distance lies
    // between the power over the radius and over twice the radius.
    DepthE DepthOf(const NodeC& P) const;
    // Whether whole numbers decide P's side of the circle, or only rounded ones can.
    bool DecidesExactly(const NodeC& P) const;
    // False for collinear corners, which have no circle.
    bool IsDefined() const { return m_bHasCenter; }
    const NodeC* GetCenter() const;
    double GetRadius() const;

private:
    // Worked out when asked for: the legalisation makes a circle for every triangle it looks
    // at, and DepthOf tells nearly all of its far corners without a centre.
    void KnowExactCenter() const;
    void KnowCenter() const;

    mutable std::optional<NodeC> m_oCenter;
    mutable double m_dRadius = 0.0;
    bool m_bHasCenter = false;
    mutable bool m_bKnowsExactCenter = false;
    double m_dCornerX = 0.0;
    double m_dCornerY = 0.0;
    // The first corner on the node grid, the other two and the centre relative to it, in
    // grid steps: a point's distance then follows from whole numbers.
    long long m_nAX = 0;
    long long m_nAY = 0;
    long long m_nBX = 0;
    long long m_nBY = 0;
    long long m_nCX = 0;
    long long m_nCY = 0;
    int m_nOrientSign = 0;
    // The same in floating point with what DepthOf needs of them for every far corner.
    bool m_bCornersExact = false;
    double m_dBX = 0.0;
    double m_dBY = 0.0;
    double m_dCX = 0.0;
    double m_dCY = 0.0;
    double m_dB2 = 0.0;
    double m_dC2 = 0.0;
    double m_dOrient = 0.0;
    mutable double m_dCenterX = 0.0;
    mutable double m_dCenterY = 0.0;
    mutable double m_dExactRadius = 0.0;
};

enum ConvexHullMethodE
{
    CHM_Trivial = 0,
    CHM_GrahamScan = 1,
    CHM_Reserved = 2
};

// Nodes clockwise about Pivot from the negative X axis, those of one direction in their given
// order; every node lies above Pivot's row or on it to its left.
void SortClockwiseAbout(const NodeC& Pivot, std::vector<NodeC*>& Nodes);

// Divides Nodes into the strict corners of their convex hull, clockwise from the lowest
// node, and all others (inside, on straight hull sides, or at an already taken place).
void GetConvexHull(const std::vector<NodeC*>& Nodes, std::vector<NodeC*>& ConvexHullNodes,
                   std::vector<NodeC*>& InnerNodes, int nMethod);
} // namespace TRI
