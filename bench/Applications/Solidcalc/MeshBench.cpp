// Volumes, repair and mesh files through the library, beside the kit calls they make (the
// library's overhead), CGAL's volume, area and binary STL writer on the same meshes, and the
// fwrite/to_chars floors of the writers. Surfaces of 10^4, 10^5 and 10^6 triangles (the
// cubature's pairs up to 5 × 10^5 each, so that both fit the kit's ceiling): a pile on level
// ground as a height field, its outer border of thousands of edges. Each prints the time per
// triangle (items_per_second), the kit's peak memory and the process's.
#include "SolidcalcBenchSupport.h"

#include <CGAL/Simple_cartesian.h>
#include <CGAL/Surface_mesh.h>
#include <CGAL/boost/graph/IO/STL.h>
#include <CGAL/Polygon_mesh_processing/measure.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <malloc.h>
#include <map>
#include <memory>
#include <unordered_map>

namespace
{
using MscKernel::Mesh::GPolyhedron;
using Surface = boost::shared_ptr<C3D::SurfaceC>;
using CgalKernel = CGAL::Simple_cartesian<double>;
using CgalMesh = CGAL::Surface_mesh<CgalKernel::Point_3>;

// The pile's centre at (50, 50) is the middle of this square, and its toe, 40 m out, stays 10 m
// from the edges.
constexpr double SIDE = 100.0;

// The height of the pile (8 m high, 80 m across) on ground at 400 m, or the ground alone.
double PileHeight(double dX, double dY, bool bPile)
{
    // The slope falls evenly from the centre: 20 m out the rise is 8 * (1 - 20 / 40) = 4 m. Beyond
    // 40 m the term turns negative and is cut to 0, which leaves the ground.
    const double dRise = bPile ? std::max(0.0, 8.0 * (1.0 - std::hypot(dX - 50.0, dY - 50.0) / 40.0)) : 0.0;
    // A ripple of 1 mm lies over both surfaces, so the ground is not an exact plane.
    return 400.0 + dRise + 0.001 * std::sin(dX * 7.0 + dY * 3.0);
}

// A mesh's vertices and triangles outside the kit, so that a benchmark holds no more kit
// memory than its own meshes.
struct Arrays
{
    // Coordinates run x, y, z vertex by vertex; vecTriangles holds three vertex indices for each
    // triangle, counted from 0.
    std::vector<double> vecXyz;
    std::vector<std::uint32_t> vecTriangles;
    long Triangles() const { return static_cast<long>(vecTriangles.size() / 3); }
};

// A height field of k × k cells over the square (less the inset all round), two triangles a
// cell, counter-clockwise from above: about n triangles, its outer border 4k edges.
Arrays HeightField(long nTriangles, bool bPile, double dInset = 0.0)
{
    // Two triangles a cell make k the root of half the number asked for: 10,000 gives sqrt(5000) =
    // 70.7, so 71 cells a side, 10,082 triangles and 284 border edges. At least 2 cells are made,
    // so asking for 2 triangles yields 8.
    const int k = std::max(2, static_cast<int>(std::lround(std::sqrt(nTriangles / 2.0))));
    const double dStep = (SIDE - 2.0 * dInset) / k;
    Arrays o;
    o.vecXyz.reserve(3u * (k + 1) * (k + 1));
    o.vecTriangles.reserve(6u * k * k);
    for (int j = 0; j <= k; ++j)
    {
        for (int i = 0; i <= k; ++i)
        {
            const double dX = i * dStep + dInset;
            const double dY = j * dStep + dInset;
            // The height is computed from the local position within the square, while the vertex
            // is stored at large survey coordinates, where rounding weighs more.
            o.vecXyz.insert(o.vecXyz.end(), {2600000.0 + dX, 1200000.0 + dY, PileHeight(dX, dY, bPile)});
        }
    }
    for (int j = 0; j < k; ++j)
    {
        for (int i = 0; i < k; ++i)
        {
            // The corners of the cell in turn, with k + 1 vertices in a row. For k = 71, cell i =
            // 0 in row j = 1 has a = 72, b = 73, c = 145 and d = 144. Both triangles share the
            // diagonal from a to c.
            const std::uint32_t a = j * (k + 1) + i;
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + k + 2;
            const std::uint32_t d = a + k + 1;
            o.vecTriangles.insert(o.vecTriangles.end(), {a, b, c, a, c, d});
        }
    }
    return o;
}

std::unique_ptr<GPolyhedron> MeshOf(const Arrays& oArrays)
{
    auto poMesh = std::make_unique<GPolyhedron>();
    poMesh->Build(oArrays.vecXyz, oArrays.vecTriangles);
    return poMesh;
}

Surface SurfaceOf(const Arrays& oArrays)
{
    Surface poSurface = boost::make_shared<C3D::SurfaceC>();
    // release() gives the mesh to the surface; the unique_ptr must not keep it, or it would be
    // freed twice.
    poSurface->SetMesh(MeshOf(oArrays).release());
    return poSurface;
}

GPolyhedron* MeshIn(const Surface& poSurface)
{
    // The mesh still belongs to the surface: callers read or change it while they hold the surface
    // and never delete it.
    GPolyhedron* poMesh = nullptr;
    poSurface->GetMesh(poMesh);
    return poMesh;
}

// The pile closed over its toe by the library, made once per size.
const Arrays& ClosedPile(long nTriangles)
{
    // A map does not move its entries when others are added, so the references given out stay
    // valid for as long as the program runs.
    static std::map<long, Arrays> s_mapPiles;
    Arrays& oPile = s_mapPiles[nTriangles];
    if (oPile.vecTriangles.empty())
    {
        Surface poPile = SurfaceOf(HeightField(nTriangles, true));
        Library().CloseSurface(poPile, true, nullptr);
        // The result is copied into plain arrays, and the surface with its mesh is freed at the
        // end of this block. Later benchmarks thus start without this mesh in the kit's memory.
        const GPolyhedron& oMesh = *MeshIn(poPile);
        oPile.vecXyz.assign(oMesh.GetVertices(), oMesh.GetVertices() + 3 * oMesh.GetNbVertices());
        oPile.vecTriangles.assign(oMesh.GetTriangles(), oMesh.GetTriangles() + 3 * oMesh.GetNbTriangles());
    }
    return oPile;
}

CgalMesh CgalOf(const Arrays& oArrays)
{
    CgalMesh oCgal;
    // Entry i is CGAL's handle for vertex i, so the triangle indices can be looked up directly.
    // The corners keep their order, and with it the side each face looks to.
    std::vector<CgalMesh::Vertex_index> vecVertices;
    for (std::size_t v = 0; v < oArrays.vecXyz.size(); v += 3)
    {
        vecVertices.push_back(oCgal.add_vertex({oArrays.vecXyz[v], oArrays.vecXyz[v + 1], oArrays.vecXyz[v + 2]}));
    }
    const std::vector<std::uint32_t>& vecT = oArrays.vecTriangles;
    for (std::size_t t = 0; t < vecT.size(); t += 3)
    {
        oCgal.add_face(vecVertices[vecT[t]], vecVertices[vecT[t + 1]], vecVertices[vecT[t + 2]]);
    }
    return oCgal;
}

std::string FilePath(const std::string& strName)
{
    return (Folder() / strName).string();
}

// False (the benchmark ends with the result) for anything but RES_OK.
bool Check(benchmark::State& oState, int nResult, const char* pszCall)
{
    // The answer goes into the benchmark's error message. The return value lets a caller such as
    // OnFreshSurfaces stop its loop.
    if (nResult != C3D::RES_OK)
    {
        oState.SkipWithError((std::string(pszCall) + " answered " + std::to_string(nResult)).c_str());
    }
    return nResult == C3D::RES_OK;
}

void BM_ComputeVolumeBetween(benchmark::State& oState)
{
    // The ground is drawn in by 5 cm all round, 99.9 m against the pile's 100 m, so the two outer
    // borders do not coincide and the grids have different vertices.
    const Arrays oGround = HeightField(oState.range(0), false, 0.05);
    const Arrays oPile = HeightField(oState.range(0), true);
    Surface poGround = SurfaceOf(oGround);
    Surface poPile = SurfaceOf(oPile);
    double dFirst = 0.0;
    double dSecond = 0.0;
    for (auto _ : oState)
    {
        Check(oState, Library().ComputeVolumeBetween(poGround, poPile, dFirst, dSecond, nullptr), "ComputeVolumeBetween");
    }
    // The same counter name as in BM_KitCubature, so the two volumes can be compared. An ideal
    // cone of this size holds pi * 40 * 40 * 8 / 3, about 13,404 m³.
    oState.counters["V1_m3"] = dFirst;
    // The work grows with both meshes, so the time per triangle is reckoned on their sum.
    Finish(oState, oGround.Triangles() + oPile.Triangles());
}

void BM_KitCubature(benchmark::State& oState)
{
    const Arrays oGround = HeightField(oState.range(0), false, 0.05);
    const Arrays oPile = HeightField(oState.range(0), true);
    // Bare kit meshes without the library's surface round them, so the difference to
    // BM_ComputeVolumeBetween is what the library adds.
    const auto poGround = MeshOf(oGround);
    const auto poPile = MeshOf(oPile);
    const MscKernel::Point::GPointDouble oUp{0.0, 0.0, 1.0};
    double dV1 = 0.0;
    double dV2 = 0.0;
    for (auto _ : oState)
    {
        // The two points and the float are demanded by the call; their values are not used here.
        MscKernel::Point::GPointDouble oP1;
        MscKernel::Point::GPointDouble oP2;
        float fUnused = 0.0f;
        Check(oState, GPolyhedron::Cubature(*poGround, *poPile, dV1, dV2, oP1, oP2, fUnused, nullptr, nullptr, &oUp),
              "Cubature");
    }
    oState.counters["V1_m3"] = dV1;
    Finish(oState, oGround.Triangles() + oPile.Triangles());
}

void BM_ComputeVolumeToHeight(benchmark::State& oState)
{
    const Arrays oOpen = HeightField(oState.range(0), true);
    Surface poPile = SurfaceOf(oOpen);
    // Half way up the pile, whose ground is at 400 m. What lies above is a cone 4 m high with a
    // radius of 20 m, about 1676 m³, which above_m3 should come near to.
    double dHeight = 404.0;
    double dAbove = 0.0;
    double dBelow = 0.0;
    for (auto _ : oState)
    {
        Check(oState, Library().ComputeVolumeToHeight(poPile, dHeight, dAbove, dBelow, nullptr), "ComputeVolumeToHeight");
    }
    oState.counters["above_m3"] = dAbove;
    Finish(oState, oOpen.Triangles());
}

// The call on a surface built afresh each round, until it fails; the building and the
// freeing are not timed.
template <typename Call>
void OnFreshSurfaces(benchmark::State& oState, const Arrays& oArrays, Call fnCall)
{
    for (auto _ : oState)
    {
        // Closing works on the surface it is given, so a second round on the same one would find
        // its border already filled. Hence a new surface for each round.
        oState.PauseTiming();
        Surface poSurface = SurfaceOf(oArrays);
        oState.ResumeTiming();
        if (!fnCall(poSurface))
        {
            break;
        }
        oState.PauseTiming();
        // Freed by hand while the clock stands; left to the end of the scope, the freeing would
        // fall into the timed part.
        poSurface.reset();
        oState.ResumeTiming();
    }
}

void BM_CloseAndComputeVolume(benchmark::State& oState)
{
    const Arrays oOpen = HeightField(oState.range(0), true);
    double dVolume = 0.0;
    OnFreshSurfaces(oState, oOpen, [&](Surface& poPile) {
        return Check(oState, Library().CloseAndComputeVolume(poPile, dVolume, nullptr), "CloseAndComputeVolume");
    });
    oState.counters["volume_m3"] = dVolume;
    // Worked out as in HeightField, four sides of k edges: 284 for 10,000 triangles and 2828 for
    // 1,000,000.
    oState.counters["border_edges"] = 4.0 * std::lround(std::sqrt(oState.range(0) / 2.0));
    Finish(oState, oOpen.Triangles());
}

void BM_KitFillHolesAndVolume(benchmark::State& oState)
{
    const Arrays oOpen = HeightField(oState.range(0), true);
    double dVolume = 0.0;
    OnFreshSurfaces(oState, oOpen, [&](Surface& poPile) {
        // The mesh is changed within the surface, so it is freed together with it when the round
        // ends.
        GPolyhedron* poMesh = MeshIn(poPile);
        const int nKit = poMesh->FillOrSmoothHoles(-1.0, -1.0, 999999, 1, nullptr, nullptr, 0.0, nullptr);
        // The volume must follow the filling, since it is taken of the mesh the filling has
        // closed. The filling's answer is checked after both calls.
        dVolume = poMesh->GetVolume(nullptr, true);
        return Check(oState, nKit, "FillOrSmoothHoles");
    });
    oState.counters["volume_m3"] = dVolume;
    Finish(oState, oOpen.Triangles());
}

// The kit's volume and area of the closed pile, and CGAL's of the same mesh.
void BM_KitVolumeAndArea(benchmark::State& oState)
{
    const Arrays& oPile = ClosedPile(oState.range(0));
    const auto poPile = MeshOf(oPile);
    double dVolume = 0.0;
    for (auto _ : oState)
    {
        dVolume = poPile->GetVolume(nullptr, true);
        // The area is not reported, so it is handed to DoNotOptimize to keep its computation from
        // being dropped.
        benchmark::DoNotOptimize(poPile->GetSurface(nullptr));
    }
    oState.counters["volume_m3"] = dVolume;
    Finish(oState, oPile.Triangles());
}

void BM_CgalVolumeAndArea(benchmark::State& oState)
{
    const Arrays& oPile = ClosedPile(oState.range(0));
    // The conversion to CGAL's mesh is done before the loop and does not count.
    const CgalMesh oCgal = CgalOf(oPile);
    double dVolume = 0.0;
    for (auto _ : oState)
    {
        dVolume = CGAL::Polygon_mesh_processing::volume(oCgal);
        benchmark::DoNotOptimize(CGAL::Polygon_mesh_processing::area(oCgal));
    }
    oState.counters["volume_m3"] = dVolume;
    Finish(oState, oPile.Triangles());
}

std::string MshBytes(const Arrays& oPile);
// Both functions are defined further down but needed by ClosedBlock. The default for bSynced may
// stand only once and so is given here and not at the definition.
void WriteAll(const std::string& strPath, const char* pcBytes, std::size_t nBytes, bool bSynced = false);

// A closed block of 100 × 60 × 20 m at survey coordinates, each face a grid of square cells
// of two triangles facing out, about n triangles, as another program writes it: the vertices
// numbered in the order the faces first meet them, in an MSH file that the library reads.
// Made and read once per size.
const Arrays& ClosedBlock(long nTriangles)
{
    static std::map<long, Arrays> s_mapBlocks;
    Arrays& oRead = s_mapBlocks[nTriangles];
    if (!oRead.vecTriangles.empty())
    {
        return oRead;
    }
    constexpr double LENGTH[3] = {100.0, 60.0, 20.0};
    // The six faces measure 18,400 m² together and a cell takes two triangles, so a cell covers 2
    // * 18,400 / n. For n = 100,000 its side is 0.607 m, which gives 165, 99 and 33 cells along
    // the axes and 4 * (165 * 99 + 165 * 33 + 99 * 33) = 100,188 triangles.
    const double dCell = std::sqrt(2.0 * 2.0 * (100.0 * 60.0 + 100.0 * 20.0 + 60.0 * 20.0) / static_cast<double>(nTriangles));
    int aCells[3];
    for (int k = 0; k < 3; ++k)
    {
        aCells[k] = std::max(1, static_cast<int>(std::lround(LENGTH[k] / dCell)));
    }
    Arrays oWritten;
    std::unordered_map<std::uint64_t, std::uint32_t> mapIndex;
    const auto Vertex = [&](const std::array<int, 3>& aAt) {
        // Packs the three grid indices into one key with 20 bits for each of the lower two, so
        // keys stay distinct while an index is below 1,048,576.
        const std::uint64_t nKey = (std::uint64_t(aAt[0]) << 40) | (std::uint64_t(aAt[1]) << 20) | std::uint64_t(aAt[2]);
        // The map's size before the insertion is the next free number. A corner met before keeps
        // its old number, so faces share the vertices along their common edges and the block is
        // closed.
        const auto [it, bNew] = mapIndex.try_emplace(nKey, static_cast<std::uint32_t>(mapIndex.size()));
        if (bNew)
        {
            // Runs just for a new corner, which keeps the coordinates in step with the numbers
            // given out.
            oWritten.vecXyz.insert(oWritten.vecXyz.end(), {2600000.0 + aAt[0] * LENGTH[0] / aCells[0], 1200000.0 + aAt[1] * LENGTH[1] / aCells[1],
                                                          400.0 + aAt[2] * LENGTH[2] / aCells[2]});
        }
        return it->second;
    };
    // Each face: the axis it stands across, at its low or high end, and its two axes in the
    // order whose cross product points out.
    constexpr int FACES[6][4] = {{2, 0, 1, 0}, {2, 1, 0, 1}, {1, 0, 0, 2}, {1, 1, 2, 0}, {0, 0, 2, 1}, {0, 1, 1, 2}};
    // For example {2, 0, 1, 0}: across z at the low end, with u along y and v along x. As y × x =
    // -z, the bottom faces down, out of the block.
    for (const auto& aFace : FACES)
    {
        const int nAcross = aFace[0];
        const int nU = aFace[2];
        const int nV = aFace[3];
        for (int b = 0; b < aCells[nV]; ++b)
        {
            for (int a = 0; a < aCells[nU]; ++a)
            {
                const auto Corner = [&](int da, int db) {
                    std::array<int, 3> aAt{};
                    // 0 at the low end and the full number of cells at the high end, which puts
                    // the corner on the face.
                    aAt[nAcross] = aFace[1] * aCells[nAcross];
                    aAt[nU] = a + da;
                    aAt[nV] = b + db;
                    return Vertex(aAt);
                };
                // The four are declared one after another, so the corners are numbered in this
                // fixed order; as arguments of one call their order would be left open.
                const std::uint32_t n00 = Corner(0, 0), n10 = Corner(1, 0), n11 = Corner(1, 1), n01 = Corner(0, 1);
                oWritten.vecTriangles.insert(oWritten.vecTriangles.end(), {n00, n10, n11, n00, n11, n01});
            }
        }
    }
    const std::string strBytes = MshBytes(oWritten);
    std::string strPath = FilePath("block-" + std::to_string(nTriangles) + ".msh");
    WriteAll(strPath, strBytes.data(), strBytes.size());
    int nFormat = C3D::FORMAT_MSH;
    Surface poRead;
    // If the file cannot be read the arrays stay empty. BM_VolumeBesideCgal tests for that, and a
    // later call would try again.
    if (Library().LoadSurface(nFormat, strPath, poRead, nullptr) == C3D::RES_OK)
    {
        const GPolyhedron& oMesh = *MeshIn(poRead);
        oRead.vecXyz.assign(oMesh.GetVertices(), oMesh.GetVertices() + 3 * oMesh.GetNbVertices());
        oRead.vecTriangles.assign(oMesh.GetTriangles(), oMesh.GetTriangles() + 3 * oMesh.GetNbTriangles());
    }
    return oRead;
}

// Solidcalc's volume of the closed block read from its file, the first time after its mesh
// was made and asked again, beside CGAL's volume of the same mesh, in turns in one run. The
// allocator gives its free memory back to the system before each first call, so that this
// call writes into fresh pages as a program's first volume does (`first_faults`, its page
// faults). Counters in milliseconds.
void BM_VolumeBesideCgal(benchmark::State& oState)
{
    const Arrays& oBlock = ClosedBlock(oState.range(0));
    if (oBlock.vecTriangles.empty())
    {
        oState.SkipWithError("the block was not read");
        return;
    }
    const CgalMesh oCgal = CgalOf(oBlock);
    double dVolume = 0.0;
    double dCgalVolume = 0.0;
    double dFirstMs = 0.0;
    double dOursMs = 0.0;
    double dCgalMs = 0.0;
    long nFaults = 0;
    const auto Milliseconds = [](auto tFrom, auto tTo) { return std::chrono::duration<double, std::milli>(tTo - tFrom).count(); };
    const auto Faults = [] {
        // Adds faults served from memory to those that needed the disk. The counts cover the whole
        // process, so only the difference between two readings means something.
        rusage oUsage{};
        ::getrusage(RUSAGE_SELF, &oUsage);
        return oUsage.ru_minflt + oUsage.ru_majflt;
    };
    for (auto _ : oState)
    {
        oState.PauseTiming();
        // A new surface each round, so the first GetVolume below never meets a mesh that has been
        // asked before.
        Surface poBlock = SurfaceOf(oBlock);
        ::malloc_trim(0);
        oState.ResumeTiming();
        // The counter is read before the clock starts and again after the first call has been
        // timed, so that reading it does not lengthen the first time.
        const long nFaultsBefore = Faults();
        const auto tStart = std::chrono::steady_clock::now();
        const bool bFirst = poBlock->GetVolume(dVolume, true);
        const auto tFirst = std::chrono::steady_clock::now();
        nFaults += Faults() - nFaultsBefore;
        // The second call is made only if the first succeeded. It asks the same surface again, and
        // its time goes into "ours".
        if (!bFirst || !poBlock->GetVolume(dVolume, true))
        {
            oState.SkipWithError("the block has no volume");
            return;
        }
        const auto tOurs = std::chrono::steady_clock::now();
        dCgalVolume = CGAL::Polygon_mesh_processing::volume(oCgal);
        const auto tCgal = std::chrono::steady_clock::now();
        dFirstMs += Milliseconds(tStart, tFirst);
        dOursMs += Milliseconds(tFirst, tOurs);
        dCgalMs += Milliseconds(tOurs, tCgal);
    }
    // CGAL's volume carries a sign that depends on which way the faces look, so its magnitude is
    // compared. The tolerance is one part in a million: about 0.12 m³ for the block's 120,000 m³.
    if (std::fabs(dVolume - std::fabs(dCgalVolume)) > 1e-6 * dVolume)
    {
        oState.SkipWithError("the volumes differ");
    }
    // The sums over the rounds become means per round. A ratio below 1 means that the library was
    // faster than CGAL.
    const double dRuns = static_cast<double>(oState.iterations());
    oState.counters["first"] = dFirstMs / dRuns;
    oState.counters["ours"] = dOursMs / dRuns;
    oState.counters["reference"] = dCgalMs / dRuns;
    oState.counters["first_ratio"] = dCgalMs > 0.0 ? dFirstMs / dCgalMs : 0.0;
    oState.counters["ratio"] = dCgalMs > 0.0 ? dOursMs / dCgalMs : 0.0;
    oState.counters["first_faults"] = static_cast<double>(nFaults) / dRuns;
    oState.counters["volume_m3"] = dVolume;
}

// The pile with a block beside it, built afresh each round.
void BM_KeepMainPiece(benchmark::State& oState)
{
    Arrays oTwo = HeightField(oState.range(0), true);
    // Asking for 2 triangles gives the smallest height field, 2 × 2 cells with 8 triangles and 9
    // vertices.
    const Arrays oApart = HeightField(2, false);
    // Taken before the second piece is appended, since it is the number its first vertex will get.
    const auto nOffset = static_cast<std::uint32_t>(oTwo.vecXyz.size() / 3);
    for (std::size_t v = 0; v < oApart.vecXyz.size(); ++v)
    {
        // Each third number, beginning with the first, is an x. Moved by 200 m, the piece starts
        // 100 m beyond the pile's edge, so the two do not touch.
        oTwo.vecXyz.push_back(oApart.vecXyz[v] + (v % 3 == 0 ? 2.0 * SIDE : 0.0));
    }
    for (std::uint32_t nVertex : oApart.vecTriangles)
    {
        oTwo.vecTriangles.push_back(nVertex + nOffset);
    }
    // The smaller piece is there only on a fresh surface, so the call must not be repeated on the
    // same one.
    OnFreshSurfaces(oState, oTwo, [&](Surface& poSurface) { return Check(oState, poSurface->KeepMainPiece(), "KeepMainPiece"); });
    Finish(oState, oTwo.Triangles());
}

// The library's writers (format 2 DXF, 3 STL, 4 MSH) of the closed pile.
void BM_SaveSurface(benchmark::State& oState)
{
    const Arrays& oPile = ClosedPile(oState.range(0));
    Surface poPile = SurfaceOf(oPile);
    int nFormat = static_cast<int>(oState.range(1));
    // The format's number serves as the extension, so each format has its own file, written over
    // in each round.
    std::string strPath = FilePath("pile." + std::to_string(nFormat));
    for (auto _ : oState)
    {
        Check(oState, Library().SaveSurface(nFormat, strPath, poPile, nullptr), "SaveSurface");
    }
    Finish(oState, oPile.Triangles());
}

int KitSave(const GPolyhedron& oMesh, long nFormat, const std::string& strPath)
{
    // Whatever is neither DXF nor STL is written as MSH. Callers take 0 as success.
    return nFormat == C3D::FORMAT_DXF   ? oMesh.SaveExplodedDxf(strPath, nullptr, 0)
           : nFormat == C3D::FORMAT_STL ? oMesh.SaveStlBin(strPath, nullptr)
                                        : oMesh.SaveMsh(strPath, 0, nullptr);
}

void BM_KitSave(benchmark::State& oState)
{
    const Arrays& oPile = ClosedPile(oState.range(0));
    const auto poPile = MeshOf(oPile);
    // A name of its own keeps this benchmark from writing over the file of BM_SaveSurface.
    const std::string strPath = FilePath("kit-pile." + std::to_string(oState.range(1)));
    for (auto _ : oState)
    {
        if (KitSave(*poPile, oState.range(1), strPath) != 0)
        {
            oState.SkipWithError("the kit's writer failed");
        }
    }
    Finish(oState, oPile.Triangles());
}

void BM_CgalBinaryStl(benchmark::State& oState)
{
    const Arrays& oPile = ClosedPile(oState.range(0));
    // Converted before the loop, so only the writing is compared.
    const CgalMesh oCgal = CgalOf(oPile);
    const std::string strPath = FilePath("cgal-pile.stl");
    for (auto _ : oState)
    {
        if (!CGAL::IO::write_STL(strPath, oCgal, CGAL::parameters::use_binary_mode(true)))
        {
            oState.SkipWithError("write_STL failed");
        }
    }
    Finish(oState, oPile.Triangles());
}

// The floors: the same bytes made with std::to_chars (shortest form) and one fwrite.
void Append(std::string& strOut, double dValue)
{
    // The shortest form of a double needs at most 24 characters, so 32 suffice. to_chars writes no
    // terminating zero, hence the append up to the pointer it returns.
    char acBuffer[32];
    const auto oResult = std::to_chars(acBuffer, acBuffer + sizeof(acBuffer), dValue);
    strOut.append(acBuffer, oResult.ptr);
}

// Synced, the file is on disk before it is closed, as the kit's writers leave every file.
void WriteAll(const std::string& strPath, const char* pcBytes, std::size_t nBytes, bool bSynced)
{
    std::FILE* pFile = std::fopen(strPath.c_str(), "wb");
    std::fwrite(pcBytes, 1, nBytes, pFile);
    if (bSynced)
    {
        // fflush first moves what stdio still buffers to the system; fsync could otherwise not
        // know of those bytes.
        std::fflush(pFile);
        ::fsync(::fileno(pFile));
    }
    std::fclose(pFile);
}

std::string DxfBytes(const Arrays& oPile)
{
    const double* pdXyz = oPile.vecXyz.data();
    const std::uint32_t* pnTriangles = oPile.vecTriangles.data();
    const std::size_t nTriangles = oPile.vecTriangles.size() / 3;
    std::string strOut = "0\nSECTION\n2\nENTITIES\n";
    for (std::size_t t = 0; t < nTriangles; ++t)
    {
        strOut += "0\n3DFACE\n8\nPIECE_1\n";
        for (int c = 0; c < 4; ++c)
        {
            // A 3DFACE has four corners. For c = 3 the index stays at 2, so the third corner is
            // repeated and the face is a triangle.
            const double* pd = pdXyz + 3 * pnTriangles[3 * t + std::min(c, 2)];
            for (int k = 0; k < 3; ++k)
            {
                // The tens of the group code name the axis and the units the corner: y of the
                // third corner, k = 1 and c = 2, gives 22.
                strOut += std::to_string(10 * (k + 1) + c);
                strOut += '\n';
                Append(strOut, pd[k]);
                strOut += '\n';
            }
        }
    }
    strOut += "0\nENDSEC\n0\nEOF\n";
    return strOut;
}

std::string StlBytes(const Arrays& oPile)
{
    const double* pdXyz = oPile.vecXyz.data();
    const std::uint32_t* pnTriangles = oPile.vecTriangles.data();
    const std::size_t nTriangles = oPile.vecTriangles.size() / 3;
    // 80 bytes of header, 4 for the count and 50 for each triangle: 10,082 triangles make 504,184
    // bytes. Filled with zeros, the header and the two closing bytes of each triangle need no
    // writing.
    std::string strOut(84 + 50 * nTriangles, '\0');
    const auto nCount = static_cast<std::uint32_t>(nTriangles);
    std::memcpy(strOut.data() + 80, &nCount, 4);
    for (std::size_t t = 0; t < nCount; ++t)
    {
        const double* a = pdXyz + 3 * pnTriangles[3 * t];
        const double* b = pdXyz + 3 * pnTriangles[3 * t + 1];
        const double* c = pdXyz + 3 * pnTriangles[3 * t + 2];
        // The edges are taken in double precision and before the rounding to float, which matters
        // at these coordinates: near 2,600,000 neighbouring floats are 0.25 apart.
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        // The cross product of the two edges points to the side from which the corners run
        // counter-clockwise; it is divided by its length below.
        double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        const double dLength = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        float afFacet[12];
        for (int k = 0; k < 3; ++k)
        {
            afFacet[k] = static_cast<float>(n[k] / dLength);
            afFacet[3 + k] = static_cast<float>(a[k]);
            afFacet[6 + k] = static_cast<float>(b[k]);
            afFacet[9 + k] = static_cast<float>(c[k]);
        }
        // Triangle t begins at 84 + 50 t, t = 2 at 184. The twelve floats fill 48 of its 50 bytes.
        // They are copied as bytes because the place need not be aligned for a float.
        std::memcpy(strOut.data() + 84 + 50 * t, afFacet, sizeof(afFacet));
    }
    return strOut;
}

std::string MshBytes(const Arrays& oPile)
{
    const double* pdXyz = oPile.vecXyz.data();
    const std::uint32_t* pnTriangles = oPile.vecTriangles.data();
    const std::size_t nTriangles = oPile.vecTriangles.size() / 3;
    const std::size_t nVertices = oPile.vecXyz.size() / 3;
    std::string strOut = "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$Nodes\n" + std::to_string(nVertices) + "\n";
    for (std::size_t v = 0; v < nVertices; ++v)
    {
        // MSH numbers its nodes from 1, the arrays from 0, so 1 is added here and to each corner
        // of the elements below.
        strOut += std::to_string(v + 1);
        for (int k = 0; k < 3; ++k)
        {
            strOut += ' ';
            Append(strOut, pdXyz[3 * v + k]);
        }
        strOut += '\n';
    }
    strOut += "$EndNodes\n$Elements\n" + std::to_string(nTriangles) + "\n";
    for (std::size_t t = 0; t < nTriangles; ++t)
    {
        // Element number, type 2 for a triangle, then two tags, both 1, and the three corners.
        strOut += std::to_string(t + 1) + " 2 2 1 1 " + std::to_string(pnTriangles[3 * t] + 1) + ' ' +
                  std::to_string(pnTriangles[3 * t + 1] + 1) + ' ' + std::to_string(pnTriangles[3 * t + 2] + 1) + '\n';
    }
    strOut += "$EndElements\n";
    return strOut;
}

// The kit's binary STL of the closed pile beside its floor's bytes, made from the arrays
// and written with one fwrite, in turns: `plain_ms` synced to disk before the file is
// closed, as the kit's writer leaves it, `unsynced_ms` not (counters in milliseconds).
void BM_StlBesidePlainWrite(benchmark::State& oState)
{
    const Arrays& oPile = ClosedPile(oState.range(0));
    const auto poPile = MeshOf(oPile);
    const std::string strOurs = FilePath("beside-kit.stl");
    const std::string strPlain = FilePath("beside-plain.stl");
    double dOursMs = 0.0;
    double dPlainMs = 0.0;
    double dUnsyncedMs = 0.0;
    const auto Milliseconds = [](auto tFrom, auto tTo) { return std::chrono::duration<double, std::milli>(tTo - tFrom).count(); };
    for (auto _ : oState)
    {
        const auto tStart = std::chrono::steady_clock::now();
        if (KitSave(*poPile, C3D::FORMAT_STL, strOurs) != 0)
        {
            oState.SkipWithError("the kit's writer failed");
            return;
        }
        const auto tOurs = std::chrono::steady_clock::now();
        // The bytes are built again within each timed stretch, so both plain times cover the
        // making and the writing, as the kit's time does.
        const std::string strSynced = StlBytes(oPile);
        WriteAll(strPlain, strSynced.data(), strSynced.size(), true);
        const auto tPlain = std::chrono::steady_clock::now();
        const std::string strUnsynced = StlBytes(oPile);
        // Writes over the same file with the same bytes; without the sync the data may still be in
        // the system's memory when the clock is read.
        WriteAll(strPlain, strUnsynced.data(), strUnsynced.size());
        const auto tUnsynced = std::chrono::steady_clock::now();
        dOursMs += Milliseconds(tStart, tOurs);
        dPlainMs += Milliseconds(tOurs, tPlain);
        dUnsyncedMs += Milliseconds(tPlain, tUnsynced);
    }
    const double dRuns = static_cast<double>(oState.iterations());
    oState.counters["ours_ms"] = dOursMs / dRuns;
    oState.counters["plain_ms"] = dPlainMs / dRuns;
    oState.counters["unsynced_ms"] = dUnsyncedMs / dRuns;
    // Totals over the same rounds, so the quotient equals that of the means. Above 1 the kit took
    // longer than the plain write.
    oState.counters["ratio"] = dOursMs / dPlainMs;
    oState.counters["unsynced_ratio"] = dOursMs / dUnsyncedMs;
}

// A floor: the same bytes made from the closed pile each round and written with one fwrite.
void Floor(benchmark::State& oState, const char* pszName, std::string (*pfnBytes)(const Arrays&))
{
    // Fetched before the loop, so closing the pile is not timed. Making the bytes is, since a
    // writer has to format them as well.
    const Arrays& oPile = ClosedPile(oState.range(0));
    for (auto _ : oState)
    {
        const std::string strOut = pfnBytes(oPile);
        WriteAll(FilePath(pszName), strOut.data(), strOut.size());
    }
    Finish(oState, oPile.Triangles());
}

void BM_DxfFloor(benchmark::State& oState)
{
    Floor(oState, "floor.dxf", &DxfBytes);
}

void BM_StlFloor(benchmark::State& oState)
{
    Floor(oState, "floor.stl", &StlBytes);
}

void BM_MshFloor(benchmark::State& oState)
{
    Floor(oState, "floor.msh", &MshBytes);
}

// The library's readers (DXF, MSH) of the files the kit wrote, and the kit's; the mesh
// written is gone before the reading starts.
std::string WrittenFile(long nTriangles, long nFormat)
{
    // The name carries size and format, so the library's and the kit's reading benchmarks find the
    // same file, and it is written by whichever comes first.
    const std::string strPath = FilePath("read-pile-" + std::to_string(nTriangles) + "." + std::to_string(nFormat));
    if (!std::filesystem::exists(strPath))
    {
        // The mesh is a temporary that is freed at the end of this statement.
        KitSave(*MeshOf(ClosedPile(nTriangles)), nFormat, strPath);
    }
    return strPath;
}

void BM_LoadSurface(benchmark::State& oState)
{
    std::string strPath = WrittenFile(oState.range(0), oState.range(1));
    int nFormat = static_cast<int>(oState.range(1));
    for (auto _ : oState)
    {
        // Empty at the start of each round, so nothing of an earlier round is reused. Freeing the
        // mesh read falls into the timed part, as it does in BM_KitRead.
        Surface poRead;
        Check(oState, Library().LoadSurface(nFormat, strPath, poRead, nullptr), "LoadSurface");
    }
    Finish(oState, ClosedPile(oState.range(0)).Triangles());
}

void BM_KitRead(benchmark::State& oState)
{
    const std::string strPath = WrittenFile(oState.range(0), oState.range(1));
    // ReaderFiles registers only DXF and MSH, so the second value is used for MSH alone.
    const int nKind = oState.range(1) == C3D::FORMAT_DXF ? 1 : 6;
    for (auto _ : oState)
    {
        int nErrors = 0;
        // The unique_ptr frees the table, which holds plain pointers; the meshes themselves are
        // deleted one by one below.
        std::unique_ptr<MscKernel::Collection::TableSimpleOf<GPolyhedron*>> poTable(
            GPolyhedron::ReadExplodedPoly(strPath, std::string(), nErrors, nullptr, nKind, 0.0));
        // A missing table and a table with errors both count as failures.
        if (!poTable || nErrors != 0)
        {
            oState.SkipWithError("ReadExplodedPoly failed");
            break;
        }
        for (std::size_t i = 0; i < poTable->GetSize(); ++i)
        {
            delete (*poTable)[i];
        }
    }
    Finish(oState, ClosedPile(oState.range(0)).Triangles());
}

void Sizes(benchmark::internal::Benchmark* poBench)
{
    poBench->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

void Pairs(benchmark::internal::Benchmark* poBench)
{
    poBench->Arg(10000)->Arg(100000)->Arg(500000)->Unit(benchmark::kMillisecond);
}

// Registers each format with the three sizes. The triangles come first and the format second, and
// the benchmarks rely on this order when they read range(0) and range(1).
void Files(benchmark::internal::Benchmark* poBench, std::initializer_list<long> aFormats)
{
    for (long nFormat : aFormats)
    {
        for (long nTriangles : {10000L, 100000L, 1000000L})
        {
            poBench->Args({nTriangles, nFormat});
        }
    }
    poBench->Unit(benchmark::kMillisecond);
}

void WriterFiles(benchmark::internal::Benchmark* poBench)
{
    Files(poBench, {C3D::FORMAT_DXF, C3D::FORMAT_STL, C3D::FORMAT_MSH});
}

void ReaderFiles(benchmark::internal::Benchmark* poBench)
{
    // STL is left out, so the readers have six runs where the writers have nine.
    Files(poBench, {C3D::FORMAT_DXF, C3D::FORMAT_MSH});
}
} // namespace

BENCHMARK(BM_ComputeVolumeBetween)->Apply(Pairs);
BENCHMARK(BM_KitCubature)->Apply(Pairs);
BENCHMARK(BM_ComputeVolumeToHeight)->Apply(Sizes);
BENCHMARK(BM_CloseAndComputeVolume)->Apply(Sizes);
BENCHMARK(BM_KitFillHolesAndVolume)->Apply(Sizes);
BENCHMARK(BM_KitVolumeAndArea)->Apply(Sizes);
BENCHMARK(BM_CgalVolumeAndArea)->Apply(Sizes);
// Two sizes only, without the 10,000 of Sizes. Its counters hold the result, since the benchmark's
// own time mixes the library's calls with CGAL's.
BENCHMARK(BM_VolumeBesideCgal)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeepMainPiece)->Apply(Sizes);
BENCHMARK(BM_SaveSurface)->Apply(WriterFiles);
BENCHMARK(BM_KitSave)->Apply(WriterFiles);
BENCHMARK(BM_CgalBinaryStl)->Apply(Sizes);
BENCHMARK(BM_DxfFloor)->Apply(Sizes);
BENCHMARK(BM_StlFloor)->Apply(Sizes);
BENCHMARK(BM_StlBesidePlainWrite)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MshFloor)->Apply(Sizes);
BENCHMARK(BM_LoadSurface)->Apply(ReaderFiles);
BENCHMARK(BM_KitRead)->Apply(ReaderFiles);
