/*
 * Turns a numeric message id into the spelling of its constant, for places that want readable text
 * instead of a number. One switch does all the work: it keeps no state, allocates nothing and
 * needs no call before it. An id without a case yields a null pointer, not a placeholder text, so
 * a caller has to test the result before printing it or building a string from it.
 */
#include "STW_MessageIds.h"

namespace STW
{
// The returned pointer refers to a string literal: it stays valid for the whole run, and the
// caller must neither free nor modify it. Compare the text and not the pointer, since equal
// literals need not share an address.
const char* GetMsgIdName(uint16_t unId)
{
    // The order of the cases carries no meaning, but their values must all differ, because two
    // constants with the same value would not compile here. Each text is typed by hand beside its
    // label, so renaming a constant means changing both.
    switch (unId)
    {
    case MID_C_TestMPC: return "MID_C_TestMPC";
    case MID_C_CtrlMeas: return "MID_C_CtrlMeas";
    case MID_C_PrismSelection: return "MID_C_PrismSelection";
    case MID_C_SlipfConfig: return "MID_C_SlipfConfig";
    case MID_C_SlipfConfigEnd: return "MID_C_SlipfConfigEnd";
    case MID_C_SlipfConfigStart: return "MID_C_SlipfConfigStart";
    case MID_D_InitInfo: return "MID_D_InitInfo";
    case MID_D_InstrumentInfo: return "MID_D_InstrumentInfo";
    case MID_D_SetupResults: return "MID_D_SetupResults";
    // The prefix is part of the text and has to stay: MID_D_DownloadJob and MID_C_DownloadJob are
    // separate ids, and without it both would read the same.
    case MID_D_JobInfo: return "MID_D_JobInfo";
    case MID_D_DownloadJob: return "MID_D_DownloadJob";
    case MID_D_DownloadCnfSet: return "MID_D_DownloadCnfSet";
    case MID_D_DownloadTrfSet: return "MID_D_DownloadTrfSet";
    case MID_A_SteerwiseOk: return "MID_A_SteerwiseOk";
    case MID_V_TrackingStarted: return "MID_V_TrackingStarted";
    case MID_V_TrackingStopped: return "MID_V_TrackingStopped";
    case MID_V_TrackingData: return "MID_V_TrackingData";
    case MID_V_MaxDist: return "MID_V_MaxDist";
    case MID_V_CompUpdated: return "MID_V_CompUpdated";
    case MID_V_CompNotUpdated: return "MID_V_CompNotUpdated";
    case MID_V_InstrumentMessage: return "MID_V_InstrumentMessage";
    case MID_V_PredictionSearch: return "MID_V_PredictionSearch";
    case MID_V_ATRSearch: return "MID_V_ATRSearch";
    case MID_V_WideSweep: return "MID_V_WideSweep";
    case MID_V_WrongPrism: return "MID_V_WrongPrism";
    case MID_V_PrismNotFound: return "MID_V_PrismNotFound";
    case MID_V_PrismFound: return "MID_V_PrismFound";
    case MID_V_SteerwiseStartup: return "MID_V_SteerwiseStartup";
    case MID_V_SteerwiseShutdown: return "MID_V_SteerwiseShutdown";
    // Another pair that differs in the prefix alone, here with MID_D_SetupResults.
    case MID_V_SetupResults: return "MID_V_SetupResults";
    case MID_V_TiepointResults: return "MID_V_TiepointResults";
    case MID_V_CompUpdateTimeout: return "MID_V_CompUpdateTimeout";
    case MID_E_InstrumentNotReady: return "MID_E_InstrumentNotReady";
    case MID_E_InstrumentError: return "MID_E_InstrumentError";
    case MID_E_StateFailure: return "MID_E_StateFailure";
    case MID_E_CnfSetRejected: return "MID_E_CnfSetRejected";
    case MID_E_AutoConfigOff: return "MID_E_AutoConfigOff";
    case MID_E_TrackingNotStarted: return "MID_E_TrackingNotStarted";
    case MID_E_CmdFailed: return "MID_E_CmdFailed";
    case MID_E_ApplAlreadyRunning: return "MID_E_ApplAlreadyRunning";
    case MID_E_ParameterInvalid: return "MID_E_ParameterInvalid";
    case MID_E_MessageUnknown: return "MID_E_MessageUnknown";
    case MID_C_TestSteerwise: return "MID_C_TestSteerwise";
    case MID_C_InitInstrument: return "MID_C_InitInstrument";
    case MID_C_GetSetupResults: return "MID_C_GetSetupResults";
    case MID_C_GetInstrumentInfo: return "MID_C_GetInstrumentInfo";
    case MID_C_SetConfiguration: return "MID_C_SetConfiguration";
    case MID_C_TrackingStart: return "MID_C_TrackingStart";
    case MID_C_StartTrackingAtPos: return "MID_C_StartTrackingAtPos";
    case MID_C_TrackingStop: return "MID_C_TrackingStop";
    case MID_C_SearchManual: return "MID_C_SearchManual";
    case MID_C_SearchManualInWin: return "MID_C_SearchManualInWin";
    case MID_C_TiepointCheck: return "MID_C_TiepointCheck";
    case MID_C_SetTimeAndDate: return "MID_C_SetTimeAndDate";
    case MID_C_StartSteerwise: return "MID_C_StartSteerwise";
    case MID_C_StopSteerwise: return "MID_C_StopSteerwise";
    case MID_C_GetJobInfo: return "MID_C_GetJobInfo";
    case MID_C_UploadJob: return "MID_C_UploadJob";
    case MID_C_DownloadJob: return "MID_C_DownloadJob";
    case MID_C_ShutdownInstrument: return "MID_C_ShutdownInstrument";
    case MID_C_UploadCnfSet: return "MID_C_UploadCnfSet";
    case MID_C_DownloadCnfSet: return "MID_C_DownloadCnfSet";
    case MID_C_UploadTrfSet: return "MID_C_UploadTrfSet";
    case MID_C_DownloadTrfSet: return "MID_C_DownloadTrfSet";
    case MID_D_CtrlMeasResults: return "MID_D_CtrlMeasResults";
    case MID_D_CtrlMeasOutOfTol: return "MID_D_CtrlMeasOutOfTol";
    case MID_D_SlipfConfigResults: return "MID_D_SlipfConfigResults";
    case MID_D_SlipfOutOfTol: return "MID_D_SlipfOutOfTol";
    case MID_A_MPCOk: return "MID_A_MPCOk";
    // An id that is added elsewhere but not given a case here also ends up at this null, without a
    // compile error.
    default: return nullptr;
    }
}
} // namespace STW
