/*
 * Runs one application from the loaded libraries on a simulated instrument, receiver and screen,
 * driven by command lines. Run calls Prepare, LoadLibraries and FindStart, starts the application
 * and hands over to RunCommands. NextKey carries out the commands that are not keys and returns
 * the keys, which go to the application manager. A message box that opens inside a call takes its
 * key from the same input through AnswerMessageBox. Errors that end the run travel as the
 * manager's fatal-error text. Applications are deleted before the libraries are unloaded, because
 * their code lives there.
 */
#include "FieldHostC.h"

#include "HostCadDrawing.h"
#include "HostCommandC.h"
#include "HostGaugeDevice.h"
#include "HostGnssMachine.h"
#include "HostMachinePc.h"
#include "HostNmeaSource.h"
#include "HostOutsidePorts.h"
#include "HostTunnelWallC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ConfigSetServiceC.h"
#include "ABL/PointStoreC.h"
#include "ABL/QuickCodeHandlerC.h"
#include "ABL/ControllerFactoryContainerC.h"
#include "ABL/ErrorFollowUpControllerC.h"
#include "ABL/DisplaySettingsCommandFactoryC.h"
#include "ABL/RecordingCommandFactoryC.h"
#include "ABL/SetupStateC.h"
#include "ABL/ReportDbError.h"
#include "ABL/SettingsNotStored.h"
#include "ABL/SystemStateC.h"
#include "ABL/VideoDialogC.h"
#include "CVT/ConverterC.h"
#include "CVT/ErrorC.h"
#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "GBL/SurveyControllerC.h"
#include "GUI/AppC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ControllerC.h"
#include "GUI/ClockC.h"
#include "GUI/ConfigC.h"
#include "GUI/KeyC.h"
#include "GUI/MapDialogC.h"
#include "GUI/BaseDialogC.h"
#include "GUI/DrawCtrlC.h"
#include "GUI/MapInput.h"
#include "GUI/MessageDialogC.h"
#include "GUI/ScreenC.h"
#include "IO/FileServices.h"
#include "Kesta/ReceiverC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFaultC.h"
#include "SBL/SimulatedScanningServiceC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbVariantC.h"
#include "SensorData/AntennaSetupC.h"
#include "TBL/MeasErrorHandlerC.h"
#include "TBL/MeasurementC.h"
#include "TBL/StationSetupC.h"
#include "TBL/SurveyControllerC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/OrlaCoreFacade.h"
#include "TPI/SensorC.h"
#include "TPI/PrismSearchConfigC.h"
#include "TPI/SimulatedInstrumentC.h"
#include "UTL/JsonText.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace
{
constexpr const char* LOG_FILE = "fieldhost.log";
constexpr const char* ERROR_REPORT = "LOG [ERROR]";
constexpr const char* JOB_HEADERS_FILE = "jobheaders";
// 200 gon are half a circle, so 100 gon become pi / 2. Commands and screens use gon, while the
// instrument is given and read in radians.
constexpr double RAD_PER_GON = 3.141592653589793 / 200.0;
// The framework's state query of an instrument that can scan, and its capability bits.
constexpr int QUERY_CanScan = 2;
// Both bits, together 12, are set and cleared as one in ReportScanner.
constexpr unsigned long CAPABILITY_Scan = 4 | 8;
// The task code the framework's map starts a point's stake-out with.
constexpr char PRESELECTED_POINT_TASK = 'P';

// The panels of the world, each its three corners (E, N, H).
std::string PanelsJson(const std::vector<TPI::SimulatedInstrumentC::PanelT>& vecPanels)
{
    std::string strJson = "[";
    for (const TPI::SimulatedInstrumentC::PanelT& oPanel : vecPanels)
    {
        // The string is longer than its opening bracket once a panel has been written, which is
        // when a comma is due.
        strJson += strJson.size() > 1 ? ",[" : "[";
        for (size_t n = 0; n < oPanel.size(); ++n)
        {
            char szCorner[96];
            std::snprintf(szCorner, sizeof szCorner, "%s[%.7f,%.7f,%.7f]", n == 0 ? "" : ",", oPanel[n].dEast,
                          oPanel[n].dNorth, oPanel[n].dHeight);
            strJson += szCorner;
        }
        strJson += "]";
    }
    return strJson + "]";
}

// The panels grey in plan, under what the map draws.
void DrawPanels(std::vector<GUI::MapPrimitiveS>& vecOut)
{
    // The framework's 16-bit colours (5, 6 and 5 bits): a middle grey.
    constexpr unsigned long PANEL_GREY = 0xA514;
    for (const TPI::SimulatedInstrumentC::PanelT& oPanel : TPI::SimulatedInstrumentC::Instance().GetPanels())
    {
        GUI::MapPrimitiveS oDrawn;
        oDrawn.eKind = GUI::MapPrimitiveS::PK_Area;
        oDrawn.lLayerId = -1;
        oDrawn.ulColour = PANEL_GREY;
        for (const TPI::SimulatedInstrumentC::PointS& oCorner : oPanel)
        {
            // Plan coordinates and heights go into two parallel lists: the height at an index
            // belongs to the corner at the same index.
            oDrawn.vecCoords.emplace_back(oCorner.dEast, oCorner.dNorth);
            oDrawn.vecHeights.push_back(oCorner.dHeight);
        }
        vecOut.push_back(std::move(oDrawn));
    }
}

// A scanning instrument is what the framework's state reports as one that can scan.
void ReportScanner(bool bScanner)
{
    ABL::SystemStateC* poState = ABL::SystemStateC::Instance();
    poState->SetQueryAnswer(QUERY_CanScan, bScanner);
    // The rest of the capability word is kept. With a word of 1, a scanner makes it 13, and taking
    // the scanner away makes it 1 again.
    poState->SetCapabilityWord(bScanner ? poState->GetCapabilityWord() | CAPABILITY_Scan
                                        : poState->GetCapabilityWord() & ~CAPABILITY_Scan);
}

std::string JsonIntegers(const std::vector<int>& vnValues)
{
    std::string strJson = "[";
    for (size_t n = 0; n < vnValues.size(); ++n)
    {
        strJson += (n == 0 ? "" : ",") + std::to_string(vnValues[n]);
    }
    return strJson + "]";
}

// The last positioning asked of the instrument (gon), null before any.
std::string PositioningJson(const std::optional<TPI::SimulatedInstrumentC::PositioningS>& oPositioning)
{
    if (!oPositioning)
    {
        return "null";
    }
    char szDirection[96];
    // The text ends with a comma, because the modes, sensor setting, switches and options are
    // appended below as strings; the two lists can have any length and would not suit a fixed
    // buffer.
    std::snprintf(szDirection, sizeof szDirection, "{\"hz\":%.5f,\"v\":%.5f,\"measure\":%s,", oPositioning->dHz / RAD_PER_GON,
                  oPositioning->dV / RAD_PER_GON, oPositioning->bMeasure ? "true" : "false");
    const bool* pbSwitches = oPositioning->abSwitches;
    return std::string(szDirection) + "\"modes\":" + JsonIntegers(oPositioning->vnModes) +
           ",\"sensor\":" + std::to_string(oPositioning->nSensorSetting) + ",\"switches\":[" +
           (pbSwitches[0] ? "true" : "false") + "," + (pbSwitches[1] ? "true" : "false") + "," +
           (pbSwitches[2] ? "true" : "false") + "],\"options\":" + JsonIntegers(oPositioning->vnOptions) + "}";
}

// The instrument on the screen: where the telescope points (gon), the EDM, the laser,
// the measurement's state and the target lock (in the JSON also the face, the world, the
// last positioning request and the value pair of the configuration); the text line
// only once it is set up.
std::string InstrumentSection(bool bJson)
{
    const TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    const TPI::MeasConfigC oConfig;
    // Whether an instrument set-up exists decides about the text line alone; the JSON object is
    // written either way and says so in its first member.
    const bool bSetUp = TPI::InstrumentSetupC().Get() != nullptr;
    char szDirection[64];
    // The angles are held in radians: a horizontal direction of pi / 2 shows as 100.0000.
    std::snprintf(szDirection, sizeof szDirection, "%.4f %.4f", oInstrument.GetHz() / RAD_PER_GON,
                  oInstrument.GetV() / RAD_PER_GON);
    if (!bJson)
    {
        if (!bSetUp)
        {
            return std::string();
        }
        return std::string("Hz V ") + szDirection + "  EDM " + std::to_string(oConfig.GetEDMKind()) + "/" +
               std::to_string(oConfig.GetEDMMode()) + "  laser " + (oInstrument.IsLaserOn() ? "on" : "off") + "  state " +
               std::to_string(oInstrument.GetMeasurementState()) + "  lock " + (oInstrument.IsTargetLock() ? "on" : "off");
    }
    char szJson[384];
    const TPI::TunnelWallC* poWall = oInstrument.GetWall();
    const TPI::SimulatedInstrumentC::DescriptionS& oDescription = oInstrument.GetDescription();
    // This part holds numbers and flags and stops after the comma behind the drift. The return
    // statement completes the object with the parts whose length is open: name, positioning,
    // panels and reflector.
    std::snprintf(szJson, sizeof szJson,
                  "{\"setup\":%s,\"hz\":%.5f,\"v\":%.5f,\"edm\":{\"kind\":%d,\"mode\":%d},\"laser\":%s,\"state\":%d,"
                  "\"lock\":%s,\"face\":%d,\"wall\":%s,\"tunnelface\":%s,\"drift\":%.5f,",
                  bSetUp ? "true" : "false", oInstrument.GetHz() / RAD_PER_GON, oInstrument.GetV() / RAD_PER_GON,
                  oConfig.GetEDMKind(), oConfig.GetEDMMode(), oInstrument.IsLaserOn() ? "true" : "false",
                  oInstrument.GetMeasurementState(), oInstrument.IsTargetLock() ? "true" : "false",
                  oInstrument.GetFace(), poWall != nullptr ? "true" : "false",
                  poWall != nullptr && poWall->GetFace() ? "true" : "false", oInstrument.GetDrift() / RAD_PER_GON);
    // The name is the surveyor's text of any length.
    return std::string(szJson) + "\"description\":{\"model\":" +
           (oDescription.oModel ? std::to_string(*oDescription.oModel) : std::string("null")) +
           ",\"name\":" + UTL::JsonQuote(oDescription.strName) + ",\"tracking\":" +
           (oDescription.bTracking ? "true" : "false") + ",\"scanner\":" + (oDescription.bScanner ? "true" : "false") +
           "},\"positioning\":" + PositioningJson(oInstrument.GetLastPositioning()) + ",\"valuepair\":" +
           (oConfig.GetValuePair() ? "[" + std::to_string(oConfig.GetValuePair()->first) + "," +
                                         std::to_string(oConfig.GetValuePair()->second) + "]"
                                   : std::string("null")) +
           ",\"connected\":" + (oInstrument.IsConnected() ? "true" : "false") + ",\"panels\":" +
           PanelsJson(oInstrument.GetPanels()) + ",\"reflector\":" + UTL::JsonQuote(oConfig.GetReflector().strName.ToUtf8()) + "}";
}

// The display settings that SETTING changes; the text line only once one differs from the
// framework's defaults.
std::string SettingsSection(bool bJson)
{
    const GUI::ConfigC* poConfig = GUI::ConfigC::Instance();
    const char* pszOrder = poConfig->GetCoordinateOrder() == GUI::ConfigC::CO_EastingFirst ? "EN" : "NE";
    const std::string strDirection = std::to_string(poConfig->GetDirectionFormat());
    const std::string strDistance = std::to_string(poConfig->GetDistanceUnitCode());
    const std::string strAngleDecimals = std::to_string(poConfig->GetDecimalPlacesAngle());
    if (bJson)
    {
        return std::string("{\"coordinates\":\"") + pszOrder + "\",\"direction\":" + strDirection +
               ",\"distance\":" + strDistance + ",\"angledecimals\":" + strAngleDecimals + "}";
    }
    // This condition has to name each setting that the text line shows. A setting missing here
    // could differ from its default without the line appearing.
    if (poConfig->GetCoordinateOrder() == GUI::ConfigC::CO_EastingFirst && poConfig->GetDirectionFormat() == 0 &&
        poConfig->GetDistanceUnitCode() == 0 && poConfig->GetDecimalPlacesAngle() == GUI::ConfigC::DEFAULT_DECIMALS_ANGLE)
    {
        return std::string();
    }
    return std::string("coordinates ") + pszOrder + "  direction " + strDirection + "  distance " + strDistance +
           "  angle decimals " + strAngleDecimals;
}
// The receiver's geodetic positions are in radians, while commands and screens give degrees.
constexpr double DEG_PER_RAD = 180.0 / 3.141592653589793;
constexpr unsigned long TXT_NoCoordSystem = 7501;
constexpr unsigned long TXT_NotConverted = 7502;
constexpr unsigned long TXT_SensorLocked = 7503;
constexpr unsigned long TXT_Gnss = 7504;
constexpr unsigned long TXT_Tps = 7505;
// The receiver's fix kind is the index into this list, and the FIX command searches the list to
// get the kind back from the name. The order must therefore follow the receiver's enumeration:
// FLOAT stands at index 3.
const char* const FIX_NAMES[] = {"NONE", "AUTONOMOUS", "DGNSS", "FLOAT", "FIXED"};

// A number with that many decimals.
std::string Fixed(double d, int nDecimals)
{
    // The number of decimals is passed as an argument of the format: 2.5 with three decimals gives
    // 2.500.
    char sz[64];
    std::snprintf(sz, sizeof sz, "%.*f", nDecimals, d);
    return sz;
}

// The receiver on the screen: whether it is on, its solution (the world's, or that of the
// last epoch a receiver outside gave: none before its first), the antenna, the rover's pole
// foot and the last epoch (degrees, metres); the text line only while GNSS is the measuring
// sensor.
std::string ReceiverSection(bool bJson)
{
    const Kesta::ReceiverC& oReceiver = Kesta::ReceiverC::Instance();
    const SensorData::AntennaSetupC oAntenna;
    Kesta::ReceiverC::EpochS oEpoch;
    // The result tells whether there is a current epoch at all. Without one oEpoch keeps its
    // initial values, which is why the code below asks bEpoch before it shows anything from it.
    const bool bEpoch = oReceiver.GetPosition(oReceiver.GetCurrentPositionId(), oEpoch);
    const SensorData::PositionC& oCentre = oEpoch.oPhaseCentre;
    // A receiver's 2D fix has a position without a height.
    const bool bPosition = bEpoch && oCentre.HasPlan();
    // A height needs a three-dimensional position, so bHeight implies bPosition, and that in turn
    // implies bEpoch.
    const bool bHeight = bPosition && oCentre.GetDimension() == 3;
    const bool bOutside = oReceiver.IsFedFromOutside();
    // The simulated world has a solution even before its first epoch. A receiver fed from outside
    // has none until an epoch has arrived.
    const bool bSolution = bEpoch || !bOutside;
    // Data from outside carries its fix and quality in the epoch; in the simulation both are asked
    // of the receiver itself. The two values are shown only when bSolution is true.
    const char* pszFix = FIX_NAMES[bOutside ? oEpoch.eFix : oReceiver.GetFix()];
    const double dQuality = bOutside ? oEpoch.d3DQuality : oReceiver.Get3DQuality();
    char szEpoch[256] = "null";
    if (!bJson)
    {
        if (!ABL::SystemStateC::Instance()->IsMeasSysActive(ABL::SystemStateC::SENSOR_GNSS))
        {
            return std::string();
        }
        if (bSolution)
        {
            // With a solution but no epoch yet, the simulated receiver shows epoch 0.
            std::snprintf(szEpoch, sizeof szEpoch, "GNSS %s %.3f  antenna %.3f  epoch %u", pszFix, dQuality,
                          oAntenna.GetVerticalHeight(), bEpoch ? oEpoch.usId : 0U);
        }
        else
        {
            std::snprintf(szEpoch, sizeof szEpoch, "GNSS no epoch yet  antenna %.3f", oAntenna.GetVerticalHeight());
        }
        // The text so far is copied out because the buffer is used again for the position below.
        std::string strText = szEpoch;
        if (bPosition)
        {
            std::snprintf(szEpoch, sizeof szEpoch, "  lat %.9f lon %.9f h ", oCentre.GetNorth() * DEG_PER_RAD,
                          oCentre.GetEast() * DEG_PER_RAD);
            // Dashes stand for the missing height of a 2D fix, so that it cannot be taken for a
            // height of zero.
            strText += szEpoch + (bHeight ? Fixed(oCentre.GetHeight(), 4) : std::string("-----"));
        }
        return strText;
    }
    if (bEpoch)
    {
        // The text null stands until a position replaces it, so the format below needs no second
        // form for an epoch without a position.
        char szPosition[128] = "null";
        if (bPosition)
        {
            std::snprintf(szPosition, sizeof szPosition, "{\"lat\":%.10f,\"lon\":%.10f,\"h\":%s}",
                          oCentre.GetNorth() * DEG_PER_RAD, oCentre.GetEast() * DEG_PER_RAD,
                          bHeight ? Fixed(oCentre.GetHeight(), 5).c_str() : "null");
        }
        // A position without a height has no quality of one.
        std::snprintf(szEpoch, sizeof szEpoch,
                      "{\"id\":%u,\"time\":%lld,\"fix\":\"%s\",\"position\":%s,\"q3d\":%.4f,\"qplan\":%.4f,"
                      "\"qheight\":%s}",
                      oEpoch.usId, static_cast<long long>(oEpoch.llTimeMs), FIX_NAMES[oEpoch.eFix], szPosition,
                      oEpoch.d3DQuality, oEpoch.dPlanQuality,
                      bHeight ? Fixed(oEpoch.dHeightQuality, 4).c_str() : "null");
    }
    // Fix and quality are null together when there is no solution, which keeps the members of the
    // object the same in both cases.
    char szSolution[64] = "\"fix\":null,\"quality\":null";
    if (bSolution)
    {
        std::snprintf(szSolution, sizeof szSolution, "\"fix\":\"%s\",\"quality\":%.4f", pszFix, dQuality);
    }
    char szJson[512];
    std::snprintf(szJson, sizeof szJson,
                  "{\"on\":%s,%s,\"antenna\":{\"height\":%.4f,\"slant\":%s,"
                  "\"vertical\":%.4f},\"option\":%s,\"epoch\":%s}",
                  oReceiver.IsOn() ? "true" : "false", szSolution,
                  oAntenna.GetMeasuredHeight(), oAntenna.GetMeasureKind() == SensorData::AntennaSetupC::MK_Slant ? "true" : "false",
                  oAntenna.GetVerticalHeight(), oReceiver.IsOptionOn() ? "true" : "false", szEpoch);
    return szJson;
}

// The host's grid position as the receiver sees it: WGS84 by the measurement job's system.
// Empty, with the reason on the screen, when it cannot be converted.
std::optional<SensorData::PositionC> GridToWgs84(double dEast, double dNorth, double dHeight)
{
    const CVT::ConverterC oConverter;
    try
    {
        return oConverter.ToWgs84(SensorData::PositionC(dEast, dNorth, dHeight, 3, SensorData::PositionC::CK_Grid));
    }
    catch (const CVT::ErrorC& oError)
    {
        // A missing coordinate system has a text of its own, since the surveyor can do something
        // about it. Other failures share one text with the converter's error code inserted.
        GUI::AppC::ShowMessage(oError.GetErrorCode() == CVT::ConverterC::ERR_NoSystem
                                   ? StringC(0, TXT_NoCoordSystem)
                                   : StringC::InsertArguments(StringC(0, TXT_NotConverted),
                                                              {StringC::FromUtf8(std::to_string(oError.GetErrorCode()))}));
        return std::nullopt;
    }
}

// The JSON line of the screen after a command, written over the text: the command, whether it
// was taken, the error handler's answer and the pictures it wrote. A map's layer that drew
// nothing new since the screen before is marked kept instead of listing its primitives again.
void ScreenJson(std::string& strJson, const std::string& strCommand, bool bTaken, const std::optional<int>& oMeasErrorAnswer,
                const std::vector<std::string>& vstrPictures)
{
    // assign starts the text anew in the caller's string, whose storage can be used again from one
    // screen to the next.
    strJson.assign("{\"command\":");
    strJson += UTL::JsonQuote(strCommand);
    strJson += bTaken ? ",\"taken\":true" : ",\"taken\":false";
    if (oMeasErrorAnswer)
    {
        strJson += ",\"answer\":" + std::to_string(*oMeasErrorAnswer);
    }
    // One picture is named as it is; several (a map and a drawing on one page) as a list.
    if (vstrPictures.size() == 1)
    {
        strJson += ",\"picture\":" + UTL::JsonQuote(vstrPictures.front());
    }
    else if (!vstrPictures.empty())
    {
        strJson += ",\"picture\":[";
        for (size_t n = 0; n < vstrPictures.size(); ++n)
        {
            strJson += (n ? "," : "") + UTL::JsonQuote(vstrPictures[n]);
        }
        strJson += "]";
    }
    strJson += ",\"screen\":";
    GUI::ScreenC::AppendJson(strJson, true);
    strJson += '}';
}

// The highest number of the pictures a DUMP wrote into the folder (0: none), so that a
// run never writes over the picture of an earlier one; a map without a dialog number of its
// own is named with -1.
unsigned long HighestPictureNumber(const fs::path& oFolder)
{
    // The last group is the running number: map-1234-5-17.svg gives 17, and map-1234--1-18.svg
    // gives 18, because the second hyphen may be doubled for the dialog number -1. At most nine
    // digits are accepted, so stoul stays in range even where unsigned long has 32 bits. The
    // expression is built once and kept.
    static const std::regex s_oPicture("[a-z]+-[0-9]+--?[0-9]+-([0-9]{1,9})\\.svg");
    unsigned long ulHighest = 0;
    std::error_code oError;
    // Errors go into oError instead of being thrown. A folder that cannot be read ends the loop,
    // and the count goes on from what was found so far.
    for (fs::directory_iterator it(oFolder, oError), itEnd; !oError && it != itEnd; it.increment(oError))
    {
        const std::string strName = it->path().filename().string();
        std::smatch oMatch;
        if (std::regex_match(strName, oMatch, s_oPicture))
        {
            ulHighest = std::max(ulHighest, std::stoul(oMatch[1].str()));
        }
    }
    return ulHighest;
}

// SEARCH: the instrument's search kind and, with four angles, its window; without ON the
// window is not the surveyor's own.
bool ApplySearchConfig(const HostCommandC& oCommand)
{
    const std::vector<double>& vd = oCommand.GetNumbers();
    TPI::PrismSearchConfigC oConfig;
    // The configuration in force is read first, so that a command giving just the search kind
    // leaves the window values as they were read.
    if (!oConfig.Get())
    {
        return false;
    }
    oConfig.SetSearchKind(static_cast<int>(vd[0]));
    // Five numbers are the kind, the centre (Hz, V) and the range (Hz, V), in that order. With the
    // kind alone the window is not touched.
    if (vd.size() == 5)
    {
        oConfig.SetWindowHzCenter(vd[1] * RAD_PER_GON);
        oConfig.SetWindowVCenter(vd[2] * RAD_PER_GON);
        oConfig.SetWindowHzRange(vd[3] * RAD_PER_GON);
        oConfig.SetWindowVRange(vd[4] * RAD_PER_GON);
        oConfig.SetUserWindow(oCommand.GetName() == "ON");
    }
    // Activate puts the changed configuration into force, and its result decides whether the
    // command counts as taken.
    return oConfig.Activate();
}

// SETUP: the station's "ApplSetup" record in the measurement job (method, tie point and
// the standard deviations found), and the method as the set-up kind of its station record.
bool WriteApplSetup(const HostCommandC& oCommand)
{
    const TPI::InstrumentSetupC oSetup;
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    // Both are needed: the set-up names the station point and the measurement job holds its
    // records. Without either of them the command is shown as not taken.
    if (oSetup.Get() == nullptr || poJob == nullptr)
    {
        return false;
    }
    const std::vector<double>& vd = oCommand.GetNumbers();
    const ODM::DbObjectC oStation = poJob->FindPoint(oSetup.Get()->strPointId);
    if (oStation.IsNull())
    {
        return false;
    }
    const auto nMethod = static_cast<short>(vd[0]);
    ODM::DbGenericResultC oStationRecord = poJob->FindRecord(oStation, TBL::StationSetupC::STATION_TABLE);
    // A station without a station record is accepted; the method then stands in the ApplSetup
    // record alone.
    if (!oStationRecord.IsNull())
    {
        oStationRecord.SetField("SetupKind", ODM::DbVariantC(ODM::VT_Short, nMethod, 0));
    }
    // One set-up record a station, holding what the last SETUP gave.
    ODM::DbGenericResultC oRecord = poJob->FindRecord(oStation, "ApplSetup");
    if (oRecord.IsNull())
    {
        oRecord = poJob->CreateRecord(oStation, "ApplSetup");
    }
    // The old fields are removed before the new ones are written. Otherwise a SETUP without a tie
    // point would leave the tie point of the SETUP before it in the record.
    for (const std::string& strKey : oRecord.GetFieldKeys())
    {
        oRecord.RemoveField(strKey.c_str());
    }
    oRecord.SetField("SetupMethod", ODM::DbVariantC(ODM::VT_Short, nMethod, 0));
    // nAt is the index where the four standard deviations begin. Number 0 is the method, so they
    // begin at 1, or at 3 when the reflector height and the constant of a tie point come between.
    size_t nAt = 1;
    if (!oCommand.GetName().empty())
    {
        const StringC strTiePoint = StringC::FromUtf8(oCommand.GetName());
        oRecord.SetField("TiePoint", ODM::DbVariantC(ODM::VT_WText, strTiePoint.GetWStr(), -1));
        // With a tie point named, 3 or 7 numbers mean that its height and constant are given.
        // Seven are method, height, constant and four deviations; five are method and four
        // deviations, so the numbers at 1 and 2 then belong to the deviations.
        if (vd.size() == 3 || vd.size() == 7)
        {
            oRecord.SetField("TieReflHeight", ODM::DbVariantC(ODM::VT_Double, vd[1], ODM::UK_Length));
            oRecord.SetField("TieAddConst", ODM::DbVariantC(ODM::VT_Double, vd[2], ODM::UK_Length));
            nAt = 3;
        }
    }
    // With seven numbers and nAt at 3 the deviations are numbers 3 to 6. With three numbers 3 >= 7
    // fails, and no deviations are written.
    if (vd.size() >= nAt + 4)
    {
        oRecord.SetField("_STP_StdDevEast", ODM::DbVariantC(ODM::VT_Double, vd[nAt], ODM::UK_Length));
        oRecord.SetField("_STP_StdDevNorth", ODM::DbVariantC(ODM::VT_Double, vd[nAt + 1], ODM::UK_Length));
        oRecord.SetField("_STP_StdDevHt", ODM::DbVariantC(ODM::VT_Double, vd[nAt + 2], ODM::UK_Length));
        // The orientation's deviation comes in gon and is stored in radians; the three lengths
        // before it are stored as given.
        oRecord.SetField("_STP_StdDevHzOri", ODM::DbVariantC(ODM::VT_Double, vd[nAt + 3] * RAD_PER_GON, ODM::UK_Angle));
    }
    return true;
}
} // namespace

FieldHostC::FieldHostC(const HostOptionsS& oOptions) : m_oOptions(oOptions)
{
}

FieldHostC::~FieldHostC()
{
    // The option is asked here and not m_oDataJob, because a data job that is the measuring job
    // leaves m_oDataJob empty. The jobs are withdrawn in this body, since the members that own
    // them are destroyed right after it and the application system would be left with dangling
    // pointers.
    if (!m_oOptions.strDataJob.empty())
    {
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DataJob);
    }
    if (m_oMeasJob.poJob != nullptr)
    {
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
    }
    GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
    ABL::SetDbErrorMessageHandler(nullptr);
    ConfigSetArchiveC::SetStoreFailureHandler(nullptr);
    // The report sink holds this object, so it has to go before the object does.
    UTL::SetReportSink(nullptr);
    GUI::ScreenC::SetSection("instrument", nullptr);
    GUI::ScreenC::SetSection("receiver", nullptr);
    GUI::ScreenC::SetSection("settings", nullptr);
    GUI::ScreenC::SetSection("nmea", nullptr);
    GUI::ScreenC::SetSection("ports", nullptr);
    HostNmea::Reset();
    HostOutsidePorts::Reset(0);
    Kesta::ReceiverC::Instance().Reset();
}

void FieldHostC::Report(const std::string& strLine)
{
    Log(strLine, true);
}

void FieldHostC::Log(const std::string& strLine, bool bError)
{
    // Errors reach stderr in any case, other lines only in a verbose run. The log file takes both.
    if (bError || m_oOptions.bVerbose)
    {
        std::fprintf(stderr, "%s\n", strLine.c_str());
    }
    if (m_oLog.is_open())
    {
        m_oLog << strLine << "\n";
        // Flushing line by line keeps the log complete up to the last line if an application
        // brings the process down.
        m_oLog.flush();
    }
}

void FieldHostC::OpenLog()
{
    // The run before stays readable beside this one's.
    const fs::path oLog = fs::path(m_oOptions.strDataFolder) / LOG_FILE;
    // The move is on the disk before this run's log takes the name.
    IO::Native::MoveFile(oLog.string(), oLog.string() + ".1", true);
    m_oLog.open(oLog, std::ios::out | std::ios::trunc);
    // The framework's report lines name their level first; only its errors are the surveyor's.
    UTL::SetReportSink([this](const std::string& strLine) { Log(strLine, strLine.rfind(ERROR_REPORT, 0) == 0); });
}

int FieldHostC::Fail(const std::string& strError)
{
    // The error goes out twice, as a line for people and as a JSON object for programs. The return
    // value is the exit code, so that a caller can write return Fail(...).
    Report("fieldhost: error: " + strError);
    WriteJson("{\"error\":" + UTL::JsonQuote(strError) + "}");
    return 1;
}

void FieldHostC::WriteJson(const std::string& strLine)
{
    if (m_oOptions.bJson)
    {
        // endl flushes each line, so a program that drives the host through pipes can wait for the
        // screen before it sends the next command.
        std::cout << strLine << std::endl;
    }
    if (m_oJsonCopy.is_open())
    {
        m_oJsonCopy << strLine << std::endl;
    }
}

bool FieldHostC::Prepare()
{
    std::error_code oError;
    fs::create_directories(m_oOptions.strDataFolder, oError);
    // A folder that exists already is no error for create_directories. The settings, the job
    // headers and the log below are placed inside this folder, so nothing can go on without it.
    if (oError || !ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oOptions.strDataFolder))
    {
        // The log is not open yet at this point, so this line reaches stderr alone.
        Report("fieldhost: error: cannot create the data folder " + m_oOptions.strDataFolder);
        return false;
    }
    ConfigSetArchiveC::SetSettingsFolder((fs::path(m_oOptions.strDataFolder) / ABL::AppSystemInfoC::SETTINGS_FOLDER).string());
    // The job lists of a start read each job's header from here while its file is unchanged.
    ODM::DbConnectionC::KeepHeadersIn((fs::path(m_oOptions.strDataFolder) / JOB_HEADERS_FILE).string());
    OpenLog();
    // The jobs chosen in the runs before are current again, as the controller keeps them.
    ABL::AppSystemInfoC::Instance()->RestoreKeptJobs();
    if (!m_oOptions.strJsonCopy.empty())
    {
        // The copy is opened before the outside ports, because OpenOutsidePorts already writes
        // JSON lines with the paths of its ports.
        m_oJsonCopy.open(m_oOptions.strJsonCopy, std::ios::out | std::ios::trunc);
        if (!m_oJsonCopy.is_open())
        {
            Report("fieldhost: error: cannot write the screens into " + m_oOptions.strJsonCopy);
            return false;
        }
    }
    // Pictures are counted on from those in the folder: if 17 is the highest number there, the
    // next picture gets 18.
    m_ulMapPictures = HighestPictureNumber(m_oOptions.strDataFolder);
    ReportMissingFolders();
    if (!TextDatabaseC::Instance().LoadFolder(m_oOptions.strTextFolder))
    {
        Report("fieldhost: error: cannot read the texts in " + m_oOptions.strTextFolder);
        return false;
    }
    // With a key script the time is virtual and moves on by command, so a script gives the same
    // times on each run. Without a script the clock is not virtual.
    GUI::ClockC::Instance().SetVirtual(!m_oOptions.strKeyScript.empty());
    if (!OpenOutsidePorts())
    {
        return false;
    }
    // One instrument a run, as it is switched on.
    TPI::SimulatedInstrumentC::Instance().Reset();
    SBL::SimulatedScanningServiceC::Instance().Reset();
    GUI::MapDialogC::SetWorldDrawing(DrawPanels);
    if (m_oOptions.bScanner)
    {
        // The description is read, changed in one member and set again, so its other members keep
        // what Reset gave them.
        TPI::SimulatedInstrumentC::DescriptionS oDescription = TPI::SimulatedInstrumentC::Instance().GetDescription();
        oDescription.bScanner = true;
        TPI::SimulatedInstrumentC::Instance().SetDescription(oDescription);
        SBL::SimulatedScanningServiceC::Instance().SetPresent(true);
        ReportScanner(true);
    }
    TPI::OrlaCoreFacade::ClearRecords();
    GUI::ScreenC::SetSection("instrument", InstrumentSection);
    // One receiver a run too; it makes its epochs while it is the measuring sensor.
    Kesta::ReceiverC::Instance().Reset();
    if (!m_oOptions.strGnssNmea.empty())
    {
        std::string strError;
        if (!HostNmea::Open(m_oOptions.strGnssNmea, strError))
        {
            Report("fieldhost: error: the receiver's NMEA " + strError);
            return false;
        }
        // The NMEA section appears on the screen only in a run that has such a source.
        GUI::ScreenC::SetSection("nmea", HostNmea::Section);
    }
    ABL::SystemStateC::Instance()->SetMeasSensor(m_oOptions.bGnss ? ABL::SystemStateC::SENSOR_GNSS
                                                                  : ABL::SystemStateC::SENSOR_TPS);
    // The receiver is switched on after GNSS has become the measuring sensor. In a run with the
    // total station it stays off until the SENSOR command changes over.
    if (m_oOptions.bGnss)
    {
        Kesta::ReceiverC::Instance().SwitchOn();
    }
    GUI::ScreenC::SetSection("receiver", ReceiverSection);
    GUI::ScreenC::SetSection("settings", SettingsSection);
    // No track-gauge device until GAUGE puts one on a port.
    HostGauge::Reset();
    GUI::ScreenC::SetSection("gauge", HostGauge::Section);
    // No machine PC until MPC ON puts one on a port.
    HostMachinePc::Reset();
    GUI::ScreenC::SetSection("mpc", HostMachinePc::Section);
    HostGnssMachine::Reset();
    GUI::ScreenC::SetSection("gms", HostGnssMachine::Section);
    // The framework's surveys that applications make by their type numbers.
    TBL::SurveyControllerC::RegisterFactory();
    GBL::SurveyControllerC::RegisterFactory();
    // Locks, error states and free space from the options are in place before the jobs are opened
    // and the application starts, so its first look at them already finds what the run is meant to
    // show.
    for (const long lKind : m_oOptions.vlLockedJobKinds)
    {
        ABL::SystemStateC::Instance()->SetJobLocked(lKind, true);
    }
    for (const long lKind : m_oOptions.vlJobKindsInError)
    {
        ABL::AppSystemInfoC::Instance()->SetJobErrorState(lKind, 1);
    }
    for (const auto& [ulDevice, ullBytes] : m_oOptions.vFreeSpace)
    {
        ABL::AppSystemInfoC::Instance()->SetReportedFreeSpace(ulDevice, ullBytes);
    }
    // The order matters, and the chain stops at the first failure. The measuring job comes first
    // because the data job may share its open database, and the preselected point is looked up in
    // the data job.
    return (m_oOptions.strMeasJob.empty() ||
            OpenJob(ABL::AppSystemInfoC::JM_MeasJob, m_oOptions.strMeasJob, m_oOptions.ulMeasDevice, m_oMeasJob)) &&
           (m_oOptions.strDataJob.empty() || OpenDataJob()) &&
           (m_oOptions.strPreselectedPoint.empty() || PreselectPoint());
}

bool FieldHostC::PreselectPoint()
{
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob);
    if (poJob == nullptr)
    {
        Report("fieldhost: error: --preselect takes a point of the data job, and there is none (--data-job)");
        return false;
    }
    try
    {
        const ODM::DbObjectC oPoint = poJob->FindPoint(StringC::FromUtf8(m_oOptions.strPreselectedPoint));
        if (oPoint.IsNull())
        {
            Report("fieldhost: error: the data job \"" + m_oOptions.strDataJob + "\" holds no point \"" +
                   m_oOptions.strPreselectedPoint + "\"");
            return false;
        }
        // The task keeps the point's id together with a pointer to its job, so the job has to stay
        // open as long as the task can be used.
        ABL::SystemStateC::Instance()->SetPreselectedTask(PRESELECTED_POINT_TASK, {{oPoint.GetId(), poJob}});
    }
    catch (const ODM::DbErrorC& oError)
    {
        Report("fieldhost: error: the point \"" + m_oOptions.strPreselectedPoint +
               "\" cannot be read: " + oError.GetText());
        return false;
    }
    return true;
}

bool FieldHostC::OpenOutsidePorts()
{
    ABL::SerialPortServiceC& oService = ABL::SerialPortServiceC::Instance();
    // The list of ports starts empty for this application; ports are added to it one by one as
    // they open.
    HostOutsidePorts::Reset(m_oOptions.lApplicationId);
    // The loop works on a copy of the port, so the path in it can be replaced by that of the
    // terminal that was opened without changing the options.
    for (HostOptionsS::PortS oPort : m_oOptions.vPorts)
    {
        // This is asked before the port is opened, while the path still holds what the option
        // said.
        const bool bPty = oPort.strPath == "pty";
        std::string strError;
        if (!oService.OpenOutside(oPort.strName, oPort.strPath, oPort.oLine, strError))
        {
            Report("fieldhost: error: " + strError);
            return false;
        }
        HostOutsidePorts::Add(oPort.strName, oPort.strPath);
        GUI::ScreenC::SetSection("ports", HostOutsidePorts::Section);
        // A path the user gave is known to him. The path of a pseudo-terminal is not known before
        // it is opened, so it is published in the steps below.
        if (!bPty)
        {
            continue;
        }
        const fs::path oFolder = fs::path(m_oOptions.strDataFolder) / "ports";
        std::error_code oError;
        fs::create_directories(oFolder, oError);
        std::ofstream oFile(oFolder / oPort.strName, std::ios::out | std::ios::trunc);
        // The flush is part of the condition, so that a full or read-only medium is noticed here
        // and not when the file closes. A peer finds the path in this file.
        if (!(oFile << oPort.strPath << '\n' << std::flush))
        {
            Report("fieldhost: error: cannot write the path of the port " + oPort.strName + " into " +
                   (oFolder / oPort.strName).string());
            return false;
        }
        WriteJson("{\"port\":" + UTL::JsonQuote(oPort.strName) + ",\"path\":" + UTL::JsonQuote(oPort.strPath) + "}");
        // In a JSON run standard output carries JSON lines alone, and the line above has already
        // given the path.
        if (!m_oOptions.bJson)
        {
            std::cout << "port " << oPort.strName << " on " << oPort.strPath << std::endl;
        }
    }
    return true;
}

void FieldHostC::Wait(int64_t llMs)
{
    GUI::AppManagerC& oManager = GUI::AppManagerC::Instance();
    ABL::SerialPortServiceC& oService = ABL::SerialPortServiceC::Instance();
    // With nothing connected from outside there is nobody to wait for, so the whole time is
    // advanced in one step.
    if (!oService.HasOutside() && !HostNmea::IsLive())
    {
        oManager.AdvanceClock(llMs);
        return;
    }
    // Steps short enough that an answer goes out soon after what it answers came in; once
    // the application has ended nobody waits for the peer any more.
    constexpr int64_t STEP_MS = 10;
    // A WAIT of 25 ms makes steps of 10, 10 and 5 ms, the last one cut by the min below. llDone
    // may pass llMs at the end, which does no harm, since it is not used after the loop.
    for (int64_t llDone = 0; llDone < llMs && oManager.HasRunningApplication(); llDone += STEP_MS)
    {
        const int64_t llStep = std::min(STEP_MS, llMs - llDone);
        // What has come in from outside is taken before the clock moves on, so that work falling
        // due in this step finds it there.
        oService.TakeOutside(llStep);
        HostNmea::TakeLive();
        oManager.AdvanceClock(llStep);
    }
}

void FieldHostC::ReportMissingFolders()
{
    // A data folder that cannot be written (a read-only medium) is used for what it has.
    std::string strMissing;
    for (const std::string& strName : ABL::AppSystemInfoC::Instance()->GetMissingFolders())
    {
        strMissing += (strMissing.empty() ? "" : ", ") + strName;
    }
    if (!strMissing.empty())
    {
        // This is a notice and not an error: the function returns nothing, and Prepare goes on
        // with the folders that exist.
        Report("fieldhost: the data folder " + m_oOptions.strDataFolder + " lacks " + strMissing +
               ", which cannot be made there: a device without its folder is not offered");
    }
}

bool FieldHostC::OpenJob(long lKind, const std::string& strJob, unsigned long ulDevice, OpenJobS& oOpen)
{
    const StringC strName = StringC::FromUtf8(strJob);
    ODM::JobInfoC oInfo;
    if (!ABL::AppSystemInfoC::Instance()->FindJob(ulDevice, 0, strName, oInfo))
    {
        const std::string strDevice = ABL::AppSystemInfoC::GetDeviceFolderName(ulDevice);
        // A damaged job is not found as an ordinary one. It is looked up separately so that the
        // surveyor does not read that there is no such job when its file lies on the device. The
        // file's path and the damage go into the framework's log.
        if (const std::optional<ODM::JobInfoC> oDamaged = FindDamagedJob(strName, ulDevice))
        {
            UTL_LOG(UTL::LOG_Warning, "the job file %s cannot be read: %s\n", oDamaged->GetPath().c_str(),
                    oDamaged->GetDamage().c_str());
            Report("fieldhost: error: the job \"" + strJob + "\" on the device " + strDevice +
                   " is damaged and cannot be opened");
            return false;
        }
        Report("fieldhost: error: there is no job \"" + strJob + "\" on the device " + strDevice);
        return false;
    }
    try
    {
        // The connection is made first and the job keeps a pointer to it, so the connection must
        // outlive the job. Both go into the caller's structure, which holds them for the run.
        oOpen.poConnection = std::make_unique<ODM::DbConnectionC>();
        oOpen.poConnection->Open(ulDevice);
        oOpen.poJob = std::make_unique<ODM::DbDatabaseC>(oOpen.poConnection.get());
        oOpen.poJob->OpenJob(strName);
        // Being open elsewhere does not stop the run; the job is used for reading, and the notice
        // tells why storing will fail.
        if (oOpen.poJob->IsOpenElsewhere())
        {
            Report("fieldhost: the job \"" + strJob +
                   "\" is open on another device: it is open here for reading only, and nothing can be stored");
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        Report("fieldhost: error: the job \"" + strJob + "\" cannot be opened: " + oError.GetText());
        // The half-opened job is dropped. The destructor takes a measuring job that is not null as
        // one that was set in the application system.
        oOpen.poJob.reset();
        return false;
    }
    // The application system gets a bare pointer, while the caller's structure remains the owner.
    ABL::AppSystemInfoC::Instance()->SetJob(lKind, oOpen.poJob.get(), oOpen.poJob->GetJobInfo(), ulDevice);
    return true;
}

bool FieldHostC::OpenDataJob()
{
    // The measuring job named again is the same open job, not a second one on its file.
    if (m_oMeasJob.poJob != nullptr && m_oOptions.strDataJob == m_oOptions.strMeasJob &&
        m_oOptions.ulDataDevice == m_oOptions.ulMeasDevice)
    {
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DataJob, m_oMeasJob.poJob.get(),
                                                m_oMeasJob.poJob->GetJobInfo(), m_oOptions.ulDataDevice);
        // m_oDataJob stays empty here, because m_oMeasJob owns the database that both roles use.
        return true;
    }
    return OpenJob(ABL::AppSystemInfoC::JM_DataJob, m_oOptions.strDataJob, m_oOptions.ulDataDevice, m_oDataJob);
}

std::optional<ODM::JobInfoC> FieldHostC::FindDamagedJob(const StringC& strName, unsigned long ulDevice) const
{
    for (const ODM::JobInfoC& oJob : ABL::AppSystemInfoC::Instance()->ListJobs(ulDevice, 0))
    {
        // The name alone is not enough: the list also holds readable jobs, and just a damaged one
        // explains why FindJob found nothing.
        if (oJob.IsDamaged() && oJob.GetJobName() == strName)
        {
            return oJob;
        }
    }
    return std::nullopt;
}

bool FieldHostC::LoadLibraries()
{
    // A library is named, never given as a path: only the build's library folder is used.
    const auto IsNameCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (const std::string& strName : m_oOptions.vstrLibraries)
    {
        // Letters, digits and the underscore are accepted. A slash or a dot is refused, so a name
        // such as ../other cannot lead out of the library folder.
        if (strName.empty() || !std::all_of(strName.begin(), strName.end(), IsNameCharacter))
        {
            Report("fieldhost: error: not a library name: " + strName);
            return false;
        }
        const std::string strPath = (fs::path(m_oOptions.strLibraryFolder) / ("lib" + strName + ".so")).string();
        // RTLD_NOW resolves the functions at loading, so a missing symbol is reported here and not
        // in the middle of a run. RTLD_LOCAL keeps the symbols of one library out of the
        // resolution of those loaded later.
        void* pvLibrary = dlopen(strPath.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (pvLibrary == nullptr)
        {
            // dlerror may return null, and adding a null pointer to a string is undefined.
            const char* pszError = dlerror();
            Report("fieldhost: error: cannot load " + strPath + ": " + (pszError ? pszError : "unknown"));
            return false;
        }
        // Handles are kept in loading order for UnloadLibraries. After a failure the ones loaded
        // before it are still in the list, and Run unloads them.
        m_vpvLibraries.push_back(pvLibrary);
    }
    return true;
}

void FieldHostC::UnloadLibraries()
{
    // The scans an application submitted are its objects: they go before it.
    SBL::SimulatedScanningServiceC::Instance().Reset();
    // Reverse order, so that every library's unload handlers run before those it uses.
    while (!m_vpvLibraries.empty())
    {
        dlclose(m_vpvLibraries.back());
        m_vpvLibraries.pop_back();
    }
}

FieldHostC::StartT FieldHostC::FindStart() const
{
    // Application 1234 is started by the exported function Start1234.
    const std::string strSymbol = "Start" + std::to_string(m_oOptions.lApplicationId);
    for (void* pvLibrary : m_vpvLibraries)
    {
        // The libraries were loaded with local symbols, so each handle is asked in turn. If two
        // export the same name, the one loaded first is used.
        if (void* pvStart = dlsym(pvLibrary, strSymbol.c_str()))
        {
            return reinterpret_cast<StartT>(pvStart);
        }
    }
    return nullptr;
}

void FieldHostC::ShowScreen(const std::string& strCommand, bool bTaken, const std::vector<std::string>& vstrPictures)
{
    // Every command ends here: the screen about to be shown brings its views up to date.
    GUI::AppManagerC::Instance().UpdateViews();
    // The error handler's answer belongs to the screen of its MEASERROR alone.
    const std::optional<int> oMeasErrorAnswer = std::exchange(m_oMeasErrorAnswer, std::nullopt);
    // The JSON screen costs its time: only when someone reads it.
    if (m_oOptions.bJson || m_oJsonCopy.is_open())
    {
        ScreenJson(m_strScreenJson, strCommand, bTaken, oMeasErrorAnswer, vstrPictures);
        WriteJson(m_strScreenJson);
    }
    if (m_oOptions.bJson)
    {
        // A JSON run shows no text screen, so that its standard output can be read line by line as
        // JSON.
        return;
    }
    std::cout << "> " << strCommand << (bTaken ? "" : "   (not taken)") << "\n";
    if (oMeasErrorAnswer)
    {
        std::cout << "| answer: " << *oMeasErrorAnswer << "\n";
    }
    for (const std::string& strPicture : vstrPictures)
    {
        std::cout << "| picture: " << strPicture << "\n";
    }
    std::cout << GUI::ScreenC::ToText() << std::flush;
}

void FieldHostC::ShowHelp()
{
    WriteJson("{\"help\":" + UTL::JsonQuote(HostCommandC::GetHelp()) + "}");
    if (!m_oOptions.bJson)
    {
        std::cout << HostCommandC::GetHelp() << std::flush;
    }
}

std::optional<GUI::KeyC> FieldHostC::NextKey(KeyScriptC& oInput, std::string& strLine)
{
    GUI::AppManagerC& oManager = GUI::AppManagerC::Instance();
    while (std::optional<std::string> oLine = oInput.NextCommand())
    {
        strLine = *oLine;
        // A line that was cut at the length limit is not parsed, since its beginning might happen
        // to be a valid command with another meaning.
        const HostCommandC oCommand = oInput.IsLineCut() ? HostCommandC::TooLong(strLine, oInput.GetLineBytes())
                                                         : HostCommandC::Parse(strLine);
        switch (oCommand.GetKind())
        {
        case HostCommandC::CMD_Key:
            // A key is the one command that is not carried out here. The caller presses it and
            // shows the screen afterwards, for which strLine still holds the line as it was read.
            return oCommand.GetKey();
        case HostCommandC::CMD_Wait:
        {
            Wait(oCommand.GetMilliseconds());
            ShowScreen(strLine, true);
            // A box the program closed meanwhile needs no key.
            const GUI::MessageDialogC* poBox = oManager.GetOpenMessageBox();
            if (poBox != nullptr && poBox->IsClosed())
            {
                // Returning without a key takes AnswerMessageBox out of its loop, where IsClosed
                // tells this case from the end of the input.
                return std::nullopt;
            }
            break;
        }
        case HostCommandC::CMD_Dump:
            ShowScreen(strLine, true, WritePictures());
            break;
        case HostCommandC::CMD_Tap:
        case HostCommandC::CMD_MapKey:
        case HostCommandC::CMD_Menu:
        case HostCommandC::CMD_List:
        case HostCommandC::CMD_PageKey:
        {
            const std::vector<double>& vd = oCommand.GetNumbers();
            // The five commands differ just in the call; dispatching and showing the screen are
            // shared below. The last branch is LIST, which takes no number.
            const bool bTaken = oCommand.GetKind() == HostCommandC::CMD_Tap      ? GUI::TapShownMap(vd[0], vd[1])
                                : oCommand.GetKind() == HostCommandC::CMD_MapKey ? GUI::PressMapKey(static_cast<long>(vd[0]))
                                : oCommand.GetKind() == HostCommandC::CMD_Menu   ? GUI::ChooseMapMenuItem(static_cast<long>(vd[0]))
                                : oCommand.GetKind() == HostCommandC::CMD_PageKey ? GUI::PressPageKey(static_cast<long>(vd[0]))
                                                                                 : GUI::PressListKey();
            // Events raised by the command are handled before the screen is drawn, so that it
            // shows their effect.
            oManager.DispatchEvents();
            ShowScreen(strLine, bTaken);
            break;
        }
        case HostCommandC::CMD_Help:
            ShowHelp();
            break;
        case HostCommandC::CMD_Abort:
            // The count is noted for later; nothing is aborted by this command itself.
            ABL::SystemStateC::Instance()->RequestAbortAfter(static_cast<unsigned long>(oCommand.GetNumbers().front()));
            ShowScreen(strLine, true);
            break;
        case HostCommandC::CMD_Setting:
            ApplySetting(oCommand);
            oManager.DispatchEvents();
            ShowScreen(strLine, true);
            break;
        case HostCommandC::CMD_Station:
        case HostCommandC::CMD_Prism:
        case HostCommandC::CMD_Move:
        case HostCommandC::CMD_Gap:
        case HostCommandC::CMD_Block:
        case HostCommandC::CMD_Compensator:
        case HostCommandC::CMD_Setup:
        case HostCommandC::CMD_Ground:
        case HostCommandC::CMD_Fail:
        case HostCommandC::CMD_Rover:
        case HostCommandC::CMD_Fix:
        case HostCommandC::CMD_Sensor:
        case HostCommandC::CMD_Target:
        case HostCommandC::CMD_Aim:
        case HostCommandC::CMD_QuickCode:
        case HostCommandC::CMD_Errors:
        case HostCommandC::CMD_Rod:
        case HostCommandC::CMD_Capability:
        case HostCommandC::CMD_Search:
        case HostCommandC::CMD_Automation:
        case HostCommandC::CMD_Averaging:
        case HostCommandC::CMD_Panel:
        case HostCommandC::CMD_ConfigSet:
        case HostCommandC::CMD_MeasError:
        {
            // TARGET is carried out in this condition. A target that was added goes on to
            // RunWorldCommand, which has no case for it and falls through to the default of
            // RunReceiverCommand, where the answer is true.
            if (oCommand.GetKind() == HostCommandC::CMD_Target && !AddTarget(oCommand))
            {
                const std::string strError = "line " + std::to_string(oInput.GetLineNumber()) + ": the target " +
                                             HostCommandC::Shown(oCommand.GetName()) + " stands already";
                // In a script a wrong line ends the run, since the lines after it build on it.
                // Someone at a terminal gets a message and can type another line.
                if (!oInput.IsTerminal())
                {
                    oManager.SetFatalError(strError);
                    return std::nullopt;
                }
                Report("fieldhost: " + strError);
                break;
            }
            const bool bTaken = RunWorldCommand(oCommand);
            oManager.DispatchEvents();
            ShowScreen(strLine, bTaken);
            // A change of the sensor may leave the application without a controller.
            CloseWithoutController();
            // Closing the application above can end it. Without this check the loop would go on
            // reading commands for an application that is gone.
            if (!oManager.HasRunningApplication())
            {
                return std::nullopt;
            }
            break;
        }
        case HostCommandC::CMD_Gauge:
        {
            const bool bTaken = HostGauge::Run(oCommand);
            oManager.DispatchEvents();
            ShowScreen(strLine, bTaken);
            break;
        }
        case HostCommandC::CMD_Wall:
        case HostCommandC::CMD_Break:
        case HostCommandC::CMD_Face:
        case HostCommandC::CMD_Edm:
        case HostCommandC::CMD_Turn:
        case HostCommandC::CMD_Drift:
        case HostCommandC::CMD_Instrument:
        case HostCommandC::CMD_Mpc:
        case HostCommandC::CMD_Gms:
        case HostCommandC::CMD_Cad:
        {
            std::string strError;
            // MPC, GMS and CAD have their own runners. The remaining kinds of this group, such as
            // WALL, TURN and INSTRUMENT, go to RunTunnelCommand. Each of them puts its reason into
            // strError when it answers false.
            const bool bDone = oCommand.GetKind() == HostCommandC::CMD_Mpc   ? HostMachinePc::Run(oCommand, strError)
                               : oCommand.GetKind() == HostCommandC::CMD_Gms ? HostGnssMachine::Run(oCommand, strError)
                               : oCommand.GetKind() == HostCommandC::CMD_Cad ? HostCad::Run(oCommand, strError)
                                                                             : RunTunnelCommand(oCommand, strError);
            if (!bDone)
            {
                strError = "line " + std::to_string(oInput.GetLineNumber()) + ": " + strError;
                if (!oInput.IsTerminal())
                {
                    oManager.SetFatalError(strError);
                    return std::nullopt;
                }
                Report("fieldhost: " + strError);
                // After an error at the terminal no screen is shown, because the command did not
                // get through.
                break;
            }
            oManager.DispatchEvents();
            ShowScreen(strLine, true);
            break;
        }
        case HostCommandC::CMD_Invalid:
        {
            const std::string strError = "line " + std::to_string(oInput.GetLineNumber()) + ": " + oCommand.GetError();
            if (!oInput.IsTerminal())
            {
                oManager.SetFatalError(strError);
                return std::nullopt;
            }
            // Someone typing gets another go; HELP is one line away.
            Report("fieldhost: " + strError + " (HELP lists the commands)");
            break;
        }
        }
    }
    // NextCommand ends the loop both at the end of the input and on a read error. Just the read
    // error is reported here; what a plain end means is left to the caller.
    if (oInput.HasFailed())
    {
        oManager.SetFatalError("cannot read " + InputName(oInput) + " any further");
    }
    return std::nullopt;
}

std::vector<std::string> FieldHostC::WritePictures()
{
    std::vector<std::string> vstrWritten;
    const auto Keep = [&vstrWritten](const std::string& strName) {
        // WritePicture returns an empty name when the file could not be written, and such a
        // picture is not announced on the screen.
        if (!strName.empty())
        {
            vstrWritten.push_back(strName);
        }
    };
    // A page can hold a map and several drawings. The map comes first in the list, followed by the
    // drawings in the order they are returned.
    if (GUI::MapDialogC* poMap = GUI::GetShownMap())
    {
        Keep(WritePicture("map", poMap->GetId(), poMap->ToSvg()));
    }
    for (const GUI::DrawCtrlC* poDrawing : GUI::GetShownDrawings())
    {
        // A drawing has no number of its own in the file name; it takes the dialog number of the
        // page it stands on.
        Keep(WritePicture(poDrawing->GetKind(), GUI::GetShownPage()->GetDialogNumber(), poDrawing->ToSvg()));
    }
    return vstrWritten;
}

std::string FieldHostC::WritePicture(const std::string& strKind, long lId, const std::string& strSvg)
{
    // The number is used up even if writing fails, so the next picture does not take the same
    // name. For application 1234 and dialog 5 the 18th map is named map-1234-5-18.svg.
    ++m_ulMapPictures;
    const std::string strName = strKind + "-" + std::to_string(m_oOptions.lApplicationId) + "-" + std::to_string(lId) +
                                "-" + std::to_string(m_ulMapPictures) + ".svg";
    const fs::path oFile = fs::path(m_oOptions.strDataFolder) / strName;
    std::ofstream oOut(oFile, std::ios::binary | std::ios::trunc);
    oOut << strSvg;
    if (!oOut)
    {
        Report("fieldhost: cannot write " + oFile.string());
        return std::string();
    }
    return strName;
}

bool FieldHostC::RunWorldCommand(const HostCommandC& oCommand)
{
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    const std::vector<double>& vd = oCommand.GetNumbers();
    const int64_t llNow = GUI::ClockC::Instance().GetMilliseconds();
    // A break leads to the final return true, which shows the command as taken. The cases that can
    // be refused return their result directly.
    switch (oCommand.GetKind())
    {
    case HostCommandC::CMD_Station:
        // The orientation is the optional fifth number, in gon; without it 0 is used.
        return TBL::StationSetupC::Apply(StringC::FromUtf8(oCommand.GetName()),
                                         SensorData::PositionC(vd[0], vd[1], vd[2], 3, SensorData::PositionC::CK_Grid),
                                         static_cast<float>(vd[3]), vd.size() > 4 ? vd[4] * RAD_PER_GON : 0.0);
    case HostCommandC::CMD_Prism:
        // Without a height in the command, the prism stands at the reflector height of the current
        // measuring configuration.
        oInstrument.SetPrism({vd[0], vd[1], vd[2]},
                             vd.size() > 3 ? static_cast<float>(vd[3]) : TPI::MeasConfigC().GetReflectorHeight());
        break;
    case HostCommandC::CMD_Move:
        // With no prism there is nothing to move from, so the prism is placed at the destination
        // at once and the duration in vd[3] is not used.
        if (!oInstrument.HasPrism())
        {
            oInstrument.SetPrism({vd[0], vd[1], vd[2]}, TPI::MeasConfigC().GetReflectorHeight());
            break;
        }
        oInstrument.MovePrism({vd[0], vd[1], vd[2]}, llNow, static_cast<int64_t>(vd[3]));
        break;
    case HostCommandC::CMD_Gap:
        oInstrument.SetRecordGap(llNow, static_cast<int64_t>(vd[0]));
        break;
    case HostCommandC::CMD_MeasError:
    {
        const auto unError = static_cast<unsigned>(vd[0]);
        const int nKind = vd.size() > 1 ? static_cast<int>(vd[1]) : 0;
        const long lParameter = vd.size() > 2 ? static_cast<long>(vd[2]) : 0;
        TBL::MeasurementC* poMeasurement = TBL::MeasurementC::GetActive();
        // A running measurement gets the error first; without one the registered handler is asked.
        // The answer is kept until ShowScreen prints it with this command's screen. Kind and
        // parameter are 0 when they are left out.
        m_oMeasErrorAnswer = poMeasurement != nullptr ? poMeasurement->ReportMeasError(unError, nKind, lParameter)
                                                      : TBL::MeasErrorHandlerC::AskRegistered(unError, nKind, lParameter);
        break;
    }
    case HostCommandC::CMD_Block:
        oInstrument.BlockSight(llNow, static_cast<int64_t>(vd[0]));
        break;
    case HostCommandC::CMD_Search:
        return ApplySearchConfig(oCommand);
    case HostCommandC::CMD_Automation:
        // AUTO passes no value, which takes the forced state away; a number forces that state.
        oInstrument.ForceAutomationState(oCommand.GetName() == "AUTO" ? std::nullopt
                                                                      : std::optional<int>(static_cast<int>(vd[0])));
        break;
    case HostCommandC::CMD_Setup:
        try
        {
            return WriteApplSetup(oCommand);
        }
        catch (const ODM::DbErrorC&)
        {
            // A database error during SETUP, such as one ordered by a FAIL command, shows the
            // command as not taken instead of ending the run.
            return false;
        }
    case HostCommandC::CMD_Compensator:
    {
        TPI::SimulatedInstrumentC::CompensatorS oCompensator;
        oCompensator.nStatus = static_cast<int>(vd[0]);
        // The inclinations are optional. With the status alone there are none, which differs from
        // two of zero; with one angle given, the second is 0.
        if (vd.size() > 1)
        {
            oCompensator.oInclinations =
                std::make_pair(vd[1] * RAD_PER_GON, (vd.size() > 2 ? vd[2] : 0.0) * RAD_PER_GON);
        }
        oInstrument.SetCompensator(oCompensator);
        // The status is announced right away, so that an application reacting to it does not have
        // to ask.
        TPI::Sensor()->AnnounceCompensatorStatus();
        break;
    }
    case HostCommandC::CMD_Ground:
        oInstrument.SetGround(vd[0]);
        break;
    case HostCommandC::CMD_ConfigSet:
        return ABL::ConfigSetServiceC::Instance().DefineSet(
            static_cast<long>(vd[0]), static_cast<unsigned long>(vd[1]), StringC::FromUtf8(oCommand.GetName()),
            vd.size() > 2 ? std::optional<unsigned long>(static_cast<unsigned long>(vd[2])) : std::nullopt);
    case HostCommandC::CMD_Panel:
        if (oCommand.IsOff())
        {
            oInstrument.ClearPanels();
            break;
        }
        // Nine numbers are the three corners of the panel, each as east, north and height.
        return oInstrument.AddPanel({{{vd[0], vd[1], vd[2]}, {vd[3], vd[4], vd[5]}, {vd[6], vd[7], vd[8]}}});
    case HostCommandC::CMD_Fail:
        // Each failure is ordered in advance and strikes later: in the instrument, the receiver,
        // the converter, the scanning service or the manager, or in the database operation given
        // by its name.
        switch (oCommand.GetFailure())
        {
        case HostCommandC::FAIL_Dist: oInstrument.FailNext(TPI::SimulatedInstrumentC::FAIL_Distance); break;
        case HostCommandC::FAIL_Store: ODM::DbFaultC::FailAt("StorePoint"); break;
        case HostCommandC::FAIL_Position: oInstrument.FailNext(TPI::SimulatedInstrumentC::FAIL_Position); break;
        case HostCommandC::FAIL_Convert:
            // The converter fails with the code given, or with its default code when the command
            // has none.
            CVT::ConverterC::FailNext(oCommand.GetNumbers().empty() ? CVT::ConverterC::DEFAULT_FAILURE_CODE
                                                                    : static_cast<long>(oCommand.GetNumbers().front()));
            break;
        case HostCommandC::FAIL_Init: Kesta::ReceiverC::Instance().FailNextInit(); break;
        case HostCommandC::FAIL_Aim: oInstrument.FailNext(TPI::SimulatedInstrumentC::FAIL_Aim); break;
        case HostCommandC::FAIL_PointStore: ODM::DbFaultC::FailAt("CreateLink"); break;
        case HostCommandC::FAIL_Field: ODM::DbFaultC::FailAt("SetField", static_cast<unsigned>(vd[0])); break;
        case HostCommandC::FAIL_Delete: ODM::DbFaultC::FailAt("DeletePoint"); break;
        case HostCommandC::FAIL_SubPixel: oInstrument.FailNext(TPI::SimulatedInstrumentC::FAIL_SubPixel); break;
        case HostCommandC::FAIL_Clock: oInstrument.FailNext(TPI::SimulatedInstrumentC::FAIL_Clock); break;
        case HostCommandC::FAIL_Shutdown: GUI::AppManagerC::Instance().RefuseNextSystemShutdown(); break;
        case HostCommandC::FAIL_Facade: oInstrument.FailNext(TPI::SimulatedInstrumentC::FAIL_Facade); break;
        case HostCommandC::FAIL_Scan: SBL::SimulatedScanningServiceC::Instance().FailNextScan(); break;
        case HostCommandC::FAIL_Meas:
            // CANCEL stands for a measurement that is broken off and has no error code. Otherwise
            // the two numbers describe the failure.
            oInstrument.FailNextTarget(oCommand.GetName() == "CANCEL"
                                           ? TPI::SimulatedInstrumentC::TargetFailureS{true, 0, 0}
                                           : TPI::SimulatedInstrumentC::TargetFailureS{false, static_cast<unsigned>(vd[0]),
                                                                                       static_cast<int>(vd[1])});
            break;
        }
        break;
    case HostCommandC::CMD_Aim:
        return oInstrument.AimAt(oCommand.GetName());
    case HostCommandC::CMD_QuickCode:
        return ABL::QuickCodeHandlerC::EnterCode(static_cast<long>(vd[0]), StringC::FromUtf8(oCommand.GetName()));
    case HostCommandC::CMD_Errors:
        // The three angles come in thousandths of a gon and the length in thousandths of its unit:
        // 5 becomes 0.005 gon, which is then turned into radians.
        oInstrument.SetErrors({vd[0] * RAD_PER_GON / 1000.0, vd[1] * RAD_PER_GON / 1000.0, vd[2] * RAD_PER_GON / 1000.0,
                               vd[3] / 1000.0, static_cast<unsigned long>(vd[4])});
        break;
    case HostCommandC::CMD_Capability:
        oInstrument.SetCapability(static_cast<unsigned long>(vd[0]), oCommand.GetName() == "ON");
        break;
    case HostCommandC::CMD_Averaging:
    {
        ABL::PointStoreC* poStore = ABL::PointStoreC::GetActive();
        if (poStore == nullptr)
        {
            return false;
        }
        if (vd.size() > 1)
        {
            // The one limit of the command is used for both parameters. The limits are set before
            // the mode, so that the mode starts with the new ones.
            poStore->SetAveragingLimits(vd[1], vd[1]);
        }
        poStore->SetAveragingMode(static_cast<short>(vd[0]));
        return true;
    }
    case HostCommandC::CMD_Rod:
    {
        // The rod's reflectors follow from vd[5] by subtraction. With 2.0, 0.5 and 1.2 as numbers
        // 5 to 7, R1 gets 2.0, R2 gets 1.5 and R3 gets 0.8; without number 7 the rod has two
        // reflectors.
        std::vector<std::pair<std::string, double>> voReflectors = {{"R1", vd[5]}, {"R2", vd[5] - vd[6]}};
        if (vd.size() > 7)
        {
            voReflectors.emplace_back("R3", vd[5] - vd[7]);
        }
        oInstrument.PlaceRod({vd[0], vd[1], vd[2]}, vd[3] * RAD_PER_GON, vd[4] * RAD_PER_GON, voReflectors);
        break;
    }
    default:
        // Kinds without a case of their own are passed on: ROVER, FIX and SENSOR are handled
        // there, and other kinds come back as true.
        return RunReceiverCommand(oCommand);
    }
    return true;
}

bool FieldHostC::RunTunnelCommand(const HostCommandC& oCommand, std::string& strError)
{
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    const std::vector<double>& vd = oCommand.GetNumbers();
    TPI::TunnelWallC* poWall = oInstrument.GetWall();
    // BREAK and FACE use poWall without a further check below, so a missing wall has to be refused
    // here, for their OFF form as well.
    if ((oCommand.GetKind() == HostCommandC::CMD_Break || oCommand.GetKind() == HostCommandC::CMD_Face) && poWall == nullptr)
    {
        strError = "there is no tunnel wall: WALL <job> <layer> puts one up";
        return false;
    }
    switch (oCommand.GetKind())
    {
    case HostCommandC::CMD_Wall:
    {
        if (oCommand.IsOff())
        {
            oInstrument.SetWall(nullptr);
            return true;
        }
        const std::vector<std::string>& vstrWords = oCommand.GetWords();
        unsigned long ulDevice = 0;
        ABL::AppSystemInfoC::FindDeviceByName(vstrWords[2], ulDevice);
        std::shared_ptr<TPI::TunnelWallC> spWall = HostTunnelWallC::Load(vstrWords[0], vstrWords[1], ulDevice, strError);
        // The wall is set whatever Load returned. After a failed load the pointer is null, which
        // takes down a wall that stood before just as WALL OFF does.
        oInstrument.SetWall(spWall);
        return spWall != nullptr;
    }
    case HostCommandC::CMD_Break:
        if (oCommand.IsOff())
        {
            poWall->ClearBreaks();
            return true;
        }
        poWall->AddBreak({vd[0], vd[1], vd[2], vd[3], vd[4]});
        return true;
    case HostCommandC::CMD_Face:
        if (oCommand.IsOff())
        {
            poWall->ClearFace();
            return true;
        }
        // SetFace refuses a chainage outside the centreline, and the message repeats the number
        // with three decimals.
        if (!poWall->SetFace(vd[0]))
        {
            char szChainage[48];
            std::snprintf(szChainage, sizeof szChainage, "%.3f", vd[0]);
            strError = std::string("the wall's centreline has no chainage ") + szChainage;
            return false;
        }
        return true;
    case HostCommandC::CMD_Edm:
    {
        TPI::MeasConfigC oConfig;
        // Zero leaves the kind or the mode as it is, so one command can change either of them: 0 3
        // changes just the mode to 3.
        if (vd[0] != 0.0)
        {
            oConfig.SetEDMKind(static_cast<int>(vd[0]));
        }
        if (vd[1] != 0.0)
        {
            oConfig.SetEDMMode(static_cast<int>(vd[1]));
        }
        return oConfig.Activate();
    }
    case HostCommandC::CMD_Turn:
        oInstrument.SetDirection(vd[0] * RAD_PER_GON, vd[1] * RAD_PER_GON);
        // The screen shown follows the telescope.
        if (TBL::MeasurementC* poMeasurement = TBL::MeasurementC::GetActive())
        {
            poMeasurement->DeliverAngles();
        }
        return true;
    case HostCommandC::CMD_Instrument:
    {
        // The command changes a copy of the present description, so members it does not name keep
        // their values.
        TPI::SimulatedInstrumentC::DescriptionS oDescription = oInstrument.GetDescription();
        const std::vector<std::string>& vstrWords = oCommand.GetWords();
        // The words are pairs of a name and a value, hence the step of 2; n + 1 is tested so that
        // the value is there to read.
        for (size_t n = 0; n + 1 < vstrWords.size(); n += 2)
        {
            const std::string& strValue = vstrWords[n + 1];
            if (vstrWords[n] == "MODEL")
                oDescription.oModel = std::stol(strValue);
            else if (vstrWords[n] == "NAME")
                oDescription.strName = strValue;
            else if (vstrWords[n] == "MEASMODES")
                oDescription.bMeasModes = strValue == "ON";
            else if (vstrWords[n] == "CONNECTED")
                oInstrument.SetConnected(strValue == "ON");
            else if (vstrWords[n] == "VIDEO")
                ABL::VideoDialogC::SetVideoAvailable(strValue == "ON");
            else if (vstrWords[n] == "MOTORISED")
                oInstrument.SetCapability(TPI::SimulatedInstrumentC::CAP_Motorised, strValue == "ON");
            else
                (vstrWords[n] == "TRACKING" ? oDescription.bTracking : oDescription.bScanner) = strValue == "ON";
        }
        // The description is set once, after the loop has gone through the pairs. CONNECTED, VIDEO
        // and MOTORISED are not part of it and have already taken effect inside the loop.
        oInstrument.SetDescription(oDescription);
        SBL::SimulatedScanningServiceC::Instance().SetPresent(oDescription.bScanner);
        // The scanning service and the framework's state are brought into line with the
        // description, also when the command did not name the scanner. Otherwise an application
        // could be offered scanning on an instrument that cannot do it.
        ReportScanner(oDescription.bScanner);
        return true;
    }
    default:
        // DRIFT is the one kind of this group without a case of its own. Its angle comes in gon.
        oInstrument.SetDrift(vd[0] * RAD_PER_GON);
        return true;
    }
}

void FieldHostC::ApplySetting(const HostCommandC& oCommand)
{
    GUI::ConfigC* poConfig = GUI::ConfigC::Instance();
    const short nValue = static_cast<short>(oCommand.GetNumbers().front());
    if (oCommand.GetName() == "COORDINATES")
    {
        poConfig->SetCoordinateOrder(static_cast<GUI::ConfigC::CoordinateOrderE>(nValue));
        return;
    }
    if (oCommand.GetName() == "DISTANCE")
    {
        poConfig->SetDistanceUnitCode(nValue);
        return;
    }
    if (oCommand.GetName() == "ANGLEDECIMALS")
    {
        poConfig->SetDecimalPlacesAngle(static_cast<unsigned short>(nValue));
        return;
    }
    // The direction format is what remains when the name is none of the three above.
    poConfig->SetDirectionFormat(nValue);
}

bool FieldHostC::RunReceiverCommand(const HostCommandC& oCommand)
{
    Kesta::ReceiverC& oReceiver = Kesta::ReceiverC::Instance();
    const std::vector<double>& vd = oCommand.GetNumbers();
    const int64_t llNow = GUI::ClockC::Instance().GetMilliseconds();
    switch (oCommand.GetKind())
    {
    case HostCommandC::CMD_Rover:
    {
        // The command gives latitude and longitude in degrees, but a position takes east before
        // north, so vd[1], the longitude, comes first. Dividing by DEG_PER_RAD gives radians: 180
        // degrees become pi. The other forms give grid coordinates, which need the coordinate
        // system of the job.
        const std::optional<SensorData::PositionC> oFoot =
            oCommand.GetRover() == HostCommandC::ROVER_Geo
                ? SensorData::PositionC(vd[1] / DEG_PER_RAD, vd[0] / DEG_PER_RAD, vd[2], 3, SensorData::PositionC::CK_Geodetic)
                : GridToWgs84(vd[0], vd[1], vd[2]);
        // GridToWgs84 has already told the surveyor why, so false is enough here.
        if (!oFoot)
        {
            return false;
        }
        // The fourth number depends on the form: here it is the duration of the move in
        // milliseconds, in the grid form below it is the antenna height.
        if (oCommand.GetRover() == HostCommandC::ROVER_Move)
        {
            oReceiver.MoveRover(*oFoot, llNow, static_cast<int64_t>(vd[3]));
            return true;
        }
        oReceiver.SetRover(*oFoot);
        if (oCommand.GetRover() == HostCommandC::ROVER_Grid && vd.size() > 3)
        {
            SensorData::AntennaSetupC oAntenna;
            oAntenna.SetMeasuredHeight(vd[3]);
            // A fifth number is the antenna's radius and means that the height was measured along
            // the slant; without it the height is vertical.
            const bool bSlant = vd.size() > 4;
            oAntenna.SetMeasureKind(bSlant ? SensorData::AntennaSetupC::MK_Slant : SensorData::AntennaSetupC::MK_Vertical);
            if (bSlant)
            {
                oAntenna.SetRadius(vd[4]);
            }
            oAntenna.Set(SensorData::AntennaSetupC::SET_Current);
        }
        return true;
    }
    case HostCommandC::CMD_Fix:
    {
        const auto itName = std::find(std::begin(FIX_NAMES), std::end(FIX_NAMES), oCommand.GetName());
        // The position in FIX_NAMES is the fix kind, so FIXED gives 4. The name has to be one of
        // the list, because a name not found would give 5, one past the last kind.
        oReceiver.SetFix(static_cast<Kesta::ReceiverC::FixKindE>(itName - std::begin(FIX_NAMES)),
                         vd.empty() ? std::nullopt : std::optional<double>(vd[0]));
        return true;
    }
    case HostCommandC::CMD_Sensor:
    {
        ABL::SystemStateC* poState = ABL::SystemStateC::Instance();
        // While the active sensor is locked, the change is refused with a message naming the
        // sensor in use, and neither the state nor the receiver is changed.
        if (poState->IsActiveMeasSysLocked())
        {
            const bool bGnss = poState->IsMeasSysActive(ABL::SystemStateC::SENSOR_GNSS);
            GUI::AppC::ShowMessage(StringC::InsertArguments(StringC(0, TXT_SensorLocked), {StringC(0, bGnss ? TXT_Gnss : TXT_Tps)}));
            return false;
        }
        const bool bGnss = oCommand.GetName() == "GNSS";
        poState->SetMeasSensor(bGnss ? ABL::SystemStateC::SENSOR_GNSS : ABL::SystemStateC::SENSOR_TPS);
        // The receiver follows the sensor: it is switched on for GNSS and off for the total
        // station.
        bGnss ? oReceiver.SwitchOn() : oReceiver.SwitchOff();
        return true;
    }
    default:
        return true;
    }
}

bool FieldHostC::AddTarget(const HostCommandC& oCommand)
{
    const std::vector<double>& vd = oCommand.GetNumbers();
    // The answer is false when a target of that name stands already, which NextKey reports as an
    // error. Without a height the configuration's reflector height is used.
    return TPI::SimulatedInstrumentC::Instance().AddTarget(
        {oCommand.GetName(),
         {vd[0], vd[1], vd[2]},
         vd.size() > 3 ? static_cast<float>(vd[3]) : TPI::MeasConfigC().GetReflectorHeight()});
}

std::string FieldHostC::InputName(const KeyScriptC& oInput) const
{
    return oInput.IsInteractive() ? std::string("the input") : "the key script " + m_oOptions.strKeyScript;
}

std::optional<GUI::KeyC> FieldHostC::AnswerMessageBox(KeyScriptC& oInput, const GUI::MessageDialogC& oBox)
{
    ShowScreen("(message box)", true);
    std::string strLine;
    // NextKey carries out the other commands while the box is open, so a WAIT, for example, can
    // pass the time until the program closes the box itself.
    while (std::optional<GUI::KeyC> oKey = NextKey(oInput, strLine))
    {
        if (oBox.FindAnswer(*oKey))
        {
            // The key is returned and not the answer found for it; FindAnswer is used here just to
            // see whether the box offers the key.
            return oKey;
        }
        // A key the box does not offer answers nothing: the box stays open for the next.
        if (oInput.IsTerminal())
        {
            Report("fieldhost: line " + std::to_string(oInput.GetLineNumber()) + ": the message box has no key " +
                   oKey->ToString());
        }
        else
        {
            ShowScreen(strLine, false);
        }
    }
    // No key and an open box mean that the input has ended, and StopWithoutAnswer does not return.
    // If the program has closed the box meanwhile, the empty result is the right answer.
    if (!oBox.IsClosed())
    {
        StopWithoutAnswer();
    }
    return std::nullopt;
}

std::optional<GUI::KeyC> FieldHostC::ReportUnansweredBox(const GUI::MessageDialogC& oBox)
{
    // This serves boxes that open while the applications are being deleted. No key is read: the
    // box is shown and reported, and the empty result lets the deletion go on.
    ShowScreen("(message box)", true);
    Report("fieldhost: error: message box " + std::to_string(oBox.GetMessageKind()) + "/" +
           std::to_string(oBox.GetMessageNumber()) + " opened after the run, with nothing left to answer it: " +
           oBox.GetText().ToUtf8());
    return std::nullopt;
}

void FieldHostC::StopWithoutAnswer()
{
    // Whatever the application would do with a box left unanswered (ask again, without end)
    // must not run: nothing is left to answer it, so the run ends here, as after a kill.
    GUI::AppManagerC& oManager = GUI::AppManagerC::Instance();
    oManager.SetFatalError("a message box opened and no answer was left");
    // The exit code that Fail returns is not needed, as the process ends with 1 below; the call is
    // made for its messages.
    Fail(oManager.GetFatalError());
    std::cout.flush();
    m_oJsonCopy.flush();
    m_oLog.flush();
    // _Exit runs no destructors and flushes no streams, which is why the three streams are flushed
    // before it. An ordinary exit would run the clean-up of libraries whose application is still
    // in the middle of a call.
    std::_Exit(1);
}

bool FieldHostC::RunCommands(KeyScriptC& oInput)
{
    GUI::AppManagerC& oManager = GUI::AppManagerC::Instance();
    // A fatal error can be set deep inside a command or a key press, so it is looked at again
    // before each new key.
    while (oManager.HasRunningApplication() && oManager.GetFatalError().empty())
    {
        std::string strLine;
        const std::optional<GUI::KeyC> oKey = NextKey(oInput, strLine);
        // A command such as SENSOR can end the application without any key. That is a regular end,
        // not an input that stopped too early.
        if (!oKey && !oManager.HasRunningApplication())
        {
            break;
        }
        if (!oKey)
        {
            oManager.SetFatalError(std::string(oInput.IsInteractive() ? "the input" : "the key script") +
                                   " ended while application " + std::to_string(m_oOptions.lApplicationId) +
                                   " still runs");
            break;
        }
        // The events that follow from the key are dispatched before the screen is shown, so the
        // screen belongs to the finished key press. Whether the key was taken is remembered from
        // before.
        const bool bTaken = oManager.PressKey(*oKey);
        oManager.DispatchEvents();
        ShowScreen(strLine, bTaken);
        CloseWithoutController();
    }
    return oManager.GetFatalError().empty();
}

void FieldHostC::CloseWithoutController()
{
    GUI::AppManagerC& oManager = GUI::AppManagerC::Instance();
    GUI::ApplicationC* poApplication = oManager.GetActiveApplication();
    const GUI::ControllerC* poActive = poApplication == nullptr ? nullptr : poApplication->GetActiveController();
    // The case looked for is an active controller that is closing while its application is not. A
    // null application gives a null controller, so the last test is not reached with a null
    // pointer.
    if (poActive == nullptr || !poActive->IsClosing() || poApplication->IsClosing())
        return;
    const bool bGnss = ABL::SystemStateC::Instance()->IsMeasSysActive(ABL::SystemStateC::SENSOR_GNSS);
    Report("fieldhost: error: application " + std::to_string(poApplication->GetId()) + " has no controller for the " +
           (bGnss ? "GNSS receiver" : "total station") + ", the active measuring system");
    // The application is closed as if by ESC, and the dispatch below carries the closing out, so
    // that the callers can ask right afterwards whether it still runs.
    poApplication->Close(GUI::EC_KEY_ESC);
    oManager.DispatchEvents();
}

int FieldHostC::Run()
{
    if (!Prepare())
    {
        // Exit code 2 means that the run could not be prepared and 1 that it failed later. A
        // completed run ends with 0, and the application's own exit code is printed instead of
        // returned.
        return 2;
    }
    std::unique_ptr<KeyScriptC> poInput =
        m_oOptions.strKeyScript.empty() ? std::make_unique<KeyScriptC>() : std::make_unique<KeyScriptC>(m_oOptions.strKeyScript);
    // The input is tested before the libraries are loaded, so there is nothing to unload on this
    // way out.
    if (!poInput->IsOpen())
    {
        return Fail("cannot read " + InputName(*poInput));
    }
    if (!LoadLibraries())
    {
        // Libraries loaded before the one that failed are still open and are released here.
        // LoadLibraries has already reported the reason.
        UnloadLibraries();
        return 1;
    }
    const StartT fnStart = FindStart();
    if (fnStart == nullptr)
    {
        // The libraries go first, and then the error is reported with the symbol that was looked
        // for.
        UnloadLibraries();
        return Fail("no library exports Start" + std::to_string(m_oOptions.lApplicationId));
    }
    // The framework's set-up steps that no loaded library provides are recorded on the log.
    const ABL::RecordingCommandFactoryC oSetupStep4(ABL::SetupStateC::CMD_ContinueKind4);
    const ABL::RecordingCommandFactoryC oSetupStep5(ABL::SetupStateC::CMD_ContinueKind5);
    // The framework's settings screen that applications open.
    const ABL::DisplaySettingsCommandFactoryC oDisplaySettings;
    // The framework's follow-up of a measuring error, while no loaded library provides one.
    ABL::ControllerFactoryContainerC* poControllers = ABL::ControllerFactoryContainerC::Instance();
    // Register answers false when a loaded library already provides a controller for this id. The
    // result is kept so that just the host's own registration is taken back at the end.
    const bool bErrorFollowUp = poControllers->Register(
        ABL::ErrorFollowUpControllerC::CTL_Id, [](long, long) { return new ABL::ErrorFollowUpControllerC(); });
    GUI::AppManagerC& oManager = GUI::AppManagerC::Instance();
    // A box may open while the application starts (e.g. to say why it cannot run). A
    // job-database error the application reports to the surveyor reaches him as the
    // framework's error box, answered like any box of the run.
    oManager.SetModalAnswer([this, &oInput = *poInput](const GUI::MessageDialogC& oBox) { return AnswerMessageBox(oInput, oBox); });
    // From here on database errors and settings that could not be stored open boxes. Both handlers
    // are set before the start function runs, since it may already meet such an error.
    ABL::SetDbErrorMessageHandler(ABL::ShowDbErrorBox);
    ConfigSetArchiveC::SetStoreFailureHandler(ABL::ShowSettingsNotStored);
    // The start function may open boxes, and these read their keys from the input before
    // RunCommands has taken its first line.
    const int nStartResult = fnStart(0, 0);
    oManager.DispatchEvents();
    ShowScreen("start " + std::to_string(m_oOptions.lApplicationId) + " (result " + std::to_string(nStartResult) + ")", true);
    CloseWithoutController();
    const bool bCompleted = RunCommands(*poInput);
    // The exit code is fetched before the applications are deleted below.
    const std::optional<long> oExitCode = oManager.GetExitCode(m_oOptions.lApplicationId);
    // Whatever still runs belongs to the libraries and must go before they unload. An
    // application may still open a box as it goes (its settings not stored on a full
    // medium): no key is left to answer it, and the host says what it said.
    oManager.SetModalAnswer([this](const GUI::MessageDialogC& oBox) { return ReportUnansweredBox(oBox); });
    // The objects deleted here run code from the libraries, also in their destructors. After
    // UnloadLibraries that code would no longer be in memory.
    oManager.DeleteApplications();
    oManager.SetModalAnswer(nullptr);
    if (bErrorFollowUp)
    {
        // The framework must not keep a factory of a run that is over.
        poControllers->Unregister(ABL::ErrorFollowUpControllerC::CTL_Id);
    }
    UnloadLibraries();
    if (!bCompleted)
    {
        // The fatal error is reported after the clean-up, so a failed run releases its
        // applications and libraries like a completed one.
        return Fail(oManager.GetFatalError());
    }
    const std::string strExit = oExitCode ? std::to_string(*oExitCode) : std::string("none");
    // An application without an exit code gives null in the JSON line and none in the text. The
    // member switched_off is written only when the controller was switched off, so a reader must
    // take its absence as false.
    WriteJson("{\"exit\":" + (oExitCode ? strExit : "null") + ",\"assertions\":" +
              std::to_string(UTL::GetAssertionCount()) + ",\"logs\":" + std::to_string(UTL::GetLogCount()) +
              (oManager.IsSwitchedOff() ? ",\"switched_off\":true" : "") + "}");
    if (!m_oOptions.bJson)
    {
        if (oManager.IsSwitchedOff())
        {
            std::cout << "controller switched off" << std::endl;
        }
        std::cout << "exit code: " << strExit << "   (assertions: " << UTL::GetAssertionCount()
                  << ", log lines: " << UTL::GetLogCount() << ")" << std::endl;
    }
    return 0;
}
