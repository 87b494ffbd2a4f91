// The stake-out walk of road stake-out through the host, as JSON screens: define with the
// demo road, measuring with the simulated total station beside the design point, the point
// recorded with its stake-out results, the next chainage and the task saved; the task
// listed and loaded in the next run; and the quality check refusing or taking a point
// outside its limits; and SHIFT F3 turning the telescope onto the design point. The expected
// differences and directions come from the demo design file itself.
#include "HostDemoDesign.h"
#include "HostDemoJobs.h"
#include "HostJson.h"

#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbVariantC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using HostJson::Tree;
using HostDesign::PlanS;
using HostDesign::ReadAlignment;

namespace
{
// Where the walk puts the prism's pole foot (easting, northing, height).
constexpr double PRISM_E = 2038.97;
constexpr double PRISM_N = 5031.53;
constexpr double PRISM_H = 100.95;
constexpr double DEFINED_CHAINAGE = 50.0;

// The design point of line L1 at the defined chainage, from the first straight of the
// demo road's centreline and of L1 and from L1's first grade, as the LandXML file gives
// them (points are written northing first).
struct DesignS
{
    PlanS oDirection; // unit vector along the centreline's straight
    PlanS oPoint;     // L1 at the defined chainage
    double dHeight;
};

DesignS DesignOfL1()
{
    const std::string strXml = HostDesign::DemoRoad();
    PlanS oClStart{}, oClEnd{}, oL1Start{}, oL1End{};
    double dH0 = 0.0, dStation = 0.0, dH1 = 0.0, dUnused = 0.0;
    ReadAlignment(strXml, "CL", oClStart, oClEnd, dUnused, dUnused, dUnused);
    ReadAlignment(strXml, "L1", oL1Start, oL1End, dH0, dStation, dH1);
    const double dLength = std::hypot(oClEnd.dE - oClStart.dE, oClEnd.dN - oClStart.dN);
    DesignS oDesign{};
    oDesign.oDirection = {(oClEnd.dE - oClStart.dE) / dLength, (oClEnd.dN - oClStart.dN) / dLength};
    // L1 runs parallel on the straight: its start lies on the centreline's normal there.
    oDesign.oPoint = {oL1Start.dE + DEFINED_CHAINAGE * oDesign.oDirection.dE,
                      oL1Start.dN + DEFINED_CHAINAGE * oDesign.oDirection.dN};
    oDesign.dHeight = dH0 + DEFINED_CHAINAGE * (dH1 - dH0) / dStation;
    return oDesign;
}

using HostJson::ActiveTab;
using HostJson::Find;
using HostJson::Format3;
using HostJson::LineOf;

// A staked point of the measurement job with its stringline results.
struct StakedS
{
    ODM::DbPointS oPoint;
    long lRecordKind = 0;
    std::map<std::string, ODM::DbVariantC> mapResults;
};

class HostRoadStakeoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oFolder = fs::temp_directory_path() / ("fieldhost-stakeout-" + std::to_string(getpid()));
        fs::remove_all(m_oFolder);
        ASSERT_TRUE(HostDemo::ImportDemoJobs((m_oFolder / "data").string()));
    }
    void TearDown() override { fs::remove_all(m_oFolder); }

    std::vector<Tree> Run(const fs::path& oScript) const
    {
        const fs::path oOut = m_oFolder / "out";
        const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " +
                                       (m_oFolder / "data").string() + " --load CorvaneTPS --start 10051 --screen json --keys " +
                                       oScript.string() + " >" + oOut.string() + " 2>/dev/null";
        EXPECT_EQ(0, std::system(strCommand.c_str())) << oScript;
        return HostJson::ReadLines(oOut);
    }
    static fs::path Demo(const char* pszScript) { return fs::path(FIELD_SOURCE_DIR) / "demo" / pszScript; }
    // A script of the test's own.
    fs::path Script(const char* pszName, const std::string& strText) const
    {
        const fs::path oFile = m_oFolder / pszName;
        std::ofstream(oFile) << strText;
        return oFile;
    }

    std::vector<StakedS> StakedPoints() const
    {
        ODM::DbStorageC::SetDataRoot((m_oFolder / "data").string());
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_LocalMemory);
        ODM::DbDatabaseC oJob(&oConnection);
        oJob.OpenJob(StringC(L"DemoMeas"));
        std::vector<StakedS> vecStaked;
        for (const ODM::DbObjectC& oRef : oJob.FindPoints(ODM::DbPointFilterS()))
        {
            StakedS oStaked;
            EXPECT_TRUE(oJob.LoadPoint(oRef, oStaked.oPoint));
            if (oStaked.oPoint.m_strAnnotation.ToUtf8() != "staked")
            {
                continue;
            }
            ODM::DbVariantC oValue;
            if (oJob.FindRecord(oRef, "TpsMeasurement").GetField("RecordKind", oValue))
            {
                oStaked.lRecordKind = oValue.GetLong();
            }
            const ODM::DbGenericResultC oResults = oJob.FindRecord(oRef, "CVStringlinePoints");
            for (const std::string& strKey : oResults.GetFieldKeys())
            {
                EXPECT_TRUE(oResults.GetField(strKey.c_str(), oStaked.mapResults[strKey]));
            }
            vecStaked.push_back(oStaked);
        }
        return vecStaked;
    }

    // Switches the quality check on in the road configuration, stored for the next runs.
    void SwitchQualityCheckOn()
    {
        const std::vector<Tree> vLines =
            Run(Script("quality.keys", "TEXT DemoMeas\nF1\nF2\nRIGHT\nRIGHT\nTEXT 1\nF1\nESC\nESC\n"));
        ASSERT_FALSE(vLines.empty());
        ASSERT_EQ("[x]", LineOf(vLines[Find(vLines, "TEXT 1")], 18).get<std::string>("value"));
    }

    // The walk's measuring with the prism well off the design point and the answer to the
    // tolerance question.
    fs::path OutsideTheLimits(const char* pszAnswer) const
    {
        return Script("outside.keys", std::string("TEXT DemoMeas\nF1\nF1\nTEXT 50\nDOWN\nSELECT 1\nF1\n"
                                                  "STATION S1 2030 5010 100 1.6 0\nPRISM 2039.02 5031.60 101.00 1.8\n"
                                                  "RIGHT\nRIGHT\nF2\nWAIT 1000\nF3\n") +
                                          pszAnswer + "\nESC\nESC\nESC\nESC\n");
    }

    fs::path m_oFolder;
};

TEST_F(HostRoadStakeoutTest, WalkStakesRecordsStepsOnAndSavesTheTask)
{
    const DesignS oDesign = DesignOfL1();
    const std::vector<Tree> vLines = Run(Demo("road-stakeout-walk.keys"));
    ASSERT_GE(vLines.size(), 30u);

    // Define with the chainage and the line chosen.
    const Tree& oDefine = vLines[Find(vLines, "DUMP")];
    EXPECT_EQ(std::vector<long>({2018}), HostJson::Controllers(oDefine));
    EXPECT_EQ("Finished", LineOf(oDefine, 3).get<std::string>("value"));
    EXPECT_EQ("50.000", LineOf(oDefine, 4).get<std::string>("value"));
    EXPECT_EQ("L1", LineOf(oDefine, 5).get<std::string>("value"));

    // The general page names the point that F3 will record.
    const Tree& oGeneral = vLines[Find(vLines, "TEXT 10")];
    EXPECT_EQ("General", ActiveTab(oGeneral));
    EXPECT_EQ("10.000", LineOf(oGeneral, 6).get<std::string>("value"));
    const std::string strPointId = LineOf(oGeneral, 3).get<std::string>("value");
    EXPECT_FALSE(strPointId.empty());

    // The stake page after the distance: the bull's-eye is handed the design point and the
    // differences along and across the line.
    const size_t nMeasured = Find(vLines, "WAIT 1000");
    const Tree& oStake = vLines[nMeasured];
    EXPECT_EQ(std::vector<long>({2018, 2000}), HostJson::Controllers(oStake));
    EXPECT_EQ("Stake", ActiveTab(oStake));
    const double dDeltaE = oDesign.oPoint.dE - PRISM_E;
    const double dDeltaN = oDesign.oPoint.dN - PRISM_N;
    // Along the line, and across it positive to the right.
    const double dAlong = dDeltaE * oDesign.oDirection.dE + dDeltaN * oDesign.oDirection.dN;
    const double dAcross = dDeltaE * oDesign.oDirection.dN - dDeltaN * oDesign.oDirection.dE;
    const Tree oDrawing = LineOf(oStake, 11).get_child("drawing");
    EXPECT_NEAR(dAlong, oDrawing.get<double>("along"), 1e-4);
    EXPECT_NEAR(dAcross, oDrawing.get<double>("across"), 1e-4);
    std::vector<double> vdTarget;
    for (const auto& oEntry : oDrawing.get_child("target.point"))
    {
        vdTarget.push_back(oEntry.second.get_value<double>());
    }
    ASSERT_EQ(3u, vdTarget.size());
    EXPECT_NEAR(oDesign.oPoint.dE, vdTarget[0], 1e-3);
    EXPECT_NEAR(oDesign.oPoint.dN, vdTarget[1], 1e-3);
    EXPECT_NEAR(oDesign.dHeight, vdTarget[2], 1e-3);
    EXPECT_EQ(Format3(DEFINED_CHAINAGE - dAlong), LineOf(oStake, 3).get<std::string>("value"));

    // The information page: where the prism stands against the line.
    const Tree& oInfo = vLines[nMeasured + 1];
    EXPECT_EQ("Info", ActiveTab(oInfo));
    EXPECT_EQ(Format3(-dAcross), LineOf(oInfo, 3).get<std::string>("value"));
    EXPECT_EQ(Format3(PRISM_H - oDesign.dHeight), LineOf(oInfo, 4).get<std::string>("value"));

    // Recorded, then on to the next chainage of the 10 m increment.
    const size_t nNext = Find(vLines, "F5", nMeasured);
    EXPECT_EQ("Defined chainage: 0+060.000", vLines[nNext].get<std::string>("screen.message"));
    EXPECT_TRUE(vLines[nNext + 2].IsNull("screen.box"));

    // Back on define with the task's chainage moved on; F5 saves the task under the offered
    // name and comes back.
    const size_t nBack = Find(vLines, "ESC", nNext);
    EXPECT_EQ(std::vector<long>({2018}), HostJson::Controllers(vLines[nBack]));
    EXPECT_EQ("60.000", LineOf(vLines[nBack], 4).get<std::string>("value"));
    const Tree& oSave = vLines[nBack + 1];
    EXPECT_EQ(std::vector<long>({2018, 2033}), HostJson::Controllers(oSave));
    EXPECT_EQ("Stringline1", LineOf(oSave, 1).get<std::string>("value"));
    EXPECT_EQ(std::vector<long>({2018}), HostJson::Controllers(vLines[nBack + 3]));
    EXPECT_EQ(std::vector<long>({2028}), HostJson::Controllers(vLines[nBack + 5]));
    EXPECT_EQ(std::vector<long>({2026}), HostJson::Controllers(vLines[nBack + 6]));
    EXPECT_EQ(2, vLines.back().get<long>("exit"));

    // One point in the job where the prism's pole foot stood, with the results the stake
    // page showed.
    const std::vector<StakedS> vecStaked = StakedPoints();
    ASSERT_EQ(1u, vecStaked.size());
    const StakedS& oStaked = vecStaked[0];
    EXPECT_EQ(strPointId, oStaked.oPoint.m_strId.ToUtf8());
    EXPECT_NEAR(PRISM_E, oStaked.oPoint.m_dEast, 1e-4);
    EXPECT_NEAR(PRISM_N, oStaked.oPoint.m_dNorth, 1e-4);
    EXPECT_NEAR(PRISM_H, oStaked.oPoint.m_dHeight, 1e-4);
    EXPECT_EQ(110, oStaked.lRecordKind);
    ASSERT_EQ(1u, oStaked.mapResults.count("_StrlineName"));
    const ODM::DbVariantC& oName = oStaked.mapResults.at("_StrlineName");
    EXPECT_EQ("L1", oName.GetKind() == ODM::VT_WText ? StringC(oName.GetWText()).ToUtf8() : std::string(oName.GetText()));
    EXPECT_NEAR(DEFINED_CHAINAGE, oStaked.mapResults.at("_DefinedChainage").GetDouble(), 1e-9);
    EXPECT_NEAR(dAlong, oStaked.mapResults.at("_DeltaChainage").GetDouble(), 1e-4);
    EXPECT_NEAR(dAcross, oStaked.mapResults.at("_DeltaOffset").GetDouble(), 1e-4);
    EXPECT_NEAR(oDesign.oPoint.dE, oStaked.mapResults.at("_DesignPtEasting").GetDouble(), 1e-3);
    EXPECT_NEAR(oDesign.oPoint.dN, oStaked.mapResults.at("_DesPtNorthing").GetDouble(), 1e-3);
}

TEST_F(HostRoadStakeoutTest, SavedTaskIsListedAndLoadsInTheNextRun)
{
    Run(Demo("road-stakeout-walk.keys"));
    const std::vector<Tree> vLines = Run(Demo("road-stakeout-tasks.keys"));
    ASSERT_GE(vLines.size(), 8u);
    const Tree& oList = vLines[Find(vLines, "F4")];
    EXPECT_EQ(std::vector<long>({2018, 2032}), HostJson::Controllers(oList));
    EXPECT_NE(std::string::npos, LineOf(oList, 0).get<std::string>("value").find("Stringline1"));
    const Tree& oLoaded = vLines[Find(vLines, "DUMP", Find(vLines, "F4") + 2)];
    EXPECT_EQ(std::vector<long>({2018}), HostJson::Controllers(oLoaded));
    EXPECT_EQ("Task loaded.", oLoaded.get<std::string>("screen.info"));
    EXPECT_EQ("60.000", LineOf(oLoaded, 4).get<std::string>("value"));
    EXPECT_EQ("L1", LineOf(oLoaded, 5).get<std::string>("value"));
}

// Leaving measuring keeps the task's defined chainage and offsets in the task; when the job
// refuses them the error box says so, and back goes on to define.
TEST_F(HostRoadStakeoutTest, SetoutValuesTheJobRefusesOnLeavingMeasuringAreTold)
{
    Run(Demo("road-stakeout-walk.keys"));
    const std::vector<Tree> vLines =
        Run(Script("refused.keys", "TEXT DemoMeas\nF1\nF1\nF4\nF1\nF1\nFAIL FIELD 1\nESC\nENTER\nDUMP\nESC\nESC\nESC\n"));
    ASSERT_FALSE(vLines.empty());
    size_t nBoxes = 0;
    for (const Tree& oScreen : vLines)
    {
        if (oScreen.get<std::string>("command", "") == "(message box)")
        {
            ++nBoxes;
            EXPECT_EQ(3, oScreen.get<long>("screen.box.kind"));
            EXPECT_EQ(9997, oScreen.get<long>("screen.box.number"));
        }
    }
    EXPECT_EQ(1u, nBoxes);
    EXPECT_EQ(std::vector<long>({2018}), HostJson::Controllers(vLines[Find(vLines, "DUMP")]));
}

TEST_F(HostRoadStakeoutTest, BackDuringTheDistanceStopsItAndStaysOnMeasuring)
{
    const std::vector<Tree> vLines =
        Run(Script("stop.keys", "TEXT DemoMeas\nF1\nF1\nTEXT 50\nDOWN\nSELECT 1\nF1\n"
                                "STATION S2 2030 5010 100 1.6 0\nPRISM 2038.97 5031.53 100.95 1.8\n"
                                "F2\nESC\nWAIT 1000\nDUMP\nESC\nESC\nESC\nESC\n"));
    HostJson::ExpectQuietWalk(vLines);
    const size_t nBack = Find(vLines, "ESC", Find(vLines, "F2"));
    EXPECT_EQ(std::vector<long>({2018, 2000}), HostJson::Controllers(vLines[nBack]));
    EXPECT_EQ("The measurement was stopped.", vLines[nBack].get<std::string>("screen.info", ""));
    // The distance does not come afterwards: nothing is measured, the keys are those of no
    // measurement.
    const Tree& oAfter = vLines[Find(vLines, "DUMP", nBack)];
    EXPECT_EQ(std::vector<long>({2018, 2000}), HostJson::Controllers(oAfter));
    std::string strKeys;
    for (const auto& oKey : oAfter.get_child("screen.keys"))
    {
        strKeys += oKey.second.get<std::string>("key") + "=" + oKey.second.get<std::string>("caption") + " ";
    }
    EXPECT_NE(std::string::npos, strKeys.find("F1=ALL F2=DIST")) << strKeys;
    EXPECT_TRUE(StakedPoints().empty());
    // The next back leaves measuring for define.
    EXPECT_EQ(std::vector<long>({2018}), HostJson::Controllers(vLines[Find(vLines, "ESC", nBack + 2)]));
}

TEST_F(HostRoadStakeoutTest, QualityCheckAsksBeforeStoringAPointOutsideItsLimits)
{
    SwitchQualityCheckOn();
    struct CaseS
    {
        const char* pszAnswer;
        size_t nStaked;
    };
    // F1 refuses, F6 stores.
    for (const CaseS& oCase : {CaseS{"F1", 0}, CaseS{"F6", 1}})
    {
        const std::vector<Tree> vLines = Run(OutsideTheLimits(oCase.pszAnswer));
        ASSERT_FALSE(vLines.empty());
        const size_t nAsked = Find(vLines, "(message box)");
        EXPECT_EQ(6617, vLines[nAsked].get<long>("screen.box.number", 0)) << oCase.pszAnswer;
        EXPECT_EQ(std::vector<long>({2018, 2000}), HostJson::Controllers(vLines[nAsked + 1]));
        EXPECT_EQ(oCase.nStaked, StakedPoints().size()) << oCase.pszAnswer;
        EXPECT_EQ(2, vLines.back().get<long>("exit"));
    }
}
} // namespace

namespace
{
// Gon of a direction in radians.
double Gon(double dRadians)
{
    return dRadians * 200.0 / M_PI;
}

TEST_F(HostRoadStakeoutTest, PositioningTurnsTheTelescopeOntoTheDesignPointAtTheReflector)
{
    // The station of the walk, oriented to grid north, 1.6 m above its mark; the prism's
    // reflector 1.8 m above the pole foot.
    const DesignS oDesign = DesignOfL1();
    const std::vector<Tree> vLines =
        Run(Script("position.keys", "TEXT DemoMeas\nF1\nF1\nTEXT 50\nDOWN\nSELECT 1\nF1\n"
                                    "STATION S2 2030 5010 100 1.6 0\nPRISM 2038.97 5031.53 100.95 1.8\n"
                                    "SHIFT F3\nWAIT 3000\nDUMP\nESC\nESC\nESC\nESC\n"));
    HostJson::ExpectQuietWalk(vLines);
    const Tree& oTurned = vLines[Find(vLines, "DUMP")];
    EXPECT_EQ(std::vector<long>({2018, 2000}), HostJson::Controllers(oTurned));
    const double dE = oDesign.oPoint.dE - 2030.0;
    const double dN = oDesign.oPoint.dN - 5010.0;
    const double dUp = oDesign.dHeight + 1.8 - (100.0 + 1.6);
    EXPECT_NEAR(Gon(std::atan2(dE, dN)), oTurned.get<double>("screen.instrument.hz"), 1e-4);
    EXPECT_NEAR(Gon(std::atan2(std::hypot(dE, dN), dUp)), oTurned.get<double>("screen.instrument.v"), 1e-4);
}
} // namespace
