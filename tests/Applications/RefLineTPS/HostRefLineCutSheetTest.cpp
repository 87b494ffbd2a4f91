// The demo's walk of L1's cut sheet after the survey to the line: the points listed in
// chainage order with the values of their records, the map with every point grey and the
// current one as a peg with its normal, a stake result corrected and given a new design
// height (read back from the job file with sqlite3), and the cut sheets exported as CSV and
// XML read back as other programs read them.
#include "../../Platform/Host/HostJson.h"
#include "CutSheetReaders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;
using HostJson::After;

// Runs the field program as a separate process on a temporary data folder and checks what it
// leaves behind. The suite's set-up imports the road, surveys to the line and walks the cut sheet
// once; the tests then share the recorded screens and the finished job and change neither. Screens
// show the state at their moment of the walk, whereas Sql() and Result() see the job as it stands
// at the end. A point renamed on the way therefore has its old id on earlier screens and its new
// one in every query.
constexpr unsigned BMP_GREY = 153;
// Bitmap numbers as the map's primitives report them: the grey one is expected for each point on
// layer 10, the peg for the current point on layer 9.
constexpr unsigned BMP_PEG = 241;

// Holds the one walk shared by the tests and the readers for its screens, its job file and its
// exports. Expected values are mostly computed from the job's records, with a few literals to pin
// sign and size.
class HostRefLineCutSheetTest : public ::testing::Test
{
protected:
    // The three runs build on each other in one folder: the import creates the job, the survey
    // stores its points, and the cut sheet walk needs both. A run that fails ends the set-up, so
    // the later runs don't start and no screens are read.
    static void SetUpTestSuite()
    {
        // A writable array, because mkdtemp replaces the X characters in place.
        char szTemplate[] = "/tmp/reflinecutsheet-XXXXXX";
        s_oRoot = mkdtemp(szTemplate);
        ASSERT_EQ(0, std::system((Host() + " --import-landxml " + (Demo() / "data" / "demo-road.xml").string() +
                                  " --job RefLine --device local --data " + s_oRoot.string() + " --kind data >/dev/null")
                                     .c_str()));
        ASSERT_EQ(0, std::system((Host() + " --data " + s_oRoot.string() +
                                  " --load BaselineTPS --start 10011 --meas-job RefLine --keys " +
                                  (Demo() / "refline-survey.keys").string() + " >/dev/null 2>&1")
                                     .c_str()));
        // Only this run is recorded. Its errors go to a file of their own, so that they don't mix
        // with the JSON lines read from the output.
        const std::string strCommand = Host() + " --data " + s_oRoot.string() +
                                       " --load BaselineTPS --start 10011 --meas-job RefLine --screen json --keys " +
                                       (Demo() / "refline-cutsheet.keys").string() + " >" +
                                       (s_oRoot / "out").string() + " 2>" + (s_oRoot / "err").string();
        ASSERT_EQ(0, std::system(strCommand.c_str()));
        s_vecScreens = HostJson::ReadLines(s_oRoot / "out");
    }
    static void TearDownTestSuite() { fs::remove_all(s_oRoot); }

    static std::string Host() { return std::string(FIELD_BINARY_DIR) + "/bin/fieldhost"; }
    static fs::path Demo() { return fs::path(FIELD_SOURCE_DIR) / "demo"; }
    // The query stands between double quotes in a shell command, so its SQL strings use single
    // quotes. Trailing newlines are cut off, which makes a query without rows return an empty
    // string; several rows stay separated by newlines.
    static std::string Sql(const std::string& strQuery)
    {
        const std::string strCommand = "sqlite3 " + (s_oRoot / "LocalMemory" / "RefLine.tdb").string() + " \"" +
                                       strQuery + "\" >" + (s_oRoot / "sql").string();
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        std::ifstream oIn(s_oRoot / "sql");
        std::string strOut((std::istreambuf_iterator<char>(oIn)), std::istreambuf_iterator<char>());
        while (!strOut.empty() && strOut.back() == '\n')
        {
            strOut.pop_back();
        }
        return strOut;
    }
    // A field of the point's reference-line result.
    static double Result(const std::string& strPoint, const std::string& strKey)
    {
        // Looks up the result through the point that owns it, by the point's final name. A name or
        // key that isn't in the job gives an empty answer, on which std::stod throws and the test
        // fails.
        return std::stod(Sql("select f.value from fields f join records r on r.id = f.record_id join points p on "
                             "p.id = r.owner_id where r.owner_kind = 1 and r.table_name = 'RefLineSurveyResult' and "
                             "p.name = '" +
                             strPoint + "' and f.key = '" + strKey + "'"));
    }
    static std::string Value(const Tree& oScreen, long lLine)
    {
        return HostJson::LineOf(oScreen, lLine).get<std::string>("value", "");
    }
    static std::string Label(const Tree& oScreen, long lLine)
    {
        return HostJson::LineOf(oScreen, lLine).get<std::string>("label", "");
    }
    static std::vector<std::vector<std::string>> Rows(const Tree& oScreen)
    {
        std::vector<std::vector<std::string>> vecRows;
        const Tree oTable = HostJson::LineOf(oScreen, 0);
        for (const auto& oRow : HostJson::ChildOrEmpty(oTable, "rows"))
        {
            std::vector<std::string> vecCells;
            for (const auto& oCell : oRow.second.get_child("cells"))
            {
                vecCells.push_back(oCell.second.get_value<std::string>());
            }
            vecRows.push_back(vecCells);
        }
        return vecRows;
    }
    // A primitive reduced to what the tests compare: dX and dY are its first coordinate only, and
    // nCoords tells a single symbol from a line with two ends.
    struct DrawnS
    {
        unsigned unBitmap;
        double dX;
        double dY;
        unsigned long ulPattern;
        size_t nCoords;
    };
    // Keeps the order in which the primitives were reported, on which the check of the peg and its
    // normal relies. Each primitive on the layer must have at least one coordinate pair, as the
    // first is read without a check.
    static std::vector<DrawnS> Drawn(const Tree& oScreen, long lLayer)
    {
        std::vector<DrawnS> vecDrawn;
        // Held as a copy, because the default Tree() is a temporary that ends with this statement.
        const Tree oPrimitives = oScreen.get_child("screen.map.primitives", Tree());
        for (const auto& oEntry : oPrimitives)
        {
            if (oEntry.second.get<long>("layer") != lLayer)
            {
                continue;
            }
            const Tree& oCoords = oEntry.second.get_child("coords");
            const Tree& oFirst = oCoords.begin()->second;
            vecDrawn.push_back({oEntry.second.get<unsigned>("bitmap"), oFirst.begin()->second.get_value<double>(),
                                std::next(oFirst.begin())->second.get_value<double>(),
                                oEntry.second.get<unsigned long>("pattern"), oCoords.size()});
        }
        return vecDrawn;
    }
    static std::string Text(const fs::path& oFile)
    {
        std::ifstream oIn(oFile);
        return std::string((std::istreambuf_iterator<char>(oIn)), std::istreambuf_iterator<char>());
    }

    static fs::path s_oRoot;
    static std::vector<Tree> s_vecScreens;
};

fs::path HostRefLineCutSheetTest::s_oRoot;
std::vector<Tree> HostRefLineCutSheetTest::s_vecScreens;

TEST_F(HostRefLineCutSheetTest, TheWalkIsQuiet)
{
    // An empty recording would let the loop below pass without having checked anything.
    ASSERT_FALSE(s_vecScreens.empty());
    HostJson::ExpectQuietWalk(s_vecScreens);
    for (const Tree& oScreen : s_vecScreens)
    {
        // Screens that don't report the field count as taken; only an explicit false fails, with
        // the command named in the message.
        EXPECT_TRUE(oScreen.get<bool>("taken", true)) << oScreen.get<std::string>("command", "");
    }
}

TEST_F(HostRefLineCutSheetTest, TheListHoldsTheSurveyedPointsByChainageWithTheirRecordsValues)
{
    const Tree& oList = After(s_vecScreens, "SHIFT F3");
    EXPECT_EQ("Cut sheet", oList.get<std::string>("screen.dialog.title"));
    const std::vector<std::vector<std::string>> vecRows = Rows(oList);
    ASSERT_EQ(2u, vecRows.size());
    // Both at 30 m; the one read later from the job (2, on the left, below the line) first.
    // The job is read after the walk, which renamed 2 to 2A.
    for (size_t n = 0; n < vecRows.size(); ++n)
    {
        const std::string strPoint = n == 0 ? "2A" : "1";
        EXPECT_EQ("0+030.000", vecRows[n][0]);
        EXPECT_EQ(HostJson::Format3(Result(strPoint, "_StakedOffset")), vecRows[n][1]);
        // The survey keeps measured minus line: a point above the line is cut.
        const double dStored = Result(strPoint, "_SAO_DeltaHt");
        // The sign becomes a letter and the number loses it: -0.100 in the record is listed as
        // F0.100, and 0.150 as C0.150.
        EXPECT_EQ((dStored > 0.0 ? "C" : "F") + HostJson::Format3(std::fabs(dStored)), vecRows[n][2]) << strPoint;
    }
    // Literals next to the computed values, so that a wrong height in both the record and the list
    // can't pass unnoticed.
    EXPECT_EQ("F0.100", vecRows[0][2]);
    EXPECT_EQ("C0.150", vecRows[1][2]);
    EXPECT_EQ(3u, HostJson::LineOf(oList, 0).get_child("views").size());
}

TEST_F(HostRefLineCutSheetTest, TheMapDrawsEveryPointGreyAndTheCurrentOneAsAPegWithItsNormal)
{
    const Tree& oMap = After(s_vecScreens, "DUMP");
    const std::vector<DrawnS> vecBack = Drawn(oMap, 10);
    ASSERT_EQ(2u, vecBack.size());
    // Positions are compared as whole centimetres, since the map's coordinates need not equal the
    // record's to the last digit: 2023.714 becomes 202371. The set serves twice, to find the
    // points on the grey layer and to prove them absent from the job's point layer.
    std::set<std::pair<long, long>> setRecorded;
    for (const char* pszPoint : {"1", "2A"})
    {
        setRecorded.insert({std::lround(Result(pszPoint, "_SAO_East") * 100.0), std::lround(Result(pszPoint, "_SAO_North") * 100.0)});
    }
    for (const DrawnS& oPoint : vecBack)
    {
        EXPECT_EQ(BMP_GREY, oPoint.unBitmap);
        EXPECT_EQ(1u, setRecorded.count({std::lround(oPoint.dX * 100.0), std::lround(oPoint.dY * 100.0)}));
    }
    // The job's own point layer leaves the staked points to the grey squares, and still
    // draws the job's other points (the station).
    const std::vector<DrawnS> vecJobPoints = Drawn(oMap, 1);
    // Without a point on this layer the following loop would have nothing to test.
    EXPECT_FALSE(vecJobPoints.empty());
    for (const DrawnS& oPoint : vecJobPoints)
    {
        EXPECT_EQ(0u, setRecorded.count({std::lround(oPoint.dX * 100.0), std::lround(oPoint.dY * 100.0)}))
            << oPoint.dX << " " << oPoint.dY;
    }
    // The order matters here: the peg is read as the first primitive and the normal as the second.
    const std::vector<DrawnS> vecCurrent = Drawn(oMap, 9);
    ASSERT_EQ(2u, vecCurrent.size()) << "the peg and its normal";
    EXPECT_EQ(BMP_PEG, vecCurrent[0].unBitmap);
    EXPECT_NEAR(Result("2A", "_SAO_East"), vecCurrent[0].dX, 0.01);
    EXPECT_NEAR(Result("2A", "_SAO_North"), vecCurrent[0].dY, 0.01);
    // A pattern with all 32 bits set has no gaps, so any other value counts as dashed. The two
    // coordinates make the normal one straight piece.
    EXPECT_NE(0xFFFFFFFFUL, vecCurrent[1].ulPattern) << "the normal is dashed";
    EXPECT_EQ(2u, vecCurrent[1].nCoords);
    EXPECT_FALSE(Drawn(oMap, 8).empty()) << "L1 drawn";
    EXPECT_EQ("Ch 0+030.000  Offs -2.000  F 0.100", Value(oMap, 1));
    // F5 moves on to the other point at the same chainage: the offset changes from 2 m left,
    // written as negative, to 2 m right, and the fill becomes a cut.
    EXPECT_EQ("Ch 0+030.000  Offs 2.000  C 0.150", Value(After(s_vecScreens, "F5"), 1));
    const std::string strPicture = Text(s_oRoot / oMap.get<std::string>("picture"));
    EXPECT_NE(std::string::npos, strPicture.find("sym-peg"));
    EXPECT_NE(std::string::npos, strPicture.find("sym-measured-grey"));
    // The closing quote belongs to the search text: without it the symbol's name would also match
    // the beginning of sym-measured-grey, which has to be present.
    EXPECT_EQ(std::string::npos, strPicture.find("#sym-measured\"")) << "no staked point drawn twice";
    // Each grey square carries its point's id, as the list names it (2 is given the id 2A
    // after the map, in its stake result).
    for (const char* pszPoint : {"1", "2"})
        EXPECT_TRUE(std::regex_search(strPicture, std::regex(std::string("data-layer=\"10\" data-tag=\"0\"><text class=\"label\"[^>]*>") +
                                                             pszPoint + "</text>")))
            << pszPoint;
}

TEST_F(HostRefLineCutSheetTest, TheStakeResultShowsTheRecordAndStoresTheCorrections)
{
    const Tree& oGeneral = After(s_vecScreens, "F3");
    EXPECT_EQ("Stake result", oGeneral.get<std::string>("screen.dialog.title"));
    // This screen was taken before the point was renamed, so it shows 2 while the queries ask for
    // 2A.
    EXPECT_EQ("2", Value(oGeneral, 150));
    EXPECT_EQ(HostJson::Format3(Result("2A", "_StakedOffset")), Value(oGeneral, 3));
    const double dMeasured = Result("2A", "_SAO_OrthoHeight");
    // The record keeps measured minus line, so the line's height is measured minus that
    // difference. With -0.100 the line lies 0.100 above the point, which the page shows as a fill
    // of 0.100.
    const double dLine = dMeasured - Result("2A", "_SAO_DeltaHt");
    EXPECT_EQ(HostJson::Format3(dMeasured), Value(oGeneral, 5));
    EXPECT_EQ(HostJson::Format3(dLine), Value(oGeneral, 4)) << "the line's height at the point";
    EXPECT_EQ("Fill", Label(oGeneral, 6));
    EXPECT_EQ("0.100", Value(oGeneral, 6));
    EXPECT_EQ("Coordinates", HostJson::ActiveTab(After(s_vecScreens, "RIGHT", 2)));
    EXPECT_EQ(HostJson::Format3(Result("2A", "_SAO_East")), Value(After(s_vecScreens, "RIGHT", 2), 14));

    // The id and the annotation stored on the point; nothing else of the job changed.
    EXPECT_EQ("", Sql("select name from points where name = '2'"));
    EXPECT_EQ("kerb face", Sql("select f.value from fields f join records r on r.id = f.record_id join points p on "
                               "p.id = r.owner_id where r.table_name = 'TechnicalPointResult' and p.name = '2A' and "
                               "f.key = '_Annotation1'"));
    // The new design height 0.25 above the line's: a new point with a result of its own,
    // stored with the survey's sign (measured minus the design).
    EXPECT_NEAR(dLine + 0.25, Result("2A1", "_SAO_DOrthoHt"), 1e-6);
    // The higher design adds to the fill: -0.100 against the line becomes -0.100 - 0.25 = -0.350,
    // which the annotation and the list write as F0.350.
    EXPECT_NEAR(dMeasured - (dLine + 0.25), Result("2A1", "_SAO_DeltaHt"), 1e-6);
    EXPECT_NEAR(Result("2A", "_SAO_DeltaHt"), dMeasured - dLine, 1e-9) << "the original keeps its result";
    EXPECT_EQ("STA0+030.000 L2.000 F0.350", Sql("select annotation from points where name = '2A1'"));
    const std::vector<std::vector<std::string>> vecRows = Rows(After(s_vecScreens, "F1", 5));
    ASSERT_EQ(3u, vecRows.size()) << "the list holds the new point";
    // The new point has the same chainage and offset as 2A and is listed first, ahead of both
    // surveyed points.
    EXPECT_EQ("F0.350", vecRows[0][2]);
}

TEST_F(HostRefLineCutSheetTest, TheExportedCutSheetsReadBackWithTheJobsValues)
{
    const fs::path oCsv = s_oRoot / "SDCard" / "Data" / "L1.csv";
    const fs::path oXml = s_oRoot / "SDCard" / "Data" / "L1.xml";
    ASSERT_TRUE(fs::exists(oCsv));
    ASSERT_TRUE(fs::exists(oXml));
    // The checks that the files exist come first, so they still count where the tools for reading
    // them are missing.
    if (!TestSupport::HasPython() || !TestSupport::HasXmllint())
    {
        GTEST_SKIP() << "python3 or xmllint missing";
    }
    const std::vector<std::vector<std::string>> vecCsv = TestSupport::ReadCsvWithPython(oCsv.string());
    // One heading row and three points, as the point with the new design height is exported too.
    ASSERT_EQ(4u, vecCsv.size());
    // Filed by the point id in column 15, so the checks below don't depend on the row order. The
    // heading row is left out here, but its width is checked like the others.
    std::map<std::string, std::vector<std::string>> mapByName;
    for (size_t n = 0; n < vecCsv.size(); ++n)
    {
        EXPECT_EQ(31u, vecCsv[n].size()) << n;
        if (n > 0)
        {
            mapByName[vecCsv[n][15]] = vecCsv[n];
        }
    }
    std::set<std::string> setNames;
    for (const auto& oEntry : mapByName)
    {
        setNames.insert(oEntry.first);
    }
    // Has to stop the test when a name is missing: operator[] on the map would add an empty row
    // for it, and reading a column of that row would run past its end.
    ASSERT_EQ((std::set<std::string>{"1", "2A", "2A1"}), setNames);
    EXPECT_EQ("kerb face", mapByName["2A"][27]);
    // Column 8 holds the height the point is compared with: the new design height for 2A1, the
    // line's own height for the two points checked in the loop below.
    EXPECT_EQ(HostJson::Format3(Result("2A1", "_SAO_DOrthoHt")), mapByName["2A1"][8]);
    EXPECT_EQ(HostJson::Format3(Result("1", "_StakedOffset")), mapByName["1"][3]);
    // A point measured to the line is set against its foot on the line: at its own station,
    // the line's height there, the foot's coordinates and the way to it.
    for (const char* pszPoint : {"1", "2A"})
    {
        const std::vector<std::string>& vecRow = mapByName[pszPoint];
        EXPECT_EQ("0+030.000|0+030.000|0+000.000", vecRow[0] + "|" + vecRow[1] + "|" + vecRow[2]) << pszPoint;
        const double dMeasured = Result(pszPoint, "_SAO_OrthoHeight");
        EXPECT_EQ(HostJson::Format3(dMeasured - Result(pszPoint, "_SAO_DeltaHt")), vecRow[8]) << pszPoint;
        const double dFootNorth = Result(pszPoint, "_BasePtNorth");
        const double dFootEast = Result(pszPoint, "_BasePtEast");
        // The difference is foot minus point, so it leads from the point to the line: a foot at
        // north 5020.000 and a point at 5018.000 give 2.000 in column 20. East follows the same
        // rule in columns 22 and 23.
        EXPECT_EQ(HostJson::Format3(dFootNorth) + "|" + HostJson::Format3(dFootNorth - Result(pszPoint, "_SAO_North")),
                  vecRow[19] + "|" + vecRow[20])
            << pszPoint;
        EXPECT_EQ(HostJson::Format3(dFootEast) + "|" + HostJson::Format3(dFootEast - Result(pszPoint, "_SAO_East")),
                  vecRow[22] + "|" + vecRow[23])
            << pszPoint;
    }

    // xmllint ends with 0 only when the file parses, so this checks that it is well formed before
    // its elements are counted.
    EXPECT_EQ(0, std::system(("xmllint --noout " + oXml.string()).c_str()));
    size_t nPoints = 0;
    for (const TestSupport::XmlElementS& oElement : TestSupport::ReadXmlWithPython(oXml.string()))
    {
        nPoints += oElement.strTag == "StakedPoint" ? 1 : 0;
    }
    EXPECT_EQ(3u, nPoints);
    // The third export found the file and was answered NO: nothing written.
    const Tree& oQuestion = After(s_vecScreens, "(message box)", 3);
    EXPECT_EQ(8171, oQuestion.get<long>("screen.box.number", 0));
    // After the answer the export page is still the one shown.
    EXPECT_EQ("Export Cut Sheet", After(s_vecScreens, "F1", 8).get<std::string>("screen.dialog.title"));
    EXPECT_EQ(8181, After(s_vecScreens, "(message box)", 1).get<long>("screen.box.number", 0));
}
} // namespace
