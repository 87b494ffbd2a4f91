/*
 * Carries out GAUGE commands on the single simulated gauge device and ties that device to a serial
 * port of the host. A protocol word attaches the device to the named port; the remaining words
 * change its values, make it send bytes or detach it. Bytes then travel through callbacks: the
 * port service hands received ones to the device, and the device writes through the sender set
 * here. The device's own protocol tells whether a port is attached.
 */
#include "HostGaugeDevice.h"

#include "ABLPorts/SerialPortServiceC.h"
#include "HostCommandC.h"
#include "SensorData/SimulatedGaugeDeviceC.h"
#include "UTL/JsonText.h"

#include <cstdio>
#include <map>
#include <optional>

namespace HostGauge
{
namespace
{
using DeviceC = SensorData::SimulatedGaugeDeviceC;

const std::map<std::string, DeviceC::ProtocolE>& Protocols()
{
    static const std::map<std::string, DeviceC::ProtocolE> s_protocols = {
        {"RLM", DeviceC::PRO_Rlm}, {"RLMABS", DeviceC::PRO_RlmAbsolute}, {"TRACKTELO", DeviceC::PRO_Tracktelo}};
    return s_protocols;
}

// Searches the table by value, as it is keyed by word. PRO_None has no entry and so ends as NONE,
// the same word that Run takes for detaching.
const char* ProtocolName(DeviceC::ProtocolE eProtocol)
{
    for (const auto& [strName, eEach] : Protocols())
    {
        if (eEach == eProtocol)
        {
            // The pointer outlives this call since the table is static and is never changed.
            return strName.c_str();
        }
    }
    return "NONE";
}

void TakeOffPort()
{
    DeviceC& oDevice = DeviceC::Instance();
    if (oDevice.GetProtocol() != DeviceC::PRO_None)
    {
        // The port name must be read before SetProtocol below replaces it with the default one.
        ABL::SerialPortServiceC::Instance().DetachDevice(oDevice.GetPort());
    }
    oDevice.SetProtocol(DeviceC::PRO_None, DeviceC::DEFAULT_PORT);
}

bool PutOnPort(DeviceC::ProtocolE eProtocol, const std::string& strPort)
{
    // The old link goes first, so a port that cannot be attached leaves no device at all rather
    // than the former one.
    TakeOffPort();
    DeviceC& oDevice = DeviceC::Instance();
    ABL::SerialPortServiceC::DeviceS oLink;
    oLink.fnReceive = [&oDevice](const std::string& strBytes) { oDevice.OnReceived(strBytes); };
    oLink.fnOpenChanged = [&oDevice](bool bOpen) { oDevice.OnPortOpenChanged(bOpen); };
    if (!ABL::SerialPortServiceC::Instance().AttachDevice(strPort, oLink))
    {
        return false;
    }
    // The lambda holds its own copy of strPort, as the caller's string belongs to a command and
    // may be gone when the device writes.
    oDevice.SetSender(
        [strPort](const std::string& strBytes) { return ABL::SerialPortServiceC::Instance().WriteFromDevice(strPort, strBytes); });
    // Set last: a protocol other than PRO_None is what makes TakeOffPort detach, so it must not be
    // there before the attach has succeeded.
    oDevice.SetProtocol(eProtocol, strPort);
    return true;
}
} // namespace

DeviceC::ProtocolE ProtocolOf(const std::string& strName)
{
    const auto it = Protocols().find(strName);
    return it != Protocols().end() ? it->second : DeviceC::PRO_None;
}

void Reset()
{
    TakeOffPort();
    DeviceC::Instance().Reset();
}

bool Run(const HostCommandC& oCommand)
{
    DeviceC& oDevice = DeviceC::Instance();
    const std::vector<double>& vd = oCommand.GetNumbers();
    const std::string& strWhat = oCommand.GetName();
    if (const auto it = Protocols().find(strWhat); it != Protocols().end())
    {
        return PutOnPort(it->second, oCommand.GetText());
    }
    if (strWhat == "NONE")
    {
        TakeOffPort();
    }
    else if (strWhat == "TRACK")
    {
        // Two numbers must be present in the command; without a third the device gets nullopt,
        // which is distinct from 0.
        oDevice.SetTrack(vd[0], vd[1], vd.size() > 2 ? std::optional<double>(vd[2]) : std::nullopt);
    }
    else if (strWhat == "HEAD")
    {
        oDevice.SetHead(vd[0]);
    }
    else if (strWhat == "REFLECTOR")
    {
        oDevice.SetReflector(vd[0], vd[1]);
    }
    else if (strWhat == "CALIBRATION")
    {
        oDevice.SetCalibration({vd[0], vd[1], vd[2], vd[3]});
    }
    else if (strWhat == "TURN")
    {
        oDevice.Turn();
    }
    else if (strWhat == "SILENT" || strWhat == "TALK")
    {
        oDevice.SetSilent(strWhat == "SILENT");
    }
    else if (strWhat == "RAW")
    {
        return oDevice.SendRaw(oCommand.GetText());
    }
    return true;
}

std::string Escaped(const std::string& strBytes)
{
    std::string strOut;
    for (const char c : strBytes)
    {
        // Where char is signed, byte 0xE9 would widen to a negative int and print as FFFFFFE9; as
        // unsigned char it gives \xE9.
        const unsigned char uc = static_cast<unsigned char>(c);
        switch (c)
        {
        case '\r': strOut += "\\r"; break;
        case '\n': strOut += "\\n"; break;
        case '\t': strOut += "\\t"; break;
        case '\\': strOut += "\\\\"; break;
        default:
            if (uc < 0x20 || uc >= 0x7f)
            {
                char szHex[8];
                std::snprintf(szHex, sizeof szHex, "\\x%02X", uc);
                strOut += szHex;
            }
            else
            {
                strOut += c;
            }
        }
    }
    return strOut;
}

std::string Section(bool bJson)
{
    const DeviceC& oDevice = DeviceC::Instance();
    const std::string strTrack = DeviceC::Number(oDevice.GetGaugeMm()) + " " + DeviceC::Number(oDevice.GetCantMm());
    if (!bJson)
    {
        if (oDevice.GetProtocol() == DeviceC::PRO_None)
        {
            return std::string();
        }
        return std::string("gauge ") + ProtocolName(oDevice.GetProtocol()) + " on " + oDevice.GetPort() +
               (oDevice.IsPortOpen() ? " open" : " closed") + "  track " + strTrack + (oDevice.IsSilent() ? "  silent" : "");
    }
    std::string strWrites;
    for (const std::string& strWrite : oDevice.GetWrites())
    {
        // Escaped comes before the JSON quoting, so the text to be quoted is plain printable ASCII
        // whatever bytes the application wrote.
        strWrites += (strWrites.empty() ? "" : ",") + UTL::JsonQuote(Escaped(strWrite));
    }
    const std::optional<double>& oDistance = oDevice.GetDistanceM();
    return std::string("{\"protocol\":\"") + ProtocolName(oDevice.GetProtocol()) + "\",\"port\":" +
           UTL::JsonQuote(oDevice.GetPort()) + ",\"open\":" + (oDevice.IsPortOpen() ? "true" : "false") +
           ",\"gauge\":" + DeviceC::Number(oDevice.GetGaugeMm()) + ",\"cant\":" + DeviceC::Number(oDevice.GetCantMm()) +
           ",\"distance\":" + (oDistance ? DeviceC::Number(*oDistance) : std::string("null")) +
           ",\"sending\":" + (oDevice.IsSending() ? "true" : "false") + ",\"silent\":" +
           (oDevice.IsSilent() ? "true" : "false") + ",\"writes\":[" + strWrites + "]}";
}
} // namespace HostGauge
