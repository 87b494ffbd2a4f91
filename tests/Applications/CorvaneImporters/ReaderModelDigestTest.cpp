// The DXF and GENIO readers' models, bit for bit: a digest of everything an alignment and a
// layer hold (names, sources, stations, every plan, path and profile element with its points,
// lengths and evaluation), over hand-made files in the forms design programs write and over
// generated long strings. The digests were taken from the readers before their models were
// made cheaper to build; any difference in what the model holds changes them.
#include "CNV_JobProperties.h"
#include "DXF_DxfParser.h"
#include "DxfFixtures.h"
#include "GEN_MxGenioParser.h"
#include "GMP/CircularArcC.h"
#include "GMP/MultipointCurveC.h"
#include "TestSupport.h"
#include <bit>
#include <charconv>
#include <cstdint>

namespace
{
// A running 64-bit FNV-1a hash. Each value changes the state that the next one starts from, so the
// order of the Add calls is part of the digest: adding, dropping or moving one changes the
// expected values of the tests below.
class DigestC
{
public:
    void Add(uint64_t ullValue)
    {
        // The bytes are taken by shifting, lowest first, so the result does not depend on the
        // machine's byte order. The product wraps at 64 bits, which is defined for unsigned
        // values.
        for (int i = 0; i < 8; ++i)
        {
            m_ullHash = (m_ullHash ^ ((ullValue >> (8 * i)) & 0xFF)) * 1099511628211ull;
        }
    }
    // The bit pattern is hashed, not a rounded text, so a difference in the last bit counts, and
    // so does 0.0 against -0.0. Callers cast integers, enums and flags to uint64_t because an int
    // or a bool would convert equally well to either overload and the call would be ambiguous.
    void Add(double dValue) { Add(std::bit_cast<uint64_t>(dValue)); }
    void Add(const GMP::Point3DC& oPoint)
    {
        Add(oPoint.GetX());
        Add(oPoint.GetY());
        Add(oPoint.GetZ());
        Add(static_cast<uint64_t>(oPoint.GetJobPointId()));
    }
    void Add(const StringC& strText)
    {
        // The length goes first, so that texts added one after the other cannot run together:
        // "AB", "C" and "A", "BC" give different digests.
        Add(static_cast<uint64_t>(strText.Std().size()));
        for (wchar_t c : strText.Std())
        {
            Add(static_cast<uint64_t>(c));
        }
    }
    // Adds what all segments share, then the data of the concrete type, then sampled points. The
    // casts give null for other types, so a straight line adds only the shared part and the
    // samples.
    void AddSegment(const GMP::SegmentC& oSegment)
    {
        Add(static_cast<uint64_t>(oSegment.GetGeometryType()));
        Add(oSegment.GetFromPoint());
        Add(oSegment.GetToPoint());
        Add(oSegment.GetLength());
        Add(static_cast<uint64_t>(oSegment.IsEmpty()));
        if (const auto* pCurve = dynamic_cast<const GMP::MultipointCurveC*>(&oSegment))
        {
            Add(static_cast<uint64_t>(pCurve->GetPointCount()));
            for (size_t i = 0; i < pCurve->GetPointCount(); ++i)
            {
                GMP::Point3DC oPoint;
                // The result of GetPoint is hashed beside the point, so a point that can no longer
                // be fetched changes the digest too.
                Add(static_cast<uint64_t>(pCurve->GetPoint(i, oPoint)));
                Add(oPoint);
            }
        }
        if (const auto* pArc = dynamic_cast<const GMP::CircularArcC*>(&oSegment))
        {
            Add(pArc->GetCenterPoint());
            Add(pArc->GetRadius());
            Add(static_cast<uint64_t>(pArc->IsClockwise()));
        }
        // An empty segment is not evaluated; its flag has already been added above.
        if (!oSegment.IsEmpty())
        {
            // Five places from start to end: a segment of length 100 is evaluated at 0, 25, 50, 75
            // and 100. This catches a change in how the curve is computed even where its stored
            // ends and length are the same.
            for (int i = 0; i <= 4; ++i)
            {
                const double dS = oSegment.GetLength() * i / 4.0;
                Add(oSegment.EvaluatePoint(dS).GetX());
                Add(oSegment.EvaluatePoint(dS).GetY());
                Add(oSegment.EvaluateDirection(dS));
            }
        }
    }
    // Serves the plan, the single paths and the profile alike. The segment count comes first, so a
    // moved boundary between two chains shows.
    void AddChain(const GMP::PolycurveC& oChain)
    {
        Add(static_cast<uint64_t>(oChain.GetSegmentCount()));
        for (size_t i = 0; i < oChain.GetSegmentCount(); ++i)
        {
            AddSegment(*oChain.GetSegment(i));
            // The start along the chain is kept by the chain and not by the segment, so it is
            // added here.
            Add(oChain.GetSegmentStart(i));
        }
        Add(oChain.GetLength());
    }
    // The alignment is itself a chain and is added as such for its plan, then come its paths and
    // its profile.
    void AddAlignment(const CNV::AlignmentElmC& oAlignment)
    {
        Add(oAlignment.GetName());
        // Only the file name is used, so the digest does not depend on the folder the test writes
        // into. Without a slash rfind gives npos, and npos + 1 is 0, which keeps the whole text.
        Add(StringC::FromUtf8(oAlignment.GetSourcePath().substr(oAlignment.GetSourcePath().rfind('/') + 1)));
        Add(static_cast<uint64_t>(oAlignment.GetSourceLine()));
        Add(static_cast<uint64_t>(oAlignment.IsSelected()));
        Add(static_cast<uint64_t>(oAlignment.StationCollection().size()));
        for (const CNV::StationC& oStation : oAlignment.StationCollection())
        {
            Add(static_cast<uint64_t>(oStation.pathIndex));
            Add(oStation.startChainage);
            Add(oStation.endChainage);
        }
        AddChain(oAlignment);
        Add(static_cast<uint64_t>(oAlignment.GetPathCount()));
        for (size_t i = 0; i < oAlignment.GetPathCount(); ++i)
        {
            AddChain(*oAlignment.GetPath(i));
        }
        AddChain(oAlignment.GetVerticalAlignment());
    }
    // Layers refer to alignments, so only the names are added here; the contents of the reader's
    // alignments go in through AddAlignment. The names keep their order within each collection.
    void AddLayers(const CNV::LayerVector& vecLayers)
    {
        for (const CNV::LayerElmC& oLayer : vecLayers)
        {
            Add(oLayer.GetName());
            Add(static_cast<uint64_t>(oLayer.IsSelected()));
            for (const CNV::AlignmentVector* pCollection : {&oLayer.AlignmentCollection, &oLayer.MasterlineCollection})
            {
                Add(static_cast<uint64_t>(pCollection->size()));
                for (const CNV::AlignmentRef& spAlignment : *pCollection)
                {
                    Add(spAlignment->GetName());
                }
            }
            // A dash stands in for a missing centreline, so that its absence is hashed as well.
            Add(oLayer.GetCenterline() ? oLayer.GetCenterline()->GetName() : StringC(L"-"));
        }
    }
    uint64_t Get() const { return m_ullHash; }

private:
    uint64_t m_ullHash = 14695981039346656037ull;
};

// Alignments are hashed in the order the reader delivers them, so a reader that builds the same
// ones in another order fails the tests.
uint64_t DigestOf(const CNV::AlignmentVector& vecAlignments, const CNV::LayerVector& vecLayers)
{
    DigestC oDigest;
    oDigest.Add(static_cast<uint64_t>(vecAlignments.size()));
    for (const CNV::AlignmentRef& spAlignment : vecAlignments)
    {
        oDigest.AddAlignment(*spAlignment);
    }
    oDigest.AddLayers(vecLayers);
    return oDigest.Get();
}

// Writes with to_chars, which ignores the locale: the decimal separator is always a point, as the
// files need. The buffer is not ended by a zero, so the string is cut at the returned end pointer.
std::string Number(double d, int nDecimals = 6)
{
    char sz[64];
    const auto oResult = std::to_chars(sz, sz + sizeof sz, d, std::chars_format::fixed, nDecimals);
    return std::string(sz, oResult.ptr);
}

// A GENIO field: right-aligned in its width with three decimals.
std::string Field(double d, int nWidth = 12)
{
    const std::string str = Number(d, 3);
    // Field(1000) gives "1000.000", eight characters, after four blanks. The zero bound matters
    // for a text wider than the field: a negative count would turn into a huge size_t.
    return std::string(static_cast<size_t>(std::max<int>(0, nWidth - static_cast<int>(str.size()))), ' ') + str;
}

// A drawing as design programs write it: a layer table, R12 polylines with heights (one 3D,
// one 2D at an elevation, one whose vertex repeats), lightweight polylines at an elevation
// with bulges, a closed one, one without heights, one on a layer outside the table, entities
// that are no lines between them; lines ended by CR LF.
std::string HandDrawing()
{
    using P = TestSupport::DxfPairs;
    // Five of these entities are polylines, which is the number of alignments the test expects;
    // the circle, the line and the 3D face must add none. A bulge (code 42) belongs to the vertex
    // before it and is the tangent of a quarter of the arc's angle: 0.4142135624 is a quarter
    // circle, here from (1100, 1980) to (1210, 2090) with radius 110, and 1.0 is a half circle.
    P vecEntities = {
        {0, "POLYLINE"}, {8, "ROAD"}, {66, "1"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {70, "8"},
        {0, "VERTEX"}, {8, "ROAD"}, {10, "1000.0"}, {20, "2000.0"}, {30, "100.0"}, {70, "32"},
        {0, "VERTEX"}, {8, "ROAD"}, {10, "1100.0"}, {20, "2000.0"}, {30, "101.25"}, {70, "32"},
        {0, "VERTEX"}, {8, "ROAD"}, {10, "1100.0"}, {20, "2000.0"}, {30, "101.5"}, {70, "32"},
        {0, "VERTEX"}, {8, "ROAD"}, {10, "1200.0"}, {20, "2100.0"}, {30, "103.0"}, {70, "32"},
        {0, "SEQEND"}, {8, "ROAD"},
        {0, "CIRCLE"}, {8, "VERGE"}, {10, "0"}, {20, "0"}, {40, "5"},
        {0, "POLYLINE"}, {8, "VERGE"}, {66, "1"}, {10, "0.0"}, {20, "0.0"}, {30, "55.5"}, {70, "0"},
        {0, "VERTEX"}, {8, "VERGE"}, {10, "1000.0"}, {20, "1990.0"}, {42, "0.2"},
        {0, "VERTEX"}, {8, "VERGE"}, {10, "1100.0"}, {20, "1990.0"},
        {0, "VERTEX"}, {8, "VERGE"}, {10, "1150.0"}, {20, "2050.0"},
        {0, "SEQEND"}, {8, "VERGE"},
        {0, "LWPOLYLINE"}, {5, "2F"}, {100, "AcDbEntity"}, {8, "ROAD"}, {100, "AcDbPolyline"}, {90, "5"},
        {70, "0"}, {43, "0.0"}, {38, "99.75"}, {10, "1000.0"}, {20, "1980.0"}, {10, "1100.0"}, {20, "1980.0"},
        {42, "0.4142135624"}, {10, "1210.0"}, {20, "2090.0"}, {42, "-0.1"}, {10, "1260.0"}, {20, "2200.0"},
        {10, "1260.0"}, {20, "2300.0"},
        {0, "LINE"}, {8, "ROAD"}, {10, "0"}, {20, "0"}, {11, "5"}, {21, "5"},
        {0, "LWPOLYLINE"}, {8, "VERGE"}, {90, "4"}, {70, "1"}, {10, "0"}, {20, "0"}, {10, "10"}, {20, "0"},
        {42, "1.0"}, {10, "10"}, {20, "10"}, {10, "0"}, {20, "10"},
        {0, "LWPOLYLINE"}, {8, "KERB"}, {90, "3"}, {70, "0"}, {10, "500.5"}, {20, "600.25"}, {10, "510.5"},
        {20, "600.25"}, {10, "520.5"}, {20, "601.25"},
        {0, "3DFACE"}, {8, "VERGE"}, {10, "0"}, {20, "0"}, {30, "0"}, {11, "1"}, {21, "0"}, {31, "0"},
        {12, "1"}, {22, "1"}, {32, "0"}, {13, "1"}, {23, "1"}, {33, "0"},
    };
    // The table names ROAD and VERGE but not KERB, whose polyline therefore comes from a layer
    // that only the entity mentions.
    P vecPairs = {{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {70, "2"},
                  {0, "LAYER"}, {2, "ROAD"}, {70, "0"}, {62, "1"}, {0, "LAYER"}, {2, "VERGE"}, {70, "0"}, {62, "3"},
                  {0, "ENDTAB"}, {0, "ENDSEC"}};
    const P vecRest = TestSupport::InEntities(vecEntities);
    vecPairs.insert(vecPairs.end(), vecRest.begin(), vecRest.end());
    return TestSupport::DxfText(vecPairs, "\r\n");
}

// Long lightweight polylines: vertices that run on past many pieces of the profile, repeated
// vertices, bulges now and then, heights at an elevation.
std::string LongDrawing()
{
    // There is no layer table here and lines end with LF alone, unlike in the hand-made drawing.
    std::string s = "  0\nSECTION\n  2\nENTITIES\n";
    for (int p = 0; p < 3; ++p)
    {
        s += "  0\nLWPOLYLINE\n  8\nROAD\n 90\n2000\n 70\n0\n 38\n" + Number(100.5 + p) + "\n";
        for (int v = 0; v < 2000; ++v)
        {
            // Vertices 3, 100, 197 and so on take the number of the one before: vertex 3 is
            // written with n = 2 and falls exactly on vertex 2.
            const int n = v % 97 == 3 ? v - 1 : v;
            // The odd and even numbers differ by 1 in the second coordinate, so the line zigzags
            // and its neighbouring pieces do not merge into one straight.
            s += " 10\n" + Number(500000.25 + n * 10.0 + p * 0.125) + "\n 20\n" + Number(6000000.125 + (n % 2) + p * 20.0) + "\n";
            // Every tenth vertex, from the sixth on, starts an arc; the code must follow the
            // coordinates of the vertex it belongs to.
            if (v % 10 == 5)
            {
                s += " 42\n0.05\n";
            }
        }
    }
    return s + "  0\nENDSEC\n  0\nEOF\n";
}

// A GENIO file as design programs write it: point strings with a break, repeated points,
// heights that turn into the null height and back, a string of one point, default heights
// from the header (two fields), lines ended by CR LF.
std::string HandGenio()
{
    const std::string e = "\r\n";
    std::string s = "GENIO   DESIGN ROAD   " + e + "001FORMAT(3F12.3)" + e + "080,P001,7=103" + e;
    // The third point repeats the second in plan but has height 100.75 instead of 100.5. Heights
    // of -999 at 1200 and 1250 leave a gap in the profile, which resumes at 1300 with 102.
    const double aPoints[][3] = {{1000, 2000, 100}, {1050, 2000, 100.5}, {1050, 2000, 100.75}, {-1100, 2000, 101},
                                 {1100, -2010, 101}, {1150, 2010, 101.5}, {1200, 2020, -999}, {1250, 2030, -999},
                                 {1300, 2040, 102}, {1350, 2040, 102.5}};
    for (const auto& p : aPoints)
    {
        s += Field(p[0]) + Field(p[1]) + Field(p[2]) + e;
    }
    // A row of zeros ends a string. Three strings are written in this file, while the test expects
    // two alignments.
    s += Field(0) + Field(0) + Field(0) + e;
    s += "080,ONE1,7=103" + e + Field(5) + Field(5) + Field(5) + e + Field(0) + Field(0) + Field(0) + e;
    // The format changes in the middle of the file: from here on a row has two fields, and so has
    // the row of zeros that ends the string.
    s += "001FORMAT(2F12.3)" + e + "080,MC01,4=55.5,7=102" + e;
    for (int i = 0; i < 30; ++i)
    {
        s += Field(2000.0 + i * 7.5) + Field(3000.0 + (i % 4) * 0.5) + e;
    }
    s += Field(0) + Field(0) + e;
    return s;
}

// Long point strings in feet: pieces of the plan and the profile cut again and again.
std::string LongGenio()
{
    // The fields are 15 wide here, so each Field call below passes 15; with the default of 12 the
    // columns would not line up with the format.
    std::string s = "GENIO LONG\n001FORMAT(3F15.4)\n";
    for (int nString = 0; nString < 3; ++nString)
    {
        s += "080,L" + std::to_string(100 + nString) + ",7=3\n";
        for (int r = 0; r < 3000; ++r)
        {
            // Rows 7, 507 and so on up to 2507 have no height, six in each string, so the profile
            // is interrupted again and again. The other heights climb from 100 to 129.99.
            const double dHeight = r % 500 == 7 ? -999.0 : 100.0 + r * 0.01;
            s += Field(500000.0 + r * 5.0, 15) + Field(6000000.0 + nString * 10.0 + (r % 3) * 0.25, 15) + Field(dHeight, 15) + "\n";
        }
        s += Field(0, 15) + Field(0, 15) + Field(0, 15) + "\n";
    }
    return s;
}

class ReaderModelDigestTest : public TestSupport::ImporterTest
{
protected:
    // The file name is fixed because it enters the digest through the source path, and so do the
    // names the reader makes from the stem. Collections, properties and reader are new for each
    // call, so no case can influence the next.
    uint64_t Drawing(const std::string& strText, int nUnit)
    {
        CNV::AlignmentVector vecAlignments;
        CNV::LayerVector vecLayers;
        CNV::JobPropertiesC oProperties;
        oProperties.SetLinearUnit(nUnit);
        DXF::DxfParserC oParser;
        oParser.SetFile(Write(strText, "design.dxf").c_str());
        oParser.SetData(&vecAlignments, &vecLayers);
        oParser.SetNameStem(StringC(L"@Line_"));
        oParser.Parse(&oProperties, nullptr);
        // A second result beside the digest; it holds the count of the latest call only.
        m_nAlignments = vecAlignments.size();
        return DigestOf(vecAlignments, vecLayers);
    }
    // Does the same for the GENIO reader, where the fixed name design.gen is likewise part of the
    // digest.
    uint64_t Genio(const std::string& strText, int nUnit)
    {
        CNV::AlignmentVector vecAlignments;
        CNV::LayerVector vecLayers;
        CNV::JobPropertiesC oProperties;
        oProperties.SetLinearUnit(nUnit);
        GEN::MxGenioParserC oParser;
        oParser.SetFile(Write(strText, "design.gen").c_str());
        oParser.SetCollections(&vecAlignments, &vecLayers);
        oParser.Parse(&oProperties, nullptr);
        m_nAlignments = vecAlignments.size();
        return DigestOf(vecAlignments, vecLayers);
    }
    size_t m_nAlignments = 0;
};

struct DigestCaseS
{
    const char* pszName;
    std::string strText;
    int nUnit;
    size_t nAlignments;
    uint64_t ullDigest;
};
} // namespace

TEST_F(ReaderModelDigestTest, TheDxfReadersModelIsTheOneItBuiltBefore)
{
    // The same text is read in metres and in feet and has a digest for each, so the conversion of
    // units is covered as well.
    const DigestCaseS aCases[] = {
        {"hand-made, metres", HandDrawing(), CNV::UD_Meter, 5, 0x90acbd8d0eb15f4cull},
        {"hand-made, feet", HandDrawing(), CNV::UD_IntFoot, 5, 0x2586230a6bc9ecadull},
        {"long polylines", LongDrawing(), CNV::UD_Meter, 3, 0xbb83324ee8325985ull},
    };
    for (const DigestCaseS& oCase : aCases)
    {
        const uint64_t ullDigest = Drawing(oCase.strText, oCase.nUnit);
        // Drawing must have run before the count is read. A wrong count tells of lost or extra
        // alignments, where the digest alone would only say that something differs.
        EXPECT_EQ(m_nAlignments, oCase.nAlignments) << oCase.pszName;
        // On a mismatch the digest found is also printed in hexadecimal, the form used in the
        // table of cases.
        EXPECT_EQ(ullDigest, oCase.ullDigest) << oCase.pszName << std::hex << " 0x" << ullDigest;
    }
}

TEST_F(ReaderModelDigestTest, TheGenioReadersModelIsTheOneItBuiltBefore)
{
    const DigestCaseS aCases[] = {
        {"hand-made, metres", HandGenio(), CNV::UD_Meter, 2, 0xfbb51b19aec44703ull},
        {"hand-made, feet", HandGenio(), CNV::UD_IntFoot, 2, 0x663d7ba431981e50ull},
        {"long strings, feet", LongGenio(), CNV::UD_IntFoot, 3, 0x47ae86ddccf447e2ull},
    };
    for (const DigestCaseS& oCase : aCases)
    {
        const uint64_t ullDigest = Genio(oCase.strText, oCase.nUnit);
        // As in the DXF test, the count belongs to the Genio call just made, and the case's name
        // tells which text and unit failed.
        EXPECT_EQ(m_nAlignments, oCase.nAlignments) << oCase.pszName;
        EXPECT_EQ(ullDigest, oCase.ullDigest) << oCase.pszName << std::hex << " 0x" << ullDigest;
    }
}
