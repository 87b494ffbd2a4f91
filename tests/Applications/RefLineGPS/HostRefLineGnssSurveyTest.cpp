// The demo's walk of measuring to the reference line with the GNSS receiver: the values the
// pages show against L1 after each occupation, the keys by measuring state, a store that
// fails and leaves nothing, the question before leaving, and the records read from the job
// file as other programs read them, the rover's WGS84 position against GeographicLib's.
#include "CutSheetReaders.h"
#include "../../Platform/Host/HostJsonTree.h"
#include "HostRefLineGnssFixture.h"

#include <GeographicLib/TransverseMercatorExact.hpp>

#include <algorithm>
#include <numbers>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;
using HostJson::After;

class HostRefLineGnssSurveyTest : public RefLineGnssTest::HostRefLineGnssFixture
{
};

TEST_F(HostRefLineGnssSurveyTest, TheOccupiedPointIsRelatedToTheLineAndStoredWithItsResult)
{
    const std::vector<Tree> vScreens = Walk(10011, "refline-gnss-survey.keys");
    ASSERT_FALSE(vScreens.empty());
    // Idle: occupy, the averaging settings, the receiver's option, its initialisation, the
    // point ids' switch (to individual ids), quit;
    // occupying: stop; finished: store; the averaging is offered between occupations only.
    EXPECT_EQ("OCCUP - - - - - - CONF OPT OFF INIT INDIV QUIT", Keys(After(vScreens, "WAIT 1000")));
    EXPECT_EQ("STOP - - - - - - CONF OPT OFF - INDIV QUIT", Keys(After(vScreens, "F1", 4)));
    const Tree& oFinished = After(vScreens, "F1", 5);
    EXPECT_EQ("STORE - - - - - - CONF OPT OFF - INDIV QUIT", Keys(oFinished));
    EXPECT_FALSE(HostJson::LineOf(oFinished, 42).empty());
    EXPECT_EQ("30.000", Value(oFinished, 42));
    EXPECT_EQ("2.000", Value(oFinished, 20));
    EXPECT_EQ("0.150", Value(oFinished, 39));
    EXPECT_EQ("2.000", Value(oFinished, 240)) << "the antenna height";
    const Tree& oStored = After(vScreens, "F1", 6);
    EXPECT_EQ("Point 1 stored.", oStored.get<std::string>("screen.info", ""));
    EXPECT_EQ("2", Value(oStored, 150));
    // The map: the antenna and its normal onto the line are tracked.
    const Tree& oMap = After(vScreens, "DUMP");
    EXPECT_FALSE(oMap.get<std::string>("picture", "").empty());
    std::vector<long> vTracked;
    for (const auto& oEntry : HostJson::ChildOrEmpty(oMap, "screen.map.primitives"))
    {
        if (oEntry.second.get<long>("layer") == 5)
        {
            vTracked.push_back(oEntry.second.get<long>("tag"));
        }
    }
    std::sort(vTracked.begin(), vTracked.end());
    vTracked.erase(std::unique(vTracked.begin(), vTracked.end()), vTracked.end());
    EXPECT_EQ((std::vector<long>{0, 2}), vTracked);

    // The second occupation's store fails: the job's error is shown, the point id stays and
    // F1 still stores; leaving asks first, and YES stores the point under that id.
    EXPECT_EQ(9997, After(vScreens, "(message box)").get<long>("screen.box.number", 0));
    const Tree& oFailed = After(vScreens, "F1", 9);
    EXPECT_EQ("2", Value(oFailed, 150));
    EXPECT_EQ("STORE - - - - - - CONF OPT OFF - INDIV QUIT", Keys(oFailed));
    EXPECT_EQ(1650, After(vScreens, "(message box)", 2).get<long>("screen.box.number", 0));
    EXPECT_EQ("Point 2 stored.", After(vScreens, "ESC").get<std::string>("screen.info", ""));
    const Tree& oInitialised = After(vScreens, "F1", 10);
    EXPECT_EQ("Receiver initialised: fixed solution.", oInitialised.get<std::string>("screen.info", ""));
    EXPECT_EQ("1.800", Value(oInitialised, 240)) << "the antenna height typed on the known point";
    EXPECT_DOUBLE_EQ(1.8, After(vScreens, "DUMP", 2).get<double>("screen.receiver.antenna.height")) << "the receiver's";
    // A finished occupation left: NO discards it and the survey stays, on the same point id.
    EXPECT_EQ(1650, After(vScreens, "(message box)", 3).get<long>("screen.box.number", 0));
    const Tree& oDiscarded = After(vScreens, "ESC", 2);
    EXPECT_EQ("Measure to Line", oDiscarded.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("OCCUP - - - - - - CONF OPT OFF INIT INDIV QUIT", Keys(oDiscarded));
    EXPECT_EQ("3", Value(oDiscarded, 150));
    // Each SHIFT F4 opens a new initialisation panel on its menu.
    EXPECT_EQ("Receiver initialisation", After(vScreens, "SHIFT F4", 3).get<std::string>("screen.dialog.title"));
    EXPECT_EQ(3, vScreens.back().get<int>("exit"));
    EXPECT_EQ(0, vScreens.back().get<int>("assertions"));

    // The job: the two points once each, the failed store left nothing.
    EXPECT_EQ("1|2023.7142|5018.436|100.6654\n2|2021.4198|5021.7126|100.4154",
              Sql("select name, round(east, 4), round(north, 4), round(height, 4) from points where point_class = 35 "
                  "order by id"));
    EXPECT_EQ("ApplRefLine|3|10011", Sql("select name, version, type from applications"));
    EXPECT_EQ("2", Sql("select count(*) from records where table_name = 'RefLineSurveyResult'"));
    // The line's record refers to both points, as the total station's does: the cut sheet,
    // its export and the results viewer find the line's points from it.
    EXPECT_EQ("1\n2", Sql("select p.name from records r join applications a on a.id = r.owner_id join fields f on "
                          "f.record_id = r.id join points p on p.id = f.value where r.owner_kind = 3 and a.type = 10011 "
                          "and r.table_name = 'JobRecordPoint' order by p.id"));
    for (const char* pszPoint : {"1", "2"})
    {
        EXPECT_EQ("GNSS", Field(pszPoint, "RefLineSurveyResult", "_SAO_InstrGroup")) << pszPoint;
        EXPECT_EQ("0.020", Field(pszPoint, "RefLineSurveyResult", "_SAO_Point3DCQ")) << pszPoint;
    }
    EXPECT_EQ("-2.0", Sql("select round(f.value, 3) from fields f join records r on r.id = f.record_id where "
                          "r.table_name = 'RefLineSurveyResult' and f.key = '_StakedOffset' order by r.id limit 1 offset 1"));

    // The pole foot in WGS84, as GeographicLib has it: the site system is UTM's ellipsoid with
    // the scale taken out.
    const GeographicLib::TransverseMercatorExact& oTm = GeographicLib::TransverseMercatorExact::UTM();
    const double dK = 1.0 / 0.9996;
    double dX0 = 0.0, dY0 = 0.0, dLat = 0.0, dLon = 0.0;
    oTm.Forward(8.4, 47.2, 8.4, dX0, dY0);
    oTm.Reverse(8.4, (2023.7142 - 2000.0) / dK, (5018.4360 - 5000.0) / dK + dY0, dLat, dLon);
    constexpr double DEG = std::numbers::pi / 180.0;
    EXPECT_NEAR(dLat * DEG, std::stod(Field("1", "GnssPosition", "Latitude")), 1e-10);
    EXPECT_NEAR(dLon * DEG, std::stod(Field("1", "GnssPosition", "Longitude")), 1e-10);
    EXPECT_EQ("2.0", Field("1", "GnssPosition", "AntHeight"));

    // The line's cut sheet, exported as CSV: both points, each set against its foot on the
    // line: at its own station, the line's height there, the foot's coordinates and the way
    // to it from the point.
    const fs::path oCsv = m_oRoot / "SDCard" / "Data" / "L1.csv";
    ASSERT_TRUE(fs::exists(oCsv));
    if (!TestSupport::HasPython())
    {
        GTEST_SKIP() << "python3 missing";
    }
    const std::vector<std::vector<std::string>> vCsv = TestSupport::ReadCsvWithPython(oCsv.string());
    ASSERT_EQ(3u, vCsv.size());
    for (size_t n = 1; n < vCsv.size(); ++n)
    {
        const std::vector<std::string>& vRow = vCsv[n];
        ASSERT_EQ(31u, vRow.size());
        const std::string strPoint = vRow[15];
        const auto fnField = [&](const char* pszKey) { return std::stod(Field(strPoint, "RefLineSurveyResult", pszKey)); };
        EXPECT_EQ("0+030.000|0+030.000|0+000.000", vRow[0] + "|" + vRow[1] + "|" + vRow[2]) << strPoint;
        EXPECT_EQ(HostJson::Format3(fnField("_SAO_OrthoHeight") - fnField("_SAO_DeltaHt")), vRow[8]) << strPoint;
        EXPECT_EQ(HostJson::Format3(fnField("_BasePtNorth")) + "|" +
                      HostJson::Format3(fnField("_BasePtNorth") - fnField("_SAO_North")) + "|" +
                      HostJson::Format3(fnField("_BasePtEast")) + "|" +
                      HostJson::Format3(fnField("_BasePtEast") - fnField("_SAO_East")),
                  vRow[19] + "|" + vRow[20] + "|" + vRow[22] + "|" + vRow[23])
            << strPoint;
        EXPECT_EQ("GNSS|0.020", vRow[17] + "|" + vRow[16]) << strPoint;
    }
}
// Quick codes of kinds 2 and 3 step the occupation as F1 does (occupy, end, store), the point
// stored under the code that stored it; kind 5 hands the code to the framework's set-up step 39.
TEST_F(HostRefLineGnssSurveyTest, QuickCodesStepTheOccupationOrHandTheCodeToTheSetUp)
{
    const fs::path oKeys = m_oRoot / "codes.keys";
    std::ofstream(oKeys) << "TEXT RefLineGnss\nF1\nSELECT 1\nF1\nTEXT L1\nF1\nFIX FIXED\n"
                            "ROVER 2023.7142 5018.4360 100.6654 2\nWAIT 1000\nQUICKCODE Q1 2\nWAIT 3000\n"
                            "QUICKCODE Q2 3\nQUICKCODE Q3 2\nQUICKCODE S9 5\nSHIFT F6\n";
    const std::vector<Tree> vScreens = Walk(10011, oKeys.string());
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ("STOP", Keys(After(vScreens, "QUICKCODE Q1 2")).substr(0, 4));
    EXPECT_EQ("STORE", Keys(After(vScreens, "QUICKCODE Q2 3")).substr(0, 5));
    EXPECT_EQ("Point 1 stored.", After(vScreens, "QUICKCODE Q3 2").get<std::string>("screen.info"));
    EXPECT_EQ("Q3", Sql("select code from points where name = '1'"));
    std::ifstream oLog(m_oRoot / "fieldhost.log");
    const std::string strLog((std::istreambuf_iterator<char>(oLog)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, strLog.find("command 39: station S9"));
}
} // namespace
