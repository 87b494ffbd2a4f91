/*
 * Carries out the machine system's commands and answers them. InterpretCommand looks the message
 * id up in a fixed table and calls the handler found, or OnUnknown. A handler typically unpacks a
 * copy of the command, checks parameters and application state, acts on the application or on an
 * instrument configuration, and answers with data, an acknowledgement or an error. The answers
 * pass through Answer, which ties them to the command and sends them. Instrument settings follow
 * one pattern: Get reads the current configuration, setters change the local object, and Activate
 * puts it into effect.
 */
#include "FFX_TPS_ComInterpret.h"

#include "ABL/AppConfigModelC.h"
#include "FFX_TPS_Application.h"
#include "FFX_TPS_ConfigController.h"
#include "FFX_TPS_MainTrackController.h"
#include "FFX_TPS_MainTrackModel.h"
#include "FFX_TPS_TpsConfigModel.h"
#include "GMP/Point3DC.h"
#include "GUI/ClockC.h"
#include "STW_CurrentAngles.h"
#include "TPI/DistCorrConfigC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/PrismSearchConfigC.h"
#include "TPI/SensorC.h"
#include "UTL/Report.h"

#include <cmath>
#include <map>
#include <numbers>

namespace FFX::TPS
{
namespace
{
constexpr UTL::LogLevelE nLOG_LEVEL = UTL::LOG_Debug;
// Upper bound for angles in radians, about 6.2832.
constexpr double dTWO_PI = 2.0 * std::numbers::pi;
constexpr uint8_t ucWINDOW_CODE = 9;
// 24 * 60 * 60 * 1000, the divisor that turns clock milliseconds into days.
constexpr double dMS_A_DAY = 86400000.0;
// Exclusive limit for both ends of the operating range, so 999 is the largest value accepted.
constexpr uint16_t unRANGE_LIMIT = 1000;
// The instrument's own correction mode for an atmospheric ppm given as a value.
constexpr int nPPM_MODE_FIRST = 0;
constexpr int nPPM_MODE_SECOND = 2;
constexpr size_t nSTATION_ID_MAX = 255;

// Both ends count, so 0 and a full circle pass; a NaN or an infinity from the message fails.
bool IsAngle(double d)
{
    return std::isfinite(d) && d >= 0.0 && d <= dTWO_PI;
}

// Finite and inside [dLow, dHigh) or [dLow, dHigh] as the bound asks.
bool InRange(double d, double dLow, double dHigh, bool bHighIncluded)
{
    // The lower bound belongs to the range in both forms. A caller that must exclude it compares
    // separately, as OnSetGeoPpm does.
    return std::isfinite(d) && d >= dLow && (bHighIncluded ? d <= dHigh : d < dHigh);
}

// The protocol's search strategies against the instrument's: 1 and 2 swap.
int StrategyToInstrument(uint8_t uc)
{
    // Protocol 2 becomes instrument 1, and 0 stays 0. Values above 2 would also give 0, which is
    // why OnSetSearchStrategy refuses them first.
    return uc == 1 ? 2 : uc == 2 ? 1 : 0;
}

// Inverse of StrategyToInstrument for 0 to 2: a strategy set as 1 is stored as 2 and read back as
// 1. An instrument value outside that range is reported as 0.
uint8_t StrategyFromInstrument(int n)
{
    return n == 2 ? 1 : n == 1 ? 2 : 0;
}

// The division is done in floating point, so the part of the day is kept: 129600000 ms gives 1.5.
double NowDays()
{
    return static_cast<double>(GUI::ClockC::Instance().GetMilliseconds()) / dMS_A_DAY;
}

// Packed as the platform packs versions: major, minor, build a byte each from the top.
int32_t PackVersion(const ABL::AppVersionS& o)
{
    return static_cast<int32_t>((static_cast<uint32_t>(o.usMajor & 0xFF) << 24) | ((o.usMinor & 0xFF) << 16) |
                                ((o.usBuild & 0xFF) << 8) | (o.usRevision & 0xFF));
}
} // namespace

// The table is built on the first call and kept for the run. An id without an entry gives nullptr,
// which InterpretCommand turns into OnUnknown, so a new command has to be entered here or it is
// answered as an unknown message.
ComInterpretC::HandlerT ComInterpretC::FindHandler(uint16_t unId)
{
    static const std::map<uint16_t, HandlerT> s_mapHandlers = {
        {MID_TPS_C_TestLink, &ComInterpretC::OnTestLink},
        {MID_TPS_C_StartApplication, &ComInterpretC::OnStartApplication},
        {MID_TPS_C_StopApplication, &ComInterpretC::OnStopApplication},
        {MID_TPS_C_Shutdown, &ComInterpretC::OnShutdown},
        {MID_TPS_C_GetApplStatus, &ComInterpretC::OnGetApplStatus},
        {MID_TPS_C_StartTracking, &ComInterpretC::OnStartTracking},
        {MID_TPS_C_StopTracking, &ComInterpretC::OnStopTracking},
        {MID_TPS_C_GetSoftwareVersion, &ComInterpretC::OnGetSoftwareVersion},
        {MID_TPS_C_GetSetupResults, &ComInterpretC::OnGetSetupResults},
        {MID_TPS_C_SetReflectorHeight, &ComInterpretC::OnSetReflectorHeight},
        {MID_TPS_C_GetReflectorHeight, &ComInterpretC::OnGetReflectorHeight},
        {MID_TPS_C_SetOperatingRange, &ComInterpretC::OnSetOperatingRange},
        {MID_TPS_C_GetOperationRange, &ComInterpretC::OnGetOperationRange},
        {MID_TPS_C_SetBenchingHeight, &ComInterpretC::OnSetBenchingHeight},
        {MID_TPS_C_CalcResection, &ComInterpretC::OnCalcResection},
        {MID_TPS_C_PositTelescope, &ComInterpretC::OnPositTelescope},
        {MID_TPS_C_PositTelescopeAngles, &ComInterpretC::OnPositTelescopeAngles},
        {MID_TPS_C_SearchPrism, &ComInterpretC::OnSearchPrism},
        {MID_TPS_C_SetSearchWindow, &ComInterpretC::OnSetSearchWindow},
        {MID_TPS_C_SetSearchStrategy, &ComInterpretC::OnSetSearchStrategy},
        {MID_TPS_C_GetSearchStrategy, &ComInterpretC::OnGetSearchStrategy},
        {MID_TPS_C_SetAtmPpm, &ComInterpretC::OnSetAtmPpm},
        {MID_TPS_C_GetAtmPpm, &ComInterpretC::OnGetAtmPpm},
        {MID_TPS_C_SetGeoPpm, &ComInterpretC::OnSetGeoPpm},
        {MID_TPS_C_GetGeoPpm, &ComInterpretC::OnGetGeoPpm},
        {MID_TPS_C_SetRefractiveCorr, &ComInterpretC::OnSetRefractiveCorr},
        {MID_TPS_C_GetRefractiveCorr, &ComInterpretC::OnGetRefractiveCorr},
        {MID_TPS_C_GetAngles, &ComInterpretC::OnGetAngles},
        {MID_TPS_C_GetBatteryCapacity, &ComInterpretC::OnNotPossible},
        {MID_TPS_C_SetInterfacePort, &ComInterpretC::OnNotPossible},
        {MID_TPS_C_GetInterfacePort, &ComInterpretC::OnNotPossible},
        {MID_TPS_C_SetLowVisMode, &ComInterpretC::OnSetLowVisMode},
        {MID_TPS_C_GetLowVisMode, &ComInterpretC::OnGetLowVisMode},
        {MID_TPS_C_GetReflector, &ComInterpretC::OnGetReflector},
        {MID_TPS_C_SetReflector, &ComInterpretC::OnSetReflector},
        {MID_TPS_C_GetReflectorList, &ComInterpretC::OnGetReflectorList},
        {MID_TPS_C_ClockSync, &ComInterpretC::OnClockSync},
        {MID_TPS_C_SetBeaconIntensity, &ComInterpretC::OnNotPossible},
        {MID_TPS_C_GetBeaconIntensity, &ComInterpretC::OnNotPossible},
    };
    const auto it = s_mapHandlers.find(unId);
    return it != s_mapHandlers.end() ? it->second : nullptr;
}

// Returns false only for a message that is not a command. An unknown command also counts as
// handled, because OnUnknown answers it. The handler's own result, which tells whether the answer
// was sent, is not passed on.
bool ComInterpretC::InterpretCommand(ComFFXMessageC& oMessage, uint16_t unPort)
{
    if (MsgKind(oMessage.GetMsgId()) != unKIND_COMMAND)
    {
        return false;
    }
    HandlerT pfnHandler = FindHandler(oMessage.GetMsgId());
    if (pfnHandler == nullptr)
    {
        UTL_LOG(UTL::LOG_Warning, "InterpretCommand: Message ID not implemented\n");
        pfnHandler = &ComInterpretC::OnUnknown;
    }
    else if (oMessage.GetMsgId() != MID_TPS_C_TestLink)
    {
        // Test link commands skip this entry, and Answer skips theirs too, so link checks do not
        // fill the log.
        UTL_LOG(nLOG_LEVEL, "Interpreting Command %s\n", GetMsgIdName(oMessage.GetMsgId()));
    }
    (this->*pfnHandler)(oMessage, unPort);
    return true;
}

// Without an application object the state reads as starting, so handlers that demand ready or
// tracking refuse the command.
long ComInterpretC::State() const
{
    const TpsFusionfixApplC* poAppl = GetAppl();
    return poAppl != nullptr ? poAppl->GetState() : static_cast<long>(FusionfixApplC::ST_Starting);
}

// Common last step of the handlers: the answer must already hold its message id and data when it
// comes here. The result is that of SendAsyncCopy and says nothing about whether the command
// itself succeeded.
bool ComInterpretC::Answer(const ComFFXMessageC& oCommand, ComTPSMessageC& oAnswer, uint16_t unPort)
{
    // Has to precede the send, since this is where the answer is tied to its command.
    oAnswer.MakeAnswerTo(oCommand);
    const bool bSent = SendAsyncCopy(oAnswer, unPort);
    if (oCommand.GetMsgId() != MID_TPS_C_TestLink)
    {
        // An answer marked incomplete is logged as a failed command, whatever id was packed. The
        // name may be null, so the log line below falls back to a fixed text.
        const char* pszName = GetMsgIdName(oAnswer.IsIncomplete() ? static_cast<uint16_t>(MID_TPS_E_CmdFailed) : oAnswer.GetMsgId());
        UTL_LOG(nLOG_LEVEL, "Response %s sent\n", pszName != nullptr ? pszName : "MID_...");
    }
    return bSent;
}

// Used for answers that carry nothing beyond their id, which here are the error messages.
bool ComInterpretC::AnswerId(const ComFFXMessageC& oCommand, uint16_t unAnswerId, uint16_t unPort)
{
    ComTPSMessageC oAnswer;
    oAnswer.SetMsgId(unAnswerId);
    return Answer(oCommand, oAnswer, unPort);
}

bool ComInterpretC::AnswerAck(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    ComTPSMessageC oAnswer;
    oAnswer.PackAck(oCommand);
    return Answer(oCommand, oAnswer, unPort);
}

// Sends the current state along with the refusal, so the machine system can see why the command
// was turned down. The state is read anew here and narrowed to one byte.
bool ComInterpretC::AnswerStateFailure(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    ComTPSMessageC oAnswer;
    oAnswer.PackE_StateFailure(static_cast<uint8_t>(State()));
    return Answer(oCommand, oAnswer, unPort);
}

// Maps an outcome to an answer: true gives an acknowledgement, false gives MID_TPS_E_CmdFailed.
// Several callers write the action itself as the argument, so it has run before anything is sent.
bool ComInterpretC::AnswerResult(const ComFFXMessageC& oCommand, bool bDone, uint16_t unPort)
{
    return bDone ? AnswerAck(oCommand, unPort) : AnswerId(oCommand, MID_TPS_E_CmdFailed, unPort);
}

bool ComInterpretC::OnUnknown(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    UTL_LOG(UTL::LOG_Warning, "Interpreting Unknown Message\n");
    return AnswerId(oCommand, MID_TPS_E_MessageUnknown, unPort);
}

// Acknowledged in any state, even without an application object, since neither is asked for.
bool ComInterpretC::OnTestLink(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    return AnswerAck(oCommand, unPort);
}

// A start command that reaches this handler finds the application already running, so the same
// error is the answer in every state.
bool ComInterpretC::OnStartApplication(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    return AnswerId(oCommand, MID_TPS_E_ApplAlreadyRunning, unPort);
}

// Serves both the stop and the shutdown command. Only ready and tracking allow closing; other
// states are refused with MID_TPS_E_CmdFailed, not with the state failure that the tracking and
// telescope commands use.
bool ComInterpretC::OnStopApplication(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    const long lState = State();
    if (lState != FusionfixApplC::ST_Ready && lState != FusionfixApplC::ST_Tracking)
    {
        return AnswerId(oCommand, MID_TPS_E_CmdFailed, unPort);
    }
    // The answer goes before the application begins to close.
    const bool bSent = AnswerAck(oCommand, unPort);
    if (TpsFusionfixApplC* poAppl = GetAppl())
    {
        // True for a shutdown, false for a plain stop. OnShutdown passes its command through
        // unchanged, so the id still tells the two apart here.
        poAppl->StopApplication(oCommand.GetMsgId() == MID_TPS_C_Shutdown);
    }
    return bSent;
}

bool ComInterpretC::OnShutdown(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    return OnStopApplication(oCommand, unPort);
}

// Has no state condition; while there is no application object, ST_Starting is reported.
bool ComInterpretC::OnGetApplStatus(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    ComTPSMessageC oAnswer;
    oAnswer.PackD_ApplStatus(static_cast<uint8_t>(State()));
    return Answer(oCommand, oAnswer, unPort);
}

bool ComInterpretC::OnGetSoftwareVersion(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    ABL::AppVersionS oVersion;
    // A version that cannot be read is sent as 0, and the answer still goes out with the
    // instrument's own version.
    const int32_t lApplication =
        ABL::AppConfigModelC::ReadAppVersion(TpsFusionfixApplC::APP_ID, oVersion) ? PackVersion(oVersion) : 0;
    ComTPSMessageC oAnswer;
    oAnswer.PackD_SoftwareVersion(lApplication, static_cast<int32_t>(TPI::Sensor()->GetSoftwareVersion()));
    return Answer(oCommand, oAnswer, unPort);
}

// Permitted only from ready, so a start while tracking is already on gets a state failure and
// leaves the running tracking and its mode alone.
bool ComInterpretC::OnStartTracking(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    TpsFusionfixApplC* poAppl = GetAppl();
    if (poAppl == nullptr || State() != FusionfixApplC::ST_Ready)
    {
        return AnswerStateFailure(oCommand, unPort);
    }
    // Unpacking works on a copy, as the command is const and is needed again for the answer.
    ComTPSMessageC oCopy(oCommand);
    bool bAutoTracking = false;
    oCopy.UnpackC_StartTracking(bAutoTracking);
    if (TpsConfigModelC* poModel = poAppl->GetTpsConfigModel())
    {
        // Stored before StartTracking is called, so the setting is in place when tracking begins.
        // A missing model does not prevent the start.
        poModel->SetAutoTracking(bAutoTracking);
    }
    return AnswerResult(oCommand, poAppl->StartTracking(), unPort);
}

// Counterpart of OnStartTracking: only tracking can be stopped, and in ready the command gets a
// state failure, not a silent acknowledgement.
bool ComInterpretC::OnStopTracking(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    TpsFusionfixApplC* poAppl = GetAppl();
    if (poAppl == nullptr || State() != FusionfixApplC::ST_Tracking)
    {
        return AnswerStateFailure(oCommand, unPort);
    }
    return AnswerResult(oCommand, poAppl->StopTracking(), unPort);
}

// Asks for no particular state, so the setup can be read before and during tracking. It needs the
// application object, which holds the change reason, and a station record that loads; if either is
// lacking, the command fails.
bool ComInterpretC::OnGetSetupResults(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    TPI::InstrumentSetupC::DataS oStation;
    const TpsFusionfixApplC* poAppl = GetAppl();
    if (poAppl == nullptr || !TPI::InstrumentSetupC::LoadRecord(oStation))
    {
        return AnswerId(oCommand, MID_TPS_E_CmdFailed, unPort);
    }
    SetupResultsS oSetup;
    // Comes from the application, not from the record: a station event or OnSetBenchingHeight may
    // have set it.
    oSetup.unReason = static_cast<uint16_t>(poAppl->GetStationChangeReason());
    oSetup.unByteField = oStation.unSetupKind;
    // A longer point id is cut to its first 255 characters.
    oSetup.strStationId = StringC(oStation.strPointId.Std().substr(0, nSTATION_ID_MAX));
    oSetup.dEast = oStation.oStation.GetEast();
    oSetup.dNorth = oStation.oStation.GetNorth();
    oSetup.dHeight = oStation.oStation.GetHeight();
    oSetup.dFurtherValue = oStation.dFurtherValue;
    oSetup.dInstrumentHeight = oStation.fInstrumentHeight;
    oSetup.fStationValueB = oStation.fStationValueB;
    oSetup.fStationValueA = oStation.fStationValueA;
    UTL_LOG(nLOG_LEVEL, "Setup: E: %f, N: %f, H: %f, iH: %f\n", oSetup.dEast, oSetup.dNorth, oSetup.dHeight,
            oSetup.dInstrumentHeight);
    ComTPSMessageC oAnswer;
    oAnswer.PackD_SetupResults(oSetup);
    return Answer(oCommand, oAnswer, unPort);
}

// Changes only the height of the station; the other fields of the record go back as they were
// loaded. Tracking is required, as the height difference comes from the main track controller.
bool ComInterpretC::OnSetBenchingHeight(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    TpsFusionfixApplC* poAppl = GetAppl();
    MainTrackControllerC* poController = poAppl != nullptr ? poAppl->GetMainTrackController() : nullptr;
    if (poController == nullptr || State() != FusionfixApplC::ST_Tracking)
    {
        return AnswerStateFailure(oCommand, unPort);
    }
    ComTPSMessageC oCopy(oCommand);
    double dHeight = 0.0;
    oCopy.UnpackC_SetBenchingHeight(dHeight);
    const double dDifference = poController->GetHeightDifference();
    TPI::InstrumentSetupC::DataS oStation;
    // A NaN or infinite height ends the work here, before the record is loaded, so the station
    // stays as it was.
    bool bDone = std::isfinite(dHeight) && TPI::InstrumentSetupC::LoadRecord(oStation);
    if (bDone)
    {
        // The station lies below the benching height by the controller's height difference: 102.50
        // with a difference of 1.75 sets 100.75.
        oStation.oStation.SetHeight(dHeight - dDifference);
        bDone = TPI::InstrumentSetupC::ApplyRecord(oStation);
    }
    if (!bDone)
    {
        return AnswerId(oCommand, MID_TPS_E_CmdFailed, unPort);
    }
    // The answer goes first and the station change event after it. The reason is stored before the
    // event is sent, so a setup request that follows the event reads the matching reason.
    const bool bSent = AnswerAck(oCommand, unPort);
    poAppl->SetStationChangeReason(FusionfixApplC::REASON_BenchingHeight);
    SendStationChanged(FusionfixApplC::REASON_BenchingHeight);
    return bSent;
}

// Passes one target on to the controller. The acknowledgement only says that the target was taken
// over; the outcome of the resection is reported separately as a result code.
bool ComInterpretC::OnCalcResection(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    TpsFusionfixApplC* poAppl = GetAppl();
    MainTrackControllerC* poController = poAppl != nullptr ? poAppl->GetMainTrackController() : nullptr;
    if (poController == nullptr || State() != FusionfixApplC::ST_Tracking)
    {
        return AnswerStateFailure(oCommand, unPort);
    }
    ComTPSMessageC oCopy(oCommand);
    ResectionTargetS oTarget;
    oCopy.UnpackC_CalcResection(oTarget);
    poController->AddResectionTarget(oTarget);
    return AnswerAck(oCommand, unPort);
}

// The state is tested before the values are judged, so a wrong state is reported even when a
// coordinate is bad too.
bool ComInterpretC::OnPositTelescope(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    ComTPSMessageC oCopy(oCommand);
    double dEast = 0.0;
    double dNorth = 0.0;
    double dHeight = 0.0;
    oCopy.UnpackC_PositTelescope(dEast, dNorth, dHeight);
    TpsFusionfixApplC* poAppl = GetAppl();
    if (poAppl == nullptr || State() != FusionfixApplC::ST_Ready)
    {
        return AnswerStateFailure(oCommand, unPort);
    }
    GMP::Point3DC oPoint(dEast, dNorth, dHeight);
    const bool bFinite = std::isfinite(dEast) && std::isfinite(dNorth) && std::isfinite(dHeight);
    // With a non-finite coordinate the && skips PositTelescope, so the telescope stays still. The
    // answer is then a failed command, not an invalid parameter.
    return AnswerResult(oCommand, bFinite && poAppl->PositTelescope(oPoint), unPort);
}

bool ComInterpretC::OnPositTelescopeAngles(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    TpsFusionfixApplC* poAppl = GetAppl();
    if (poAppl == nullptr || State() != FusionfixApplC::ST_Ready)
    {
        return AnswerStateFailure(oCommand, unPort);
    }
    ComTPSMessageC oCopy(oCommand);
    double dHz = 0.0;
    double dV = 0.0;
    oCopy.UnpackC_PositTelescopeAngles(dHz, dV);
    // The vertical angle has the same range as the horizontal one, 0 to two pi with both ends
    // included. A bad angle is refused before the telescope is told to move.
    if (!IsAngle(dHz) || !IsAngle(dV))
    {
        return AnswerId(oCommand, MID_TPS_E_ParameterInvalid, unPort);
    }
    return AnswerResult(oCommand, poAppl->PositTelescopeAngles(dHz, dV), unPort);
}

// Allowed in ready and in tracking, unlike telescope positioning, which needs ready. The kind is
// not checked here but handed to SearchPrism, whose result decides the answer.
bool ComInterpretC::OnSearchPrism(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    TpsFusionfixApplC* poAppl = GetAppl();
    const long lState = State();
    if (poAppl == nullptr || (lState != FusionfixApplC::ST_Ready && lState != FusionfixApplC::ST_Tracking))
    {
        return AnswerStateFailure(oCommand, unPort);
    }
    ComTPSMessageC oCopy(oCommand);
    uint8_t ucKind = 0;
    oCopy.UnpackC_SearchPrism(ucKind);
    return AnswerResult(oCommand, poAppl->SearchPrism(ucKind), unPort);
}

bool ComInterpretC::OnSetSearchWindow(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    ComTPSMessageC oCopy(oCommand);
    uint8_t ucCode = 0;
    double adAngles[4] = {};
    oCopy.UnpackC_SetSearchWindow(ucCode, adAngles);
    // The code and all four angles must be valid before any setting is touched. Here a bad
    // parameter is reported ahead of a wrong state, the reverse of OnPositTelescopeAngles.
    if (ucCode != ucWINDOW_CODE || !IsAngle(adAngles[0]) || !IsAngle(adAngles[1]) || !IsAngle(adAngles[2]) ||
        !IsAngle(adAngles[3]))
    {
        return AnswerId(oCommand, MID_TPS_E_ParameterInvalid, unPort);
    }
    const long lState = State();
    if (lState != FusionfixApplC::ST_Ready && lState != FusionfixApplC::ST_Tracking)
    {
        return AnswerStateFailure(oCommand, unPort);
    }
    TPI::PrismSearchConfigC oPrismSearchConfig;
    if (!oPrismSearchConfig.Get())
    {
        UTL_ASSERT_TEXT("oPrismSearchConfig.Get()");
    }
    // The message holds the two centres first, then the two ranges, horizontal before vertical in
    // each pair.
    oPrismSearchConfig.SetWindowHzCenter(adAngles[0]);
    oPrismSearchConfig.SetWindowVCenter(adAngles[1]);
    oPrismSearchConfig.SetWindowHzRange(adAngles[2]);
    oPrismSearchConfig.SetWindowVRange(adAngles[3]);
    if (!oPrismSearchConfig.Activate())
    {
        UTL_ASSERT_TEXT("oPrismSearchConfig.Activate()");
    }
    return AnswerAck(oCommand, unPort);
}

// Returns the sender's time unchanged next to this clock's time in days, so the sender can relate
// the two. The clock here is only read, not set.
bool ComInterpretC::OnClockSync(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    ComTPSMessageC oCopy(oCommand);
    double dTime = 0.0;
    oCopy.UnpackC_ClockSync(dTime);
    ComTPSMessageC oAnswer;
    oAnswer.PackD_ClockSync(dTime, NowDays());
    return Answer(oCommand, oAnswer, unPort);
}

bool ComInterpretC::OnSetReflectorHeight(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    ComTPSMessageC oCopy(oCommand);
    double dHeight = 0.0;
    oCopy.UnpackC_SetReflectorHeight(dHeight);
    // Accepts 0 up to but not including 10, so 9.99 passes and 10.0 is refused.
    if (!InRange(dHeight, 0.0, 10.0, false))
    {
        return AnswerId(oCommand, MID_TPS_E_ParameterInvalid, unPort);
    }
    TpsFusionfixApplC* poAppl = GetAppl();
    TpsConfigModelC* poModel = poAppl != nullptr ? poAppl->GetTpsConfigModel() : nullptr;
    ConfigControllerC* poConfig = poAppl != nullptr ? poAppl->GetConfigController() : nullptr;
    if (poModel == nullptr || poConfig == nullptr)
    {
        return AnswerId(oCommand, MID_TPS_E_CmdFailed, unPort);
    }
    // The height goes to the model, then the configuration is written, then the instrument's
    // measuring configuration is changed. Each step after the write runs only if the one before it
    // succeeded, so a failed write leaves the instrument's setting alone.
    poModel->SetReflectorHeight(dHeight);
    bool bDone = poConfig->WriteConfigData();
    TPI::MeasConfigC oMeasConfig;
    bDone = bDone && oMeasConfig.Get() && oMeasConfig.SetReflectorHeight(static_cast<float>(dHeight));
    if (bDone)
    {
        // The kind is set along with the height, so one Activate puts both into effect.
        oMeasConfig.SetReflectorHeightKind(TpsFusionfixApplC::REFLECTOR_HEIGHT_KIND);
        bDone = oMeasConfig.Activate();
    }
    return AnswerResult(oCommand, bDone, unPort);
}

bool ComInterpretC::OnGetReflectorHeight(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    const TpsFusionfixApplC* poAppl = GetAppl();
    const TpsConfigModelC* poModel = poAppl != nullptr ? poAppl->GetTpsConfigModel() : nullptr;
    ComTPSMessageC oAnswer;
    // Without a model the answer is a height of 0.0, not an error.
    oAnswer.PackD_ReflectorHeight(poModel != nullptr ? poModel->GetReflectorHeight() : 0.0);
    return Answer(oCommand, oAnswer, unPort);
}

bool ComInterpretC::OnSetOperatingRange(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    ComTPSMessageC oCopy(oCommand);
    uint16_t unMinimum = 0;
    uint16_t unMaximum = 0;
    oCopy.UnpackC_SetOperatingRange(unMinimum, unMaximum);
    // The minimum must lie below the maximum and both below 1000: 0 and 999 pass, while 5 and 5
    // are refused.
    if (unMinimum >= unRANGE_LIMIT || unMaximum >= unRANGE_LIMIT || unMinimum >= unMaximum)
    {
        return AnswerId(oCommand, MID_TPS_E_ParameterInvalid, unPort);
    }
    TpsFusionfixApplC* poAppl = GetAppl();
    TpsConfigModelC* poModel = poAppl != nullptr ? poAppl->GetTpsConfigModel() : nullptr;
    ConfigControllerC* poConfig = poAppl != nullptr ? poAppl->GetConfigController() : nullptr;
    if (poModel == nullptr || poConfig == nullptr)
    {
        return AnswerId(oCommand, MID_TPS_E_CmdFailed, unPort);
    }
    poModel->SetOperatingRange(unMinimum, unMaximum);
    return AnswerResult(oCommand, poConfig->WriteConfigData(), unPort);
}

bool ComInterpretC::OnGetOperationRange(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    const TpsFusionfixApplC* poAppl = GetAppl();
    const TpsConfigModelC* poModel = poAppl != nullptr ? poAppl->GetTpsConfigModel() : nullptr;
    uint16_t unMinimum = 0;
    uint16_t unMaximum = 0;
    // Without a model both limits are answered as 0, a pair that OnSetOperatingRange would not
    // accept.
    if (poModel != nullptr)
    {
        poModel->GetOperatingRange(unMinimum, unMaximum);
    }
    ComTPSMessageC oAnswer;
    oAnswer.PackD_OperatingRange(unMinimum, unMaximum);
    return Answer(oCommand, oAnswer, unPort);
}

bool ComInterpretC::OnSetAtmPpm(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    ComTPSMessageC oCopy(oCommand);
    double dPpm = 0.0;
    oCopy.UnpackC_SetAtmPpm(dPpm);
    // The lower limit passes and the upper does not: -100000 is accepted, 100000 is refused. The
    // check is made on the double, before it is narrowed to float.
    if (!InRange(dPpm, -100000.0, 100000.0, false))
    {
        return AnswerId(oCommand, MID_TPS_E_ParameterInvalid, unPort);
    }
    TPI::DistCorrConfigC oConfig;
    // The current configuration is read first, so that activating it afterwards keeps the other
    // corrections as they were.
    if (!oConfig.Get())
    {
        return AnswerId(oCommand, MID_TPS_E_CmdFailed, unPort);
    }
    oConfig.SetAtmPpm(static_cast<float>(dPpm), nPPM_MODE_FIRST, nPPM_MODE_SECOND);
    return AnswerResult(oCommand, oConfig.Activate(), unPort);
}

bool ComInterpretC::OnGetAtmPpm(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    TPI::DistCorrConfigC oConfig;
    if (!oConfig.Get())
    {
        return AnswerId(oCommand, MID_TPS_E_CmdFailed, unPort);
    }
    ComTPSMessageC oAnswer;
    oAnswer.PackD_AtmPpm(oConfig.GetAtmPpm());
    return Answer(oCommand, oAnswer, unPort);
}

bool ComInterpretC::OnSetGeoPpm(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    ComTPSMessageC oCopy(oCommand);
    double ad[4] = {};
    oCopy.UnpackC_SetGeoPpm(ad);
    // The bounds differ: ad[0] runs from 0.5 to below 2.0, ad[1] and ad[3] lie strictly between
    // their limits, and ad[2] includes both. The extra comparisons exclude the lower limit that
    // InRange lets through, so an ad[3] of -100000 is refused although OnSetAtmPpm accepts that
    // value.
    if (!InRange(ad[0], 0.5, 2.0, false) || !InRange(ad[1], -10000000.0, 10000000.0, false) || ad[1] == -10000000.0 ||
        !InRange(ad[2], -2000.0, 1000.0, true) || !InRange(ad[3], -100000.0, 100000.0, false) || ad[3] == -100000.0)
    {
        return AnswerId(oCommand, MID_TPS_E_ParameterInvalid, unPort);
    }
    TPI::DistCorrConfigC oConfig;
    if (!oConfig.Get())
    {
        return AnswerId(oCommand, MID_TPS_E_CmdFailed, unPort);
    }
    oConfig.SetGeometric(ad[0], ad[1], static_cast<float>(ad[2]), static_cast<float>(ad[3]));
    return AnswerResult(oCommand, oConfig.Activate(), unPort);
}

bool ComInterpretC::OnGetGeoPpm(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    TPI::DistCorrConfigC oConfig;
    if (!oConfig.Get())
    {
        return AnswerId(oCommand, MID_TPS_E_CmdFailed, unPort);
    }
    double dScale = 0.0;
    double dSecond = 0.0;
    float fThird = 0.0F;
    float fFourth = 0.0F;
    oConfig.GetGeometric(dScale, dSecond, fThird, fFourth);
    // Same order as the array that OnSetGeoPpm passes on; both handlers must change together if
    // the order does.
    const double ad[4] = {dScale, dSecond, fThird, fFourth};
    ComTPSMessageC oAnswer;
    oAnswer.PackD_GeoPpm(ad);
    return Answer(oCommand, oAnswer, unPort);
}

bool ComInterpretC::OnSetRefractiveCorr(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    ComTPSMessageC oCopy(oCommand);
    bool bOn = false;
    double dRadius = 0.0;
    double dCoefficient = 0.0;
    oCopy.UnpackC_SetRefractiveCorr(bOn, dRadius, dCoefficient);
    // Both values must be in range even when the correction is being switched off. The limits
    // themselves are valid here: coefficients of -0.2 and 0.3 both pass.
    if (!InRange(dRadius, 6000000.0, 9999999.0, true) || !InRange(dCoefficient, -0.2, 0.3, true))
    {
        return AnswerId(oCommand, MID_TPS_E_ParameterInvalid, unPort);
    }
    TPI::DistCorrConfigC oConfig;
    if (!oConfig.Get())
    {
        return AnswerId(oCommand, MID_TPS_E_CmdFailed, unPort);
    }
    // SetRefraction takes the coefficient before the radius, the reverse of the message's order.
    // Both are doubles, so a swap would compile unnoticed.
    oConfig.SetRefraction(bOn, dCoefficient, dRadius);
    return AnswerResult(oCommand, oConfig.Activate(), unPort);
}

bool ComInterpretC::OnGetRefractiveCorr(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    TPI::DistCorrConfigC oConfig;
    if (!oConfig.Get())
    {
        return AnswerId(oCommand, MID_TPS_E_CmdFailed, unPort);
    }
    UTL_LOG(nLOG_LEVEL, "Refraction: radius: %f, scale: %f\n", oConfig.GetEarthRadius(), oConfig.GetRefractionCoefficient());
    ComTPSMessageC oAnswer;
    // Back in the message's order: switch, radius, coefficient.
    oAnswer.PackD_RefractiveCorr(oConfig.GetRefraction(), oConfig.GetEarthRadius(), oConfig.GetRefractionCoefficient());
    return Answer(oCommand, oAnswer, unPort);
}

bool ComInterpretC::OnSetSearchStrategy(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    ComTPSMessageC oCopy(oCommand);
    uint8_t ucStrategy = 0;
    oCopy.UnpackC_SetSearchStrategy(ucStrategy);
    TPI::PrismSearchConfigC oPrismSearchConfig;
    // Read ahead of the parameter check, so a failed read is answered as a failed command even
    // when the strategy is out of range too.
    if (!oPrismSearchConfig.Get())
    {
        return AnswerId(oCommand, MID_TPS_E_CmdFailed, unPort);
    }
    if (ucStrategy > 2)
    {
        return AnswerId(oCommand, MID_TPS_E_ParameterInvalid, unPort);
    }
    oPrismSearchConfig.SetStrategy(StrategyToInstrument(ucStrategy));
    return AnswerResult(oCommand, oPrismSearchConfig.Activate(), unPort);
}

bool ComInterpretC::OnGetSearchStrategy(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    TPI::PrismSearchConfigC oPrismSearchConfig;
    if (!oPrismSearchConfig.Get())
    {
        return AnswerId(oCommand, MID_TPS_E_CmdFailed, unPort);
    }
    ComTPSMessageC oAnswer;
    // The instrument's number must not go out untranslated, or the receiver would take 1 for 2 and
    // 2 for 1.
    oAnswer.PackD_SearchStrategy(StrategyFromInstrument(oPrismSearchConfig.GetStrategy()));
    return Answer(oCommand, oAnswer, unPort);
}

bool ComInterpretC::OnSetLowVisMode(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    ComTPSMessageC oCopy(oCommand);
    uint8_t ucMode = 0;
    oCopy.UnpackC_SetLowVisMode(ucMode);
    TPI::MeasConfigC oMeasConfig;
    // The chain stops at the first failure, so a mode that SetLowVisMode refuses is not activated.
    // Such a mode is answered as a failed command, since no range check of its own is made here.
    const bool bDone = oMeasConfig.Get() && oMeasConfig.SetLowVisMode(ucMode) && oMeasConfig.Activate();
    return AnswerResult(oCommand, bDone, unPort);
}

bool ComInterpretC::OnGetLowVisMode(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    TPI::MeasConfigC oMeasConfig;
    if (!oMeasConfig.Get())
    {
        return AnswerId(oCommand, MID_TPS_E_CmdFailed, unPort);
    }
    ComTPSMessageC oAnswer;
    oAnswer.PackD_LowVisMode(static_cast<uint8_t>(oMeasConfig.GetLowVisMode()));
    return Answer(oCommand, oAnswer, unPort);
}

bool ComInterpretC::OnSetReflector(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    ComTPSMessageC oCopy(oCommand);
    StringC strName;
    oCopy.UnpackC_SetReflector(strName);
    TPI::MeasConfigC oMeasConfig;
    // A name the configuration does not know changes nothing and is refused.
    const bool bDone = oMeasConfig.Get() && oMeasConfig.SelectReflector(strName) && oMeasConfig.Activate();
    return AnswerResult(oCommand, bDone, unPort);
}

// Answers with the reflector the configuration holds as selected; its constant is a double there
// and is narrowed to float for the message.
bool ComInterpretC::OnGetReflector(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    TPI::MeasConfigC oMeasConfig;
    if (!oMeasConfig.Get())
    {
        return AnswerId(oCommand, MID_TPS_E_CmdFailed, unPort);
    }
    const TPI::MeasConfigC::ReflectorS& oReflector = oMeasConfig.GetReflector();
    ComTPSMessageC oAnswer;
    oAnswer.PackD_Reflector({oReflector.strName, static_cast<float>(oReflector.dAddConst)});
    return Answer(oCommand, oAnswer, unPort);
}

bool ComInterpretC::OnGetReflectorList(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    TPI::MeasConfigC oMeasConfig;
    if (!oMeasConfig.Get())
    {
        return AnswerId(oCommand, MID_TPS_E_CmdFailed, unPort);
    }
    ReflectorListT vReflectors;
    // Entries keep the order of the configuration. If it has no reflectors, the answer is still a
    // list, only an empty one, and not an error.
    for (const TPI::MeasConfigC::ReflectorS& oReflector : oMeasConfig.GetReflectors())
    {
        vReflectors.push_back({ReflectorName(oReflector.strName), static_cast<float>(oReflector.dAddConst)});
    }
    ComTPSMessageC oAnswer;
    oAnswer.PackD_ReflectorList(vReflectors);
    return Answer(oCommand, oAnswer, unPort);
}

// Needs neither a state nor the application object; only a failed reading turns the answer into an
// error.
bool ComInterpretC::OnGetAngles(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    double dHz = 0.0;
    double dV = 0.0;
    if (!STW::MeasureCurrentAngles(dHz, dV))
    {
        return AnswerId(oCommand, MID_TPS_E_CmdFailed, unPort);
    }
    ComTPSMessageC oAnswer;
    oAnswer.PackD_Angles(dHz, dV);
    return Answer(oCommand, oAnswer, unPort);
}

// For commands that the table knows but that are not carried out: battery capacity, interface port
// and beacon intensity. They get their own error, so the sender can tell them from ids that end in
// OnUnknown.
bool ComInterpretC::OnNotPossible(const ComFFXMessageC& oCommand, uint16_t unPort)
{
    return AnswerId(oCommand, MID_TPS_E_CmdNotPossible, unPort);
}
} // namespace FFX::TPS
