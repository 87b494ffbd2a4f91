// One port event that brings 200 bytes of noise and two frames, from the data event to
// both frames handed on (below 0.1 ms), beside a memchr loop over the same bytes with one
// checksum.
#include "ABLPorts/SerialPortServiceC.h"
#include "GUI/AppManagerC.h"
#include "STW_ComFrame.h"
#include "STW_ComMessage.h"
#include "STW_ComSync.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>

namespace
{
using ClockT = std::chrono::steady_clock;

class CountingLinkC : public STW::ComSyncC
{
public:
    void ProcessMsg(STW::ComMessageC&) override { ++m_nFrames; }
    int m_nFrames = 0;
};

std::string FrameBytes(uint16_t unId, uint8_t ucSeqNo)
{
    STW::ComMessageC oMessage;
    oMessage.PackC_GetJobInfo(L"MA Meas");
    oMessage.SetMsgId(unId);
    oMessage.SetSeqNo(ucSeqNo);
    const STW::ComFrameC oFrame(oMessage);
    uint16_t unCount = 0;
    const uint8_t* pBytes = oFrame.GetBytes(unCount);
    return std::string(reinterpret_cast<const char*>(pBytes), unCount);
}

// Noise with start markers in it, as a line picks up.
std::string Noise()
{
    std::string str;
    for (int n = 0; n < 200; ++n)
    {
        str += static_cast<char>(n % 17 == 0 ? 0x9C : (n * 37) & 0xFF);
    }
    return str;
}

double YardstickSeconds(const std::string& strBytes, long& lSink)
{
    const auto oStart = ClockT::now();
    const char* p = strBytes.data();
    const char* pEnd = p + strBytes.size();
    while ((p = static_cast<const char*>(std::memchr(p, '\x9C', static_cast<size_t>(pEnd - p)))) != nullptr)
    {
        ++lSink;
        ++p;
    }
    lSink += STW::ComProtocolC::CalcChecksum(reinterpret_cast<const uint8_t*>(strBytes.data()) + 200);
    return std::chrono::duration<double>(ClockT::now() - oStart).count();
}

void BM_PortEventNoise(benchmark::State& oState)
{
    ABL::SerialPortServiceC& oService = ABL::SerialPortServiceC::Instance();
    oService.AttachDevice("RS232", {});
    CountingLinkC oLink;
    const std::string strNoise = Noise();
    double dEvent = 0.0;
    double dYardstick = 0.0;
    long lSink = 0;
    uint8_t ucSeqNo = 17;
    for (auto _ : oState)
    {
        const std::string strChunk =
            strNoise + FrameBytes(STW::MID_C_GetJobInfo, ucSeqNo) + FrameBytes(STW::MID_C_TestSteerwise, ucSeqNo + 1);
        ucSeqNo = static_cast<uint8_t>(ucSeqNo + 2);
        oService.WriteFromDevice("RS232", strChunk);
        const auto oStart = ClockT::now();
        GUI::AppManagerC::Instance().DispatchEvents();
        dEvent += std::chrono::duration<double>(ClockT::now() - oStart).count();
        dYardstick += YardstickSeconds(strChunk, lSink);
    }
    benchmark::DoNotOptimize(lSink);
    const auto dRuns = static_cast<double>(oState.iterations());
    oState.counters["event_ms"] = dEvent / dRuns * 1e3;
    oState.counters["yardstick_ms"] = dYardstick / dRuns * 1e3;
    oState.counters["frames"] = oLink.m_nFrames / dRuns;
    oService.DetachDevice("RS232");
}
BENCHMARK(BM_PortEventNoise);
} // namespace
