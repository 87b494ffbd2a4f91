// The mesh's borders, their closing, and its measures.
#include "KitGuard.h"
#include "PlanTriangulation.h"
#include "ProgressRun.h"

#include "MscKernel/GMultiLine.h"
#include "MscKernel/KitFault.h"
#include "MscKernel/GPolyhedron.h"

#include <algorithm>
#include <cmath>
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
    const std::size_t nVertices = GetNbVertices();
    const std::size_t nCorners = m_vecTriangles.size();
    if (nCorners == 0)
    {
        return false;
    }
    // Each edge filed under its lower vertex, without hashing or sorting (the volume asks
    // this of every mesh): closed when every vertex's list holds each of its higher
    // neighbours exactly twice.
    std::vector<std::uint32_t> vecEnd(nVertices + 1, 0);
    const std::uint32_t* pTriangles = m_vecTriangles.data();
    const double* pXyz = m_vecXyz.data();
    double dSixfold = 0.0;
    for (std::size_t t = 0; t < nCorners; t += 3)
    {
        const std::uint32_t a = pTriangles[t], b = pTriangles[t + 1], c = pTriangles[t + 2];
        ++vecEnd[std::min(a, b)];
        ++vecEnd[std::min(b, c)];
        ++vecEnd[std::min(c, a)];
        if (pdSixfold != nullptr)
        {
            dSixfold += SixfoldTetrahedron(pXyz, pXyz + 3 * std::size_t(a), pXyz + 3 * std::size_t(b), pXyz + 3 * std::size_t(c));
        }
    }
    if (pdSixfold != nullptr)
    {
        *pdSixfold = dSixfold;
    }
    for (std::size_t v = 1; v <= nVertices; ++v)
    {
        vecEnd[v] += vecEnd[v - 1];
    }
    // Filled from each list's end, so that the ends become the starts.
    const auto pHigher = std::make_unique_for_overwrite<std::uint32_t[]>(nCorners);
    for (std::size_t t = 0; t < nCorners; t += 3)
    {
        const std::uint32_t a = pTriangles[t], b = pTriangles[t + 1], c = pTriangles[t + 2];
        pHigher[--vecEnd[std::min(a, b)]] = std::max(a, b);
        pHigher[--vecEnd[std::min(b, c)]] = std::max(b, c);
        pHigher[--vecEnd[std::min(c, a)]] = std::max(c, a);
    }
    // Each neighbour's uses in the list of the vertex it was last met for: one look at each
    // entry, none to clear the counts between lists.
    std::vector<std::uint64_t> vecSeen(nVertices, 0);
    for (std::size_t v = 0; v < nVertices; ++v)
    {
        const std::uint64_t ullList = static_cast<std::uint64_t>(v + 1) << 2;
        std::uint32_t nTwice = 0;
        bool bThrice = false;
        for (std::uint32_t i = vecEnd[v]; i != vecEnd[v + 1]; ++i)
        {
            std::uint64_t& ullSeen = vecSeen[pHigher[i]];
            const std::uint64_t ullUses = (ullSeen & ~std::uint64_t(3)) == ullList ? (ullSeen & 3) + 1 : 1;
            ullSeen = ullList | std::min<std::uint64_t>(ullUses, 3);
            nTwice += ullUses == 2 ? 1 : 0;
            bThrice |= ullUses > 2;
        }
        // No neighbour thrice and as many twice as make up the list: none once.
        if (bThrice || 2 * nTwice != vecEnd[v + 1] - vecEnd[v])
        {
            return false;
        }
    }
    return true;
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
    double dSixfold = 0.0;
    for (std::size_t t = 0; t < m_vecTriangles.size(); t += 3)
    {
        dSixfold += SixfoldTetrahedron(pXyz, pXyz + 3 * std::size_t(m_vecTriangles[t]), pXyz + 3 * std::size_t(m_vecTriangles[t + 1]),
                                       pXyz + 3 * std::size_t(m_vecTriangles[t + 2]));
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
