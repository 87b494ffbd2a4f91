#pragma once

#include "TRI_PlaceSet.h"
#include "TRI_Primitives.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace TRI
{
// Receives the progress codes of the triangulations; it observes and cannot stop them.
class EventHandlerI
{
public:
    virtual ~EventHandlerI() = default;
    virtual void OnEvent(int nCode) = 0;
};

// The cached statistics of a triangulation, in eight groups with an availability flag each.
class StatisticsC
{
public:
    enum GroupE
    {
        SG_Angles = 1,
        SG_Areas = 2,
        SG_Counts = 4,
        SG_Lengths = 8,
        SG_Positions = 16,
        SG_Slopes = 32,
        SG_VolumeAtZero = 64,
        SG_StockpileVolume = 128,
        SG_All = 255
    };

    // Makes the groups of the mask unavailable and zeroes their values.
    void Reset(unsigned int nMask);

    bool m_bAngleStatsAvailable = false;
    double m_dMinAngle2D = 0.0;
    double m_dMaxAngle2D = 0.0;
    bool m_bAreaStatsAvailable = false;
    double m_dArea2D = 0.0;
    double m_dArea3D = 0.0;
    bool m_bCountStatsAvailable = false;
    int m_nTrigs = 0;
    int m_nNodes = 0;
    bool m_bLengthStatsAvailable = false;
    double m_dPerimeter2D = 0.0;
    double m_dPerimeter3D = 0.0;
    double m_dLongestSide2D = 0.0;
    double m_dLongestSide3D = 0.0;
    bool m_bPositionStatsAvailable = false;
    double m_dMinX = 0.0;
    double m_dMaxX = 0.0;
    double m_dMinY = 0.0;
    double m_dMaxY = 0.0;
    double m_dMinZ = 0.0;
    double m_dMaxZ = 0.0;
    bool m_bSlopeStatsAvailable = false;
    double m_dMinSlope = 0.0;
    double m_dMaxSlope = 0.0;
    bool m_bVolumeAtZeroAvailable = false;
    double m_dVolumeAtZero = 0.0;
    bool m_bStockpileVolumeAvailable = false;
    double m_dStockpileVolume = 0.0;
};

// Nodes and counter-clockwise triangles with symmetric neighbour links. Topology is decided
// in the plan; every node taken in is a copy owned by the triangulation.
class TriangulationC
{
public:
    TriangulationC();
    virtual ~TriangulationC();
    TriangulationC(const TriangulationC&) = delete;

    // A copy appended to what this triangulation holds, not a replacement.
    virtual TriangulationC& operator=(const TriangulationC& Source);
    virtual void Copy(const TriangulationC& Source);
    virtual double GetStockpileVolume(TriangulationC* pBase);
    virtual void InsertEdge(NodeC* N1, NodeC* N2, std::deque<EdgeC*>& Edges);
    virtual void Triangulate(const std::vector<NodeC*>& Nodes, std::vector<NodeC*>* pCoincident, int nSearch);
    virtual void InsertNodeInTriangle(const NodeC& N, TrigC* T);
    virtual void InsertNodeOnEdge(const NodeC& N, const EdgeC& E);

    // What Copy gives into an empty triangulation, the source's own nodes and triangles
    // moved over and the source left empty: no second set beside the first. Into one that
    // holds nodes it is Copy.
    void TakeOver(TriangulationC& Source);

    void Clear(bool bKeepNodes);
    bool IsEmpty() const { return m_Nodes.empty(); }
    bool IsValid() const;
    const std::vector<NodeC*>& GetNodes() const { return m_Nodes; }
    const std::vector<TrigC*>& GetTrigs() const { return m_Trigs; }

    // Point location.
    void Locate(const NodeC& N, NodeC*& rpNode, EdgeC*& rpEdge, TrigC*& rpTrig, TrigC* pStart, int nSelector);
    void FindTrigWithNode(const NodeC* N, TrigC*& rpTrig, TrigC* pStart, int nSelector);
    NodeC* FindNode(const NodeC& N) const;
    TrigC* FindFirstTrig(const LineC& L);
    void GetOuterEdges(std::vector<EdgeC*>& Edges) const;
    void GetOuterRing(std::vector<NodeC*>& Ring) const;
    void RebuildStartTrigs();

    // Node insertion and legalisation.
    void InsertNodes(const std::vector<NodeC*>& Nodes, std::vector<NodeC*>* pCoincident, int nSearch);
    void InsertNode(NodeC* N, std::vector<NodeC*>* pCoincident, int nSearch);
    void Legalize(std::deque<TrigC*>& Queue, bool bSinglePass);

    // Constraints and the boundary.
    void InsertConstrainedEdge(NodeC* N1, NodeC* N2, bool bFlag);
    void AddConstraint(const NodeC* A, const NodeC* B, bool bFlag);
    void ApplyBoundary(const std::vector<NodeC*>& Ring, bool bFlag, std::vector<NodeC*>* pRemoved);
    void RemoveOuterTrigs(std::vector<NodeC*>* pRemoved);
    bool RemoveTrig(std::vector<TrigC*>::iterator Position, std::vector<NodeC*>* pRemoved);

    // Edge list and volumes.
    void GetEdges(std::vector<EdgeC*>& Edges) const;
    double GetNetVolume(double dH) const;
    void GetVolumes(double& rdNet, double& rdAbove, double& rdBelow, double dH) const;

    // Statistics.
    void GetStatistics(StatisticsC& Statistics);
    void ComputeStatistics(unsigned int nMask);
    void ResetStatistics(unsigned int nMask) { m_oStatistics.Reset(nMask); }
    int GetNoTrigs();
    int GetNoNodes();
    double GetArea2D();
    double GetArea3D();
    // A stockpile value computed elsewhere (against a trimmed base) replaces group 128.
    void SetStockpileVolume(double dVolume);

protected:
    void Notify(int nCode) const;
    // Clears, divides the nodes and builds the hull fan; the inner nodes are left to insert.
    // With a queue, every odd further fan triangle is queued for legalisation.
    void BuildHullFan(const std::vector<NodeC*>& Nodes, std::vector<NodeC*>& InnerNodes,
                      std::deque<TrigC*>* pQueue);
    void InsertInTriangle(const NodeC& N, TrigC* T, bool bSinglePass);
    void InsertOnEdge(const NodeC& N, const EdgeC& E, bool bSinglePass);
    void CopyFrom(const TriangulationC& Source);

    StatisticsC m_oStatistics;
    std::vector<NodeC*> m_Nodes;
    std::vector<TrigC*> m_Trigs;
    std::vector<TrigC*> m_StartTrigs;
    EventHandlerI* m_pEventHandler;

private:
    struct PlaceS
    {
        double dX;
        double dY;
        bool operator==(const PlaceS& o) const { return dX == o.dX && dY == o.dY; }
    };
    struct PlaceHashS
    {
        std::size_t operator()(const PlaceS& o) const;
    };
    struct SideIndexHashS
    {
        std::size_t operator()(std::uint64_t n) const { return std::hash<std::uint64_t>()(n); }
    };
    struct PointerHashS
    {
        std::size_t operator()(const void* p) const { return std::hash<const void*>()(p); }
    };
    // Triangles near a place, coarse to fine, so that each insertion walks from close by.
    struct StartGridS
    {
        void Reset(double dMinX, double dMinY, double dMaxX, double dMaxY, std::size_t nExpected);
        void Clear() { vLevels.clear(); }
        bool IsReady() const { return !vLevels.empty(); }
        void Put(const NodeC& N, TrigC* T);
        TrigC* Find(const NodeC& N) const;
        std::pair<std::size_t, std::size_t> FinestCellOf(const NodeC& N) const;

        double dMinX = 0.0;
        double dMinY = 0.0;
        double dSpan = 1.0;
        std::vector<std::vector<TrigC*>> vLevels;
    };
    // An open-addressing map for the engine's large sets: keys compare equal with ==, and
    // nothing is erased (a value can be cleared), so a lookup probes one run of slots. Which
    // slots are taken is kept in bits beside them: a flag in each slot would round it up by
    // a whole word, a quarter or a third of the map.
    template <class KeyT, class ValueT, class HashT>
    class FlatMapC
    {
    public:
        explicit FlatMapC(std::size_t nExpected)
        {
            const std::size_t nSlots = SlotsFor(nExpected);
            m_vSlots.resize(nSlots);
            m_vUsed.resize(nSlots);
            m_nMask = nSlots - 1;
        }
        // The value of the key, inserted as oFresh when the key was not there yet.
        ValueT& At(const KeyT& oKey, const ValueT& oFresh, bool& rbInserted)
        {
            // At most three quarters full, so that probe runs stay short.
            if (4 * (m_nUsed + 1) > 3 * m_vSlots.size())
            {
                Grow();
            }
            for (std::size_t i = Mix(HashT()(oKey)) & m_nMask;; i = (i + 1) & m_nMask)
            {
                SlotS& oSlot = m_vSlots[i];
                if (!m_vUsed[i])
                {
                    oSlot = {oKey, oFresh};
                    m_vUsed[i] = true;
                    ++m_nUsed;
                    rbInserted = true;
                    return oSlot.oValue;
                }
                if (oSlot.oKey == oKey)
                {
                    rbInserted = false;
                    return oSlot.oValue;
                }
            }
        }
        // Room for nExpected keys in all without growing on the way.
        void Reserve(std::size_t nExpected)
        {
            if (4 * nExpected <= 3 * m_vSlots.size())
            {
                return;
            }
            FlatMapC oLarger(nExpected);
            oLarger.TakeFrom(*this);
            *this = std::move(oLarger);
        }
        // Asks for the key's first slot ahead of a lookup; the map's slots are scattered.
        void Prefetch(const KeyT& oKey) const { __builtin_prefetch(&m_vSlots[Mix(HashT()(oKey)) & m_nMask]); }
        ValueT* Find(const KeyT& oKey) { return const_cast<ValueT*>(static_cast<const FlatMapC*>(this)->Find(oKey)); }
        void Clear() { *this = FlatMapC(0); }
        const ValueT* Find(const KeyT& oKey) const
        {
            for (std::size_t i = Mix(HashT()(oKey)) & m_nMask;; i = (i + 1) & m_nMask)
            {
                if (!m_vUsed[i])
                {
                    return nullptr;
                }
                const SlotS& oSlot = m_vSlots[i];
                if (oSlot.oKey == oKey)
                {
                    return &oSlot.oValue;
                }
            }
        }

    private:
        struct SlotS
        {
            KeyT oKey{};
            ValueT oValue{};
        };
        static std::size_t Mix(std::size_t h) { return MixedHash(h); }
        // Every key of oOther inserted in slot order.
        void TakeFrom(const FlatMapC& oOther)
        {
            for (std::size_t i = 0; i < oOther.m_vSlots.size(); ++i)
            {
                if (oOther.m_vUsed[i])
                {
                    bool bInserted = false;
                    At(oOther.m_vSlots[i].oKey, oOther.m_vSlots[i].oValue, bInserted);
                }
            }
        }
        void Grow()
        {
            FlatMapC oOld(0);
            std::swap(oOld, *this);
            m_vSlots.resize(oOld.m_vSlots.size() * 2);
            m_vUsed.resize(m_vSlots.size());
            m_nMask = m_vSlots.size() - 1;
            TakeFrom(oOld);
        }

        std::vector<SlotS> m_vSlots;
        std::vector<bool> m_vUsed;
        std::size_t m_nMask = 0;
        std::size_t m_nUsed = 0;
    };

    using BorderVisitT = std::function<void(TrigC*, int)>;

    // Inserts N where it lies exactly, near pNear: on a node (coincident), a side or inside.
    void InsertWhereItLies(NodeC* N, std::vector<NodeC*>* pCoincident, TrigC* pNear);
    NodeC* AddNodeCopy(const NodeC& N);
    void RememberPlace(NodeC* N);
    void ForgetNode(const NodeC* N);
    void TrackCorner(const NodeC* N, TrigC* T);
    TrigC* TrigOfNode(const NodeC* N);
    void RebuildNodeTrigs();
    void SwapEdge(EdgeC& E);
    void InvalidateAccelerators();
    // Every change of a triangle or of the triangle list drops the corners the volumes read.
    void ForgetCorners();
    void ReadCorners(std::size_t nFrom, std::size_t nTo, CornerBlockS* pTo) const;

    bool SideWalk(const NodeC& N, TrigC* T, NodeC*& rpNode, EdgeC*& rpEdge, TrigC*& rpTrig) const;
    bool RecursiveWalk(const NodeC& N, TrigC* T, NodeC*& rpNode, EdgeC*& rpEdge, TrigC*& rpTrig) const;
    bool CentroidWalk(const NodeC& N, TrigC* T, NodeC*& rpNode, EdgeC*& rpEdge, TrigC*& rpTrig) const;
    bool NodeSideWalk(const NodeC* N, TrigC* T, TrigC*& rpTrig) const;
    void CheckStart(const NodeC& N, TrigC* T, NodeC*& rpNode, EdgeC*& rpEdge, TrigC*& rpTrig) const;
    void ScanLocate(const NodeC& N, NodeC*& rpNode, EdgeC*& rpEdge, TrigC*& rpTrig) const;
    std::size_t WalkBound() const { return 2 * m_Trigs.size() + 16; }

    void InsertEdgeFrom(NodeC* N1, NodeC* N2, std::deque<EdgeC*>& Edges, TrigC* T);
    // A swap that forces a segment; its two triangles are remembered for the repair.
    void ForceSwap(EdgeC& E);
    // The far corner P that DepthOf could not tell deep inside or outside, by eDepth.
    bool FailsInCircle(const CircC& oCircle, const TrigC& T, int i, const NodeC& P, CircC::DepthE eDepth) const;
    // The queue of an insertion's legalisation, emptied; one for all, so that an insertion
    // allocates none. A vector: a queue taken from its back, as Legalize takes its deque.
    std::vector<TrigC*>& FreshQueue();
    template <class QueueT>
    void LegalizeQueue(QueueT& Queue, bool bSinglePass);
    EdgeC* FindSide(NodeC* a, NodeC* b);
    void WalkBorder(const BorderVisitT& fnVisit) const;
    void ComputeGroups(unsigned int nMask);

    PlaceSetC m_NodeAtPlace;
    FlatMapC<const void*, TrigC*, PointerHashS> m_NodeTrigs;
    bool m_bNodeTrigsValid;
    StartGridS m_oStartGrid;
    // Trimmed: the border may be concave, so a walk that leaves the mesh proves nothing.
    bool m_bTrimmed;
    std::minstd_rand m_oShuffle;
    std::size_t m_nEdgeDepth = 0;
    // While a constraint is forced: the triangles its swaps changed.
    std::vector<TrigC*>* m_pForced = nullptr;
    std::vector<TrigC*> m_LegalizeQueue;
    // The corners of m_Trigs in its order, kept by the second volumes asked after a change:
    // the triangles and nodes lie about the heap, and a surface's volumes asked again at
    // other levels read them here.
    mutable std::vector<GridCornerBlockS> m_vCorners;
    mutable GridOriginS m_oCornerOrigin;
    mutable std::size_t m_nKeptCorners = 0;
    mutable bool m_bVolumesAsked = false;
};

// The triangulation into which the engine copies a Delaunay one and inserts the boundary.
class ConstrainedC : public TriangulationC
{
public:
    ConstrainedC() = default;
    ~ConstrainedC() override;
    using TriangulationC::operator=;
};
} // namespace TRI
