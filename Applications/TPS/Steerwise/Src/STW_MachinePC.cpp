/*
 * Holds the one link object to the machine PC and sorts incoming messages. ProcessMsg drops
 * repeats and synchronous answers, then InterpretMsg picks the handler by message id. InterpretMsg
 * can also be called directly, and then neither filter is applied.
 */
#include "STW_MachinePC.h"

#include "UTL/Report.h"

#include <memory>

namespace STW
{
namespace
{
constexpr UTL::LogLevelE eLOG_LEVEL = UTL::LOG_Debug;

std::unique_ptr<MachinePcC>& Instance()
{
    // The static lives inside the function, so it is set up on the first call and does not depend
    // on the order in which other files' statics are built.
    static std::unique_ptr<MachinePcC> s_poInstance;
    return s_poInstance;
}
} // namespace

MachinePcC* MachinePcC::GetInstance()
{
    if (!Instance())
    {
        Instance().reset(new MachinePcC());
    }
    return Instance().get();
}

void MachinePcC::DestroyInstance()
{
    // Pointers taken from GetInstance before this call dangle afterwards. The next GetInstance
    // makes a new object, which knows nothing of the old one's state.
    Instance().reset();
}

void MachinePcC::ProcessMsg(ComMessageC& oMessage)
{
    UTL_LOG(eLOG_LEVEL, "Processing new message...\n");
    if (CheckMsgRepeat(oMessage))
    {
        UTL_LOG(eLOG_LEVEL, "Multiple received message discarded (ok, may happen)\n");
        return;
    }
    if (IsSyncAnswer(oMessage))
    {
        UTL_LOG(eLOG_LEVEL, "Sync message discarded (this is ok)\n");
        return;
    }
    // The handler's result is dropped here; a caller that needs it has to call InterpretMsg
    // itself.
    InterpretMsg(oMessage);
}

bool MachinePcC::InterpretMsg(const ComMessageC& oMessage)
{
    switch (oMessage.GetMsgId())
    {
    // Id 0 is reported as a programming error, yet it still goes the way of an unknown message.
    case 0:
        UTL_ASSERT_TEXT("false");
        return HandleUnknown(oMessage);
    case MID_C_TestSteerwise: return HandleTestSteerwise(oMessage);
    case MID_C_StartSteerwise: return HandleStartSteerwise(oMessage);
    case MID_C_StopSteerwise: return HandleStopSteerwise(oMessage);
    case MID_C_ShutdownInstrument: return HandleShutdownInstrument(oMessage);
    case MID_C_GetJobInfo: return HandleGetJobInfo(oMessage);
    case MID_C_InitInstrument: return HandleInitInstrument(oMessage);
    case MID_C_GetSetupResults: return HandleGetSetupResults(oMessage);
    case MID_C_GetInstrumentInfo: return HandleGetInstrumentInfo(oMessage);
    case MID_C_SetTimeAndDate: return HandleSetTimeAndDate(oMessage);
    case MID_C_SetConfiguration: return HandleSetConfiguration(oMessage);
    case MID_C_TrackingStart: return HandleTrackingStart(oMessage);
    case MID_C_StartTrackingAtPos: return HandleStartTrackingAtPos(oMessage);
    case MID_C_TrackingStop: return HandleTrackingStop(oMessage);
    case MID_C_TiepointCheck: return HandleTiepointCheck(oMessage);
    case MID_C_SearchManual: return HandleSearchManual(oMessage);
    case MID_C_SearchManualInWin: return HandleSearchManualInWin(oMessage);
    // These six transfers share one handler, which refuses them.
    case MID_C_UploadJob:
    case MID_C_DownloadJob:
    case MID_C_UploadCnfSet:
    case MID_C_DownloadCnfSet:
    case MID_C_UploadTrfSet:
    case MID_C_DownloadTrfSet: return HandleRefused(oMessage);
    default:
        UTL_LOG(UTL::LOG_Warning, "InterpretMsg: Message ID not implemented\n");
        return HandleUnknown(oMessage);
    }
}
} // namespace STW
