/*
 * Describes the messages of two applications, GNSS and TPS, and adapts the shared MachinePcCodecC
 * to them. A static table gives the name and field layout for a message id; the first hex digit of
 * the id decides the application id put into a built frame. Scan hands the shared scanner three
 * callbacks: which application ids to accept, how to look up a layout, and how to decode the
 * parameters. The decoding goes through the shared decoder first and then opens the reflector
 * list, whose repeating part the table cannot express.
 */
#include "SensorData/GnssMachineCodecC.h"

#include <algorithm>

namespace SensorData
{
namespace
{
using C = MachinePcCodecC;
// The table row of this id declares just the count, so DecodeParams reads the pairs behind it
// itself.
constexpr uint16_t ID_ReflectorList = 0x2288;

// Low byte first: the bytes 88 22 give 0x2288. The casts to uint8_t keep a byte of 0x80 or more
// from being sign-extended where char is signed. The caller must make sure that nAt + 1 lies
// inside the string.
unsigned GetLe16(const std::string& str, size_t nAt)
{
    return static_cast<uint8_t>(str[nAt]) | (static_cast<uint8_t>(str[nAt + 1]) << 8);
}
} // namespace

// The first hex digit goes with the prefix (1 for GPS, 2 for TPS), which ApplIdOf relies on, and
// the second with the letter after it: 1 for C, 2 for D, 3 for A, 4 for V, 5 for E. Field order
// differs between neighbouring values: positions run East, North, while the sigmas in 0x2221 and
// 0x2410 run North, East. The refraction messages carry the earth radius before the coefficient,
// the reverse of the arguments of DistCorrConfigC::SetRefraction.
const std::vector<C::MessageS>& GnssMachineCodecC::GetMessages()
{
    // Built on the first call and constant from then on, so the pointers that Find returns into it
    // stay valid while the program runs.
    static const std::vector<C::MessageS> s_vMessages = {
        {0x1104, "GPS_C_Shutdown", {{"Flag", C::K_Byte}}},
        {0x1106, "GPS_C_GetSensorStatus", {{"Value", C::K_Byte}}},
        {0x1107, "GPS_C_SetActiveTps", {{"Value", C::K_Byte}, {"First", C::K_Double}, {"Second", C::K_Double}, {"Third", C::K_Double}}},
        {0x1110, "GPS_C_StartTracking", {{"Value", C::K_Byte}}},
        {0x1112, "GPS_C_SetTrackingMode", {{"Mode", C::K_Byte}}},
        {0x1120, "GPS_C_GetGpsPosition", {}},
        {0x1121, "GPS_C_SwitchPendingDataSource", {{"Value", C::K_UShort}, {"First", C::K_Double}, {"Second", C::K_Double}, {"Third", C::K_Double}}},
        {0x1130, "GPS_C_SetSwitchCrdDevLim", {{"First", C::K_Double}, {"Second", C::K_Double}}},
        {0x1132, "GPS_C_SetCorrelationTolerance", {{"First", C::K_Double}, {"Second", C::K_Double}}},
        {0x1134, "GPS_C_SetResectionTargetPointsAccuracy", {{"Position", C::K_Double}, {"Height", C::K_Double}}},
        {0x1135, "GPS_C_GetResectionTargetPointAccuracy", {}},
        {0x1138, "GPS_C_SetGPSQualityLimit", {{"First", C::K_Double}, {"Second", C::K_Double}}},
        {0x1194, "GPS_C_SetResectionAngle", {{"Angle", C::K_Double}}},
        {0x1205, "GPS_D_ApplStatus", {{"State", C::K_Byte}}},
        {0x1206, "GPS_D_SensorStatus", {{"Flag", C::K_Byte}, {"Status", C::K_Byte}}},
        {0x1213, "GPS_D_TrackingMode", {{"Mode", C::K_Byte}}},
        {0x1220, "GPS_D_GpsPosition", {{"Validity", C::K_UShort}, {"East", C::K_Double}, {"North", C::K_Double}, {"Height", C::K_Double}}},
        {0x1231, "GPS_D_SwitchCrdDevLim", {{"First", C::K_Double}, {"Second", C::K_Double}}},
        {0x1233, "GPS_D_CorrelationTolerance", {{"First", C::K_Double}, {"Second", C::K_Double}}},
        {0x1235, "GPS_D_ResectionTargetPointsAccuracy", {{"Position", C::K_Double}, {"Height", C::K_Double}}},
        {0x1239, "GPS_D_GPSQualityLimit", {{"First", C::K_Double}, {"Second", C::K_Double}}},
        {0x1295, "GPS_D_ResectionAngle", {{"Angle", C::K_Double}}},
        {0x1301, "GPS_A_Ok", {{"Header", C::K_Header}}},
        {0x1403, "GPS_V_StationChanged", {{"Reason", C::K_UShort}}},
        {0x1410, "GPS_V_TrackingData", {{"Flag1", C::K_Byte}, {"Code1", C::K_Byte}, {"Value1", C::K_Double}, {"Flag2", C::K_Byte}, {"Code2", C::K_Byte}, {"Value2", C::K_Double}, {"Flag3", C::K_Byte}, {"Code3", C::K_Byte}, {"Value3", C::K_Double}, {"Byte", C::K_Byte}, {"PairA", C::K_Float}, {"PairB", C::K_Float}, {"Flag", C::K_Byte}, {"Code", C::K_Byte}, {"F1", C::K_Float}, {"F2", C::K_Float}, {"F3", C::K_Float}, {"F4", C::K_Float}, {"F5", C::K_Float}, {"F6", C::K_Float}, {"Closing", C::K_Double}}},
        {0x1423, "GPS_V_DataSourceSwitchPending", {{"Value", C::K_UShort}, {"First", C::K_Double}, {"Second", C::K_Double}, {"Third", C::K_Double}}},
        {0x1424, "GPS_V_LeapValues", {{"First", C::K_Double}, {"Second", C::K_Double}, {"Third", C::K_Double}}},
        {0x1472, "GPS_V_InstrumentMessage", {{"Value", C::K_Double}, {"Type", C::K_Byte}, {"Number", C::K_Long}, {"Text", C::K_Narrow}}},
        {0x1507, "GPS_E_StateFailure", {{"State", C::K_Byte}}},
        {0x2101, "TPS_C_TestLink", {}},
        {0x2102, "TPS_C_StartApplication", {}},
        {0x2103, "TPS_C_StopApplication", {}},
        {0x2104, "TPS_C_Shutdown", {}},
        {0x2105, "TPS_C_GetApplStatus", {}},
        {0x2110, "TPS_C_StartTracking", {{"AutoTracking", C::K_Byte}}},
        {0x2111, "TPS_C_StopTracking", {}},
        {0x2120, "TPS_C_GetSoftwareVersion", {}},
        {0x2121, "TPS_C_GetSetupResults", {}},
        {0x2130, "TPS_C_SetReflectorHeight", {{"Height", C::K_Double}}},
        {0x2131, "TPS_C_GetReflectorHeight", {}},
        {0x2132, "TPS_C_SetOperatingRange", {{"Minimum", C::K_UShort}, {"Maximum", C::K_UShort}}},
        {0x2133, "TPS_C_GetOperationRange", {}},
        {0x2140, "TPS_C_SetBenchingHeight", {{"Height", C::K_Double}}},
        {0x2141, "TPS_C_TransferHeight", {{"Height", C::K_Double}}},
        {0x2150, "TPS_C_CalcResection", {{"Code", C::K_Byte}, {"East", C::K_Double}, {"North", C::K_Double}, {"Height", C::K_Double}, {"Hz", C::K_Double}, {"V", C::K_Double}, {"SlopeDistance", C::K_Double}}},
        {0x2160, "TPS_C_TurnTelescope", {{"Hz", C::K_Double}, {"V", C::K_Double}}},
        {0x2161, "TPS_C_PositTelescope", {{"East", C::K_Double}, {"North", C::K_Double}, {"Height", C::K_Double}}},
        {0x2162, "TPS_C_PositTelescopeAngles", {{"Hz", C::K_Double}, {"V", C::K_Double}}},
        {0x2163, "TPS_C_SearchPrism", {{"Kind", C::K_Byte}}},
        {0x2164, "TPS_C_SetSearchWindow", {{"Code", C::K_Byte}, {"HzCentre", C::K_Double}, {"VCentre", C::K_Double}, {"HzRange", C::K_Double}, {"VRange", C::K_Double}}},
        {0x2165, "TPS_C_SetSearchStrategy", {{"Strategy", C::K_Byte}}},
        {0x2166, "TPS_C_GetSearchStrategy", {}},
        {0x2170, "TPS_C_SetAtmPpm", {{"Ppm", C::K_Double}}},
        {0x2171, "TPS_C_GetAtmPpm", {}},
        {0x2172, "TPS_C_SetGeoPpm", {{"Scale", C::K_Double}, {"Second", C::K_Double}, {"Third", C::K_Double}, {"Fourth", C::K_Double}}},
        {0x2173, "TPS_C_GetGeoPpm", {}},
        {0x2174, "TPS_C_SetRefractiveCorr", {{"On", C::K_Byte}, {"EarthRadius", C::K_Double}, {"Coefficient", C::K_Double}}},
        {0x2175, "TPS_C_GetRefractiveCorr", {}},
        {0x2180, "TPS_C_GetAngles", {}},
        {0x2181, "TPS_C_GetBatteryCapacity", {}},
        {0x2182, "TPS_C_SetInterfacePort", {{"First", C::K_Byte}, {"Second", C::K_UShort}, {"Third", C::K_Byte}}},
        {0x2183, "TPS_C_GetInterfacePort", {{"Port", C::K_Byte}}},
        {0x2184, "TPS_C_SetLowVisMode", {{"Mode", C::K_Byte}}},
        {0x2185, "TPS_C_GetLowVisMode", {}},
        {0x2186, "TPS_C_GetReflector", {}},
        {0x2187, "TPS_C_SetReflector", {{"Name", C::K_Narrow}}},
        {0x2188, "TPS_C_GetReflectorList", {}},
        {0x2190, "TPS_C_ClockSync", {{"Time", C::K_Double}}},
        {0x2194, "TPS_C_SetBeaconIntensity", {{"Intensity", C::K_Byte}}},
        {0x2195, "TPS_C_GetBeaconIntensity", {}},
        {0x2205, "TPS_D_ApplStatus", {{"State", C::K_Byte}}},
        {0x2220, "TPS_D_SoftwareVersion", {{"Application", C::K_Long}, {"Instrument", C::K_Long}}},
        {0x2221, "TPS_D_SetupResults", {{"Reason", C::K_UShort}, {"SetupKind", C::K_UShort}, {"StationId", C::K_Narrow}, {"East", C::K_Double}, {"North", C::K_Double}, {"Height", C::K_Double}, {"Further", C::K_Double}, {"InstrumentHeight", C::K_Double}, {"SigmaNorth", C::K_Float}, {"SigmaEast", C::K_Float}}},
        {0x2231, "TPS_D_ReflectorHeight", {{"Height", C::K_Double}}},
        {0x2233, "TPS_D_OperatingRange", {{"Minimum", C::K_UShort}, {"Maximum", C::K_UShort}}},
        {0x2265, "TPS_D_SearchStrategy", {{"Strategy", C::K_Byte}}},
        {0x2271, "TPS_D_AtmPpm", {{"Ppm", C::K_Double}}},
        {0x2273, "TPS_D_GeoPpm", {{"Scale", C::K_Double}, {"Second", C::K_Double}, {"Third", C::K_Double}, {"Fourth", C::K_Double}}},
        {0x2275, "TPS_D_RefractiveCorr", {{"On", C::K_Byte}, {"EarthRadius", C::K_Double}, {"Coefficient", C::K_Double}}},
        {0x2280, "TPS_D_Angles", {{"Hz", C::K_Double}, {"V", C::K_Double}}},
        {0x2281, "TPS_D_BatteryCapacity", {{"Capacity", C::K_UShort}}},
        {0x2283, "TPS_D_InterfacePort", {{"First", C::K_UShort}, {"Second", C::K_Byte}}},
        {0x2285, "TPS_D_LowVisMode", {{"Mode", C::K_Byte}}},
        {0x2286, "TPS_D_Reflector", {{"Name", C::K_Narrow}, {"Constant", C::K_Float}}},
        {0x2288, "TPS_D_ReflectorList", {{"Count", C::K_UShort}}},
        {0x2290, "TPS_D_ClockSync", {{"Received", C::K_Double}, {"Now", C::K_Double}}},
        {0x2295, "TPS_D_BeaconIntensity", {{"Intensity", C::K_Byte}}},
        {0x2301, "TPS_A_Ok", {{"Header", C::K_Header}}},
        {0x2401, "TPS_V_ApplicationStartup", {}},
        {0x2402, "TPS_V_ApplicationShutdown", {}},
        {0x2403, "TPS_V_StationChanged", {{"Reason", C::K_UShort}}},
        {0x2410, "TPS_V_TrackingData", {{"Time", C::K_Double}, {"East", C::K_Double}, {"North", C::K_Double}, {"Height", C::K_Double}, {"StationFlags", C::K_Byte}, {"SigmaNorth", C::K_Float}, {"SigmaEast", C::K_Float}, {"Predicted", C::K_Byte}, {"Hz", C::K_Double}, {"V", C::K_Double}, {"SlopeDistance", C::K_Double}}},
        {0x2411, "TPS_V_TrackingStarted", {}},
        {0x2412, "TPS_V_TrackingStopped", {}},
        {0x2413, "TPS_V_MinDist", {}},
        {0x2414, "TPS_V_MaxDist", {}},
        {0x2450, "TPS_V_ResectionResult", {{"Result", C::K_Byte}}},
        {0x2461, "TPS_V_PredictionSearch", {}},
        {0x2462, "TPS_V_ATRSearch", {}},
        {0x2463, "TPS_V_WideSweep", {}},
        {0x2464, "TPS_V_PrismFound", {}},
        {0x2465, "TPS_V_PrismNotFound", {}},
        {0x2468, "TPS_V_PositDone", {}},
        {0x2471, "TPS_V_SensorError", {{"First", C::K_UShort}, {"Second", C::K_UShort}, {"Third", C::K_Long}}},
        {0x2472, "TPS_V_InstrumentMessage", {{"Value", C::K_Double}, {"Type", C::K_Byte}, {"Number", C::K_Long}, {"Text", C::K_Narrow}}},
        {0x2501, "TPS_E_CmdFailed", {}},
        {0x2502, "TPS_E_CmdNotPossible", {}},
        {0x2504, "TPS_E_ApplAlreadyRunning", {}},
        {0x2507, "TPS_E_StateFailure", {{"State", C::K_Byte}}},
        {0x2508, "TPS_E_ParameterInvalid", {}},
        {0x2509, "TPS_E_MessageUnknown", {}},    };
    return s_vMessages;
}

// A linear search that returns the first match, so a second row with the same id would be
// unreachable here. An id without a row gives null, which callers must check before they use the
// layout.
const C::MessageS* GnssMachineCodecC::Find(uint16_t unId)
{
    const auto& v = GetMessages();
    const auto it = std::find_if(v.begin(), v.end(), [unId](const C::MessageS& o) { return o.unId == unId; });
    return it != v.end() ? &*it : nullptr;
}

// The comparison is by content and case-sensitive, and needs the full name with its prefix, such
// as TPS_C_GetAngles. An unknown name gives null.
const C::MessageS* GnssMachineCodecC::Find(const std::string& strName)
{
    const auto& v = GetMessages();
    const auto it = std::find_if(v.begin(), v.end(), [&strName](const C::MessageS& o) { return strName == o.pszName; });
    return it != v.end() ? &*it : nullptr;
}

// Looks at the top four bits alone: 0x1410 gives the GNSS application and 0x2410 the TPS one,
// whether or not the table has a row for the id. Other ranges give 0.
uint16_t GnssMachineCodecC::ApplIdOf(uint16_t unId)
{
    switch (unId & 0xF000)
    {
    case 0x1000: return APPL_ID_GNSS;
    case 0x2000: return APPL_ID_TPS;
    default: return 0;
    }
}

// The application id is derived from the message id, so a caller cannot pair a message with the
// wrong application. The id is not looked up in the table, nor is strData compared with the layout
// declared there.
std::string GnssMachineCodecC::BuildFrame(uint16_t unId, uint8_t ucSeqNo, uint8_t ucAnswerTo, uint8_t ucPeer,
                                          const std::string& strData)
{
    return C::BuildFrameOf(ApplIdOf(unId), unId, ucSeqNo, ucAnswerTo, ucPeer, strData);
}

void GnssMachineCodecC::DecodeParams(C::FrameS& oFrame)
{
    // The C:: qualification matters: an unqualified call would find this function again and
    // recurse without end. For messages other than the reflector list the result of this call
    // stands as it is.
    C::DecodeParams(oFrame);
    // Fewer than two bytes cannot hold the count, so GetLe16 and substr below depend on this
    // check.
    if (oFrame.unId != ID_ReflectorList || oFrame.strData.size() < 2)
    {
        return;
    }
    // The count, then as many pairs of a name and its constant.
    const unsigned unCount = GetLe16(oFrame.strData, 0);
    std::string strPairs = oFrame.strData.substr(2);
    // A made-up layout for one pair lets the shared decoder read the name and the constant. oRest
    // keeps a pointer to it, so oPair has to live as long as oRest is decoded.
    C::MessageS oPair{ID_ReflectorList, "pair", {{"Name", C::K_Narrow}, {"Constant", C::K_Float}}};
    C::FrameS oRest;
    oRest.poMessage = &oPair;
    // Replaces the verdict of the first decoding, which knew the count alone. It must be set
    // before the loop, whose condition tests it.
    oFrame.bLayoutValid = true;
    for (unsigned n = 0; n < unCount && oFrame.bLayoutValid; ++n)
    {
        // The decoder gets the whole remainder, later pairs included, so its own verdict on the
        // layout of oRest says nothing about this pair and is not consulted; the number of
        // parameters decides instead.
        oRest.strData = strPairs;
        C::DecodeParams(oRest);
        // A count larger than the pairs present ends here, at the first pair that does not yield
        // both values. The pairs read before it stay in vParams, so a reader of the frame has to
        // look at bLayoutValid too.
        if (oRest.vParams.size() != 2)
        {
            oFrame.bLayoutValid = false;
            break;
        }
        // std::get throws when the value is of another type, so the first field of oPair has to
        // remain a text.
        const std::string strName = std::get<std::string>(oRest.vParams[0].second);
        // The bytes the name took up: its characters, a terminator, and one more byte where that
        // sum is odd. A name of four characters takes 4 + 1 + 1 = 6, one of three takes 3 + 1 + 0
        // = 4. This must agree with the way the shared decoder steps over a text, or the next pair
        // would start at the wrong byte.
        const size_t nNameSize = strName.size() + 1 + (strName.size() + 1) % 2;
        // Numbered from 1, so the parameters of a list of two end in Name1, Constant1, Name2,
        // Constant2.
        oFrame.vParams.emplace_back("Name" + std::to_string(n + 1), oRest.vParams[0].second);
        oFrame.vParams.emplace_back("Constant" + std::to_string(n + 1), oRest.vParams[1].second);
        // The 4 is the size of the float constant: a four-character name and its constant remove 6
        // + 4 = 10 bytes.
        strPairs.erase(0, std::min(strPairs.size(), nNameSize + 4));
    }
    // Bytes left after the counted pairs make the layout invalid as well. A count of 0 with
    // nothing behind it is a valid empty list.
    oFrame.bLayoutValid = oFrame.bLayoutValid && strPairs.empty();
}

// The buffer and the flush flag go unchanged to the shared scanner, which may modify the buffer,
// as it is passed by reference.
std::vector<C::ItemS> GnssMachineCodecC::Scan(std::string& strBuffer, bool bFlush)
{
    // DecodeParams here is this class's own version, not the shared one; with the shared one,
    // scanned reflector lists would come out without their pairs. A further application needs its
    // id accepted here and its range added to ApplIdOf.
    static constexpr C::FramingS s_oFraming = {
        [](unsigned unApplId) { return unApplId == APPL_ID_GNSS || unApplId == APPL_ID_TPS; },
        [](uint16_t unId) { return Find(unId); }, &DecodeParams};
    return C::ScanFrames(strBuffer, bFlush, s_oFraming);
}
} // namespace SensorData
