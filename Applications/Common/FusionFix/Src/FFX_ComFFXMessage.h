/*
 * Extends the total station's message class so that one object can write and read both sets. The
 * overriding methods swap in the GNSS ids for callers that work through the base class, while the
 * added pairs are called on this class itself. Where both sets use one name with different
 * arguments, using declarations keep both overloads visible, and the argument's type decides which
 * set is written. The object holds no data of its own; a writer fills the inherited buffer and a
 * reader moves the inherited read cursor.
 */
#pragma once
#include "FFX_ComTPSMessage.h"

namespace FFX
{
// The GNSS side's message set beside the total station's: its acknowledgement, station
// change, instrument message and state failure in place of the total station's, and the
// writers and readers of the rest for the GNSS side of the system.
class ComFFXMessageC : public ComTPSMessageC
{
public:
    ComFFXMessageC() = default;
    explicit ComFFXMessageC(uint8_t ucPeerClass) : ComTPSMessageC(ucPeerClass) {}
    // Takes over any message of the link, whichever set it belongs to; ComSyncC uses it to copy
    // messages before it numbers them. Being explicit, it keeps a plain ComProtocolC from turning
    // into this class unnoticed, which would change the PackAck overload chosen.
    explicit ComFFXMessageC(const ComProtocolC& other) : ComTPSMessageC(other) {}
    // With bAnswer false this is a copy for unpacking; with true it is an empty message addressed
    // as the answer to oReceived.
    ComFFXMessageC(const ComProtocolC& oReceived, bool bAnswer) : ComTPSMessageC(oReceived, bAnswer) {}
    ComFFXMessageC(const ComFFXMessageC& other) = default;
    ComFFXMessageC& operator=(const ComFFXMessageC& other) = default;
    ~ComFFXMessageC() override = default;

    using ComTPSMessageC::PackAck;
    using ComTPSMessageC::PackV_TrackingData;
    using ComTPSMessageC::UnpackV_TrackingData;

    // Here and in the overrides below, the argument lists have to stay those of the base class, as
    // only the message id differs.
    uint16_t UnpackAck(AckValuesS& oValues) override;
    void PackV_StationChanged(uint16_t unReason) override;
    uint16_t UnpackV_StationChanged(uint16_t& unReason) override;
    void PackV_InstrumentMessage(const InstrumentMessageS& oMessage) override;
    uint16_t UnpackV_InstrumentMessage(InstrumentMessageS& oMessage) override;
    void PackE_StateFailure(uint8_t ucState) override;
    uint16_t UnpackE_StateFailure(uint8_t& ucState) override;

    // The GNSS side's acknowledgement of a message of its set.
    void PackAck(const ComFFXMessageC& oAcknowledged);
    // The record's type picks the set: GpsTrackingDataS goes out under the GNSS id, TrackingDataS
    // through the inherited overload under the total station's.
    void PackV_TrackingData(const GpsTrackingDataS& oData);
    uint16_t UnpackV_TrackingData(GpsTrackingDataS& oData);
    // Validity travels in 16 bits; only its low byte counts.
    void PackD_GpsPosition(uint16_t unValidity, double dEast, double dNorth, double dHeight);
    // Returns a bool where the writer takes 16 bits, so a value packed as 0x0100 reads back as not
    // valid.
    uint16_t UnpackD_GpsPosition(bool& bValid, double& dEast, double& dNorth, double& dHeight);
    void PackC_Shutdown(bool bFlag);
    uint16_t UnpackC_Shutdown(bool& bFlag);
    void PackC_GetSensorStatus(uint8_t ucValue);
    uint16_t UnpackC_GetSensorStatus(uint8_t& ucValue);
    void PackC_SetActiveTps(uint8_t ucValue, double dFirst, double dSecond, double dThird);
    uint16_t UnpackC_SetActiveTps(uint8_t& ucValue, double& dFirst, double& dSecond, double& dThird);
    // Hides the inherited version with a bool, since no using declaration brings that one in: on
    // an object of this class even a bool argument is converted to a byte and sent under the GNSS
    // id.
    void PackC_StartTracking(uint8_t ucValue);
    uint16_t UnpackC_StartTracking(uint8_t& ucValue);
    void PackC_SetTrackingMode(uint8_t ucMode);
    uint16_t UnpackC_SetTrackingMode(uint8_t& ucMode);
    void PackC_SwitchPendingDataSource(uint16_t unValue, double dFirst, double dSecond, double dThird);
    uint16_t UnpackC_SwitchPendingDataSource(uint16_t& unValue, double& dFirst, double& dSecond, double& dThird);
    void PackC_SetSwitchCrdDevLim(double dFirst, double dSecond);
    uint16_t UnpackC_SetSwitchCrdDevLim(double& dFirst, double& dSecond);
    void PackC_SetCorrelationTolerance(double dFirst, double dSecond);
    uint16_t UnpackC_SetCorrelationTolerance(double& dFirst, double& dSecond);
    void PackC_SetResectionTargetPointsAccuracy(double dPosition, double dHeight);
    uint16_t UnpackC_SetResectionTargetPointsAccuracy(double& dPosition, double& dHeight);
    void PackC_SetGPSQualityLimit(double dFirst, double dSecond);
    uint16_t UnpackC_SetGPSQualityLimit(double& dFirst, double& dSecond);
    void PackC_SetResectionAngle(double dAngle);
    uint16_t UnpackC_SetResectionAngle(double& dAngle);
    // Has the same arguments as the total station's method but uses the GNSS id, so the class
    // through which it is named matters.
    void PackD_ApplStatus(uint8_t ucState);
    uint16_t UnpackD_ApplStatus(uint8_t& ucState);
    void PackD_SensorStatus(bool bFlag, uint8_t ucStatus);
    uint16_t UnpackD_SensorStatus(bool& bFlag, uint8_t& ucStatus);
    void PackD_TrackingMode(uint8_t ucMode);
    uint16_t UnpackD_TrackingMode(uint8_t& ucMode);
    void PackD_SwitchCrdDevLim(double dFirst, double dSecond);
    uint16_t UnpackD_SwitchCrdDevLim(double& dFirst, double& dSecond);
    void PackD_CorrelationTolerance(double dFirst, double dSecond);
    uint16_t UnpackD_CorrelationTolerance(double& dFirst, double& dSecond);
    void PackD_ResectionTargetPointsAccuracy(double dPosition, double dHeight);
    uint16_t UnpackD_ResectionTargetPointsAccuracy(double& dPosition, double& dHeight);
    void PackD_GPSQualityLimit(double dFirst, double dSecond);
    uint16_t UnpackD_GPSQualityLimit(double& dFirst, double& dSecond);
    void PackD_ResectionAngle(double dAngle);
    uint16_t UnpackD_ResectionAngle(double& dAngle);
    void PackV_DataSourceSwitchPending(uint16_t unValue, double dFirst, double dSecond, double dThird);
    uint16_t UnpackV_DataSourceSwitchPending(uint16_t& unValue, double& dFirst, double& dSecond, double& dThird);
    void PackV_LeapValues(double dFirst, double dSecond, double dThird);
    uint16_t UnpackV_LeapValues(double& dFirst, double& dSecond, double& dThird);

private:
    // The tracking record's codes travel as type-1 bytes and are read into 32 bits.
    void PutGpsValue(int32_t lCode) { Put(static_cast<uint8_t>(lCode)); }
    // Takes the fields that are not int32_t; for an int32_t the overload above is the better match
    // because it is no template.
    template <class T> void PutGpsValue(const T& value) { Put(value); }
    // The output has to be an int32_t for this overload to be chosen; a code field of another type
    // would fall to the template and be read at its own width.
    void GetGpsValue(bool bFirst, int32_t& lCode);
    template <class T> void GetGpsValue(bool bFirst, T& output) { Get(bFirst, output); }
};
} // namespace FFX
