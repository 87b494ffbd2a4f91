/*
 * Turns the instrument's events and questions into messages for the machine PC and its answers
 * into result records. Events are packed and handed to SendAsync, which does not wait. Commands go
 * through SendSyncRepeat, which waits and lets the user decide about another try. The control
 * measurement and the slipform configuration share AskWithPoint, then choose by the answer's
 * message id what to unpack. A result record counts as unanswered until its bAnswered is set,
 * which happens only after the cut-short check where values were unpacked.
 */
#include "STW_ComPerform.h"

#include "SensorData/PositionKind.h"
#include "TPI/SensorC.h"
#include "UTL/Report.h"

#include <string>

namespace STW
{
namespace
{
// Milliseconds for one try: SendSyncRepeat gives each repeat the full time again.
constexpr unsigned long ulTEST_TIMEOUT = 1000;
constexpr unsigned long ulCOMMAND_TIMEOUT = 3000;
// The limit is exclusive: a text with a Length() of 255 is logged as it is, one of 256 is not.
constexpr size_t nLOG_TEXT_MAX = 256;
// An answer cut short is taken as no answer, so that no made-up result is shown or sent on.
constexpr const char* pszANSWER = "Answer";

// The machine PC's plain acknowledgement is logged as such, whichever command it answers.
void LogIfMpcOk(const ComMessageC& oAnswer)
{
    if (oAnswer.GetMsgId() == MID_A_MPCOk)
    {
        UTL_LOG(UTL::LOG_Debug, "Received response MID_A_MPCOk\n");
    }
}
} // namespace

// The callers here unpack first and ask afterwards, so the doubtful values are already in their
// variables when true comes back and must be left there unused.
bool ComPerformC::IsCutShort(const ComMessageC& oMessage, const char* pszKind)
{
    if (!oMessage.IsUnreadable())
    {
        return false;
    }
    // The id was received, so it may have no known name; the question mark keeps a null pointer
    // out of the %s.
    const char* pszName = GetMsgIdName(oMessage.GetMsgId());
    UTL_LOG(UTL::LOG_Warning, "%s %s refused: its parameters run past its %u data bytes\n", pszKind,
            pszName != nullptr ? pszName : "?", static_cast<unsigned>(oMessage.GetDataLen()));
    return true;
}

// For events without parameters, where the id says everything; SendAsync adds the sequence number.
// True means that the message was sent, not that the machine PC has acted on it, as no answer is
// awaited.
bool ComPerformC::SendEvent(uint16_t unId)
{
    const char* pszName = GetMsgIdName(unId);
    UTL_LOG(UTL::LOG_Debug, "Send event %s\n", pszName != nullptr ? pszName : "");
    ComMessageC oEvent;
    oEvent.SetMsgId(unId);
    return SendAsync(oEvent);
}

bool ComPerformC::SendTrackingStarted()
{
    return SendEvent(MID_V_TrackingStarted);
}

bool ComPerformC::SendTrackingStopped()
{
    return SendEvent(MID_V_TrackingStopped);
}

bool ComPerformC::SendTrackingData(const TPI::MeasDataC& oMeas, const SensorData::PositionC& oPos)
{
    // Tested before anything is packed. The caller gets the same false as for a failed send, and
    // nothing is logged here.
    if (SensorData::GetPositionKind(oPos) != SensorData::PK_PlanAndHeight || !oMeas.IsHorizontalDistValid())
    {
        return false;
    }
    const GridPositionS oGrid{oPos.GetEast(), oPos.GetNorth(), oPos.GetHeight()};
    ComMessageC oEvent;
    oEvent.PackV_TrackingData(oMeas.m_dHz, oMeas.m_dV, oMeas.m_dSlopeDistance, oGrid);
    UTL_LOG(UTL::LOG_Debug, "Send event MID_V_TrackingData (Az=%f V=%f SD=%f E=%f N=%f H=%f)\n", oMeas.m_dHz, oMeas.m_dV,
            oMeas.m_dSlopeDistance, oGrid.dEast, oGrid.dNorth, oGrid.dHeight);
    return SendAsync(oEvent);
}

bool ComPerformC::SendMaxDist()
{
    return SendEvent(MID_V_MaxDist);
}

bool ComPerformC::SendTiepointResults(const TiepointResultsS& oResults)
{
    ComMessageC oEvent;
    oEvent.PackV_TiepointResults(oResults);
    UTL_LOG(UTL::LOG_Debug, "Send event MID_V_TiepointResults\n");
    return SendAsync(oEvent);
}

bool ComPerformC::SendCompUpdated(bool bUpdated)
{
    double dAlong = 0.0;
    double dAcross = 0.0;
    const TPI::SensorC* poSensor = TPI::Sensor();
    // The flag is tested first, so the sensor is asked for inclinations only when an update is
    // claimed. If it has none, the two zeros are not sent as if they were measured; the other
    // event goes out instead.
    if (!bUpdated || !poSensor->GetInclinations(poSensor->GetPresentMode(), dAlong, dAcross))
    {
        return SendEvent(MID_V_CompNotUpdated);
    }
    ComMessageC oEvent;
    oEvent.PackV_CompUpdated(dAlong, dAcross);
    UTL_LOG(UTL::LOG_Debug, "Send event MID_V_CompUpdated (InclLength=%f InclCross=%f)\n", dAlong, dAcross);
    return SendAsync(oEvent);
}

bool ComPerformC::SendCompUpdateTimeout()
{
    return SendEvent(MID_V_CompUpdateTimeout);
}

bool ComPerformC::SendInstrumentMessage(uint8_t ucType, int32_t lNumber, const StringC& strText)
{
    ComMessageC oEvent;
    oEvent.PackV_InstrumentMessage(ucType, lNumber, strText);
    // Shortens the log only: a text of 300 characters is logged as "Long Message" but was packed
    // in full above.
    const std::string strLog = strText.Length() < nLOG_TEXT_MAX ? strText.ToUtf8() : std::string("Long Message");
    UTL_LOG(UTL::LOG_Debug, "Send event MID_V_InstrumentMessage Type=%d, No=%d, '%s'\n", ucType, lNumber, strLog.c_str());
    return SendAsync(oEvent);
}

bool ComPerformC::SendSearchEvent(int nKind)
{
    // The kind comes as a plain int, so values outside SearchEventE are possible; they raise the
    // assertion and send nothing.
    switch (nKind)
    {
    case SE_Prediction:
        return SendEvent(MID_V_PredictionSearch);
    case SE_ATR:
        return SendEvent(MID_V_ATRSearch);
    case SE_WideSweep:
        return SendEvent(MID_V_WideSweep);
    default:
        UTL_ASSERT_TEXT("false");
        return false;
    }
}

bool ComPerformC::SendWrongPrism()
{
    return SendEvent(MID_V_WrongPrism);
}

bool ComPerformC::SendPrismFound(bool bFound)
{
    return SendEvent(bFound ? MID_V_PrismFound : MID_V_PrismNotFound);
}

bool ComPerformC::SendStartup()
{
    return SendEvent(MID_V_SteerwiseStartup);
}

bool ComPerformC::SendShutdown()
{
    return SendEvent(MID_V_SteerwiseShutdown);
}

// For commands without parameters. Any answer that matches the command gives true, whatever its
// message id, so true does not mean that the machine PC agreed. The call can last much longer than
// ulTimeoutMs, because the user may be asked and may send again several times.
bool ComPerformC::SendCommand(uint16_t unId, unsigned long ulTimeoutMs)
{
    const char* pszName = GetMsgIdName(unId);
    UTL_LOG(UTL::LOG_Debug, "Send command %s\n", pszName != nullptr ? pszName : "");
    ComMessageC oCommand;
    oCommand.SetMsgId(unId);
    ComMessageC oAnswer;
    const bool bAnswered = SendSyncRepeat(oCommand, oAnswer, ulTimeoutMs);
    if (bAnswered)
    {
        LogIfMpcOk(oAnswer);
    }
    return bAnswered;
}

bool ComPerformC::SendTestMPC()
{
    return SendCommand(MID_C_TestMPC, ulTEST_TIMEOUT);
}

bool ComPerformC::SendSlipfConfigStart()
{
    return SendCommand(MID_C_SlipfConfigStart, ulCOMMAND_TIMEOUT);
}

bool ComPerformC::SendSlipfConfigEnd()
{
    return SendCommand(MID_C_SlipfConfigEnd, ulCOMMAND_TIMEOUT);
}

// Tests nothing itself: both callers check the horizontal distance before they come here.
MeasuredPointS ComPerformC::ToMeasuredPoint(const StringC& strPointId, const TPI::MeasDataC& oMeas,
                                             const SensorData::PositionC& oPos)
{
    MeasuredPointS oPoint;
    oPoint.dHz = oMeas.m_dHz;
    oPoint.dV = oMeas.m_dV;
    oPoint.dSlopeDist = oMeas.m_dSlopeDistance;
    oPoint.dReflectorHeight = oMeas.m_fReflectorHeight;
    oPoint.strPointId = strPointId;
    oPoint.dEast = oPos.GetEast();
    oPoint.dNorth = oPos.GetNorth();
    oPoint.dHeight = oPos.GetHeight();
    return oPoint;
}

// Returned by value: the log statements use c_str() on the temporary, which lives only to the end
// of that expression, so the pointer must not be kept.
std::string ComPerformC::LogId(const StringC& strPointId)
{
    return strPointId.Length() < nLOG_TEXT_MAX ? strPointId.ToUtf8() : std::string();
}

bool ComPerformC::SendPrismSelection(const StringC& strPointId, const TPI::MeasDataC& oMeas,
                                     const SensorData::PositionC& oPos)
{
    // Without a valid distance the user is not asked anything; false after SendSyncRepeat, in
    // contrast, means that the user gave up.
    if (!oMeas.IsHorizontalDistValid())
    {
        return false;
    }
    ComMessageC oCommand;
    oCommand.PackC_PrismSelection(ToMeasuredPoint(strPointId, oMeas, oPos));
    UTL_LOG(UTL::LOG_Debug, "Send command MID_C_PrismSelection (Point ID = %s Az=%f V=%f SD=%f)\n", LogId(strPointId).c_str(),
            oMeas.m_dHz, oMeas.m_dV, oMeas.m_dSlopeDistance);
    ComMessageC oAnswer;
    const bool bAnswered = SendSyncRepeat(oCommand, oAnswer, ulCOMMAND_TIMEOUT);
    if (bAnswered)
    {
        LogIfMpcOk(oAnswer);
    }
    return bAnswered;
}

bool ComPerformC::AskWithPoint(uint16_t unId, const StringC& strPointId, const TPI::MeasDataC& oMeas,
                               const SensorData::PositionC& oPos, ComMessageC& oAnswer)
{
    if (!oMeas.IsHorizontalDistValid())
    {
        return false;
    }
    ComMessageC oCommand;
    const MeasuredPointS oPoint = ToMeasuredPoint(strPointId, oMeas, oPos);
    // Every id other than MID_C_CtrlMeas is packed as a slipform configuration, so a further
    // command with a point needs its own branch here.
    unId == MID_C_CtrlMeas ? oCommand.PackC_CtrlMeas(oPoint) : oCommand.PackC_SlipfConfig(oPoint);
    UTL_LOG(UTL::LOG_Debug, "Send command %s (Point ID = %s Az=%f V=%f SD=%f Rh=%f)\n", GetMsgIdName(unId), LogId(strPointId).c_str(),
            oMeas.m_dHz, oMeas.m_dV, oMeas.m_dSlopeDistance, static_cast<double>(oMeas.m_fReflectorHeight));
    return SendSyncRepeat(oCommand, oAnswer, ulCOMMAND_TIMEOUT);
}

ComPerformC::CtrlMeasAnswerS ComPerformC::SendCtrlMeas(const StringC& strPointId, const TPI::MeasDataC& oMeas,
                                                       const SensorData::PositionC& oPos)
{
    CtrlMeasAnswerS oResult;
    ComMessageC oAnswer;
    if (!AskWithPoint(MID_C_CtrlMeas, strPointId, oMeas, oPos, oAnswer))
    {
        return oResult;
    }
    if (oAnswer.GetMsgId() == MID_D_CtrlMeasResults)
    {
        CtrlMeasResultsS oValues;
        // Unpacked into a local record, so that a refused answer leaves oResult with its
        // unanswered defaults.
        oAnswer.UnpackD_CtrlMeasResults(oValues);
        if (IsCutShort(oAnswer, pszANSWER))
        {
            return oResult;
        }
        oResult.bAnswered = true;
        oResult.unAnswerId = MID_D_CtrlMeasResults;
        oResult.adValues[0] = oValues.dFirstValue;
        oResult.adValues[1] = oValues.dSecondValue;
        oResult.strResult = oValues.strText;
        oResult.nResultCode = oValues.nCode;
        oResult.adValues[2] = oValues.dThirdValue;
        oResult.adValues[3] = oValues.dFourthValue;
    }
    else if (oAnswer.GetMsgId() == MID_D_CtrlMeasOutOfTol)
    {
        double dDeviation = 0.0;
        oAnswer.UnpackD_CtrlMeasOutOfTol(dDeviation);
        if (IsCutShort(oAnswer, pszANSWER))
        {
            return oResult;
        }
        // Only the deviation is filled in here; strResult stays "C0" and adValues stay zero.
        // Callers therefore have to look at unAnswerId before they read any value.
        oResult.bAnswered = true;
        oResult.unAnswerId = MID_D_CtrlMeasOutOfTol;
        oResult.dFifthValue = dDeviation;
    }
    else
    {
        // Any other answer, the plain acknowledgement included, leaves bAnswered false: a control
        // measurement counts as answered only with results or an out-of-tolerance message.
        LogIfMpcOk(oAnswer);
    }
    return oResult;
}

ComPerformC::SlipfAnswerS ComPerformC::SendSlipfConfig(const StringC& strPointId, const TPI::MeasDataC& oMeas,
                                                       const SensorData::PositionC& oPos)
{
    SlipfAnswerS oResult;
    ComMessageC oAnswer;
    if (!AskWithPoint(MID_C_SlipfConfig, strPointId, oMeas, oPos, oAnswer))
    {
        return oResult;
    }
    switch (oAnswer.GetMsgId())
    {
    case MID_D_SlipfConfigResults:
        UTL_LOG(UTL::LOG_Debug, "Received response MID_D_SlipfConfigRes\n");
        oAnswer.UnpackD_SlipfConfigResults(oResult.dValue);
        if (IsCutShort(oAnswer, pszANSWER))
        {
            // The value was unpacked straight into oResult, so a fresh record is returned to keep
            // the doubtful number from the caller.
            return SlipfAnswerS();
        }
        break;
    // No value is read from this answer; dValue stays 0 and unAnswerId alone tells the outcome.
    case MID_D_SlipfOutOfTol:
        UTL_LOG(UTL::LOG_Debug, "Received response MID_D_SlipfOutOfTol\n");
        break;
    // Unlike in SendCtrlMeas, the plain acknowledgement counts as an answer here and is passed on
    // by its id.
    case MID_A_MPCOk:
        LogIfMpcOk(oAnswer);
        break;
    default:
        // Leaves before bAnswered is set, so an unexpected message id reads as no answer.
        return oResult;
    }
    oResult.bAnswered = true;
    oResult.unAnswerId = oAnswer.GetMsgId();
    return oResult;
}
} // namespace STW
