#include "TRI_Triangulation.h"

#include "TRI_Delaunay.h"
#include "TRI_Error.h"
#include "UTL/Report.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <memory>
#include <unordered_set>
#include <queue>

namespace TRI
{
namespace
{
// One side of the side walk's order (3, 1, 2): its corners and the neighbours to step to
// when the point lies across it, on its line before its start, or on its line after its end.
struct WalkSideS
{
    int nSide;
    int nFrom;
    int nTo;
    int nBefore;
    int nAfter;
};
constexpr WalkSideS s_aWalkSides[3] = {{3, 1, 2, 2, 1}, {1, 2, 3, 3, 2}, {2, 3, 1, 1, 3}};

constexpr unsigned int s_nTriangleGroups = StatisticsC::SG_Angles | StatisticsC::SG_Areas | StatisticsC::SG_Counts |
                                           StatisticsC::SG_Lengths | StatisticsC::SG_Positions |
                                           StatisticsC::SG_Slopes | StatisticsC::SG_VolumeAtZero;

void DestroyEdges(std::deque<EdgeC*>& Edges)
{
    while (!Edges.empty())
    {
        delete Edges.back();
        Edges.pop_back();
    }
}

NodeC* OtherNode(const LineC& L, const NodeC* N)
{
    return L.GetN1() == N ? L.GetN2() : L.GetN1();
}

// The side of T that is a border side (no neighbour) and the first such in side order.
int FirstFreeSide(const TrigC& T)
{
    return !T.GetT1() ? 1 : (!T.GetT2() ? 2 : 3);
}

// The side of T that starts at corner i in counter-clockwise order.
int SideStartingAt(int i)
{
    return i == 1 ? 3 : (i == 2 ? 1 : 2);
}

struct SideKeyS
{
    const NodeC* pFirst;
    const NodeC* pSecond;
    bool operator==(const SideKeyS& o) const { return pFirst == o.pFirst && pSecond == o.pSecond; }
};
struct SideKeyHashS
{
    std::size_t operator()(const SideKeyS& o) const
    {
        const std::size_t h1 = std::hash<const void*>()(o.pFirst);
        return h1 ^ (std::hash<const void*>()(o.pSecond) + 0x9e3779b97f4a7c15ULL + (h1 << 6) + (h1 >> 2));
    }
};

// A side in canonical direction (the node first by NodeLess leads); bLeft: the triangle
// lies on the left of that direction.
SideKeyS CanonicalSide(const NodeC* A, const NodeC* B, bool& rbLeft)
{
    rbLeft = NodeLess(*A, *B);
    return rbLeft ? SideKeyS{A, B} : SideKeyS{B, A};
}
} // namespace

void StatisticsC::Reset(unsigned int nMask)
{
    StatisticsC oFresh;
    if (nMask & SG_Angles)
    {
        m_bAngleStatsAvailable = false;
        m_dMinAngle2D = oFresh.m_dMinAngle2D;
        m_dMaxAngle2D = oFresh.m_dMaxAngle2D;
    }
    if (nMask & SG_Areas)
    {
        m_bAreaStatsAvailable = false;
        m_dArea2D = m_dArea3D = 0.0;
    }
    if (nMask & SG_Counts)
    {
        m_bCountStatsAvailable = false;
        m_nTrigs = m_nNodes = 0;
    }
    if (nMask & SG_Lengths)
    {
        m_bLengthStatsAvailable = false;
        m_dPerimeter2D = m_dPerimeter3D = m_dLongestSide2D = m_dLongestSide3D = 0.0;
    }
    if (nMask & SG_Positions)
    {
        m_bPositionStatsAvailable = false;
        m_dMinX = m_dMaxX = m_dMinY = m_dMaxY = m_dMinZ = m_dMaxZ = 0.0;
    }
    if (nMask & SG_Slopes)
    {
        m_bSlopeStatsAvailable = false;
        m_dMinSlope = m_dMaxSlope = 0.0;
    }
    if (nMask & SG_VolumeAtZero)
    {
        m_bVolumeAtZeroAvailable = false;
        m_dVolumeAtZero = 0.0;
    }
    if (nMask & SG_StockpileVolume)
    {
        m_bStockpileVolumeAvailable = false;
        m_dStockpileVolume = 0.0;
    }
}

std::size_t TriangulationC::PlaceHashS::operator()(const PlaceS& o) const { return PlaceHash(o.dX, o.dY); }

// ---------------------------------------------------------------------------------------------
// Class basics

TriangulationC::TriangulationC()
    : m_pEventHandler(nullptr), m_NodeTrigs(0), m_bNodeTrigsValid(false), m_bTrimmed(false),
      m_oShuffle(20231u)
{
}

TriangulationC::~TriangulationC()
{
    Clear(false);
}

ConstrainedC::~ConstrainedC() = default;

TriangulationC& TriangulationC::operator=(const TriangulationC& Source)
{
    Copy(Source);
    return *this;
}

void TriangulationC::Copy(const TriangulationC& Source)
{
    CopyFrom(Source);
}

void TriangulationC::Clear(bool bKeepNodes)
{
    if (!bKeepNodes)
    {
        for (NodeC* N : m_Nodes)
        {
            delete N;
        }
    }
    m_Nodes.clear();
    for (TrigC* T : m_Trigs)
    {
        delete T;
    }
    m_Trigs.clear();
    m_StartTrigs.clear();
    m_oStatistics = StatisticsC();
    m_NodeAtPlace.Clear();
    m_bTrimmed = false;
    InvalidateAccelerators();
}

bool TriangulationC::IsValid() const
{
    if (m_Nodes.empty() == m_Trigs.empty())
    {
        return true;
    }
    UTL_ASSERT_TEXT("false");
    return false;
}

void TriangulationC::Notify(int nCode) const
{
    if (m_pEventHandler)
    {
        m_pEventHandler->OnEvent(nCode);
    }
}

NodeC* TriangulationC::AddNodeCopy(const NodeC& N)
{
    NodeC* pCopy = new NodeC(N);
    m_Nodes.push_back(pCopy);
    RememberPlace(pCopy);
    return pCopy;
}

void TriangulationC::RememberPlace(NodeC* N)
{
    m_NodeAtPlace.Insert(N);
}

void TriangulationC::ForgetNode(const NodeC* N)
{
    m_NodeAtPlace.Erase(N);
}

void TriangulationC::InvalidateAccelerators()
{
    m_NodeTrigs.Clear();
    m_bNodeTrigsValid = false;
    m_oStartGrid.Clear();
    ForgetCorners();
}

void TriangulationC::ForgetCorners()
{
    m_bVolumesAsked = false;
    m_nKeptCorners = 0;
    if (m_vCorners.capacity() != 0)
    {
        m_vCorners = std::vector<GridCornerBlockS>();
    }
}

void TriangulationC::TrackCorner(const NodeC* N, TrigC* T)
{
    if (m_bNodeTrigsValid)
    {
        bool bInserted = false;
        m_NodeTrigs.At(N, T, bInserted) = T;
    }
}

void TriangulationC::RebuildNodeTrigs()
{
    m_NodeTrigs = FlatMapC<const void*, TrigC*, PointerHashS>(m_Nodes.size());
    constexpr std::size_t nAhead = 8;
    for (std::size_t t = 0; t < m_Trigs.size(); ++t)
    {
        if (t + nAhead < m_Trigs.size())
        {
            const TrigC* pAhead = m_Trigs[t + nAhead];
            m_NodeTrigs.Prefetch(pAhead->GetN1());
            m_NodeTrigs.Prefetch(pAhead->GetN2());
            m_NodeTrigs.Prefetch(pAhead->GetN3());
            __builtin_prefetch(m_Trigs[std::min(t + 2 * nAhead, m_Trigs.size() - 1)]);
        }
        TrigC* T = m_Trigs[t];
        for (const NodeC* N : {T->GetN1(), T->GetN2(), T->GetN3()})
        {
            bool bInserted = false;
            m_NodeTrigs.At(N, T, bInserted) = T;
        }
    }
    m_bNodeTrigsValid = true;
}

TrigC* TriangulationC::TrigOfNode(const NodeC* N)
{
    const bool bWasValid = m_bNodeTrigsValid;
    if (!bWasValid)
    {
        RebuildNodeTrigs();
    }
    TrigC** ppTrig = m_NodeTrigs.Find(N);
    if (ppTrig && (*ppTrig)->HasNode(*N))
    {
        return *ppTrig;
    }
    if (!bWasValid)
    {
        return nullptr;
    }
    RebuildNodeTrigs();
    ppTrig = m_NodeTrigs.Find(N);
    return ppTrig ? *ppTrig : nullptr;
}

// Every caller has made sure that the quadrilateral is convex on the grid: the legalisation
// by the exact sign of the in-circle test, the forcing of a segment by its own tests.
void TriangulationC::SwapEdge(EdgeC& E)
{
    ForgetCorners();
    NodeC* a = E.GetN1();
    NodeC* b = E.GetN2();
    E.Flip();
    TrackCorner(a, E.GetTL());
    TrackCorner(b, E.GetTR());
}

void TriangulationC::CopyFrom(const TriangulationC& Source)
{
    m_pEventHandler = Source.m_pEventHandler;
    // Nodes and triangles are known by their positions in this triangulation's lists, which
    // keeps the sets small: a side is a pair of node positions.
    FlatMapC<PlaceS, std::uint32_t, PlaceHashS> NodeSet(Source.m_Nodes.size());
    m_Nodes.reserve(m_Nodes.size() + Source.m_Nodes.size());
    m_NodeAtPlace.Reserve(m_Nodes.size() + Source.m_Nodes.size());
    for (const NodeC* N : Source.m_Nodes)
    {
        const auto nAt = static_cast<std::uint32_t>(m_Nodes.size());
        AddNodeCopy(*N);
        bool bInserted = false;
        NodeSet.At(PlaceS{N->GetX(), N->GetY()}, nAt, bInserted);
    }
    // A side seen once waits for its other triangle; a matched one is open again.
    struct OpenSideS
    {
        std::uint32_t nTrig = 0;
        bool bOpen = false;
        bool bLeft = false;
    };
    FlatMapC<std::uint64_t, OpenSideS, SideIndexHashS> EdgeSet(Source.m_Trigs.size() * 3 / 2 + 3);
    m_Trigs.reserve(m_Trigs.size() + Source.m_Trigs.size());
    const auto Find = [&NodeSet](const NodeC* N) { return *NodeSet.Find(PlaceS{N->GetX(), N->GetY()}); };
    for (const TrigC* S : Source.m_Trigs)
    {
        const std::uint32_t an[3] = {Find(S->GetN1()), Find(S->GetN2()), Find(S->GetN3())};
        NodeC* aN[3] = {m_Nodes[an[0]], m_Nodes[an[1]], m_Nodes[an[2]]};
        TrigC* T = new TrigC(aN[0], aN[1], aN[2]);
        const auto nTrig = static_cast<std::uint32_t>(m_Trigs.size());
        m_Trigs.push_back(T);
        for (int i = 1; i <= 3; ++i)
        {
            const int a = i % 3, b = (i + 1) % 3;
            const bool bLeft = NodeLess(*aN[a], *aN[b]);
            const std::uint64_t nKey = bLeft ? (std::uint64_t(an[a]) << 32 | an[b]) : (std::uint64_t(an[b]) << 32 | an[a]);
            bool bInserted = false;
            OpenSideS& oOpen = EdgeSet.At(nKey, OpenSideS{nTrig, true, bLeft}, bInserted);
            if (bInserted || !oOpen.bOpen)
            {
                oOpen = OpenSideS{nTrig, true, bLeft};
                continue;
            }
            TrigC* TN = oOpen.bLeft != bLeft ? m_Trigs[oOpen.nTrig] : nullptr;
            if (TN)
            {
                T->SetT(i, TN);
                TN->SetT(TN->GetSideIndex(*aN[a], *aN[b]), T);
            }
            else
            {
                UTL_ASSERT_TEXT("TN != 0");
            }
            oOpen.bOpen = false;
        }
    }
    m_bTrimmed = m_bTrimmed || Source.m_bTrimmed;
    InvalidateAccelerators();
    if (!Source.m_StartTrigs.empty())
    {
        RebuildStartTrigs();
    }
}

void TriangulationC::TakeOver(TriangulationC& Source)
{
    if (!m_Nodes.empty() || !m_Trigs.empty() || &Source == this)
    {
        Copy(Source);
        return;
    }
    m_pEventHandler = Source.m_pEventHandler;
    m_Nodes.swap(Source.m_Nodes);
    m_Trigs.swap(Source.m_Trigs);
    std::swap(m_NodeAtPlace, Source.m_NodeAtPlace);
    const bool bHadStartTrigs = !Source.m_StartTrigs.empty();
    // A copy carries no constraint.
    for (TrigC* T : m_Trigs)
    {
        for (int i = 1; i <= 3; ++i)
        {
            T->SetSideConstrained(i, false);
        }
    }
    m_bTrimmed = m_bTrimmed || Source.m_bTrimmed;
    InvalidateAccelerators();
    if (bHadStartTrigs)
    {
        RebuildStartTrigs();
    }
    Source.Clear(false);
}

// ---------------------------------------------------------------------------------------------
// Start grid of the insertion walks

void TriangulationC::StartGridS::Reset(double dMinXIn, double dMinYIn, double dMaxX, double dMaxY,
                                       std::size_t nExpected)
{
    dMinX = dMinXIn;
    dMinY = dMinYIn;
    dSpan = std::max({dMaxX - dMinX, dMaxY - dMinY, EPSILON_1D});
    std::size_t nLevels = 1;
    // About two nodes per cell of the finest level.
    while (nLevels < 11 && (std::size_t(1) << (2 * (nLevels - 1))) * 2 < nExpected)
    {
        ++nLevels;
    }
    vLevels.assign(nLevels, {});
    for (std::size_t l = 0; l < nLevels; ++l)
    {
        vLevels[l].assign(std::size_t(1) << (2 * l), nullptr);
    }
}

// The column and row on the finest level; a coarser level's are these halved once a level,
// since scaling the place's share of the span by a power of two is exact.
std::pair<std::size_t, std::size_t> TriangulationC::StartGridS::FinestCellOf(const NodeC& N) const
{
    const double dCells = static_cast<double>(std::size_t(1) << (vLevels.size() - 1));
    const auto Index = [dCells](double dOffset, double dSpanIn) {
        const double dCell = std::floor(dOffset / dSpanIn * dCells);
        // A place that is no number starts in the first cell; its location refuses it.
        return static_cast<std::size_t>(dCell > 0.0 ? std::min(dCell, dCells - 1.0) : 0.0);
    };
    return {Index(N.GetX() - dMinX, dSpan), Index(N.GetY() - dMinY, dSpan)};
}

void TriangulationC::StartGridS::Put(const NodeC& N, TrigC* T)
{
    const std::pair<std::size_t, std::size_t> oFinest = FinestCellOf(N);
    for (std::size_t l = 0; l < vLevels.size(); ++l)
    {
        const std::size_t nShift = vLevels.size() - 1 - l;
        vLevels[l][(oFinest.second >> nShift) * (std::size_t(1) << l) + (oFinest.first >> nShift)] = T;
    }
}

TrigC* TriangulationC::StartGridS::Find(const NodeC& N) const
{
    const std::pair<std::size_t, std::size_t> oFinest = FinestCellOf(N);
    for (std::size_t l = vLevels.size(); l-- > 0;)
    {
        const std::size_t nShift = vLevels.size() - 1 - l;
        if (TrigC* T = vLevels[l][(oFinest.second >> nShift) * (std::size_t(1) << l) + (oFinest.first >> nShift)])
        {
            return T;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Point location

void TriangulationC::Locate(const NodeC& N, NodeC*& rpNode, EdgeC*& rpEdge, TrigC*& rpTrig, TrigC* pStart,
                            int nSelector)
{
    rpNode = nullptr;
    rpEdge = nullptr;
    rpTrig = nullptr;
    if (nSelector == 1)
    {
        throw LogicalErrorC(20011);
    }
    if (nSelector < 0 || nSelector > 4)
    {
        throw RuntimeErrorC(30001);
    }
    if (m_Trigs.empty())
    {
        return;
    }
    if (nSelector == 0)
    {
        CheckStart(N, pStart ? pStart : m_Trigs.back(), rpNode, rpEdge, rpTrig);
        return;
    }
    const auto Walk = [&](TrigC* T) {
        switch (nSelector)
        {
        case 2: return RecursiveWalk(N, T, rpNode, rpEdge, rpTrig);
        case 3: return SideWalk(N, T, rpNode, rpEdge, rpTrig);
        default: return CentroidWalk(N, T, rpNode, rpEdge, rpTrig);
        }
    };
    bool bEnded = true;
    if (m_StartTrigs.empty())
    {
        bEnded = Walk(pStart ? pStart : m_Trigs.back());
    }
    else
    {
        for (TrigC* S : m_StartTrigs)
        {
            bEnded = Walk(S);
            if (!bEnded || rpNode || rpEdge || rpTrig)
            {
                break;
            }
        }
    }
    const bool bFound = rpNode || rpEdge || rpTrig;
    // A walk that ran past its bound, or one that left a trimmed (possibly concave) mesh,
    // is settled by a search that always ends.
    if (!bEnded || (!bFound && m_bTrimmed))
    {
        ScanLocate(N, rpNode, rpEdge, rpTrig);
    }
}

void TriangulationC::CheckStart(const NodeC& N, TrigC* T, NodeC*& rpNode, EdgeC*& rpEdge, TrigC*& rpTrig) const
{
    for (TrigC* pCandidate : {T, m_Trigs.back()})
    {
        const int nWhere = pCandidate->Locate2D(N);
        if (nWhere == TriangleC::TLP_Out)
        {
            continue;
        }
        if (nWhere == TriangleC::TLP_In)
        {
            rpTrig = pCandidate;
        }
        else if (nWhere <= TriangleC::TLP_OnSide3)
        {
            rpEdge = pCandidate->GetEdge(nWhere - TriangleC::TLP_OnSide1 + 1);
        }
        else
        {
            rpNode = pCandidate->GetN(nWhere - TriangleC::TLP_OnN1 + 1);
        }
        return;
    }
    throw RuntimeErrorC(30001);
}

void TriangulationC::ScanLocate(const NodeC& N, NodeC*& rpNode, EdgeC*& rpEdge, TrigC*& rpTrig) const
{
    delete rpEdge;
    rpNode = nullptr;
    rpEdge = nullptr;
    rpTrig = nullptr;
    for (TrigC* T : m_Trigs)
    {
        const int nWhere = T->Locate2D(N);
        if (nWhere == TriangleC::TLP_Out)
        {
            continue;
        }
        if (nWhere == TriangleC::TLP_In)
        {
            rpTrig = T;
        }
        else if (nWhere <= TriangleC::TLP_OnSide3)
        {
            rpEdge = T->GetEdge(nWhere - TriangleC::TLP_OnSide1 + 1);
        }
        else
        {
            rpNode = T->GetN(nWhere - TriangleC::TLP_OnN1 + 1);
        }
        return;
    }
}

bool TriangulationC::SideWalk(const NodeC& N, TrigC* T, NodeC*& rpNode, EdgeC*& rpEdge, TrigC*& rpTrig) const
{
    // Each place on the grid once, not once for every side that it is tested against.
    const GridPointS oPoint = ToGrid(N);
    for (std::size_t nSteps = WalkBound(); T; --nSteps)
    {
        if (nSteps == 0)
        {
            return false;
        }
        TrigC* pNext = nullptr;
        bool bInside = true;
        const GridPointS aCorners[3] = {ToGrid(*T->GetN1()), ToGrid(*T->GetN2()), ToGrid(*T->GetN3())};
        for (const WalkSideS& oSide : s_aWalkSides)
        {
            NodeC* pFrom = T->GetN(oSide.nFrom);
            NodeC* pTo = T->GetN(oSide.nTo);
            // What the side's line would throw on.
            if (pFrom->IsEqual2D(*pTo))
            {
                throw RuntimeErrorC(30004);
            }
            // Only a place within a grid step of the side's line needs the line's finer cases.
            const int nGridSide = GridSide(aCorners[oSide.nFrom - 1], aCorners[oSide.nTo - 1], oPoint);
            if (nGridSide > 0)
            {
                continue;
            }
            const int nWhere = nGridSide < 0 ? static_cast<int>(LineC::LRP_Right) : LineC(pFrom, pTo).Side2D(N);
            bInside = false;
            switch (nWhere)
            {
            case LineC::LRP_Right: pNext = T->GetT(oSide.nSide); break;
            case LineC::LRP_OnBefore: pNext = T->GetT(oSide.nBefore); break;
            case LineC::LRP_OnAfter: pNext = T->GetT(oSide.nAfter); break;
            case LineC::LRP_On: rpEdge = T->GetEdge(oSide.nSide); return true;
            case LineC::LRP_OnN1: rpNode = T->GetN(oSide.nFrom); return true;
            default: rpNode = T->GetN(oSide.nTo); return true;
            }
            break;
        }
        if (bInside)
        {
            rpTrig = T;
            return true;
        }
        T = pNext;
    }
    return true;
}

// The recursive walk's classification, walked as a loop: positions on a side's line beyond
// its ends do not steer it, except on the last side tested.
bool TriangulationC::RecursiveWalk(const NodeC& N, TrigC* T, NodeC*& rpNode, EdgeC*& rpEdge, TrigC*& rpTrig) const
{
    for (std::size_t nSteps = WalkBound(); T; --nSteps)
    {
        if (nSteps == 0)
        {
            return false;
        }
        TrigC* pNext = nullptr;
        bool bInside = true;
        for (int k = 0; k < 3 && bInside; ++k)
        {
            const WalkSideS& oSide = s_aWalkSides[k];
            const LineC oLine(T->GetN(oSide.nFrom), T->GetN(oSide.nTo));
            const int eSide = oLine.Side2D(N);
            const bool bBeyond = eSide == LineC::LRP_OnBefore || eSide == LineC::LRP_OnAfter;
            if (eSide == LineC::LRP_Left || (bBeyond && k < 2))
            {
                continue;
            }
            bInside = false;
            switch (eSide)
            {
            case LineC::LRP_Right: pNext = T->GetT(oSide.nSide); break;
            case LineC::LRP_OnBefore:
            case LineC::LRP_OnAfter:
                UTL_ASSERT_TEXT("LineC::LRP_OnAfter != eSide && LineC::LRP_OnBefore != eSide");
                pNext = T->GetT(eSide == LineC::LRP_OnBefore ? oSide.nBefore : oSide.nAfter);
                break;
            case LineC::LRP_On: rpEdge = T->GetEdge(oSide.nSide); return true;
            case LineC::LRP_OnN1: rpNode = T->GetN(oSide.nFrom); return true;
            case LineC::LRP_OnN2: rpNode = T->GetN(oSide.nTo); return true;
            default: throw RuntimeErrorC(30001);
            }
        }
        if (bInside)
        {
            rpTrig = T;
            return true;
        }
        T = pNext;
    }
    return true;
}

bool TriangulationC::CentroidWalk(const NodeC& N, TrigC* T, NodeC*& rpNode, EdgeC*& rpEdge, TrigC*& rpTrig) const
{
    NodeC* pTarget = const_cast<NodeC*>(&N);
    for (std::size_t nSteps = WalkBound(); T; --nSteps)
    {
        if (nSteps == 0)
        {
            return false;
        }
        NodeC* pCentroid = nullptr;
        std::unique_ptr<NodeC> pHold;
        try
        {
            T->GetCentroid(pCentroid);
        }
        catch (...)
        {
            delete pCentroid;
            throw;
        }
        pHold.reset(pCentroid);
        if (N.IsEqual2D(*pCentroid))
        {
            rpTrig = T;
            return true;
        }
        const LineC L(pCentroid, pTarget);
        const std::unique_ptr<LineC> pSide1(T->GetLine(1));
        switch (L.Intersect2D(*pSide1))
        {
        case LineC::LLI_SingleIntersection:
        case LineC::LLI_TouchedBy: T = T->GetT1(); continue;
        case LineC::LLI_TouchesTo: rpEdge = T->GetEdge1(); return true;
        case LineC::LLI_Connected: rpNode = N.IsEqual2D(*T->GetN2()) ? T->GetN2() : T->GetN3(); return true;
        case LineC::LLI_NoIntersection: break;
        default: throw RuntimeErrorC(30000);
        }
        const std::unique_ptr<LineC> pSide2(T->GetLine(2));
        switch (L.Intersect2D(*pSide2))
        {
        case LineC::LLI_SingleIntersection:
        case LineC::LLI_TouchedBy: T = T->GetT2(); continue;
        case LineC::LLI_TouchesTo: rpEdge = T->GetEdge2(); return true;
        case LineC::LLI_Connected: rpNode = T->GetN1(); return true;
        case LineC::LLI_NoIntersection: break;
        default: throw RuntimeErrorC(30000);
        }
        const std::unique_ptr<LineC> pSide3(T->GetLine(3));
        switch (L.Intersect2D(*pSide3))
        {
        case LineC::LLI_SingleIntersection: T = T->GetT3(); continue;
        case LineC::LLI_TouchesTo: rpEdge = T->GetEdge3(); return true;
        case LineC::LLI_NoIntersection: rpTrig = T; return true;
        default: throw RuntimeErrorC(30000);
        }
    }
    return true;
}

bool TriangulationC::NodeSideWalk(const NodeC* N, TrigC* T, TrigC*& rpTrig) const
{
    for (std::size_t nSteps = WalkBound(); T; --nSteps)
    {
        if (nSteps == 0)
        {
            return false;
        }
        if (T->HasNode(*N))
        {
            rpTrig = T;
            return true;
        }
        TrigC* pNext = nullptr;
        for (int k = 0; k < 3; ++k)
        {
            const WalkSideS& oSide = s_aWalkSides[k];
            const LineC oLine(T->GetN(oSide.nFrom), T->GetN(oSide.nTo));
            const int eSide = oLine.Side2D(*N);
            if (eSide == LineC::LRP_Right)
            {
                pNext = T->GetT(oSide.nSide);
                break;
            }
            if (eSide == LineC::LRP_OnBefore || eSide == LineC::LRP_OnAfter)
            {
                if (k == 0)
                {
                    continue;
                }
                throw RuntimeErrorC(30001);
            }
            if (eSide != LineC::LRP_Left)
            {
                return true;
            }
        }
        if (!pNext)
        {
            return true;
        }
        T = pNext;
    }
    return true;
}

void TriangulationC::FindTrigWithNode(const NodeC* N, TrigC*& rpTrig, TrigC* pStart, int nSelector)
{
    rpTrig = nullptr;
    if (nSelector == 1 || nSelector == 2)
    {
        throw LogicalErrorC(20011);
    }
    if (nSelector < 0 || nSelector > 4)
    {
        throw RuntimeErrorC(30001);
    }
    if (m_Trigs.empty())
    {
        return;
    }
    TrigC* pFirst = pStart ? pStart : m_Trigs.back();
    if (nSelector == 0)
    {
        if (pFirst->HasNode(*N))
        {
            rpTrig = pFirst;
            return;
        }
        const auto it = std::find_if(m_Trigs.rbegin(), m_Trigs.rend(), [N](const TrigC* T) { return T->HasNode(*N); });
        rpTrig = it == m_Trigs.rend() ? nullptr : *it;
        return;
    }
    if (nSelector == 4)
    {
        // A node knows its triangles; no walk through thin triangles is needed.
        rpTrig = TrigOfNode(N);
        return;
    }
    bool bEnded = true;
    if (m_StartTrigs.empty())
    {
        bEnded = NodeSideWalk(N, pFirst, rpTrig);
    }
    else
    {
        for (TrigC* S : m_StartTrigs)
        {
            bEnded = NodeSideWalk(N, S, rpTrig);
            if (!bEnded || rpTrig)
            {
                break;
            }
        }
    }
    if (!bEnded || (!rpTrig && m_bTrimmed))
    {
        rpTrig = TrigOfNode(N);
    }
}

NodeC* TriangulationC::FindNode(const NodeC& N) const
{
    return m_NodeAtPlace.Find(N.GetX(), N.GetY());
}

TrigC* TriangulationC::FindFirstTrig(const LineC& L)
{
    NodeC* N1 = L.GetN1();
    TrigC* T0 = nullptr;
    FindTrigWithNode(N1, T0, nullptr, 4);
    if (!T0)
    {
        return nullptr;
    }
    TrigC* T = T0;
    for (std::size_t nSteps = m_Trigs.size(); nSteps > 0; --nSteps)
    {
        TrigC* pNext = T->GetNextCCWNeighbor(*N1);
        if (!pNext || pNext == T0)
        {
            break;
        }
        T = pNext;
    }
    if (!(T->GetNextCCWNeighbor(*N1) == T0 || T->GetNextCCWNeighbor(*N1) == nullptr))
    {
        UTL_ASSERT_TEXT("T != 0 && ( T->GetNextCCWNeighbor( *N1 ) == T1 || T->GetNextCCWNeighbor( *N1 ) == 0 )");
    }
    TrigC* pFirst = T;
    for (std::size_t nSteps = m_Trigs.size(); T && nSteps > 0; --nSteps)
    {
        // The segment enters the triangle whose corner at N1 holds its direction, decided on
        // the grid: within the tolerance a node just behind N1 would make the far side of
        // another triangle touch the segment's line, and the segment would start there.
        const int i = T->GetNodeIndex(*N1);
        const NodeC& u = *T->GetN(i % 3 + 1);
        const NodeC& v = *T->GetN((i + 1) % 3 + 1);
        if (ExactOrientSign(*N1, u, *L.GetN2()) >= 0 && ExactOrientSign(*N1, v, *L.GetN2()) <= 0)
        {
            return T;
        }
        T = T->GetNextCWNeighbor(*N1);
        if (T == pFirst)
        {
            break;
        }
    }
    return nullptr;
}

void TriangulationC::WalkBorder(const BorderVisitT& fnVisit) const
{
    const auto itFirst = std::find_if(m_Trigs.begin(), m_Trigs.end(), [](const TrigC* T) { return T->IsNeighbor(nullptr); });
    if (itFirst == m_Trigs.end())
    {
        UTL_ASSERT_TEXT("TrigIter != m_Trigs.end()");
        return;
    }
    TrigC* T = *itFirst;
    const int nFirstSide = FirstFreeSide(*T);
    fnVisit(T, nFirstSide);
    const std::unique_ptr<LineC> pFirst(T->GetLine(nFirstSide));
    const NodeC* S = pFirst->GetN1();
    const NodeC* N = pFirst->GetN2();
    // A border has at most one side per triangle side; more means a broken mesh.
    for (std::size_t nSides = 3 * m_Trigs.size(); N != S; --nSides)
    {
        if (nSides == 0)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        for (std::size_t nTurns = m_Trigs.size(); nTurns > 0; --nTurns)
        {
            TrigC* pNext = T->GetNextCWNeighbor(*N);
            if (!pNext)
            {
                break;
            }
            if (!pNext->IsNode(*N))
            {
                UTL_ASSERT_TEXT("NextT->IsNode( *N )");
            }
            T = pNext;
        }
        if (!T->IsNode(*N))
        {
            UTL_ASSERT_TEXT("T->IsNode( *N )");
            return;
        }
        const int nSide = SideStartingAt(T->GetNodeIndex(*N));
        fnVisit(T, nSide);
        const std::unique_ptr<LineC> pSide(T->GetLine(nSide));
        N = pSide->GetN2();
    }
}

void TriangulationC::GetOuterEdges(std::vector<EdgeC*>& Edges) const
{
    Edges.clear();
    if (m_Trigs.empty())
    {
        return;
    }
    WalkBorder([&Edges](TrigC* T, int nSide) {
        EdgeC* E = T->GetEdge(nSide);
        if (E->GetTR())
        {
            UTL_ASSERT_TEXT("0 == E->GetTR()");
        }
        Edges.push_back(E);
    });
}

void TriangulationC::GetOuterRing(std::vector<NodeC*>& Ring) const
{
    Ring.clear();
    if (m_Trigs.empty())
    {
        return;
    }
    WalkBorder([&Ring](TrigC* T, int nSide) {
        const std::unique_ptr<LineC> pSide(T->GetLine(nSide));
        if (Ring.empty())
        {
            Ring.push_back(pSide->GetN1());
        }
        Ring.push_back(pSide->GetN2());
    });
    if (Ring.size() > 1 && Ring.back() == Ring.front())
    {
        Ring.pop_back();
    }
}

void TriangulationC::RebuildStartTrigs()
{
    m_StartTrigs.clear();
    if (m_Trigs.empty())
    {
        return;
    }
    std::vector<EdgeC*> Edges;
    GetOuterEdges(Edges);
    if (!Edges.empty())
    {
        const EdgeC* P = Edges.back();
        bool bFlag = true;
        for (const EdgeC* C : Edges)
        {
            if (Orient2D(*P->GetN1(), *P->GetN2(), *C->GetN2()) < 0.0)
            {
                if (bFlag)
                {
                    m_StartTrigs.push_back(P->GetTL());
                }
                m_StartTrigs.push_back(C->GetTL());
                bFlag = false;
            }
            else
            {
                bFlag = true;
            }
            P = C;
        }
    }
    if (!m_StartTrigs.empty() && m_StartTrigs.front() == m_StartTrigs.back() && m_StartTrigs.size() > 1)
    {
        m_StartTrigs.pop_back();
    }
    for (EdgeC* E : Edges)
    {
        delete E;
    }
    for (std::size_t i = 1; i < m_StartTrigs.size(); ++i)
    {
        std::swap(m_StartTrigs[i], m_StartTrigs[m_oShuffle() % (i + 1)]);
    }
}

// ---------------------------------------------------------------------------------------------
// Node insertion and legalisation

void TriangulationC::BuildHullFan(const std::vector<NodeC*>& Nodes, std::vector<NodeC*>& InnerNodes,
                                  std::deque<TrigC*>* pQueue)
{
    Notify(0);
    Clear(false);
    std::vector<NodeC*> Hull;
    GetConvexHull(Nodes, Hull, InnerNodes, CHM_GrahamScan);
    if (Hull.size() < 3)
    {
        throw LogicalErrorC(20009);
    }
    Notify(1);
    Notify(1);
    Notify(1);
    m_Nodes.reserve(Nodes.size());
    m_Trigs.reserve(2 * Nodes.size());
    m_NodeAtPlace.Reserve(Nodes.size());
    NodeC* H0 = AddNodeCopy(*Hull[0]);
    NodeC* H1 = AddNodeCopy(*Hull[1]);
    NodeC* H2 = AddNodeCopy(*Hull[2]);
    m_Trigs.push_back(new TrigC(H0, H2, H1));
    NodeC* pPrevious = H2;
    for (std::size_t k = 3; k < Hull.size(); ++k)
    {
        Notify(1);
        NodeC* Hk = new NodeC(*Hull[k]);
        TrigC* pPreviousTrig = m_Trigs.back();
        TrigC* Tk = nullptr;
        try
        {
            Tk = new TrigC(H0, Hk, pPrevious, nullptr, pPreviousTrig, nullptr);
        }
        catch (...)
        {
            delete Hk;
            throw;
        }
        pPreviousTrig->SetT(3, Tk);
        m_Nodes.push_back(Hk);
        RememberPlace(Hk);
        m_Trigs.push_back(Tk);
        if (pQueue && k % 2 == 1)
        {
            pQueue->push_back(Tk);
        }
        pPrevious = Hk;
    }
    double dMinX = H0->GetX(), dMaxX = dMinX, dMinY = H0->GetY(), dMaxY = dMinY;
    for (const NodeC* H : Hull)
    {
        dMinX = std::min(dMinX, H->GetX());
        dMaxX = std::max(dMaxX, H->GetX());
        dMinY = std::min(dMinY, H->GetY());
        dMaxY = std::max(dMaxY, H->GetY());
    }
    m_oStartGrid.Reset(dMinX, dMinY, dMaxX, dMaxY, Nodes.size());
}

void TriangulationC::Triangulate(const std::vector<NodeC*>& Nodes, std::vector<NodeC*>* pCoincident, int nSearch)
{
    std::vector<NodeC*> Inner;
    BuildHullFan(Nodes, Inner, nullptr);
    InsertNodes(Inner, pCoincident, nSearch);
}

void TriangulationC::InsertNodes(const std::vector<NodeC*>& Nodes, std::vector<NodeC*>* pCoincident, int nSearch)
{
    if (m_Trigs.empty())
    {
        throw LogicalErrorC(20007);
    }
    if (!m_oStartGrid.IsReady() && !m_bTrimmed)
    {
        double dMinX = m_Nodes[0]->GetX(), dMaxX = dMinX, dMinY = m_Nodes[0]->GetY(), dMaxY = dMinY;
        for (const NodeC* N : m_Nodes)
        {
            dMinX = std::min(dMinX, N->GetX());
            dMaxX = std::max(dMaxX, N->GetX());
            dMinY = std::min(dMinY, N->GetY());
            dMaxY = std::max(dMaxY, N->GetY());
        }
        m_oStartGrid.Reset(dMinX, dMinY, dMaxX, dMaxY, m_Nodes.size() + Nodes.size());
    }
    // The nodes come in the order of the hull's sweep, scattered over the caller's memory:
    // each is asked for a few insertions ahead.
    constexpr std::size_t nAhead = 4;
    for (std::size_t i = 0; i < Nodes.size(); ++i)
    {
        if (i + 2 * nAhead < Nodes.size())
        {
            __builtin_prefetch(Nodes[i + 2 * nAhead]);
        }
        if (i + nAhead < Nodes.size() && Nodes[i + nAhead])
        {
            const NodeC& oAhead = *Nodes[i + nAhead];
            m_NodeAtPlace.Prefetch(oAhead.GetX(), oAhead.GetY());
        }
        NodeC* N = Nodes[i];
        Notify(1);
        if (!N)
        {
            UTL_ASSERT_TEXT("0 != *NodesIter");
            continue;
        }
        InsertNode(N, pCoincident, nSearch);
    }
    Notify(3);
}

namespace
{
// The exact orientation of N against sides 1, 2 and 3 of T.
std::array<int, 3> ExactSides(const TrigC& T, const NodeC& N)
{
    return {ExactOrientSign(*T.GetN2(), *T.GetN3(), N), ExactOrientSign(*T.GetN3(), *T.GetN1(), N),
            ExactOrientSign(*T.GetN1(), *T.GetN2(), N)};
}

// The triangle that holds N exactly (inside or on its sides), searched outwards from T.
TrigC* ExactTrigNear(TrigC* T, const NodeC& N)
{
    std::vector<TrigC*> vOpen{T};
    std::unordered_set<const TrigC*> oSeen{T};
    for (std::size_t i = 0; i < vOpen.size(); ++i)
    {
        const std::array<int, 3> aSides = ExactSides(*vOpen[i], N);
        if (aSides[0] >= 0 && aSides[1] >= 0 && aSides[2] >= 0)
        {
            return vOpen[i];
        }
        for (int k = 1; k <= 3; ++k)
        {
            TrigC* U = vOpen[i]->GetT(k);
            if (U && oSeen.insert(U).second)
            {
                vOpen.push_back(U);
            }
        }
    }
    return nullptr;
}

// Splitting T's side from x to y (in T's counter-clockwise order) at N gives (P, x, N) and
// (P, N, y), P being T's corner opposite the side.
bool HalvesTurnLeft(const TrigC* T, const NodeC& x, const NodeC& y, const NodeC& N)
{
    if (!T)
    {
        return true;
    }
    const NodeC& P = *T->GetN(T->GetSideIndex(x, y));
    return ExactOrientSign(P, x, N) > 0 && ExactOrientSign(P, N, y) > 0;
}

// E is a border side and N lies strictly inside its triangle.
bool IsInsideBorderSide(const EdgeC& E, const NodeC& N)
{
    const TrigC* T = E.GetTL() ? E.GetTL() : E.GetTR();
    if (E.GetTL() && E.GetTR())
    {
        return false;
    }
    const std::array<int, 3> aSides = ExactSides(*T, N);
    return aSides[0] > 0 && aSides[1] > 0 && aSides[2] > 0;
}

bool SplitKeepsOrientation(const EdgeC& E, const NodeC& N)
{
    return HalvesTurnLeft(E.GetTL(), *E.GetN1(), *E.GetN2(), N) && HalvesTurnLeft(E.GetTR(), *E.GetN2(), *E.GetN1(), N);
}
} // namespace

void TriangulationC::InsertNode(NodeC* N, std::vector<NodeC*>* pCoincident, int nSearch)
{
    if (m_Trigs.empty())
    {
        throw LogicalErrorC(20007);
    }
    NodeC* pNode = nullptr;
    EdgeC* pEdge = nullptr;
    TrigC* pTrig = nullptr;
    // Starting near the node keeps each walk short whatever the insertion order.
    TrigC* pStart = m_oStartGrid.IsReady() ? m_oStartGrid.Find(*N) : nullptr;
    try
    {
        Locate(*N, pNode, pEdge, pTrig, pStart ? pStart : m_Trigs.back(), nSearch);
    }
    catch (const RuntimeErrorC&)
    {
        Clear(false);
        throw;
    }
    const std::unique_ptr<EdgeC> pHoldEdge(pEdge);
    const int nSet = (pNode ? 1 : 0) + (pEdge ? 1 : 0) + (pTrig ? 1 : 0);
    if (nSet > 1)
    {
        throw LogicalErrorC(20008);
    }
    if (nSet == 0)
    {
        // Near the sharp corner of a thin triangle a node can lie within the tolerance of
        // a side's line beyond its end in every triangle about it; only a node outside
        // every triangle is outside.
        InsertWhereItLies(N, pCoincident, pStart ? pStart : m_Trigs.back());
    }
    else if (pNode)
    {
        if (pCoincident)
        {
            pCoincident->push_back(N);
        }
    }
    else if (pEdge && (!SplitKeepsOrientation(*pEdge, *N) || IsInsideBorderSide(*pEdge, *N)))
    {
        // Within the tolerance of the side but off its line: next to a corner of a thin
        // triangle the split would turn a triangle clockwise, and on the border it would move
        // the border inside, away from the later nodes of a straight row. The node goes
        // where it lies exactly.
        InsertWhereItLies(N, pCoincident, pEdge->GetTL() ? pEdge->GetTL() : pEdge->GetTR());
    }
    else if (pEdge)
    {
        InsertNodeOnEdge(*N, *pEdge);
    }
    else
    {
        InsertNodeInTriangle(*N, pTrig);
    }
}

void TriangulationC::InsertWhereItLies(NodeC* N, std::vector<NodeC*>* pCoincident, TrigC* pNear)
{
    TrigC* T = ExactTrigNear(pNear, *N);
    if (!T)
    {
        throw LogicalErrorC(20008);
    }
    for (int i = 1; i <= 3; ++i)
    {
        if (T->GetN(i)->IsEqual2D(*N))
        {
            if (pCoincident)
            {
                pCoincident->push_back(N);
            }
            return;
        }
    }
    const std::array<int, 3> aSides = ExactSides(*T, *N);
    const int nSide = static_cast<int>(std::find(aSides.begin(), aSides.end(), 0) - aSides.begin()) + 1;
    if (nSide > 3)
    {
        InsertNodeInTriangle(*N, T);
        return;
    }
    const std::unique_ptr<EdgeC> pEdge(T->GetEdge(nSide));
    InsertNodeOnEdge(*N, *pEdge);
}

void TriangulationC::InsertNodeInTriangle(const NodeC& N, TrigC* T)
{
    InsertInTriangle(N, T, true);
}

void TriangulationC::InsertNodeOnEdge(const NodeC& N, const EdgeC& E)
{
    InsertOnEdge(N, E, true);
}

void TriangulationC::InsertInTriangle(const NodeC& N, TrigC* T, bool bSinglePass)
{
    if (IsEmpty())
    {
        UTL_ASSERT_TEXT("!IsEmpty()");
    }
    ForgetCorners();
    const bool bWasBorder = T->IsNeighbor(nullptr);
    NodeC* pOldN2 = T->GetN2();
    std::unique_ptr<NodeC> pCopy(new NodeC(N));
    TrigC* A = nullptr;
    TrigC* B = nullptr;
    T->Split(pCopy.get(), A, B);
    NodeC* pNew = pCopy.release();
    m_Nodes.push_back(pNew);
    RememberPlace(pNew);
    m_Trigs.push_back(A);
    m_Trigs.push_back(B);
    TrackCorner(pOldN2, A);
    TrackCorner(pNew, T);
    if (m_oStartGrid.IsReady())
    {
        m_oStartGrid.Put(*pNew, T);
    }
    std::vector<TrigC*>& Queue = FreshQueue();
    Queue.insert(Queue.end(), {T, A, B});
    LegalizeQueue(Queue, bSinglePass);
    if (bWasBorder && !T->IsNeighbor(nullptr) && !m_StartTrigs.empty())
    {
        const auto it = std::find(m_StartTrigs.begin(), m_StartTrigs.end(), T);
        if (it != m_StartTrigs.end())
        {
            m_StartTrigs.erase(it);
            if (A->IsNeighbor(nullptr))
            {
                m_StartTrigs.push_back(A);
            }
            else if (B->IsNeighbor(nullptr))
            {
                m_StartTrigs.push_back(B);
            }
            else
            {
                throw RuntimeErrorC(30001);
            }
        }
    }
}

void TriangulationC::InsertOnEdge(const NodeC& N, const EdgeC& E, bool bSinglePass)
{
    if (IsEmpty())
    {
        UTL_ASSERT_TEXT("!IsEmpty()");
    }
    if (!E.GetTL() && !E.GetTR())
    {
        UTL_ASSERT_TEXT("0 != E.GetTL() || 0 != E.GetTR()");
    }
    ForgetCorners();
    EdgeC oEdge(E);
    NodeC* a = E.GetN1();
    NodeC* b = E.GetN2();
    const bool bBorder = !E.GetTL() || !E.GetTR();
    TrigC* pOnly = E.GetTR() ? E.GetTR() : E.GetTL();
    std::unique_ptr<NodeC> pCopy(new NodeC(N));
    TrigC* A = nullptr;
    TrigC* B = nullptr;
    oEdge.Split(pCopy.get(), A, B);
    NodeC* pNew = pCopy.release();
    m_Nodes.push_back(pNew);
    RememberPlace(pNew);
    m_Trigs.push_back(A);
    if (B)
    {
        m_Trigs.push_back(B);
    }
    if (B)
    {
        TrackCorner(a, A);
        TrackCorner(b, B);
        TrackCorner(pNew, E.GetTL());
    }
    else
    {
        TrackCorner(E.GetTR() ? b : a, A);
        TrackCorner(pNew, pOnly);
    }
    if (m_oStartGrid.IsReady())
    {
        m_oStartGrid.Put(*pNew, A);
    }
    std::vector<TrigC*>& Queue = FreshQueue();
    for (TrigC* T : {E.GetTL(), E.GetTR(), A, B})
    {
        if (T)
        {
            Queue.push_back(T);
        }
    }
    LegalizeQueue(Queue, bSinglePass);
    if (bBorder && !m_StartTrigs.empty())
    {
        if (B || !A)
        {
            throw RuntimeErrorC(30001);
        }
        if (std::find(m_StartTrigs.begin(), m_StartTrigs.end(), pOnly) != m_StartTrigs.end())
        {
            if (!A->IsNeighbor(nullptr))
            {
                UTL_ASSERT_TEXT("NewT1->IsNeighbor( 0 )");
            }
            m_StartTrigs.push_back(A);
        }
    }
}

namespace
{
// Side i of T as GetEdge gives it, without a heap object: the legalisation swaps millions.
EdgeC SideEdge(TrigC& T, int i)
{
    switch (i)
    {
    case 1: return EdgeC(T.GetN2(), T.GetN3(), &T, T.GetT1(), T.IsSideConstrained(1));
    case 2: return EdgeC(T.GetN3(), T.GetN1(), &T, T.GetT2(), T.IsSideConstrained(2));
    default: return EdgeC(T.GetN1(), T.GetN2(), &T, T.GetT3(), T.IsSideConstrained(3));
    }
}

// The swap of E, whose left corner is PL and right corner PR, gives (PL, a, PR) and
// (PR, b, PL); both must turn counter-clockwise.
bool SwapKeepsOrientation(const EdgeC& E, const NodeC& PR, const NodeC& PL)
{
    return ExactOrientSign(PL, *E.GetN1(), PR) > 0 && ExactOrientSign(PR, *E.GetN2(), PL) > 0;
}
} // namespace

// The side of T towards Ti, whose far corner is P, fails the in-circle test: P lies inside
// T's circle by more than the tolerance, or T's corner inside Ti's. Both distances have the
// sign of one determinant, so a swap happens only where the far corner lies strictly inside;
// each swap then lowers the lifted surface, the repair ends, and the quadrilateral is convex.
bool TriangulationC::FailsInCircle(const CircC& oCircle, const TrigC& T, int i, const NodeC& P,
                                   CircC::DepthE eDepth) const
{
    if (eDepth == CircC::CD_Unknown)
    {
        const double d = oCircle.Distance2D(P);
        if (d <= -EPSILON_1D)
        {
            return true;
        }
        if (d >= 0.0)
        {
            return false;
        }
    }
    // Inside within the tolerance: across a side between a small and a thin triangle the
    // thin one's far circle can hold the small one's corner by much more.
    const TrigC& Ti = *T.GetT(i);
    const CircC oOther(Ti);
    return oOther.IsDefined() && oOther.Distance2D(*T.GetN(i)) <= -EPSILON_1D;
}

std::vector<TrigC*>& TriangulationC::FreshQueue()
{
    m_LegalizeQueue.clear();
    return m_LegalizeQueue;
}

void TriangulationC::Legalize(std::deque<TrigC*>& Queue, bool bSinglePass)
{
    LegalizeQueue(Queue, bSinglePass);
}

template <class QueueT>
void TriangulationC::LegalizeQueue(QueueT& Queue, bool bSinglePass)
{
    bool bSwapped = false;
    // Swaps decided by rounded circle tests need not lower the lifted surface: four corners on
    // one circle far out may each seem inside the other pair's circle, and swap back and forth.
    // They are allowed as many as a walk has steps; the exact swaps after them end the repair.
    std::size_t nRoundedSwaps = WalkBound();
    while (!Queue.empty())
    {
        TrigC* T = Queue.back();
        Queue.pop_back();
        // The neighbours and corners asked for at once: their loads overlap instead of
        // waiting one after the other.
        for (int i = 1; i <= 3; ++i)
        {
            __builtin_prefetch(T->GetT(i));
            __builtin_prefetch(T->GetN(i));
        }
        const CircC oCircle(*T);
        if (!oCircle.IsDefined())
        {
            throw RuntimeErrorC(30000);
        }
        for (int i = 1; i <= 3; ++i)
        {
            NodeC* P = T->GetFarNode(i);
            if (!P || T->IsSideConstrained(i))
            {
                continue;
            }
            // Nearly every far corner is told outside or deep inside from whole numbers,
            // without the circle's centre; the others are measured.
            const CircC::DepthE eDepth = oCircle.DepthOf(*P);
            if (eDepth == CircC::CD_Outside || (eDepth != CircC::CD_Deep && !FailsInCircle(oCircle, *T, i, *P, eDepth)))
            {
                continue;
            }
            if (eDepth == CircC::CD_Unknown && !oCircle.DecidesExactly(*P))
            {
                if (nRoundedSwaps == 0)
                {
                    continue;
                }
                --nRoundedSwaps;
            }
            if (!bSinglePass)
            {
                Queue.push_back(T);
                Queue.push_back(T->GetT(i));
            }
            EdgeC E = SideEdge(*T, i);
            SwapEdge(E);
            if (!bSwapped)
            {
                ResetStatistics(StatisticsC::SG_All);
                bSwapped = true;
            }
            break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Constraints and the boundary

void TriangulationC::InsertEdge(NodeC* N1, NodeC* N2, std::deque<EdgeC*>& Edges)
{
    if (N1->IsEqual2D(*N2))
    {
        throw LogicalErrorC(20003);
    }
    // Each piece of a segment divided at nodes within its tolerance starts nearer its end,
    // so a chain of pieces longer than the nodes means a broken mesh; it ends as an error
    // instead of exhausting the stack.
    if (m_nEdgeDepth > m_Nodes.size())
    {
        throw RuntimeErrorC(30001);
    }
    struct DepthS
    {
        std::size_t& rnDepth;
        ~DepthS() { --rnDepth; }
    } oDepth{++m_nEdgeDepth};
    const LineC L(N1, N2);
    TrigC* T = FindFirstTrig(L);
    if (!T)
    {
        return;
    }
    for (int i = 1; i <= 3; ++i)
    {
        // Only a side from N1 to a node ahead on the segment is a piece of it: within the
        // tolerance a thin triangle's far side, or a side back to a node behind, also
        // overlaps the segment, and pieces taken from those repeat one another.
        std::unique_ptr<EdgeC> pSide(T->GetEdge(i));
        if (pSide->IsNode(*N1) && L.HasInside(*OtherNode(*pSide, N1)) &&
            pSide->Intersect2D(L) == LineC::LLI_MultiIntersection)
        {
            NodeC* X = OtherNode(*pSide, N1);
            Edges.push_back(pSide.release());
            if (!X->IsEqual2D(*N2))
            {
                InsertEdge(X, N2, Edges);
            }
            return;
        }
    }
    if (T->HasNode(*N2))
    {
        Edges.push_back(T->GetEdge(*N1, *N2));
        return;
    }
    InsertEdgeFrom(N1, N2, Edges, T);
}

namespace
{
// The quadrilateral about E is strictly convex on the grid, whatever the tolerance says.
bool IsConvexExactly(const EdgeC& E)
{
    const TrigC* TL = E.GetTL();
    const TrigC* TR = E.GetTR();
    return TL && TR &&
           SwapKeepsOrientation(E, *TR->GetN(TR->GetNeighborIndex(TL)), *TL->GetN(TL->GetNeighborIndex(TR)));
}
} // namespace

// Forces the segment from N1, which enters T, by swapping the sides it crosses: first the
// sides crossed up to N2 or to a node the segment passes within the tolerance, then each of
// them swapped where its quadrilateral is convex on the grid and taken again while its new
// diagonal still crosses; every decision is exact, so the swaps end with the segment a side.
void TriangulationC::InsertEdgeFrom(NodeC* N1, NodeC* N2, std::deque<EdgeC*>& Edges, TrigC* T)
{
    const LineC L(N1, N2);
    std::deque<std::pair<NodeC*, NodeC*>> Crossed;
    {
        std::unique_ptr<EdgeC> E(T->GetEdge(T->GetNodeIndex(*N1)));
        for (std::size_t nSteps = m_Trigs.size() + 1;; --nSteps)
        {
            if (E->IsConstrained())
            {
                E.reset();
                DestroyEdges(Edges);
                throw LogicalErrorC(20000);
            }
            TrigC* pNext = E->GetTL() == T ? E->GetTR() : E->GetTL();
            if (!pNext || nSteps == 0)
            {
                throw RuntimeErrorC(30001);
            }
            Crossed.emplace_back(E->GetN1(), E->GetN2());
            NodeC* v = pNext->GetN(pNext->GetNeighborIndex(T));
            if (v == N2)
            {
                break;
            }
            if (L.HasInside(*v))
            {
                // A node within the tolerance of the segment divides it into two pieces,
                // each forced on its own.
                E.reset();
                InsertEdge(N1, v, Edges);
                InsertEdge(v, N2, Edges);
                return;
            }
            // The segment leaves the next triangle across the side from v to the end of E on
            // the other side of it.
            NodeC* pLeft = ExactOrientSign(*N1, *N2, *E->GetN1()) > 0 ? E->GetN1() : E->GetN2();
            NodeC* pRight = pLeft == E->GetN1() ? E->GetN2() : E->GetN1();
            NodeC* pKeep = ExactOrientSign(*N1, *N2, *v) > 0 ? pRight : pLeft;
            T = pNext;
            E.reset(T->GetEdge(*v, *pKeep));
        }
    }
    const auto Crosses = [N1, N2](const NodeC& a, const NodeC& b) {
        return ExactOrientSign(*N1, *N2, a) * ExactOrientSign(*N1, *N2, b) < 0 &&
               ExactOrientSign(a, b, *N1) * ExactOrientSign(a, b, *N2) < 0;
    };
    for (std::size_t nSteps = 4 * Crossed.size() * Crossed.size() + 16; !Crossed.empty(); --nSteps)
    {
        if (nSteps == 0)
        {
            throw RuntimeErrorC(30001);
        }
        const auto [a, b] = Crossed.front();
        Crossed.pop_front();
        const std::unique_ptr<EdgeC> E(FindSide(a, b));
        if (!E)
        {
            throw RuntimeErrorC(30001);
        }
        if (!IsConvexExactly(*E))
        {
            Crossed.emplace_back(a, b);
            continue;
        }
        ForceSwap(*E);
        if (Crosses(*E->GetN1(), *E->GetN2()))
        {
            Crossed.emplace_back(E->GetN1(), E->GetN2());
        }
    }
    EdgeC* pPiece = FindSide(N1, N2);
    if (!pPiece)
    {
        throw RuntimeErrorC(30001);
    }
    Edges.push_back(pPiece);
}

void TriangulationC::ForceSwap(EdgeC& E)
{
    SwapEdge(E);
    ResetStatistics(StatisticsC::SG_All);
    if (m_pForced)
    {
        m_pForced->push_back(E.GetTL());
        m_pForced->push_back(E.GetTR());
    }
}

EdgeC* TriangulationC::FindSide(NodeC* a, NodeC* b)
{
    TrigC* T0 = TrigOfNode(a);
    if (!T0)
    {
        return nullptr;
    }
    for (const bool bCounterClockwise : {true, false})
    {
        TrigC* T = T0;
        for (std::size_t nSteps = m_Trigs.size(); T && nSteps > 0; --nSteps)
        {
            if (T->HasNode(*b))
            {
                EdgeC* E = T->GetEdge(*a, *b);
                if (E->GetN1() != a)
                {
                    const std::unique_ptr<EdgeC> pHold(E);
                    return new EdgeC(a, b, E->GetTR(), E->GetTL(), E->IsConstrained());
                }
                return E;
            }
            T = bCounterClockwise ? T->GetNextCCWNeighbor(*a) : T->GetNextCWNeighbor(*a);
            if (T == T0)
            {
                break;
            }
        }
    }
    return nullptr;
}

void TriangulationC::InsertConstrainedEdge(NodeC* N1, NodeC* N2, bool bFlag)
{
    std::deque<EdgeC*> Edges;
    // Forcing the segment swaps the sides it crosses without regard to circles: the triangles
    // of both cavities it cut through are repaired below, not only those beside it.
    std::vector<TrigC*> vForced;
    try
    {
        m_pForced = &vForced;
        InsertEdge(N1, N2, Edges);
        m_pForced = nullptr;
    }
    catch (...)
    {
        m_pForced = nullptr;
        DestroyEdges(Edges);
        throw;
    }
    // Later swaps may have changed the triangles an edge object names, so each piece is
    // looked up again; all pieces are marked before any repair, which so cannot swap one away.
    std::deque<TrigC*> Queue(vForced.begin(), vForced.end());
    try
    {
        for (const EdgeC* E : Edges)
        {
            const std::unique_ptr<EdgeC> pCurrent(FindSide(E->GetN1(), E->GetN2()));
            if (!pCurrent)
            {
                continue;
            }
            pCurrent->SetConstrained(true);
            for (TrigC* T : {pCurrent->GetTL(), pCurrent->GetTR()})
            {
                if (T)
                {
                    Queue.push_back(T);
                }
            }
        }
    }
    catch (...)
    {
        DestroyEdges(Edges);
        throw;
    }
    DestroyEdges(Edges);
    Legalize(Queue, false);
}

void TriangulationC::AddConstraint(const NodeC* A, const NodeC* B, bool bFlag)
{
    NodeC* a = FindNode(*A);
    if (!a)
    {
        throw LogicalErrorC(20002);
    }
    NodeC* b = FindNode(*B);
    if (!b)
    {
        throw LogicalErrorC(20002);
    }
    try
    {
        InsertConstrainedEdge(a, b, bFlag);
    }
    catch (const LogicalErrorC& e)
    {
        if (e.GetKind() == 20003)
        {
            throw LogicalErrorC(20002);
        }
        throw;
    }
}

void TriangulationC::ApplyBoundary(const std::vector<NodeC*>& Ring, bool bFlag, std::vector<NodeC*>* pRemoved)
{
    if (Ring.size() < 3)
    {
        return;
    }
    // Two boundary points closer than the grid step share one node, the one the build kept
    // and reported the other as coinciding with: between them there is no segment to insert.
    const auto AddSegment = [this, bFlag](const NodeC* A, const NodeC* B) {
        Notify(17);
        if (!A->IsEqual2D(*B))
        {
            AddConstraint(A, B, bFlag);
        }
    };
    AddSegment(Ring.back(), Ring.front());
    for (std::size_t i = 1; i < Ring.size(); ++i)
    {
        AddSegment(Ring[i - 1], Ring[i]);
    }
    Notify(18);
    RemoveOuterTrigs(pRemoved);
    Notify(19);
}

void TriangulationC::RemoveOuterTrigs(std::vector<NodeC*>* pRemoved)
{
    const auto IsRemovable = [](const TrigC* T) {
        for (int i = 1; i <= 3; ++i)
        {
            if (!T->GetT(i) && !T->IsSideConstrained(i))
            {
                return true;
            }
        }
        return false;
    };
    // Always the first removable triangle of the list, as a rescan from the start would
    // find it: a heap of list positions, fed with the neighbours that a removal frees.
    FlatMapC<const void*, std::size_t, PointerHashS> Position(m_Trigs.size());
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> Candidates;
    for (std::size_t i = 0; i < m_Trigs.size(); ++i)
    {
        bool bInserted = false;
        Position.At(m_Trigs[i], i, bInserted);
        if (IsRemovable(m_Trigs[i]))
        {
            Candidates.push(i);
        }
    }
    if (Candidates.empty())
    {
        return;
    }
    FlatMapC<const void*, int, PointerHashS> Uses(m_Nodes.size());
    const auto Use = [&Uses](const NodeC* N) -> int& {
        bool bInserted = false;
        return Uses.At(N, 0, bInserted);
    };
    for (const TrigC* T : m_Trigs)
    {
        ++Use(T->GetN1());
        ++Use(T->GetN2());
        ++Use(T->GetN3());
    }
    std::vector<char> Removed(m_Trigs.size(), 0);
    std::vector<NodeC*> Unused;
    while (!Candidates.empty())
    {
        const std::size_t nAt = Candidates.top();
        Candidates.pop();
        TrigC* T = m_Trigs[nAt];
        if (Removed[nAt] || !IsRemovable(T))
        {
            continue;
        }
        for (int i = 1; i <= 3; ++i)
        {
            if (TrigC* M = T->GetT(i))
            {
                M->ReplaceNeighbor(T, nullptr);
                if (IsRemovable(M))
                {
                    Candidates.push(*Position.Find(M));
                }
            }
        }
        Removed[nAt] = 1;
        for (NodeC* N : {T->GetN1(), T->GetN2(), T->GetN3()})
        {
            if (--Use(N) == 0)
            {
                Unused.push_back(N);
            }
        }
        delete T;
        m_Trigs[nAt] = nullptr;
    }
    std::erase(m_Trigs, nullptr);
    std::erase_if(m_Nodes, [&Uses](const NodeC* N) {
        const int* pUses = Uses.Find(N);
        return pUses && *pUses == 0;
    });
    for (NodeC* N : Unused)
    {
        ForgetNode(N);
        if (pRemoved)
        {
            pRemoved->push_back(N);
        }
        else
        {
            delete N;
        }
    }
    ResetStatistics(StatisticsC::SG_All);
    m_bTrimmed = true;
    InvalidateAccelerators();
    RebuildStartTrigs();
    if (!IsValid())
    {
        UTL_ASSERT_TEXT("IsValid()");
    }
}

bool TriangulationC::RemoveTrig(std::vector<TrigC*>::iterator Position, std::vector<NodeC*>* pRemoved)
{
    if (Position == m_Trigs.end())
    {
        return false;
    }
    TrigC* T = *Position;
    if (!T->IsNeighbor(nullptr))
    {
        return false;
    }
    for (int i = 1; i <= 3; ++i)
    {
        if (TrigC* M = T->GetT(i))
        {
            M->ReplaceNeighbor(T, nullptr);
        }
    }
    m_Trigs.erase(Position);
    ResetStatistics(StatisticsC::SG_All);
    m_bTrimmed = true;
    InvalidateAccelerators();
    RebuildStartTrigs();
    for (NodeC* N : {T->GetN1(), T->GetN2(), T->GetN3()})
    {
        TrigC* pUser = nullptr;
        FindTrigWithNode(N, pUser, nullptr, 0);
        if (pUser)
        {
            continue;
        }
        std::erase(m_Nodes, N);
        ForgetNode(N);
        if (pRemoved)
        {
            pRemoved->push_back(N);
        }
        else
        {
            delete N;
        }
    }
    if (!IsValid())
    {
        UTL_ASSERT_TEXT("IsValid()");
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Edge list and volumes

void TriangulationC::GetEdges(std::vector<EdgeC*>& Edges) const
{
    FlatMapC<SideKeyS, bool, SideKeyHashS> Seen(m_Trigs.size() * 3 / 2 + 3);
    std::vector<EdgeC*> Result;
    Result.reserve(m_Trigs.size() * 3 / 2 + 3);
    for (TrigC* T : m_Trigs)
    {
        for (int i = 1; i <= 3; ++i)
        {
            NodeC* A = T->GetN(i % 3 + 1);
            NodeC* B = T->GetN((i + 1) % 3 + 1);
            bool bLeft = false;
            const SideKeyS oKey = CanonicalSide(A, B, bLeft);
            bool bInserted = false;
            Seen.At(oKey, true, bInserted);
            if (!bInserted)
            {
                continue;
            }
            NodeC* pFirst = const_cast<NodeC*>(oKey.pFirst);
            NodeC* pSecond = const_cast<NodeC*>(oKey.pSecond);
            Result.push_back(new EdgeC(pFirst, pSecond, bLeft ? T : nullptr, bLeft ? nullptr : T, false));
        }
    }
    std::sort(Result.begin(), Result.end(), [](const EdgeC* a, const EdgeC* b) { return EdgeLess(*a, *b); });
    Edges = std::move(Result);
}

double TriangulationC::GetNetVolume(double dH) const
{
    double dVolume = 0.0;
    for (const TrigC* T : m_Trigs)
    {
        dVolume += T->GetPrismVolume(dH);
    }
    return dVolume;
}

void TriangulationC::ReadCorners(size_t nFrom, size_t nTo, CornerBlockS* pTo) const
{
    // The triangles and their corners lie about the heap in no order: the loop would wait for
    // each corner, so the triangles some steps ahead and their corners are fetched early.
    constexpr size_t TRIANGLES_AHEAD = 32;
    constexpr size_t CORNERS_AHEAD = 16;
    const size_t nTrigs = m_Trigs.size();
    for (size_t i = nFrom; i < nTo; ++i)
    {
        if (i + TRIANGLES_AHEAD < nTrigs)
        {
            __builtin_prefetch(m_Trigs[i + TRIANGLES_AHEAD]);
        }
        if (i + CORNERS_AHEAD < nTrigs)
        {
            const TrigC* pAhead = m_Trigs[i + CORNERS_AHEAD];
            __builtin_prefetch(pAhead->GetN1());
            __builtin_prefetch(pAhead->GetN2());
            __builtin_prefetch(pAhead->GetN3());
        }
        const TrigC* T = m_Trigs[i];
        pTo[(i - nFrom) / CORNER_BLOCK].Set((i - nFrom) % CORNER_BLOCK, *T->GetN1(), *T->GetN2(), *T->GetN3());
    }
}

// The corners are read a block at a time, each block summed while at hand. The first volumes
// after a change read them into a block of their own; volumes asked again keep them all, in
// grid steps, so that a surface whose volume is asked once holds no copy. A surface whose
// corners the steps cannot hold is read from its triangles each time.
void TriangulationC::GetVolumes(double& rdNet, double& rdAbove, double& rdBelow, double dH) const
{
    rdNet = rdAbove = rdBelow = 0.0;
    dH = RoundTo(dH, EPSILON_1D);
    // Enough blocks that the figures written are in the cache, not still on their way, when
    // the sums read them four at a time.
    constexpr size_t BLOCKS = 32;
    constexpr size_t BLOCK = BLOCKS * CORNER_BLOCK;
    const size_t nTrigs = m_Trigs.size();
    if (m_nKeptCorners == nTrigs && nTrigs != 0)
    {
        AddPrismVolumes(m_vCorners.data(), nTrigs, m_oCornerOrigin, dH, rdNet, rdAbove, rdBelow);
        return;
    }
    bool bKeep = m_bVolumesAsked && nTrigs != 0;
    m_bVolumesAsked = true;
    if (bKeep)
    {
        m_oCornerOrigin = GridOriginS::Of(*m_Trigs.front()->GetN1());
        m_vCorners.clear();
        m_vCorners.reserve((nTrigs + CORNER_BLOCK - 1) / CORNER_BLOCK);
    }
    CornerBlockS aBlock[BLOCKS]{};
    for (size_t nFrom = 0; nFrom < nTrigs; nFrom += BLOCK)
    {
        const size_t nTo = std::min(nTrigs, nFrom + BLOCK);
        ReadCorners(nFrom, nTo, aBlock);
        AddPrismVolumes(aBlock, nTo - nFrom, dH, rdNet, rdAbove, rdBelow);
        for (size_t n = nFrom; bKeep && n < nTo; n += CORNER_BLOCK)
        {
            bKeep = m_vCorners.emplace_back().Set(aBlock[(n - nFrom) / CORNER_BLOCK], std::min(CORNER_BLOCK, nTo - n),
                                                  m_oCornerOrigin);
        }
    }
    m_nKeptCorners = bKeep ? nTrigs : 0;
    if (!bKeep && m_vCorners.capacity() != 0)
    {
        m_vCorners = std::vector<GridCornerBlockS>();
    }
}

double TriangulationC::GetStockpileVolume(TriangulationC* pBase)
{
    if (m_oStatistics.m_bStockpileVolumeAvailable && !pBase)
    {
        return m_oStatistics.m_dStockpileVolume;
    }
    std::vector<NodeC*> Ring;
    GetOuterRing(Ring);
    std::unique_ptr<DelaunayC> pOwnBase;
    if (pBase)
    {
        pBase->Triangulate(Ring, nullptr, 3);
    }
    else
    {
        pOwnBase = std::make_unique<DelaunayC>(Ring, nullptr, nullptr, 3, 0);
        pBase = pOwnBase.get();
    }
    if (!m_oStatistics.m_bStockpileVolumeAvailable)
    {
        if (!m_oStatistics.m_bVolumeAtZeroAvailable)
        {
            ComputeGroups(StatisticsC::SG_VolumeAtZero);
        }
        SetStockpileVolume(m_oStatistics.m_dVolumeAtZero - pBase->GetNetVolume(0.0));
    }
    return m_oStatistics.m_dStockpileVolume;
}

// ---------------------------------------------------------------------------------------------
// Statistics

void TriangulationC::ComputeGroups(unsigned int nMask)
{
    if (m_Trigs.empty())
    {
        return;
    }
    StatisticsC& S = m_oStatistics;
    if (nMask & StatisticsC::SG_Counts)
    {
        S.m_nTrigs = static_cast<int>(m_Trigs.size());
        S.m_nNodes = static_cast<int>(m_Nodes.size());
        S.m_bCountStatsAvailable = true;
    }
    if ((nMask & StatisticsC::SG_Positions) && !m_Nodes.empty())
    {
        const NodeC& F = *m_Nodes.front();
        S.m_dMinX = S.m_dMaxX = F.GetX();
        S.m_dMinY = S.m_dMaxY = F.GetY();
        S.m_dMinZ = S.m_dMaxZ = F.GetZ();
        for (const NodeC* N : m_Nodes)
        {
            S.m_dMinX = std::min(S.m_dMinX, N->GetX());
            S.m_dMaxX = std::max(S.m_dMaxX, N->GetX());
            S.m_dMinY = std::min(S.m_dMinY, N->GetY());
            S.m_dMaxY = std::max(S.m_dMaxY, N->GetY());
            S.m_dMinZ = std::min(S.m_dMinZ, N->GetZ());
            S.m_dMaxZ = std::max(S.m_dMaxZ, N->GetZ());
        }
        S.m_bPositionStatsAvailable = true;
    }
    const unsigned int nTriangleMask = nMask & ~(StatisticsC::SG_Counts | StatisticsC::SG_Positions |
                                                 StatisticsC::SG_StockpileVolume);
    if (nTriangleMask == 0)
    {
        return;
    }
    double dArea2D = 0.0, dArea3D = 0.0, dPerimeter2D = 0.0, dPerimeter3D = 0.0, dVolume = 0.0;
    double dLongest2D = 0.0, dLongest3D = 0.0;
    double dMinAngle = 0.0, dMaxAngle = 0.0, dMinSlope = 0.0, dMaxSlope = 0.0;
    bool bFirst = true;
    for (const TrigC* T : m_Trigs)
    {
        if (nTriangleMask & StatisticsC::SG_Areas)
        {
            dArea2D += T->Area2D();
            dArea3D += T->Area3D();
        }
        if (nTriangleMask & StatisticsC::SG_Lengths)
        {
            double a2 = 0.0, b2 = 0.0, c2 = 0.0, a3 = 0.0, b3 = 0.0, c3 = 0.0;
            T->GetSides2D(a2, b2, c2);
            T->GetSides3D(a3, b3, c3);
            const double ad2[3] = {a2, b2, c2}, ad3[3] = {a3, b3, c3};
            for (int i = 0; i < 3; ++i)
            {
                if (!T->GetT(i + 1))
                {
                    dPerimeter2D += ad2[i];
                    dPerimeter3D += ad3[i];
                }
            }
            const double dMax2D = std::max({a2, b2, c2}), dMax3D = std::max({a3, b3, c3});
            dLongest2D = bFirst ? dMax2D : std::max(dLongest2D, dMax2D);
            dLongest3D = bFirst ? dMax3D : std::max(dLongest3D, dMax3D);
        }
        if (nTriangleMask & StatisticsC::SG_Angles)
        {
            double a1 = 0.0, a2 = 0.0, a3 = 0.0;
            T->GetAngles2D(a1, a2, a3);
            dMinAngle = bFirst ? std::min({a1, a2, a3}) : std::min({dMinAngle, a1, a2, a3});
            dMaxAngle = bFirst ? std::max({a1, a2, a3}) : std::max({dMaxAngle, a1, a2, a3});
        }
        if (nTriangleMask & StatisticsC::SG_Slopes)
        {
            const double dSlope = T->GetSlope();
            dMinSlope = bFirst ? dSlope : std::min(dMinSlope, dSlope);
            dMaxSlope = bFirst ? dSlope : std::max(dMaxSlope, dSlope);
        }
        if (nTriangleMask & StatisticsC::SG_VolumeAtZero)
        {
            dVolume += T->GetPrismVolume(0.0);
        }
        bFirst = false;
    }
    if (nTriangleMask & StatisticsC::SG_Areas)
    {
        S.m_dArea2D = dArea2D;
        S.m_dArea3D = dArea3D;
        S.m_bAreaStatsAvailable = true;
    }
    if (nTriangleMask & StatisticsC::SG_Lengths)
    {
        S.m_dPerimeter2D = dPerimeter2D;
        S.m_dPerimeter3D = dPerimeter3D;
        S.m_dLongestSide2D = dLongest2D;
        S.m_dLongestSide3D = dLongest3D;
        S.m_bLengthStatsAvailable = true;
    }
    if (nTriangleMask & StatisticsC::SG_Angles)
    {
        S.m_dMinAngle2D = dMinAngle;
        S.m_dMaxAngle2D = dMaxAngle;
        S.m_bAngleStatsAvailable = true;
    }
    if (nTriangleMask & StatisticsC::SG_Slopes)
    {
        S.m_dMinSlope = dMinSlope;
        S.m_dMaxSlope = dMaxSlope;
        S.m_bSlopeStatsAvailable = true;
    }
    if (nTriangleMask & StatisticsC::SG_VolumeAtZero)
    {
        S.m_dVolumeAtZero = dVolume;
        S.m_bVolumeAtZeroAvailable = true;
    }
}

void TriangulationC::GetStatistics(StatisticsC& Statistics)
{
    const StatisticsC& S = m_oStatistics;
    const unsigned int nMissing = (S.m_bAngleStatsAvailable ? 0u : unsigned(StatisticsC::SG_Angles)) |
                                  (S.m_bAreaStatsAvailable ? 0u : unsigned(StatisticsC::SG_Areas)) |
                                  (S.m_bCountStatsAvailable ? 0u : unsigned(StatisticsC::SG_Counts)) |
                                  (S.m_bLengthStatsAvailable ? 0u : unsigned(StatisticsC::SG_Lengths)) |
                                  (S.m_bPositionStatsAvailable ? 0u : unsigned(StatisticsC::SG_Positions)) |
                                  (S.m_bSlopeStatsAvailable ? 0u : unsigned(StatisticsC::SG_Slopes)) |
                                  (S.m_bVolumeAtZeroAvailable ? 0u : unsigned(StatisticsC::SG_VolumeAtZero));
    ComputeGroups(nMissing & s_nTriangleGroups);
    if (!S.m_bStockpileVolumeAvailable && !m_Trigs.empty())
    {
        GetStockpileVolume(nullptr);
    }
    Statistics = m_oStatistics;
}

void TriangulationC::ComputeStatistics(unsigned int nMask)
{
    if (m_Trigs.empty())
    {
        return;
    }
    ResetStatistics(nMask);
    ComputeGroups(nMask & s_nTriangleGroups);
    if (nMask & StatisticsC::SG_StockpileVolume)
    {
        GetStockpileVolume(nullptr);
    }
}

int TriangulationC::GetNoTrigs()
{
    if (!m_oStatistics.m_bCountStatsAvailable)
    {
        ComputeGroups(StatisticsC::SG_Counts);
    }
    return m_oStatistics.m_nTrigs;
}

int TriangulationC::GetNoNodes()
{
    if (!m_oStatistics.m_bCountStatsAvailable)
    {
        ComputeGroups(StatisticsC::SG_Counts);
    }
    return m_oStatistics.m_nNodes;
}

double TriangulationC::GetArea2D()
{
    if (!m_oStatistics.m_bAreaStatsAvailable)
    {
        ComputeGroups(StatisticsC::SG_Areas);
    }
    return m_oStatistics.m_dArea2D;
}

double TriangulationC::GetArea3D()
{
    if (!m_oStatistics.m_bAreaStatsAvailable)
    {
        ComputeGroups(StatisticsC::SG_Areas);
    }
    return m_oStatistics.m_dArea3D;
}

void TriangulationC::SetStockpileVolume(double dVolume)
{
    m_oStatistics.m_dStockpileVolume = dVolume;
    m_oStatistics.m_bStockpileVolumeAvailable = true;
}
} // namespace TRI
