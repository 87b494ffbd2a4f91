/*
 * Sorts incoming frames for the one link object, which is created on first request and lives until
 * it is destroyed. A frame passes the acknowledgement filter, the repeat check and the sender
 * registration, then goes to the data, event and command interpreters in turn. Data and events are
 * handed to the application or its main track controller; commands go to the inherited handler
 * table.
 */
#include "FFX_TPS_ComInterface.h"

#include "FFX_TPS_Application.h"
#include "FFX_TPS_MainTrackController.h"
#include "UTL/Report.h"

#include <memory>

namespace FFX::TPS
{
namespace
{
constexpr UTL::LogLevelE nLOG_LEVEL = UTL::LOG_Debug;

std::unique_ptr<ComInterfaceC>& TheInstance()
{
    static std::unique_ptr<ComInterfaceC> s_poInstance;
    return s_poInstance;
}
} // namespace

ComInterfaceC* ComInterfaceC::Instance()
{
    if (!TheInstance())
    {
        // The constructor is private, so std::make_unique could not be used here.
        TheInstance().reset(new ComInterfaceC());
    }
    return TheInstance().get();
}

void ComInterfaceC::DestroyInstance()
{
    // Pointers handed out earlier dangle after this; a later Instance() call builds a fresh
    // object.
    TheInstance().reset();
}

void ComInterfaceC::ProcessMsg(ComFFXMessageC& oMessage, uint16_t unPort)
{
    UTL_LOG(UTL::LOG_Debug, "Processing new message...\n");
    if (oMessage.GetAnswerSeqNo() == 0 && MsgKind(oMessage.GetMsgId()) == unKIND_ACK)
    {
        return;
    }
    // A repeat stops here, so a command received twice is not carried out twice.
    if (CheckMsgRepeat(unPort, oMessage))
    {
        UTL_LOG(nLOG_LEVEL, "Multiple received message discarded (ok, may happen)\n");
        return;
    }
    // Whoever sends is known by its role from then on: the GNSS side's events go to it.
    RegisterSender(unPort, oMessage);
    // Each interpreter tests the message kind first and returns false for a foreign one, so at
    // most one of them acts.
    if (InterpretSyncAnswer(oMessage) || InterpretEvent(oMessage) || InterpretCommand(oMessage, unPort))
    {
        return;
    }
    UTL_LOG(UTL::LOG_Warning, "ProcessMsg: Message not handled: 0x%04x\n", oMessage.GetMsgId());
}

bool ComInterfaceC::InterpretSyncAnswer(ComFFXMessageC& oMessage)
{
    if (MsgKind(oMessage.GetMsgId()) != unKIND_DATA)
    {
        return false;
    }
    if (oMessage.GetMsgId() != MID_GPS_D_ResectionTargetPointsAccuracy)
    {
        UTL_LOG(UTL::LOG_Warning, "InterpretSyncAnswer: Message ID not implemented: 0x%04x\n", oMessage.GetMsgId());
        return true;
    }
    UTL_LOG(nLOG_LEVEL, "Interpreting Data MID_GPS_D_ResectionTargetPointsAccuracy\n");
    double dPosition = 0.0;
    double dHeight = 0.0;
    oMessage.UnpackD_ResectionTargetPointsAccuracy(dPosition, dHeight);
    TpsFusionfixApplC* poAppl = GetAppl();
    if (MainTrackControllerC* poController = poAppl != nullptr ? poAppl->GetMainTrackController() : nullptr)
    {
        poController->SetResectionTargetAccuracy(dPosition, dHeight);
    }
    return true;
}

bool ComInterfaceC::InterpretEvent(ComFFXMessageC& oMessage)
{
    if (MsgKind(oMessage.GetMsgId()) != unKIND_EVENT)
    {
        return false;
    }
    if (oMessage.GetMsgId() == MID_GPS_V_StationChanged)
    {
        uint16_t unReason = 0;
        oMessage.UnpackV_StationChanged(unReason);
        UTL_LOG(nLOG_LEVEL, "Interpreting Event MID_GPS_V_StationChanged: 0x%04x\n", unReason);
        if (TpsFusionfixApplC* poAppl = GetAppl())
        {
            poAppl->SetStationChangeReason(unReason);
        }
    }
    // Other events also count as handled, without a log entry.
    return true;
}
} // namespace FFX::TPS
