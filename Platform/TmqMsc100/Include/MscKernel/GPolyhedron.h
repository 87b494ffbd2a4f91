#pragma once
#include "MscKernel/GPointDouble.h"
#include "MscKernel/KitApi.h"
#include "MscKernel/KitMemory.h"
#include "MscKernel/TableSimpleOf.h"
#include "MscKernel/Thermometer.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace MscKernel::Cloud
{
class GCloud;
}
namespace MscKernel::PolyLine
{
class GMultiLine;
}

namespace MscKernel::Mesh
{
// A triangle mesh: three doubles a vertex, three 32-bit vertex indices a triangle, each in
// one counted array of exactly its size.
class MSC_KIT_API GPolyhedron : public KitObject
{
public:
    GPolyhedron() = default;
    GPolyhedron(const GPolyhedron&) = delete;
    // Copies vertices and triangles (all or nothing).
    GPolyhedron& operator=(const GPolyhedron& oOther);

    // Replaces the mesh; false, and the mesh unchanged, when an index names no vertex or a
    // coordinate could not be stored in a cloud.
    bool Build(const std::vector<double>& vecXyz, const std::vector<std::uint32_t>& vecTriangles);

    // Appends the other mesh's pieces as they are, without joining vertices (all or nothing).
    void AddCompound(const GPolyhedron& oOther);
    // Splits the mesh into its pieces, its edge-connected parts: the largest (most triangles;
    // the first of equal ones) stays in this mesh, which becomes the table's first entry, and
    // the others follow as new meshes by decreasing size. The caller takes this mesh out of
    // the table and keeps it. Vertices of no triangle belong to no piece.
    void Explode(Collection::TableSimpleOf<GPolyhedron*>& oPieces);

    // A 2.5D surface of the cloud along the vertical: the plan Delaunay triangulation (exact
    // predicates) of a sample with one point for each plan cell of side dEdge (the point
    // nearest the cell's middle), without the triangles that have a plan edge longer than
    // dMaximum. A dEdge or dMaximum at or below 0, or at or above FLT_MAX (+inf too), means
    // none: every point, no length limit. Points at one plan position within the kit's
    // accuracy count once (one of them: the first met along the insertion's spatial order). Triangles are counter-clockwise
    // seen from above; the vertices are the sample's points at their coordinates. dReserved1,
    // dReserved2 and nReserved are the kit's options for other kinds of surface: this kit
    // takes 0.0, 0.0 and 0 only. A new mesh the caller owns, with no triangle when the
    // triangles all exceed dMaximum; null for fewer than three plan-distinct points, all on
    // one plan line, a value that is not a number, or options other than these.
    // Why 2.5D: every measure taken of a surface here is along the vertical, and a plan
    // Delaunay is exact and n log n.
    static GPolyhedron* Direct3DMesh(const Cloud::GCloud& oCloud, double dReserved1, double dReserved2, double dEdge,
                                     int nReserved, double dMaximum, General::Thermometer* poThermometer, void* pNone);

    // Refines the mesh in place with the cloud, taking it as a 2.5D surface along the
    // vertical: the cloud points whose vertical distance from the mesh exceeds dTolerance are
    // inserted as vertices at their exact coordinates, the largest first, each measured again
    // whenever the triangle above it changes. The mesh keeps its own triangles; an insertion
    // re-triangulates, Delaunay, only the triangles of its own part (in the mesh or outside
    // it) whose circumcircle holds the point. With dTolerance at or below 0 every point
    // becomes a vertex, and each is put in place: it splits the triangle it lies in (and the
    // one beyond where it lies on their edge), so that the rest of the mesh stays as refined. A point outside the mesh's plan footprint joins
    // when it can be joined to a border edge of the footprint by triangles whose plan edges
    // are all within dLengthLimit, and the mesh grows to it; further points are left out. A
    // vertical distance above dOutlier marks an outlier, left out. dOutlier and dLengthLimit
    // at or above FLT_MAX (+inf too) are no limit.
    // A point at the plan position of a vertex (within the kit's accuracy) is no new vertex:
    // with bKeepVertex true it is left out, with false the vertex takes the point's exact
    // coordinates (the exact insertion of fixed points).
    // The fixed values: nMeasure 0 (the vertical distance), nStep 1 (one point inserted per
    // measure), nSmoothing 0 (no vertex moved but by bKeepVertex), nOrder 1 (largest first).
    // Answers 0 refined (perhaps nothing inserted), 1 refused: a value that is not a number,
    // other fixed values, or a mesh without triangles. The new mesh replaces the old one only
    // once complete: a refusal, an escape or a full memory leaves the mesh as it was.
    // Triangles are counter-clockwise seen from above; the mesh's vertices of a triangle keep
    // their order, the inserted ones follow in the order of insertion.
    static int Tolerance3DMesh(const Cloud::GCloud& oCloud, double dTolerance, double dOutlier, double dLengthLimit,
                               int nMeasure, int nStep, bool bKeepVertex, int nSmoothing, int nOrder, GPolyhedron& oMesh,
                               General::Thermometer* poThermometer, void* pNone);

    // Counts the mesh's defects: edges of more than two triangles, and vertices whose
    // triangles form more than one fan (edge-connected around the vertex). pNone is the
    // kit's option block and bRepair asks for a repair, which this kit does not make: it
    // answers 1 for bRepair true, otherwise 0.
    int ManifoldCheck(void* pNone, bool bRepair, std::size_t& nDefects) const;

    // Closed: at least one triangle, and every edge shared by exactly two.
    bool IsClosed() const;
    // The number of edge-connected pieces.
    std::size_t GetNbPieces() const;
    // The border cycles, each a closed polyline in the direction of its triangles' edges,
    // by enclosed plan area, largest first: the outer edge of an open surface comes first.
    // A new table the caller owns with its polylines; empty for a closed mesh. The kit's
    // option bMerged (border cycles joined through shared vertices) is not made: true
    // answers null.
    Collection::TableSimpleOf<PolyLine::GMultiLine*>* ContourPolyhedron(bool bMerged) const;
    // Closes the holes whose border has at most nMaxEdges edges (with nFill 1) by a
    // triangulation of the border in plan, its vertices the border's but where a cap edge
    // would repeat an edge of the mesh: a vertex at that edge's middle splits it. A border
    // that is no simple polygon in plan is closed by a fan from its first vertex. With nFill 0 the holes stay
    // open and no vertex moves: the border is already as smooth as its vertices allow.
    // dReserved1, dReserved2 and dReserved3 are the kit's fairing options, which it does not
    // make: it takes -1.0, -1.0 and 0.0. Answers 0, or 1 for other options or fill values.
    int FillOrSmoothHoles(double dReserved1, double dReserved2, int nMaxEdges, int nFill, void* pNone,
                          General::Thermometer* poThermometer, double dReserved3, void* pNone2);
    // The same for the one hole whose border holds the polyline's first vertex; 1 also when
    // no border holds it.
    int FillOrSmoothHoles(double dReserved1, double dReserved2, const PolyLine::GMultiLine& oAt, int nFill, void* pNone,
                          General::Thermometer* poThermometer, double dReserved3, void* pNone2);
    // The 3D area: the sum of the triangles' areas.
    double GetSurface(void* pNone) const;
    // The enclosed volume of a closed mesh, positive for triangles counter-clockwise seen
    // from outside (bAbsolute: its absolute value); 0.0 for a mesh that is not closed.
    double GetVolume(void* pNone, bool bAbsolute) const;
    // The lower, then the upper corner; 1 for a mesh without vertices, nReserved other than 0
    // too.
    int GetBoundingBox(Point::GPointDouble& oLower, Point::GPointDouble& oUpper, int nReserved) const;

    // The volumes between two meshes along the direction, both taken as height fields over
    // the overlap of their projections along it: dV1 where the first mesh lies below the
    // second, dV2 where it lies above, oP1 and oP2 the centroids of these volumes (a point of
    // the second mesh for an empty one). Each triangle pair's piece of difference is
    // integrated exactly. Answers 0; failures 1 no overlap (or a mesh without triangles),
    // 2 a zero or non-finite direction, 3 a mesh folding over along the direction (its
    // triangles facing both ways), 4 a coordinate that is not finite; warnings, the volumes
    // right over the overlap: 6 part of the first mesh lies outside the second's
    // projection, 7 besides that or alone, triangles standing along the direction were left
    // out. fReserved is the kit's accuracy estimate, not made: set to 0. Outputs are written
    // for 0, 6 and 7 only.
    static int Cubature(const GPolyhedron& oFirst, const GPolyhedron& oSecond, double& dV1, double& dV2,
                        Point::GPointDouble& oP1, Point::GPointDouble& oP2, float& fReserved,
                        General::Thermometer* poThermometer, void* pNone, const Point::GPointDouble* poDirection);

    // The piece number of each triangle (edge-connected triangles share one), the pieces
    // numbered from 0 in the order of their first triangles.
    std::vector<std::uint32_t> GetTrianglePieces() const;

    // Mesh files, each written beside its target and renamed over it only once complete: a
    // failed save leaves an existing file as it was. Answers 0; 1 the file could not be
    // made, 2 a write failed, 3 a mesh without triangles.
    // ASCII DXF release 12: one 3DFACE a triangle (its fourth corner the third), a layer
    // PIECE_n a piece; numbers in their shortest exact form, a decimal point always.
    int SaveExplodedDxf(const std::string& strPath, General::Thermometer* poThermometer, int nReserved) const;
    // Binary STL: coordinates in single precision, which the format holds: in steps of
    // 0.25 m at 2,600,000 m. Every vertex keeps a point of its own (one that rounds onto
    // another's moves to the nearest free one), so that the facets keep the mesh's winding;
    // each facet's unit normal is that of its corners as written, zero where they span no
    // area. The 80-byte header, which does not begin with "solid", gives the step at the
    // largest coordinate, the facets of no area and the vertices moved.
    int SaveStlBin(const std::string& strPath, General::Thermometer* poThermometer) const;
    // Gmsh ASCII 2.2: nodes at full precision, triangles tagged by piece (physical and
    // elementary tag n + 1).
    int SaveMsh(const std::string& strPath, int nReserved, General::Thermometer* poThermometer) const;
    // Reads a mesh file into a new table of meshes, one a piece (a DXF layer, an MSH
    // elementary tag), the caller's: kind 1 ASCII DXF (3DFACE entities and polyface meshes,
    // POLYLINE of flag 64 with its VERTEX records up to SEQEND; a quad is two triangles, a
    // polyface face of two corners is passed over; equal corners joined), kind 6 Gmsh ASCII 2.2 (triangles and quads; other
    // elements skipped). A malformed or non-finite value, a binary or other-version file
    // counts in nErrors and gives no table; a triangle of no area (corners that repeat or lie
    // on one line) is dropped.
    // Null for a file that cannot be opened, another kind, or a dReserved other than 0.0.
    static Collection::TableSimpleOf<GPolyhedron*>* ReadExplodedPoly(const std::string& strPath, const std::string& strSecond,
                                                                    int& nErrors, General::Thermometer* poThermometer, int nKind,
                                                                    double dReserved);

    // The first element count is the triangles', the second the vertices'.
    void GetNbElements(std::size_t& nFirst, std::size_t& nSecond) const
    {
        nFirst = GetNbTriangles();
        nSecond = GetNbVertices();
    }
    std::size_t GetNbTriangles() const { return m_vecTriangles.size() / 3; }
    std::size_t GetNbVertices() const { return m_vecXyz.size() / 3; }
    const double* GetVertices() const { return m_vecXyz.data(); }
    const std::uint32_t* GetTriangles() const { return m_vecTriangles.data(); }

private:
    // With pdSixfold, six times the enclosed volume too, summed on the same pass over the
    // triangles as the volume sums it.
    bool FindClosed(double* pdSixfold) const;
    double SixfoldVolume() const;
    // Every change of the triangles forgets whether they are closed.
    void TrianglesChanged() { m_nClosed.store(CLOSED_UNKNOWN, std::memory_order_relaxed); }

    static constexpr signed char CLOSED_UNKNOWN = -1;
    std::vector<double, KitAllocator<double>> m_vecXyz;
    std::vector<std::uint32_t, KitAllocator<std::uint32_t>> m_vecTriangles;
    // Whether the triangles are closed, from the first look after their last change: the
    // volume asks it on every call, and the look files every edge under its lower vertex.
    mutable std::atomic<signed char> m_nClosed{CLOSED_UNKNOWN};
};
} // namespace MscKernel::Mesh
