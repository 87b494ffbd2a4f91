// One lockstep record of 10142 while tracking, from the instrument's record to the
// tracking data's bytes on the machine system's port (validity, range, predictor, station
// record, pack, frame, write): beside the 100 ms between two records, at most 1 %. And one
// tick of the gap filler with a fresh fit of 20 samples and 3 coefficients: below 0.2 ms.
#include "ABL/AppSystemInfoC.h"
#include "ABLPorts/SerialPortServiceC.h"
#include "Common/ConfigSetArchiveC.h"
#include "FFX_ComTPSMessage.h"
#include "FFX_TPS_Application.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "ODM/DbStorageC.h"
#include "STW_Prediction.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SimulatedInstrumentC.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
using ClockT = std::chrono::steady_clock;
constexpr int64_t llRECORD_INTERVAL_MS = 100;

std::string TestLinkFrame()
{
    FFX::ComTPSMessageC oMessage(FFX::PC_Gnss);
    oMessage.SetMsgId(FFX::MID_TPS_C_TestLink);
    oMessage.SetSeqNo(17);
    uint16_t unLength = 0;
    const uint8_t* pFrame = oMessage.GetFrame(unLength);
    return std::string(reinterpret_cast<const char*>(pFrame), unLength);
}

void BM_TrackingCycle(benchmark::State& oState)
{
    char szTemplate[] = "/tmp/bench-fusionfix-XXXXXX";
    const std::filesystem::path oRoot = mkdtemp(szTemplate);
    ABL::AppSystemInfoC::Instance()->SetDataFolder(oRoot.string());
    ConfigSetArchiveC::SetSettingsFolder((oRoot / "Settings").string());
    ODM::DbStorageC::SetDataRoot(oRoot.string());
    GUI::ClockC::Instance().SetVirtual(true);
    GUI::AppManagerC& oManager = GUI::AppManagerC::Instance();
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    oInstrument.Reset();
    TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(1000.0, 2000.0, 100.0, 3, SensorData::PositionC::CK_Grid),
                                      1.6F, 0.0, StringC(L"S1"));
    oInstrument.SetPrism({1040.0, 2000.0, 100.0}, 2.0F);
    ABL::SerialPortServiceC& oService = ABL::SerialPortServiceC::Instance();
    size_t nBytes = 0;
    ABL::SerialPortServiceC::DeviceS oDevice;
    oDevice.fnReceive = [&nBytes](const std::string& strBytes) { nBytes += strBytes.size(); };
    oService.AttachDevice("LX24", oDevice);

    auto* poAppl = new FFX::TPS::TpsFusionfixApplC();
    oManager.StartApplication(poAppl, FFX::TPS::TpsFusionfixApplC::APP_ID);
    oManager.DispatchEvents();
    oService.WriteFromDevice("LX24", TestLinkFrame());
    oManager.DispatchEvents();
    poAppl->StartTracking();
    // The machine drives off; the predictor's history fills.
    oInstrument.MovePrism({1400.0, 2100.0, 100.0}, GUI::ClockC::Instance().GetMilliseconds(), 3600000);
    oManager.AdvanceClock(30 * llRECORD_INTERVAL_MS);

    double dSeconds = 0.0;
    const size_t nBytesBefore = nBytes;
    for (auto _ : oState)
    {
        const auto oStart = ClockT::now();
        oManager.AdvanceClock(llRECORD_INTERVAL_MS);
        dSeconds += std::chrono::duration<double>(ClockT::now() - oStart).count();
    }
    const auto dRuns = static_cast<double>(oState.iterations());
    oState.counters["record_us"] = dSeconds / dRuns * 1e6;
    oState.counters["percent_of_interval"] = dSeconds / dRuns * 1e3 / static_cast<double>(llRECORD_INTERVAL_MS) * 100.0;
    oState.counters["bytes"] = static_cast<double>(nBytes - nBytesBefore) / dRuns;

    oManager.DeleteApplications();
    oService.DetachDevice("LX24");
    oManager.DispatchEvents();
    oInstrument.Reset();
    std::filesystem::remove_all(oRoot);
}
BENCHMARK(BM_TrackingCycle)->Iterations(3000);

// A tick of the gap filler: a new sample makes the kept fit stale, so each one fits again.
void BM_PredictionGap(benchmark::State& oState)
{
    STW::PredictionC oPrediction;
    oPrediction.SetSize(20);
    double dTime = 20000.0;
    constexpr double dSTEP = 0.1 / 86400.0;
    for (int n = 0; n < 20; ++n)
    {
        oPrediction.AddValue(40.0 + 0.3 * n, dTime += dSTEP);
    }
    double dSeconds = 0.0;
    double dValue = 0.0;
    for (auto _ : oState)
    {
        const auto oStart = ClockT::now();
        // The series goes on as the first twenty values laid it out.
        const double dNext = 40.0 + 0.3 * (dTime - 20000.0) / dSTEP;
        dTime += dSTEP;
        oPrediction.AddValue(dNext, dTime);
        oPrediction.Predict(dTime + 2.0 * dSTEP, 3, dValue);
        dSeconds += std::chrono::duration<double>(ClockT::now() - oStart).count();
        benchmark::DoNotOptimize(dValue);
    }
    oState.counters["tick_ms"] = dSeconds / static_cast<double>(oState.iterations()) * 1e3;
}
BENCHMARK(BM_PredictionGap)->Iterations(10000);
} // namespace
