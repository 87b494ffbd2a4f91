/*
 * Checks the DXF reader against ezdxf, an independent Python library, by reading the same file
 * with both and comparing the polylines one by one. A helper script run through a pipe prints what
 * ezdxf sees as plain tokens, which are parsed into reference structures; the reader's own result
 * is collected by a recording processor. The drawings come either from the text below or from
 * ezdxf itself. Both sides have to deliver the polylines in the same order, because they are
 * paired by index.
 */
#include "CNV_File.h"
#include "DXF_Converter.h"
#include "DxfFixtures.h"
#include "TestSupport.h"
#include <cstdio>
#include <locale>
#include <sstream>

namespace
{
// What ezdxf reads of a polyline: layer, closed flag, world vertices and bulge arcs.
struct ReferenceArcS
{
    // Index of the segment that starts at the vertex of the same number; Compare uses it to find
    // the matching arc.
    size_t nSegment = 0;
    double dCentreX = 0.0, dCentreY = 0.0, dRadius = 0.0;
};
struct ReferencePolylineS
{
    std::string strLayer;
    bool bClosed = false;
    std::vector<GMP::Point3DC> vecVertices;
    std::vector<ReferenceArcS> vecArcs;
};

const std::string SCRIPT = std::string(FIELD_SOURCE_DIR) + "/tests/Applications/CorvaneImporters/dxf_reference.py";

// Standard error is merged into the output, so a Python traceback reaches the caller as text. A
// failing script is reported here but does not stop the test; if the pipe cannot be opened, the
// result is empty and Compare stops at its check for an empty reference.
std::string RunReference(const std::string& strVerb, const std::string& strPath)
{
    const std::string strCommand = "/usr/bin/python3 '" + SCRIPT + "' " + strVerb + " '" + strPath + "' 2>&1";
    std::string strOutput;
    if (std::FILE* pPipe = ::popen(strCommand.c_str(), "r"))
    {
        char szBuffer[4096];
        for (size_t n; (n = std::fread(szBuffer, 1, sizeof szBuffer, pPipe)) > 0;)
        {
            strOutput.append(szBuffer, n);
        }
        EXPECT_EQ(::pclose(pPipe), 0) << strCommand << "\n" << strOutput;
    }
    return strOutput;
}

// Parses records of the form "P layer closed", "V x y z" and "A segment centreX centreY radius". V
// and A belong to the latest P, so a P has to come first. The layer is read as one token and so
// cannot contain a blank, and closed has to be 0 or 1.
std::vector<ReferencePolylineS> ReadWithEzdxf(const std::string& strPath)
{
    std::istringstream oIn(RunReference("read", strPath));
    // A new stream takes the global locale, under which a decimal comma would break the numbers
    // the script prints.
    oIn.imbue(std::locale::classic());
    std::vector<ReferencePolylineS> vecPolylines;
    for (std::string strKind; oIn >> strKind;)
    {
        if (strKind == "P")
        {
            vecPolylines.emplace_back();
            oIn >> vecPolylines.back().strLayer >> vecPolylines.back().bClosed;
        }
        else if (strKind == "V")
        {
            double x = 0, y = 0, z = 0;
            oIn >> x >> y >> z;
            vecPolylines.back().vecVertices.emplace_back(x, y, z);
        }
        else if (strKind == "A")
        {
            ReferenceArcS oArc;
            oIn >> oArc.nSegment >> oArc.dCentreX >> oArc.dCentreY >> oArc.dRadius;
            vecPolylines.back().vecArcs.push_back(oArc);
        }
        else
        {
            // Anything else is most likely an error message of the script, so the rest of the
            // output goes into the failure text.
            ADD_FAILURE() << "ezdxf: " << strKind << oIn.rdbuf();
            break;
        }
    }
    return vecPolylines;
}

// Hand-written as the older and newer programs write them: a layer table, a block, an R12
// polyline of VERTEX records with its SEQEND, lightweight polylines with bulges, an
// elevation and the extrusion (0, 0, -1).
const char* const HAND_WRITTEN = R"(999
drawn by hand
  0
SECTION
  2
HEADER
  9
$ACADVER
  1
AC1015
  9
$INSUNITS
 70
6
  0
ENDSEC
  0
SECTION
  2
TABLES
  0
TABLE
  2
LAYER
 70
2
  0
LAYER
  2
CL
 70
0
 62
1
  6
CONTINUOUS
  0
LAYER
  2
EDGE
 70
0
 62
5
  6
CONTINUOUS
  0
ENDTAB
  0
ENDSEC
  0
SECTION
  2
BLOCKS
  0
BLOCK
  8
0
  2
ARROW
 70
0
 10
0.0
 20
0.0
  0
LWPOLYLINE
  5
20
100
AcDbEntity
  8
CL
100
AcDbPolyline
 90
2
 10
0.0
 20
0.0
 10
1.0
 20
1.0
  0
ENDBLK
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
POLYLINE
  5
2A
  8
CL
 66
1
 10
0.0
 20
0.0
 30
0.0
 70
8
  0
VERTEX
  5
2B
  8
CL
 10
512000.125
 20
6250000.5
 30
88.75
 70
32
  0
VERTEX
  5
2C
  8
CL
 10
512050.0
 20
6250020.25
 30
89.5
 70
32
  0
VERTEX
  5
2D
  8
CL
 10
512100.0
 20
6250000.0
 30
90.0
 70
32
  0
SEQEND
  5
2E
  8
CL
  0
LWPOLYLINE
  5
30
100
AcDbEntity
  8
EDGE
100
AcDbPolyline
 90
4
 70
1
 43
0.0
 38
12.5
 10
100.0
 20
200.0
 42
0.198912367379658
 10
160.0
 20
200.0
 10
160.0
 20
260.0
 42
-0.7
 10
100.0
 20
260.0
  0
LWPOLYLINE
  5
31
100
AcDbEntity
  8
EDGE
100
AcDbPolyline
 90
3
 70
0
 38
4.0
 10
10.0
 20
20.0
 42
0.5
 10
30.0
 20
20.0
 10
30.0
 20
45.0
210
0.0
220
0.0
230
-1.0
  0
ENDSEC
  0
EOF
)";

class DxfCrossCheckTest : public TestSupport::ImporterTest
{
protected:
    void Compare(const std::string& strPath)
    {
        SCOPED_TRACE(strPath);
        const std::vector<ReferencePolylineS> vecReference = ReadWithEzdxf(strPath);
        TestSupport::RecordingProcessorC oProcessor;
        CNV::FileC oFile;
        oFile.Open(CNV::FileC::OM_Read, strPath.c_str());
        DXF::ReaderC oReader(&oProcessor);
        oReader.Read(oFile, nullptr);
        oFile.Close();
        ASSERT_FALSE(vecReference.empty());
        ASSERT_EQ(oProcessor.m_vecPolylines.size(), vecReference.size());
        for (size_t i = 0; i < vecReference.size(); ++i)
        {
            SCOPED_TRACE("polyline " + std::to_string(i));
            const ReferencePolylineS& oExpected = vecReference[i];
            const TestSupport::PolylineS& oRead = oProcessor.m_vecPolylines[i];
            EXPECT_EQ(oRead.strLayer, oExpected.strLayer);
            EXPECT_EQ(oRead.bClosed, oExpected.bClosed);
            const size_t nVertices = oExpected.vecVertices.size();
            // A closed polyline has an extra segment from the last vertex back to the first: 4
            // vertices give 4 segments when closed and 3 when open. The assertion also guards the
            // indexing below.
            ASSERT_EQ(oRead.vecSegments.size(), oExpected.bClosed ? nVertices : nVertices - 1);
            for (size_t k = 0; k < nVertices; ++k)
            {
                // Each vertex is the start of its segment; the last vertex of an open polyline
                // starts none and is taken from the end of the last segment.
                const GMP::Point3DC& oVertex =
                    k < oRead.vecSegments.size() ? oRead.vecSegments[k].oFrom : oRead.vecSegments.back().oTo;
                EXPECT_NEAR(oVertex.GetX(), oExpected.vecVertices[k].GetX(), 1e-9) << k;
                // At a northing such as 6250000.5 neighbouring doubles lie about 9.3e-10 apart, so
                // this tolerance lets the two readers differ by one step at most.
                EXPECT_NEAR(oVertex.GetY(), oExpected.vecVertices[k].GetY(), 1e-9) << k;
                // A polyline without an elevation is a line without heights; DXF gives it 0.
                const double dZ = GMP::IsEmptyValue(oVertex.GetZ()) ? 0.0 : oVertex.GetZ();
                EXPECT_NEAR(dZ, oExpected.vecVertices[k].GetZ(), 1e-9) << k;
            }
            size_t nArcs = 0;
            for (const TestSupport::SegmentS& oSegment : oRead.vecSegments)
            {
                nArcs += oSegment.nType == GMP::GeometryBaseC::GT_CircularArcSegment ? 1 : 0;
            }
            // The count catches an arc where ezdxf has a straight edge; the loop after it checks
            // the arcs that ezdxf lists.
            EXPECT_EQ(nArcs, oExpected.vecArcs.size());
            for (const ReferenceArcS& oArc : oExpected.vecArcs)
            {
                ASSERT_LT(oArc.nSegment, oRead.vecSegments.size());
                const TestSupport::SegmentS& oSegment = oRead.vecSegments[oArc.nSegment];
                EXPECT_EQ(oSegment.nType, GMP::GeometryBaseC::GT_CircularArcSegment) << oArc.nSegment;
                EXPECT_NEAR(oSegment.oCentre.GetX(), oArc.dCentreX, 1e-9) << oArc.nSegment;
                EXPECT_NEAR(oSegment.oCentre.GetY(), oArc.dCentreY, 1e-9) << oArc.nSegment;
                EXPECT_NEAR(oSegment.dRadius, oArc.dRadius, 1e-9) << oArc.nSegment;
            }
        }
    }
};

TEST_F(DxfCrossCheckTest, HandWrittenDrawingsReadAsEzdxfReadsThem)
{
    // Two worked results: the bulge 0.5 over a chord of 20 gives the radius 20 * (1 + 0.25) / (4 *
    // 0.5) = 12.5, and the extrusion (0, 0, -1) negates x and the elevation, so (10, 20) at 4 lies
    // at (-10, 20, -4) in the world.
    Compare(Write(HAND_WRITTEN, "hand.dxf"));
    std::string strCrLf;
    for (const char c : std::string(HAND_WRITTEN))
    {
        // A raw string has bare line feeds whatever the source file uses, so the CRLF form has to
        // be made here.
        strCrLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    Compare(Write(strCrLf, "hand-crlf.dxf"));
}

TEST_F(DxfCrossCheckTest, DrawingsThatEzdxfWritesReadAsEzdxfReadsThem)
{
    const std::string strStem = PathOf("ezdxf.dxf");
    // This run has to come first: it leaves the two drawings compared below next to the given
    // path.
    RunReference("write", strStem);
    Compare(PathOf("ezdxf-r2000.dxf"));
    Compare(PathOf("ezdxf-r12.dxf"));
}
} // namespace
