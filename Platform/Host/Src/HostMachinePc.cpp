/*
 * Ties a simulated machine computer to a serial port, carries out MPC commands on the machine PC,
 * and renders logged frames as JSON or text. The port and frame functions take the machine or the
 * device word as a parameter, so another simulated machine can use them as well. PutOnPort wires
 * three paths: bytes from the port to the machine, bytes from the machine to the port, and work
 * due later to the port service. Run refuses commands other than ON and OFF until the machine is
 * on.
 */
#include "HostMachinePc.h"

#include "ABLPorts/SerialPortServiceC.h"
#include "HostCommandC.h"
#include "SensorData/SimulatedMachinePcC.h"
#include "UTL/JsonText.h"

#include <charconv>
#include <cstdio>

namespace HostMachinePc
{
namespace
{
using MachinePcC = SensorData::SimulatedMachinePcC;
using CodecC = SensorData::MachinePcCodecC;

std::string Hex(const std::string& strBytes)
{
    std::string strHex;
    for (const char c : strBytes)
    {
        char szByte[4];
        // The blank goes before a byte that is not the first, so bytes 0A and FF give "0A FF".
        // Blank, two digits and the ending zero fill the four chars exactly.
        std::snprintf(szByte, sizeof szByte, "%s%02X", strHex.empty() ? "" : " ", static_cast<unsigned char>(c));
        strHex += szByte;
    }
    return strHex;
}

std::string IdText(uint16_t unId)
{
    char szId[8];
    std::snprintf(szId, sizeof szId, "0x%04X", unId);
    return szId;
}

// A type added to ValueT needs its own branch here: the last line assumes a string, and std::get
// throws for anything else.
std::string Value(const CodecC::ValueT& value)
{
    if (const auto* pll = std::get_if<long long>(&value))
    {
        return std::to_string(*pll);
    }
    if (const auto* pd = std::get_if<double>(&value))
    {
        return UTL::JsonNumber(*pd);
    }
    return UTL::JsonQuote(std::get<std::string>(value));
}

} // namespace

void TakeOffPort(SensorData::SimulatedMachineLinkC& oMachine)
{
    if (oMachine.IsOn())
    {
        // Must precede SetPort, which replaces the name that DetachDevice needs.
        ABL::SerialPortServiceC::Instance().DetachDevice(oMachine.GetPort());
    }
    oMachine.SetPort(std::string());
}

bool PutOnPort(SensorData::SimulatedMachineLinkC& oMachine, const std::string& strPort, std::string& strError)
{
    TakeOffPort(oMachine);
    ABL::SerialPortServiceC::DeviceS oLink;
    // The link keeps a reference, so the machine must live as long as it is attached.
    oLink.fnReceive = [&oMachine](const std::string& strBytes) { oMachine.OnReceived(strBytes); };
    if (!ABL::SerialPortServiceC::Instance().AttachDevice(strPort, oLink))
    {
        strError = "no serial port " + strPort;
        return false;
    }
    oMachine.SetSender(
        [strPort](const std::string& strBytes) { return ABL::SerialPortServiceC::Instance().WriteFromDevice(strPort, strBytes); });
    oMachine.SetScheduler([](int64_t llDueMs, std::function<void()> fnWork) {
        ABL::SerialPortServiceC::Instance().PostDeviceWork(llDueMs, std::move(fnWork));
    });
    // The name is set once the link stands; after a failure above, the machine stays without a
    // port, as TakeOffPort left it.
    oMachine.SetPort(strPort);
    return true;
}

std::string FrameJson(const SensorData::SimulatedMachinePcC::LogEntryS& oEntry, const char* pszDevice, bool bWithPeer)
{
    const std::string strHead = std::string("{\"ms\":") + std::to_string(oEntry.llMs) + ",\"from\":\"" +
                                (oEntry.bFromTs ? "TS" : pszDevice) + "\"";
    if (!oEntry.oItem.bFrame)
    {
        // Noise has no frame fields to show, so it ends here, for instance as
        // {"ms":1200,"from":"MPC","noise":"0A FF"}.
        return strHead + ",\"noise\":" + UTL::JsonQuote(Hex(oEntry.oItem.strNoise)) + "}";
    }
    const CodecC::FrameS& oFrame = oEntry.oItem.oFrame;
    std::string strParams;
    for (const auto& [strName, value] : oFrame.vParams)
    {
        strParams += (strParams.empty() ? "" : ",") + UTL::JsonQuote(strName) + ":" + Value(value);
    }
    // A frame without a known message still shows, with its id and a null name; a wrong layout or
    // checksum is flagged, and the frame is not dropped.
    return strHead + ",\"id\":\"" + IdText(oFrame.unId) + "\",\"name\":" +
           (oFrame.poMessage != nullptr ? UTL::JsonQuote(oFrame.poMessage->pszName) : std::string("null")) +
           ",\"seq\":" + std::to_string(oFrame.ucSeqNo) + ",\"answers\":" + std::to_string(oFrame.ucAnswerTo) +
           (bWithPeer ? ",\"peer\":" + std::to_string(oFrame.ucPeer) : std::string()) +
           ",\"params\":{" + strParams + "},\"layout\":" + (oFrame.bLayoutValid ? "true" : "false") +
           ",\"checksum\":" + (oFrame.bChecksumValid ? "true" : "false") + "}";
}

// "; MPC C_TrackingStart #17; TS A_SteerwiseOk #18 answers 17; MPC noise 3 bytes".
std::string FramesText(const std::vector<SensorData::SimulatedMachinePcC::LogEntryS>& vEntries, const char* pszDevice)
{
    std::string strText;
    for (const MachinePcC::LogEntryS& oEntry : vEntries)
    {
        // Each entry brings its own leading separator, as Section appends the text directly to the
        // port name.
        strText += std::string("; ") + (oEntry.bFromTs ? "TS " : std::string(pszDevice) + " ");
        const CodecC::FrameS& oFrame = oEntry.oItem.oFrame;
        if (!oEntry.oItem.bFrame)
        {
            strText += "noise " + std::to_string(oEntry.oItem.strNoise.size()) + " bytes";
            continue;
        }
        // A ucAnswerTo of 0 counts as answering nothing and is left out here, while FrameJson
        // prints the 0.
        strText += (oFrame.poMessage != nullptr ? std::string(oFrame.poMessage->pszName) : IdText(oFrame.unId)) + " #" +
                   std::to_string(oFrame.ucSeqNo) +
                   (oFrame.ucAnswerTo != 0 ? " answers " + std::to_string(oFrame.ucAnswerTo) : std::string()) +
                   (oFrame.bChecksumValid ? "" : " bad checksum");
    }
    return strText;
}

bool ReadNumber(const std::string& str, long long llMax, long long& ll)
{
    // from_chars takes no leading blank or plus sign. With llMax 255, 300 is refused though ll
    // already holds 300, and 12a fails since parsing stops before the end; callers must not use ll
    // after false.
    const auto oResult = std::from_chars(str.data(), str.data() + str.size(), ll);
    return oResult.ec == std::errc() && oResult.ptr == str.data() + str.size() && ll >= 0 && ll <= llMax;
}

void Reset()
{
    TakeOffPort(MachinePcC::Instance());
    MachinePcC::Instance().Reset();
}

bool Run(const HostCommandC& oCommand, std::string& strError)
{
    MachinePcC& oMachinePc = MachinePcC::Instance();
    const std::string& strWhat = oCommand.GetName();
    const std::vector<std::string>& vstrWords = oCommand.GetWords();
    if (strWhat == "ON")
    {
        return PutOnPort(oMachinePc, vstrWords.front(), strError);
    }
    if (strWhat == "OFF")
    {
        TakeOffPort(oMachinePc);
        return true;
    }
    if (!oMachinePc.IsOn())
    {
        strError = "MPC " + strWhat + " without a machine PC: MPC ON <port> first";
        return false;
    }
    long long ll = 0;
    if (strWhat == "SEQ" || strWhat == "DELAY")
    {
        // DELAY goes up to 600000 ms, which is ten minutes; SEQ has to fit the uint8_t it is cast
        // to below.
        if (!ReadNumber(vstrWords.front(), strWhat == "SEQ" ? 255 : 600000, ll))
        {
            strError = "MPC " + strWhat + " takes " + (strWhat == "SEQ" ? "0 to 255" : "milliseconds");
            return false;
        }
        strWhat == "SEQ" ? oMachinePc.SetNextSeqNo(static_cast<uint8_t>(ll)) : oMachinePc.SetDelay(ll);
        return true;
    }
    if (strWhat == "SEND")
    {
        return oMachinePc.Send(vstrWords.front(), {vstrWords.begin() + 1, vstrWords.end()}, strError);
    }
    if (strWhat == "ANSWER")
    {
        return oMachinePc.QueueAnswer(vstrWords[0], vstrWords[1], {vstrWords.begin() + 2, vstrWords.end()}, strError);
    }
    // A REPEAT that succeeds, like RAW below, runs on to the final true.
    if (strWhat == "REPEAT" && !oMachinePc.Repeat())
    {
        strError = "MPC REPEAT before the machine PC sent a frame";
        return false;
    }
    if (strWhat == "RAW")
    {
        oMachinePc.SendRaw(oCommand.GetText());
    }
    return true;
}

std::string Section(bool bJson)
{
    MachinePcC& oMachinePc = MachinePcC::Instance();
    // Both forms take the log, so asking for one leaves the other without these frames.
    const std::vector<MachinePcC::LogEntryS> vEntries = oMachinePc.TakeLog();
    if (!bJson)
    {
        return oMachinePc.IsOn() ? "machine PC on " + oMachinePc.GetPort() + FramesText(vEntries, "MPC") : std::string();
    }
    std::string strFrames;
    for (const MachinePcC::LogEntryS& oEntry : vEntries)
    {
        strFrames += (strFrames.empty() ? "" : ",") + FrameJson(oEntry, "MPC", false);
    }
    return std::string("{\"port\":") + (oMachinePc.IsOn() ? UTL::JsonQuote(oMachinePc.GetPort()) : std::string("null")) +
           ",\"frames\":[" + strFrames + "]}";
}
} // namespace HostMachinePc
