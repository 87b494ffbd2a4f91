// Zone files and shapefiles as other programs write them, and damaged ones: their summaries,
// their import into the zone cache (none left by a failed import), the check of a cache
// against its source and the coordinate system, the conversion's failures and the clean-up
// of old caches.
#include "ABL/AppSystemInfoC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "CVT/ConverterC.h"
#include "GUI/AppManagerC.h"
#include "GUI/MessageDialogC.h"
#include "IO/FileServices.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "SES_CircleZone.h"
#include "SES_ConfigModel.h"
#include "SES_PolygonData.h"
#include "SES_RectangleZone.h"
#include "SES_ShotpegModel.h"
#include "SES_ZonesDataFile.h"
#include "SHP_EsriShapefile.h"
#include "UTL/Report.h"

#include "ShapeWriter.h"

#include <shapefil.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace
{
namespace fs = std::filesystem;
using ShotpegTest::RingS;

// Latitude 47.2, longitude 8.4 falls on easting 2000, northing 5000, the point about which the
// tests place their positions and shapes.
constexpr const char* GRID = "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 +units=m";

// A message box as the modal answer in SetUp saw it: its number and the finished text.
struct BoxS
{
    long lNumber;
    std::wstring strText;
};

// Runs the zone import in-process against a temporary device folder and job. The zones singleton
// takes its settings and summary from m_poModel, so the tests steer it by setting the model's
// fields and read its results there. Boxes and reports are collected in vectors instead of being
// shown.
class ZonesImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the name it chose into this array, so it must be a writable copy and not
        // a pointer to the literal.
        char szTemplate[] = "/tmp/zonesimport-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        m_oFolder = m_oRoot / "DATA" / "ZONE";
        fs::create_directories(m_oFolder);
        IO::SetDeviceFolders({m_oRoot.string()});
        ODM::DbStorageC::SetDataRoot((m_oRoot / "jobs").string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oJob.OpenJob(StringC(L"Meas"), ODM::DbDatabaseC::OM_OpenOrCreate);
        m_oJob.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"Camp"), GRID);
        // The system information is handed the address of the fixture's own job, so TearDown must
        // clear the entry before the job is closed.
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &m_oJob, ODM::JobInfoC(),
                                                ODM::DEV_LocalMemory);
        // Both models are reference counted: the fixture takes one reference of each here and
        // gives it back in TearDown with Release, not delete.
        m_poConfig = new SES::ConfigModelC();
        m_poConfig->AddRef();
        m_poModel = new SES::ShotpegModelC(m_poConfig);
        m_poModel->AddRef();
        m_poZones = SES::ZonesDataFileC::Instance();
        m_poZones->SetModel(m_poModel);
        // Each box is noted and answered with Enter at once, so no test waits for a key. The
        // lambda holds this, so it must be taken out again before the fixture goes.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecBoxes.push_back({oBox.GetMessageNumber(), oBox.GetText().GetWStr()});
            return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        });
        UTL::SetReportSink([this](const std::string& strLine) { m_vecReports.push_back(strLine); });
        // The script writes the .lzo samples into the zone folder for each test afresh, so a test
        // may alter or delete them. When it fails, the ASSERT fails SetUp and the test body is not
        // run.
        const std::string strScript = std::string(FIELD_SOURCE_DIR) + "/tests/Applications/Shotpeg/make-zone-files.py";
        ASSERT_EQ(0, std::system(("/usr/bin/python3 '" + strScript + "' '" + m_oFolder.string() + "'").c_str()));
    }
    // The order matters: the callbacks that hold this go first, the singleton is destroyed before
    // the model it was given is released, the job is taken from the system information before it
    // is closed, and the folder goes last.
    void TearDown() override
    {
        UTL::SetReportSink(nullptr);
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        // The failure code is static and would outlast the test. An ASSERT that leaves a test
        // between setting and clearing it would otherwise make the converter fail in the next one.
        CVT::ConverterC::SetFailureCode(0);
        SES::ZonesDataFileC::DestroyInstance();
        m_poModel->Release();
        m_poConfig->Release();
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
        m_oJob.Close();
        IO::SetDeviceFolders({});
        fs::remove_all(m_oRoot);
    }

    StringC PathOf(const std::string& strName) const { return StringC::FromUtf8((m_oFolder / strName).string()); }
    bool HasCache(const std::string& strName) const { return fs::exists(m_oFolder / strName); }
    // All names in the zone folder, not just the expected cache's, so that a cache left under an
    // unexpected name is noticed as well.
    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> vecNames;
        for (const auto& oEntry : fs::directory_iterator(m_oFolder))
            vecNames.push_back(oEntry.path().filename().string());
        std::sort(vecNames.begin(), vecNames.end());
        return vecNames;
    }

    // The cache with the 16-bit character at a byte of its header block replaced; the
    // block as it was.
    std::vector<unsigned char> ChangeCacheHeader(const std::string& strName, size_t nByte, std::uint16_t unCharacter)
    {
        GMP::GeometryFileC oFile;
        oFile.Attach((m_oFolder / strName).string());
        std::vector<GMP::GeometryRecordC> vecRecords;
        EXPECT_EQ(GMP::GMP_S_OK, oFile.Open());
        for (size_t n = 0; n < oFile.GetRecordCount(); ++n)
        {
            vecRecords.emplace_back();
            EXPECT_EQ(GMP::GMP_S_OK, oFile.ReadRecord(n, vecRecords.back()));
        }
        oFile.Close();
        // A cache without any record makes at() throw here, which fails the test instead of
        // reading past the vector.
        const std::vector<unsigned char> vecOld = vecRecords.at(0).GetBytes();
        std::vector<unsigned char> vecNew = vecOld;
        // The character is stored low byte first: '#' is 0x0023 and becomes the bytes 23 00.
        vecNew[nByte] = static_cast<unsigned char>(unCharacter & 0xFF);
        vecNew[nByte + 1] = static_cast<unsigned char>(unCharacter >> 8);
        // The block goes back as a record of type 2, the type the header has in an imported cache.
        vecRecords[0].SetContent(2, vecNew);
        EXPECT_EQ(GMP::GMP_S_OK, oFile.Create());
        for (const auto& oRecord : vecRecords)
            EXPECT_EQ(GMP::GMP_S_OK, oFile.AppendRecord(oRecord));
        EXPECT_EQ(GMP::GMP_S_OK, oFile.Close());
        return vecOld;
    }

    // The records of a cache: type and, for zones, name and type text.
    struct CachedS
    {
        std::uint32_t ulType;
        std::wstring strName;
        std::wstring strType;
        size_t nSegments;
        bool bLast;
    };
    // Reads the cache back through the zone classes' own LoadFromRecord, chosen by record type: 3
    // is a circle, 4 a rectangle, 7 a piece of a polygon. A long ring gives several entries, one
    // for each piece.
    std::vector<CachedS> ReadCache(const std::string& strName)
    {
        GMP::GeometryFileC oFile;
        oFile.Attach((m_oFolder / strName).string());
        std::vector<CachedS> vecRecords;
        EXPECT_EQ(GMP::GMP_S_OK, oFile.Open());
        for (size_t n = 0; n < oFile.GetRecordCount(); ++n)
        {
            GMP::GeometryRecordC oRecord;
            EXPECT_EQ(GMP::GMP_S_OK, oFile.ReadRecord(n, oRecord));
            CachedS oCached{oRecord.GetType(), L"", L"", 0, false};
            if (oRecord.GetType() == 3)
            {
                SES::CircleZoneC oCircle;
                EXPECT_TRUE(oCircle.LoadFromRecord(oRecord));
                // A circle is entered as one segment, and circles and rectangles as last, since
                // just polygons are split into pieces.
                oCached = {3, oCircle.m_strName.GetWStr(), oCircle.m_strType.GetWStr(), 1, true};
            }
            else if (oRecord.GetType() == 4)
            {
                SES::RectangleZoneC oRectangle;
                EXPECT_TRUE(oRectangle.LoadFromRecord(oRecord));
                oCached = {4, oRectangle.m_strName.GetWStr(), oRectangle.m_strType.GetWStr(),
                           oRectangle.GetSegmentCount(), true};
            }
            else if (oRecord.GetType() == 7)
            {
                SES::PolygonDataC oChunk;
                EXPECT_TRUE(oChunk.LoadFromRecord(oRecord));
                oCached = {7, oChunk.m_strName.GetWStr(), oChunk.m_strType.GetWStr(), oChunk.GetSegmentCount(),
                           oChunk.m_bLastChunk};
            }
            vecRecords.push_back(oCached);
        }
        oFile.Close();
        return vecRecords;
    }

    // Single-part polygons (empty: a null shape) with a "Type" field of the kind, written by
    // shapelib as other programs write them.
    void WriteShapefile(const std::string& strBase, int nShapeType, const std::vector<std::vector<RingS>>& vecRecords,
                        DBFFieldType eType = FTString, int nWidth = 12, int nDecimals = 0) const
    {
        const std::string strPath = (m_oFolder / strBase).string();
        // shapelib takes the path without an extension and makes both the .shp and the .shx from
        // it; the .dbf is created separately.
        SHPHandle hShp = SHPCreate(strPath.c_str(), nShapeType);
        DBFHandle hDbf = DBFCreate((strPath + ".dbf").c_str());
        ASSERT_NE(nullptr, hShp);
        ASSERT_NE(nullptr, hDbf);
        const int nField = DBFAddField(hDbf, "Type", eType, nWidth, nDecimals);
        ShotpegTest::WriteShapes(hShp, nShapeType, vecRecords);
        // A null shape gets its row too, so that row and record numbers stay in step. The values
        // count up with the row: "Pond 0", "Pond 1" for text, 3, 4 for integers, 2.5, 3.5 for
        // decimals.
        for (size_t n = 0; n < vecRecords.size(); ++n)
        {
            const int nRow = static_cast<int>(n);
            if (eType == FTString)
                DBFWriteStringAttribute(hDbf, nRow, nField, ("Pond " + std::to_string(nRow)).c_str());
            else if (eType == FTInteger)
                DBFWriteIntegerAttribute(hDbf, nRow, nField, 3 + nRow);
            else
                DBFWriteDoubleAttribute(hDbf, nRow, nField, 2.5 + nRow);
        }
        // Closing completes the headers on disk. It must be done before a test reads the files,
        // cuts them or patches their bytes.
        SHPClose(hShp);
        DBFClose(hDbf);
    }
    // A square ring about its lower left corner, closed on its first point (or left open).
    static RingS Square(double dX, double dY, double dSide, double dGap = 0.0)
    {
        return {{dX, dX + dSide, dX + dSide, dX, dX + dGap}, {dY, dY, dY + dSide, dY + dSide, dY}};
    }

    fs::path m_oRoot;
    fs::path m_oFolder;
    // Must stand before m_oJob, which takes its address: members are destroyed in reverse order,
    // so the connection outlives the job.
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob{&m_oConnection};
    SES::ConfigModelC* m_poConfig = nullptr;
    SES::ShotpegModelC* m_poModel = nullptr;
    SES::ZonesDataFileC* m_poZones = nullptr;
    // Grows through a whole test; a loop that counts boxes per case clears it first.
    std::vector<BoxS> m_vecBoxes;
    std::vector<std::string> m_vecReports;
};

TEST_F(ZonesImportTest, TheSummaryOfAZoneFile)
{
    m_poModel->m_eZoneFileType = SES::ShotpegModelC::ZONE_FILE_TYPE_Zones;
    // The second argument says whether a refused file is told to the user. With false it stays
    // quiet, as the empty box list at the end of this test shows.
    ASSERT_TRUE(m_poZones->ReadZoneFileInfo(PathOf("shapes.lzo"), false));
    EXPECT_EQ(5, m_poModel->m_nZoneCount) << "two circles, two rectangles, a polygon";
    EXPECT_EQ(14, m_poModel->m_nZonePointCount) << "the polygon's repeated point counted";
    EXPECT_EQ(std::wstring(L"Quarry and wells near the camp \u00c4\u00d6"), m_poModel->m_strZoneFileDescription.GetWStr());
    // A zone file's box is kept in degrees as the file has it, latitude as north and longitude as
    // east. A shapefile's box, further down, is in grid metres.
    EXPECT_DOUBLE_EQ(47.19, m_poModel->m_dZoneBoxNorthMin);
    EXPECT_DOUBLE_EQ(8.41, m_poModel->m_dZoneBoxEastMax);
    struct stat oStat{};
    ASSERT_EQ(0, ::stat((m_oFolder / "shapes.lzo").c_str(), &oStat));
    // st_mtime is in whole seconds, which a double holds exactly, so the times can be compared
    // with EXPECT_EQ.
    const double dTime = static_cast<double>(oStat.st_mtime);
    EXPECT_EQ(dTime, m_poModel->m_dZoneFileTime);
    EXPECT_EQ(dTime, m_poModel->m_dZoneFileTime2);
    EXPECT_EQ(std::wstring(PathOf("shapes.lzo").GetWStr()), m_poModel->m_strZoneFilePath.GetWStr());

    // An empty file is still readable. Its zeros must replace the 5 and 14 of the file before, or
    // the old summary would stand beside the new name.
    ASSERT_TRUE(m_poZones->ReadZoneFileInfo(PathOf("empty.lzo"), false));
    EXPECT_EQ(0, m_poModel->m_nZoneCount);
    EXPECT_EQ(0, m_poModel->m_nZonePointCount);
    EXPECT_TRUE(m_poZones->ReadZoneFileInfo(PathOf("bad-tag.lzo"), false)) << "the tag is the import's to check";
    // These fail already at the summary, each by the return value alone.
    for (const char* pszName : {"short-header.lzo", "beyond.lzo", "missing.lzo", "unknown-shape.lzo"})
        EXPECT_FALSE(m_poZones->ReadZoneFileInfo(PathOf(pszName), false)) << pszName;
    EXPECT_TRUE(m_vecBoxes.empty());
    EXPECT_TRUE(m_vecReports.empty());
}

// A record of a shape that cannot be drawn refuses the whole file and says which record it
// is: a summary without that zone would leave the surveyor unwarned inside it.
TEST_F(ZonesImportTest, AZoneOfAnUnknownShapeRefusesTheFile)
{
    m_poModel->m_eZoneFileType = SES::ShotpegModelC::ZONE_FILE_TYPE_Zones;
    // The same file as in the quiet loop above, now with telling switched on: one box, and the
    // flag in the model records that it was shown.
    EXPECT_FALSE(m_poZones->ReadZoneFileInfo(PathOf("unknown-shape.lzo"), true));
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(117, m_vecBoxes[0].lNumber);
    EXPECT_EQ(L"unknown-shape.lzo holds a zone of an unknown shape (record 2): the file is not used.",
              m_vecBoxes[0].strText);
    EXPECT_TRUE(m_poModel->m_bZoneFileErrorShown);
    // The import refuses the file on its own account and does not count on the caller having
    // heeded the summary.
    EXPECT_FALSE(m_poZones->ImportZoneFile(PathOf("unknown-shape.lzo")));
    EXPECT_FALSE(HasCache("unknown-shape.xnz"));
    EXPECT_TRUE(m_vecReports.empty()) << m_vecReports.front();
}

TEST_F(ZonesImportTest, AZoneFileIsImportedZoneByZone)
{
    m_poModel->m_eZoneFileType = SES::ShotpegModelC::ZONE_FILE_TYPE_Zones;
    ASSERT_TRUE(m_poZones->ReadZoneFileInfo(PathOf("shapes.lzo"), false));
    ASSERT_TRUE(m_poZones->ImportZoneFile(PathOf("shapes.lzo")));
    // Three records of the file hold five zones, so the two counters differ; the records are not
    // the zones.
    EXPECT_EQ(3, m_poZones->m_nRecordCounter);
    EXPECT_EQ(5, m_poZones->m_nZoneCounter);
    const auto vecCache = ReadCache("shapes.xnz");
    ASSERT_EQ(6u, vecCache.size());
    // Type 2 is the header, which comes first; the two circles (3), the two rectangles (4) and the
    // polygon (7) follow in order.
    const std::vector<std::uint32_t> vecTypes = {2, 3, 3, 4, 4, 7};
    for (size_t n = 0; n < vecCache.size(); ++n)
    {
        EXPECT_EQ(vecTypes[n], vecCache[n].ulType) << n;
        if (n > 0)
        {
            // Zones are named by their number from 0, one less than the cache record: record 1 is
            // zone "0", record 5 zone "4".
            EXPECT_EQ(std::to_wstring(n - 1), vecCache[n].strName) << n;
        }
    }
    EXPECT_EQ(L"Well", vecCache[1].strType);
    EXPECT_EQ(L"Pipeline", vecCache[4].strType);
    EXPECT_EQ(8u, vecCache[5].nSegments) << "the polygon's repeated point is not a vertex";
    EXPECT_TRUE(vecCache[5].bLast);
    // The import closes the cache when done but keeps its path, so that the cache can be opened
    // again for loading.
    EXPECT_FALSE(m_poZones->GetCacheFile().IsOpen());
    EXPECT_EQ((m_oFolder / "shapes.xnz").string(), m_poZones->GetCacheFile().GetPath());

    // The zones in the grid: a circle about the origin, a rectangle reaching the half-width
    // beyond its centre line, the polygon enlarged by its buffer.
    ABL::GraphicsLayerC oLayer(100);
    // The layer lives on this test's stack while the model lives until TearDown, so the pointer is
    // taken back at the end.
    m_poModel->m_pZoneGraphicsLayer = &oLayer;
    long nCount = 0;
    ASSERT_TRUE(m_poZones->LoadZonesNearPosition(GMP::Point2DC(2000, 5000), 5000.0, nCount));
    EXPECT_EQ(5, nCount);
    struct CaseS
    {
        double dEast, dNorth;
        std::vector<long> vecInside;
    };
    // Pairs of positions on either side of an edge. Zone 0 reaches between 24 and 26 m from its
    // centre, and zone 4 holds 53 m east of (2500, 5500) but not 57 m. At (2100, 4900) two
    // rectangles overlap and both are reported, in ascending order.
    const CaseS aCases[] = {
        {2000, 5000, {0}},      {2000, 5024, {0}},     {2000, 5026, {}},    {1891.5, 4900, {2}},
        {1880, 4900, {}},       {2100, 5108.5, {3}},   {2100, 5111, {}},    {2100, 4900, {2, 3}},
        {2500, 5500, {4}},      {2500 + 53, 5500, {4}}, {2500 + 57, 5500, {}},
    };
    for (const auto& oCase : aCases)
    {
        std::vector<long> vecInside;
        // Point2DC takes east before north, whereas ConvertToGrid takes north or latitude first.
        m_poZones->FindZonesAtPosition(GMP::Point2DC(oCase.dEast, oCase.dNorth), &vecInside);
        EXPECT_EQ(oCase.vecInside, vecInside) << oCase.dEast << " " << oCase.dNorth;
    }
    m_poModel->m_pZoneGraphicsLayer = nullptr;
    EXPECT_TRUE(m_vecReports.empty());
}

// A ring of 1500 sides is stored in pieces of 600, 600 and 300; only the last ends it. A type
// text longer than its field keeps its first 31 characters.
TEST_F(ZonesImportTest, LongRingsAndLongTypes)
{
    m_poModel->m_eZoneFileType = SES::ShotpegModelC::ZONE_FILE_TYPE_Zones;
    // The summary is read before each import, as in the selection, so that the model describes the
    // file being imported.
    for (const char* pszName : {"big-polygon.lzo", "long-type.lzo"})
    {
        ASSERT_TRUE(m_poZones->ReadZoneFileInfo(PathOf(pszName), false));
        ASSERT_TRUE(m_poZones->ImportZoneFile(PathOf(pszName))) << pszName;
    }
    const auto vecBig = ReadCache("big-polygon.xnz");
    // The header and three pieces: 600 + 600 + 300 = 1500 sides.
    ASSERT_EQ(4u, vecBig.size());
    EXPECT_EQ(600u, vecBig[1].nSegments);
    EXPECT_EQ(600u, vecBig[2].nSegments);
    EXPECT_EQ(300u, vecBig[3].nSegments);
    EXPECT_FALSE(vecBig[1].bLast);
    EXPECT_FALSE(vecBig[2].bLast);
    EXPECT_TRUE(vecBig[3].bLast);
    // The type text stands in the last piece too, not just in the first.
    EXPECT_EQ(L"Lake", vecBig[3].strType);
    const auto vecLong = ReadCache("long-type.xnz");
    ASSERT_EQ(2u, vecLong.size());
    // Exactly 31 characters: the text breaks off after "thirty".
    EXPECT_EQ(L"A type text of well over thirty", vecLong[1].strType);
}

// Every import that fails leaves no cache: not of a file without zones, of a wrong tag or a
// short header, of a second record on another datum, of points beyond the file, nor of a
// position the converter refuses; an older cache of the source is gone too.
TEST_F(ZonesImportTest, AFailedImportLeavesNoCache)
{
    // The count is global and grows over the whole run, so it is compared with its value at the
    // start: bad input must be refused without an assertion being raised.
    const unsigned long ulAssertions = UTL::GetAssertionCount();
    m_poModel->m_eZoneFileType = SES::ShotpegModelC::ZONE_FILE_TYPE_Zones;
    struct CaseS
    {
        const char* pszName;
        long lFailure;
        std::vector<std::wstring> vecBoxes;
    };
    // File, converter failure code and the box texts expected. The first seven fail by their own
    // contents; shapes.lzo is a good file that fails through code 61 alone. An empty list means
    // that the refusal shows no box.
    const CaseS aCases[] = {
        {"empty.lzo", 0, {}},
        {"bad-tag.lzo", 0, {L"Main Header"}},
        {"short-header.lzo", 0, {}},
        {"other-datum.lzo", 0, {}},
        {"beyond.lzo", 0, {}},
        {"repeated-point.lzo", 0, {}},
        {"flat-buffered.lzo", 0, {}},
        {"shapes.lzo", 61, {StringC(16000, 6202).GetWStr()}},
    };
    for (const auto& oCase : aCases)
    {
        // The last three characters are exchanged, so empty.lzo gets empty.xnz. The planted file
        // shows that a failed import removes an older cache, and does not merely write none.
        std::ofstream(m_oFolder / (std::string(oCase.pszName, std::strlen(oCase.pszName) - 3) + "xnz")) << "old";
        m_vecBoxes.clear();
        CVT::ConverterC::SetFailureCode(oCase.lFailure);
        EXPECT_FALSE(m_poZones->ImportZoneFile(PathOf(oCase.pszName))) << oCase.pszName;
        // Cleared before the checks, so that the next file is judged by its contents and not by
        // this code.
        CVT::ConverterC::SetFailureCode(0);
        std::vector<std::wstring> vecBoxes;
        for (const auto& oBox : m_vecBoxes)
            vecBoxes.push_back(oBox.strText);
        EXPECT_EQ(oCase.vecBoxes, vecBoxes) << oCase.pszName;
        // Looks at the whole folder, so a cache under a temporary or longer name with .xnz in it
        // is caught too.
        for (const auto& strEntry : FolderEntries())
            EXPECT_EQ(std::string::npos, strEntry.find(".xnz")) << oCase.pszName << ": " << strEntry;
    }
    EXPECT_EQ(ulAssertions, UTL::GetAssertionCount());
}

// Each of a conversion's failures is told in its own words, and the import stops.
TEST_F(ZonesImportTest, TheConversionsFailures)
{
    m_poModel->m_eZoneFileType = SES::ShotpegModelC::ZONE_FILE_TYPE_Zones;
    // Failure code and the number of the message expected. Codes 12, 21, 61 and 71 have texts of
    // their own; the other nine, 99 among them, share 1694.
    const std::pair<long, long> aCases[] = {{10, 1694}, {11, 1694}, {12, 5511}, {20, 1694}, {21, 5512}, {30, 1694},
                                            {40, 1694}, {50, 1694}, {60, 1694}, {61, 6202}, {70, 1694}, {71, 5513},
                                            {99, 1694}};
    for (const auto& [lCode, lToken] : aCases)
    {
        m_vecBoxes.clear();
        // Set back for each case, or the check at the end of the loop would pass on the flag of
        // the case before.
        m_poModel->m_bZoneFileErrorShown = false;
        CVT::ConverterC::SetFailureCode(lCode);
        GMP::Point3DC oPoint;
        EXPECT_FALSE(m_poZones->ConvertToGrid(47.2, 8.4, oPoint)) << lCode;
        ASSERT_EQ(1u, m_vecBoxes.size()) << lCode;
        EXPECT_EQ(lToken, m_vecBoxes[0].lNumber) << lCode;
        EXPECT_EQ(StringC(16000, static_cast<unsigned long>(lToken)).GetWStr(), m_vecBoxes[0].strText) << lCode;
        EXPECT_TRUE(m_poModel->m_bZoneFileErrorShown);
    }
    CVT::ConverterC::SetFailureCode(0);
    GMP::Point3DC oPoint;
    // Latitude and longitude of the projection's origin, so the result is the false easting and
    // northing; the longitude gives X, the latitude Y.
    ASSERT_TRUE(m_poZones->ConvertToGrid(47.2, 8.4, oPoint));
    EXPECT_NEAR(2000.0, oPoint.GetX(), 1e-6);
    EXPECT_NEAR(5000.0, oPoint.GetY(), 1e-6);
    m_poModel->m_eZoneFileType = SES::ShotpegModelC::ZONE_FILE_TYPE_Shapefile;
    // Nothing is computed for a shapefile: the north value comes first and ends as Y, the east
    // value as X, unchanged, hence the exact comparison.
    ASSERT_TRUE(m_poZones->ConvertToGrid(5010.0, 2020.0, oPoint)) << "a shapefile's values are grid already";
    EXPECT_EQ(2020.0, oPoint.GetX());
    EXPECT_EQ(5010.0, oPoint.GetY());
}

// A cache matches while file time, zone count, the system's components and the box in the
// grid are what they were; each differing alone makes the next selection import again.
TEST_F(ZonesImportTest, ACacheMatchesItsSourceAndSystem)
{
    m_poModel->m_eZoneFileType = SES::ShotpegModelC::ZONE_FILE_TYPE_Zones;
    const StringC strPath = PathOf("shapes.lzo");
    EXPECT_FALSE(m_poZones->IsCacheValid(strPath)) << "no cache yet";
    // The summary must be read before the import and the checks: IsCacheValid compares the cache
    // with the model's fields, which is why the steps below can alter the model and leave the file
    // alone.
    ASSERT_TRUE(m_poZones->ReadZoneFileInfo(strPath, false));
    ASSERT_TRUE(m_poZones->ImportZoneFile(strPath));
    EXPECT_TRUE(m_poZones->IsCacheValid(strPath));
    EXPECT_FALSE(m_poZones->GetCacheFile().IsOpen());

    // One second more and then one less gives the same double again, as the time is in whole
    // seconds.
    m_poModel->m_dZoneFileTime += 1.0;
    EXPECT_FALSE(m_poZones->IsCacheValid(strPath)) << "the file touched";
    m_poModel->m_dZoneFileTime -= 1.0;
    m_poModel->m_nZoneCount += 1;
    EXPECT_FALSE(m_poZones->IsCacheValid(strPath)) << "the zone count";
    m_poModel->m_nZoneCount -= 1;
    // A thousandth of a degree of longitude is about 75 m here, which moves the box's east side in
    // the grid.
    m_poModel->m_dZoneBoxEastMax += 0.001;
    EXPECT_FALSE(m_poZones->IsCacheValid(strPath)) << "a corner";
    m_poModel->m_dZoneBoxEastMax -= 0.001;
    // With all three changes undone the cache must match again; otherwise the header checks below
    // would fail for the wrong reason.
    ASSERT_TRUE(m_poZones->IsCacheValid(strPath));

    // The four components start at bytes 12, 46, 80 and 114 of the header block. The first
    // character of one is replaced at a time.
    for (size_t nComponent = 0; nComponent < 4; ++nComponent)
    {
        const auto vecHeader = ChangeCacheHeader("shapes.xnz", 12 + 34 * nComponent, u'#');
        EXPECT_FALSE(m_poZones->IsCacheValid(strPath)) << "component " << nComponent;
        // Puts the old character back from its two bytes, low byte first. The check after it makes
        // sure that the next component differs alone.
        ChangeCacheHeader("shapes.xnz", 12 + 34 * nComponent, vecHeader[12 + 34 * nComponent] |
                                                                  (vecHeader[13 + 34 * nComponent] << 8));
        EXPECT_TRUE(m_poZones->IsCacheValid(strPath)) << "component " << nComponent;
    }
    // The system keeps its name "Camp" in each of these changes, so a match cannot rest on the
    // name.
    m_oJob.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"Camp"),
                                   "+proj=utm +zone=32 +datum=WGS84 +units=m");
    EXPECT_FALSE(m_poZones->IsCacheValid(strPath)) << "another projection";
    // Again a transverse Mercator on the same datum, but 100 m farther east. Just the corners of
    // the box, converted anew, can tell it from the first system.
    m_oJob.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"Camp"),
                                   "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2100 +y_0=5000 +datum=WGS84 +units=m");
    EXPECT_FALSE(m_poZones->IsCacheValid(strPath)) << "the same components, the corners elsewhere";
    // The checks leave the cache as it was, so it is valid again once the old system is back.
    m_oJob.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"Camp"), GRID);
    EXPECT_TRUE(m_poZones->IsCacheValid(strPath));

    // A cache cut short, or one whose first record is not its header, matches nothing.
    const auto llSize = fs::file_size(m_oFolder / "shapes.xnz");
    // Ten bytes off the end leave the header in place but the last record incomplete.
    fs::resize_file(m_oFolder / "shapes.xnz", llSize - 10);
    EXPECT_FALSE(m_poZones->IsCacheValid(strPath));
    EXPECT_TRUE(m_vecBoxes.empty());
}

TEST_F(ZonesImportTest, TheOldestOfFourCachesGoes)
{
    const auto oNow = fs::file_time_type::clock::now();
    // In order of age, not of name: b is 10 hours old, a 9 and c 8, while d is written later and
    // is the newest. Deleting by name would take a.
    const char* apszCaches[] = {"b.xnz", "a.xnz", "c.xnz", "d.xnz"};
    for (int n = 0; n < 3; ++n)
    {
        std::ofstream(m_oFolder / apszCaches[n]) << "cache";
        // The times are set by hand, because files written one after another could get the same
        // time.
        fs::last_write_time(m_oFolder / apszCaches[n], oNow - std::chrono::hours(10 - n));
    }
    // The path is that of a source without a cache of its own; the caches counted are those of
    // other sources in its folder.
    m_poZones->DeleteOldestCache(PathOf("shapes.lzo"));
    EXPECT_TRUE(HasCache("a.xnz") && HasCache("b.xnz") && HasCache("c.xnz")) << "three stay";
    std::ofstream(m_oFolder / apszCaches[3]) << "cache";
    m_poZones->DeleteOldestCache(PathOf("shapes.lzo"));
    EXPECT_FALSE(HasCache("b.xnz")) << "the oldest, not the first by name";
    EXPECT_TRUE(HasCache("a.xnz") && HasCache("c.xnz") && HasCache("d.xnz"));
    EXPECT_TRUE(m_vecReports.empty());
}
} // namespace

namespace
{
// Shapefiles: the summary, the import of single-part polygons of each shape type with the
// "Type" attribute of each field kind, and the files a surveyor must be told of.
using ShapefileImportTest = ZonesImportTest;

// The suite name is an alias of ZonesImportTest, so these tests have the same SetUp and TearDown
// and the zone files lie in the folder as well.
TEST_F(ShapefileImportTest, PolygonsOfEachKindAreImported)
{
    struct CaseS
    {
        int nShapeType;
        DBFFieldType eType;
        int nWidth, nDecimals;
        std::wstring strFirstType;
    };
    // An integer field gives "3" whether 9 or 10 characters wide; a field with decimals is written
    // with six of them, so 2.5 becomes "2.500000".
    const CaseS aCases[] = {
        {SHPT_POLYGON, FTString, 12, 0, L"Pond 0"},
        {SHPT_POLYGONZ, FTInteger, 9, 0, L"3"},
        {SHPT_POLYGONM, FTInteger, 10, 0, L"3"},
        {SHPT_POLYGONM, FTDouble, 12, 3, L"2.500000"},
    };
    for (const auto& oCase : aCases)
    {
        // Two squares with a null shape between them. The files of the case before are overwritten
        // and its cache has to give way to the new one.
        WriteShapefile("ponds", oCase.nShapeType, {{Square(2000, 5000, 10)}, {}, {Square(2100, 5000, 20)}},
                       oCase.eType, oCase.nWidth, oCase.nDecimals);
        ASSERT_TRUE(m_poZones->ReadShapefileInfo(PathOf("ponds.shp"), true)) << oCase.nShapeType;
        EXPECT_EQ(3, m_poModel->m_nZoneCount) << "the records";
        // Four points for each square: the closing point is not counted, and the null shape adds
        // none.
        EXPECT_EQ(8, m_poModel->m_nZonePointCount);
        EXPECT_EQ(2120.0, m_poModel->m_dZoneBoxEastMax);
        EXPECT_EQ(5000.0, m_poModel->m_dZoneBoxNorthMin);
        EXPECT_TRUE(m_poModel->m_strZoneFileDescription.IsEmpty());
        ASSERT_TRUE(m_poZones->ImportShapefile(PathOf("ponds.shp"))) << oCase.nShapeType;
        EXPECT_EQ(3, m_poZones->m_nRecordCounter) << "the null shape passed over";
        EXPECT_EQ(2, m_poZones->m_nZoneCounter);
        const auto vecCache = ReadCache("ponds.xnz");
        ASSERT_EQ(3u, vecCache.size());
        EXPECT_EQ(4u, vecCache[1].nSegments);
        EXPECT_EQ(oCase.strFirstType, vecCache[1].strType) << oCase.nShapeType;
        // The second square is record 3 of the file but zone "1", since the null shape uses up no
        // number.
        EXPECT_EQ(L"1", vecCache[2].strName);
        EXPECT_TRUE(m_poZones->IsCacheValid(PathOf("ponds.shp")));
    }
    EXPECT_TRUE(m_vecBoxes.empty());
}

// A ring whose last point read lies within 0.001 of its first closes on it; farther off a
// side is added to close it. A ring left open, its first point not repeated at its end as
// some writers store it, keeps its last corner. Without a "Type" field the type is empty.
TEST_F(ShapefileImportTest, RingsClosedAndLeftOpen)
{
    const struct
    {
        RingS oRing;
        size_t nSides;
    } aCases[] = {
        // Four points read of five: the fourth lies 0.0005, then 0.002 from the first.
        {{{2000, 2010, 2010, 2000.0005, 2000}, {5000, 5000, 5010, 5000, 5000}}, 3},
        {{{2000, 2010, 2010, 2000.002, 2000}, {5000, 5000, 5010, 5000, 5000}}, 4},
        {{{2000, 2010, 2010, 2000}, {5000, 5000, 5010, 5010}}, 4},
    };
    for (const auto& [oRing, nSides] : aCases)
    {
        // The fourth X tells the three cases apart in a failure message.
        SCOPED_TRACE(oRing.vecX[3]);
        WriteShapefile("open", SHPT_POLYGON, {{oRing}});
        ASSERT_TRUE(m_poZones->ReadShapefileInfo(PathOf("open.shp"), true));
        ASSERT_TRUE(m_poZones->ImportShapefile(PathOf("open.shp")));
        const auto vecCache = ReadCache("open.xnz");
        ASSERT_EQ(2u, vecCache.size());
        EXPECT_EQ(nSides, vecCache[1].nSegments);
    }
    // Only the attribute table is exchanged, for one without a "Type" field; the shapes and the
    // summary in the model are still those of the last ring.
    fs::remove(m_oFolder / "open.dbf");
    DBFHandle hDbf = DBFCreate((m_oFolder / "open.dbf").string().c_str());
    DBFAddField(hDbf, "Name", FTString, 10, 0);
    DBFWriteStringAttribute(hDbf, 0, 0, "Pond");
    DBFClose(hDbf);
    ASSERT_TRUE(m_poZones->ImportShapefile(PathOf("open.shp")));
    EXPECT_EQ(L"", ReadCache("open.xnz")[1].strType);
}

// Files that are no polygon shapefile, or not whole, are refused with their message and
// leave no cache.
TEST_F(ShapefileImportTest, DamagedShapefilesAreRefused)
{
    const unsigned long ulAssertions = UTL::GetAssertionCount();
    // The second record is a 30 m square with a 5 m square inside it, thus two parts. Its summary
    // reads well, and just the import finds the parts and shows box 116.
    WriteShapefile("holes", SHPT_POLYGON, {{Square(2000, 5000, 10)}, {Square(2100, 5000, 30), Square(2110, 5010, 5)}});
    ASSERT_TRUE(m_poZones->ReadShapefileInfo(PathOf("holes.shp"), true));
    EXPECT_FALSE(m_poZones->ImportShapefile(PathOf("holes.shp"))) << "a polygon with a hole";
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(116, m_vecBoxes[0].lNumber);
    EXPECT_FALSE(HasCache("holes.xnz"));

    WriteShapefile("wells", SHPT_MULTIPOINT, {{Square(2000, 5000, 10)}});
    WriteShapefile("nodbf", SHPT_POLYGON, {{Square(2000, 5000, 10)}});
    fs::remove(m_oFolder / "nodbf.dbf");
    WriteShapefile("code", SHPT_POLYGON, {{Square(2000, 5000, 10)}});
    {
        std::fstream oShp(m_oFolder / "code.shp", std::ios::in | std::ios::out | std::ios::binary);
        // The file code at the start of a .shp is 9994, big-endian 00 00 27 0A; this makes it
        // 9995. The braces close the stream, so the change is on disk before the file is read.
        oShp.write("\x00\x00\x27\x0B", 4);
    }
    WriteShapefile("cut", SHPT_POLYGON, {{Square(2000, 5000, 10)}, {Square(2100, 5000, 10)}});
    // The points end a polygon record, 16 bytes each, so the last point and part of the one before
    // it are gone while the headers still promise them.
    fs::resize_file(m_oFolder / "cut.shp", fs::file_size(m_oFolder / "cut.shp") - 20);
    WriteShapefile("index", SHPT_POLYGON, {{Square(2000, 5000, 10)}});
    {
        std::fstream oShx(m_oFolder / "index.shx", std::ios::in | std::ios::out | std::ios::binary);
        // Byte 24 of the index header holds the file's length in 16-bit words, big-endian. 256
        // words are 512 bytes, but an index of one record has 100 + 8 = 108.
        oShx.seekp(24);
        oShx.write("\x00\x00\x01\x00", 4);
    }
    struct CaseS
    {
        const char* pszName;
        long lNumber;
        std::wstring strArgument;
    };
    // Message 88 is for a file that is not there and names that file, the .dbf in the second case;
    // 89 is for damaged contents. The empty argument of wells.shp is found in any text, so there
    // the number alone is checked.
    const CaseS aCases[] = {
        {"wells.shp", 87, L""},
        {"nodbf.shp", 88, L"nodbf.dbf"},
        {"missing.shp", 88, L"missing.shp"},
        {"code.shp", 89, L"code.shp"},
        {"cut.shp", 89, L"cut.shp"},
        {"index.shp", 89, L"index.shp"},
    };
    for (const auto& oCase : aCases)
    {
        m_vecBoxes.clear();
        m_poModel->m_bZoneFileErrorShown = false;
        // Read twice on purpose: first quietly, then with telling switched on, which must give
        // exactly one box.
        EXPECT_FALSE(m_poZones->ReadShapefileInfo(PathOf(oCase.pszName), false)) << oCase.pszName;
        EXPECT_TRUE(m_vecBoxes.empty()) << oCase.pszName << ": quiet while the list is browsed";
        EXPECT_FALSE(m_poZones->ReadShapefileInfo(PathOf(oCase.pszName), true)) << oCase.pszName;
        ASSERT_EQ(1u, m_vecBoxes.size()) << oCase.pszName;
        EXPECT_EQ(oCase.lNumber, m_vecBoxes[0].lNumber) << oCase.pszName;
        EXPECT_NE(std::wstring::npos, m_vecBoxes[0].strText.find(oCase.strArgument)) << oCase.pszName;
        EXPECT_TRUE(m_poModel->m_bZoneFileErrorShown);
        EXPECT_FALSE(m_poZones->ImportShapefile(PathOf(oCase.pszName))) << oCase.pszName;
    }
    // Rings of a point repeated, of a point not a number and of no part read in their
    // summary, but make no zone: the import is refused whole.
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    // The second and third points are equal, which makes a side of no length.
    WriteShapefile("repeated", SHPT_POLYGON,
                   {{{{2000, 2000, 2000, 2010, 2000}, {5000, 5010, 5010, 5010, 5000}}}});
    WriteShapefile("nan", SHPT_POLYGON, {{{{2000, dNaN, 2010, 2000}, {5000, 5010, 5010, 5000}}}});
    WriteShapefile("noparts", SHPT_POLYGON, {{Square(2000, 5000, 10)}, {Square(2100, 5000, 10)}});
    {
        // The second record's part and point counts made 0, as some writers store an empty shape.
        std::fstream oShp(m_oFolder / "noparts.shp", std::ios::in | std::ios::out | std::ios::binary);
        // File header 100, record header 8, type, box and counts 44, one part index 4 and five
        // points of 16 bytes: the second record starts at 236.
        const std::streamoff llSecond = 100 + 8 + 44 + 4 + 5 * 16;
        // Past the record header of 8 bytes, the type and box take 36, so the part and point
        // counts stand at 280, four bytes each.
        oShp.seekp(llSecond + 8 + 36);
        oShp.write("\0\0\0\0\0\0\0\0", 8);
    }
    for (const char* pszName : {"repeated.shp", "nan.shp", "noparts.shp"})
    {
        m_vecBoxes.clear();
        EXPECT_TRUE(m_poZones->ReadShapefileInfo(PathOf(pszName), true)) << pszName;
        EXPECT_FALSE(m_poZones->ImportShapefile(PathOf(pszName))) << pszName;
        EXPECT_TRUE(m_vecBoxes.empty()) << pszName << ": the zone file choice says it cannot be read";
    }
    for (const auto& strEntry : FolderEntries())
        EXPECT_EQ(std::string::npos, strEntry.find(".xnz")) << strEntry;
    EXPECT_EQ(ulAssertions, UTL::GetAssertionCount());
}

// Shapefiles of other programs, when the shared folder of such files is there, copied beside
// the cache they get: polygons of one part each are imported; a file with one polygon of
// several parts (outer rings and holes, or several outer rings) is refused whole.
TEST_F(ShapefileImportTest, ShapefilesOfOtherPrograms)
{
    // Looked for beside the source folder; without it the test is skipped and does not fail.
    const fs::path oDir = fs::path(FIELD_SOURCE_DIR) / ".." / "shared" / "realfiles" / "shp";
    if (!fs::exists(oDir))
        GTEST_SKIP() << "no " << oDir;
    // The record count is checked for the refused files too, as their summary can still be read.
    const struct
    {
        const char* pszBase;
        int nRecords;
        bool bImported;
    } aCases[] = {
        {"gdal_poly", 10, true},
        {"fiona_coutwildrnp", 67, true},
        {"gdal_CoHI_GCS12", 4, false},
        {"gdal_testpoly", 14, false},
        {"gdal_multipolygon_as_invalid_polygon", 2, false},
        {"gdal_Stacks", 1, false},
        {"pyshp_blockgroups", 663, false},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszBase);
        const std::string strBase = oCase.pszBase;
        for (const char* pszExtension : {".shp", ".shx", ".dbf"})
            fs::copy_file(oDir / (strBase + pszExtension), m_oFolder / (strBase + pszExtension));
        m_vecBoxes.clear();
        ASSERT_TRUE(m_poZones->ReadShapefileInfo(PathOf(strBase + ".shp"), true));
        EXPECT_EQ(oCase.nRecords, m_poModel->m_nZoneCount);
        EXPECT_EQ(oCase.bImported, m_poZones->ImportShapefile(PathOf(strBase + ".shp")));
        EXPECT_EQ(oCase.bImported, HasCache(strBase + ".xnz"));
        // An ASSERT, because the next check reads the first box: a refused file must have shown
        // exactly one, an imported file none.
        ASSERT_EQ(oCase.bImported ? 0u : 1u, m_vecBoxes.size());
        if (!oCase.bImported)
        {
            EXPECT_EQ(116, m_vecBoxes[0].lNumber);
        }
    }
}

// A shapefile written by GDAL from a GeoJSON of ours reads as ogrinfo reads it.
TEST_F(ShapefileImportTest, AShapefileWrittenByGdal)
{
    const fs::path oJson = m_oRoot / "fields.geojson";
    std::ofstream(oJson) << R"({"type": "FeatureCollection", "features": [
 {"type": "Feature", "properties": {"Type": "Marsh"}, "geometry": {"type": "Polygon", "coordinates":
  [[[2000.125, 5000.5], [2040.25, 5001.75], [2035.5, 5030.0], [2001.0, 5025.25], [2000.125, 5000.5]]]}},
 {"type": "Feature", "properties": {"Type": "Orchard"}, "geometry": {"type": "Polygon", "coordinates":
  [[[2100.0, 5100.0], [2100.0, 5150.0], [2160.0, 5150.0], [2160.0, 5100.0], [2100.0, 5100.0]]]}}]})";
    const std::string strShp = (m_oFolder / "fields.shp").string();
    // Needs GDAL's command line tools on the path; without them the test fails here.
    ASSERT_EQ(0, std::system(("ogr2ogr -f 'ESRI Shapefile' '" + strShp + "' '" + oJson.string() + "' 2>/dev/null").c_str()));
    ASSERT_TRUE(m_poZones->ReadShapefileInfo(PathOf("fields.shp"), true));
    EXPECT_EQ(2, m_poModel->m_nZoneCount);
    EXPECT_EQ(8, m_poModel->m_nZonePointCount);
    // The coordinates are multiples of 1/8, which a double holds exactly, so no tolerance is
    // needed.
    EXPECT_EQ(2000.125, m_poModel->m_dZoneBoxEastMin);
    EXPECT_EQ(5150.0, m_poModel->m_dZoneBoxNorthMax);
    // The reader's records, points and coordinates are ogrinfo's.
    const std::string strOgr = (m_oRoot / "ogrinfo.txt").string();
    ASSERT_EQ(0, std::system(("ogrinfo -al -q '" + strShp + "' >'" + strOgr + "' 2>/dev/null").c_str()));
    std::ifstream oOgr(strOgr);
    std::vector<std::vector<std::pair<double, double>>> vecRings;
    for (std::string strLine; std::getline(oOgr, strLine);)
    {
        const size_t nStart = strLine.find("POLYGON ((");
        if (nStart == std::string::npos)
            continue;
        // The text searched for is 10 characters long, so reading starts at the first X.
        std::istringstream oCoordinates(strLine.substr(nStart + 10));
        vecRings.emplace_back();
        double dX = 0.0, dY = 0.0;
        // Starts as a comma to enter the loop. Each round reads "x y" and the character after it:
        // a comma leads on to the next pair, the closing bracket after the last pair ends the loop
        // once that pair is stored.
        char cSeparator = ',';
        while (cSeparator == ',' && oCoordinates >> dX >> dY >> cSeparator)
            vecRings.back().emplace_back(dX, dY);
    }
    SHP::EsriShapefileC oReader;
    oReader.Open((m_oFolder / "fields").string().c_str());
    ASSERT_EQ(static_cast<int>(vecRings.size()), oReader.GetRecords());
    // The reader numbers records and points from 1, the vectors from 0.
    for (int nRecord = 1; nRecord <= oReader.GetRecords(); ++nRecord)
    {
        const auto& vecRing = vecRings[static_cast<size_t>(nRecord - 1)];
        // SelectRecord gives the number of points without the closing one: 4 for a ring of five.
        ASSERT_EQ(static_cast<int>(vecRing.size()) - 1, oReader.SelectRecord(nRecord)) << nRecord;
        // The closing point can still be read under the next number, so the whole ring is
        // compared.
        for (int m = 1; m <= static_cast<int>(vecRing.size()); ++m)
        {
            SHP::ShapePointC oPoint;
            oReader.ReadPoint(oPoint, nRecord, m);
            // The other side comes from decimal text, hence the small tolerance.
            EXPECT_NEAR(vecRing[static_cast<size_t>(m - 1)].first, oPoint.GetX(), 1e-9) << nRecord << " " << m;
            EXPECT_NEAR(vecRing[static_cast<size_t>(m - 1)].second, oPoint.GetY(), 1e-9) << nRecord << " " << m;
        }
    }
    ASSERT_TRUE(m_poZones->ImportShapefile(PathOf("fields.shp")));
    const auto vecCache = ReadCache("fields.xnz");
    ASSERT_EQ(3u, vecCache.size());
    EXPECT_EQ(L"Marsh", vecCache[1].strType);
    EXPECT_EQ(L"Orchard", vecCache[2].strType);
    EXPECT_EQ(4u, vecCache[1].nSegments);

    ABL::GraphicsLayerC oLayer(100);
    m_poModel->m_pZoneGraphicsLayer = &oLayer;
    long nCount = 0;
    ASSERT_TRUE(m_poZones->LoadZonesNearPosition(GMP::Point2DC(2000, 5000), 1000.0, nCount));
    EXPECT_EQ(2, nCount);
    std::vector<long> vecInside;
    // The point lies within the first field, which is zone 0; the second begins 80 m farther east.
    EXPECT_TRUE(m_poZones->FindZonesAtPosition(GMP::Point2DC(2020, 5015), &vecInside));
    EXPECT_EQ(std::vector<long>{0}, vecInside);
    // The layer is about to go out of scope, while the model stays until TearDown.
    m_poModel->m_pZoneGraphicsLayer = nullptr;
}
} // namespace
