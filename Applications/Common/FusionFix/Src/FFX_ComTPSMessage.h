/*
 * Turns the total station's messages into typed calls: a writer sets the message id and puts its
 * values in order, and the matching reader checks the id and takes them back in the same order.
 * The templates Pack and Unpack carry this pattern. The class adds no data of its own; id, data
 * and read offset are kept by the ComProtocolC base. Writer and reader must change together, since
 * nothing at compile time ties their value lists to each other.
 */
#pragma once
#include "FFX_ComProtocol.h"
#include "FFX_MessageIds.h"
#include "FFX_MessageRecords.h"

#include <string>

namespace FFX
{
// The total station's message set: a writer and a reader per message with parameters. A
// reader of a message of another id reports it and reads all the same, from the start.
class ComTPSMessageC : public ComProtocolC
{
public:
    ComTPSMessageC() = default;
    explicit ComTPSMessageC(uint8_t ucPeerClass);
    // Copies the base part of a protocol object so that its data can be read through the typed
    // readers. Explicit, so a plain ComProtocolC is not converted silently in a call.
    explicit ComTPSMessageC(const ComProtocolC& other) : ComProtocolC(other) {}
    // With bAnswer an empty answer to the received message, without a full copy of it.
    ComTPSMessageC(const ComProtocolC& oReceived, bool bAnswer);
    ComTPSMessageC(const ComTPSMessageC& other) = default;
    ComTPSMessageC& operator=(const ComTPSMessageC& other) = default;
    ~ComTPSMessageC() override = default;

    void MakeAnswerTo(const ComProtocolC& oReceived);

    // Takes the acknowledged message by value, so the source stays intact even when the caller
    // passes this same object, which the acknowledgement overwrites.
    virtual void PackAck(ComProtocolC oAcknowledged);
    virtual uint16_t UnpackAck(AckValuesS& oValues);
    // The methods from PackAck to UnpackE_StateFailure are virtual, so a derived message set can
    // give them another form behind a ComTPSMessageC reference. The other commands, answers and
    // events are bound at compile time.
    virtual void PackV_StationChanged(uint16_t unReason);
    virtual uint16_t UnpackV_StationChanged(uint16_t& unReason);
    virtual void PackV_TrackingData(const TrackingDataS& oData);
    virtual uint16_t UnpackV_TrackingData(TrackingDataS& oData);
    // A text too long for the message is shortened to fit.
    virtual void PackV_InstrumentMessage(const InstrumentMessageS& oMessage);
    virtual uint16_t UnpackV_InstrumentMessage(InstrumentMessageS& oMessage);
    virtual void PackE_StateFailure(uint8_t ucState);
    virtual uint16_t UnpackE_StateFailure(uint8_t& ucState);

    // Commands.
    void PackC_StartTracking(bool bAutoTracking);
    uint16_t UnpackC_StartTracking(bool& bAutoTracking);
    void PackC_SetReflectorHeight(double dHeight);
    uint16_t UnpackC_SetReflectorHeight(double& dHeight);
    void PackC_SetOperatingRange(uint16_t unMinimum, uint16_t unMaximum);
    uint16_t UnpackC_SetOperatingRange(uint16_t& unMinimum, uint16_t& unMaximum);
    void PackC_SetBenchingHeight(double dHeight);
    uint16_t UnpackC_SetBenchingHeight(double& dHeight);
    void PackC_TransferHeight(double dHeight);
    uint16_t UnpackC_TransferHeight(double& dHeight);
    void PackC_CalcResection(const ResectionTargetS& oTarget);
    uint16_t UnpackC_CalcResection(ResectionTargetS& oTarget);
    void PackC_TurnTelescope(double dHz, double dV);
    uint16_t UnpackC_TurnTelescope(double& dHz, double& dV);
    void PackC_PositTelescope(double dEast, double dNorth, double dHeight);
    uint16_t UnpackC_PositTelescope(double& dEast, double& dNorth, double& dHeight);
    void PackC_PositTelescopeAngles(double dHz, double dV);
    uint16_t UnpackC_PositTelescopeAngles(double& dHz, double& dV);
    void PackC_SearchPrism(uint8_t ucKind);
    uint16_t UnpackC_SearchPrism(uint8_t& ucKind);
    // The bound of 4 is not enforced, because an array parameter is a plain pointer: the caller
    // must supply four doubles. The same holds for the reader below, which needs room for four,
    // and for the GeoPpm methods.
    void PackC_SetSearchWindow(uint8_t ucCode, const double adAngles[4]);
    uint16_t UnpackC_SetSearchWindow(uint8_t& ucCode, double adAngles[4]);
    void PackC_SetSearchStrategy(uint8_t ucStrategy);
    uint16_t UnpackC_SetSearchStrategy(uint8_t& ucStrategy);
    void PackC_SetAtmPpm(double dPpm);
    uint16_t UnpackC_SetAtmPpm(double& dPpm);
    void PackC_SetGeoPpm(const double adValues[4]);
    uint16_t UnpackC_SetGeoPpm(double adValues[4]);
    void PackC_SetRefractiveCorr(bool bOn, double dRadius, double dCoefficient);
    uint16_t UnpackC_SetRefractiveCorr(bool& bOn, double& dRadius, double& dCoefficient);
    void PackC_SetInterfacePort(uint8_t ucFirst, uint16_t unSecond, uint8_t ucThird);
    uint16_t UnpackC_SetInterfacePort(uint8_t& ucFirst, uint16_t& unSecond, uint8_t& ucThird);
    void PackC_GetInterfacePort(uint8_t ucPort);
    uint16_t UnpackC_GetInterfacePort(uint8_t& ucPort);
    void PackC_SetLowVisMode(uint8_t ucMode);
    uint16_t UnpackC_SetLowVisMode(uint8_t& ucMode);
    void PackC_SetReflector(const StringC& strName);
    uint16_t UnpackC_SetReflector(StringC& strName);
    void PackC_ClockSync(double dTime);
    uint16_t UnpackC_ClockSync(double& dTime);
    void PackC_SetBeaconIntensity(uint8_t ucIntensity);
    uint16_t UnpackC_SetBeaconIntensity(uint8_t& ucIntensity);

    // Answers.
    void PackD_ApplStatus(uint8_t ucState);
    uint16_t UnpackD_ApplStatus(uint8_t& ucState);
    void PackD_SoftwareVersion(int32_t lApplication, int32_t lInstrument);
    uint16_t UnpackD_SoftwareVersion(int32_t& lApplication, int32_t& lInstrument);
    void PackD_SetupResults(const SetupResultsS& oSetup);
    uint16_t UnpackD_SetupResults(SetupResultsS& oSetup);
    void PackD_ReflectorHeight(double dHeight);
    uint16_t UnpackD_ReflectorHeight(double& dHeight);
    void PackD_OperatingRange(uint16_t unMinimum, uint16_t unMaximum);
    uint16_t UnpackD_OperatingRange(uint16_t& unMinimum, uint16_t& unMaximum);
    void PackD_SearchStrategy(uint8_t ucStrategy);
    uint16_t UnpackD_SearchStrategy(uint8_t& ucStrategy);
    void PackD_AtmPpm(double dPpm);
    uint16_t UnpackD_AtmPpm(double& dPpm);
    void PackD_GeoPpm(const double adValues[4]);
    uint16_t UnpackD_GeoPpm(double adValues[4]);
    void PackD_RefractiveCorr(bool bOn, double dRadius, double dCoefficient);
    uint16_t UnpackD_RefractiveCorr(bool& bOn, double& dRadius, double& dCoefficient);
    void PackD_Angles(double dHz, double dV);
    uint16_t UnpackD_Angles(double& dHz, double& dV);
    void PackD_BatteryCapacity(uint16_t unCapacity);
    uint16_t UnpackD_BatteryCapacity(uint16_t& unCapacity);
    void PackD_InterfacePort(uint16_t unFirst, uint8_t ucSecond);
    uint16_t UnpackD_InterfacePort(uint16_t& unFirst, uint8_t& ucSecond);
    void PackD_LowVisMode(uint8_t ucMode);
    uint16_t UnpackD_LowVisMode(uint8_t& ucMode);
    void PackD_Reflector(const ReflectorS& oReflector);
    uint16_t UnpackD_Reflector(ReflectorS& oReflector);
    // A list longer than the message holds leaves it incomplete: it is not sent.
    void PackD_ReflectorList(const ReflectorListT& vReflectors);
    // Never more entries than the data block can hold, whatever count it claims.
    uint16_t UnpackD_ReflectorList(ReflectorListT& vReflectors);
    void PackD_ClockSync(double dReceived, double dNow);
    uint16_t UnpackD_ClockSync(double& dReceived, double& dNow);
    void PackD_BeaconIntensity(uint8_t ucIntensity);
    uint16_t UnpackD_BeaconIntensity(uint8_t& ucIntensity);

    // Events.
    void PackV_ResectionResult(uint8_t ucResult);
    uint16_t UnpackV_ResectionResult(uint8_t& ucResult);
    void PackV_SensorError(const SensorErrorS& oError);
    uint16_t UnpackV_SensorError(SensorErrorS& oError);

protected:
    // Sets the id, then puts the values from left to right; the comma fold guarantees that order.
    // The type of each argument matters: a uint8_t field given as a bare literal such as 1 would
    // be offered to Put as an int. With no values it just sets the id.
    template <class... Ts> void Pack(uint16_t unId, const Ts&... values)
    {
        SetMsgId(unId);
        (Put(values), ...);
    }
    // The outputs must match the writer's values in order and type. Unpack(id, ucA, dB) calls
    // Get(true, ucA), then Get(false, dB): the flag marks the first value, where reading starts
    // over at the beginning, and later values continue from there. Returns the read offset after
    // the last value.
    template <class... Ts> uint16_t Unpack(uint16_t unId, Ts&... outputs)
    {
        CheckMsgId(unId);
        bool bFirst = true;
        ((Get(bFirst, outputs), bFirst = false), ...);
        return GetReadOffset();
    }
    // Returns nothing, so Unpack carries on after a mismatch and fills its outputs from a foreign
    // layout. A caller must look at the id before choosing a reader.
    void CheckMsgId(uint16_t unId) const;
    // The helpers from here on take the id as a parameter, so a derived class can use the same
    // layout under an id of its own. The acknowledged message comes by reference here, so it must
    // not be this object.
    void PackAcknowledgement(uint16_t unId, const ComProtocolC& oAcknowledged);
    uint16_t UnpackAcknowledgement(uint16_t unId, AckValuesS& oValues);
    void PackTrackingData(uint16_t unId, const TrackingDataS& o);
    uint16_t UnpackTrackingData(uint16_t unId, TrackingDataS& o);
    void PackInstrumentMessage(uint16_t unId, const InstrumentMessageS& o);
    uint16_t UnpackInstrumentMessage(uint16_t unId, InstrumentMessageS& o);
};

// A name cut to what a reflector name holds.
StringC ReflectorName(const StringC& strName);
} // namespace FFX
