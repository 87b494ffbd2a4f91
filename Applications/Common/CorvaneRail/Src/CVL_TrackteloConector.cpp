/*
 * Drives a track-gauge device by text commands and turns its replies into readings. Connect opens
 * a port and sends the start command of the cable or radio model; ProcessMsg checks each reply,
 * fills the shared reading and passes it on to the set-out model; Disconnect sends the stop
 * command and closes the port. The reflector's offset and height are kept apart from this, in a
 * configuration set.
 */
#include "CVL_TrackteloConector.h"

#include "CVL_GaugeDevicePorts.h"
#include "CVL_GaugeReading.h"
#include "Common/ConfigSetArchiveC.h"
#include "GMP/UndefinedValue.h"
#include "ODM/DbApplicationC.h"


namespace CVL
{
namespace
{
constexpr const char* START_CABLE = "$;A;e;\r\n";
constexpr const char* START_RADIO = "$;B;f;\r\n";
constexpr const char* STOP_CABLE = "$;C;g;\r\n";
constexpr const char* STOP_RADIO = "$;c;G;\r\n";
constexpr const char* COMMAND_I = "$;I;m;\r\n";
constexpr const char* COMMAND_T = "$;T;p;\r\n";
constexpr unsigned long REFLECTOR_VERSION = 0;

double ToArchive(const KRT::ValueC& oValue)
{
    return oValue.IsValid() ? oValue.GetDbl() : GMP::UNDEFINED_DOUBLE;
}

KRT::ValueC FromArchive(double dValue)
{
    return GMP::IsEmptyValue(dValue) ? KRT::ValueC() : KRT::ValueC(dValue);
}
} // namespace

bool TrackteloConectorC::Connect()
{
    const bool bRadio = GetDeviceModel() == RADIO_MODEL;
    // The model decides which list of ports is tried; the start command has to wait until one of
    // them is open.
    const bool bOpen = bRadio ? OpenFirstPort(RADIO_PORTS, std::size(RADIO_PORTS))
                              : OpenFirstPort(CABLE_PORTS, std::size(CABLE_PORTS));
    if (!bOpen)
    {
        return false;
    }
    if (GetDeviceModel() != CABLE_MODEL && !bRadio)
    {
        return false;
    }
    return WriteCommand(bRadio ? START_RADIO : START_CABLE);
}

bool TrackteloConectorC::Disconnect()
{
    const int nModel = GetDeviceModel();
    // The stop command needs the open port, so it goes out before ClosePort. Its result is not
    // looked at, so a failed write does not keep the port from being closed.
    WriteCommand(nModel == CABLE_MODEL ? STOP_CABLE : nModel == RADIO_MODEL ? STOP_RADIO : "");
    ClosePort();
    return true;
}

bool TrackteloConectorC::SendCommandI()
{
    return WriteCommand(COMMAND_I);
}

bool TrackteloConectorC::SendCommandT()
{
    return WriteCommand(COMMAND_T);
}

bool TrackteloConectorC::SaveReflectorPosition()
{
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Rail, CFG_SET_Reflector, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(REFLECTOR_VERSION);
    // A value that is not set is stored as undefined, and Save is reached only after both writes
    // succeed.
    return oArchive.IsOpen() && oArchive.WriteDouble(ToArchive(GetReflectorOffset())) &&
           oArchive.WriteDouble(ToArchive(GetReflectorHeight())) && oArchive.Save();
}

bool TrackteloConectorC::LoadReflectorPosition()
{
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Rail, CFG_SET_Reflector, ConfigSetArchiveC::MODE_Read);
    unsigned long ulVersion = 1;
    double dOffset = 0.0;
    double dHeight = 0.0;
    // Both numbers are read before either is set, so offset and height come as a pair, either from
    // the archive or from the defaults, and never one from each.
    if (oArchive.IsOpen() && oArchive.GetVersionNumber(&ulVersion) && ulVersion == REFLECTOR_VERSION &&
        oArchive.ReadDouble(dOffset) && oArchive.ReadDouble(dHeight))
    {
        SetReflectorOffset(FromArchive(dOffset));
        SetReflectorHeight(FromArchive(dHeight));
        return true;
    }
    SetReflectorOffset(KRT::ValueC(DEFAULT_REFLECTOR_OFFSET));
    SetReflectorHeight(KRT::ValueC(DEFAULT_REFLECTOR_HEIGHT));
    return false;
}

[[gnu::hot]] void TrackteloConectorC::ProcessMsg(std::string_view strMsg)
{
    std::string_view aField[8];
    const int nFields = SplitFields(strMsg, ';', aField, 8);
    // The numbers go into locals first, so a refused message leaves the last reading as it was.
    double dPosition = 0.0;
    double dCant = 0.0;
    double dGauge = 0.0;
    // Only an eight-field reply carries the position in its third field; a seven-field one may
    // hold anything there, and its cant and gauge are taken all the same. The cant and the
    // gauge must be whole numbers: read from their start, a text would pass on as a measured
    // 0 that the rule methods show and store.
    const bool bAccepted = (nFields == 7 || nFields == 8) && aField[0][0] == '$' && aField[1][0] == 'A' &&
                           CheckXorChecksum(strMsg) && (nFields == 7 || ReadNumber(aField[2], dPosition)) &&
                           ReadNumber(aField[3], dCant) && ReadNumber(aField[4], dGauge);
    if (!bAccepted) [[unlikely]]
    {
        return;
    }
    GaugeReadingC& oReading = Reading();
    // A seven-field reply leaves the earlier position in place: an accepted one with the fields $,
    // A, x, 12, 1435 and two more sets the cant to 12 and the gauge to 1435 only.
    if (nFields == 8)
    {
        oReading.m_oPosition = KRT::ValueC(dPosition);
    }
    oReading.m_oCant = KRT::ValueC(dCant);
    oReading.m_oGauge = KRT::ValueC(dGauge);
    // Computed from the cant and gauge just set, so it must follow them, and it must come before
    // the update so that the model gets a whole reading.
    oReading.m_oInclination = ComputeInclination(oReading.m_oGauge, oReading.m_oCant, GetReadingBase());
    UpdateSetoutModel();
}
} // namespace CVL
