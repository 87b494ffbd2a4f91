// Refinement of a 2.5D mesh by a cloud: greedy insertion of the worst point, each cloud point
// kept with the triangle above it and measured again only when that triangle changes.
#include "MscKernel/GCloud.h"
#include "MscKernel/GPolyhedron.h"
#include "MscKernel/KitFault.h"
#include "MscKernel/KitSettings.h"
#include "KitGuard.h"
#include "PlanTriangulation.h"
#include "ProgressRun.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace MscKernel::Mesh
{
namespace
{
using namespace Plan;
using Triangulation = Constrained;
using Face = Triangulation::Face_handle;
using Vertex = Triangulation::Vertex_handle;

// The mesh's triangles in plan, bucketed by a grid, to tell which plan places they cover.
class Coverage
{
public:
    Coverage(const double* pXyz, const std::uint32_t* pTriangles, std::size_t nTriangles)
        : m_pXyz(pXyz), m_pTriangles(pTriangles)
    {
        m_dMinX = m_dMinY = HUGE_VAL;
        double dMaxX = -HUGE_VAL;
        double dMaxY = -HUGE_VAL;
        for (std::size_t k = 0; k < 3 * nTriangles; ++k)
        {
            m_dMinX = std::min(m_dMinX, pXyz[3 * pTriangles[k]]);
            m_dMinY = std::min(m_dMinY, pXyz[3 * pTriangles[k] + 1]);
            dMaxX = std::max(dMaxX, pXyz[3 * pTriangles[k]]);
            dMaxY = std::max(dMaxY, pXyz[3 * pTriangles[k] + 1]);
        }
        m_nSide = std::max<std::size_t>(1, static_cast<std::size_t>(std::sqrt(static_cast<double>(nTriangles))));
        m_dCellX = std::max((dMaxX - m_dMinX) / static_cast<double>(m_nSide), 1e-300);
        m_dCellY = std::max((dMaxY - m_dMinY) / static_cast<double>(m_nSide), 1e-300);
        m_vecCells.assign(m_nSide * m_nSide, {});
        for (std::size_t t = 0; t < nTriangles; ++t)
        {
            double dLowX = HUGE_VAL, dLowY = HUGE_VAL, dHighX = -HUGE_VAL, dHighY = -HUGE_VAL;
            for (int c = 0; c < 3; ++c)
            {
                const double* p = &pXyz[3 * pTriangles[3 * t + c]];
                dLowX = std::min(dLowX, p[0]);
                dLowY = std::min(dLowY, p[1]);
                dHighX = std::max(dHighX, p[0]);
                dHighY = std::max(dHighY, p[1]);
            }
            for (std::size_t y = CellY(dLowY); y <= CellY(dHighY); ++y)
            {
                for (std::size_t x = CellX(dLowX); x <= CellX(dHighX); ++x)
                {
                    m_vecCells[y * m_nSide + x].push_back(static_cast<std::uint32_t>(t));
                }
            }
        }
    }

    bool Covers(double dX, double dY) const
    {
        for (std::uint32_t t : m_vecCells[CellY(dY) * m_nSide + CellX(dX)])
        {
            if (Inside(t, dX, dY))
            {
                return true;
            }
        }
        return false;
    }

private:
    std::size_t CellX(double dX) const
    {
        return std::min(m_nSide - 1, static_cast<std::size_t>(std::max(0.0, (dX - m_dMinX) / m_dCellX)));
    }
    std::size_t CellY(double dY) const
    {
        return std::min(m_nSide - 1, static_cast<std::size_t>(std::max(0.0, (dY - m_dMinY) / m_dCellY)));
    }
    // Inside or on the border, whichever way round the triangle runs.
    bool Inside(std::uint32_t t, double dX, double dY) const
    {
        int nPositive = 0;
        int nNegative = 0;
        for (int c = 0; c < 3; ++c)
        {
            const double* a = &m_pXyz[3 * m_pTriangles[3 * t + c]];
            const double* b = &m_pXyz[3 * m_pTriangles[3 * t + (c + 1) % 3]];
            const double dCross = (b[0] - a[0]) * (dY - a[1]) - (b[1] - a[1]) * (dX - a[0]);
            nPositive += dCross > 0.0 ? 1 : 0;
            nNegative += dCross < 0.0 ? 1 : 0;
        }
        return nPositive == 0 || nNegative == 0;
    }

    const double* m_pXyz;
    const std::uint32_t* m_pTriangles;
    double m_dMinX;
    double m_dMinY;
    double m_dCellX;
    double m_dCellY;
    std::size_t m_nSide;
    std::vector<std::vector<std::uint32_t>> m_vecCells;
};

struct Settings
{
    double dTolerance;
    double dOutlier;
    double dLengthLimit;
    bool bKeepVertex;
};

class Refiner
{
public:
    Refiner(const GPolyhedron& oMesh, const Cloud::GCloud& oCloud, const Settings& oSettings)
        : m_oMesh(oMesh), m_oCloud(oCloud), m_oSettings(oSettings), m_dAccuracy2(std::pow(General::Util1::AbsoluteAccuracyGet(), 2)),
          m_vecState(oCloud.GetNbPoints(), ACTIVE), m_vecStamp(oCloud.GetNbPoints(), 0), m_vecFace(oCloud.GetNbPoints()),
          m_vecPriority(oCloud.GetNbPoints(), 0.0)
    {
    }

    // False when the mesh has no area in plan to refine.
    bool Run(General::Thermometer* poThermometer)
    {
        TriangulateMesh();
        if (m_oTriangulation.dimension() != 2)
        {
            return false;
        }
        const std::size_t nPoints = m_oCloud.GetNbPoints();
        General::ProgressRun oRun(poThermometer, 2 * nPoints);
        Face hHint;
        const std::vector<std::uint32_t> vecOrder = SpatialOrder(m_oCloud.GetCoordinates(), AllIndices(nPoints));
        for (std::size_t k = 0; k < vecOrder.size(); ++k)
        {
            hHint = Place(vecOrder[k], hHint);
            oRun.Step(k);
        }
        for (Triangulation::All_faces_iterator itFace = m_oTriangulation.all_faces_begin(); itFace != m_oTriangulation.all_faces_end(); ++itFace)
        {
            Refill(itFace);
        }
        std::size_t nHandled = 0;
        while (!m_oQueue.empty())
        {
            const Entry oEntry = m_oQueue.top();
            m_oQueue.pop();
            if (oEntry.nStamp != m_vecStamp[oEntry.nPoint] || m_vecState[oEntry.nPoint] != ACTIVE)
            {
                continue;
            }
            if (!Insert(oEntry.nPoint))
            {
                m_vecState[oEntry.nPoint] = PARKED;
                Refill(m_vecFace[oEntry.nPoint]);
            }
            oRun.Step(nPoints + std::min(++nHandled, nPoints - 1));
        }
        oRun.Finish();
        return true;
    }

    void Result(std::vector<double>& vecXyz, std::vector<std::uint32_t>& vecTriangles) const
    {
        std::vector<Vertex> vecUsed;
        for (Triangulation::Finite_faces_iterator itFace = m_oTriangulation.finite_faces_begin(); itFace != m_oTriangulation.finite_faces_end(); ++itFace)
        {
            if (itFace->info().bInMesh)
            {
                for (int c = 0; c < 3; ++c)
                {
                    vecUsed.push_back(itFace->vertex(c));
                }
            }
        }
        std::sort(vecUsed.begin(), vecUsed.end(), [](const Vertex& a, const Vertex& b) { return a->info() < b->info(); });
        vecUsed.erase(std::unique(vecUsed.begin(), vecUsed.end()), vecUsed.end());
        std::vector<std::uint32_t> vecNewIndex(m_nNextKey, UINT32_MAX);
        for (std::size_t v = 0; v < vecUsed.size(); ++v)
        {
            vecNewIndex[vecUsed[v]->info()] = static_cast<std::uint32_t>(v);
            const Point& oPoint = vecUsed[v]->point();
            vecXyz.insert(vecXyz.end(), {oPoint.x(), oPoint.y(), oPoint.z()});
        }
        for (Triangulation::Finite_faces_iterator itFace = m_oTriangulation.finite_faces_begin(); itFace != m_oTriangulation.finite_faces_end(); ++itFace)
        {
            if (itFace->info().bInMesh)
            {
                for (int c = 0; c < 3; ++c)
                {
                    vecTriangles.push_back(vecNewIndex[itFace->vertex(c)->info()]);
                }
            }
        }
    }

private:
    enum State : std::uint8_t
    {
        ACTIVE,
        PARKED, // outside the footprint and out of reach for now
        DONE // a vertex now, or left out
    };
    struct Entry
    {
        double dPriority;
        std::uint32_t nPoint;
        std::uint32_t nStamp;
        // Equally bad points go by their place in the cloud: the order in which faces are
        // queued (by the handles' addresses) must not choose among them.
        bool operator<(const Entry& oOther) const
        {
            return dPriority < oOther.dPriority || (dPriority == oOther.dPriority && nPoint > oOther.nPoint);
        }
    };
    // The new faces' part in the mesh, by the edge of the hole each stands on.
    struct HoleEdge
    {
        Vertex hFirst;
        Vertex hSecond;
        bool bInMesh;
        double dBorder2; // the squared distance of a border edge from a point outside
    };

    Point PointOf(std::uint32_t i) const
    {
        const double* p = m_oCloud.GetCoordinates() + 3 * static_cast<std::size_t>(i);
        return {p[0], p[1], p[2]};
    }

    void TriangulateMesh()
    {
        const double* pXyz = m_oMesh.GetVertices();
        const std::vector<std::uint32_t> vecOrder = SpatialOrder(pXyz, AllIndices(m_oMesh.GetNbVertices()));
        std::vector<Vertex> vecVertices(m_oMesh.GetNbVertices());
        Face hHint;
        for (std::uint32_t v : vecOrder)
        {
            vecVertices[v] = m_oTriangulation.insert(Point(pXyz[3 * v], pXyz[3 * v + 1], pXyz[3 * v + 2]), hHint);
            vecVertices[v]->info() = v;
            hHint = vecVertices[v]->face();
        }
        m_nNextKey = static_cast<std::uint32_t>(m_oMesh.GetNbVertices());
        const std::uint32_t* pTriangles = m_oMesh.GetTriangles();
        std::vector<std::pair<std::uint32_t, std::uint32_t>> vecEdges;
        for (std::size_t k = 0; k < 3 * m_oMesh.GetNbTriangles(); ++k)
        {
            const std::uint32_t a = pTriangles[k];
            const std::uint32_t b = pTriangles[k % 3 == 2 ? k - 2 : k + 1];
            vecEdges.emplace_back(std::min(a, b), std::max(a, b));
        }
        std::sort(vecEdges.begin(), vecEdges.end());
        vecEdges.erase(std::unique(vecEdges.begin(), vecEdges.end()), vecEdges.end());
        const std::size_t nVertices = m_oTriangulation.number_of_vertices();
        for (const auto& [a, b] : vecEdges)
        {
            if (vecVertices[a] != vecVertices[b])
            {
                m_oTriangulation.insert_constraint(vecVertices[a], vecVertices[b]);
            }
        }
        if (m_oTriangulation.number_of_vertices() != nVertices)
        {
            // Crossing edges (a mesh that overlaps itself in plan) made vertices of their own.
            std::vector<Vertex> vecKnown(vecVertices);
            std::sort(vecKnown.begin(), vecKnown.end());
            for (Triangulation::Finite_vertices_iterator itVertex = m_oTriangulation.finite_vertices_begin();
                 itVertex != m_oTriangulation.finite_vertices_end(); ++itVertex)
            {
                if (!std::binary_search(vecKnown.begin(), vecKnown.end(), Vertex(itVertex)))
                {
                    itVertex->info() = m_nNextKey++;
                }
            }
        }
        // A face of the triangulation is part of the mesh where a triangle of the mesh covers
        // its middle: the triangulation of the same vertices may split a cocircular quad the
        // other way, but never covers what the mesh left open.
        const Coverage oCoverage(pXyz, m_oMesh.GetTriangles(), m_oMesh.GetNbTriangles());
        for (Triangulation::Finite_faces_iterator itFace = m_oTriangulation.finite_faces_begin(); itFace != m_oTriangulation.finite_faces_end(); ++itFace)
        {
            const Point& a = itFace->vertex(0)->point();
            const Point& b = itFace->vertex(1)->point();
            const Point& c = itFace->vertex(2)->point();
            itFace->info().bInMesh = oCoverage.Covers((a.x() + b.x() + c.x()) / 3.0, (a.y() + b.y() + c.y()) / 3.0);
        }
    }

    bool InMesh(const Face& hFace) const { return !m_oTriangulation.is_infinite(hFace) && hFace->info().bInMesh; }

    static double Deviation(const Face& hFace, const Point& p)
    {
        const Point& a = hFace->vertex(0)->point();
        const Point& b = hFace->vertex(1)->point();
        const Point& c = hFace->vertex(2)->point();
        const double dDet = (b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y());
        const double dU = ((p.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (p.y() - a.y())) / dDet;
        const double dV = ((b.x() - a.x()) * (p.y() - a.y()) - (p.x() - a.x()) * (b.y() - a.y())) / dDet;
        return std::fabs(p.z() - (a.z() + dU * (b.z() - a.z()) + dV * (c.z() - a.z())));
    }

    // A point at a vertex's plan position: left out, or the vertex takes its coordinates.
    bool MeetsVertex(std::uint32_t i, const Point& oPoint, const Face& hFace, Triangulation::Locate_type eType, int nIndex)
    {
        Vertex hMet;
        if (eType == Triangulation::VERTEX)
        {
            hMet = hFace->vertex(nIndex);
        }
        for (int c = 0; c < 3 && hMet == Vertex(); ++c)
        {
            if (!m_oTriangulation.is_infinite(hFace->vertex(c)) && PlanDistance2(hFace->vertex(c)->point(), oPoint) <= m_dAccuracy2)
            {
                hMet = hFace->vertex(c);
            }
        }
        if (hMet == Vertex())
        {
            return false;
        }
        if (!m_oSettings.bKeepVertex)
        {
            hMet->set_point(oPoint);
        }
        m_vecState[i] = DONE;
        return true;
    }

    // Puts the point with the face it lies in and measures it; answers that face.
    Face Place(std::uint32_t i, Face hHint)
    {
        const Point oPoint = PointOf(i);
        Triangulation::Locate_type eType{};
        int nIndex = 0;
        const Face hFace = m_oTriangulation.locate(oPoint, eType, nIndex, hHint);
        if (MeetsVertex(i, oPoint, hFace, eType, nIndex))
        {
            return hFace;
        }
        ++m_vecStamp[i];
        m_vecFace[i] = hFace;
        hFace->info().vecPoints.push_back(i);
        if (m_vecState[i] == PARKED)
        {
            m_vecState[i] = ACTIVE;
        }
        if (!InMesh(hFace))
        {
            m_vecPriority[i] = HUGE_VAL; // missing from the surface altogether
            return hFace;
        }
        const double dDeviation = Deviation(hFace, oPoint);
        if (IsLimit(m_oSettings.dOutlier) && dDeviation > m_oSettings.dOutlier)
        {
            m_vecState[i] = DONE;
        }
        const bool bCandidate = m_oSettings.dTolerance <= 0.0 || dDeviation > m_oSettings.dTolerance;
        m_vecPriority[i] = bCandidate ? dDeviation : -1.0;
        return hFace;
    }

    // Queues the face's worst point, if it has one to insert.
    void Refill(const Face& hFace)
    {
        double dWorst = -1.0;
        std::uint32_t nWorst = 0;
        for (std::uint32_t i : hFace->info().vecPoints)
        {
            if (m_vecState[i] == ACTIVE && m_vecFace[i] == hFace &&
                (m_vecPriority[i] > dWorst || (m_vecPriority[i] == dWorst && i < nWorst)))
            {
                dWorst = m_vecPriority[i];
                nWorst = i;
            }
        }
        if (dWorst >= 0.0)
        {
            m_oQueue.push({dWorst, nWorst, m_vecStamp[nWorst]});
        }
    }

    // The faces the point conflicts with that are of the same part as its own face (in the
    // mesh or not), spread from that face, and the edges around them counter-clockwise, in
    // the order CGAL's own conflict search gives them. Keeping to one part leaves the mesh's border
    // where it is: a point inside does not cut into what lies outside, nor one outside into
    // the mesh. False where they make no hole the point sees whole.
    // ANY_PART gives the whole conflict zone, as a Delaunay triangulation without constraints
    // has it; IN_PLACE only the face the point lies in, with the one beyond where it lies on
    // their edge: the rest of the mesh stays as it is.
    enum HoleKind
    {
        ONE_PART,
        ANY_PART,
        IN_PLACE
    };
    bool Hole(const Point& oPoint, const Face& hStart, HoleKind eKind, std::vector<Face>& vecFaces,
              std::vector<Triangulation::Edge>& vecEdges) const
    {
        vecFaces.push_back(hStart);
        bool bWhole = true;
        for (int i = 0; i < 3; ++i)
        {
            Spread(oPoint, hStart, i, eKind, vecFaces, vecEdges, bWhole);
        }
        for (std::size_t k = 0; bWhole && k < vecEdges.size(); ++k)
        {
            const auto [hFirst, hSecond] = EdgeSeenFromHole(vecEdges[k]);
            const auto [hNextFirst, hNextSecond] = EdgeSeenFromHole(vecEdges[(k + 1) % vecEdges.size()]);
            bWhole = hSecond == hNextFirst &&
                     (m_oTriangulation.is_infinite(hFirst) || m_oTriangulation.is_infinite(hSecond) ||
                      m_oTriangulation.orientation(oPoint, hFirst->point(), hSecond->point()) == CGAL::COUNTERCLOCKWISE);
        }
        return bWhole;
    }

    bool Enters(const Point& oPoint, const Face& hFace, int nEdge, HoleKind eKind) const
    {
        const Face hNext = hFace->neighbor(nEdge);
        switch (eKind)
        {
        case ONE_PART: return InMesh(hNext) == InMesh(hFace) && m_oTriangulation.test_conflict(oPoint, hNext);
        case ANY_PART: return m_oTriangulation.test_conflict(oPoint, hNext);
        case IN_PLACE: break;
        }
        const Vertex hFirst = hFace->vertex(Triangulation::ccw(nEdge));
        const Vertex hSecond = hFace->vertex(Triangulation::cw(nEdge));
        return InMesh(hNext) == InMesh(hFace) && !m_oTriangulation.is_infinite(hFirst) && !m_oTriangulation.is_infinite(hSecond) &&
               m_oTriangulation.orientation(oPoint, hFirst->point(), hSecond->point()) == CGAL::COLLINEAR;
    }

    void Spread(const Point& oPoint, const Face& hFace, int nEdge, HoleKind eKind, std::vector<Face>& vecFaces,
                std::vector<Triangulation::Edge>& vecEdges, bool& bWhole) const
    {
        const Face hNext = hFace->neighbor(nEdge);
        if (!Enters(oPoint, hFace, nEdge, eKind))
        {
            vecEdges.emplace_back(hNext, hNext->index(hFace));
            return;
        }
        if (std::find(vecFaces.begin(), vecFaces.end(), hNext) != vecFaces.end())
        {
            bWhole = false; // a ring around a face of the other part
            return;
        }
        vecFaces.push_back(hNext);
        const int nBack = hNext->index(hFace);
        Spread(oPoint, hNext, Triangulation::ccw(nBack), eKind, vecFaces, vecEdges, bWhole);
        Spread(oPoint, hNext, Triangulation::cw(nBack), eKind, vecFaces, vecEdges, bWhole);
    }

    // The edge's two vertices, counter-clockwise as the face inside the hole has them.
    static std::pair<Vertex, Vertex> EdgeSeenFromHole(const Triangulation::Edge& oEdge)
    {
        const Face hInside = oEdge.first->neighbor(oEdge.second);
        const int nOpposite = hInside->index(oEdge.first);
        return {hInside->vertex(Triangulation::ccw(nOpposite)), hInside->vertex(Triangulation::cw(nOpposite))};
    }

    static double SegmentDistance2(const Point& p, const Point& a, const Point& b)
    {
        const double dUx = b.x() - a.x();
        const double dUy = b.y() - a.y();
        const double dLength2 = dUx * dUx + dUy * dUy;
        const double dT = dLength2 > 0.0 ? std::clamp(((p.x() - a.x()) * dUx + (p.y() - a.y()) * dUy) / dLength2, 0.0, 1.0) : 0.0;
        const double dX = a.x() + dT * dUx - p.x();
        const double dY = a.y() + dT * dUy - p.y();
        return dX * dX + dY * dY;
    }

    // Each new face stands on one edge of the hole: part of the mesh where the face it replaces
    // was, and for a point outside where it stands on the mesh's border within the length
    // limit, or anywhere with bEveryFace. True when the point joins the mesh so.
    bool Joins(const Point& oPoint, bool bInside, const std::vector<Triangulation::Edge>& vecBoundary, bool bEveryFace,
               std::vector<HoleEdge>& vecHole) const
    {
        bool bJoins = false;
        for (const Triangulation::Edge& oEdge : vecBoundary)
        {
            const auto [hFirst, hSecond] = EdgeSeenFromHole(oEdge);
            const bool bFinite = !m_oTriangulation.is_infinite(hFirst) && !m_oTriangulation.is_infinite(hSecond);
            bool bInMesh = InMesh(oEdge.first->neighbor(oEdge.second)) || (bEveryFace && bFinite);
            double dBorder2 = HUGE_VAL;
            if (!bInside && !bInMesh && bFinite && InMesh(oEdge.first))
            {
                dBorder2 = SegmentDistance2(oPoint, hFirst->point(), hSecond->point());
                bInMesh = !IsLimit(m_oSettings.dLengthLimit) || dBorder2 <= m_oSettings.dLengthLimit * m_oSettings.dLengthLimit;
            }
            bJoins = bJoins || bInMesh;
            vecHole.push_back({hFirst, hSecond, bInMesh, dBorder2});
        }
        return bJoins;
    }

    // Inserts the point where it joins the mesh; false, and nothing changed, where it cannot.
    bool Insert(std::uint32_t i)
    {
        const Point oPoint = PointOf(i);
        const bool bInside = InMesh(m_vecFace[i]);
        std::vector<Face> vecConflicts;
        std::vector<Triangulation::Edge> vecBoundary;
        std::vector<HoleEdge> vecHole;
        // The exact insertion puts its points in place, so that the mesh refined before keeps
        // its measure of the cloud everywhere else.
        const HoleKind eKind = bInside && m_oSettings.dTolerance <= 0.0 ? IN_PLACE : ONE_PART;
        bool bJoins = Hole(oPoint, m_vecFace[i], eKind, vecConflicts, vecBoundary) && Joins(oPoint, bInside, vecBoundary, false, vecHole);
        if (!bJoins && (bInside || !IsLimit(m_oSettings.dLengthLimit)))
        {
            // A hole that keeps to one part was not to be had, or a point without a length
            // limit lies apart from the border: the whole conflict zone, each new face of a
            // point outside then joining the mesh.
            vecConflicts.clear();
            vecBoundary.clear();
            vecHole.clear();
            if (!Hole(oPoint, m_vecFace[i], ANY_PART, vecConflicts, vecBoundary))
            {
                return false;
            }
            bJoins = Joins(oPoint, bInside, vecBoundary, !bInside, vecHole);
        }
        if (!bJoins)
        {
            return false;
        }
        std::vector<std::uint32_t> vecDisplaced;
        for (const Face& hFace : vecConflicts)
        {
            for (std::uint32_t q : hFace->info().vecPoints)
            {
                if (q != i && m_vecState[q] != DONE && m_vecFace[q] == hFace)
                {
                    vecDisplaced.push_back(q);
                }
            }
        }
        const Vertex hVertex = m_oTriangulation.star_hole(oPoint, vecBoundary.begin(), vecBoundary.end(), vecConflicts.begin(), vecConflicts.end());
        hVertex->info() = m_nNextKey++;
        m_vecState[i] = DONE;
        std::vector<Face> vecNew;
        std::vector<const HoleEdge*> vecStandsOn;
        Triangulation::Face_circulator itFace = m_oTriangulation.incident_faces(hVertex);
        const Triangulation::Face_circulator itDone = itFace;
        do
        {
            const int nAt = itFace->index(hVertex);
            const Vertex hFirst = itFace->vertex(Triangulation::ccw(nAt));
            const Vertex hSecond = itFace->vertex(Triangulation::cw(nAt));
            itFace->info().vecPoints.clear();
            const auto itEdge = std::find_if(vecHole.begin(), vecHole.end(),
                                             [&](const HoleEdge& oEdge) { return oEdge.hFirst == hFirst && oEdge.hSecond == hSecond; });
            vecStandsOn.push_back(itEdge != vecHole.end() ? &*itEdge : nullptr);
            itFace->info().bInMesh = itEdge != vecHole.end() && itEdge->bInMesh;
            vecNew.push_back(itFace);
        } while (++itFace != itDone);
        if (!bInside)
        {
            KeepOneFan(vecNew, vecStandsOn);
        }
        // A displaced point on the hole's border may fall in the face beyond it: that face
        // is queued again too.
        for (std::uint32_t q : vecDisplaced)
        {
            vecNew.push_back(Place(q, hVertex->face()));
        }
        std::sort(vecNew.begin(), vecNew.end());
        vecNew.erase(std::unique(vecNew.begin(), vecNew.end()), vecNew.end());
        for (const Face& hFace : vecNew)
        {
            Refill(hFace);
        }
        return true;
    }

    // A point outside joins the border by one fan of new faces, the one on the nearest border
    // edge: two fans would meet at the point alone.
    static void KeepOneFan(const std::vector<Face>& vecAround, const std::vector<const HoleEdge*>& vecStandsOn)
    {
        std::size_t nNearest = 0;
        for (std::size_t k = 0; k < vecAround.size(); ++k)
        {
            if (vecStandsOn[k] != nullptr && vecAround[k]->info().bInMesh &&
                (!vecAround[nNearest]->info().bInMesh || vecStandsOn[k]->dBorder2 < vecStandsOn[nNearest]->dBorder2))
            {
                nNearest = k;
            }
        }
        const std::size_t nCount = vecAround.size();
        const auto In = [&vecAround, nCount](std::size_t k) { return vecAround[k % nCount]->info().bInMesh; };
        std::vector<bool> vecKeep(nCount, false);
        vecKeep[nNearest] = In(nNearest);
        for (std::size_t nStep = 1; nStep < nCount && vecKeep[nNearest] && In(nNearest + nStep); ++nStep)
        {
            vecKeep[(nNearest + nStep) % nCount] = true;
        }
        for (std::size_t nStep = 1; nStep < nCount && vecKeep[nNearest] && In(nNearest + nCount - nStep) &&
                                    !vecKeep[(nNearest + nCount - nStep) % nCount];
             ++nStep)
        {
            vecKeep[(nNearest + nCount - nStep) % nCount] = true;
        }
        for (std::size_t k = 0; k < nCount; ++k)
        {
            vecAround[k]->info().bInMesh = vecKeep[k];
        }
    }

    const GPolyhedron& m_oMesh;
    const Cloud::GCloud& m_oCloud;
    const Settings m_oSettings;
    const double m_dAccuracy2;
    Triangulation m_oTriangulation;
    std::uint32_t m_nNextKey = 0;
    std::vector<State> m_vecState;
    std::vector<std::uint32_t> m_vecStamp;
    std::vector<Face> m_vecFace;
    std::vector<double> m_vecPriority;
    std::priority_queue<Entry> m_oQueue;
};
} // namespace

int GPolyhedron::Tolerance3DMesh(const Cloud::GCloud& oCloud, double dTolerance, double dOutlier, double dLengthLimit, int nMeasure,
                                 int nStep, bool bKeepVertex, int nSmoothing, int nOrder, GPolyhedron& oMesh,
                                 General::Thermometer* poThermometer, void*)
{
    int nResult = 0;
    if (Testing::KitFault::Due("Tolerance3DMesh", nResult))
    {
        return nResult;
    }
    if (std::isnan(dTolerance) || std::isnan(dOutlier) || std::isnan(dLengthLimit) || nMeasure != 0 || nStep != 1 ||
        nSmoothing != 0 || nOrder != 1 || oMesh.GetNbTriangles() == 0)
    {
        return 1;
    }
    return Guarded([&] {
        Refiner oRefiner(oMesh, oCloud, {dTolerance, dOutlier, dLengthLimit, bKeepVertex});
        if (!oRefiner.Run(poThermometer))
        {
            return 1;
        }
        std::vector<double> vecXyz;
        std::vector<std::uint32_t> vecTriangles;
        oRefiner.Result(vecXyz, vecTriangles);
        oMesh.Build(vecXyz, vecTriangles);
        return 0;
    });
}
} // namespace MscKernel::Mesh
