// One lockstep record while tracking, from the instrument's record to the tracking data's
// bytes on the machine PC's port, with the prediction fed (50 points, degree 3): beside the
// 100 ms between two records, at most 1 %.
#include "ABL/AppSystemInfoC.h"
#include "ABLPorts/SerialPortServiceC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "ODM/DbStorageC.h"
#include "STW_ComFrame.h"
#include "STW_ComMessage.h"
#include "STW_ConfigModel.h"
#include "STW_MainTrackController.h"
#include "STW_SteerwiseAppl.h"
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

std::string TestFrame()
{
    STW::ComMessageC oMessage;
    oMessage.SetMsgId(STW::MID_C_TestSteerwise);
    oMessage.SetSeqNo(17);
    const STW::ComFrameC oFrame(oMessage);
    uint16_t unCount = 0;
    const uint8_t* pBytes = oFrame.GetBytes(unCount);
    return std::string(reinterpret_cast<const char*>(pBytes), unCount);
}

void BM_TrackingRecord(benchmark::State& oState)
{
    char szTemplate[] = "/tmp/bench-steerwise-XXXXXX";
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
    oService.AttachDevice("LX25", oDevice);

    auto* poAppl = new STW::SteerwiseApplC();
    oManager.StartApplication(poAppl, STW::SteerwiseApplC::APP_ID);
    oManager.DispatchEvents();
    oService.WriteFromDevice("LX25", TestFrame());
    oManager.DispatchEvents();
    STW::ConfigModelC& oConfig = *poAppl->GetConfigModel();
    oConfig.SetPredictionUse(1);
    oConfig.SetPredictionPoints(50);
    oConfig.SetPredictionDegree(3);
    poAppl->GetMainTrackController()->DispatchFunctionKey(GUI::FKEY_F1);
    // The machine drives off; the prediction's history fills.
    oInstrument.MovePrism({1400.0, 2100.0, 100.0}, GUI::ClockC::Instance().GetMilliseconds(), 3600000);
    oManager.AdvanceClock(60 * llRECORD_INTERVAL_MS);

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
    oService.DetachDevice("LX25");
    oManager.DispatchEvents();
    oInstrument.Reset();
    std::filesystem::remove_all(oRoot);
}
BENCHMARK(BM_TrackingRecord)->Iterations(3000);
} // namespace
