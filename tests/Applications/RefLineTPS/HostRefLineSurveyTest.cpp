// The demo's walk of measuring to the reference line with the total station: the values the
// pages show against L1 as the demo road file defines it (plane geometry of its first
// straight), the map's line, target and normal, and the records read from the job file as
// other programs read them.
#include "../../Platform/Host/HostJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;
using HostJson::After;

struct PointS
{
    double dEast;
    double dNorth;
    double dHeight;
};

class HostRefLineSurveyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemplate[] = "/tmp/reflinesurvey-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        ASSERT_EQ(0, std::system((Host() + " --import-landxml " + (Demo() / "data" / "demo-road.xml").string() +
                                  " --job RefLine --device local --data " + m_oRoot.string() + " --kind data >/dev/null")
                                     .c_str()));
    }
    void TearDown() override { fs::remove_all(m_oRoot); }

    static std::string Host() { return std::string(FIELD_BINARY_DIR) + "/bin/fieldhost"; }
    static fs::path Demo() { return fs::path(FIELD_SOURCE_DIR) / "demo"; }

    std::vector<Tree> Walk(const char* pszKeys = "refline-survey.keys")
    {
        const std::string strCommand = Host() + " --data " + m_oRoot.string() +
                                       " --load BaselineTPS --start 10011 --meas-job RefLine --screen json --keys " +
                                       (Demo() / pszKeys).string() + " >" + (m_oRoot / "out").string() +
                                       " 2>" + (m_oRoot / "err").string();
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        std::vector<Tree> vecScreens = HostJson::ReadLines(m_oRoot / "out");
        for (const Tree& oScreen : vecScreens)
        {
            const std::string strCommand = oScreen.get<std::string>("command", "");
            EXPECT_TRUE(oScreen.get<bool>("taken", true)) << strCommand;
            EXPECT_EQ(0, oScreen.get<long>("screen.assertions", 0)) << strCommand;
        }
        return vecScreens;
    }
    static std::string Value(const Tree& oScreen, long lLine)
    {
        return HostJson::LineOf(oScreen, lLine).get<std::string>("value", "");
    }
    // The map's value lines: chainage or distance, offset, cut or fill.
    static std::string Distances(const Tree& oScreen) { return Value(oScreen, 0); }
    // The captions of the twelve keys, "-" for a cleared key.
    static std::string Keys(const Tree& oScreen)
    {
        std::string strKeys;
        for (const auto& oKey : HostJson::ChildOrEmpty(oScreen, "screen.keys"))
        {
            const std::string strCaption = oKey.second.get<std::string>("caption", "");
            strKeys += (strKeys.empty() ? "" : " ") + (strCaption.empty() ? std::string("-") : strCaption);
        }
        return strKeys;
    }
    // The drawn line's pieces: width, dashed, arrowed.
    static std::vector<std::tuple<int, bool, bool>> LinePieces(const Tree& oScreen)
    {
        std::vector<std::tuple<int, bool, bool>> vecPieces;
        for (const auto& oEntry : HostJson::ChildOrEmpty(oScreen, "screen.map.primitives"))
        {
            if (oEntry.second.get<long>("layer") == 4)
            {
                vecPieces.emplace_back(oEntry.second.get<int>("width"),
                                       oEntry.second.get<unsigned long>("pattern") != 0xFFFFFFFFUL,
                                       oEntry.second.get<bool>("arrow", false));
            }
        }
        return vecPieces;
    }
    static bool HasPrimitive(const Tree& oScreen, long lLayer, long lTag)
    {
        for (const auto& oEntry : HostJson::ChildOrEmpty(oScreen, "screen.map.primitives"))
        {
            if (oEntry.second.get<long>("layer") == lLayer && oEntry.second.get<long>("tag") == lTag)
            {
                return true;
            }
        }
        return false;
    }
    std::string Sql(const std::string& strQuery) const
    {
        const std::string strCommand = "sqlite3 " + (m_oRoot / "LocalMemory" / "RefLine.tdb").string() + " \"" +
                                       strQuery + "\" >" + (m_oRoot / "sql").string();
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        std::ifstream oIn(m_oRoot / "sql");
        return std::string(std::istreambuf_iterator<char>(oIn), std::istreambuf_iterator<char>());
    }
    double SqlNumber(const std::string& strQuery) const { return std::stod(Sql(strQuery)); }
    // The prisms of the walk, in their order.
    static std::vector<PointS> Prisms()
    {
        std::ifstream oKeys(Demo() / "refline-survey.keys");
        std::vector<PointS> vecPrisms;
        std::string strLine;
        while (std::getline(oKeys, strLine))
        {
            std::istringstream oIn(strLine);
            std::string strCommand;
            PointS oPoint{};
            if (oIn >> strCommand && (strCommand == "PRISM" || strCommand == "MOVE") &&
                oIn >> oPoint.dEast >> oPoint.dNorth >> oPoint.dHeight)
            {
                vecPrisms.push_back(oPoint);
            }
        }
        return vecPrisms;
    }
    // L1's first straight from the road file (LandXML: northing before easting) and its
    // height at the start.
    static void FirstStraight(PointS& oStart, PointS& oEnd, double& dStartHeight, double& dGrade)
    {
        std::ifstream oIn(Demo() / "data" / "demo-road.xml");
        const std::string strXml((std::istreambuf_iterator<char>(oIn)), std::istreambuf_iterator<char>());
        const std::string strL1 = strXml.substr(strXml.find("<Alignment name=\"L1\""));
        std::smatch oLine;
        ASSERT_TRUE(std::regex_search(strL1, oLine,
                                      std::regex("<Start>([0-9.]+) ([0-9.]+)</Start><End>([0-9.]+) ([0-9.]+)</End>")));
        oStart = {std::stod(oLine[2]), std::stod(oLine[1]), 0.0};
        oEnd = {std::stod(oLine[4]), std::stod(oLine[3]), 0.0};
        std::smatch oPvi;
        ASSERT_TRUE(std::regex_search(strL1, oPvi, std::regex("<PVI>0.000000 ([0-9.]+)</PVI>\\s*<ParaCurve[^>]*>([0-9.]+) ([0-9.]+)<")));
        dStartHeight = std::stod(oPvi[1]);
        dGrade = (std::stod(oPvi[3]) - dStartHeight) / std::stod(oPvi[2]);
    }

    fs::path m_oRoot;
};

std::string Fixed(double dValue)
{
    char szText[32];
    std::snprintf(szText, sizeof(szText), "%.3f", std::fabs(dValue) < 5e-4 ? 0.0 : dValue);
    return szText;
}

TEST_F(HostRefLineSurveyTest, PointsMeasuredToTheLineShowAndKeepTheirPlaceAgainstIt)
{
    PointS oStart{};
    PointS oEnd{};
    double dStartHeight = 0.0;
    double dGrade = 0.0;
    FirstStraight(oStart, oEnd, dStartHeight, dGrade);
    const double dLength = std::hypot(oEnd.dEast - oStart.dEast, oEnd.dNorth - oStart.dNorth);
    const double dUe = (oEnd.dEast - oStart.dEast) / dLength;
    const double dUn = (oEnd.dNorth - oStart.dNorth) / dLength;
    const std::vector<PointS> vecPrisms = Prisms();
    ASSERT_EQ(3u, vecPrisms.size());
    // Along the straight and to its right (positive), and above the line's grade.
    auto fnAlong = [&](const PointS& p) { return (p.dEast - oStart.dEast) * dUe + (p.dNorth - oStart.dNorth) * dUn; };
    auto fnOffset = [&](const PointS& p) { return (p.dEast - oStart.dEast) * dUn - (p.dNorth - oStart.dNorth) * dUe; };
    auto fnAbove = [&](const PointS& p) { return p.dHeight - (dStartHeight + dGrade * fnAlong(p)); };

    const std::vector<Tree> vecScreens = Walk();
    ASSERT_FALSE(vecScreens.empty());
    // Idle, the instrument with the distance keys: measure and store, distance, store, the
    // settings, the point ids' switch, quit; while the distance runs only stop and store.
    EXPECT_EQ("ALL DIST REC - - - - CONF - - INDIV QUIT", Keys(After(vecScreens, "PRISM 2023.7142 5018.4360 100.6654 0")));
    EXPECT_EQ("STOP - REC - - - - - - - - -", Keys(After(vecScreens, "F2")));
    // SHIFT F5 switches the point ids to individual and back; the laser pointer stays off.
    EXPECT_EQ("ALL DIST REC - - - - CONF - - RUN QUIT", Keys(After(vecScreens, "SHIFT F5")));
    EXPECT_FALSE(After(vecScreens, "SHIFT F5").get<bool>("screen.instrument.laser"));
    EXPECT_EQ("ALL DIST REC - - - - CONF - - INDIV QUIT", Keys(After(vecScreens, "SHIFT F5", 2)));
    const Tree& oFirst = After(vecScreens, "WAIT 1500");
    EXPECT_EQ("Measure to Line", oFirst.get<std::string>("screen.dialog.title"));
    EXPECT_EQ(Fixed(fnAlong(vecPrisms[0])), Value(oFirst, 42));
    EXPECT_EQ("30.000", Value(oFirst, 42));
    EXPECT_EQ(Fixed(fnOffset(vecPrisms[0])), Value(oFirst, 20));
    EXPECT_EQ(Fixed(fnAbove(vecPrisms[0])), Value(oFirst, 39));
    // The info page has the help of the stake-out's info page.
    EXPECT_EQ(434, After(vecScreens, "RIGHT").get<long>("screen.dialog.help.id", 0));
    // The map: L1 drawn, the target and its normal; the distances with the cut.
    const Tree& oMap = After(vecScreens, "DUMP", 2);
    // The whole of L1, its five elements, the arrow at its end.
    using PieceT = std::tuple<int, bool, bool>;
    EXPECT_EQ((std::vector<PieceT>{{3, false, false}, {3, false, false}, {3, false, false}, {3, false, false},
                                   {3, false, true}}),
              LinePieces(oMap));
    EXPECT_TRUE(HasPrimitive(oMap, 5, 0));
    EXPECT_TRUE(HasPrimitive(oMap, 5, 2));
    EXPECT_EQ("Dist 30.000  Offs 2.000  C " + Fixed(fnAbove(vecPrisms[0])), Distances(oMap));
    // The other side: left and below the line, fill.
    const Tree& oOther = After(vecScreens, "DUMP", 3);
    EXPECT_EQ("Dist 30.000  Offs " + Fixed(fnOffset(vecPrisms[1])) + "  F " + Fixed(-fnAbove(vecPrisms[1])),
              Distances(oOther));
    // Chainages switched on: the map's first line.
    EXPECT_EQ("Ch 0+030.000  Offs -2.000  F 0.100", Distances(After(vecScreens, "DUMP", 4)));
    // Back from the settings the survey page follows the next distance.
    EXPECT_EQ(Fixed(fnAlong(vecPrisms[1])), Value(After(vecScreens, "WAIT 1500", 4), 40));
    // Height mode 2: the defined height typed, the delta height against it at once.
    const Tree& oDefined = After(vecScreens, "TEXT 100.5");
    EXPECT_EQ("100.500", Value(oDefined, 49));
    EXPECT_EQ(Fixed(vecPrisms[1].dHeight - 100.5), Value(oDefined, 39));
    // Segment and slope: the chord after the first straight, the prism 1 m above it.
    const Tree& oSlope = After(vecScreens, "DUMP", 5);
    EXPECT_EQ("2.000", Value(oSlope, 20));
    EXPECT_EQ("2.000", Value(oSlope, 57));
    EXPECT_EQ("1:2.000", Value(oSlope, 15));
    // The segment alone with its arrow, and its two dashed extensions in the segment's colour.
    EXPECT_EQ((std::vector<PieceT>{{3, false, true}, {1, true, false}, {1, true, false}}),
              LinePieces(After(vecScreens, "DUMP", 6)));
    std::set<unsigned long> setColours;
    for (const auto& oEntry : HostJson::ChildOrEmpty(After(vecScreens, "DUMP", 6), "screen.map.primitives"))
    {
        if (oEntry.second.get<long>("layer") == 4)
            setColours.insert(oEntry.second.get<unsigned long>("colour"));
    }
    EXPECT_EQ(1u, setColours.size());
    const std::string strSegment = Distances(After(vecScreens, "DUMP", 6));
    EXPECT_EQ(0u, strSegment.find("Ch 0+" + Fixed(dLength + 0.763).substr(0, 7))) << strSegment;
    EXPECT_EQ("no application runs", vecScreens.back().get<std::string>("screen.state", "no application runs"));

    // The job: one ApplRefLine object for each use of a line, each with its settings.
    EXPECT_EQ("ApplRefLine|2|10011\nApplRefLine|2|10011\n",
              Sql("select name, version, type from applications order by id"));
    EXPECT_EQ("Measure Points|RefLine|RefLine|0.0|537.899\nMeasure Points|Line|RefLine|0.0|1.529\n",
              Sql("select m.value, t.value, j.value, c.value, printf('%.3f', l.value) from records r "
                  "join fields m on m.record_id = r.id and m.key = '_Method' "
                  "join fields t on t.record_id = r.id and t.key = '_RefLineType' "
                  "join fields j on j.record_id = r.id and j.key = '_CtrlJobName' "
                  "join fields c on c.record_id = r.id and c.key = '_RefChainage' "
                  "join fields l on l.record_id = r.id and l.key = '_LineLength' "
                  "where r.table_name = 'RefLineApplSettings' order by r.owner_id"));
    // The two points of task Line: every field the survey writes, with the survey's signs.
    const std::string strPoints = "select p.id from points p join records r on r.owner_id = p.id and r.owner_kind = 1 "
                                  "and r.table_name = 'RefLineSurveyResult' order by p.id";
    const std::string strIds = Sql(strPoints);
    ASSERT_EQ(2, std::count(strIds.begin(), strIds.end(), '\n')) << strIds;
    for (int n = 0; n < 2; ++n)
    {
        SCOPED_TRACE(n);
        const std::string strField = "select f.value from fields f join records r on r.id = f.record_id where "
                                     "r.table_name = 'RefLineSurveyResult' and r.owner_id = (" +
                                     strPoints + " limit 1 offset " + std::to_string(n) + ") and f.key = '";
        auto fnField = [&](const char* pszKey) { return SqlNumber(strField + pszKey + "'"); };
        const PointS& oPrism = vecPrisms[n];
        EXPECT_NEAR(fnOffset(oPrism), fnField("_StakedOffset"), 1e-3);
        EXPECT_NEAR(fnAlong(oPrism), fnField("_StakedDistStart"), 1e-3);
        EXPECT_NEAR(537.899 - fnAlong(oPrism), fnField("_StakedDistEnd"), 2e-3);
        EXPECT_NEAR(fnAbove(oPrism), fnField("_SAO_DeltaHt"), 1e-3);
        EXPECT_NEAR(std::fabs(fnAbove(oPrism)), fnField("_SAO_AbsDeltaHt"), 1e-3);
        EXPECT_NEAR(fnAbove(oPrism), fnField("_StakedHtOffset"), 1e-3);
        EXPECT_NEAR(fnAlong(oPrism), fnField("_StakedChainage"), 1e-3);
        EXPECT_NEAR(0.0, fnField("_DesignChainage"), 1e-9);
        EXPECT_NEAR(oPrism.dEast, fnField("_SAO_East"), 1e-4);
        EXPECT_NEAR(oPrism.dNorth, fnField("_SAO_North"), 1e-4);
        EXPECT_NEAR(oPrism.dHeight, fnField("_SAO_OrthoHeight"), 1e-4);
        EXPECT_NEAR(oStart.dEast + dUe * fnAlong(oPrism), fnField("_BasePtEast"), 1e-3);
        EXPECT_NEAR(oStart.dNorth + dUn * fnAlong(oPrism), fnField("_BasePtNorth"), 1e-3);
        EXPECT_NEAR(oPrism.dHeight - dStartHeight, fnField("_DeltaHtStart"), 1e-3);
        EXPECT_EQ("TPS\n", Sql("select f.value from fields f join records r on r.id = f.record_id where "
                               "r.table_name = 'RefLineSurveyResult' and r.owner_id = (" +
                               strPoints + " limit 1 offset " + std::to_string(n) + ") and f.key = '_SAO_InstrGroup'"));
        // No slope in task Line.
        EXPECT_EQ("", Sql(strField + "_DesginSlp'"));
    }
    // The annotations: chainage, side and cut or fill.
    EXPECT_EQ("STA0+030.000 R2.000 C0.150\nSTA0+030.000 L2.000 F0.100\n",
              Sql("select annotation from points where id in (" + strPoints + ")"));
}

// In height mode 2 the defined height typed gives the delta height; the line emptied takes
// the defined height away, and with it the delta height.
TEST_F(HostRefLineSurveyTest, TheDefinedHeightEmptiedLeavesNoDeltaHeight)
{
    const fs::path oKeys = m_oRoot / "defined.keys";
    std::ofstream(oKeys) << "TEXT RefLine\nF1\nSELECT 1\nF1\nTEXT L1\nDOWN\nSELECT 2\nF1\n"
                            "STATION S1 2010 5030 100 1.5 0\nPRISM 2023.7142 5018.4360 100.6654 0\nF2\nWAIT 1500\n"
                            "DOWN\nDOWN\nTEXT 100.5\nTEXT\nSHIFT F6\n";
    const std::vector<Tree> vecScreens = Walk(oKeys.c_str());
    ASSERT_FALSE(vecScreens.empty());
    const Tree& oDefined = After(vecScreens, "TEXT 100.5");
    EXPECT_EQ("100.500", Value(oDefined, 49));
    EXPECT_EQ("0.165", Value(oDefined, 39));
    const Tree& oEmptied = After(vecScreens, "TEXT");
    EXPECT_TRUE(oEmptied.get<bool>("taken", false));
    EXPECT_EQ("", Value(oEmptied, 49));
    EXPECT_EQ("", Value(oEmptied, 39));
}

// F1 stopped before its distance came stores nothing, and the distance F2 takes after it is
// shown, not stored.
TEST_F(HostRefLineSurveyTest, AMeasureAndStoreStoppedLeavesTheNextDistanceUnstored)
{
    const fs::path oKeys = m_oRoot / "stopped.keys";
    std::ofstream(oKeys) << "TEXT RefLine\nF1\nSELECT 1\nF1\nTEXT L1\nF1\nSTATION S1 2010 5030 100 1.5 0\n"
                            "PRISM 2023.7142 5018.4360 100.6654 0\nF1\nF1\nF2\nWAIT 1500\nSHIFT F6\n";
    const std::vector<Tree> vecScreens = Walk(oKeys.c_str());
    ASSERT_FALSE(vecScreens.empty());
    EXPECT_EQ("30.000", Value(After(vecScreens, "WAIT 1500"), 42));
    EXPECT_EQ("0\n", Sql("select count(*) from records where table_name = 'RefLineSurveyResult'"));
}

TEST_F(HostRefLineSurveyTest, AveragedPointsAndDistancesAreStoredWithTheirResults)
{
    const std::vector<Tree> vecScreens = Walk("refline-survey-averaging.keys");
    ASSERT_FALSE(vecScreens.empty());
    // SHIFT F2 follows the averaging's mode: the averaging by the mean, off (the settings).
    EXPECT_EQ("ALL DIST REC - - - - AVG - - INDIV QUIT", Keys(After(vecScreens, "AVERAGING 0 0.02")));
    EXPECT_EQ("ALL DIST REC - - - - CONF - - INDIV QUIT", Keys(After(vecScreens, "AVERAGING 2")));
    // The second store of 31 beyond the limit: averaging starts on the averaged point's page.
    const Tree& oAveraged = After(vecScreens, "F3", 2);
    EXPECT_EQ("Averaging starts.", oAveraged.get<std::string>("screen.info"));
    EXPECT_EQ("Point averaging", oAveraged.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("Point averaging", After(vecScreens, "SHIFT F2").get<std::string>("screen.dialog.title"));
    // The averaged distance: its page while it runs, the survey once F2 finished and stored it.
    EXPECT_EQ("Distance averaging", After(vecScreens, "WAIT 3000").get<std::string>("screen.dialog.title"));
    const Tree& oStored = After(vecScreens, "WAIT 500");
    EXPECT_EQ("Measure to Line", oStored.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("30.050", Value(oStored, 42));
    // Three points, each with its result; the last under the id the screen still showed.
    EXPECT_EQ("31|0+030.000\n31|0+030.050\n31|0+030.050\n",
              Sql("select p.name, f.value from points p join records r on r.owner_id = p.id and r.owner_kind = 1 and "
                  "r.table_name = 'RefLineSurveyResult' join fields f on f.record_id = r.id and f.key = '_SAO_ChainStr' "
                  "order by p.id"));
}

TEST_F(HostRefLineSurveyTest, TheAveragingThatAsksFirstCountsTheMeasurementsAndStaysOnWhenItsViewIsLeft)
{
    const std::vector<Tree> vecScreens = Walk("refline-survey-confirm.keys");
    ASSERT_FALSE(vecScreens.empty());
    const std::string strAsking = "ALL DIST REC - - - - AVG? - - INDIV QUIT";
    EXPECT_EQ(strAsking, Keys(After(vecScreens, "AVERAGING 1 0.02")));
    // One measurement: stored without a word on averaging; its view looked at and left.
    EXPECT_EQ("Point averaging", After(vecScreens, "SHIFT F2").get<std::string>("screen.dialog.title"));
    const Tree& oLeft = After(vecScreens, "ESC");
    EXPECT_EQ("Measure to Line", oLeft.get<std::string>("screen.dialog.title"));
    EXPECT_EQ(strAsking, Keys(oLeft));
    // Two measurements beyond the limit: averaging starts on the averaged point's view.
    const Tree& oSecond = After(vecScreens, "F3", 2);
    EXPECT_EQ("The point has two measurements: averaging starts.", oSecond.get<std::string>("screen.info"));
    EXPECT_EQ("Point averaging", oSecond.get<std::string>("screen.dialog.title"));
    EXPECT_EQ(strAsking, Keys(After(vecScreens, "ESC", 2)));
    // A third: the count.
    EXPECT_EQ("3 measurements of the point. Averaging needs two.",
              After(vecScreens, "F3", 3).get<std::string>("screen.info"));
    EXPECT_EQ("3\n", Sql("select count(*) from points where name = '41'"));
}

TEST_F(HostRefLineSurveyTest, ALineUsedFromItsEndCountsFromThereWithItsArrowAtTheStart)
{
    const std::vector<Tree> vecScreens = Walk("refline-survey-reversed.keys");
    ASSERT_FALSE(vecScreens.empty());
    PointS oStart{};
    PointS oEnd{};
    double dStartHeight = 0.0;
    double dGrade = 0.0;
    FirstStraight(oStart, oEnd, dStartHeight, dGrade);
    std::ifstream oIn(Demo() / "data" / "demo-road.xml");
    const std::string strXml((std::istreambuf_iterator<char>(oIn)), std::istreambuf_iterator<char>());
    std::smatch oLength;
    ASSERT_TRUE(std::regex_search(strXml, oLength, std::regex("<Alignment name=\"L1\" length=\"([0-9.]+)\"")));
    // 2 m right of L1 at its 30 m point: 2 m left of it used from its end.
    const Tree& oMap = After(vecScreens, "RIGHT", 3);
    EXPECT_EQ("Dist " + Fixed(std::stod(oLength[1]) - 30.0) + "  Offs -2.000  C 0.150", Distances(oMap));
    // L1 drawn from its end: the arrow on the piece that ends at its start.
    using PieceT = std::tuple<int, bool, bool>;
    EXPECT_EQ((std::vector<PieceT>{{3, false, true}, {3, false, false}, {3, false, false}, {3, false, false},
                                   {3, false, false}}),
              LinePieces(oMap));
    for (const auto& oEntry : HostJson::ChildOrEmpty(oMap, "screen.map.primitives"))
    {
        if (oEntry.second.get<long>("layer") == 4 && oEntry.second.get<bool>("arrow", false))
        {
            const Tree& oTip = oEntry.second.get_child("coords").back().second;
            EXPECT_NEAR(oStart.dEast, oTip.front().second.get_value<double>(), 0.01);
            EXPECT_NEAR(oStart.dNorth, oTip.back().second.get_value<double>(), 0.01);
        }
    }
    EXPECT_TRUE(HasPrimitive(oMap, 5, 0));
    EXPECT_TRUE(HasPrimitive(oMap, 5, 2));
}

TEST_F(HostRefLineSurveyTest, WithTheTargetPointMeasuredByTheKeysF1MeasuresAndStoresAndF3StoresTheAimWithTheLastDistance)
{
    const std::vector<Tree> vecScreens = Walk("refline-survey-target.keys");
    ASSERT_FALSE(vecScreens.empty());
    EXPECT_EQ("[x]", HostJson::LineOf(After(vecScreens, "ENTER"), 8).get<std::string>("value", ""));
    // No distance yet: nothing stored, and the surveyor is told.
    EXPECT_EQ("No distance measured: no point stored.", After(vecScreens, "F3").get<std::string>("screen.info"));
    EXPECT_EQ("STOP - REC - - - - - - - - -", Keys(After(vecScreens, "F1", 5)));
    const Tree& oFirst = After(vecScreens, "WAIT 3000");
    EXPECT_EQ("Point 1 stored.", oFirst.get<std::string>("screen.info"));
    EXPECT_EQ("30.000", Value(oFirst, 42));
    EXPECT_EQ("2.000", Value(oFirst, 20));
    // The page offers the next point's id at once, no distance coming after the store.
    EXPECT_EQ("2", Value(oFirst, 150));
    const Tree& oSecond = After(vecScreens, "F3", 2);
    EXPECT_EQ("Point 2 stored.", oSecond.get<std::string>("screen.info"));
    EXPECT_EQ("3", Value(oSecond, 150));
    // Point 2 lies in the direction of the prism as it stands now, at point 1's distance.
    const double dEast = 2010.0;
    const double dNorth = 5030.0;
    auto fnPoint = [this](const char* pszId) {
        std::istringstream oIn(Sql(std::string("select east, north from points where name = '") + pszId + "'"));
        PointS oPoint{};
        char cBar = 0;
        oIn >> oPoint.dEast >> cBar >> oPoint.dNorth;
        return oPoint;
    };
    const PointS oOne = fnPoint("1");
    const PointS oTwo = fnPoint("2");
    const PointS oPrism{2023.7552, 5018.4647, 0.0};
    EXPECT_NEAR(std::hypot(oOne.dEast - dEast, oOne.dNorth - dNorth), std::hypot(oTwo.dEast - dEast, oTwo.dNorth - dNorth),
                0.001);
    EXPECT_NEAR(std::atan2(oPrism.dNorth - dNorth, oPrism.dEast - dEast), std::atan2(oTwo.dNorth - dNorth, oTwo.dEast - dEast),
                1e-5);
    EXPECT_EQ("2\n", Sql("select count(*) from records where table_name = 'RefLineSurveyResult'"));
}

TEST_F(HostRefLineSurveyTest, TheDisplayMaskOfTheSettingsIsTheSurveysLastPageWhileItIsOn)
{
    const std::vector<Tree> vecScreens = Walk("refline-survey-mask.keys");
    ASSERT_FALSE(vecScreens.empty());
    auto fnTabs = [](const Tree& oScreen) {
        std::string strTabs;
        for (const auto& oTab : HostJson::ChildOrEmpty(oScreen, "screen.tabs"))
        {
            strTabs += (strTabs.empty() ? "" : ", ") + oTab.second.get<std::string>("title");
        }
        return strTabs;
    };
    EXPECT_EQ("Survey, Info, Map", fnTabs(After(vecScreens, "F1", 3)));
    EXPECT_EQ("Survey, Info, Map, Mask 1", fnTabs(After(vecScreens, "F1", 4)));
    // The mask shows the measurement taken.
    const Tree& oMask = After(vecScreens, "RIGHT", 4);
    EXPECT_EQ("1", Value(oMask, 9020));
    EXPECT_NE("", Value(oMask, 9023));
    EXPECT_EQ("Survey, Info, Map", fnTabs(After(vecScreens, "F1", 5)));
}
// Quick codes on the survey: kinds 2 and 3 measure and store as F1 does, each point with its
// result against the line and under its code; kind 4 hands the code to the set-up.
TEST_F(HostRefLineSurveyTest, QuickCodesMeasureAndStoreOrHandTheCodeToTheSetUp)
{
    const fs::path oKeys = m_oRoot / "codes.keys";
    std::ofstream(oKeys) << "TEXT RefLine\nF1\nSELECT 1\nF1\nTEXT L1\nF1\nSTATION S1 2010 5030 100 1.5 0\n"
                            "PRISM 2023.7142 5018.4360 100.6654 0\nQUICKCODE Q1 2\nWAIT 1500\n"
                            "MOVE 2021.4198 5021.7126 100.4154 1000\nWAIT 1000\nQUICKCODE Q2 3\nWAIT 1500\n"
                            "QUICKCODE S9 4\nSHIFT F6\n";
    const std::vector<Tree> vecScreens = Walk(oKeys.c_str());
    ASSERT_FALSE(vecScreens.empty());
    EXPECT_EQ("Point 1 stored.", After(vecScreens, "WAIT 1500").get<std::string>("screen.info"));
    EXPECT_EQ("Point 2 stored.", After(vecScreens, "WAIT 1500", 2).get<std::string>("screen.info"));
    EXPECT_EQ("2\n", Sql("select count(*) from records where table_name = 'RefLineSurveyResult'"));
    EXPECT_EQ("1|Q1\n2|Q2\n", Sql("select name, code from points where name in ('1', '2') order by name"));
    std::ifstream oLog(m_oRoot / "fieldhost.log");
    const std::string strLog((std::istreambuf_iterator<char>(oLog)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, strLog.find("command 38: station S9"));
}
} // namespace
