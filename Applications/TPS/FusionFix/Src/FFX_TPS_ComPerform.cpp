/*
 * Builds the total station's outgoing messages and hands them to the sending functions of the base
 * class. Events without content go through SendSimpleEvent, those with content pack their own
 * message, and both kinds end in SendEventMessage, which picks the receiver's role. The two
 * requests to the GNSS side name their role themselves: one is sent asynchronously, the other
 * waits for its answer. No state is kept here between calls.
 */
#include "FFX_TPS_ComPerform.h"

#include "FFX_TPS_Application.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

namespace FFX::TPS
{
namespace
{
constexpr UTL::LogLevelE nLOG_LEVEL = UTL::LOG_Debug;
constexpr unsigned long ulGNSS_POSITION_TIMEOUT_MS = 1000;
constexpr uint16_t unROLE_OTHER = 0;
constexpr uint8_t ucFLAG_ValueB = 0x01;
constexpr uint8_t ucFLAG_ValueA = 0x02;
} // namespace

bool ComPerformC::SendEventMessage(const ComProtocolC& oMessage)
{
    TpsFusionfixApplC* poAppl = GetAppl();
    // The role is worked out anew for each event, so a changed data source takes effect with the
    // next one. Without an application object the event still goes out, under unROLE_OTHER.
    const uint16_t unRole = poAppl != nullptr && poAppl->GetDataSource() == 1 ? unROLE_GNSS : unROLE_OTHER;
    return SendEvent(oMessage, unRole);
}

// For events that consist of their id alone; an event with content has to be packed by its own
// method instead.
bool ComPerformC::SendSimpleEvent(uint16_t unId)
{
    ComTPSMessageC oEvent(PC_None);
    oEvent.SetMsgId(unId);
    UTL_LOG(nLOG_LEVEL, "Send event %s\n", GetMsgIdName(unId));
    return SendEventMessage(oEvent);
}

bool ComPerformC::SendApplicationStartup()
{
    return SendSimpleEvent(MID_TPS_V_ApplicationStartup);
}

bool ComPerformC::SendApplicationShutdown()
{
    return SendSimpleEvent(MID_TPS_V_ApplicationShutdown);
}

bool ComPerformC::SendTrackingStarted()
{
    return SendSimpleEvent(MID_TPS_V_TrackingStarted);
}

bool ComPerformC::SendTrackingStopped()
{
    return SendSimpleEvent(MID_TPS_V_TrackingStopped);
}

bool ComPerformC::SendMinDist()
{
    return SendSimpleEvent(MID_TPS_V_MinDist);
}

bool ComPerformC::SendMaxDist()
{
    return SendSimpleEvent(MID_TPS_V_MaxDist);
}

bool ComPerformC::SendPredictionSearch()
{
    return SendSimpleEvent(MID_TPS_V_PredictionSearch);
}

bool ComPerformC::SendATRSearch()
{
    return SendSimpleEvent(MID_TPS_V_ATRSearch);
}

bool ComPerformC::SendWideSweep()
{
    return SendSimpleEvent(MID_TPS_V_WideSweep);
}

bool ComPerformC::SendPrismFound()
{
    return SendSimpleEvent(MID_TPS_V_PrismFound);
}

bool ComPerformC::SendPrismNotFound()
{
    return SendSimpleEvent(MID_TPS_V_PrismNotFound);
}

bool ComPerformC::SendPositDone()
{
    return SendSimpleEvent(MID_TPS_V_PositDone);
}

bool ComPerformC::SendSensorError(const SensorErrorS& oError)
{
    ComTPSMessageC oEvent(PC_None);
    oEvent.PackV_SensorError(oError);
    UTL_LOG(nLOG_LEVEL, "Send event MID_TPS_V_SensorError - %d, %d\n", oError.unFirst, oError.unSecond);
    return SendEventMessage(oEvent);
}

bool ComPerformC::SendInstrumentMessage(double dValue, uint8_t ucType, int32_t lNumber, const StringC& strText)
{
    ComTPSMessageC oEvent(PC_None);
    oEvent.PackV_InstrumentMessage({dValue, ucType, lNumber, strText});
    UTL_LOG(nLOG_LEVEL, "Send event MID_TPS_V_InstrumentMessage\n");
    return SendEventMessage(oEvent);
}

bool ComPerformC::SendStationChanged(uint16_t unReason)
{
    ComTPSMessageC oEvent(PC_None);
    oEvent.PackV_StationChanged(unReason);
    UTL_LOG(nLOG_LEVEL, "Send event MID_TPS_V_StationChanged\n");
    return SendEventMessage(oEvent);
}

bool ComPerformC::SendResectionResult(uint8_t ucResult)
{
    ComTPSMessageC oEvent(PC_None);
    oEvent.PackV_ResectionResult(ucResult);
    UTL_LOG(nLOG_LEVEL, "Send event MID_TPS_V_ResectionResult %d\n", ucResult);
    return SendEventMessage(oEvent);
}

// A false result means either that the data was unfit and nothing was sent, or that the sending
// itself failed; only the log tells these apart.
bool ComPerformC::SendTrackingData(const TPI::MeasDataC& oMeasurement, const SensorData::PositionC& oPosition,
                                   bool bPredicted)
{
    if (oPosition.GetDimension() != 3)
    {
        UTL_LOG(nLOG_LEVEL, "GetNumOfDimensions\n");
        return false;
    }
    if (!oMeasurement.IsHorizontalDistValid())
    {
        UTL_LOG(nLOG_LEVEL, "!MS_IsHorizontalDistValid\n");
        return false;
    }
    TrackingDataS oData;
    oData.dEast = oPosition.GetEast();
    oData.dNorth = oPosition.GetNorth();
    oData.dHeight = oPosition.GetHeight();
    oData.dHz = oMeasurement.m_dHz;
    oData.dV = oMeasurement.m_dV;
    oData.dSlopeDistance = oMeasurement.m_dSlopeDistance;
    // The divisor is a double, so the fraction survives: 43200000 becomes 0.5, where an integer
    // division would give 0.
    oData.dTime = static_cast<double>(oMeasurement.m_llTime) / 86400000.0;
    oData.bPredicted = bPredicted;
    TPI::InstrumentSetupC::DataS oStation;
    // A station record that can't be loaded does not hold the event back: the station fields then
    // keep the initial values of TrackingDataS.
    if (TPI::InstrumentSetupC::LoadRecord(oStation))
    {
        oData.fStationValueA = oStation.fStationValueA;
        oData.fStationValueB = oStation.fStationValueB;
        // Each bit tells the receiver that the value beside it is not zero. With A = 0.5 and B = 0
        // the flags are 0x02, with both set 0x03, with neither 0.
        oData.ucStationFlags = static_cast<uint8_t>((oStation.fStationValueA != 0.0F ? ucFLAG_ValueA : 0) |
                                                    (oStation.fStationValueB != 0.0F ? ucFLAG_ValueB : 0));
    }
    ComTPSMessageC oEvent(PC_None);
    oEvent.PackV_TrackingData(oData);
    return SendEventMessage(oEvent);
}

bool ComPerformC::RequestResectionTargetAccuracy()
{
    ComFFXMessageC oRequest(PC_TotalStation);
    oRequest.SetMsgId(MID_GPS_C_GetResectionTargetPointAccuracy);
    UTL_LOG(nLOG_LEVEL, "Send cmd MID_GPS_C_GetResectionTargetPointAccuracy\n");
    // Does not wait for the accuracy: the result speaks for the sending, not for an answer.
    return SendAsyncByRole(oRequest, unROLE_GNSS);
}

// Blocks the caller while it waits, with a timeout of 1000 ms handed to the send. The return value
// carries no information, so callers have to test bValid before they use the coordinates.
int ComPerformC::RequestGnssPosition(bool& bValid, double& dEast, double& dNorth, double& dHeight)
{
    ComFFXMessageC oRequest(PC_TotalStation);
    oRequest.SetMsgId(MID_GPS_C_GetGpsPosition);
    ComFFXMessageC oAnswer;
    UTL_LOG(nLOG_LEVEL, "Send cmd MID_GPS_C_GetGpsPosition\n");
    // The outputs are cleared before sending, so a timeout or an answer with another id leaves
    // false and 0, 0, 0. Whatever the caller held in these variables is lost in either case.
    bValid = false;
    dEast = dNorth = dHeight = 0.0;
    // Without an answer there is no position to read: the reader would only report the
    // empty message.
    if (SendSyncByRole(oRequest, oAnswer, ulGNSS_POSITION_TIMEOUT_MS, 1, unROLE_GNSS)
        && oAnswer.GetMsgId() == MID_GPS_D_GpsPosition)
    {
        oAnswer.UnpackD_GpsPosition(bValid, dEast, dNorth, dHeight);
    }
    return 1;
}
} // namespace FFX::TPS
