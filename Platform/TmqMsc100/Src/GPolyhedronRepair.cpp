// The mesh's borders, their closing, and its measures.
#include "KitGuard.h"
#include "PlanTriangulation.h"
#include "ProgressRun.h"
#include "ZeroedPages.h"

#include "MscKernel/GMultiLine.h"
#include "MscKernel/KitFault.h"
#include "MscKernel/GPolyhedron.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>

namespace MscKernel::Mesh
{
namespace
{
using Cycle = std::vector<std::uint32_t>;

std::uint64_t EdgeKey(std::uint32_t a, std::uint32_t b) { return (std::uint64_t(a) << 32) | b; }

// The number of triangles on each undirected edge, keyed by its lower vertex first.
std::unordered_map<std::uint64_t, std::uint32_t> EdgeUses(const std::uint32_t* pTriangles, std::size_t nTriangles)
{
    std::unordered_map<std::uint64_t, std::uint32_t> mapUses;
    mapUses.reserve(3 * nTriangles);
    for (std::size_t t = 0; t < nTriangles; ++t)
    {
        for (int e = 0; e < 3; ++e)
        {
            const std::uint32_t a = pTriangles[3 * t + e];
            const std::uint32_t b = pTriangles[3 * t + (e + 1) % 3];
            ++mapUses[EdgeKey(std::min(a, b), std::max(a, b))];
        }
    }
    return mapUses;
}

// The border cycles: the edges of a single triangle, chained in their triangles' direction.
std::vector<Cycle> BorderCycles(const std::uint32_t* pTriangles, std::size_t nTriangles)
{
    const auto mapUses = EdgeUses(pTriangles, nTriangles);
    std::unordered_multimap<std::uint32_t, std::uint32_t> mapNext;
    for (std::size_t t = 0; t < nTriangles; ++t)
    {
        for (int e = 0; e < 3; ++e)
        {
            const std::uint32_t a = pTriangles[3 * t + e];
            const std::uint32_t b = pTriangles[3 * t + (e + 1) % 3];
            if (mapUses.at(EdgeKey(std::min(a, b), std::max(a, b))) == 1)
            {
                mapNext.emplace(a, b);
            }
        }
    }
    std::vector<Cycle> vecCycles;
    while (!mapNext.empty())
    {
        const std::uint32_t nStart = mapNext.begin()->first;
        Cycle vecCycle{nStart};
        std::uint32_t nAt = nStart;
        for (;;)
        {
            auto it = mapNext.find(nAt);
            if (it == mapNext.end())
            {
                break;
            }
            nAt = it->second;
            mapNext.erase(it);
            if (nAt == nStart)
            {
                break;
            }
            vecCycle.push_back(nAt);
        }
        if (vecCycle.size() >= 3)
        {
            vecCycles.push_back(std::move(vecCycle));
        }
    }
    return vecCycles;
}

double PlanArea(const double* pXyz, const Cycle& vecCycle)
{
    const double* o = pXyz + 3 * std::size_t(vecCycle[0]);
    double dTwice = 0.0;
    for (std::size_t i = 1; i + 1 < vecCycle.size(); ++i)
    {
        const double* a = pXyz + 3 * std::size_t(vecCycle[i]);
        const double* b = pXyz + 3 * std::size_t(vecCycle[i + 1]);
        dTwice += (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
    }
    return std::fabs(dTwice) / 2.0;
}

// A fan from the first vertex, turned against the border so that it continues the mesh.
void AppendFan(const Cycle& vecCycle, std::vector<std::uint32_t>& vecCap)
{
    for (std::size_t i = 1; i + 1 < vecCycle.size(); ++i)
    {
        vecCap.insert(vecCap.end(), {vecCycle[0], vecCycle[i + 1], vecCycle[i]});
    }
}

using EdgeMap = std::unordered_map<std::uint64_t, std::uint32_t>;

bool HasEdge(const EdgeMap& mapUses, std::uint32_t a, std::uint32_t b)
{
    return mapUses.count(EdgeKey(std::min(a, b), std::max(a, b))) != 0;
}

// Marks the faces inside the border: an odd number of constrained edges crossed from the
// infinite face.
void MarkInside(Plan::Constrained& oTriangulation)
{
    std::vector<std::pair<Plan::Constrained::Face_handle, bool>> vecStack{{oTriangulation.infinite_face(), false}};
    std::unordered_map<Plan::Constrained::Face_handle, bool> mapSeen;
    while (!vecStack.empty())
    {
        auto [hFace, bInside] = vecStack.back();
        vecStack.pop_back();
        if (!mapSeen.emplace(hFace, bInside).second)
        {
            continue;
        }
        hFace->info().bInMesh = bInside;
        for (int i = 0; i < 3; ++i)
        {
            vecStack.emplace_back(hFace->neighbor(i), hFace->is_constrained(i) ? !bInside : bInside);
        }
    }
}

// The constrained triangulation of the border in plan, the faces inside it, turned against
// the border. Where a cap edge would repeat an edge of the mesh (two border vertices that a
// mesh edge already joins) a vertex is added at its middle, appended to vecNewXyz, so that
// every edge keeps two triangles. False when the border is no simple polygon in plan.
bool AppendPlanCap(const double* pXyz, const EdgeMap& mapUses, const Cycle& vecCycle, std::uint32_t nFirstNew,
                   std::vector<double>& vecNewXyz, std::vector<std::uint32_t>& vecCap)
{
    Plan::Constrained oTriangulation;
    std::vector<Plan::Constrained::Vertex_handle> vecHandles;
    vecHandles.reserve(vecCycle.size());
    for (std::uint32_t v : vecCycle)
    {
        const double* p = pXyz + 3 * std::size_t(v);
        auto hVertex = oTriangulation.insert(Plan::Point(p[0], p[1], p[2]));
        hVertex->info() = v;
        vecHandles.push_back(hVertex);
    }
    if (oTriangulation.number_of_vertices() != vecCycle.size())
    {
        return false;
    }
    for (std::size_t i = 0; i < vecHandles.size(); ++i)
    {
        oTriangulation.insert_constraint(vecHandles[i], vecHandles[(i + 1) % vecHandles.size()]);
    }
    if (oTriangulation.number_of_vertices() != vecCycle.size())
    {
        return false; // crossing border edges made new vertices
    }
    MarkInside(oTriangulation);
    std::size_t nInside = 0;
    for (auto hFace : oTriangulation.finite_face_handles())
    {
        nInside += hFace->info().bInMesh ? 1 : 0;
    }
    if (nInside != vecCycle.size() - 2)
    {
        return false;
    }
    const std::size_t nNewBefore = vecNewXyz.size();
    for (bool bAdded = true; bAdded;)
    {
        bAdded = false;
        std::vector<Plan::Point> vecMiddles;
        for (auto hFace : oTriangulation.finite_face_handles())
        {
            for (int e = 0; e < 3 && hFace->info().bInMesh; ++e)
            {
                auto hA = hFace->vertex((e + 1) % 3);
                auto hB = hFace->vertex((e + 2) % 3);
                if (!hFace->is_constrained(e) && hA->info() < nFirstNew && hB->info() < nFirstNew &&
                    HasEdge(mapUses, hA->info(), hB->info()))
                {
                    const Plan::Point& a = hA->point();
                    const Plan::Point& b = hB->point();
                    vecMiddles.emplace_back((a.x() + b.x()) / 2.0, (a.y() + b.y()) / 2.0, (a.z() + b.z()) / 2.0);
                }
            }
        }
        for (const Plan::Point& oMiddle : vecMiddles)
        {
            const std::size_t nBefore = oTriangulation.number_of_vertices();
            auto hVertex = oTriangulation.insert(oMiddle);
            if (oTriangulation.number_of_vertices() != nBefore)
            {
                hVertex->info() = nFirstNew + static_cast<std::uint32_t>(vecNewXyz.size() / 3);
                vecNewXyz.insert(vecNewXyz.end(), {oMiddle.x(), oMiddle.y(), oMiddle.z()});
                bAdded = true;
            }
        }
        if (bAdded)
        {
            MarkInside(oTriangulation);
        }
        if (vecNewXyz.size() - nNewBefore > 3 * 4 * vecCycle.size())
        {
            vecNewXyz.resize(nNewBefore);
            return false; // no end in sight: the caller's fan closes it
        }
    }
    std::vector<std::uint32_t> vecOwn;
    for (auto hFace : oTriangulation.finite_face_handles())
    {
        if (hFace->info().bInMesh)
        {
            vecOwn.insert(vecOwn.end(), {hFace->vertex(0)->info(), hFace->vertex(1)->info(), hFace->vertex(2)->info()});
        }
    }
    // The faces are counter-clockwise in plan; the cap must run the border edge backwards.
    const std::uint32_t a = vecCycle[0];
    const std::uint32_t b = vecCycle[1];
    bool bReverse = false;
    for (std::size_t t = 0; t < vecOwn.size(); t += 3)
    {
        for (int e = 0; e < 3; ++e)
        {
            if (vecOwn[t + e] == a && vecOwn[t + (e + 1) % 3] == b)
            {
                bReverse = true;
            }
        }
    }
    for (std::size_t t = 0; t < vecOwn.size() && bReverse; t += 3)
    {
        std::swap(vecOwn[t + 1], vecOwn[t + 2]);
    }
    vecCap.insert(vecCap.end(), vecOwn.begin(), vecOwn.end());
    return true;
}

// The caps of the chosen border cycles appended to the mesh's arrays: their new vertices
// after the mesh's own, their triangles after the mesh's. All or nothing, and never the mesh
// twice in memory: both arrays are grown to their new sizes before anything is appended (a
// failed growth gives back what the first took), and appending within that room cannot fail.
template <typename Xyz, typename Triangles>
void CapCycles(Xyz& vecXyz, Triangles& vecTriangles, const std::vector<const Cycle*>& vecChosen, General::ProgressRun& oRun)
{
    const EdgeMap mapUses = EdgeUses(vecTriangles.data(), vecTriangles.size() / 3);
    std::vector<double> vecNewXyz;
    std::vector<std::uint32_t> vecCap;
    for (std::size_t i = 0; i < vecChosen.size(); ++i)
    {
        if (!AppendPlanCap(vecXyz.data(), mapUses, *vecChosen[i], static_cast<std::uint32_t>(vecXyz.size() / 3), vecNewXyz,
                           vecCap))
        {
            AppendFan(*vecChosen[i], vecCap);
        }
        oRun.Step(i);
    }
    // A cancel at the end still leaves the mesh as it was.
    oRun.Finish();
    vecXyz.reserve(vecXyz.size() + vecNewXyz.size());
    try
    {
        vecTriangles.reserve(vecTriangles.size() + vecCap.size());
    }
    catch (...)
    {
        vecXyz.shrink_to_fit();
        throw;
    }
    vecXyz.insert(vecXyz.end(), vecNewXyz.begin(), vecNewXyz.end());
    vecTriangles.insert(vecTriangles.end(), vecCap.begin(), vecCap.end());
}

double Norm(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

// Six times the signed volume of the tetrahedron from o to the triangle's corners: from the
// first vertex, so that national-grid coordinates keep their digits.
double SixfoldTetrahedron(const double* o, const double* a, const double* b, const double* c)
{
    const double ax = a[0] - o[0], ay = a[1] - o[1], az = a[2] - o[2];
    const double bx = b[0] - o[0], by = b[1] - o[1], bz = b[2] - o[2];
    const double cx = c[0] - o[0], cy = c[1] - o[1], cz = c[2] - o[2];
    return ax * (by * cz - bz * cy) + ay * (bz * cx - bx * cz) + az * (bx * cy - by * cx);
}

double SixfoldTriangle(const double* o, const std::uint32_t* pCorners)
{
    return SixfoldTetrahedron(o, o + 3 * std::size_t(pCorners[0]), o + 3 * std::size_t(pCorners[1]), o + 3 * std::size_t(pCorners[2]));
}

using TwoDoubles = double __attribute__((vector_size(16)));

[[gnu::always_inline]] inline TwoDoubles LoadTwo(const double* p)
{
    TwoDoubles o;
    std::memcpy(&o, p, sizeof o);
    return o;
}

// SixfoldTetrahedron of two triangles at once, one in each lane: the same operations in the
// same order, so that each keeps its bits, with the corners' plan coordinates read in pairs.
[[gnu::always_inline]] inline TwoDoubles SixfoldTetrahedra(const double* o, const std::uint32_t* pCorners)
{
    const double* pA = o + 3 * std::size_t(pCorners[0]);
    const double* pB = o + 3 * std::size_t(pCorners[1]);
    const double* pC = o + 3 * std::size_t(pCorners[2]);
    const double* qA = o + 3 * std::size_t(pCorners[3]);
    const double* qB = o + 3 * std::size_t(pCorners[4]);
    const double* qC = o + 3 * std::size_t(pCorners[5]);
    const TwoDoubles oPlanA = LoadTwo(pA), oPlanB = LoadTwo(pB), oPlanC = LoadTwo(pC);
    const TwoDoubles oOtherA = LoadTwo(qA), oOtherB = LoadTwo(qB), oOtherC = LoadTwo(qC);
    const TwoDoubles ox = {o[0], o[0]}, oy = {o[1], o[1]}, oz = {o[2], o[2]};
    const TwoDoubles ax = __builtin_shufflevector(oPlanA, oOtherA, 0, 2) - ox;
    const TwoDoubles ay = __builtin_shufflevector(oPlanA, oOtherA, 1, 3) - oy;
    const TwoDoubles az = TwoDoubles{pA[2], qA[2]} - oz;
    const TwoDoubles bx = __builtin_shufflevector(oPlanB, oOtherB, 0, 2) - ox;
    const TwoDoubles by = __builtin_shufflevector(oPlanB, oOtherB, 1, 3) - oy;
    const TwoDoubles bz = TwoDoubles{pB[2], qB[2]} - oz;
    const TwoDoubles cx = __builtin_shufflevector(oPlanC, oOtherC, 0, 2) - ox;
    const TwoDoubles cy = __builtin_shufflevector(oPlanC, oOtherC, 1, 3) - oy;
    const TwoDoubles cz = TwoDoubles{pC[2], qC[2]} - oz;
    return ax * (by * cz - bz * cy) + ay * (bz * cx - bx * cz) + az * (bx * cy - by * cx);
}

using FourDoubles = double __attribute__((vector_size(32)));

// SixfoldTetrahedron of four triangles at once, one in each lane, as SixfoldTetrahedra does
// two: each corner's plan coordinates read as a pair, two pairs put side by side and their
// x and y taken apart.
[[gnu::always_inline]] inline void SixfoldTetrahedraFour(const double* o, const std::uint32_t* pCorners, FourDoubles& rSixfold)
{
    const auto Corner = [&](int k, FourDoubles& rX, FourDoubles& rY, FourDoubles& rZ) __attribute__((always_inline)) {
        const double* p0 = o + 3 * std::size_t(pCorners[k]);
        const double* p1 = o + 3 * std::size_t(pCorners[3 + k]);
        const double* p2 = o + 3 * std::size_t(pCorners[6 + k]);
        const double* p3 = o + 3 * std::size_t(pCorners[9 + k]);
        const FourDoubles oEven = __builtin_shufflevector(LoadTwo(p0), LoadTwo(p2), 0, 1, 2, 3);
        const FourDoubles oOdd = __builtin_shufflevector(LoadTwo(p1), LoadTwo(p3), 0, 1, 2, 3);
        rX = __builtin_shufflevector(oEven, oOdd, 0, 4, 2, 6) - o[0];
        rY = __builtin_shufflevector(oEven, oOdd, 1, 5, 3, 7) - o[1];
        rZ = FourDoubles{p0[2], p1[2], p2[2], p3[2]} - o[2];
    };
    FourDoubles ax, ay, az, bx, by, bz, cx, cy, cz;
    Corner(0, ax, ay, az);
    Corner(1, bx, by, bz);
    Corner(2, cx, cy, cz);
    rSixfold = ax * (by * cz - bz * cy) + ay * (bz * cx - bx * cz) + az * (bx * cy - by * cx);
}

// The entries of a vertex's edge list kept in its own place; a longer list's others go
// elsewhere. Eight, as nearly every vertex of a triangulated surface has three higher
// neighbours, each on two triangles.
constexpr std::uint32_t LIST_PLACES = 8;

// The lower and the higher, chosen without a branch: which corner of a triangle is the
// lowest follows no pattern a branch could learn.
[[gnu::always_inline]] inline std::pair<std::uint32_t, std::uint32_t> Ordered(std::uint32_t a, std::uint32_t b)
{
    const bool bSwap = __builtin_expect_with_probability(b < a, 1, 0.5);
    return {bSwap ? b : a, bSwap ? a : b};
}

// Sorted, each key exactly twice.
template <class KeyT>
bool EveryKeyTwice(KeyT* pFirst, KeyT* pLast)
{
    std::sort(pFirst, pLast);
    const std::size_t nKeys = static_cast<std::size_t>(pLast - pFirst);
    for (std::size_t i = 0; i < nKeys; i += 2)
    {
        if (i + 1 == nKeys || pFirst[i] != pFirst[i + 1] || (i + 2 < nKeys && pFirst[i + 2] == pFirst[i]))
        {
            return false;
        }
    }
    return true;
}

// Every edge of the vertices whose lists outgrew their places, keyed by its lower vertex.
std::vector<std::uint64_t> LongListKeys(const std::uint32_t* pTriangles, std::size_t nCorners, const std::uint32_t* pCount)
{
    std::vector<std::uint64_t> vecKeys;
    for (std::size_t t = 0; t < nCorners; t += 3)
    {
        for (int e = 0; e < 3; ++e)
        {
            const std::uint32_t a = pTriangles[t + e];
            const std::uint32_t b = pTriangles[t + (e + 1) % 3];
            if (pCount[std::min(a, b)] > LIST_PLACES)
            {
                vecKeys.push_back(EdgeKey(std::min(a, b), std::max(a, b)));
            }
        }
    }
    return vecKeys;
}

// Whether each list that fits its places holds each of its entries exactly twice: each
// entry compared with all places at once, the places beyond the list's end left out of
// the answer. The longer lists' vertices are written to pLong in their order, where given,
// and counted in nLong.
template <class LanesT, std::size_t PARTS>
[[gnu::always_inline]] inline bool PlacedListsPairedIn(const std::uint32_t* pCount, const std::uint32_t* pPlaced,
                                                      std::size_t nVertices, std::uint32_t* pLong, std::size_t& nLong)
{
    constexpr std::uint32_t LANES = LIST_PLACES / PARTS;
    LanesT aIndex[PARTS];
    for (std::size_t k = 0; k < PARTS; ++k)
    {
        for (std::uint32_t i = 0; i < LANES; ++i)
        {
            aIndex[k][i] = static_cast<std::uint32_t>(k * LANES + i);
        }
    }
    LanesT oWrong = {};
    for (std::size_t v = 0; v < nVertices; ++v)
    {
        const std::uint32_t n = pCount[v];
        const std::uint32_t* pList = pPlaced + v * LIST_PLACES;
        if (n > LIST_PLACES)
        {
            if (pLong != nullptr)
            {
                pLong[nLong] = static_cast<std::uint32_t>(v);
            }
            ++nLong;
            continue;
        }
        // Read as whole vectors: copied into them, the parts' halves would be stored apart
        // and read back at once, which waits for the stores.
        using Unaligned [[gnu::aligned(4), gnu::may_alias]] = LanesT;
        LanesT aEntries[PARTS];
        LanesT aUses[PARTS] = {};
        for (std::size_t k = 0; k < PARTS; ++k)
        {
            aEntries[k] = reinterpret_cast<const Unaligned*>(pList)[k];
        }
        // A list of an odd count cannot hold each entry twice; an even one is compared two
        // entries a step.
        if (n % 2 != 0)
        {
            return false;
        }
        for (std::uint32_t j = 0; j < n; j += 2)
        {
            const LanesT oEntry = LanesT{} + pList[j];
            const LanesT oNext = LanesT{} + pList[j + 1];
            for (std::size_t k = 0; k < PARTS; ++k)
            {
                aUses[k] -= reinterpret_cast<LanesT>(aEntries[k] == oEntry);
                aUses[k] -= reinterpret_cast<LanesT>(aEntries[k] == oNext);
            }
        }
        for (std::size_t k = 0; k < PARTS; ++k)
        {
            oWrong |= reinterpret_cast<LanesT>(aUses[k] != 2) & reinterpret_cast<LanesT>(aIndex[k] < n);
        }
    }
    std::uint64_t aWords[sizeof(LanesT) / 8];
    std::memcpy(aWords, &oWrong, sizeof aWords);
    std::uint64_t ullWrong = 0;
    for (std::uint64_t ullWord : aWords)
    {
        ullWrong |= ullWord;
    }
    return ullWrong == 0;
}

// Whether each longer list holds each of its entries exactly twice, its places followed by
// its keys from the room: the keys bucketed by their lower vertex, in one table of exactly
// the lists' length, each list sorted alone. The counts of the lists' vertices are used up.
bool LongListsPaired(const std::uint32_t* pLong, std::size_t nLong, std::uint32_t* pCount, const std::uint32_t* pPlaced,
                     const std::uint64_t* pKeys, std::size_t nKeys)
{
    std::size_t nLength = 0;
    for (std::size_t i = 0; i < nLong; ++i)
    {
        nLength += pCount[pLong[i]];
    }
    std::vector<std::uint32_t> vecLists(nLength);
    // Each count becomes where its list's next key goes.
    std::size_t nStart = 0;
    for (std::size_t i = 0; i < nLong; ++i)
    {
        const std::uint32_t v = pLong[i];
        std::memcpy(&vecLists[nStart], pPlaced + std::size_t(v) * LIST_PLACES, sizeof(std::uint32_t) * LIST_PLACES);
        const std::size_t nCount = pCount[v];
        pCount[v] = static_cast<std::uint32_t>(nStart + LIST_PLACES);
        nStart += nCount;
    }
    for (std::size_t k = 0; k < nKeys; ++k)
    {
        vecLists[pCount[pKeys[k] >> 32]++] = static_cast<std::uint32_t>(pKeys[k]);
    }
    std::size_t nBegin = 0;
    for (std::size_t i = 0; i < nLong; ++i)
    {
        const std::size_t nEnd = pCount[pLong[i]];
        if (!EveryKeyTwice(vecLists.data() + nBegin, vecLists.data() + nEnd))
        {
            return false;
        }
        nBegin = nEnd;
    }
    return true;
}

using FourLanes = std::uint32_t __attribute__((vector_size(16)));

// Whether the triangles are closed (see FindClosed), with six times their volume where asked:
// the tetrahedra FOUR_AT_ONCE or two at a time, the lists checked LanesT at a time.
template <bool FOUR_AT_ONCE, class LanesT, std::size_t PARTS>
[[gnu::always_inline]] inline bool FiledListsPaired(const std::uint32_t* pTriangles, std::size_t nCorners, const double* pXyz,
                                                    std::size_t nVertices, double* pdSixfold)
{
    // Each edge filed under its lower vertex, in one pass and without hashing or sorting (the
    // volume asks this of every mesh): closed when every vertex's list holds each of its
    // higher neighbours exactly twice. A list keeps its first entries in its vertex's own
    // place; the rest, rare, go as keys into a room of their own, or are gathered again
    // afterwards where that is full.
    const std::size_t nRoom = nCorners / 32 + 64;
    // The longer lists' vertices are noted after the places: each has a key in the room, so
    // that as many fit as the room holds.
    const ZeroedPages oMemory(8 * nRoom + 4 * nVertices * (LIST_PLACES + 1) + 4 * nRoom);
    std::uint64_t* const pSpillRoom = oMemory.At<std::uint64_t>(0);
    std::uint32_t* const pCount = oMemory.At<std::uint32_t>(8 * nRoom);
    std::uint32_t* const pPlaced = pCount + nVertices;
    std::uint32_t* const pLongRoom = pPlaced + nVertices * LIST_PLACES;
    std::uint64_t* pSpilled = pSpillRoom;
    std::uint64_t* const pRoomEnd = pSpilled + nRoom - 2;
    bool bRoomFull = false;
    const auto File = [&](std::size_t t) __attribute__((always_inline)) {
        const std::uint32_t a = pTriangles[t], b = pTriangles[t + 1], c = pTriangles[t + 2];
        // The corners in order: the lowest files two edges, the middle one the third, so that
        // no list's count waits on its own update twice.
        const auto [nLowAb, nHighAb] = Ordered(a, b);
        const auto [nLow, nOther] = Ordered(nLowAb, c);
        const auto [nMiddle, nHigh] = Ordered(nOther, nHighAb);
        const std::uint32_t nAtLow = pCount[nLow];
        pCount[nLow] = nAtLow + 2;
        if (nAtLow + 2 <= LIST_PLACES)
        {
            std::uint32_t* pAt = &pPlaced[std::size_t(nLow) * LIST_PLACES + nAtLow];
            pAt[0] = nMiddle;
            pAt[1] = nHigh;
        }
        else if (pSpilled < pRoomEnd)
        {
            // The places are filled to the last, so that a long list's first entries are its
            // first places.
            if (nAtLow + 1 == LIST_PLACES)
            {
                pPlaced[std::size_t(nLow) * LIST_PLACES + nAtLow] = nMiddle;
            }
            else
            {
                *pSpilled++ = EdgeKey(nLow, nMiddle);
            }
            *pSpilled++ = EdgeKey(nLow, nHigh);
        }
        else
        {
            bRoomFull = true;
        }
        const std::uint32_t nAtMiddle = pCount[nMiddle];
        pCount[nMiddle] = nAtMiddle + 1;
        if (nAtMiddle < LIST_PLACES)
        {
            pPlaced[std::size_t(nMiddle) * LIST_PLACES + nAtMiddle] = nHigh;
        }
        else if (pSpilled < pRoomEnd)
        {
            *pSpilled++ = EdgeKey(nMiddle, nHigh);
        }
        else
        {
            bRoomFull = true;
        }
    };
    double dSixfold = 0.0;
    std::size_t t = 0;
    if constexpr (FOUR_AT_ONCE)
    {
        for (; t + 12 <= nCorners; t += 12)
        {
            if (pdSixfold != nullptr)
            {
                FourDoubles oSixfold;
                SixfoldTetrahedraFour(pXyz, pTriangles + t, oSixfold);
                dSixfold += oSixfold[0];
                dSixfold += oSixfold[1];
                dSixfold += oSixfold[2];
                dSixfold += oSixfold[3];
            }
            File(t);
            File(t + 3);
            File(t + 6);
            File(t + 9);
        }
    }
    for (; t + 6 <= nCorners; t += 6)
    {
        if (pdSixfold != nullptr)
        {
            const TwoDoubles oSixfold = SixfoldTetrahedra(pXyz, pTriangles + t);
            dSixfold += oSixfold[0];
            dSixfold += oSixfold[1];
        }
        File(t);
        File(t + 3);
    }
    if (t < nCorners)
    {
        if (pdSixfold != nullptr)
        {
            dSixfold += SixfoldTriangle(pXyz, pTriangles + t);
        }
        File(t);
    }
    if (pdSixfold != nullptr)
    {
        *pdSixfold = dSixfold;
    }
    std::uint32_t* const pLong = bRoomFull ? nullptr : pLongRoom;
    std::size_t nLong = 0;
    if (!PlacedListsPairedIn<LanesT, PARTS>(pCount, pPlaced, nVertices, pLong, nLong))
    {
        return false;
    }
    if (bRoomFull)
    {
        std::vector<std::uint64_t> vecLong = LongListKeys(pTriangles, nCorners, pCount);
        return EveryKeyTwice(vecLong.data(), vecLong.data() + vecLong.size());
    }
    return LongListsPaired(pLong, nLong, pCount, pPlaced, pSpillRoom, static_cast<std::size_t>(pSpilled - pSpillRoom));
}

bool FiledListsPairedTwoAtOnce(const std::uint32_t* pTriangles, std::size_t nCorners, const double* pXyz, std::size_t nVertices,
                               double* pdSixfold)
{
    return FiledListsPaired<false, FourLanes, 2>(pTriangles, nCorners, pXyz, nVertices, pdSixfold);
}

#if defined(__x86_64__) || defined(__i386__)
using EightLanes = std::uint32_t __attribute__((vector_size(32)));

// Four tetrahedra and all eight places in one operation where the processor has the
// instructions.
[[gnu::target("avx2")]] bool FiledListsPairedFourAtOnce(const std::uint32_t* pTriangles, std::size_t nCorners, const double* pXyz,
                                                        std::size_t nVertices, double* pdSixfold)
{
    return FiledListsPaired<true, EightLanes, 1>(pTriangles, nCorners, pXyz, nVertices, pdSixfold);
}

bool FiledListsPairedHere(const std::uint32_t* pTriangles, std::size_t nCorners, const double* pXyz, std::size_t nVertices,
                          double* pdSixfold)
{
    static const auto s_fnPaired = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") ? FiledListsPairedFourAtOnce : FiledListsPairedTwoAtOnce;
    }();
    return s_fnPaired(pTriangles, nCorners, pXyz, nVertices, pdSixfold);
}
#else
bool FiledListsPairedHere(const std::uint32_t* pTriangles, std::size_t nCorners, const double* pXyz, std::size_t nVertices,
                          double* pdSixfold)
{
    return FiledListsPairedTwoAtOnce(pTriangles, nCorners, pXyz, nVertices, pdSixfold);
}
#endif

} // namespace

bool GPolyhedron::IsClosed() const
{
    signed char nClosed = m_nClosed.load(std::memory_order_relaxed);
    if (nClosed == CLOSED_UNKNOWN)
    {
        nClosed = FindClosed(nullptr) ? 1 : 0;
        m_nClosed.store(nClosed, std::memory_order_relaxed);
    }
    return nClosed == 1;
}

bool GPolyhedron::FindClosed(double* pdSixfold) const
{
    if (m_vecTriangles.empty())
    {
        return false;
    }
    return FiledListsPairedHere(m_vecTriangles.data(), m_vecTriangles.size(), m_vecXyz.data(), GetNbVertices(), pdSixfold);
}

Collection::TableSimpleOf<PolyLine::GMultiLine*>* GPolyhedron::ContourPolyhedron(bool bMerged) const
{
    if (bMerged)
    {
        return nullptr;
    }
    return Guarded([&] {
        std::vector<Cycle> vecCycles = BorderCycles(m_vecTriangles.data(), GetNbTriangles());
        std::vector<double> vecAreas;
        for (const Cycle& vecCycle : vecCycles)
        {
            vecAreas.push_back(PlanArea(m_vecXyz.data(), vecCycle));
        }
        std::vector<std::size_t> vecOrder(vecCycles.size());
        for (std::size_t i = 0; i < vecOrder.size(); ++i)
        {
            vecOrder[i] = i;
        }
        std::stable_sort(vecOrder.begin(), vecOrder.end(), [&vecAreas](std::size_t a, std::size_t b) { return vecAreas[a] > vecAreas[b]; });
        auto poTable = std::make_unique<Collection::TableSimpleOf<PolyLine::GMultiLine*>>();
        poTable->Reserve(vecCycles.size());
        try
        {
            for (std::size_t nCycle : vecOrder)
            {
                std::vector<double> vecXyz;
                for (std::uint32_t v : vecCycles[nCycle])
                {
                    vecXyz.insert(vecXyz.end(), m_vecXyz.begin() + 3 * v, m_vecXyz.begin() + 3 * v + 3);
                }
                auto poLine = std::make_unique<PolyLine::GMultiLine>();
                poLine->Assign(vecXyz.data(), vecCycles[nCycle].size(), true);
                poTable->Add(poLine.release());
            }
        }
        catch (...)
        {
            for (std::size_t i = 0; i < poTable->GetSize(); ++i)
            {
                delete (*poTable)[i];
            }
            throw;
        }
        return poTable.release();
    });
}

int GPolyhedron::FillOrSmoothHoles(double dReserved1, double dReserved2, int nMaxEdges, int nFill, void*,
                                   General::Thermometer* poThermometer, double dReserved3, void*)
{
    int nResult = 0;
    if (Testing::KitFault::Due("FillOrSmoothHoles", nResult))
    {
        return nResult;
    }
    if (dReserved1 != -1.0 || dReserved2 != -1.0 || dReserved3 != 0.0 || (nFill != 0 && nFill != 1))
    {
        return 1;
    }
    return Guarded([&] {
        std::vector<Cycle> vecCycles = BorderCycles(m_vecTriangles.data(), GetNbTriangles());
        General::ProgressRun oRun(poThermometer, vecCycles.size());
        if (nFill == 0)
        {
            oRun.Finish();
            return 0;
        }
        std::vector<const Cycle*> vecChosen;
        for (const Cycle& vecCycle : vecCycles)
        {
            if (nMaxEdges < 0 || vecCycle.size() <= static_cast<std::size_t>(nMaxEdges))
            {
                vecChosen.push_back(&vecCycle);
            }
        }
        // Forgotten first: a cap that fails half-way leaves triangles changed too.
        TrianglesChanged();
        CapCycles(m_vecXyz, m_vecTriangles, vecChosen, oRun);
        return 0;
    });
}

int GPolyhedron::FillOrSmoothHoles(double dReserved1, double dReserved2, const PolyLine::GMultiLine& oAt, int nFill,
                                   void*, General::Thermometer* poThermometer, double dReserved3, void*)
{
    int nResult = 0;
    if (Testing::KitFault::Due("FillOrSmoothHoles", nResult))
    {
        return nResult;
    }
    if (dReserved1 != -1.0 || dReserved2 != -1.0 || dReserved3 != 0.0 || nFill != 1 || oAt.GetNbVertices() == 0)
    {
        return 1;
    }
    return Guarded([&] {
        const Point::GPointDouble oVertex = oAt.GetVertex(0);
        for (const Cycle& vecCycle : BorderCycles(m_vecTriangles.data(), GetNbTriangles()))
        {
            for (std::uint32_t v : vecCycle)
            {
                const double* p = m_vecXyz.data() + 3 * std::size_t(v);
                if (p[0] == oVertex.x && p[1] == oVertex.y && p[2] == oVertex.z)
                {
                    General::ProgressRun oRun(poThermometer, 1);
                    TrianglesChanged();
                    CapCycles(m_vecXyz, m_vecTriangles, {&vecCycle}, oRun);
                    return 0;
                }
            }
        }
        return 1;
    });
}

double GPolyhedron::GetSurface(void*) const
{
    double dArea = 0.0;
    for (std::size_t t = 0; t < m_vecTriangles.size(); t += 3)
    {
        const double* a = m_vecXyz.data() + 3 * std::size_t(m_vecTriangles[t]);
        const double* b = m_vecXyz.data() + 3 * std::size_t(m_vecTriangles[t + 1]);
        const double* c = m_vecXyz.data() + 3 * std::size_t(m_vecTriangles[t + 2]);
        const double ux = b[0] - a[0], uy = b[1] - a[1], uz = b[2] - a[2];
        const double vx = c[0] - a[0], vy = c[1] - a[1], vz = c[2] - a[2];
        dArea += Norm(uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx) / 2.0;
    }
    return dArea;
}

double GPolyhedron::GetVolume(void*, bool bAbsolute) const
{
    double dSixfold = 0.0;
    signed char nClosed = m_nClosed.load(std::memory_order_relaxed);
    if (nClosed == CLOSED_UNKNOWN)
    {
        // The first look at the triangles since they changed sums the volume on its way.
        nClosed = FindClosed(&dSixfold) ? 1 : 0;
        m_nClosed.store(nClosed, std::memory_order_relaxed);
    }
    else if (nClosed == 1)
    {
        dSixfold = SixfoldVolume();
    }
    if (nClosed != 1)
    {
        return 0.0;
    }
    const double dVolume = dSixfold / 6.0;
    return bAbsolute ? std::fabs(dVolume) : dVolume;
}

double GPolyhedron::SixfoldVolume() const
{
    const double* pXyz = m_vecXyz.data();
    const std::uint32_t* pTriangles = m_vecTriangles.data();
    const std::size_t nCorners = m_vecTriangles.size();
    double dSixfold = 0.0;
    std::size_t t = 0;
    for (; t + 6 <= nCorners; t += 6)
    {
        const TwoDoubles oSixfold = SixfoldTetrahedra(pXyz, pTriangles + t);
        dSixfold += oSixfold[0];
        dSixfold += oSixfold[1];
    }
    if (t < nCorners)
    {
        dSixfold += SixfoldTriangle(pXyz, pTriangles + t);
    }
    return dSixfold;
}

int GPolyhedron::GetBoundingBox(Point::GPointDouble& oLower, Point::GPointDouble& oUpper, int nReserved) const
{
    if (nReserved != 0 || m_vecXyz.empty())
    {
        return 1;
    }
    double adLow[3] = {m_vecXyz[0], m_vecXyz[1], m_vecXyz[2]};
    double adHigh[3] = {m_vecXyz[0], m_vecXyz[1], m_vecXyz[2]};
    for (std::size_t i = 0; i < m_vecXyz.size(); ++i)
    {
        adLow[i % 3] = std::min(adLow[i % 3], m_vecXyz[i]);
        adHigh[i % 3] = std::max(adHigh[i % 3], m_vecXyz[i]);
    }
    oLower = {adLow[0], adLow[1], adLow[2]};
    oUpper = {adHigh[0], adHigh[1], adHigh[2]};
    return 0;
}
} // namespace MscKernel::Mesh
