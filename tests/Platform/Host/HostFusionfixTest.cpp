// The total station for a GNSS machine system through the host, as the demo walks it: the
// machine system on LX24 after the start sets range and reflector height, tracks, sends
// three GNSS targets that set the station up in its frame, and stops tracking and the
// application. Read from the JSON screens and from the capture of the serial line.
#include "HostJson.h"
#include "HostRunFolder.h"

#include "Common/ConfigSetArchiveC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using HostJson::Tree;

namespace
{
// The prism's pole foot drives through these places (height 100, reflector 2.0 above it).
constexpr double PATH[][2] = {{1040, 2010}, {1030, 2040}, {985, 2045}, {960, 1995}, {990, 1960}};
// Where the last drive stopped 2.5 s into its 6 s, and where the next one went.
constexpr double DETOUR[][2] = {{972.5, 1980.0 + 5.0 / 12.0}, {1020, 1950}};
// The machine system's frame against the instrument's first one.
constexpr double SHIFT[2] = {2.0, -1.0};
constexpr double MM = 0.001;

double DistanceToSegment(double dEast, double dNorth, const double adFrom[2], const double adTo[2])
{
    const double dX = adTo[0] - adFrom[0];
    const double dY = adTo[1] - adFrom[1];
    const double dT = std::clamp(((dEast - adFrom[0]) * dX + (dNorth - adFrom[1]) * dY) / (dX * dX + dY * dY), 0.0, 1.0);
    return std::hypot(dEast - adFrom[0] - dT * dX, dNorth - adFrom[1] - dT * dY);
}

double DistanceToPath(double dEast, double dNorth)
{
    double dBest = DistanceToSegment(dEast, dNorth, DETOUR[0], DETOUR[1]);
    for (size_t n = 0; n + 1 < std::size(PATH); ++n)
    {
        dBest = std::min(dBest, DistanceToSegment(dEast, dNorth, PATH[n], PATH[n + 1]));
    }
    return dBest;
}

class HostFusionfixTest : public HostRun::FolderTest
{
protected:
    HostFusionfixTest() : HostRun::FolderTest("fusionfix") {}

    // The settings file as an editor saves it: UTF-16LE with a byte-order mark.
    void WriteIni(const std::u16string& strText)
    {
        const std::filesystem::path oFolder = m_oFolder / "data/LocalMemory/System";
        std::filesystem::create_directories(oFolder);
        std::ofstream oFile(oFolder / "ffix.ini", std::ios::binary);
        for (const char16_t c : u"\uFEFF" + strText)
        {
            oFile.put(static_cast<char>(c & 0xFF)).put(static_cast<char>(c >> 8));
        }
    }
    std::vector<Tree> Run(const std::string& strOptions = "")
    {
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() + " --load Fusionfix_TPS --start 10142 --screen json " +
                            strOptions + " --keys " + FIELD_SOURCE_DIR + "/demo/fusionfix-resection.keys"))
            << Errors();
        std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
        EXPECT_FALSE(vLines.empty());
        if (!vLines.empty())
        {
            EXPECT_EQ(vLines.back().get<int>("assertions"), 0);
            EXPECT_EQ(vLines.back().get<int>("exit"), 3);
        }
        return vLines;
    }
    static std::vector<Tree> Frames(const std::vector<Tree>& vLines)
    {
        std::vector<Tree> v;
        for (const Tree& oLine : vLines)
        {
            if (const auto oFrames = oLine.get_child_optional("screen.gms.frames"))
            {
                for (const auto& oEntry : *oFrames)
                {
                    v.push_back(oEntry.second);
                }
            }
        }
        return v;
    }
    static std::string Range(const Tree& oLine) { return HostJson::LineOf(oLine, 7).get<std::string>("value"); }
};

TEST_F(HostFusionfixTest, TheMachineSystemTracksAndSetsTheStationUpInItsFrame)
{
    WriteIni(u"AutoTracking=true\r\n");
    const std::vector<Tree> vLines = Run();
    ASSERT_GT(vLines.size(), 30U);
    const Tree& oReady = vLines[HostJson::Find(vLines, "GMS ON LX24")];
    EXPECT_EQ(oReady.get<std::string>("screen.dialog.title"), "Machine system: ready");
    EXPECT_EQ(Range(oReady), "Range[10-250]");
    const Tree& oTracking = vLines[HostJson::Find(vLines, "WAIT 2000")];
    EXPECT_EQ(oTracking.get<std::string>("screen.dialog.title"), "Machine system: tracking");
    EXPECT_EQ(Range(oTracking), "Range[5-300]");

    // Every command answered once, with its number and the machine system's peer byte.
    std::vector<std::string> vstrOthers;
    bool bResected = false;
    size_t nMeasured = 0;
    size_t nPredicted = 0;
    for (const Tree& oFrame : Frames(vLines))
    {
        const std::string strName = oFrame.get<std::string>("name");
        if (strName != "TPS_V_TrackingData")
        {
            const int nAnswers = oFrame.get<int>("answers");
            const bool bFromGms = oFrame.get<std::string>("from") == "GMS";
            vstrOthers.push_back(oFrame.get<std::string>("from") + " " + strName +
                                 (nAnswers != 0 && !bFromGms ? " " + std::to_string(nAnswers) : std::string()));
            // The GNSS side's answer to the total station's request carries the request's 3.
            const int nPeer = strName.rfind("GPS_", 0) == 0 ? 3 : bFromGms || nAnswers != 0 ? 2 : 0;
            EXPECT_EQ(oFrame.get<int>("peer"), nPeer) << strName;
            bResected = bResected || strName == "TPS_V_StationChanged";
            continue;
        }
        // Measured positions lie on the pole foot's way, in the machine system's frame once
        // the station was set up in it.
        const double dEast = oFrame.get<double>("params.East") - (bResected ? SHIFT[0] : 0.0);
        const double dNorth = oFrame.get<double>("params.North") - (bResected ? SHIFT[1] : 0.0);
        if (oFrame.get<int>("params.Predicted") == 1)
        {
            ++nPredicted;
            continue;
        }
        ++nMeasured;
        EXPECT_LT(DistanceToPath(dEast, dNorth), MM) << dEast << " " << dNorth;
        EXPECT_NEAR(oFrame.get<double>("params.Height"), 100.0, MM);
    }
    EXPECT_GT(nMeasured, 150U);
    EXPECT_GE(nPredicted, 2U) << "the gap of 600 ms bridged";
    EXPECT_EQ(vstrOthers,
              (std::vector<std::string>{"GMS TPS_C_TestLink", "TS TPS_A_Ok 17", "GMS TPS_C_GetApplStatus",
                                        "TS TPS_D_ApplStatus 18", "GMS TPS_C_SetOperatingRange", "TS TPS_A_Ok 19",
                                        "GMS TPS_C_SetReflectorHeight", "TS TPS_A_Ok 20", "GMS TPS_C_StartTracking",
                                        "TS TPS_V_TrackingStarted", "TS TPS_A_Ok 21", "TS TPS_V_PrismFound",
                                        "GMS TPS_C_CalcResection", "TS GPS_C_GetResectionTargetPointAccuracy",
                                        "TS TPS_A_Ok 22", "TS TPS_V_ResectionResult", "GMS TPS_C_CalcResection",
                                        "TS TPS_A_Ok 23", "TS TPS_V_ResectionResult", "GMS TPS_C_CalcResection",
                                        "TS TPS_A_Ok 24", "TS TPS_V_StationChanged", "TS TPS_V_ResectionResult",
                                        "TS GPS_C_GetResectionTargetPointAccuracy", "GMS TPS_C_GetSetupResults",
                                        "TS TPS_D_SetupResults 25", "TS TPS_V_PredictionSearch",
                                        "TS GPS_C_GetGpsPosition", "GMS GPS_D_GpsPosition", "TS TPS_V_TrackingStopped",
                                        "TS TPS_V_WideSweep", "TS TPS_V_ATRSearch", "TS TPS_V_PrismNotFound", "TS TPS_V_TrackingStarted",
                                        "TS TPS_V_PrismFound", "GMS TPS_C_StopTracking", "TS TPS_V_TrackingStopped",
                                        "TS TPS_A_Ok 27", "GMS TPS_C_GetApplStatus", "TS TPS_D_ApplStatus 28",
                                        "GMS TPS_C_StopApplication", "TS TPS_A_Ok 29", "TS TPS_V_ApplicationShutdown"}));
    // The results: two targets are too few, the third sets the station up.
    std::vector<int> vnResults;
    for (const Tree& oFrame : Frames(vLines))
    {
        if (oFrame.get<std::string>("name") == "TPS_V_ResectionResult")
        {
            vnResults.push_back(oFrame.get<int>("params.Result"));
        }
        if (oFrame.get<std::string>("name") == "TPS_D_SetupResults")
        {
            EXPECT_NEAR(oFrame.get<double>("params.East"), 1002.0, MM);
            EXPECT_NEAR(oFrame.get<double>("params.North"), 1999.0, MM);
            EXPECT_EQ(oFrame.get<int>("params.Reason"), 0x2222);
        }
    }
    EXPECT_EQ(vnResults, (std::vector<int>{1, 1, 3}));
    // Turned back to where the search began, then taken up again where the machine stands.
    const Tree& oBack = vLines[HostJson::Find(vLines, "WAIT 25000")];
    EXPECT_EQ(oBack.get<std::string>("screen.dialog.title"), "Machine system: tracking");

    // The configuration set keeps what the machine system set.
    ConfigSetArchiveC::SetSettingsFolder(Data() + "/Settings");
    ConfigSetArchiveC oArchive(10142, 0);
    ASSERT_TRUE(oArchive.IsOpen());
    unsigned short unMin = 0, unMax = 0;
    double dHeight = 0.0;
    ASSERT_TRUE(oArchive.ReadUShort(unMin) && oArchive.ReadUShort(unMax) && oArchive.ReadDouble(dHeight));
    EXPECT_EQ(unMin, 5);
    EXPECT_EQ(unMax, 300);
    EXPECT_EQ(dHeight, 2.0);

    const std::string strChecker = std::string("/usr/bin/python3 ") + FIELD_SOURCE_DIR +
                                   "/tests/Applications/Fusionfix/ffx_capture.py ";
    EXPECT_EQ(0, System(strChecker + (m_oFolder / "data/serial-LX24.txt").string())) << Errors();
}

// A frame as a machine system puts it on the line, as GMS RAW's hex bytes.
std::string RawFrame(uint16_t unId, uint8_t ucSeqNo, uint16_t unApplId, const std::vector<uint8_t>& vData = {})
{
    std::vector<uint8_t> v = {0x9C, 0xAE, 0, 0, 0xCC, 3, static_cast<uint8_t>(unApplId & 0xFF),
                              static_cast<uint8_t>(unApplId >> 8), 8, 0, 0x10, static_cast<uint8_t>(unId & 0xFF),
                              static_cast<uint8_t>(unId >> 8), ucSeqNo, 0, 2};
    v.insert(v.end(), vData.begin(), vData.end());
    v[2] = static_cast<uint8_t>(v.size());
    unsigned unSum = 0;
    for (size_t n = 2; n < v.size(); ++n)
    {
        unSum += v[n];
    }
    const unsigned unCheck = (0x10000 - (unSum & 0xFFFF)) & 0xFFFF;
    v.push_back(static_cast<uint8_t>(unCheck & 0xFF));
    v.push_back(static_cast<uint8_t>(unCheck >> 8));
    std::string str = "GMS RAW";
    char szByte[4];
    for (const uint8_t uc : v)
    {
        std::snprintf(szByte, sizeof szByte, " %02X", uc);
        str += szByte;
    }
    return str;
}

// Bytes as a machine system sends them: a total-station command for 10142, one for
// machine guidance's 10140 (refused), the GNSS side's event for 13100, two frames in one chunk.
TEST_F(HostFusionfixTest, RawFramesOfBothSetsAreTakenAndMachineGuidancesRefused)
{
    const std::string strChunk = RawFrame(0x2101, 40, 10142).substr(7) + RawFrame(0x2105, 41, 10142).substr(7);
    const std::string strKeys = "STATION S1 1000 2000 100 1.6 0\nGMS ON LX24\n" + RawFrame(0x2101, 30, 10142) +
                                "\nWAIT 100\n" + RawFrame(0x2101, 31, 10140) + "\nWAIT 100\n" +
                                RawFrame(0x1403, 32, 13100, {0x22, 0x22}) + "\nWAIT 100\nGMS RAW" + strChunk +
                                "\nWAIT 100\nGMS SEND TPS_C_GetSetupResults\nWAIT 100\nGMS SEND TPS_C_StopApplication\nWAIT 1000\n";
    std::ofstream(m_oFolder / "raw.keys") << strKeys;
    ASSERT_EQ(0, System(HostRun::HOST + " --data " + Data() + " --load Fusionfix_TPS --start 10142 --screen json --keys " +
                        (m_oFolder / "raw.keys").string()))
        << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    std::vector<std::string> vstrAnswers;
    for (const Tree& oFrame : Frames(vLines))
    {
        if (oFrame.get<std::string>("from") == "TS")
        {
            vstrAnswers.push_back(oFrame.get<std::string>("name") + " " + std::to_string(oFrame.get<long>("answers")));
            if (oFrame.get<std::string>("name") == "TPS_D_SetupResults")
            {
                EXPECT_EQ(oFrame.get<int>("params.Reason"), 0x2222) << "the GNSS side's station change kept";
            }
        }
    }
    EXPECT_EQ(vstrAnswers, (std::vector<std::string>{"TPS_A_Ok 30", "TPS_A_Ok 40", "TPS_D_ApplStatus 41",
                                                     "TPS_D_SetupResults 17", "TPS_A_Ok 18", "TPS_V_ApplicationShutdown 0"}));
    EXPECT_EQ(vLines.back().get<int>("assertions"), 0);
}

// Without the settings file the application starts all the same: sub-pixel on, automatic
// tracking off (the switch says so on the log's debug lines).
TEST_F(HostFusionfixTest, WithoutTheSettingsFileTheDefaultsHold)
{
    const std::vector<Tree> vLines = Run("--log-level debug");
    ASSERT_GT(vLines.size(), 30U);
    std::ifstream oLog(m_oFolder / "data/fieldhost.log");
    const std::string strLog((std::istreambuf_iterator<char>(oLog)), std::istreambuf_iterator<char>());
    EXPECT_NE(strLog.find("SetSubPixel(1) RetCode=0"), std::string::npos);
    EXPECT_NE(strLog.find("SetSubPixel(0) RetCode=0"), std::string::npos) << "switched off before the end";
}
} // namespace
