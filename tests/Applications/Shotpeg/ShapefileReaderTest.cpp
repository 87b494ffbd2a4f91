// The shapefile reader on files written by shapelib as other programs write them (polygons
// of one part, a null shape, Z and M polygons, attributes of each kind) and on damaged ones:
// a bad header, a missing part of the three, an index or a record that does not fit its file.
#include "SHP_EsriShapefile.h"

#include "ShapeWriter.h"

#include <shapefil.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using ShotpegTest::RingS;

class ShapefileReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemplate[] = "/tmp/shapefile-XXXXXX";
        m_oDir = mkdtemp(szTemplate);
        m_strBase = (m_oDir / "Zones").string();
    }
    void TearDown() override { fs::remove_all(m_oDir); }

    // Polygons of the shape type, one record a list of parts (each closed), and a "Type"
    // attribute (under that field name) of the field kind with a "Name" text for each.
    void Write(int nShapeType, const std::vector<std::vector<RingS>>& vecRecords, DBFFieldType eTypeField = FTInteger,
               const char* pszTypeField = "Type") const
    {
        SHPHandle hShp = SHPCreate(m_strBase.c_str(), nShapeType);
        DBFHandle hDbf = DBFCreate((m_strBase + ".dbf").c_str());
        ASSERT_NE(nullptr, hShp);
        ASSERT_NE(nullptr, hDbf);
        const int nTypeField = DBFAddField(hDbf, pszTypeField, eTypeField, eTypeField == FTDouble ? 12 : 6,
                                           eTypeField == FTDouble ? 3 : 0);
        const int nNameField = DBFAddField(hDbf, "Name", FTString, 20, 0);
        const int nFlagField = DBFAddField(hDbf, "Flag", FTLogical, 1, 0);
        ShotpegTest::WriteShapes(hShp, nShapeType, vecRecords);
        for (size_t nRecord = 0; nRecord < vecRecords.size(); ++nRecord)
        {
            const int nRow = static_cast<int>(nRecord);
            if (eTypeField == FTDouble)
                DBFWriteDoubleAttribute(hDbf, nRow, nTypeField, 2.5 + nRow);
            else if (eTypeField == FTString)
                DBFWriteStringAttribute(hDbf, nRow, nTypeField, "quarry");
            else
                DBFWriteIntegerAttribute(hDbf, nRow, nTypeField, 3 + nRow);
            DBFWriteStringAttribute(hDbf, nRow, nNameField, ("Zone " + std::to_string(nRow + 1)).c_str());
            DBFWriteLogicalAttribute(hDbf, nRow, nFlagField, 'T');
        }
        SHPClose(hShp);
        DBFClose(hDbf);
    }
    static RingS Square(double dX, double dY, double dSide)
    {
        // Clockwise, the outer ring of a shapefile polygon, closed on its first point.
        return {{dX, dX, dX + dSide, dX + dSide, dX}, {dY, dY + dSide, dY + dSide, dY, dY}};
    }
    // Overwrites bytes of one of the files at a byte offset.
    void Patch(const char* pszExtension, std::streamoff llAt, const std::vector<unsigned char>& vecBytes) const
    {
        std::fstream oFile(m_strBase + pszExtension, std::ios::in | std::ios::out | std::ios::binary);
        oFile.seekp(llAt);
        oFile.write(reinterpret_cast<const char*>(vecBytes.data()), static_cast<std::streamsize>(vecBytes.size()));
    }
    void Cut(const char* pszExtension, uintmax_t ullBytesLess) const
    {
        const std::string strName = m_strBase + pszExtension;
        fs::resize_file(strName, fs::file_size(strName) - ullBytesLess);
    }

    fs::path m_oDir;
    std::string m_strBase;
};

TEST_F(ShapefileReaderTest, PolygonsOfOnePartAreReadPointByPointWithTheirAttributes)
{
    Write(SHPT_POLYGON, {{Square(10.0, 20.0, 5.0)}, {}, {Square(100.0, 200.0, 2.0)}});
    SHP::EsriShapefileC oReader;
    oReader.Open(m_strBase.c_str());
    ASSERT_EQ(SHP::EsriShapefileC::ERR_None, oReader.GetError());
    EXPECT_EQ(SHPT_POLYGON, oReader.GetShapeType());
    EXPECT_EQ(3, oReader.GetRecords());
    EXPECT_DOUBLE_EQ(10.0, oReader.GetXmin());
    EXPECT_DOUBLE_EQ(102.0, oReader.GetXmax());
    EXPECT_DOUBLE_EQ(20.0, oReader.GetYmin());
    EXPECT_DOUBLE_EQ(202.0, oReader.GetYmax());
    EXPECT_EQ(50, oReader.GetRecordOffset(1)) << "right after the header";
    EXPECT_EQ(-1, oReader.GetRecordOffset(0));
    EXPECT_EQ(-1, oReader.GetRecordOffset(4));

    // Five points, the last repeating the first: four to read.
    ASSERT_EQ(4, oReader.SelectRecord(1));
    SHP::ShapePointC oPoint;
    const double adX[] = {10.0, 10.0, 15.0, 15.0};
    const double adY[] = {20.0, 25.0, 25.0, 20.0};
    for (int m = 1; m <= 4; ++m)
    {
        oReader.ReadPoint(oPoint, 1, m);
        EXPECT_DOUBLE_EQ(adX[m - 1], oPoint.GetX()) << m;
        EXPECT_DOUBLE_EQ(adY[m - 1], oPoint.GetY()) << m;
    }
    oReader.ReadPoint(oPoint, 1, 6);
    EXPECT_EQ(0.0, oPoint.GetX()) << "beyond the record: cleared";

    // The null shape is passed over like a record without points.
    EXPECT_EQ(0, oReader.GetPointCount(2));
    EXPECT_EQ(-1, oReader.SelectRecord(2));
    EXPECT_EQ(SHP::EsriShapefileC::ERR_None, oReader.GetError());
    EXPECT_EQ(8, oReader.GetTotalPointCount());

    EXPECT_STREQ("3", oReader.GetAttributeText(1, "Type")) << "an integer field";
    EXPECT_STREQ("5", oReader.GetAttributeText(3, "Type"));
    EXPECT_STREQ("Zone 3", oReader.GetAttributeText(3, "Name"));
    EXPECT_EQ(nullptr, oReader.GetAttributeText(1, "Flag")) << "a logical field";
    EXPECT_EQ(nullptr, oReader.GetAttributeText(1, "Kind"));
    EXPECT_EQ(nullptr, oReader.GetAttributeText(0, "Type"));
    EXPECT_EQ(nullptr, oReader.GetAttributeText(4, "Type"));
}

// Z and M polygons keep their plan points first; attributes as doubles and texts, under a
// field name in capitals as many programs write it.
TEST_F(ShapefileReaderTest, ZAndMPolygonsAndOtherAttributeKindsAreRead)
{
    for (const auto& [nType, eField, pszType, pszFieldName] :
         {std::tuple{SHPT_POLYGONZ, FTDouble, "2.500000", "Type"}, std::tuple{SHPT_POLYGONM, FTString, "quarry", "Type"},
          std::tuple{SHPT_POLYGON, FTString, "quarry", "TYPE"}})
    {
        Write(nType, {{Square(1.0, 2.0, 3.0)}}, eField, pszFieldName);
        SHP::EsriShapefileC oReader;
        oReader.Open(m_strBase.c_str());
        ASSERT_EQ(SHP::EsriShapefileC::ERR_None, oReader.GetError()) << nType;
        EXPECT_EQ(nType, oReader.GetShapeType());
        ASSERT_EQ(4, oReader.SelectRecord(1));
        SHP::ShapePointC oPoint;
        oReader.ReadPoint(oPoint, 1, 3);
        EXPECT_DOUBLE_EQ(4.0, oPoint.GetX());
        EXPECT_DOUBLE_EQ(5.0, oPoint.GetY());
        EXPECT_STREQ(pszType, oReader.GetAttributeText(1, "Type"));
    }
}

TEST_F(ShapefileReaderTest, APolygonWithAHoleIsRefusedAsSeveralParts)
{
    Write(SHPT_POLYGON, {{Square(0.0, 0.0, 10.0), RingS{{2.0, 4.0, 4.0, 2.0, 2.0}, {2.0, 2.0, 4.0, 4.0, 2.0}}}});
    SHP::EsriShapefileC oReader;
    oReader.Open(m_strBase.c_str());
    ASSERT_EQ(SHP::EsriShapefileC::ERR_None, oReader.GetError());
    EXPECT_EQ(10, oReader.GetPointCount(1));
    EXPECT_EQ(0, oReader.SelectRecord(1));
    EXPECT_EQ(SHP::EsriShapefileC::ERR_SeveralParts, oReader.GetError());
}

// The files as they go missing or come damaged: each reported by its error, nothing read
// beyond a file, and a write-protected set or one named in capitals read all the same.
TEST_F(ShapefileReaderTest, MissingAndDamagedFilesAreReportedByTheirErrors)
{
    const auto Opened = [this] {
        SHP::EsriShapefileC oReader;
        oReader.Open(m_strBase.c_str());
        return oReader.GetError();
    };
    const auto Fresh = [this] {
        fs::remove_all(m_oDir);
        fs::create_directories(m_oDir);
        Write(SHPT_POLYGON, {{Square(10.0, 20.0, 5.0)}, {Square(30.0, 20.0, 5.0)}});
    };

    Fresh();
    for (const fs::path& oFile : fs::directory_iterator(m_oDir))
        fs::permissions(oFile, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(SHP::EsriShapefileC::ERR_None, Opened()) << "a write-protected card";
    // The three files named in capitals, as some programs write them; the card's file system
    // knows no case.
    Fresh();
    for (const auto& [pszWritten, pszCapitals] : {std::pair{".shp", ".SHP"}, {".shx", ".SHX"}, {".dbf", ".DBF"}})
        fs::rename(m_strBase + pszWritten, m_strBase + pszCapitals);
    EXPECT_EQ(SHP::EsriShapefileC::ERR_None, Opened()) << "extensions in capitals";

    const struct
    {
        const char* pszCase;
        std::function<void()> fnDamage;
        int nError;
    } aCases[] = {
        {"no .shp", [this] { fs::remove(m_strBase + ".shp"); }, SHP::EsriShapefileC::ERR_CannotOpenShp},
        {"no .shx", [this] { fs::remove(m_strBase + ".shx"); }, SHP::EsriShapefileC::ERR_CannotOpenShx},
        {"no .dbf", [this] { fs::remove(m_strBase + ".dbf"); }, SHP::EsriShapefileC::ERR_CannotOpenDbf},
        {"not a shapefile", [this] { Patch(".shp", 0, {0x00, 0x00, 0x27, 0x0B}); }, SHP::EsriShapefileC::ERR_NoShapefileHeader},
        {"a cut header", [this] { fs::resize_file(m_strBase + ".shp", 60); }, SHP::EsriShapefileC::ERR_NoShapefileHeader},
        {"an index longer than its file", [this] { Cut(".shx", 8); }, SHP::EsriShapefileC::ERR_RecordDoesNotFit},
        {"an index of half an entry", [this] { Patch(".shx", 24, {0x00, 0x00, 0x00, 0x37}); },
         SHP::EsriShapefileC::ERR_RecordDoesNotFit},
    };
    for (const auto& c : aCases)
    {
        Fresh();
        c.fnDamage();
        EXPECT_EQ(c.nError, Opened()) << c.pszCase;
    }

    // An index of the header alone holds no record.
    Fresh();
    Patch(".shx", 24, {0x00, 0x00, 0x00, 0x32});
    {
        SHP::EsriShapefileC oReader;
        oReader.Open(m_strBase.c_str());
        EXPECT_EQ(SHP::EsriShapefileC::ERR_None, oReader.GetError());
        EXPECT_EQ(0, oReader.GetRecords());
        EXPECT_EQ(0, oReader.GetTotalPointCount());
    }
}

// A record's numbers are checked against the files before anything is read: its place, its
// length, its shape type and its part and point counts.
TEST_F(ShapefileReaderTest, ARecordThatDoesNotFitItsFileIsRefused)
{
    // Record 2 starts at byte 100 + 8 + 128 (one square record: 44 + 4 + 5 * 16 = 128).
    constexpr std::streamoff RECORD2 = 236;
    const struct
    {
        const char* pszCase;
        const char* pszExtension;
        std::streamoff llAt;
        std::vector<unsigned char> vecBytes;
    } aCases[] = {
        {"an offset past the .shp", ".shx", 108, {0x00, 0x10, 0x00, 0x00}},
        {"a content longer than the .shp", ".shx", 112, {0x00, 0x00, 0x10, 0x00}},
        {"a point count beyond the content", ".shp", RECORD2 + 8 + 40, {0xFF, 0xFF, 0xFF, 0x7F}},
        {"a negative part count", ".shp", RECORD2 + 8 + 36, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"a part count beyond the content", ".shp", RECORD2 + 8 + 36, {0x00, 0x00, 0x01, 0x00}},
        {"a polyline, no polygon", ".shp", RECORD2 + 8, {0x03, 0x00, 0x00, 0x00}},
    };
    for (const auto& c : aCases)
    {
        fs::remove_all(m_oDir);
        fs::create_directories(m_oDir);
        Write(SHPT_POLYGON, {{Square(10.0, 20.0, 5.0)}, {Square(30.0, 20.0, 5.0)}});
        Patch(c.pszExtension, c.llAt, c.vecBytes);
        SHP::EsriShapefileC oReader;
        oReader.Open(m_strBase.c_str());
        ASSERT_EQ(SHP::EsriShapefileC::ERR_None, oReader.GetError()) << c.pszCase;
        EXPECT_EQ(4, oReader.SelectRecord(1)) << c.pszCase << ": the record before is sound";
        EXPECT_EQ(0, oReader.SelectRecord(2)) << c.pszCase;
        EXPECT_EQ(SHP::EsriShapefileC::ERR_RecordDoesNotFit, oReader.GetError()) << c.pszCase;
        EXPECT_EQ(0, oReader.GetPointCount(2)) << c.pszCase;
        EXPECT_EQ(-1, oReader.GetRecordOffset(2)) << c.pszCase;
        SHP::ShapePointC oPoint;
        oReader.ReadPoint(oPoint, 2, 1);
        EXPECT_EQ(0.0, oPoint.GetX()) << c.pszCase;
    }
}
} // namespace
