// Cross sections imported as the design profiles of a tunnel job, from files shaped as
// design programs write them: both surface elements, several surfaces per section, closed
// by closedArea or by the first point again, irregular stations, CRLF and UTF-16; and the
// malformed ones refused with the element and line named, no job written.
#include "KRT/JobLoaderC.h"
#include "KRT/StringlineC.h"
#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{
// A straight alignment north rising 1 %, with the cross sections given.
std::string Tunnel(const std::string& strSections, const std::string& strEol = "\n", const std::string& strProfile =
                       "<Profile><ProfAlign name=\"CL\"><PVI>0 100</PVI><PVI>200 102</PVI></ProfAlign></Profile>")
{
    // The height of the centreline follows from the two PVI points: at station 25 it is 100 + 25 *
    // 2 / 200 = 100.25, at 62.5 it is 100.625. The section texts in this file are written against
    // these heights. strEol ends the lines built here, while strSections keeps the line ends it
    // comes with. An empty strProfile leaves the alignment without any height.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + strEol +
           "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">" + strEol +
           "<Units><Metric linearUnit=\"meter\"/></Units>" + strEol +
           "<Alignments><Alignment name=\"CL\" length=\"200\" staStart=\"0\">" + strEol +
           "<CoordGeom><Line><Start>1000 2000</Start><End>1200 2000</End></Line></CoordGeom>" + strEol + strProfile +
           strEol + "<CrossSects>" + strEol + strSections + "</CrossSects></Alignment></Alignments>" + strEol +
           "</LandXML>" + strEol;
}

// Two sections: a box lining closed by closedArea and by its first point again, a floor of
// each surface element with a repeated point.
const std::string SECTIONS =
    "<CrossSect sta=\"25\"><CrossSectSurf name=\"Lining\" closedArea=\"true\"><PntList2D>-5 100.25 -5 104.25 5 104.25 "
    "5 100.25</PntList2D></CrossSectSurf>\n"
    "<DesignCrossSectSurf name=\"Floor\"><PntList2D>-5 100.25 -5 100.25 5 100.25</PntList2D></DesignCrossSectSurf>"
    "</CrossSect>\n"
    "<CrossSect sta=\"62.5\"><CrossSectSurf name=\"Lining\"><PntList2D>-6 100.625 -6 105.625 6 105.625 6 100.625 "
    "-6 100.625</PntList2D></CrossSectSurf>\n"
    "<CrossSectSurf name=\"Floor\"><PntList2D>-6 100.625 6 100.625</PntList2D></CrossSectSurf></CrossSect>\n";

// Widens ASCII text to UTF-16 in little-endian order. It holds for ASCII alone, since each byte
// becomes one code unit with a zero high byte. The XML declaration inside still says UTF-8, so a
// reader has to go by the byte-order mark in front.
std::string Utf16(const std::string& strAscii)
{
    std::string strBytes = "\xFF\xFE";
    for (const char c : strAscii)
    {
        strBytes += c;
        // The zero has to be added as a char: appended as a string literal it would count as an
        // empty string and add nothing.
        strBytes += '\0';
    }
    return strBytes;
}

// Gives each test a folder of its own with one open job, "Tunnel", in it. Import() writes to that
// job and Layers() reads it back, so a test may import several times and look at the result after
// each.
class TunnelProfileImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name together keep tests that run at the same time, in one process
        // or several, out of each other's folders.
        m_oDir = std::filesystem::temp_directory_path() /
                 ("lxml-tunnel-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        // The data root is moved into the test's folder before the connection opens and the job is
        // created; the order matters because both come after it.
        ODM::DbStorageC::SetDataRoot((m_oDir / "data").string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Tunnel"), ODM::DEV_LocalMemory));
        // The database object is built on the address of the connection, so the connection has to
        // outlive it; TearDown() releases them in the reverse order.
        m_poDatabase = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDatabase->OpenJob(StringC(L"Tunnel"));
    }
    void TearDown() override
    {
        m_poDatabase.reset();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }
    // The error text of a refused import; empty when it imported.
    std::string Import(const std::string& strText)
    {
        const std::string strPath = (m_oDir / "tunnel.xml").string();
        // Binary mode keeps CRLF and the zero bytes of UTF-16 as they are. The stream is a
        // temporary, so the file is flushed and closed at the end of this statement, before the
        // converter reads it.
        std::ofstream(strPath, std::ios::binary) << strText;
        LandXmlToJbX::ConverterI* poConverter = CreateLandXmlJobConverter();
        poConverter->SetInputFile(strPath.c_str());
        poConverter->SetTargetJob(m_poDatabase.get(), L"Tunnel");
        // Several tests import into the same job more than once; replacing the design keeps the
        // counts of a later import free of the layers of an earlier one.
        poConverter->SetReplaceDesign(true);
        poConverter->SetProgress(nullptr, LandXmlToJbX::ConverterI::KIND_TunnelJob);
        std::string strError;
        try
        {
            // A plain false return carries no text, so it is recorded here as a failure of the
            // test; the returned string would still be empty.
            EXPECT_TRUE(poConverter->Convert());
        }
        catch (const std::exception& oError)
        {
            strError = oError.what();
        }
        // Stands behind the catch so that the converter is released after a refused import as well
        // as after a good one.
        poConverter->Release();
        return strError;
    }
    // Layer name -> its design profiles by name.
    std::map<std::string, std::map<std::string, GMP::RefCountPtrC<KRT::StringlineC>>> Layers()
    {
        KRT::JobLoaderC oLoader;
        KRT::LayerCollectionT oLayers;
        EXPECT_TRUE(oLoader.LoadLayers(m_poDatabase.get(), m_poDatabase->GetJobPath(), oLayers, false));
        std::map<std::string, std::map<std::string, GMP::RefCountPtrC<KRT::StringlineC>>> mapLayers;
        for (size_t i = 0; i < oLayers.GetItemCount(); ++i)
        {
            GMP::RefCountPtrC<KRT::LayerC> spLayer;
            oLayers.GetItem(i, spLayer);
            EXPECT_EQ("CL", spLayer->GetCentreline()->GetStringlineName());
            // The entry is made as soon as the layer is seen, so a layer without any profile still
            // counts in the size of the map.
            auto& mapLines = mapLayers[spLayer->GetName()];
            // Lines without a vertical alignment are passed over, which leaves the design
            // profiles. Two lines of one name would share an entry, so a size checked by a test
            // counts distinct names.
            for (size_t k = 0; k < spLayer->GetStringlineCount(); ++k)
                if (spLayer->GetStringline(k)->GetPolyline().GetVerticalAlignment())
                    mapLines[spLayer->GetStringline(k)->GetStringlineName()] = spLayer->GetStringline(k);
        }
        return mapLayers;
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDatabase;
};

TEST_F(TunnelProfileImportTest, EverySurfaceOfASectionIsADesignProfileOfItsLayer)
{
    // The same sections go through in three encodings and must give the same result. The job is
    // shared by the three rounds, each replacing the design of the one before.
    for (const auto& [pszForm, strText] : {std::pair<const char*, std::string>{"LF", Tunnel(SECTIONS)},
                                           {"CRLF", Tunnel(SECTIONS, "\r\n")},
                                           {"UTF-16", Utf16(Tunnel(SECTIONS))}})
    {
        ASSERT_EQ("", Import(strText)) << pszForm;
        auto mapLayers = Layers();
        // Two layers for four surfaces: surfaces of one name at different stations share a layer,
        // also when one is a DesignCrossSectSurf and the other a CrossSectSurf, as with Floor.
        ASSERT_EQ(2u, mapLayers.size()) << pszForm;
        ASSERT_EQ(2u, mapLayers["Lining"].size()) << pszForm;
        ASSERT_EQ(2u, mapLayers["Floor"].size()) << pszForm;
        struct CaseS
        {
            const char* pszLayer;
            const char* pszName;
            double dStation;
            // Four corners closed to a ring make 4 elements; the floor's two distinct points make
            // 1.
            size_t nElements;
            double adLast[4];  // the last element: start x, y, end x, y
        };
        // The name is the surface's name and the station with three decimals. The y values are
        // heights less the centreline's: the lining at 25 has its corners at (-5, 0), (-5, 4), (5,
        // 4) and (5, 0), so the closing element runs from (5, 0) back to (-5, 0).
        const CaseS aoCases[] = {
            {"Lining", "Lining 25.000", 25.0, 4, {5, 0, -5, 0}},   // closed by closedArea
            {"Lining", "Lining 62.500", 62.5, 4, {6, 0, -6, 0}},   // closed by the first point
            {"Floor", "Floor 25.000", 25.0, 1, {-5, 0, 5, 0}},     // the repeated point skipped
            {"Floor", "Floor 62.500", 62.5, 1, {-6, 0, 6, 0}},
        };
        for (const CaseS& oCase : aoCases)
        {
            // Looking up a name that is not there adds a default entry instead of failing, so the
            // pointer is tested before it is used.
            const GMP::RefCountPtrC<KRT::StringlineC> spLine = mapLayers[oCase.pszLayer][oCase.pszName];
            ASSERT_TRUE(spLine) << pszForm << " " << oCase.pszName;
            const KRT::ChainageInfoC oInfo = spLine->GetChainageInfo();
            // A profile stands at one station, hence start and end chainage are the same.
            EXPECT_DOUBLE_EQ(oCase.dStation, oInfo.oStartChainage.GetDbl()) << oCase.pszName;
            EXPECT_DOUBLE_EQ(oCase.dStation, oInfo.oEndChainage.GetDbl()) << oCase.pszName;
            const GMP::RefCountPtrC<GMP::PolycurveC> spCurve = spLine->GetPolyline().GetVerticalAlignment();
            // Has to be an ASSERT: the count makes sure that the index of the last element below
            // is in range.
            ASSERT_EQ(oCase.nElements, spCurve->GetSegmentCount()) << oCase.pszName;
            const GMP::SegmentC* poLast = spCurve->GetSegment(oCase.nElements - 1);
            EXPECT_NEAR(oCase.adLast[0], poLast->GetFromPoint().GetX(), 1e-9) << oCase.pszName;
            EXPECT_NEAR(oCase.adLast[1], poLast->GetFromPoint().GetY(), 1e-9) << oCase.pszName;
            EXPECT_NEAR(oCase.adLast[2], poLast->GetToPoint().GetX(), 1e-9) << oCase.pszName;
            EXPECT_NEAR(oCase.adLast[3], poLast->GetToPoint().GetY(), 1e-9) << oCase.pszName;
        }
        // Heights stand above the centreline at the station: the lining's roof 4 m up.
        EXPECT_NEAR(4.0, mapLayers["Lining"]["Lining 25.000"]->GetPolyline().GetVerticalAlignment()->GetSegment(1)->GetFromPoint().GetY(), 1e-9);
    }
}

// What the import wrote, read by SQLite itself: the profile elements below the profile's
// feature in code order and the layer's members, without the library's loading.
TEST_F(TunnelProfileImportTest, TheWrittenRecordsReadBackWithoutTheLibrary)
{
    ASSERT_EQ("", Import(Tunnel(SECTIONS)));
    sqlite3* poSql = nullptr;
    // A second, read-only handle on the job's file, opened beside the library's own, so the test
    // cannot change what it checks.
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(m_poDatabase->GetJobPath().c_str(), &poSql, SQLITE_OPEN_READONLY, nullptr));
    // Returns the rows of a query with their columns as text; the queries given to it must not
    // yield NULL. A query that does not compile is reported through EXPECT, since ASSERT cannot be
    // used in a function that returns a value, and gives no rows.
    auto Rows = [&](const char* pszSql) {
        std::vector<std::vector<std::string>> vecRows;
        sqlite3_stmt* poStmt = nullptr;
        EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(poSql, pszSql, -1, &poStmt, nullptr)) << sqlite3_errmsg(poSql);
        while (sqlite3_step(poStmt) == SQLITE_ROW)
        {
            std::vector<std::string> vecRow;
            for (int i = 0; i < sqlite3_column_count(poStmt); ++i)
                vecRow.push_back(reinterpret_cast<const char*>(sqlite3_column_text(poStmt, i)));
            vecRows.push_back(vecRow);
        }
        sqlite3_finalize(poStmt);
        return vecRows;
    };
    // Takes one row per profile element, with its code and the height of its start. The codes are
    // text, so the order relies on their leading zeros.
    const auto vecElements = Rows(
        "SELECT r.code, f.value FROM features p JOIN records r ON r.owner_kind = 2 AND r.owner_id = p.id "
        "JOIN fields f ON f.record_id = r.id WHERE p.name = 'Lining 25.000' AND r.table_name = 'RoadProfElement' "
        "AND f.key = '_StartY' ORDER BY r.code");
    ASSERT_EQ(4u, vecElements.size());
    EXPECT_EQ("000000", vecElements[0][0]);
    // The lining's first element starts at its lower left corner, 100.25 - 100.25 = 0, and the
    // second at the corner above it, 104.25 - 100.25 = 4.
    EXPECT_DOUBLE_EQ(0.0, std::stod(vecElements[0][1]));
    EXPECT_DOUBLE_EQ(4.0, std::stod(vecElements[1][1]));
    const auto vecLayers = Rows("SELECT r.id FROM records r WHERE r.table_name = 'RoadLayer'");
    EXPECT_EQ(2u, vecLayers.size());
    const auto vecMembers = Rows("SELECT count(*) FROM records WHERE table_name = 'RoadLayerLine'");
    // A count gives one row even when nothing matches, so this checks that the query ran, and the
    // next line checks the number.
    ASSERT_EQ(1u, vecMembers.size());
    EXPECT_EQ("6", vecMembers[0][0]) << "two profiles and the centreline in each layer";
    sqlite3_close(poSql);
}

TEST_F(TunnelProfileImportTest, AMalformedSectionIsRefusedNamingItsElementAndLine)
{
    struct CaseS
    {
        const char* pszName;
        std::string strText;
        const char* pszExpected;
    };
    // Every text is well-formed XML, so the refusal has to come from the values: a point that
    // repeats itself, station 250 on an alignment 200 long, heights with no centreline height to
    // measure from, and numbers a double cannot hold as finite values.
    const CaseS aoCases[] = {
        {"one distinct point",
         Tunnel("<CrossSect sta=\"25\"><CrossSectSurf name=\"Lining\"><PntList2D>1 100 1 100</PntList2D></CrossSectSurf>"
                "</CrossSect>\n"),
         "fewer than two distinct points"},
        {"a station off the alignment",
         Tunnel("<CrossSect sta=\"250\"><CrossSectSurf name=\"Lining\"><PntList2D>1 100 2 100</PntList2D></CrossSectSurf>"
                "</CrossSect>\n"),
         "lies off the alignment"},
        {"no profile height",
         Tunnel("<CrossSect sta=\"25\"><CrossSectSurf name=\"Lining\"><PntList2D>1 100 2 100</PntList2D></CrossSectSurf>"
                "</CrossSect>\n",
                "\n", ""),
         "has no profile height"},
        {"a number that is not finite",
         Tunnel("<CrossSect sta=\"25\"><CrossSectSurf name=\"Lining\"><PntList2D>1 NaN 2 100</PntList2D></CrossSectSurf>"
                "</CrossSect>\n"),
         "<PntList2D>"},
        {"a number beyond any double",
         Tunnel("<CrossSect sta=\"25\"><CrossSectSurf name=\"Lining\"><PntList2D>1 1e999 2 100</PntList2D></CrossSectSurf>"
                "</CrossSect>\n"),
         "<PntList2D>"},
    };
    for (const CaseS& oCase : aoCases)
    {
        const std::string strError = Import(oCase.strText);
        // An import that went through returns an empty text, in which nothing is found, so it
        // fails here too.
        EXPECT_NE(std::string::npos, strError.find(oCase.pszExpected)) << oCase.pszName << ": " << strError;
        EXPECT_NE(std::string::npos, strError.find("line ")) << oCase.pszName << ": " << strError;
        // The cases share one job that starts empty, so a refused import must leave nothing behind
        // for any of them.
        EXPECT_TRUE(m_poDatabase->FindFeatures(20).empty()) << oCase.pszName << ": no design written";
    }
}
} // namespace

namespace
{
// The alignment's end as design programs write it, its coordinates with six decimals: the
// line's length worked out from them misses the station 200 of its last section by some
// tenths of a micrometre, short or long. The section belongs to the end all the same, with
// its chord across the alignment, and the end of the centreline keeps its height. Two
// millimetres off is another station.
TEST_F(TunnelProfileImportTest, ASectionAtTheEndOfAnAlignmentOfRoundedCoordinatesBelongsToIt)
{
    // Builds on Tunnel() and swaps its line for a diagonal one ending at pszEnd. The second
    // section stands at pszStation with its floor at 102, the height of the centreline at 200.
    const auto Diagonal = [](const char* pszEnd, const char* pszStation) {
        std::string strText = Tunnel(std::string("<CrossSect sta=\"0\"><CrossSectSurf name=\"Lining\"><PntList2D>-5 100 "
                                                 "-5 104 5 104 5 100</PntList2D></CrossSectSurf></CrossSect>\n"
                                                 "<CrossSect sta=\"") +
                                     pszStation +
                                     "\"><CrossSectSurf name=\"Lining\"><PntList2D>-5 102 -5 106 5 106 5 102</PntList2D>"
                                     "</CrossSectSurf></CrossSect>\n");
        const std::string strLine = "<Line><Start>1000 2000</Start><End>1200 2000</End></Line>";
        // The text searched for must match what Tunnel() writes character by character; if it were
        // not found, replace() would throw.
        strText.replace(strText.find(strLine), strLine.size(),
                        std::string("<Line><Start>1000.000000 2000.000000</Start><End>") + pszEnd + "</End></Line>");
        // Takes out the 13 characters of the stated length, so that the length has to come from
        // the coordinates.
        strText.replace(strText.find(" length=\"200\""), 13, "");
        return strText;
    };
    struct CaseS
    {
        const char* pszName;
        const char* pszEnd;
    };
    // 200.00000108 and 199.99999966 m long.
    for (const CaseS& oCase : {CaseS{"long", "1141.421357 2141.421357"}, CaseS{"short", "1141.421356 2141.421356"}})
    {
        SCOPED_TRACE(oCase.pszName);
        ASSERT_EQ("", Import(Diagonal(oCase.pszEnd, "200")));
        sqlite3* poSql = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(m_poDatabase->GetJobPath().c_str(), &poSql, SQLITE_OPEN_READONLY, nullptr));
        // Returns the first column of the rows. NULL becomes the word "NULL", so a vertex without
        // a height can be told from one with a height.
        const auto Column = [&](const char* pszSql) {
            std::vector<std::string> vecValues;
            sqlite3_stmt* poStmt = nullptr;
            EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(poSql, pszSql, -1, &poStmt, nullptr)) << sqlite3_errmsg(poSql);
            while (sqlite3_step(poStmt) == SQLITE_ROW)
            {
                const unsigned char* pszValue = sqlite3_column_text(poStmt, 0);
                vecValues.push_back(pszValue == nullptr ? "NULL" : reinterpret_cast<const char*>(pszValue));
            }
            sqlite3_finalize(poStmt);
            return vecValues;
        };
        const std::vector<std::string> vecHeights = Column(
            "SELECT v.height FROM vertices v JOIN features f ON f.id = v.feature_id WHERE f.name = 'CL' ORDER BY v.seq");
        // Stops the test here if there are no vertices, because back() needs at least one.
        ASSERT_FALSE(vecHeights.empty());
        EXPECT_NE("NULL", vecHeights.back()) << "a height at the centreline's end";
        // The check above does not end the test, and std::stod would throw on the word "NULL".
        if (vecHeights.back() != "NULL")
        {
            // The profile gives 102 at station 200. The line's end misses that station by about
            // 1e-6 m, which at 1 % changes the height by about 1e-8, well within the tolerance.
            EXPECT_NEAR(102.0, std::stod(vecHeights.back()), 1e-6);
        }
        EXPECT_EQ(2u, Column("SELECT v.seq FROM vertices v JOIN features f ON f.id = v.feature_id "
                             "WHERE f.name = 'Lining 200.000'")
                          .size())
            << "the end section's chord across the alignment";
        // Closed before the library loads the layers and the next import writes to the job again.
        sqlite3_close(poSql);
        EXPECT_EQ(2u, Layers()["Lining"].size());
        // The other side of the tolerance: less than a micrometre past the short line is accepted,
        // some two millimetres past either line is refused, although the section at station 0 is
        // good.
        const std::string strError = Import(Diagonal(oCase.pszEnd, "200.002"));
        EXPECT_NE(std::string::npos, strError.find("the station 200.002 lies off the alignment")) << strError;
    }
}
} // namespace
