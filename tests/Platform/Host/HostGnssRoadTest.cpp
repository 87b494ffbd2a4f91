// The road application's GNSS build through the host: a stringline staked with the
// simulated receiver, occupations started, stopped and stored with F1, the point in the
// measurement job's own system with its WGS84 position, its GNSS job record and its
// set-out results; leaving with an occupation, a store the job refuses, the receiver's
// initialisation and quitting.
#include "../GUI/SvgPictureCheck.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include "ODM/DbApplicationC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"

#include <GeographicLib/TransverseMercatorExact.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

using HostJson::Tree;
using HostJson::Find;

namespace
{
// A local transverse Mercator with its false origin at the demo road.
constexpr const char* SITE_SYSTEM = "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 +units=m";
// The jobs, the stringline method, define at chainage 50 on L1, measuring; the rover a few
// centimetres beside the design point, the antenna 2 m above it.
const char* const TO_MEASURING = "TEXT DemoMeas\nF1\nF1\nTEXT 50\nDOWN\nSELECT 1\nF1\n"
                                 "ROVER 2038.97 5031.53 100.95 2\nWAIT 1000\nRIGHT\nRIGHT\n";
const char* const OCCUPY = "F1\nWAIT 3000\nF1\n";

class HostGnssRoadTest : public HostRun::FolderTest
{
protected:
    HostGnssRoadTest() : HostRun::FolderTest("gnssroad") {}

    void SetUp() override
    {
        HostRun::FolderTest::SetUp();
        const std::string strFile = std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-road.xml";
        for (const char* pszJobAndKind : {"DemoRoad --kind road", "DemoMeas --kind data"})
        {
            ASSERT_EQ(0, System(HostRun::HOST + " --import-landxml " + strFile + " --device local --data " + Data() +
                                " --job " + pszJobAndKind + " --coordsys '" + SITE_SYSTEM + "'"))
                << Errors();
        }
    }
    std::vector<Tree> Run(const std::string& strScript, const std::string& strLoad = "--load CorvaneGPS")
    {
        const std::filesystem::path oScript = m_oFolder / "walk.keys";
        std::ofstream(oScript) << strScript;
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() + " " + strLoad +
                            " --sensor gnss --start 10051 --screen json --keys " + oScript.string()))
            << Errors();
        return HostJson::ReadLines(m_oFolder / "out");
    }
    static std::string Key(const Tree& oLine, const std::string& strKey, bool* pbEnabled = nullptr)
    {
        for (const auto& oEntry : oLine.get_child("screen.keys"))
        {
            if (oEntry.second.get<std::string>("key") == strKey)
            {
                if (pbEnabled != nullptr)
                {
                    *pbEnabled = oEntry.second.get<bool>("enabled");
                }
                return oEntry.second.get<std::string>("caption");
            }
        }
        return std::string();
    }
    static bool Measuring(const Tree& oLine)
    {
        const std::vector<long> vControllers = HostJson::Controllers(oLine);
        return !vControllers.empty() && vControllers.back() == 2000;
    }

    // The points of DemoMeas, and for each the check of its records.
    template <class CheckT> void ForEachPoint(CheckT fnCheck) const
    {
        ODM::DbStorageC::SetDataRoot(Data());
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_LocalMemory);
        ODM::DbDatabaseC oJob(&oConnection);
        oJob.OpenJob(StringC(L"DemoMeas"));
        for (const ODM::DbObjectC& oRef : oJob.FindPoints(ODM::DbPointFilterS()))
        {
            ODM::DbPointS oPoint;
            ASSERT_TRUE(oJob.LoadPoint(oRef, oPoint));
            fnCheck(oJob, oRef, oPoint);
        }
    }
    size_t CountPoints() const
    {
        size_t nPoints = 0;
        ForEachPoint([&nPoints](const ODM::DbDatabaseC&, const ODM::DbObjectC&, const ODM::DbPointS&) { ++nPoints; });
        return nPoints;
    }
};

TEST_F(HostGnssRoadTest, F1OccupiesStopsAndStoresThePointInTheJobsSystemWithItsWgs84PositionAndResults)
{
    const std::vector<Tree> vLines =
        Run(std::string(TO_MEASURING) + "F1\nESC\nWAIT 3000\nF1\nF1\nSHIFT F6\n");
    ASSERT_FALSE(vLines.empty());
    // The keys follow the occupation's state; averaging is set only while nothing occupies.
    const Tree& oIdle = vLines[Find(vLines, "RIGHT") + 1];
    bool bEnabled = false;
    EXPECT_EQ("OCCUP", Key(oIdle, "F1"));
    EXPECT_EQ("CONF", Key(oIdle, "SHIFT F2", &bEnabled));
    EXPECT_TRUE(bEnabled);
    EXPECT_EQ("QUIT", Key(oIdle, "SHIFT F6"));
    const Tree& oOccupying = vLines[Find(vLines, "F1", Find(vLines, "RIGHT") + 1)];
    EXPECT_EQ("STOP", Key(oOccupying, "F1"));
    Key(oOccupying, "SHIFT F2", &bEnabled);
    EXPECT_FALSE(bEnabled);
    // Leaving while the occupation runs is refused with a word.
    const Tree& oRefused = vLines[Find(vLines, "ESC")];
    EXPECT_TRUE(Measuring(oRefused));
    EXPECT_EQ("An occupation is running: F1 stops it first.", oRefused.get<std::string>("screen.info"));
    const size_t nStop = Find(vLines, "F1", Find(vLines, "WAIT 3000"));
    EXPECT_EQ("STORE", Key(vLines[nStop], "F1"));
    const Tree& oStored = vLines[nStop + 1];
    EXPECT_EQ("Point 1 stored.", oStored.get<std::string>("screen.info"));
    EXPECT_EQ("OCCUP", Key(oStored, "F1"));
    // The bull's-eye shows the occupied ground point against the design point.
    const Tree oEye = HostJson::LineOf(oStored, 11).get_child("drawing");
    std::vector<double> vCurrent;
    for (const auto& oValue : oEye.get_child("current.point"))
    {
        vCurrent.push_back(oValue.second.get_value<double>());
    }
    ASSERT_EQ(3U, vCurrent.size());
    EXPECT_NEAR(2038.97, vCurrent[0], 1e-4);
    EXPECT_NEAR(100.95, vCurrent[2], 1e-4);
    EXPECT_EQ(3, vLines.back().get<int>("exit")) << "SHIFT F6 quits";
    EXPECT_EQ(0, vLines.back().get<int>("assertions"));

    // The pole foot in WGS84, as GeographicLib has it: the site system is UTM's ellipsoid
    // with the scale taken out.
    const GeographicLib::TransverseMercatorExact& oTm = GeographicLib::TransverseMercatorExact::UTM();
    const double dK = 1.0 / 0.9996;
    double dX0 = 0.0, dY0 = 0.0, dLat = 0.0, dLon = 0.0;
    oTm.Forward(8.4, 47.2, 8.4, dX0, dY0);
    oTm.Reverse(8.4, (2038.97 - 2000.0) / dK, (5031.53 - 5000.0) / dK + dY0, dLat, dLon);
    constexpr double DEG = std::numbers::pi / 180.0;
    size_t nPoints = 0;
    ForEachPoint([&](const ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oRef, const ODM::DbPointS& oPoint) {
        ++nPoints;
        EXPECT_EQ("1", oPoint.m_strId.ToUtf8());
        EXPECT_NEAR(2038.97, oPoint.m_dEast, 1e-4);
        EXPECT_NEAR(5031.53, oPoint.m_dNorth, 1e-4);
        EXPECT_NEAR(100.95, oPoint.m_dHeight, 1e-4);
        const ODM::DbGenericResultC oWgs84 = oJob.FindRecord(oRef, "GnssPosition");
        ODM::DbVariantC oValue;
        ASSERT_TRUE(oWgs84.GetField("Latitude", oValue));
        EXPECT_NEAR(dLat * DEG, oValue.GetDouble(), 1e-11);
        ASSERT_TRUE(oWgs84.GetField("Longitude", oValue));
        EXPECT_NEAR(dLon * DEG, oValue.GetDouble(), 1e-11);
        ASSERT_TRUE(oWgs84.GetField("JobRecord", oValue));
        ODM::DbApplicationC oApplication;
        ASSERT_TRUE(oJob.LoadApplication(
            ODM::DbObjectC(const_cast<ODM::DbDatabaseC*>(&oJob), ODM::OK_Application, oValue.GetULong()), oApplication));
        EXPECT_EQ("ApplCorvane", oApplication.GetName().ToUtf8());
        EXPECT_EQ(3, oApplication.GetVersion()) << "sensor kind GNSS";
        EXPECT_FALSE(oJob.FindRecord(oRef, "CVStringlinePoints").IsNull()) << "the set-out results";
    });
    EXPECT_EQ(1U, nPoints);
}

TEST_F(HostGnssRoadTest, LeavingWithAnUnstoredPointAsksAndStaysWhetherItIsStoredOrDiscarded)
{
    // No (F1) discards, yes (F6) stores; either way the screen stays, ESC then leaves.
    const std::vector<Tree> vLines =
        Run(std::string(TO_MEASURING) + OCCUPY + "ESC\nF1\n" + OCCUPY + "ESC\nF6\nESC\nESC\nESC\nESC\n");
    ASSERT_FALSE(vLines.empty());
    std::vector<size_t> vBoxes;
    for (size_t n = 0; n < vLines.size(); ++n)
    {
        if (vLines[n].get<std::string>("command", "") == "(message box)")
        {
            vBoxes.push_back(n);
        }
    }
    ASSERT_EQ(2U, vBoxes.size());
    for (size_t nBox : vBoxes)
    {
        EXPECT_EQ(1650, vLines[nBox].get<long>("screen.box.number"));
        EXPECT_EQ("The occupied point is not stored yet. Store it now?", vLines[nBox].get<std::string>("screen.box.text"));
        EXPECT_TRUE(Measuring(vLines[nBox + 1])) << "the controller stays";
        EXPECT_EQ("OCCUP", Key(vLines[nBox + 1], "F1"));
    }
    EXPECT_EQ("Point 1 stored.", vLines[vBoxes[1] + 1].get<std::string>("screen.info"));
    EXPECT_FALSE(Measuring(vLines[vBoxes[1] + 2])) << "idle, ESC leaves";
    EXPECT_EQ(1U, CountPoints());
    EXPECT_EQ(0, vLines.back().get<int>("assertions"));
}

TEST_F(HostGnssRoadTest, AStoreTheJobRefusesLeavesNothingAndTheRetryStoresOnceUnderTheSameId)
{
    const std::vector<Tree> vLines =
        Run(std::string(TO_MEASURING) + OCCUPY + "FAIL STORE\nF1\nENTER\nF1\nSHIFT F6\n");
    ASSERT_FALSE(vLines.empty());
    // The box answered, the screen of the F1 that opened it, then the retry.
    const size_t nBox = Find(vLines, "(message box)");
    ASSERT_LT(nBox + 2, vLines.size());
    EXPECT_EQ(9997, vLines[nBox].get<long>("screen.box.number"));
    EXPECT_EQ("STORE", Key(vLines[nBox + 1], "F1")) << "the occupation waits for the retry";
    EXPECT_EQ("", vLines[nBox + 1].get<std::string>("screen.info"));
    EXPECT_EQ("Point 1 stored.", vLines[nBox + 2].get<std::string>("screen.info"));
    EXPECT_EQ(1U, CountPoints());
}

// With the quality check on, an occupation a decimetre off the design point asks before it is
// stored: refused, the occupation is discarded and nothing stored; taken, the point is stored.
TEST_F(HostGnssRoadTest, AnOccupationOutsideTheQualityLimitsIsStoredOnlyWhenTheSurveyorTakesIt)
{
    const std::vector<Tree> vConfig = Run("TEXT DemoMeas\nF1\nF2\nRIGHT\nRIGHT\nTEXT 1\nF1\nESC\nESC\n");
    ASSERT_FALSE(vConfig.empty());
    ASSERT_EQ("[x]", HostJson::LineOf(vConfig[Find(vConfig, "TEXT 1")], 18).get<std::string>("value"));
    std::string strWalk = TO_MEASURING;
    strWalk.replace(strWalk.find("2038.97 5031.53"), 15, "2039.07 5031.63");
    struct CaseS
    {
        const char* pszAnswer;
        size_t nPoints;
    };
    // F1 refuses, F6 stores.
    for (const CaseS& oCase : {CaseS{"F1", 0}, CaseS{"F6", 1}})
    {
        SCOPED_TRACE(oCase.pszAnswer);
        const std::vector<Tree> vLines = Run(strWalk + OCCUPY + "F1\n" + oCase.pszAnswer + "\nSHIFT F6\n");
        ASSERT_FALSE(vLines.empty());
        const size_t nAsked = Find(vLines, "(message box)");
        ASSERT_LT(nAsked + 1, vLines.size());
        EXPECT_EQ(6617, vLines[nAsked].get<long>("screen.box.number", 0));
        EXPECT_TRUE(Measuring(vLines[nAsked + 1]));
        EXPECT_EQ("OCCUP", Key(vLines[nAsked + 1], "F1")) << "the occupation is over either way";
        EXPECT_EQ(oCase.nPoints, CountPoints());
        EXPECT_EQ(0, vLines.back().get<int>("assertions"));
    }
}

// The section's outermost lines stand at the plot's edge when it is shown whole; staking one,
// the map still shows the antenna and the point to stake whole.
TEST_F(HostGnssRoadTest, TheCrossSectionMapHoldsTheAntennaAndThePointToStakeWhole)
{
    for (const char* pszLine : {"0", "4"})
    {
        SCOPED_TRACE(std::string("stringline ") + pszLine);
        std::string strWalk = TO_MEASURING;
        strWalk.replace(strWalk.find("SELECT 1"), 8, std::string("SELECT ") + pszLine);
        const std::vector<Tree> vLines = Run(strWalk + "RIGHT\nRIGHT\nMAPKEY 204\nMAPKEY 204\nDUMP\nESC\nESC\nESC\nESC\n");
        const Tree& oMap = vLines.at(Find(vLines, "DUMP"));
        ASSERT_EQ(HostJson::ActiveTab(oMap), "Map");
        std::ifstream oIn(m_oFolder / "data" / oMap.get<std::string>("picture"));
        const std::string strSvg((std::istreambuf_iterator<char>(oIn)), std::istreambuf_iterator<char>());
        const SvgCheck::PictureS oPicture = SvgCheck::Read(strSvg);
        for (const char* pszKind : {"#sym-antenna", "#sym-peg"})
        {
            ASSERT_NE(strSvg.find(std::string("xlink:href=\"") + pszKind + "\""), std::string::npos) << pszKind;
        }
        for (const SvgCheck::Box& oSymbol : oPicture.vecSymbols)
        {
            EXPECT_GE(oSymbol.dLeft, 0.0);
            EXPECT_GE(oSymbol.dTop, 0.0);
            EXPECT_LE(oSymbol.dRight, oPicture.dWidth);
            EXPECT_LE(oSymbol.dBottom, oPicture.dHeight);
        }
        for (const auto& oLabel : oPicture.vecItemLabels)
        {
            EXPECT_GE(oLabel.second.dLeft, 0.0) << oLabel.first;
            EXPECT_LE(oLabel.second.dRight, oPicture.dWidth) << oLabel.first;
        }
    }
}

TEST_F(HostGnssRoadTest, ShiftF4InitialisesTheReceiverOnAKnownPointOrFailsWithAWord)
{
    const std::vector<Tree> vLines =
        Run(std::string(TO_MEASURING) + OCCUPY + "F1\nFIX FLOAT\nSHIFT F4\nSELECT 3\nENTER\nTEXT X9\nF1\nTEXT 1\nDOWN\n"
                                                 "TEXT 0.005\nF1\nWAIT 1000\nFAIL INIT\nSHIFT F4\nSELECT 2\nENTER\nWAIT 1000\n"
                                                 "SHIFT F6\n");
    ASSERT_FALSE(vLines.empty());
    const size_t nPanel = Find(vLines, "SHIFT F4");
    EXPECT_EQ(2007, HostJson::Controllers(vLines[nPanel]).back());
    EXPECT_EQ("Point X9 is not in the measurement job.",
              vLines[Find(vLines, "F1", Find(vLines, "TEXT X9"))].get<std::string>("screen.info"));
    const size_t nKnown = Find(vLines, "F1", Find(vLines, "TEXT 0.005"));
    EXPECT_TRUE(Measuring(vLines[nKnown]));
    EXPECT_EQ("Receiver initialised: fixed solution.", vLines[nKnown].get<std::string>("screen.info"));
    const Tree& oFixed = vLines[nKnown + 1];
    EXPECT_EQ("FIXED", oFixed.get<std::string>("screen.receiver.epoch.fix"));
    EXPECT_DOUBLE_EQ(0.005, oFixed.get<double>("screen.receiver.epoch.q3d"));
    const size_t nFailed = Find(vLines, "ENTER", Find(vLines, "FAIL INIT"));
    EXPECT_EQ("Initialisation failed: the receiver has no solution.", vLines[nFailed].get<std::string>("screen.info"));
    EXPECT_EQ("NONE", vLines[nFailed + 1].get<std::string>("screen.receiver.epoch.fix"));
    EXPECT_EQ(0, vLines.back().get<int>("assertions"));
}
} // namespace

// Both road builds number their extras commands alike; loaded side by side in one run each
// keeps its own factories, and the one that runs reaches its own.
TEST_F(HostGnssRoadTest, BesideTheTotalStationBuildEachRoadBuildRunsItsOwnExtras)
{
    const std::string strWalk = std::string(TO_MEASURING) + "SHIFT F5\nSELECT 11\nF1\nESC\nSHIFT F6\n";
    std::vector<std::string> vstrLayerInfo;
    for (const char* pszLoad : {"--load CorvaneGPS", "--load CorvaneGPS --load CorvaneTPS"})
    {
        SCOPED_TRACE(pszLoad);
        const std::vector<Tree> vLines = Run(strWalk, pszLoad);
        ASSERT_FALSE(vLines.empty());
        const Tree& oMenu = vLines[Find(vLines, "SHIFT F5")];
        EXPECT_EQ(12, oMenu.get<long>("screen.dialog.id"));
        EXPECT_EQ(9U, oMenu.get_child("screen.lines").size()) << "the stringline method's commands";
        const Tree& oLayerInfo = vLines[Find(vLines, "F1", Find(vLines, "SELECT 11"))];
        EXPECT_EQ(5011, oLayerInfo.get<long>("screen.app"));
        EXPECT_EQ(23, oLayerInfo.get<long>("screen.dialog.id"));
        vstrLayerInfo.push_back(oLayerInfo.get_child("screen.lines").Raw().dump());
        EXPECT_EQ(0, vLines.back().get<int>("assertions"));
    }
    EXPECT_EQ(vstrLayerInfo.front(), vstrLayerInfo.back()) << "the same layer information";

    // The total-station build loaded first starts and ends without a word in the log.
    const std::filesystem::path oScript = m_oFolder / "back.keys";
    std::ofstream(oScript) << "ESC\n";
    EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() +
                        " --load CorvaneTPS --load CorvaneGPS --start 10051 --screen json --keys " + oScript.string()))
        << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    ASSERT_FALSE(vLines.empty());
    EXPECT_EQ(2, vLines.back().get<int>("exit"));
    EXPECT_EQ(0, vLines.back().get<int>("assertions"));
}
