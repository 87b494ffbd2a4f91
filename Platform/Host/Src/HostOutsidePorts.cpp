#include "HostOutsidePorts.h"

#include "ABLPorts/SerialPortServiceC.h"
#include "SensorData/GnssMachineCodecC.h"
#include "SensorData/MachinePcCodecC.h"
#include "UTL/JsonText.h"

#include <vector>

namespace HostOutsidePorts
{
namespace
{
using CodecC = SensorData::MachinePcCodecC;
using ScanT = std::vector<CodecC::ItemS> (*)(std::string& strBuffer, bool bFlush);

// A peer that reads what it is sent leaves it unread no longer than a moment; one that has
// left it this long has stopped reading (it has gone, or hangs).
constexpr int64_t SILENT_MS = 2000;
// A frame's bytes around its data block: marker, length, kind, application id, header, checksum.
constexpr size_t FRAME_OVERHEAD = 18;

struct PortS
{
    std::string strName;
    std::string strPath;
    // What came of a frame not yet ended.
    std::string strPending;
    unsigned long long ullNoise = 0;
};

struct WatchS
{
    std::vector<PortS> vPorts;
    // How the peers' bytes are cut into frames; null where the application speaks none.
    ScanT pfnScan = nullptr;
};

WatchS& Watch()
{
    static WatchS s_oWatch;
    return s_oWatch;
}

void Take(const std::string& strPort, const std::string& strBytes)
{
    WatchS& oWatch = Watch();
    for (PortS& oPort : oWatch.vPorts)
    {
        if (oPort.strName != strPort || oWatch.pfnScan == nullptr)
        {
            continue;
        }
        oPort.strPending += strBytes;
        for (const CodecC::ItemS& oItem : oWatch.pfnScan(oPort.strPending, false))
        {
            // A frame whose checksum does not hold is none the application takes.
            if (!oItem.bFrame)
            {
                oPort.ullNoise += oItem.strNoise.size();
            }
            else if (!oItem.oFrame.bChecksumValid)
            {
                oPort.ullNoise += oItem.oFrame.strData.size() + FRAME_OVERHEAD;
            }
        }
    }
}

std::string PortText(const PortS& oPort, int64_t llUnreadMs, bool bFramed)
{
    std::string strText = oPort.strName + " on " + oPort.strPath;
    if (llUnreadMs >= SILENT_MS)
    {
        strText += ", the peer has read nothing for " + std::to_string(llUnreadMs / 1000) + " s";
    }
    if (bFramed && oPort.ullNoise > 0)
    {
        strText += ", " + std::to_string(oPort.ullNoise) + " bytes formed no frame";
    }
    return strText;
}

std::string PortJson(const PortS& oPort, int64_t llUnreadMs, bool bFramed)
{
    return "{\"port\":" + UTL::JsonQuote(oPort.strName) + ",\"path\":" + UTL::JsonQuote(oPort.strPath) +
           ",\"unread_ms\":" + (llUnreadMs >= SILENT_MS ? std::to_string(llUnreadMs) : std::string("null")) +
           ",\"noise\":" + (bFramed ? std::to_string(oPort.ullNoise) : std::string("null")) + "}";
}
} // namespace

void Reset(long lApplicationId)
{
    Watch() = WatchS();
    Watch().pfnScan = lApplicationId == CodecC::APPL_ID                                   ? &CodecC::Scan
                      : lApplicationId == SensorData::GnssMachineCodecC::APPL_ID_TPS ? &SensorData::GnssMachineCodecC::Scan
                                                                                       : nullptr;
    ABL::SerialPortServiceC::Instance().SetOutsideWatch(nullptr);
}

void Add(const std::string& strPort, const std::string& strPath)
{
    PortS oPort;
    oPort.strName = strPort;
    oPort.strPath = strPath;
    Watch().vPorts.push_back(oPort);
    ABL::SerialPortServiceC::Instance().SetOutsideWatch(&Take);
}

std::string Section(bool bJson)
{
    const WatchS& oWatch = Watch();
    if (oWatch.vPorts.empty())
    {
        return bJson ? "null" : std::string();
    }
    const bool bFramed = oWatch.pfnScan != nullptr;
    std::string strSection;
    for (const PortS& oPort : oWatch.vPorts)
    {
        const int64_t llUnreadMs = ABL::SerialPortServiceC::Instance().GetUnreadByPeerMs(oPort.strName);
        strSection += (strSection.empty() ? "" : bJson ? "," : "; ") +
                      (bJson ? PortJson(oPort, llUnreadMs, bFramed) : PortText(oPort, llUnreadMs, bFramed));
    }
    return bJson ? "[" + strSection + "]" : strSection;
}
} // namespace HostOutsidePorts
