/*
 * Writes and reads the total station's messages, and supplies the helpers that the GNSS message
 * class calls with its own ids. Records with many fields have one field list that serves both
 * directions; short messages name their values in the writer and again in the reader, and these
 * must agree in order and type. Readers check the id, fill their outputs and return the offset
 * behind the last value read. Names, texts and lists get extra handling, because their length
 * varies while the data block is limited.
 */
#include "FFX_ComTPSMessage.h"

#include "UTL/Report.h"

#include <algorithm>
#include <string>

namespace FFX
{
namespace
{
// Space an instrument message leaves its text: the three values before it and the
// terminator.
constexpr size_t nINSTRUMENT_TEXT_MAX = unPROT_DATA_BLOCK_MAX - 8 - 2 - 4 - 3;
// The smallest entry of a reflector list: an empty name and the constant.
constexpr uint16_t unREFLECTOR_ENTRY_MIN = 2 + 4;

// The tracking record's fields in their wire order, once for both directions.
constexpr auto TRACKING_DATA = [](auto& o, auto&& fn) {
    // Works for a const record when packing and for a writable one when unpacking. Station value B
    // goes ahead of A, so the order here must not be tidied by name.
    return fn(o.dTime, o.dEast, o.dNorth, o.dHeight, o.ucStationFlags, o.fStationValueB, o.fStationValueA, o.bPredicted,
       o.dHz, o.dV, o.dSlopeDistance);
};
constexpr auto SETUP_RESULTS = [](auto& o, auto&& fn) {
    // As in the tracking record, station value B precedes A; the station id is a string, so the
    // offsets of the values behind it depend on its length.
    return fn(o.unReason, o.unByteField, o.strStationId, o.dEast, o.dNorth, o.dHeight, o.dFurtherValue, o.dInstrumentHeight,
       o.fStationValueB, o.fStationValueA);
};
constexpr auto RESECTION_TARGET = [](auto& o, auto&& fn) {
    return fn(o.ucCode, o.dEast, o.dNorth, o.dHeight, o.dHz, o.dV, o.dSlopeDistance);
};
constexpr auto SENSOR_ERROR = [](auto& o, auto&& fn) { return fn(o.unFirst, o.unSecond, o.lThird); };
constexpr auto ACK_VALUES = [](auto& o, auto&& fn) {
    // Reads the copied header of the acknowledged message as six values; PackAcknowledgement
    // writes the bytes directly and does not use this list.
    return fn(o.ucFirst, o.ucSecond, o.unThird, o.ucFourth, o.ucFifth, o.ucSixth);
};
} // namespace

// Applied when writing and when reading, so a name from a peer is held to the same limit as our
// own. A shorter or empty name passes unchanged.
StringC ReflectorName(const StringC& strName)
{
    return StringC(strName.Std().substr(0, nREFLECTOR_NAME_MAX));
}

ComTPSMessageC::ComTPSMessageC(uint8_t ucPeerClass)
{
    SetPeerClass(ucPeerClass);
}

// Starts as a full copy of the received message, which is what a reader needs. For an answer, Init
// first drops the copied content, and only then are the answer's fields set, so nothing of the
// request travels back by accident.
ComTPSMessageC::ComTPSMessageC(const ComProtocolC& oReceived, bool bAnswer) : ComProtocolC(oReceived)
{
    if (bAnswer)
    {
        Init();
        MakeAnswerTo(oReceived);
    }
}

// The request's number becomes the answer number that SendSync waits for at the other end, and the
// peer byte goes back as it came. The answer's own number is still open; SendAsync gives it out.
void ComTPSMessageC::MakeAnswerTo(const ComProtocolC& oReceived)
{
    SetAnswerSeqNo(oReceived.GetSeqNo());
    SetPeerClass(oReceived.GetPeerClass());
}

// Reports a mismatch but returns nothing, so callers cannot tell and read on with the types they
// expect.
void ComTPSMessageC::CheckMsgId(uint16_t unId) const
{
    if (GetMsgId() != unId)
    {
        const char* pszName = GetMsgIdName(unId);
        // The name may be null for an id without one, and a std::string must not be built from
        // null, hence the fallback.
        const std::string strText = std::string(pszName != nullptr ? pszName : "MID") + " == GetMsgId()";
        UTL_ASSERT_TEXT(strText.c_str());
    }
}

void ComTPSMessageC::PackAcknowledgement(uint16_t unId, const ComProtocolC& oAcknowledged)
{
    SetMsgId(unId);
    // The acknowledged header travels as it stands, byte for byte.
    for (uint16_t i = 0; i < STW::unPROT_HEADER_LEN; ++i)
    {
        // The copy lands directly behind this message's own header, where the data block starts,
        // without the typed writer.
        GetBuffer()[STW::unPROT_HEADER_LEN + i] = oAcknowledged.GetHeader()[i];
    }
    // Set by hand because the bytes were not added through Put; for a header of 8 bytes the data
    // block is 8 bytes long.
    SetDataLen(oAcknowledged.GetHeaderLen());
}

uint16_t ComTPSMessageC::UnpackAcknowledgement(uint16_t unId, AckValuesS& oValues)
{
    return ACK_VALUES(oValues, [this, unId](auto&... outputs) { return Unpack(unId, outputs...); });
}

// Takes its argument by value, so a message can acknowledge itself: the copy still has the old
// header when the new id is set.
void ComTPSMessageC::PackAck(ComProtocolC oAcknowledged)
{
    PackAcknowledgement(MID_TPS_A_Ok, oAcknowledged);
}

uint16_t ComTPSMessageC::UnpackAck(AckValuesS& oValues)
{
    return UnpackAcknowledgement(MID_TPS_A_Ok, oValues);
}

void ComTPSMessageC::PackV_StationChanged(uint16_t unReason)
{
    Pack(MID_TPS_V_StationChanged, unReason);
}

uint16_t ComTPSMessageC::UnpackV_StationChanged(uint16_t& unReason)
{
    return Unpack(MID_TPS_V_StationChanged, unReason);
}

// The id is a parameter so that the field order stays in one place whichever id the record is sent
// under.
void ComTPSMessageC::PackTrackingData(uint16_t unId, const TrackingDataS& o)
{
    TRACKING_DATA(o, [this, unId](const auto&... values) { Pack(unId, values...); });
}

uint16_t ComTPSMessageC::UnpackTrackingData(uint16_t unId, TrackingDataS& o)
{
    return TRACKING_DATA(o, [this, unId](auto&... outputs) { return Unpack(unId, outputs...); });
}

void ComTPSMessageC::PackV_TrackingData(const TrackingDataS& oData)
{
    PackTrackingData(MID_TPS_V_TrackingData, oData);
}

uint16_t ComTPSMessageC::UnpackV_TrackingData(TrackingDataS& oData)
{
    return UnpackTrackingData(MID_TPS_V_TrackingData, oData);
}

void ComTPSMessageC::PackInstrumentMessage(uint16_t unId, const InstrumentMessageS& o)
{
    // Cutting the text here keeps the message within one data block; a shorter text goes out
    // whole.
    const StringC strText(o.strText.Std().substr(0, nINSTRUMENT_TEXT_MAX));
    Pack(unId, o.dValue, o.ucType, o.lNumber, strText);
}

// The text is taken as it arrives, without the limit the writer applies.
uint16_t ComTPSMessageC::UnpackInstrumentMessage(uint16_t unId, InstrumentMessageS& o)
{
    return Unpack(unId, o.dValue, o.ucType, o.lNumber, o.strText);
}

void ComTPSMessageC::PackV_InstrumentMessage(const InstrumentMessageS& oMessage)
{
    PackInstrumentMessage(MID_TPS_V_InstrumentMessage, oMessage);
}

uint16_t ComTPSMessageC::UnpackV_InstrumentMessage(InstrumentMessageS& oMessage)
{
    return UnpackInstrumentMessage(MID_TPS_V_InstrumentMessage, oMessage);
}

// Overridden in the GNSS class, so a call through a reference to this class writes the id of the
// object's own set.
void ComTPSMessageC::PackE_StateFailure(uint8_t ucState)
{
    Pack(MID_TPS_E_StateFailure, ucState);
}

uint16_t ComTPSMessageC::UnpackE_StateFailure(uint8_t& ucState)
{
    return Unpack(MID_TPS_E_StateFailure, ucState);
}

// One target goes out per message, with the code ahead of its coordinates, angles and distance.
void ComTPSMessageC::PackC_CalcResection(const ResectionTargetS& oTarget)
{
    RESECTION_TARGET(oTarget, [this](const auto&... values) { Pack(MID_TPS_C_CalcResection, values...); });
}

uint16_t ComTPSMessageC::UnpackC_CalcResection(ResectionTargetS& oTarget)
{
    return RESECTION_TARGET(oTarget, [this](auto&... outputs) { return Unpack(MID_TPS_C_CalcResection, outputs...); });
}

// The array bound in the argument is not enforced by the language, so the caller has to supply
// four doubles; they go out in index order.
void ComTPSMessageC::PackC_SetSearchWindow(uint8_t ucCode, const double adAngles[4])
{
    Pack(MID_TPS_C_SetSearchWindow, ucCode, adAngles[0], adAngles[1], adAngles[2], adAngles[3]);
}

// Writes all four elements of the caller's array, which therefore needs room for them.
uint16_t ComTPSMessageC::UnpackC_SetSearchWindow(uint8_t& ucCode, double adAngles[4])
{
    return Unpack(MID_TPS_C_SetSearchWindow, ucCode, adAngles[0], adAngles[1], adAngles[2], adAngles[3]);
}

// Four doubles with no code in front, unlike the search window, and again an array of at least
// four is required.
void ComTPSMessageC::PackC_SetGeoPpm(const double adValues[4])
{
    Pack(MID_TPS_C_SetGeoPpm, adValues[0], adValues[1], adValues[2], adValues[3]);
}

uint16_t ComTPSMessageC::UnpackC_SetGeoPpm(double adValues[4])
{
    return Unpack(MID_TPS_C_SetGeoPpm, adValues[0], adValues[1], adValues[2], adValues[3]);
}

// Same layout as PackC_SetGeoPpm, so the id alone separates the reported values from the command.
void ComTPSMessageC::PackD_GeoPpm(const double adValues[4])
{
    Pack(MID_TPS_D_GeoPpm, adValues[0], adValues[1], adValues[2], adValues[3]);
}

uint16_t ComTPSMessageC::UnpackD_GeoPpm(double adValues[4])
{
    return Unpack(MID_TPS_D_GeoPpm, adValues[0], adValues[1], adValues[2], adValues[3]);
}

void ComTPSMessageC::PackC_SetReflector(const StringC& strName)
{
    Pack(MID_TPS_C_SetReflector, ReflectorName(strName));
}

uint16_t ComTPSMessageC::UnpackC_SetReflector(StringC& strName)
{
    const uint16_t unOffset = Unpack(MID_TPS_C_SetReflector, strName);
    // The offset is saved before the name is cut, so it still points behind the whole name as it
    // was sent.
    strName = ReflectorName(strName);
    return unOffset;
}

void ComTPSMessageC::PackD_SetupResults(const SetupResultsS& oSetup)
{
    SETUP_RESULTS(oSetup, [this](const auto&... values) { Pack(MID_TPS_D_SetupResults, values...); });
}

// Fills the fields in the order of SETUP_RESULTS; a new field has to be added to that list to
// travel at all.
uint16_t ComTPSMessageC::UnpackD_SetupResults(SetupResultsS& oSetup)
{
    return SETUP_RESULTS(oSetup, [this](auto&... outputs) { return Unpack(MID_TPS_D_SetupResults, outputs...); });
}

void ComTPSMessageC::PackD_Reflector(const ReflectorS& oReflector)
{
    // The constant goes behind the name, so its offset varies with the name's length.
    Pack(MID_TPS_D_Reflector, ReflectorName(oReflector.strName), oReflector.fConstant);
}

uint16_t ComTPSMessageC::UnpackD_Reflector(ReflectorS& oReflector)
{
    const uint16_t unOffset = Unpack(MID_TPS_D_Reflector, oReflector.strName, oReflector.fConstant);
    oReflector.strName = ReflectorName(oReflector.strName);
    return unOffset;
}

void ComTPSMessageC::PackD_ReflectorList(const ReflectorListT& vReflectors)
{
    // The count goes first and the entries are appended behind it; an empty list is just a count
    // of 0. A list too long for the block is not cut here, but SendAsync replaces an answer that
    // is incomplete by a failed command.
    Pack(MID_TPS_D_ReflectorList, static_cast<uint16_t>(vReflectors.size()));
    for (const ReflectorS& oReflector : vReflectors)
    {
        Put(ReflectorName(oReflector.strName));
        Put(oReflector.fConstant);
    }
}

uint16_t ComTPSMessageC::UnpackD_ReflectorList(ReflectorListT& vReflectors)
{
    uint16_t unCount = 0;
    Unpack(MID_TPS_D_ReflectorList, unCount);
    // The count comes from the peer, so it is limited by what the data can hold at 6 bytes or more
    // an entry: 20 bytes of data leave room for 18 / 6 = 3, even if the count says 1000. With 2
    // bytes or fewer the room is 0, which also keeps the subtraction from going negative.
    const uint16_t unRoom = GetDataLen() > 2 ? static_cast<uint16_t>((GetDataLen() - 2) / unREFLECTOR_ENTRY_MIN) : 0;
    // Replaces whatever the caller's list held, so entries of an earlier message do not remain.
    vReflectors.assign(std::min(unCount, unRoom), ReflectorS());
    for (ReflectorS& oReflector : vReflectors)
    {
        // False makes the read go on behind the count, and then behind the entry before.
        Get(false, oReflector.strName);
        Get(false, oReflector.fConstant);
        oReflector.strName = ReflectorName(oReflector.strName);
    }
    return GetReadOffset();
}

void ComTPSMessageC::PackV_SensorError(const SensorErrorS& oError)
{
    SENSOR_ERROR(oError, [this](const auto&... values) { Pack(MID_TPS_V_SensorError, values...); });
}

// Two 16-bit values and a 32-bit one, in the order of SENSOR_ERROR.
uint16_t ComTPSMessageC::UnpackV_SensorError(SensorErrorS& oError)
{
    return SENSOR_ERROR(oError, [this](auto&... outputs) { return Unpack(MID_TPS_V_SensorError, outputs...); });
}

// Carries a bool; the GNSS command of the same name carries a byte and has its own id.
void ComTPSMessageC::PackC_StartTracking(bool bAutoTracking)
{
    Pack(MID_TPS_C_StartTracking, bAutoTracking);
}

uint16_t ComTPSMessageC::UnpackC_StartTracking(bool& bAutoTracking)
{
    return Unpack(MID_TPS_C_StartTracking, bAutoTracking);
}

void ComTPSMessageC::PackC_SetReflectorHeight(double dHeight)
{
    Pack(MID_TPS_C_SetReflectorHeight, dHeight);
}

uint16_t ComTPSMessageC::UnpackC_SetReflectorHeight(double& dHeight)
{
    return Unpack(MID_TPS_C_SetReflectorHeight, dHeight);
}

// Minimum goes before maximum. Their order is not checked here, so a reversed pair is sent as
// given.
void ComTPSMessageC::PackC_SetOperatingRange(uint16_t unMinimum, uint16_t unMaximum)
{
    Pack(MID_TPS_C_SetOperatingRange, unMinimum, unMaximum);
}

uint16_t ComTPSMessageC::UnpackC_SetOperatingRange(uint16_t& unMinimum, uint16_t& unMaximum)
{
    return Unpack(MID_TPS_C_SetOperatingRange, unMinimum, unMaximum);
}

void ComTPSMessageC::PackC_SetBenchingHeight(double dHeight)
{
    Pack(MID_TPS_C_SetBenchingHeight, dHeight);
}

uint16_t ComTPSMessageC::UnpackC_SetBenchingHeight(double& dHeight)
{
    return Unpack(MID_TPS_C_SetBenchingHeight, dHeight);
}

void ComTPSMessageC::PackC_TransferHeight(double dHeight)
{
    Pack(MID_TPS_C_TransferHeight, dHeight);
}

uint16_t ComTPSMessageC::UnpackC_TransferHeight(double& dHeight)
{
    return Unpack(MID_TPS_C_TransferHeight, dHeight);
}

// Two angles, horizontal first. PackC_PositTelescopeAngles and PackD_Angles have the same layout,
// so a wrong id would show only in CheckMsgId.
void ComTPSMessageC::PackC_TurnTelescope(double dHz, double dV)
{
    Pack(MID_TPS_C_TurnTelescope, dHz, dV);
}

uint16_t ComTPSMessageC::UnpackC_TurnTelescope(double& dHz, double& dV)
{
    return Unpack(MID_TPS_C_TurnTelescope, dHz, dV);
}

// Aims by coordinates, east before north; the variant for angles is a separate message with an id
// of its own.
void ComTPSMessageC::PackC_PositTelescope(double dEast, double dNorth, double dHeight)
{
    Pack(MID_TPS_C_PositTelescope, dEast, dNorth, dHeight);
}

uint16_t ComTPSMessageC::UnpackC_PositTelescope(double& dEast, double& dNorth, double& dHeight)
{
    return Unpack(MID_TPS_C_PositTelescope, dEast, dNorth, dHeight);
}

void ComTPSMessageC::PackC_PositTelescopeAngles(double dHz, double dV)
{
    Pack(MID_TPS_C_PositTelescopeAngles, dHz, dV);
}

uint16_t ComTPSMessageC::UnpackC_PositTelescopeAngles(double& dHz, double& dV)
{
    return Unpack(MID_TPS_C_PositTelescopeAngles, dHz, dV);
}

void ComTPSMessageC::PackC_SearchPrism(uint8_t ucKind)
{
    Pack(MID_TPS_C_SearchPrism, ucKind);
}

uint16_t ComTPSMessageC::UnpackC_SearchPrism(uint8_t& ucKind)
{
    return Unpack(MID_TPS_C_SearchPrism, ucKind);
}

void ComTPSMessageC::PackC_SetSearchStrategy(uint8_t ucStrategy)
{
    Pack(MID_TPS_C_SetSearchStrategy, ucStrategy);
}

uint16_t ComTPSMessageC::UnpackC_SetSearchStrategy(uint8_t& ucStrategy)
{
    return Unpack(MID_TPS_C_SetSearchStrategy, ucStrategy);
}

void ComTPSMessageC::PackC_SetAtmPpm(double dPpm)
{
    Pack(MID_TPS_C_SetAtmPpm, dPpm);
}

uint16_t ComTPSMessageC::UnpackC_SetAtmPpm(double& dPpm)
{
    return Unpack(MID_TPS_C_SetAtmPpm, dPpm);
}

// Radius and coefficient are sent even when bOn is false, so the layout stays the same in both
// cases.
void ComTPSMessageC::PackC_SetRefractiveCorr(bool bOn, double dRadius, double dCoefficient)
{
    Pack(MID_TPS_C_SetRefractiveCorr, bOn, dRadius, dCoefficient);
}

uint16_t ComTPSMessageC::UnpackC_SetRefractiveCorr(bool& bOn, double& dRadius, double& dCoefficient)
{
    return Unpack(MID_TPS_C_SetRefractiveCorr, bOn, dRadius, dCoefficient);
}

// Byte, 16-bit value, byte: the order matters because the types differ, and the reader has to ask
// for them in the same widths.
void ComTPSMessageC::PackC_SetInterfacePort(uint8_t ucFirst, uint16_t unSecond, uint8_t ucThird)
{
    Pack(MID_TPS_C_SetInterfacePort, ucFirst, unSecond, ucThird);
}

uint16_t ComTPSMessageC::UnpackC_SetInterfacePort(uint8_t& ucFirst, uint16_t& unSecond, uint8_t& ucThird)
{
    return Unpack(MID_TPS_C_SetInterfacePort, ucFirst, unSecond, ucThird);
}

// Names only the port; the settings come in PackD_InterfacePort.
void ComTPSMessageC::PackC_GetInterfacePort(uint8_t ucPort)
{
    Pack(MID_TPS_C_GetInterfacePort, ucPort);
}

uint16_t ComTPSMessageC::UnpackC_GetInterfacePort(uint8_t& ucPort)
{
    return Unpack(MID_TPS_C_GetInterfacePort, ucPort);
}

void ComTPSMessageC::PackC_SetLowVisMode(uint8_t ucMode)
{
    Pack(MID_TPS_C_SetLowVisMode, ucMode);
}

uint16_t ComTPSMessageC::UnpackC_SetLowVisMode(uint8_t& ucMode)
{
    return Unpack(MID_TPS_C_SetLowVisMode, ucMode);
}

// Carries one time, while the data message PackD_ClockSync carries two.
void ComTPSMessageC::PackC_ClockSync(double dTime)
{
    Pack(MID_TPS_C_ClockSync, dTime);
}

uint16_t ComTPSMessageC::UnpackC_ClockSync(double& dTime)
{
    return Unpack(MID_TPS_C_ClockSync, dTime);
}

void ComTPSMessageC::PackC_SetBeaconIntensity(uint8_t ucIntensity)
{
    Pack(MID_TPS_C_SetBeaconIntensity, ucIntensity);
}

uint16_t ComTPSMessageC::UnpackC_SetBeaconIntensity(uint8_t& ucIntensity)
{
    return Unpack(MID_TPS_C_SetBeaconIntensity, ucIntensity);
}

void ComTPSMessageC::PackD_ApplStatus(uint8_t ucState)
{
    Pack(MID_TPS_D_ApplStatus, ucState);
}

uint16_t ComTPSMessageC::UnpackD_ApplStatus(uint8_t& ucState)
{
    return Unpack(MID_TPS_D_ApplStatus, ucState);
}

// Application before instrument; both are 32-bit values, so swapping them would go unnoticed by
// the compiler.
void ComTPSMessageC::PackD_SoftwareVersion(int32_t lApplication, int32_t lInstrument)
{
    Pack(MID_TPS_D_SoftwareVersion, lApplication, lInstrument);
}

uint16_t ComTPSMessageC::UnpackD_SoftwareVersion(int32_t& lApplication, int32_t& lInstrument)
{
    return Unpack(MID_TPS_D_SoftwareVersion, lApplication, lInstrument);
}

void ComTPSMessageC::PackD_ReflectorHeight(double dHeight)
{
    Pack(MID_TPS_D_ReflectorHeight, dHeight);
}

uint16_t ComTPSMessageC::UnpackD_ReflectorHeight(double& dHeight)
{
    return Unpack(MID_TPS_D_ReflectorHeight, dHeight);
}

void ComTPSMessageC::PackD_OperatingRange(uint16_t unMinimum, uint16_t unMaximum)
{
    // Mirrors PackC_SetOperatingRange, so a change to the layout of one usually concerns the
    // other.
    Pack(MID_TPS_D_OperatingRange, unMinimum, unMaximum);
}

uint16_t ComTPSMessageC::UnpackD_OperatingRange(uint16_t& unMinimum, uint16_t& unMaximum)
{
    return Unpack(MID_TPS_D_OperatingRange, unMinimum, unMaximum);
}

void ComTPSMessageC::PackD_SearchStrategy(uint8_t ucStrategy)
{
    Pack(MID_TPS_D_SearchStrategy, ucStrategy);
}

uint16_t ComTPSMessageC::UnpackD_SearchStrategy(uint8_t& ucStrategy)
{
    return Unpack(MID_TPS_D_SearchStrategy, ucStrategy);
}

void ComTPSMessageC::PackD_AtmPpm(double dPpm)
{
    Pack(MID_TPS_D_AtmPpm, dPpm);
}

uint16_t ComTPSMessageC::UnpackD_AtmPpm(double& dPpm)
{
    return Unpack(MID_TPS_D_AtmPpm, dPpm);
}

// Same three values as the command PackC_SetRefractiveCorr, with the switch first.
void ComTPSMessageC::PackD_RefractiveCorr(bool bOn, double dRadius, double dCoefficient)
{
    Pack(MID_TPS_D_RefractiveCorr, bOn, dRadius, dCoefficient);
}

uint16_t ComTPSMessageC::UnpackD_RefractiveCorr(bool& bOn, double& dRadius, double& dCoefficient)
{
    return Unpack(MID_TPS_D_RefractiveCorr, bOn, dRadius, dCoefficient);
}

void ComTPSMessageC::PackD_Angles(double dHz, double dV)
{
    Pack(MID_TPS_D_Angles, dHz, dV);
}

uint16_t ComTPSMessageC::UnpackD_Angles(double& dHz, double& dV)
{
    return Unpack(MID_TPS_D_Angles, dHz, dV);
}

void ComTPSMessageC::PackD_BatteryCapacity(uint16_t unCapacity)
{
    Pack(MID_TPS_D_BatteryCapacity, unCapacity);
}

uint16_t ComTPSMessageC::UnpackD_BatteryCapacity(uint16_t& unCapacity)
{
    return Unpack(MID_TPS_D_BatteryCapacity, unCapacity);
}

// Has no leading byte, unlike PackC_SetInterfacePort, so the two messages cannot share a reader.
void ComTPSMessageC::PackD_InterfacePort(uint16_t unFirst, uint8_t ucSecond)
{
    Pack(MID_TPS_D_InterfacePort, unFirst, ucSecond);
}

uint16_t ComTPSMessageC::UnpackD_InterfacePort(uint16_t& unFirst, uint8_t& ucSecond)
{
    return Unpack(MID_TPS_D_InterfacePort, unFirst, ucSecond);
}

void ComTPSMessageC::PackD_LowVisMode(uint8_t ucMode)
{
    Pack(MID_TPS_D_LowVisMode, ucMode);
}

uint16_t ComTPSMessageC::UnpackD_LowVisMode(uint8_t& ucMode)
{
    return Unpack(MID_TPS_D_LowVisMode, ucMode);
}

// The received time goes first and the present one second; both are doubles, so only this order
// tells them apart.
void ComTPSMessageC::PackD_ClockSync(double dReceived, double dNow)
{
    Pack(MID_TPS_D_ClockSync, dReceived, dNow);
}

uint16_t ComTPSMessageC::UnpackD_ClockSync(double& dReceived, double& dNow)
{
    return Unpack(MID_TPS_D_ClockSync, dReceived, dNow);
}

void ComTPSMessageC::PackD_BeaconIntensity(uint8_t ucIntensity)
{
    Pack(MID_TPS_D_BeaconIntensity, ucIntensity);
}

uint16_t ComTPSMessageC::UnpackD_BeaconIntensity(uint8_t& ucIntensity)
{
    return Unpack(MID_TPS_D_BeaconIntensity, ucIntensity);
}

void ComTPSMessageC::PackV_ResectionResult(uint8_t ucResult)
{
    // A single byte, passed on without a check of its range.
    Pack(MID_TPS_V_ResectionResult, ucResult);
}

uint16_t ComTPSMessageC::UnpackV_ResectionResult(uint8_t& ucResult)
{
    return Unpack(MID_TPS_V_ResectionResult, ucResult);
}
} // namespace FFX
