/*
 * Checks that surfaces go out to DXF, MSH and STL files and come back from DXF and MSH with the
 * same triangles, vertices, pieces and area. Meshes are built from arrays, wrapped in a surface
 * and passed through Load and Save, and the results are judged by counts, by the bytes written or
 * by independent Python readers run through Script. Text builders put together files as other
 * programs write them, and broken ones too. A failed load has to leave its target alone, which the
 * tests show by comparing the mesh pointer before and after. A failed save has to leave the
 * earlier file and no temporary one. Kit faults are armed by function name just before the call
 * they are meant for.
 */
#include "SolidcalcTestSupport.h"
#include "../../Platform/TmqMsc100/MeshShapes.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <cstring>
#include <filesystem>
#include <sstream>

using C3D::SurfaceC;
using MscKernel::Mesh::GPolyhedron;
using MscKernel::Testing::KitFault;
using namespace MeshShapes;

namespace
{
using Surface = boost::shared_ptr<SurfaceC>;

// Make hands over a mesh through release(), so from SetMesh on the surface is what holds it and
// nothing here deletes it.
Surface SurfaceOf(const Arrays& oArrays)
{
    Surface poSurface = boost::make_shared<SurfaceC>();
    poSurface->SetMesh(Make(oArrays).release());
    return poSurface;
}

// The pointer is borrowed from the surface. Tests also use it as an identity: the same pointer
// after a failed load means the mesh was not replaced.
GPolyhedron* MeshOf(Surface& poSurface)
{
    GPolyhedron* poMesh = nullptr;
    poSurface->GetMesh(poMesh);
    return poMesh;
}

// Two pieces on the national grid with coordinates no float holds.
Arrays TwoPieces()
{
    // The grid has 3 by 3 cells, so 18 triangles on 16 vertices; the cube adds 12 triangles on 8
    // vertices. The tests that write this mesh expect those sums, 30 and 24.
    Arrays o = Joined(Grid(3, 0.1, [](double x, double y) { return 412.123456789 + 0.01 * x - 0.02 * y; }, 2600000.123456789, 1200000.987654321),
                      Cube(1.0));
    return o;
}

// A stockpile at survey coordinates, its vertices off any grid as a scan leaves them, 1800
// triangles of about 0.3 m: single precision holds its plan in steps of 0.25 m east and
// 0.125 m north.
Arrays PileOnTheNationalGrid()
{
    Arrays o = Grid(
        30, 0.3, [](double x, double y) { return 400.0 + std::max(0.0, 4.0 - std::hypot(x - 2600004.5, y - 1200004.5)); },
        2600000.0, 1200000.0);
    for (std::size_t v = 0; 3 * v < o.vecXyz.size(); ++v)
    {
        // Moves a vertex by at most 0.07 m along an axis. Two neighbours 0.3 m apart thus stay at
        // least 0.16 m apart along it, so none change places, yet the positions no longer fall on
        // the steps of a float. The heights stay as the grid computed them.
        o.vecXyz[3 * v] += 0.07 * std::sin(1.7 * static_cast<double>(v));
        o.vecXyz[3 * v + 1] += 0.07 * std::cos(2.3 * static_cast<double>(v));
    }
    return o;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, so comparisons with expected content fail on it without a separate check.
std::string ReadAll(const std::string& strPath)
{
    std::ifstream oIn(strPath, std::ios::binary);
    std::ostringstream oText;
    oText << oIn.rdbuf();
    return oText.str();
}

// A 3DFACE in the form other programs write: padded codes, CRLF.
std::string Face(const char* pszLayer, const double (*aCorner)[3], bool bQuad, const char* pszEnd = "\r\n")
{
    std::ostringstream o;
    // 17 digits bring a double back exactly. The stream's usual six would write both
    // 1719.436845718917 and 1719.436845718918 as 1719.44 and lose the narrow gap that one of the
    // tests depends on.
    o.precision(17);
    o << "  0" << pszEnd << "3DFACE" << pszEnd << "  8" << pszEnd << pszLayer << pszEnd << " 62" << pszEnd << "7" << pszEnd;
    for (int c = 0; c < 4; ++c)
    {
        // A 3DFACE has four corners, and a triangle is written by repeating its third as the
        // fourth.
        const double* p = aCorner[bQuad ? c : std::min(c, 2)];
        for (int k = 0; k < 3; ++k)
        {
            // The tens of the group code give the axis and the units the corner: y of the third
            // corner is 10 * 2 + 2 = 22.
            o << " " << 10 * (k + 1) + c << pszEnd << p[k] << pszEnd;
        }
    }
    return o.str();
}

// A polyface mesh as CAD programs write it (R12 records, padded codes, CRLF): the vertices
// (flag 192), then the face records (flag 128) with their indices, a 0 not written.
std::string Polyface(const char* pszLayer, const std::vector<std::array<double, 3>>& vecVertices,
                     const std::vector<std::array<const char*, 4>>& vecFaces)
{
    std::ostringstream o;
    // Flag 64 marks the polyline as a polyface mesh. Codes 71 and 72 announce the numbers of
    // vertices and faces, which here match the records that follow.
    o << "  0\r\nPOLYLINE\r\n  8\r\n" << pszLayer << "\r\n 66\r\n     1\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n"
      << " 70\r\n    64\r\n 71\r\n" << vecVertices.size() << "\r\n 72\r\n" << vecFaces.size() << "\r\n";
    for (const auto& aVertex : vecVertices)
    {
        o << "  0\r\nVERTEX\r\n  8\r\n" << pszLayer << "\r\n 10\r\n" << aVertex[0] << "\r\n 20\r\n" << aVertex[1]
          << "\r\n 30\r\n" << aVertex[2] << "\r\n 70\r\n   192\r\n";
    }
    for (const auto& aFace : vecFaces)
    {
        // A face record is a VERTEX too and has a position, which means nothing; flag 128 without
        // 64 tells it from a real vertex.
        o << "  0\r\nVERTEX\r\n  8\r\n" << pszLayer << "\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n 70\r\n   128\r\n";
        for (int c = 0; c < 4; ++c)
        {
            // A null pointer leaves the index out of the file altogether, while "0" writes it as a
            // zero. Both mean that there is no such corner, and the tests use both.
            if (aFace[c] != nullptr)
            {
                o << " " << 71 + c << "\r\n" << aFace[c] << "\r\n";
            }
        }
    }
    o << "  0\r\nSEQEND\r\n  8\r\n" << pszLayer << "\r\n";
    return o.str();
}

// A 3D polyline (flag 8), which is no surface.
const char* const POLYLINE_3D = "  0\r\nPOLYLINE\r\n  8\r\nground\r\n 66\r\n     1\r\n 70\r\n     8\r\n"
                                "  0\r\nVERTEX\r\n  8\r\nground\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n1.0\r\n 70\r\n    32\r\n"
                                "  0\r\nVERTEX\r\n  8\r\nground\r\n 10\r\n5.0\r\n 20\r\n5.0\r\n 30\r\n1.0\r\n 70\r\n    32\r\n"
                                "  0\r\nSEQEND\r\n";

// Wraps entities in the smallest complete drawing: one ENTITIES section and the end marker.
std::string Entities(const std::string& strEntities)
{
    return "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n" + strEntities + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
}

// Two quads side by side, the shared edge invisible, and a triangle apart whose fourth
// index is 0.
const std::vector<std::array<double, 3>> GROUND = {{0, 0, 1}, {2, 0, 1}, {4, 0, 1}, {0, 2, 1}, {2, 2, 1}, {4, 2, 1}};
// The edges from the first corner are (1, 0, 0) and (0, 1, 2), their cross product (0, -2, 1), so
// the area is sqrt(5) / 2, the term that returns in the expected areas.
const std::vector<std::array<double, 3>> STOCK = {{10, 10, 0}, {11, 10, 0}, {10, 11, 2}};

// Readers and writers of mesh files that are not ours: ezdxf, numpy-stl, admesh, meshio.
const std::string SCRIPT = std::string(FIELD_SOURCE_DIR) + "/tests/Applications/Solidcalc/mesh_readers.py";

// The script's answer as its key-value lines (the python modules' warnings not among them);
// "status" its exit status.
std::map<std::string, std::string> Script(const std::string& strArguments)
{
    std::map<std::string, std::string> mapAnswer;
    // The path to the script and the paths in the arguments stand in single quotes for the shell,
    // so a path with a single quote in it would break the command.
    std::FILE* poPipe = popen(("/usr/bin/python3 '" + SCRIPT + "' " + strArguments + " 2>/dev/null").c_str(), "r");
    char szLine[4096];
    while (poPipe != nullptr && std::fgets(szLine, sizeof(szLine), poPipe) != nullptr)
    {
        std::string strLine(szLine);
        const std::size_t nSpace = strLine.find(' ');
        if (nSpace != std::string::npos)
        {
            // The key ends at the first space and the value loses its line end. For "faces 30\n"
            // the space is at 5 and the last kept character at 7, so 7 - 5 = 2 characters remain:
            // "30".
            mapAnswer[strLine.substr(0, nSpace)] = strLine.substr(nSpace + 1, strLine.find_last_not_of("\r\n") - nSpace);
        }
    }
    // Set after the loop, so a line of the script cannot replace it. pclose returns the wait
    // status, not the bare exit code: an exit with 1 reads as 256 on Linux. The tests therefore
    // compare with "0" alone; -1 means the pipe did not open.
    mapAnswer["status"] = std::to_string(poPipe == nullptr ? -1 : pclose(poPipe));
    return mapAnswer;
}

// A key the script did not print gives -1, which is far from the positive volumes expected, so the
// check fails instead of throwing.
double Number(const std::map<std::string, std::string>& mapAnswer, const std::string& strKey)
{
    const auto it = mapAnswer.find(strKey);
    return it == mapAnswer.end() ? -1.0 : std::stod(it->second);
}
} // namespace

// Shortens the calls of the tests: the path may be a temporary, since the library gets a copy of
// its own, and no progress object is passed, so nothing can cancel the work.
class MeshFilesTest : public SolidcalcTest
{
protected:
    int Load(int nFormat, const std::string& strPathIn, Surface& poTarget)
    {
        std::string strPath = strPathIn;
        return m_oLibrary.LoadSurface(nFormat, strPath, poTarget, nullptr);
    }
    int Save(int nFormat, const std::string& strPathIn, Surface& poSurface)
    {
        std::string strPath = strPathIn;
        return m_oLibrary.SaveSurface(nFormat, strPath, poSurface, nullptr);
    }
};

TEST_F(MeshFilesTest, DxfAndMshComeBackWithTheirTrianglesAndPieces)
{
    // The mesh file names differ by format because both files are read again as text after the
    // loop.
    for (int nFormat : {C3D::FORMAT_DXF, C3D::FORMAT_MSH})
    {
        Surface poSurface = SurfaceOf(TwoPieces());
        const std::string strPath = Path(nFormat == C3D::FORMAT_DXF ? "mesh.dxf" : "mesh.msh");
        ASSERT_EQ(C3D::RES_OK, Save(nFormat, strPath, poSurface));
        Surface poRead;
        ASSERT_EQ(C3D::RES_OK, Load(nFormat, strPath, poRead)) << nFormat;
        ASSERT_TRUE(poRead);
        GPolyhedron* poMesh = MeshOf(poRead);
        EXPECT_EQ(30u, poMesh->GetNbTriangles());
        // 30 triangles have 90 corners. A DXF face carries its own coordinates, so the reader has
        // to merge the corners that are exactly equal to get back to 24 vertices and to find the
        // two pieces.
        EXPECT_EQ(24u, poMesh->GetNbVertices()) << "equal corners joined";
        EXPECT_EQ(2u, poMesh->GetNbPieces());
        double dArea = 0.0;
        double dOriginal = 0.0;
        poRead->GetSurfaceArea(dArea);
        poSurface->GetSurfaceArea(dOriginal);
        EXPECT_DOUBLE_EQ(dOriginal, dArea);
        // The first pair of points is the box of the mesh read, the second pair that of the mesh
        // saved. They are compared without a tolerance, so the text must carry enough digits to
        // restore each double bit for bit.
        MscKernel::Point::GPointDouble aoBox[4];
        poMesh->GetBoundingBox(aoBox[0], aoBox[1], 0);
        MeshOf(poSurface)->GetBoundingBox(aoBox[2], aoBox[3], 0);
        EXPECT_EQ(aoBox[2].x, aoBox[0].x) << "every digit back";
        EXPECT_EQ(aoBox[3].y, aoBox[1].y);
        EXPECT_EQ(aoBox[3].z, aoBox[1].z);
    }
    const std::string strDxf = ReadAll(Path("mesh.dxf"));
    EXPECT_EQ(0u, strDxf.find("0\nSECTION\n2\nENTITIES\n"));
    // In DXF the piece is carried by the layer name, counted from 0, so PIECE_1 is the second
    // piece.
    EXPECT_NE(std::string::npos, strDxf.find("\n8\nPIECE_1\n"));
    EXPECT_EQ(std::string::npos, strDxf.find("CLASSES"));
    const std::string strMsh = ReadAll(Path("mesh.msh"));
    EXPECT_EQ(0u, strMsh.find("$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$Nodes\n24\n"));
    // After the element's number come type 2 (a triangle), a count of 2 tags, and the two tags,
    // both 2 for the second piece. The pieces count from 1 here, unlike the DXF layers.
    EXPECT_NE(std::string::npos, strMsh.find(" 2 2 2 2 "));
}

TEST_F(MeshFilesTest, BinaryStlWritten)
{
    Surface poSurface = SurfaceOf(Cube(2.0));
    ASSERT_EQ(C3D::RES_OK, Save(C3D::FORMAT_STL, Path("cube.stl"), poSurface));
    const std::string strStl = ReadAll(Path("cube.stl"));
    // A binary STL has an 80-byte header, a 4-byte count and 50 bytes per facet, here 684 bytes in
    // all. This has to be an ASSERT, as the copies below read at fixed offsets.
    ASSERT_EQ(84u + 12u * 50u, strStl.size());
    // Readers take a file that begins with "solid" for the text form of STL, so the header must
    // not start that way.
    EXPECT_NE(0, std::strncmp(strStl.data(), "solid", 5));
    std::uint32_t nCount = 0;
    std::memcpy(&nCount, strStl.data() + 80, 4);
    EXPECT_EQ(12u, nCount);
    float afFacet[12];
    // Twelve floats: the normal at 0 to 2, then three corners of three. Index 2 is thus the
    // normal's z and index 7 the y of the second corner.
    std::memcpy(afFacet, strStl.data() + 84, sizeof(afFacet));
    EXPECT_FLOAT_EQ(-1.0f, afFacet[2]) << "the bottom's unit normal";
    EXPECT_FLOAT_EQ(2.0f, afFacet[7]);
    Surface poRead;
    // STL goes one way: the library writes it but refuses to read it, even a file of its own.
    EXPECT_EQ(C3D::RES_UNSUPPORTED_FORMAT, Load(C3D::FORMAT_STL, Path("cube.stl"), poRead));
    EXPECT_FALSE(poRead);
}

TEST_F(MeshFilesTest, DxfAsOtherProgramsWriteIt)
{
    const double aSquare[4][3] = {{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}};
    const double aNext[4][3] = {{2, 0, 1}, {4, 0, 1}, {4, 2, 1}, {2, 2, 1}};
    const double aApart[4][3] = {{10, 10, 0}, {11, 10, 0}, {10, 11, 0}, {10, 11, 0}};
    // A block that no INSERT places: its faces are not in the drawing.
    const double aBlockFace[4][3] = {{50, 50, 0}, {51, 50, 0}, {50, 51, 0}, {50, 51, 0}};
    // The block holds a face far from the others and a copy of the first quad. Reading it by
    // mistake would change the counts below.
    const std::string strBlocks = "  0\r\nSECTION\r\n  2\r\nBLOCKS\r\n  0\r\nBLOCK\r\n  8\r\n0\r\n  2\r\nUNUSED\r\n 70\r\n0\r\n"
                                  " 10\r\n0\r\n 20\r\n0\r\n 30\r\n0\r\n" +
                                  Face("block", aBlockFace, false) + Face("block", aSquare, true) +
                                  "  0\r\nENDBLK\r\n  8\r\n0\r\n  0\r\nENDSEC\r\n";
    // The reader has to pass over the HEADER and BLOCKS sections and then a LINE among the
    // entities before it meets the first face.
    const std::string strHeader = "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1015\r\n  0\r\nENDSEC\r\n" +
                                  strBlocks +
                                  "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE\r\n  8\r\nground\r\n 10\r\n0\r\n 20\r\n0\r\n 30\r\n0\r\n"
                                  " 11\r\n5\r\n 21\r\n5\r\n 31\r\n0\r\n";
    const std::string strFile = strHeader + Face("ground", aSquare, true) + Face("ground", aNext, true) +
                                Face("stock", aApart, false) + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    Surface poRead;
    ASSERT_EQ(C3D::RES_OK, Load(C3D::FORMAT_DXF, Write("other.dxf", strFile), poRead));
    GPolyhedron* poMesh = MeshOf(poRead);
    // Two quads give two triangles each and the single face one: 5. The quads share two corners,
    // so they have 6 vertices, and the face apart adds 3.
    EXPECT_EQ(5u, poMesh->GetNbTriangles());
    EXPECT_EQ(9u, poMesh->GetNbVertices());
    EXPECT_EQ(2u, poMesh->GetNbPieces()) << "the quads joined along their shared edge";
}

TEST_F(MeshFilesTest, PolyfaceMeshesAsCadProgramsWriteThem)
{
    const double aApart[4][3] = {{20, 20, 0}, {21, 20, 0}, {20, 21, 0}, {20, 21, 0}};
    // A negative index marks the edge that starts there as invisible, and its absolute value still
    // names the vertex: "-5" is vertex 5. The record with just two indices is an edge and gives no
    // triangle.
    const std::string strFile =
        Entities(std::string(POLYLINE_3D) + Polyface("ground", GROUND, {{"1", "2", "-5", "4"}, {"-2", "3", "6", "5"}}) +
                 Polyface("stock", STOCK, {{"1", "2", "3", "0"}, {"1", "3", nullptr, nullptr}}) + Face("loose", aApart, false));
    Surface poRead;
    ASSERT_EQ(C3D::RES_OK, Load(C3D::FORMAT_DXF, Write("polyface.dxf", strFile), poRead));
    GPolyhedron* poMesh = MeshOf(poRead);
    EXPECT_EQ(6u, poMesh->GetNbTriangles()) << "two quads, a triangle with no fourth corner, a 3DFACE; no edge";
    // 6 of the ground, 3 of the stock and 3 of the loose face.
    EXPECT_EQ(12u, poMesh->GetNbVertices());
    EXPECT_EQ(3u, poMesh->GetNbPieces()) << "the quads joined along their invisible edge";
    double dArea = 0.0;
    poRead->GetSurfaceArea(dArea);
    // Two quads of 2 by 2, the tilted stock triangle and the loose half square.
    EXPECT_NEAR(8.0 + std::sqrt(5.0) / 2.0 + 0.5, dArea, 1e-9);
}

// A face of no area, a line drawn as a face, is no surface: the same rule as the DTM
// import's, in every kind of face the readers take.
TEST_F(MeshFilesTest, FacesOfNoAreaAreNoSurface)
{
    const double aGood[4][3] = {{0, 0, 1}, {2, 0, 1}, {0, 2, 1}, {0, 2, 1}};
    // The corners go up by (1, 1, 1) from one to the next, so they lie on one line in space
    // although no axis is constant.
    const double aLine[4][3] = {{10, 20, 30}, {11, 21, 31}, {12, 22, 32}, {12, 22, 32}};
    // A quad whose second half folds onto the diagonal: one triangle.
    const double aHalf[4][3] = {{4, 0, 1}, {6, 0, 1}, {6, 2, 1}, {5, 1, 1}};
    // Two corners 1e-12 m apart on a line of 375 m, as ezdxf's example drawing has one.
    const double aApart[4][3] = {{1929.846738695623, 2094.380450068328, 0.0}, {1929.846738695623, 1719.436845718917, 0.0},
                                 {1929.846738695623, 1719.436845718918, 0.0}, {1929.846738695623, 2094.380450068328, 0.0}};
    // Vertices 1, 2 and 3 lie on the x axis, so the first face has no area; vertex 4 lies off it
    // and gives the second an area of 0.5. Vertex 3 is then used by no remaining face and must not
    // be kept.
    const std::vector<std::array<double, 3>> vecFold = {{20, 0, 0}, {21, 0, 0}, {22, 0, 0}, {20, 1, 0}};
    const std::string strDxf =
        Entities(Face("ground", aGood, false) + Face("ground", aLine, true) + Face("ground", aHalf, true) +
                 Face("apart", aApart, true) + Polyface("fold", vecFold, {{"1", "2", "3", nullptr}, {"1", "2", "4", nullptr}}));
    Surface poRead;
    ASSERT_EQ(C3D::RES_OK, Load(C3D::FORMAT_DXF, Write("no-area.dxf", strDxf), poRead));
    EXPECT_EQ(3u, MeshOf(poRead)->GetNbTriangles()) << "the triangle, half the quad and the polyface's one face";
    // Three vertices for each of the three triangles that remain. The fourth corner of the folded
    // quad, the corners of the two lines and vertex 3 of the polyface are gone.
    EXPECT_EQ(9u, MeshOf(poRead)->GetNbVertices()) << "no corner of a face of no area alone";
    EXPECT_EQ(3u, MeshOf(poRead)->GetNbPieces());
    double dArea = 0.0;
    poRead->GetSurfaceArea(dArea);
    EXPECT_NEAR(2.0 + 2.0 + 0.5, dArea, 1e-9);

    const std::string strMsh = "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$Nodes\n4\n1 0 0 0\n2 1 0 0\n3 2 0 0\n4 0 1 0\n"
                               "$EndNodes\n$Elements\n2\n1 2 2 1 1 1 2 3\n2 2 2 1 1 1 2 4\n$EndElements\n";
    // The surface still holds the mesh of the DXF file, so this also shows that a load that
    // succeeds replaces what was there.
    ASSERT_EQ(C3D::RES_OK, Load(C3D::FORMAT_MSH, Write("no-area.msh", strMsh), poRead));
    EXPECT_EQ(1u, MeshOf(poRead)->GetNbTriangles());

    // Only faces of no area: nothing to make a surface of, and the target stays as it was.
    Surface poTarget = SurfaceOf(Cube(1.0));
    GPolyhedron* poBefore = MeshOf(poTarget);
    EXPECT_EQ(C3D::RES_FAILED, Load(C3D::FORMAT_DXF, Write("lines.dxf", Entities(Face("0", aLine, true))), poTarget));
    EXPECT_EQ(poBefore, MeshOf(poTarget));
}

TEST_F(MeshFilesTest, MalformedFilesLeaveTheTargetAsItWas)
{
    const double aTriangle[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}};
    const std::string strFace = Face("0", aTriangle, false, "\n");
    // The accepted file from which some of the broken ones are made. It is loaded at the end of
    // the test, so that their failures come from what was changed and not from the common part.
    const std::string strGood = "0\nSECTION\n2\nENTITIES\n" + strFace + "0\nENDSEC\n0\nEOF\n";
    // Three nodes, so an element that names node 4 points past them, and the announced count of
    // 10^18 elements must end in a refusal and not in an attempt to make room for them.
    const std::string strNodes = "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$Nodes\n3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n$EndNodes\n";
    // Each row breaks one thing: the pairing of code and value lines, a number that is NaN or no
    // integer, an index out of range, a missing end, or a variant of the format that is not read.
    const struct
    {
        const char* pszName;
        int nFormat;
        std::string strBytes;
    } aoCases[] = {
        {"empty dxf", C3D::FORMAT_DXF, ""},
        {"truncated section", C3D::FORMAT_DXF, "0\nSECTION\n2\nENTITIES\n" + strFace},
        {"odd group-code line", C3D::FORMAT_DXF, "0\nSECTION\n2\nENTITIES\nx0\n3DFACE\n0\nEOF\n"},
        {"odd line count", C3D::FORMAT_DXF, strGood + "0\n"},
        {"nan corner", C3D::FORMAT_DXF, "0\nSECTION\n2\nENTITIES\n0\n3DFACE\n10\nnan\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n12\n0\n22\n1\n32\n0\n0\nEOF\n"},
        {"binary dxf", C3D::FORMAT_DXF, std::string("AutoCAD Binary DXF\r\n\x1a\0", 22)},
        {"polyface index past its vertices", C3D::FORMAT_DXF, Entities(Polyface("0", STOCK, {{"1", "2", "4", nullptr}}))},
        {"polyface index not a number", C3D::FORMAT_DXF, Entities(Polyface("0", STOCK, {{"1", "2", "3.5", nullptr}}))},
        {"polyface without its SEQEND", C3D::FORMAT_DXF,
         Entities(Polyface("0", STOCK, {{"1", "2", "3", nullptr}}).substr(0, Polyface("0", STOCK, {{"1", "2", "3", nullptr}}).rfind("  0\r\nSEQEND")))},
        {"polyface vertex without a height", C3D::FORMAT_DXF,
         Entities("  0\r\nPOLYLINE\r\n 70\r\n64\r\n  0\r\nVERTEX\r\n 10\r\n1\r\n 20\r\n1\r\n 70\r\n192\r\n  0\r\nSEQEND\r\n")},
        {"polyface record neither vertex nor face", C3D::FORMAT_DXF,
         Entities("  0\r\nPOLYLINE\r\n 70\r\n64\r\n  0\r\nVERTEX\r\n 10\r\n1\r\n 20\r\n1\r\n 30\r\n1\r\n 70\r\n0\r\n  0\r\nSEQEND\r\n")},
        {"polyface vertex nan", C3D::FORMAT_DXF,
         Entities("  0\r\nPOLYLINE\r\n 70\r\n64\r\n  0\r\nVERTEX\r\n 10\r\nnan\r\n 20\r\n1\r\n 30\r\n1\r\n 70\r\n192\r\n  0\r\nSEQEND\r\n")},
        {"empty msh", C3D::FORMAT_MSH, ""},
        {"format 4.1", C3D::FORMAT_MSH, "$MeshFormat\n4.1 0 8\n$EndMeshFormat\n"},
        {"binary msh", C3D::FORMAT_MSH, "$MeshFormat\n2.2 1 8\n\x01\0\0\0\n$EndMeshFormat\n"},
        {"node past the count", C3D::FORMAT_MSH, strNodes + "$Elements\n1\n1 2 2 1 1 1 2 4\n$EndElements\n"},
        {"count of 10^18", C3D::FORMAT_MSH, strNodes + "$Elements\n1000000000000000000\n1 2 2 1 1 1 2 3\n$EndElements\n"},
        {"nan node", C3D::FORMAT_MSH, "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$Nodes\n1\n1 nan 0 0\n$EndNodes\n"},
        {"truncated elements", C3D::FORMAT_MSH, strNodes + "$Elements\n1\n1 2 2 1 1 1 2 3\n"},
    };
    for (const auto& oCase : aoCases)
    {
        Surface poTarget = SurfaceOf(Cube(1.0));
        GPolyhedron* poBefore = MeshOf(poTarget);
        // Write puts the bytes under the name "bad", which the second load below reads again
        // without writing them anew.
        EXPECT_EQ(C3D::RES_FAILED, Load(oCase.nFormat, Write("bad", oCase.strBytes), poTarget)) << oCase.pszName;
        EXPECT_EQ(poBefore, MeshOf(poTarget)) << oCase.pszName;
        EXPECT_EQ(12u, poBefore->GetNbTriangles()) << oCase.pszName;
        // The same file into an empty target: a failure must not leave a surface made halfway.
        Surface poEmpty;
        EXPECT_EQ(C3D::RES_FAILED, Load(oCase.nFormat, Path("bad"), poEmpty)) << oCase.pszName;
        EXPECT_FALSE(poEmpty) << oCase.pszName;
    }
    Surface poEmpty;
    EXPECT_EQ(C3D::RES_FAILED, Load(C3D::FORMAT_DXF, m_oFolder.string(), poEmpty)) << "a directory";
    EXPECT_EQ(C3D::RES_FAILED, Load(C3D::FORMAT_MSH, Path("missing.msh"), poEmpty));
    EXPECT_EQ(C3D::RES_OK, Load(C3D::FORMAT_DXF, Write("good.dxf", strGood), poEmpty));
    EXPECT_EQ(1u, MeshOf(poEmpty)->GetNbTriangles());
}

// What was read is not held twice: a mesh that fits the ceiling once is read under it.
TEST_F(MeshFilesTest, AMeshReadIsHeldOnce)
{
    for (int nFormat : {C3D::FORMAT_DXF, C3D::FORMAT_MSH})
    {
        const std::string strPath = Path(nFormat == C3D::FORMAT_DXF ? "once.dxf" : "once.msh");
        std::size_t nMesh = 0;
        {
            Surface poSurface = SurfaceOf(Grid(40, 0.5, [](double x, double y) { return 400.0 + 0.1 * x - 0.05 * y; }));
            // Read while the surface is still alive, so that it covers the mesh once. The inner
            // scope then frees the surface before the limit goes down, otherwise its memory would
            // count against the load.
            nMesh = C3D::SolidcalcC::GetMemoryInUse();
            ASSERT_EQ(C3D::RES_OK, Save(nFormat, strPath, poSurface));
        }
        // One and a half times that amount: room for the mesh and some working memory, but not for
        // a second copy.
        ASSERT_EQ(0, C3D::SolidcalcC::SetMemoryLimit(static_cast<unsigned>(nMesh * 3 / 2)));
        Surface poRead;
        EXPECT_EQ(C3D::RES_OK, Load(nFormat, strPath, poRead)) << nFormat;
        // The limit is global to the kit and has to go back up before the ASSERT, which could
        // leave the test and pass the low limit on to the next format or test.
        C3D::SolidcalcC::SetMemoryLimit(C3D::MEMORY_CEILING);
        ASSERT_TRUE(poRead) << nFormat;
        // 40 by 40 cells of two triangles each.
        EXPECT_EQ(3200u, MeshOf(poRead)->GetNbTriangles());
    }
}

TEST_F(MeshFilesTest, GmshFilesWithOtherElementsAndQuads)
{
    // The node numbers jump from 4 to 7, so elements have to be resolved by number and not by
    // position. Of the four elements, the point (type 15) and the line (type 1) are passed over,
    // the quad (type 3) becomes two triangles and the triangle (type 2) stays one: 3 in all. The
    // section with the physical names is skipped.
    const std::string strFile = "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$PhysicalNames\n1\n2 1 \"ground\"\n$EndPhysicalNames\n"
                                "$Nodes\n5\n1 0 0 0\n2 1 0 0.5\n3 1 1 0\n4 0 1 0\n7 2 0 0\n$EndNodes\n"
                                "$Elements\n4\n1 15 2 0 1 1\n2 1 2 0 1 1 2\n3 3 2 1 1 1 2 3 4\n4 2 2 1 1 2 7 3\n$EndElements\n";
    Surface poRead;
    ASSERT_EQ(C3D::RES_OK, Load(C3D::FORMAT_MSH, Write("gmsh.msh", strFile), poRead));
    EXPECT_EQ(3u, MeshOf(poRead)->GetNbTriangles());
    EXPECT_EQ(5u, MeshOf(poRead)->GetNbVertices());
}

TEST_F(MeshFilesTest, SaveCasesAndAFailedSaveKeepsTheEarlierFile)
{
    Surface poSurface = SurfaceOf(Cube(1.0));
    // PTS and NSD have no writer for a surface. They fail in another way than a missing surface,
    // which is an invalid input; a surface that exists but has no mesh fails like the formats.
    EXPECT_EQ(C3D::RES_FAILED, Save(C3D::FORMAT_PTS, Path("a"), poSurface));
    EXPECT_EQ(C3D::RES_FAILED, Save(C3D::FORMAT_NSD, Path("a"), poSurface));
    Surface poNone;
    EXPECT_EQ(C3D::RES_INVALID_INPUT, Save(C3D::FORMAT_DXF, Path("a"), poNone));
    Surface poEmpty = boost::make_shared<SurfaceC>();
    EXPECT_EQ(C3D::RES_FAILED, Save(C3D::FORMAT_DXF, Path("a"), poEmpty));
    std::string strEmpty;
    // Serves as a probe: the answer stays armed as long as the kit's writer is not called. After
    // the calls with an empty path and with no mesh, Due must still find it.
    KitFault::AnswerNext("SaveExplodedDxf", 0);
    EXPECT_EQ(C3D::RES_INVALID_INPUT, m_oLibrary.SaveSurfaceDxf(strEmpty, MeshOf(poSurface), nullptr));
    std::string strPath = Path("kept.dxf");
    EXPECT_EQ(C3D::RES_INVALID_INPUT, m_oLibrary.SaveSurfaceDxf(strPath, nullptr, nullptr));
    EXPECT_EQ(0, [] {
        int nResult = -1;
        return KitFault::Due("SaveExplodedDxf", nResult) ? nResult : -1;
    }()) << "the kit was not called";

    // How the kit's answers become the library's codes, which depends on the writer: a 3 from the
    // DXF or STL writer gives 6, from the MSH writer 8. Answers without a meaning of their own,
    // such as 9, end as 6.
    const struct
    {
        const char* pszWriter;
        int nFormat;
        int nKit;
        int nCode;
    } aoCases[] = {{"SaveExplodedDxf", 2, 1, 11}, {"SaveExplodedDxf", 2, 2, 12}, {"SaveExplodedDxf", 2, 3, 6},
                   {"SaveExplodedDxf", 2, 9, 6},  {"SaveStlBin", 3, 1, 11},      {"SaveStlBin", 3, 3, 6},
                   {"SaveMsh", 4, 2, 12},         {"SaveMsh", 4, 3, 8},          {"SaveMsh", 4, 4, 6}};
    for (const auto& oCase : aoCases)
    {
        KitFault::AnswerNext(oCase.pszWriter, oCase.nKit);
        EXPECT_EQ(oCase.nCode, Save(oCase.nFormat, Path("x"), poSurface)) << oCase.pszWriter << oCase.nKit;
    }
    // Exceptions have one mapping for saving and loading alike. The escape gives 24, the code that
    // a cancelled progress also has, and running out of memory shares 8 with a critical error.
    const struct
    {
        KitFault::ExceptionKind eKind;
        int nCode;
    } aoExceptions[] = {{KitFault::EXC_ESCAPE, 24}, {KitFault::EXC_FILE_ERROR, 7}, {KitFault::EXC_NOT_ENOUGH_MEMORY, 8},
                        {KitFault::EXC_CRITICAL, 8}};
    for (const auto& oCase : aoExceptions)
    {
        KitFault::RaiseNext("SaveMsh", oCase.eKind, L"kit");
        EXPECT_EQ(oCase.nCode, Save(C3D::FORMAT_MSH, Path("x"), poSurface));
        EXPECT_EQ(oCase.nCode, LastCode());
        KitFault::RaiseNext("ReadExplodedPoly", oCase.eKind, L"kit");
        Surface poTarget;
        EXPECT_EQ(oCase.nCode, Load(C3D::FORMAT_MSH, Path("x"), poTarget));
        EXPECT_FALSE(poTarget);
    }

    // A save into a folder that cannot take the file: refused, the earlier file untouched.
    ASSERT_EQ(C3D::RES_OK, Save(C3D::FORMAT_DXF, strPath, poSurface));
    const std::string strBefore = ReadAll(strPath);
    // A cube of another size, so that an overwritten file would differ from the one kept.
    Surface poOther = SurfaceOf(Cube(3.0));
    if (::geteuid() != 0) // the superuser writes anywhere
    {
        // Without the write permission on the folder no new file can be made in it, although the
        // earlier file could still be opened for writing. The save has to be refused at that
        // point.
        std::filesystem::permissions(m_oFolder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_EQ(C3D::RES_SAVE_REFUSED, Save(C3D::FORMAT_DXF, strPath, poOther));
        // Given back at once: the saves below need the folder, and so does whoever removes it.
        std::filesystem::permissions(m_oFolder, std::filesystem::perms::owner_all);
        EXPECT_EQ(strBefore, ReadAll(strPath));
    }
    // A target that is a folder: written beside it, the rename fails and nothing is left.
    std::filesystem::create_directory(Path("folder.msh"));
    EXPECT_EQ(C3D::RES_NOT_INITIALISED, Save(C3D::FORMAT_MSH, Path("folder.msh"), poOther));
    EXPECT_TRUE(std::filesystem::is_directory(Path("folder.msh")));
    // The two entries are kept.dxf and folder.msh. The count also covers the saves to "x" above,
    // whose failures must not have left a file either.
    EXPECT_EQ(2, std::distance(std::filesystem::directory_iterator(m_oFolder), std::filesystem::directory_iterator()))
        << "no temporary file left";
    EXPECT_EQ(C3D::RES_SAVE_REFUSED, Save(C3D::FORMAT_STL, Path("no/such/folder.stl"), poSurface));
}

TEST_F(MeshFilesTest, EzdxfAndMeshioReadOurDxfAndMsh)
{
    // The command names the script's reader and serves as the file's extension too. The expected
    // values are text, compared as the script prints them; for DXF they include no errors and no
    // fixes by ezdxf.
    const struct
    {
        int nFormat;
        const char* pszCommand;
        std::map<std::string, std::string> mapExpected;
    } aoCases[] = {
        {C3D::FORMAT_DXF, "dxf", {{"fixes", "0"}, {"errors", "0"}, {"faces", "30"}, {"layers", "PIECE_0,PIECE_1"}}},
        {C3D::FORMAT_MSH, "msh", {{"points", "24"}, {"triangles", "30"}, {"pieces", "2"}}},
    };
    for (const auto& oCase : aoCases)
    {
        Surface poSurface = SurfaceOf(TwoPieces());
        const std::string strPath = Path(std::string("ours.") + oCase.pszCommand);
        ASSERT_EQ(C3D::RES_OK, Save(oCase.nFormat, strPath, poSurface));
        const auto mapAnswer = Script(std::string(oCase.pszCommand) + " '" + strPath + "'");
        ASSERT_EQ("0", mapAnswer.at("status")) << oCase.pszCommand;
        for (const auto& [strKey, strValue] : oCase.mapExpected)
        {
            // A key that is missing reads as "none", so the message names it and the remaining
            // keys are still checked; at() would throw.
            EXPECT_EQ(strValue, mapAnswer.count(strKey) != 0 ? mapAnswer.at(strKey) : "none") << oCase.pszCommand << " " << strKey;
        }
    }
}

TEST_F(MeshFilesTest, DxfFilesEzdxfWrites)
{
    for (const char* pszVersion : {"R12", "R2000"})
    {
        for (const char* pszKind : {"3dface", "polyface"})
        {
            // Two versions and two kinds of entity give four files that must all read as the same
            // surface.
            const std::string strName = std::string(pszVersion) + "-" + pszKind + ".dxf";
            ASSERT_EQ("0", Script("write-dxf '" + Path(strName) + "' " + pszVersion + " " + pszKind).at("status"));
            Surface poRead;
            ASSERT_EQ(C3D::RES_OK, Load(C3D::FORMAT_DXF, Path(strName), poRead)) << strName;
            GPolyhedron* poMesh = MeshOf(poRead);
            EXPECT_EQ(5u, poMesh->GetNbTriangles()) << strName << ": two quads and a triangle, the line passed over";
            EXPECT_EQ(9u, poMesh->GetNbVertices()) << strName;
            EXPECT_EQ(2u, poMesh->GetNbPieces()) << strName;
            double dArea = 0.0;
            poRead->GetSurfaceArea(dArea);
            // The quads and the tilted triangle of the polyface test, without its loose face of
            // 0.5.
            EXPECT_NEAR(8.0 + std::sqrt(5.0) / 2.0, dArea, 1e-9) << strName;
        }
    }
}

TEST_F(MeshFilesTest, NumpyStlAndAdmeshReadOurStl)
{
    Surface poSurface = SurfaceOf(Cube(2.0));
    ASSERT_EQ(C3D::RES_OK, Save(C3D::FORMAT_STL, Path("cube.stl"), poSurface));
    const auto mapAnswer = Script("stl '" + Path("cube.stl") + "'");
    ASSERT_EQ("0", mapAnswer.at("status"));
    EXPECT_EQ("12", mapAnswer.at("facets"));
    // The volume of a cube of side 2. It comes from the facets' winding, so facets that point
    // inwards would give a different sum. The two readers work it out separately.
    EXPECT_NEAR(8.0, Number(mapAnswer, "volume"), 1e-6);
    EXPECT_EQ("0.000000 0.000000 0.000000", mapAnswer.at("min"));
    EXPECT_EQ("2.000000 2.000000 2.000000", mapAnswer.at("max"));
    EXPECT_EQ("12", mapAnswer.at("admesh_facets"));
    EXPECT_NEAR(8.0, Number(mapAnswer, "admesh_volume"), 1e-6);
}

// What the format cannot hold: every facet is written, each vertex at a point of its own
// so that numpy-stl and admesh find the mesh's one winding and each facet's normal that of
// its corners, and the header says the step, the facets that lost their area and the
// vertices that had to move a step to stay apart.
TEST_F(MeshFilesTest, StlAtSurveyCoordinatesKeepsItsWindingAndSaysWhatItLost)
{
    Surface poSurface = SurfaceOf(PileOnTheNationalGrid());
    ASSERT_EQ(C3D::RES_OK, Save(C3D::FORMAT_STL, Path("pile.stl"), poSurface));
    const auto mapAnswer = Script("stl '" + Path("pile.stl") + "'");
    ASSERT_EQ("0", mapAnswer.at("status"));
    // The two counts depend on how the vertices round, so they are taken from the header and
    // checked against what the readers find, not fixed in the test.
    unsigned nNoArea = 0;
    unsigned nMoved = 0;
    const std::string strHeader = mapAnswer.at("header");
    // The step is part of the pattern: with another one sscanf stops before the first number and
    // the answer is not 2. The value follows from the east coordinate, which lies between 2^21 and
    // 2^22, where floats are 2^(21 - 23) = 0.25 apart.
    ASSERT_EQ(2, std::sscanf(strHeader.c_str(), "TmqMsc100: steps of 0.25 m, %u facets of no area, %u vertices moved a step",
                             &nNoArea, &nMoved))
        << strHeader;
    EXPECT_GT(nNoArea, 0u) << "single precision takes the area of some";
    EXPECT_GT(nMoved, 0u) << "and rounds some vertices onto others";
    EXPECT_EQ("1800", mapAnswer.at("facets"));
    EXPECT_EQ("1800", mapAnswer.at("admesh_facets"));
    // A facet without area has no direction, so its normal is written as zero and differs from a
    // unit normal. The equality shows that no other facet's normal is off.
    EXPECT_EQ(std::to_string(nNoArea), mapAnswer.at("normals_off")) << "the zero normals of the facets of no area";
    for (const char* pszKey : {"admesh_degenerate", "admesh_reversed", "admesh_backwards", "admesh_normals_fixed"})
    {
        EXPECT_EQ("0", mapAnswer.at(pszKey)) << pszKey;
    }
    // At the origin single precision holds the cube to a fraction of a micrometre.
    Surface poCube = SurfaceOf(Cube(2.0));
    ASSERT_EQ(C3D::RES_OK, Save(C3D::FORMAT_STL, Path("cube.stl"), poCube));
    // The largest coordinate is 2, and from 2 to 4 floats are 2^-22 apart, about 2.38e-07.
    EXPECT_EQ("TmqMsc100: steps of 2.38e-07 m, 0 facets of no area, 0 vertices moved a step",
              Script("stl '" + Path("cube.stl") + "'").at("header"));
}

// Vertices of one value, -0 as +0, take one point whatever their number, with the bits of
// the first; of two values that round onto one point, the later moves a step, and a vertex
// equal to it follows it there.
TEST_F(MeshFilesTest, StlVerticesOfOneValueShareTheirPoint)
{
    Arrays oCube = Cube(2.0);
    // The cube has vertices 0 to 7, so these become 8, 9 and 10. Number 8 repeats the origin with
    // negative zeros. Numbers 9 and 10 are equal to each other and 1e-9 off the corner (2, 2, 2),
    // far less than half a step of 2.38e-07, so both round onto it.
    oCube.vecXyz.insert(oCube.vecXyz.end(), {-0.0, -0.0, -0.0, 2.0 + 1e-9, 2.0, 2.0, 2.0 + 1e-9, 2.0, 2.0});
    // The second uses of the corners at 0 and at (2, 2, 2) go to the vertices that repeat them.
    oCube.vecTriangles[12] = 8;
    oCube.vecTriangles[24] = 8;
    // The position in the index list gives facet and corner: 23 = 3 * 7 + 2 is corner 2 of facet
    // 7, and 34 = 3 * 11 + 1 is corner 1 of facet 11. The checks below read the same places from
    // the file.
    oCube.vecTriangles[23] = 9;
    oCube.vecTriangles[34] = 10;
    Surface poSurface = SurfaceOf(oCube);
    ASSERT_EQ(C3D::RES_OK, Save(C3D::FORMAT_STL, Path("repeats.stl"), poSurface));
    const std::string strStl = ReadAll(Path("repeats.stl"));
    ASSERT_EQ(84u + 12u * 50u, strStl.size());
    // One vertex moved, not two: number 9 steps aside and number 10, equal to it, takes its point
    // without counting. c_str() ends the text at the first zero byte of the header.
    EXPECT_EQ("TmqMsc100: steps of 2.38e-07 m, 0 facets of no area, 1 vertices moved a step", std::string(strStl.c_str()));
    // Returns the 12 raw bytes of a corner: past the header and count, the facets before it and
    // the normal. Corner 0 of facet 4 starts at 84 + 200 + 12 = 296. Bytes are compared because -0
    // and +0 are equal as numbers but differ in the sign bit.
    const auto Corner = [&strStl](std::size_t nFacet, std::size_t nCorner) { return strStl.substr(84 + 50 * nFacet + 12 + 12 * nCorner, 12); };
    EXPECT_EQ(std::string(12, '\0'), Corner(4, 0)) << "-0 written as the +0 of the first";
    EXPECT_EQ(std::string(12, '\0'), Corner(8, 0));
    EXPECT_EQ(Corner(7, 2), Corner(11, 1)) << "the vertex equal to the one moved shares its point";
    EXPECT_NE(Corner(3, 1), Corner(7, 2)) << "the later of the two that round onto one point moved";
}

TEST_F(MeshFilesTest, MshFilesMeshioWrites)
{
    ASSERT_EQ("0", Script("write-msh '" + Path("gmsh22.msh") + "' gmsh22").at("status"));
    Surface poRead;
    ASSERT_EQ(C3D::RES_OK, Load(C3D::FORMAT_MSH, Path("gmsh22.msh"), poRead));
    // Two quads and a triangle again, as in the DXF files of ezdxf, this time with shared nodes in
    // the file.
    EXPECT_EQ(5u, MeshOf(poRead)->GetNbTriangles()) << "the quads as two triangles each, the line passed over";
    EXPECT_EQ(9u, MeshOf(poRead)->GetNbVertices());
    // Valid files of forms the reader does not take, version 4.1 and the binary 2.2. They are
    // refused like malformed ones and leave the cube in place.
    for (const char* pszForm : {"gmsh41", "gmsh22-binary"})
    {
        const std::string strName = std::string(pszForm) + ".msh";
        ASSERT_EQ("0", Script("write-msh '" + Path(strName) + "' " + pszForm).at("status"));
        Surface poTarget = SurfaceOf(Cube(1.0));
        GPolyhedron* poBefore = MeshOf(poTarget);
        EXPECT_EQ(C3D::RES_FAILED, Load(C3D::FORMAT_MSH, Path(strName), poTarget)) << pszForm;
        EXPECT_EQ(poBefore, MeshOf(poTarget)) << pszForm;
    }
}
namespace
{
// Drawings of other programs, when the shared folder of their files is there. ezdxf's
// example: the 50 triangles that span an area of the 44 faces in its entities (face 361 has
// two corners 1e-12 m apart on one line), and not those of a block of two faces that no
// INSERT places. GDAL's: two faces whose corners lie on one line, no surface at all.
TEST_F(MeshFilesTest, DrawingsOfOtherPrograms)
{
    const std::string strFolder = std::string(FIELD_SOURCE_DIR) + "/../shared/realfiles/dxf/";
    // Both drawings must be there, otherwise the test is reported as skipped and not as passed.
    if (!std::filesystem::exists(strFolder + "ezdxf_3dface.dxf") || !std::filesystem::exists(strFolder + "gdal_3dface.dxf"))
        GTEST_SKIP() << "no " << strFolder;
    Surface poRead;
    ASSERT_EQ(C3D::RES_OK, Load(C3D::FORMAT_DXF, strFolder + "ezdxf_3dface.dxf", poRead));
    EXPECT_EQ(50u, MeshOf(poRead)->GetNbTriangles());
    Surface poNone;
    // With no face left that spans an area the load fails, and the empty target stays empty.
    EXPECT_EQ(C3D::RES_FAILED, Load(C3D::FORMAT_DXF, strFolder + "gdal_3dface.dxf", poNone));
    EXPECT_FALSE(poNone);
}
} // namespace
