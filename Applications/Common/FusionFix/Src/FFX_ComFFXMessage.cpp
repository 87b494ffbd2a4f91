/*
 * Turns the GNSS side's messages into typed parameters and back, under the MID_GPS ids. A writer
 * hands its id and values over in wire order, and its reader names the same id and the same order
 * and returns the read offset, so the two methods of a pair have to change together.
 * Acknowledgement and instrument message reuse the base class helpers with another id. The
 * tracking record goes its own way: one list of fields drives both directions value by value,
 * because its codes are narrower on the wire than in memory.
 */
#include "FFX_ComFFXMessage.h"

namespace FFX
{
namespace
{
constexpr auto GPS_TRACKING_DATA = [](auto& o, auto&& fn) {
    auto& g = o.aoGroups;
    auto& v = o.afValues;
    // Twenty-one fields in wire order. As auto& binds to a const record as well as to a writable
    // one, PackV_TrackingData and UnpackV_TrackingData share this list; a field moved here moves
    // for both, but a peer that still has the old order would misread the record.
    return fn(g[0].bFlag, g[0].lCode, g[0].dValue, g[1].bFlag, g[1].lCode, g[1].dValue, g[2].bFlag, g[2].lCode, g[2].dValue,
       o.ucByte, o.afPair[0], o.afPair[1], o.bFlag, o.lCode, v[0], v[1], v[2], v[3], v[4], v[5], o.dClosing);
};
} // namespace

// Overrides the total station's reader, so code that holds only a ComTPSMessageC reference still
// checks for the GNSS id.
uint16_t ComFFXMessageC::UnpackAck(AckValuesS& oValues)
{
    return UnpackAcknowledgement(MID_GPS_A_Ok, oValues);
}

// The helper sets this message's id before it copies the acknowledged header, so oAcknowledged has
// to be another object; handing in this message itself would put the new id into the copy.
void ComFFXMessageC::PackAck(const ComFFXMessageC& oAcknowledged)
{
    PackAcknowledgement(MID_GPS_A_Ok, oAcknowledged);
}

void ComFFXMessageC::PackV_StationChanged(uint16_t unReason)
{
    Pack(MID_GPS_V_StationChanged, unReason);
}

uint16_t ComFFXMessageC::UnpackV_StationChanged(uint16_t& unReason)
{
    return Unpack(MID_GPS_V_StationChanged, unReason);
}

// A text too long for one data block is cut by the helper, so the reader may get a shortened one.
void ComFFXMessageC::PackV_InstrumentMessage(const InstrumentMessageS& oMessage)
{
    PackInstrumentMessage(MID_GPS_V_InstrumentMessage, oMessage);
}

uint16_t ComFFXMessageC::UnpackV_InstrumentMessage(InstrumentMessageS& oMessage)
{
    return UnpackInstrumentMessage(MID_GPS_V_InstrumentMessage, oMessage);
}

void ComFFXMessageC::PackE_StateFailure(uint8_t ucState)
{
    Pack(MID_GPS_E_StateFailure, ucState);
}

uint16_t ComFFXMessageC::UnpackE_StateFailure(uint8_t& ucState)
{
    return Unpack(MID_GPS_E_StateFailure, ucState);
}

void ComFFXMessageC::PackV_TrackingData(const GpsTrackingDataS& oData)
{
    // The general Put(int32_t) would write the codes as PT_Long, so this record sets its id here
    // and sends its fields through PutGpsValue.
    SetMsgId(MID_GPS_V_TrackingData);
    // The fold over the comma operator runs left to right, which keeps the parameters in the
    // listed order. For an int32_t the plain overload of PutGpsValue wins over the template and
    // sends one byte: 300 goes out as 44, and -1 is read back as 255.
    GPS_TRACKING_DATA(oData, [this](const auto&... values) { (PutGpsValue(values), ...); });
}

uint16_t ComFFXMessageC::UnpackV_TrackingData(GpsTrackingDataS& oData)
{
    // A wrong id is reported here, but the reading below goes on all the same.
    CheckMsgId(MID_GPS_V_TrackingData);
    bool bFirst = true;
    // Only the first field is read with bFirst set, which puts the cursor at the start of the
    // data; clearing it inside the fold lets the later reads go on behind the one before.
    GPS_TRACKING_DATA(oData, [this, &bFirst](auto&... outputs) { ((GetGpsValue(bFirst, outputs), bFirst = false), ...); });
    return GetReadOffset();
}

// Reads through a byte because the int32_t overload of Get expects PT_Long, which PutGpsValue does
// not write. The code ends up between 0 and 255 and is never negative.
void ComFFXMessageC::GetGpsValue(bool bFirst, int32_t& lCode)
{
    uint8_t ucCode = 0;
    Get(bFirst, ucCode);
    lCode = ucCode;
}

void ComFFXMessageC::PackD_GpsPosition(uint16_t unValidity, double dEast, double dNorth, double dHeight)
{
    Pack(MID_GPS_D_GpsPosition, unValidity, dEast, dNorth, dHeight);
}

uint16_t ComFFXMessageC::UnpackD_GpsPosition(bool& bValid, double& dEast, double& dNorth, double& dHeight)
{
    uint16_t unValidity = 0;
    const uint16_t unOffset = Unpack(MID_GPS_D_GpsPosition, unValidity, dEast, dNorth, dHeight);
    // The high byte is masked off: 0x0100 gives false, 0x0001 and 0x0101 give true.
    bValid = (unValidity & 0xFF) != 0;
    return unOffset;
}

void ComFFXMessageC::PackC_Shutdown(bool bFlag)
{
    Pack(MID_GPS_C_Shutdown, bFlag);
}

uint16_t ComFFXMessageC::UnpackC_Shutdown(bool& bFlag)
{
    return Unpack(MID_GPS_C_Shutdown, bFlag);
}

void ComFFXMessageC::PackC_GetSensorStatus(uint8_t ucValue)
{
    Pack(MID_GPS_C_GetSensorStatus, ucValue);
}

uint16_t ComFFXMessageC::UnpackC_GetSensorStatus(uint8_t& ucValue)
{
    return Unpack(MID_GPS_C_GetSensorStatus, ucValue);
}

void ComFFXMessageC::PackC_SetActiveTps(uint8_t ucValue, double dFirst, double dSecond, double dThird)
{
    Pack(MID_GPS_C_SetActiveTps, ucValue, dFirst, dSecond, dThird);
}

uint16_t ComFFXMessageC::UnpackC_SetActiveTps(uint8_t& ucValue, double& dFirst, double& dSecond, double& dThird)
{
    return Unpack(MID_GPS_C_SetActiveTps, ucValue, dFirst, dSecond, dThird);
}

// Takes a byte where the total station's command of the same name takes a bool, so values above 1
// reach the peer unchanged.
void ComFFXMessageC::PackC_StartTracking(uint8_t ucValue)
{
    Pack(MID_GPS_C_StartTracking, ucValue);
}

uint16_t ComFFXMessageC::UnpackC_StartTracking(uint8_t& ucValue)
{
    return Unpack(MID_GPS_C_StartTracking, ucValue);
}

void ComFFXMessageC::PackC_SetTrackingMode(uint8_t ucMode)
{
    Pack(MID_GPS_C_SetTrackingMode, ucMode);
}

uint16_t ComFFXMessageC::UnpackC_SetTrackingMode(uint8_t& ucMode)
{
    return Unpack(MID_GPS_C_SetTrackingMode, ucMode);
}

// The first value is 16 bits wide, unlike the byte that leads PackC_SetActiveTps; the three
// doubles behind it have the same layout.
void ComFFXMessageC::PackC_SwitchPendingDataSource(uint16_t unValue, double dFirst, double dSecond, double dThird)
{
    Pack(MID_GPS_C_SwitchPendingDataSource, unValue, dFirst, dSecond, dThird);
}

uint16_t ComFFXMessageC::UnpackC_SwitchPendingDataSource(uint16_t& unValue, double& dFirst, double& dSecond, double& dThird)
{
    return Unpack(MID_GPS_C_SwitchPendingDataSource, unValue, dFirst, dSecond, dThird);
}

void ComFFXMessageC::PackC_SetSwitchCrdDevLim(double dFirst, double dSecond)
{
    Pack(MID_GPS_C_SetSwitchCrdDevLim, dFirst, dSecond);
}

uint16_t ComFFXMessageC::UnpackC_SetSwitchCrdDevLim(double& dFirst, double& dSecond)
{
    return Unpack(MID_GPS_C_SetSwitchCrdDevLim, dFirst, dSecond);
}

void ComFFXMessageC::PackC_SetCorrelationTolerance(double dFirst, double dSecond)
{
    Pack(MID_GPS_C_SetCorrelationTolerance, dFirst, dSecond);
}

uint16_t ComFFXMessageC::UnpackC_SetCorrelationTolerance(double& dFirst, double& dSecond)
{
    return Unpack(MID_GPS_C_SetCorrelationTolerance, dFirst, dSecond);
}

// Position comes before height on the wire, and as both are doubles the compiler would not notice
// them swapped.
void ComFFXMessageC::PackC_SetResectionTargetPointsAccuracy(double dPosition, double dHeight)
{
    Pack(MID_GPS_C_SetResectionTargetPointsAccuracy, dPosition, dHeight);
}

uint16_t ComFFXMessageC::UnpackC_SetResectionTargetPointsAccuracy(double& dPosition, double& dHeight)
{
    return Unpack(MID_GPS_C_SetResectionTargetPointsAccuracy, dPosition, dHeight);
}

void ComFFXMessageC::PackC_SetGPSQualityLimit(double dFirst, double dSecond)
{
    Pack(MID_GPS_C_SetGPSQualityLimit, dFirst, dSecond);
}

uint16_t ComFFXMessageC::UnpackC_SetGPSQualityLimit(double& dFirst, double& dSecond)
{
    return Unpack(MID_GPS_C_SetGPSQualityLimit, dFirst, dSecond);
}

void ComFFXMessageC::PackC_SetResectionAngle(double dAngle)
{
    Pack(MID_GPS_C_SetResectionAngle, dAngle);
}

uint16_t ComFFXMessageC::UnpackC_SetResectionAngle(double& dAngle)
{
    return Unpack(MID_GPS_C_SetResectionAngle, dAngle);
}

void ComFFXMessageC::PackD_ApplStatus(uint8_t ucState)
{
    Pack(MID_GPS_D_ApplStatus, ucState);
}

uint16_t ComFFXMessageC::UnpackD_ApplStatus(uint8_t& ucState)
{
    return Unpack(MID_GPS_D_ApplStatus, ucState);
}

// The flag goes ahead of the status byte, so this layout differs from PackC_GetSensorStatus, which
// carries a single byte.
void ComFFXMessageC::PackD_SensorStatus(bool bFlag, uint8_t ucStatus)
{
    Pack(MID_GPS_D_SensorStatus, bFlag, ucStatus);
}

uint16_t ComFFXMessageC::UnpackD_SensorStatus(bool& bFlag, uint8_t& ucStatus)
{
    return Unpack(MID_GPS_D_SensorStatus, bFlag, ucStatus);
}

void ComFFXMessageC::PackD_TrackingMode(uint8_t ucMode)
{
    Pack(MID_GPS_D_TrackingMode, ucMode);
}

uint16_t ComFFXMessageC::UnpackD_TrackingMode(uint8_t& ucMode)
{
    return Unpack(MID_GPS_D_TrackingMode, ucMode);
}

// Same two doubles as PackC_SetSwitchCrdDevLim; only the id tells the data message from the
// command.
void ComFFXMessageC::PackD_SwitchCrdDevLim(double dFirst, double dSecond)
{
    Pack(MID_GPS_D_SwitchCrdDevLim, dFirst, dSecond);
}

uint16_t ComFFXMessageC::UnpackD_SwitchCrdDevLim(double& dFirst, double& dSecond)
{
    return Unpack(MID_GPS_D_SwitchCrdDevLim, dFirst, dSecond);
}

void ComFFXMessageC::PackD_CorrelationTolerance(double dFirst, double dSecond)
{
    Pack(MID_GPS_D_CorrelationTolerance, dFirst, dSecond);
}

uint16_t ComFFXMessageC::UnpackD_CorrelationTolerance(double& dFirst, double& dSecond)
{
    return Unpack(MID_GPS_D_CorrelationTolerance, dFirst, dSecond);
}

void ComFFXMessageC::PackD_ResectionTargetPointsAccuracy(double dPosition, double dHeight)
{
    Pack(MID_GPS_D_ResectionTargetPointsAccuracy, dPosition, dHeight);
}

uint16_t ComFFXMessageC::UnpackD_ResectionTargetPointsAccuracy(double& dPosition, double& dHeight)
{
    return Unpack(MID_GPS_D_ResectionTargetPointsAccuracy, dPosition, dHeight);
}

void ComFFXMessageC::PackD_GPSQualityLimit(double dFirst, double dSecond)
{
    Pack(MID_GPS_D_GPSQualityLimit, dFirst, dSecond);
}

uint16_t ComFFXMessageC::UnpackD_GPSQualityLimit(double& dFirst, double& dSecond)
{
    return Unpack(MID_GPS_D_GPSQualityLimit, dFirst, dSecond);
}

void ComFFXMessageC::PackD_ResectionAngle(double dAngle)
{
    Pack(MID_GPS_D_ResectionAngle, dAngle);
}

uint16_t ComFFXMessageC::UnpackD_ResectionAngle(double& dAngle)
{
    return Unpack(MID_GPS_D_ResectionAngle, dAngle);
}

// Laid out like PackC_SwitchPendingDataSource, a 16-bit value and three doubles, but under the id
// of an event.
void ComFFXMessageC::PackV_DataSourceSwitchPending(uint16_t unValue, double dFirst, double dSecond, double dThird)
{
    Pack(MID_GPS_V_DataSourceSwitchPending, unValue, dFirst, dSecond, dThird);
}

uint16_t ComFFXMessageC::UnpackV_DataSourceSwitchPending(uint16_t& unValue, double& dFirst, double& dSecond, double& dThird)
{
    return Unpack(MID_GPS_V_DataSourceSwitchPending, unValue, dFirst, dSecond, dThird);
}

// Three doubles with no leading value, so UnpackV_DataSourceSwitchPending cannot read this
// message.
void ComFFXMessageC::PackV_LeapValues(double dFirst, double dSecond, double dThird)
{
    Pack(MID_GPS_V_LeapValues, dFirst, dSecond, dThird);
}

uint16_t ComFFXMessageC::UnpackV_LeapValues(double& dFirst, double& dSecond, double& dThird)
{
    return Unpack(MID_GPS_V_LeapValues, dFirst, dSecond, dThird);
}
} // namespace FFX
