// The COGO alignment information walked through the host with demo/road-cogo.keys: the
// points of RoadPoints against the demo road, as a list, on a map, computed, and stored into
// the measurement job CogoMeas as COGO points with their check records.
#include "HostDemoJobs.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbVariantC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

using HostJson::Tree;

namespace
{
// The demo road's first straight: from (2000, 5000) at 35 degrees from east, its centreline
// rising 2 % from 100 m.
constexpr double START_E = 2000.0;
constexpr double START_N = 5000.0;
// Measured anticlockwise from east, so cosine goes with east and sine with north in the formulas
// below.
const double DIR = 35.0 * std::numbers::pi / 180.0;

// A point of the demo file with its position relative to the first straight, worked out here
// without the road code. The formulas treat the straight as an endless line, so a point before the
// start gets a negative chainage.
struct DemoPointS
{
    std::string strId;
    double dEast;
    double dNorth;
    double dHeight;  // NaN: none
    // Projection of the vector from the start onto the direction of the straight.
    double Chainage() const { return (dEast - START_E) * std::cos(DIR) + (dNorth - START_N) * std::sin(DIR); }
    // Distance across the straight, positive to the right. The point 3.5 m left of the start is
    // about (1997.992, 5002.867); its chainage is 0 and its offset -2.008 * 0.574 - 2.867 * 0.819
    // = -3.5.
    double Offset() const { return (dEast - START_E) * std::sin(DIR) - (dNorth - START_N) * std::cos(DIR); }
};

// The points file as the demo imports it.
std::vector<DemoPointS> DemoPoints()
{
    // The order of the file is kept, because the tests compare list rows and plot tags by
    // position.
    std::vector<DemoPointS> vecPoints;
    std::ifstream oIn(std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-road-points.txt");
    std::string strLine;
    while (std::getline(oIn, strLine))
    {
        if (strLine.empty() || strLine[0] == '#')
        {
            continue;
        }
        std::stringstream oFields(strLine);
        // A line with fewer than four fields leaves the remaining strings empty. An empty height
        // becomes NaN, while an empty coordinate makes std::stod throw and fails the test.
        std::string astr[4];
        for (std::string& str : astr)
        {
            std::getline(oFields, str, ',');
        }
        vecPoints.push_back({astr[0], std::stod(astr[1]), std::stod(astr[2]), astr[3].empty() ? NAN : std::stod(astr[3])});
    }
    return vecPoints;
}

// The tests check the same walk twice: on the screens the host printed, and in the job file, which
// is opened directly through ODM once the host has ended.
class HostRoadCogoTest : public HostRun::FolderTest
{
protected:
    HostRoadCogoTest() : FolderTest("road-cogo") {}

    // Takes the path of a key script, not the keys themselves. The call waits for the host to
    // finish, so the job file can be read afterwards.
    std::vector<Tree> Walk(const std::string& strKeys)
    {
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() + " --load CorvaneTPS --start 10051 --screen json --keys " +
                            strKeys))
            << Errors();
        return HostJson::ReadLines(m_oFolder / "out");
    }
    // Must come before the first Walk, since the scripts choose these jobs by name. The first
    // failed import ends the function.
    void ImportJobs()
    {
        ASSERT_TRUE(HostDemo::ImportDemoJobs(Data()));
        // CogoMeas is made from the road design but as a data job; it receives the computed
        // points.
        ASSERT_EQ(0, System(HostRun::HOST + " --import-landxml " + std::string(FIELD_SOURCE_DIR) +
                            "/demo/data/demo-road.xml --job CogoMeas --device local --kind data --data " + Data()))
            << Errors();
        // RoadPoints is the source of the points. Keeping it apart from CogoMeas means that
        // whatever is found under a COGO id in the measurement job was stored by the walk.
        ASSERT_EQ(0, System(HostRun::HOST + " --import-points " + std::string(FIELD_SOURCE_DIR) +
                            "/demo/data/demo-road-points.txt --job RoadPoints --data " + Data()))
            << Errors();
    }
    static std::vector<std::vector<std::string>> Rows(const Tree& oScreen)
    {
        std::vector<std::vector<std::string>> vecRows;
        // The line is kept in a variable so that it outlives the loop; the children of a temporary
        // tree would be gone while being iterated.
        const Tree oTable = HostJson::LineOf(oScreen, 0);
        for (const auto& oRow : oTable.get_child("rows"))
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
    static std::vector<std::string> Entries(const Tree& oLine)
    {
        std::vector<std::string> vecEntries;
        for (const auto& oEntry : oLine.get_child("entries"))
        {
            vecEntries.push_back(oEntry.second.get<std::string>("text"));
        }
        return vecEntries;
    }
    // Joins the enabled keys in screen order as KEY=CAPTION, each followed by a space, which is
    // why the expected strings end in one. Disabled keys are left out, so a key that is wrongly
    // enabled shows up as a difference.
    static std::string Keys(const Tree& oScreen)
    {
        std::string strKeys;
        for (const auto& oKey : oScreen.get_child("screen.keys"))
        {
            if (oKey.second.get<bool>("enabled"))
            {
                strKeys += oKey.second.get<std::string>("key") + "=" + oKey.second.get<std::string>("caption") + " ";
            }
        }
        return strKeys;
    }

    // What the tests need of a stored point: its position, one map for each check record, and its
    // use mark.
    struct StoredS
    {
        double dEast = 0.0;
        double dNorth = 0.0;
        std::vector<std::map<std::string, double>> vecChecks;
        bool bUsed = false;
    };
    // The points of a job by id, with the numeric fields of their check records.
    std::map<std::string, StoredS> Job(const wchar_t* pszJob) const
    {
        // The data root has to point to the test's folder before the device is opened, otherwise
        // another folder would be searched.
        ODM::DbStorageC::SetDataRoot(Data());
        ODM::DbConnectionC oDevice;
        oDevice.Open(ODM::DEV_LocalMemory);
        ODM::DbDatabaseC oJob(&oDevice);
        // Opened for reading only, so looking at the job cannot change what a later walk finds.
        oJob.OpenJob(StringC(pszJob), ODM::DbDatabaseC::OM_Read);
        std::map<std::string, StoredS> mapPoints;
        for (const ODM::DbObjectC& oRef : oJob.FindPoints(ODM::DbPointFilterS()))
        {
            ODM::DbPointS oPoint;
            oJob.LoadPoint(oRef, oPoint);
            // Entries are made by id on first use, so the check records of points sharing an id
            // would be collected in one entry.
            StoredS& oStored = mapPoints[oPoint.m_strId.ToUtf8()];
            oStored.dEast = oPoint.m_dEast;
            oStored.dNorth = oPoint.m_dNorth;
            // This flag bit is the mark that USE and ALL set; the tests expect it to be clear in
            // the measurement job.
            oStored.bUsed = (oPoint.m_ulFlags & 0x40) != 0;
            for (const ODM::DbGenericResultC& oRecord : oJob.ListRecords(oRef, "CVPoints", ""))
            {
                EXPECT_EQ("Check", oRecord.GetCode());
                std::map<std::string, double> mapFields;
                ODM::DbVariantC oValue;
                for (const std::string& strKey : oRecord.GetFieldKeys())
                {
                    oRecord.GetField(strKey.c_str(), oValue);
                    // The map holds numbers only. The method is text, so its value is checked here
                    // and 1.0 merely records that the field exists.
                    if (strKey == "_CogoRoadMethod")
                    {
                        EXPECT_EQ(std::wstring(L"Align Info"), oValue.GetWText());
                        mapFields[strKey] = 1.0;
                    }
                    else if (oValue.GetKind() != ODM::VT_WText && oValue.GetKind() != ODM::VT_Text)
                    {
                        mapFields[strKey] = oValue.GetDouble();
                    }
                }
                oStored.vecChecks.push_back(mapFields);
            }
        }
        // The job uses the connection, so it is closed first.
        oJob.Close();
        oDevice.Close();
        return mapPoints;
    }
};

// Walks the demo script once from the frame to STORE and checks each page on the way, then
// recomputes what was stored from the geometry of the first straight. Page positions are found by
// searching forward from the page before, so the checks depend on the order of the keys in the
// script.
TEST_F(HostRoadCogoTest, TheJobsPointsAreComputedAgainstTheRoadAndStoredWithTheirChecks)
{
    ImportJobs();
    const std::vector<Tree> vLines = Walk(std::string(FIELD_SOURCE_DIR) + "/demo/road-cogo.keys");
    ASSERT_FALSE(vLines.empty());
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));

    // The frame's one function, the job line, the points page.
    const size_t nFrame = HostJson::Find(vLines, "F1", HostJson::Find(vLines, "SELECT 15"));
    EXPECT_EQ(62, vLines[nFrame].get<long>("screen.dialog.id"));
    EXPECT_EQ("F1=CONT SHIFT F2=CONF ", Keys(vLines[nFrame]));
    const size_t nJob = HostJson::Find(vLines, "TEXT RoadPoints");
    // The job line already shows the job typed with this command, before F1 takes it on to the
    // points.
    EXPECT_EQ(63, vLines[nJob].get<long>("screen.dialog.id"));
    EXPECT_EQ("RoadPoints", HostJson::LineOf(vLines[nJob], 1).get<std::string>("value"));
    const size_t nPoints = HostJson::Find(vLines, "F1", nJob);
    // A page further on adds a controller to the list: 2037 for the points here, and 2038 once the
    // results are computed.
    EXPECT_EQ((std::vector<long>{1, 2036, 2037}), HostJson::Controllers(vLines[nPoints]));
    EXPECT_EQ("F1=CALC F4=USE SHIFT F4=ALL SHIFT F5=NONE ", Keys(vLines[nPoints]));
    const std::vector<std::vector<std::string>> vecNoneUsed = {
        {"P1", "COGO", "No"}, {"P2", "COGO", "No"}, {"P3", "COGO", "No"}, {"P4", "COGO", "No"}, {"P5", "COGO", "No"}};
    EXPECT_EQ(vecNoneUsed, Rows(vLines[nPoints]));
    const size_t nAll = HostJson::Find(vLines, "SHIFT F4", nPoints);
    // ALL has to reach each row, as the results below are expected for all five points.
    for (const std::vector<std::string>& vecRow : Rows(vLines[nAll]))
    {
        EXPECT_EQ("Yes", vecRow[2]) << vecRow[0];
    }
    // The map page shows the marked points selected, with the task's line L1 highlighted.
    const size_t nMap = HostJson::Find(vLines, "RIGHT", nAll);
    EXPECT_EQ("F1=CALC SHIFT F4=ALL ", Keys(vLines[nMap]));
    const Tree& oMap = vLines[nMap].get_child("screen.map");
    // All five marked points are selected on the first layer, so marks made in the list carry over
    // to the map.
    EXPECT_EQ(5u, oMap.get_child("layers").front().second.get_child("selection").size());
    EXPECT_EQ(4u, oMap.get_child("menu").size());
    EXPECT_EQ(1u, oMap.get_child("toolbar").size());

    // CALC: the result list, the point before the road's start without a chainage.
    const size_t nResults = HostJson::Find(vLines, "F1", HostJson::Find(vLines, "LEFT", nMap));
    // LEFT returns from the map to the list, and the F1 after it is CALC.
    EXPECT_EQ((std::vector<long>{1, 2036, 2037, 2038}), HostJson::Controllers(vLines[nResults]));
    EXPECT_EQ("F1=STORE F2=CONF SHIFT F1=HELP ", Keys(vLines[nResults]));
    const std::vector<DemoPointS> vecDemo = DemoPoints();
    const std::vector<std::vector<std::string>> vecRows = Rows(vLines[nResults]);
    ASSERT_EQ(vecDemo.size(), vecRows.size());
    // A point with offset 0 lies 3.5 m right of L1, so 3.5 is added to the centreline offset. The
    // cell is rounded to three decimals, an error of up to 0.0005, which the tolerance of 0.0006
    // covers.
    for (size_t n = 0; n < vecDemo.size(); ++n)
    {
        EXPECT_EQ(vecDemo[n].strId, vecRows[n][0]);
        // Offsets to the reference line L1, 3.5 m left.
        EXPECT_NEAR(vecDemo[n].Offset() + 3.5, std::stod(vecRows[n][2]), 0.0006) << vecDemo[n].strId;
    }
    // P1 lies 20 m along the straight; the text shows kilometres, a plus sign and metres.
    EXPECT_EQ("0+020.000", vecRows[0][1]);
    EXPECT_EQ("---", vecRows[4][1]) << "before the road's start";
    // The values page: the chooser lists every result.
    const Tree& oValues = vLines[HostJson::Find(vLines, "RIGHT", nResults)];
    EXPECT_EQ((std::vector<std::string>{"P1", "P2", "P3", "P4", "P5"}), Entries(HostJson::LineOf(oValues, 1)));
    // The raw value is not rounded for display, so it can be held to a tighter tolerance than the
    // list.
    EXPECT_NEAR(vecDemo[0].Chainage(), HostJson::LineOf(oValues, 49).get<double>("raw"), 0.0001);
    // The plot: the five points numbered as the list, the first one chosen.
    const size_t nPlot = HostJson::Find(vLines, "DUMP", nResults);
    const Tree& oPlot = vLines[nPlot].get_child("screen.map");
    EXPECT_EQ("F1=STORE SHIFT F1=HELP ", Keys(vLines[nPlot]));
    size_t nPlotted = 0;
    for (const auto& oDrawn : oPlot.get_child("primitives"))
    {
        // Layer 1 carries the computed points. Their tags count from 1 in list order, so tag 1 is
        // vecDemo[0], P1, and only that one is selected. A tag outside the list makes at() throw
        // instead of reading a wrong point.
        if (oDrawn.second.get<long>("layer") == 1)
        {
            ++nPlotted;
            EXPECT_EQ(vecDemo.at(oDrawn.second.get<size_t>("tag") - 1).strId, oDrawn.second.get<std::string>("label"));
            EXPECT_EQ(oDrawn.second.get<long>("tag") == 1, oDrawn.second.get<bool>("selected"));
        }
        else if (oDrawn.second.get<std::string>("kind") == "curve")
        {
            EXPECT_EQ(oDrawn.second.get<std::string>("label") == "L1", oDrawn.second.get<bool>("selected"));
        }
    }
    // Guards the loop above, which would pass without checking a point if layer 1 were empty.
    EXPECT_EQ(5u, nPlotted);
    // The picture's name is relative to the data folder. A line without a picture gives the name
    // "none", and the existence check then fails with that path.
    const std::filesystem::path oPicture = m_oFolder / "data" / vLines[nPlot].get<std::string>("picture", "none");
    ASSERT_TRUE(std::filesystem::exists(oPicture)) << oPicture;
    // xmllint returns 0 only for well-formed XML, so the tool must be installed where the test
    // runs.
    EXPECT_EQ(0, std::system(("xmllint --noout " + oPicture.string()).c_str()));

    // The id configuration (F2 of the values page) under the common configuration title.
    const size_t nConfig = HostJson::Find(vLines, "F2", nPlot);
    EXPECT_EQ(69, vLines[nConfig].get<long>("screen.dialog.id"));
    EXPECT_EQ("Configuration", vLines[nConfig].get<std::string>("screen.dialog.title"));

    // STORE: back on the measuring screen with the word that the points are stored.
    const size_t nStore = HostJson::Find(vLines, "F1", HostJson::Find(vLines, "TEXT COGO"));
    // The search starts one line after nStore, as it would otherwise find the same F1 again. The
    // first F1 confirms the configuration, the second is STORE.
    const size_t nStored = HostJson::Find(vLines, "F1", nStore + 1);
    EXPECT_EQ(10051, vLines[nStored].get<long>("screen.app"));
    EXPECT_EQ("Points stored", vLines[nStored].get<std::string>("screen.info"));

    // The measurement job: the copies with their check records, the values against the
    // demo road: chainage and offset on the straight, the height difference to the
    // centreline rising 2 %.
    const std::map<std::string, StoredS> mapMeas = Job(L"CogoMeas");
    // Goes by the points file, so a point that was not stored is noticed as well.
    for (const DemoPointS& oDemo : vecDemo)
    {
        SCOPED_TRACE(oDemo.strId);
        // The affix COGO typed in the configuration goes in front of the id: P1 is stored as
        // COGOP1.
        const auto it = mapMeas.find("COGO" + oDemo.strId);
        ASSERT_NE(mapMeas.end(), it);
        // The coordinates are copied, not computed, so they must agree to double precision.
        EXPECT_DOUBLE_EQ(oDemo.dEast, it->second.dEast);
        EXPECT_DOUBLE_EQ(oDemo.dNorth, it->second.dNorth);
        // The points were marked in RoadPoints, and the mark must not travel with the copy.
        EXPECT_FALSE(it->second.bUsed);
        ASSERT_EQ(1u, it->second.vecChecks.size());
        const std::map<std::string, double>& mapCheck = it->second.vecChecks.front();
        EXPECT_EQ(1u, mapCheck.count("_CogoRoadMethod"));
        // A point before the road's start still gets a record naming its method, but there is no
        // place on the road to compare with, so the remaining checks are skipped.
        if (oDemo.Chainage() < 0.0)
        {
            EXPECT_EQ(0u, mapCheck.count("_CurrentChainage")) << "no chainage before the road's start";
            continue;
        }
        // Stored chainage and offset refer to the centreline, without the 3.5 m that the list on
        // the screen includes.
        EXPECT_NEAR(oDemo.Chainage(), mapCheck.at("_CurrentChainage"), 0.0001);
        EXPECT_NEAR(oDemo.Offset(), mapCheck.at("_OffsetCLine"), 0.0001);
        // The tangent as a staked point's record holds it: the bearing of the straight.
        EXPECT_NEAR(std::numbers::pi / 2.0 - DIR, mapCheck.at("_CLineTangent"), 1e-9);
        // The design point is the task's line L1, 3.5 m left, at the point's chainage.
        EXPECT_NEAR(START_E + oDemo.Chainage() * std::cos(DIR) - 3.5 * std::sin(DIR), mapCheck.at("_CurrDesEast"), 0.0001);
        // At chainage 20 the design point is about E 2014.376, N 5014.339: 20 m along the
        // straight, then 3.5 m to the left.
        EXPECT_NEAR(START_N + oDemo.Chainage() * std::sin(DIR) + 3.5 * std::cos(DIR), mapCheck.at("_CurrDesNorth"), 0.0001);
        // L1 has its own height and slope. At chainage 20 it is 99.9125 + 0.020096 * 20 =
        // 100.3144, while the centreline is at 100.4.
        EXPECT_NEAR(99.9125 + 5.6 / 278.657942 * oDemo.Chainage(), mapCheck.at("_CurrDesHeight"), 0.0001);
        // A missing height must leave the field out; a stored 0 would read as a point exactly on
        // the centreline.
        if (std::isnan(oDemo.dHeight))
        {
            EXPECT_EQ(0u, mapCheck.count("_HeightDiffCLine")) << "no height";
        }
        else
        {
            // Positive above the centreline: at chainage 20 a point at 100.5 m would give 100.5 -
            // 100.4 = 0.1.
            EXPECT_NEAR(oDemo.dHeight - (100.0 + 0.02 * oDemo.Chainage()), mapCheck.at("_HeightDiffCLine"), 0.0001);
        }
    }
    // Covers the points without the COGO affix too.
    for (const auto& [strId, oPoint] : mapMeas)
    {
        EXPECT_FALSE(oPoint.bUsed) << strId << ": no use mark in the measurement job";
    }
}

// Marks one point, leaves by one page and then by two, and comes back each time. The job and the
// mark have to survive both ways.
TEST_F(HostRoadCogoTest, BackingOutAndContinuingKeepsTheJobAndThePointsMarked)
{
    ImportJobs();
    const std::filesystem::path oScript = m_oFolder / "back.keys";
    std::ofstream(oScript) << "TEXT CogoMeas\nF1\nF1\nTEXT 50\nDOWN\nSELECT 1\nF1\n"
                              "STATION S2 2030 5010 100 1.6 0\nPRISM 2038.97 5031.53 100.95 1.8\n"
                              "SHIFT F5\nSELECT 15\nF1\nF1\nTEXT RoadPoints\nF1\n"
                              // P1 marked, back to the job, on again; back to the frame, on twice.
                              "DOWN\nF4\nESC\nF1\nESC\nESC\nF1\nF1\n"
                              "ESC\nESC\nESC\nESC\nESC\nESC\nESC\n";
    const std::vector<Tree> vLines = Walk(oScript.string());
    ASSERT_FALSE(vLines.empty());
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));
    // One marked point among five tells a kept selection apart from one that was reset to none or
    // to all.
    const std::vector<std::vector<std::string>> vecFirstMarked = {
        {"P1", "COGO", "Yes"}, {"P2", "COGO", "No"}, {"P3", "COGO", "No"}, {"P4", "COGO", "No"}, {"P5", "COGO", "No"}};
    const size_t nMarked = HostJson::Find(vLines, "F4");
    EXPECT_EQ(vecFirstMarked, Rows(vLines[nMarked]));
    const size_t nJob = HostJson::Find(vLines, "ESC", nMarked);
    // ESC drops the points page, 2037, and leaves the job page on top.
    EXPECT_EQ((std::vector<long>{1, 2036}), HostJson::Controllers(vLines[nJob]));
    const size_t nAgain = HostJson::Find(vLines, "F1", nJob);
    EXPECT_EQ((std::vector<long>{1, 2036, 2037}), HostJson::Controllers(vLines[nAgain]));
    EXPECT_EQ(vecFirstMarked, Rows(vLines[nAgain])) << "back from the points, on again";
    // Two ESC lead from the points over the job page to the frame. The inner search finds the
    // first, and starting one line later gives the second.
    const size_t nFrame = HostJson::Find(vLines, "ESC", HostJson::Find(vLines, "ESC", nAgain) + 1);
    EXPECT_EQ(62, vLines[nFrame].get<long>("screen.dialog.id"));
    const size_t nJobAgain = HostJson::Find(vLines, "F1", nFrame);
    EXPECT_EQ("RoadPoints", HostJson::LineOf(vLines[nJobAgain], 1).get<std::string>("value")) << "the job chosen before";
    // Starts after nJobAgain, which is itself an F1; that key opened the job page and the next one
    // opens the points.
    const size_t nPointsAgain = HostJson::Find(vLines, "F1", nJobAgain + 1);
    EXPECT_EQ((std::vector<long>{1, 2036, 2037}), HostJson::Controllers(vLines[nPointsAgain]));
    EXPECT_EQ(vecFirstMarked, Rows(vLines[nPointsAgain])) << "back from the job, on again";
    EXPECT_EQ(2, vLines.back().get<long>("exit"));
}

// The first walk creates the points. The second meets the same ids and must ask for each; the
// answer F6 keeps the stored point and still adds a check record to it.
TEST_F(HostRoadCogoTest, StoringTheSamePointsAgainAsksBeforeItOverwrites)
{
    ImportJobs();
    const std::string strKeys = std::string(FIELD_SOURCE_DIR) + "/demo/road-cogo.keys";
    Walk(strKeys);
    // The same walk again; STORE asks for each id, answered F6 (keep the point): each gets a
    // second check record.
    std::ifstream oIn(strKeys);
    // Copies the demo script and adds the answers right after STORE, so changes to the script
    // elsewhere carry over to this test.
    std::ostringstream oAgain;
    std::string strLine;
    // Counting starts only after the affix has been typed, because F1 is pressed many times
    // earlier in the script.
    bool bAfterAffix = false;
    int nKeysF1 = 0;
    bool bAnswered = false;
    while (std::getline(oIn, strLine))
    {
        oAgain << strLine << "\n";
        bAfterAffix = bAfterAffix || strLine == "TEXT COGO";
        // The configuration's OK, then STORE.
        nKeysF1 += bAfterAffix && strLine == "F1" ? 1 : 0;
        // The count remains 2 on the lines that follow, so bAnswered keeps the answers from being
        // added again.
        if (nKeysF1 == 2 && !bAnswered)
        {
            // One answer for each of the five demo points.
            for (int n = 0; n < 5; ++n)
            {
                oAgain << "F6\n";
            }
            bAnswered = true;
        }
    }
    // Without the affix line or the second F1 no answers would have been added and the walk would
    // test something else.
    ASSERT_TRUE(bAnswered);
    const std::filesystem::path oScript = m_oFolder / "again.keys";
    std::ofstream(oScript) << oAgain.str();
    const std::vector<Tree> vLines = Walk(oScript.string());
    ASSERT_FALSE(vLines.empty());
    size_t nQuestions = 0;
    for (const Tree& oLine : vLines)
    {
        // Most checks elsewhere expect a path to exist; here a line without a message box yields
        // an empty text and is not counted.
        const std::string strBox = oLine.get<std::string>("screen.box.text", "");
        nQuestions += strBox.find("exists already. Overwrite it?") != std::string::npos ? 1 : 0;
    }
    // At least five, since a question still open appears in the line of each command given
    // meanwhile.
    EXPECT_GE(nQuestions, 5u);
    for (const auto& [strId, oPoint] : Job(L"CogoMeas"))
    {
        // Looks at ids that begin with COGO; rfind with position 0 can match at the start only.
        if (strId.rfind("COGO", 0) == 0)
        {
            // One record from each walk: fewer would mean the second store was lost or had
            // replaced the first.
            EXPECT_EQ(2u, oPoint.vecChecks.size()) << strId;
        }
    }
}
} // namespace
