// A track-gauge device's reading through the rail applications: from the port's data
// event to the announced gauge, inclination and cant and command 5150 to the rails-position
// check, for each protocol, beside the same three items set and the command sent directly
// (ratio at most 2); and Tracktelo lines cut and read beside a plain split of the same
// bytes into lines (ratio at most 3).
#include "../../Common/BenchJobC.h"
#include "ABL/AppSystemInfoC.h"
#include "ABLPorts/SerialPortServiceC.h"
#include "CVL_BaseRuleConnector.h"
#include "CVL_K700Config.h"
#include "CVL_RailConfig.h"
#include "CVL_RailConfigModel.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CVL_RulesConnector.h"
#include "CV_ConfigContainer.h"
#include "CV_ModelManager.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutMethodContainer.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "ODM/DbApplicationC.h"
#include "SensorData/SimulatedGaugeDeviceC.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace
{
using ClockT = std::chrono::steady_clock;
constexpr int ARRIVAL_US = 300;

constexpr const char* CALIBRATION =
    "<K700><ConstanteM>480</ConstanteM><BIAS>0,1</BIAS><FactorEscalado>10</FactorEscalado>"
    "<AnchoSeleccionado>UIC</AnchoSeleccionado><Anchos><Ancho><Nombre>UIC</Nombre><Ancho>1435</Ancho>"
    "<ConstanteJ>120</ConstanteJ><ValorZero>10000</ValorZero></Ancho></Anchos></K700>\n";

std::string TrackteloLine(int n)
{
    return SensorData::SimulatedGaugeDeviceC::TrackteloFrame("$;A;" + std::to_string(n % 100) + ".25;0.0" +
                                                              std::to_string(10 + n % 9) + ";1.43" + std::to_string(5 + n % 4) +
                                                              ";0;");
}

// The rail check's rails-position method active, a data folder with the device's
// calibration, and the device of a model connected on the cable port.
class GaugeRigC
{
public:
    static GaugeRigC& Instance()
    {
        static GaugeRigC s_oRig;
        return s_oRig;
    }
    CVL::RulesConnectorC* Owner() const
    {
        const auto* poConfig = dynamic_cast<const CVL::RailConfigC*>(CV::ConfigContainerC::Instance()->GetActiveConfig());
        return poConfig == nullptr ? nullptr : poConfig->GetRulesConnector();
    }
    bool Connect(short nModel)
    {
        CVL::RulesConnectorC* poOwner = Owner();
        auto* poModel = dynamic_cast<CVL::RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(22));
        if (poOwner == nullptr || poModel == nullptr)
        {
            return false;
        }
        poOwner->Disconnect();
        ABL::SerialPortServiceC::Instance().AttachDevice("RS232", {});
        poModel->SetItemVal(CVL::RailConfigModelC::MI_nGaugeDeviceModel, nModel);
        return poOwner->Connect();
    }

private:
    GaugeRigC() : m_oBench("bench-gauge", BenchJobC::F_Framework)
    {
        ConfigSetArchiveC::SetSettingsFolder((m_oBench.GetRoot() / ABL::AppSystemInfoC::SETTINGS_FOLDER).string());
        StringC strPath;
        CVL::K700ConfigC::GetFilePath(strPath);
        std::filesystem::create_directories(std::filesystem::path(strPath.ToUtf8()).parent_path());
        std::ofstream(strPath.ToUtf8()) << CALIBRATION;
        CV::ConfigContainerC::Instance()->GetActiveConfig()->GetSetoutMethodContainer()->SetActiveSetoutMethod(603);
        GUI::AppManagerC::Instance().SetModalAnswer([](const GUI::MessageDialogC&) { return std::nullopt; });
    }

    BenchJobC m_oBench;
};

// What one reading leaves to do beside the port: three items and the command, to the model
// and method found before, as the connector holds them.
[[gnu::noinline]] double DirectSeconds(CVL::RailSetoutModelC& oModel, CV::SetoutMethodI& oMethod, int n)
{
    const auto oStart = ClockT::now();
    oModel.SetDoubleNotify(CVL::MVI_ActMeasGauge, KRT::ValueC(1.435 + n * 1e-6));
    oModel.SetDoubleNotify(CVL::MVI_ActMeasInclination, KRT::ValueC(0.003));
    oModel.SetDoubleNotify(CVL::MVI_ActMeasCant, KRT::ValueC(0.0045));
    oMethod.OnCommand(5150, 0);
    return std::chrono::duration<double>(ClockT::now() - oStart).count();
}

std::string DeviceChunk(short nModel, int n)
{
    return nModel == 1   ? "*0.5;INC\r*0;POS\r*0;V1\r*" + std::to_string(10000 - n % 7) + ";V2\r*0;V3\r*12.5;BAT\r*0;ENC\r"
           : nModel == 2 ? "R 0.2 0 0 " + std::to_string(1435 + n % 5) + " 0 120 480 0\r\n"
                         : TrackteloLine(n);
}

// The port's data event for the chunk the device wrote before: what the reading costs.
double ReadingSeconds()
{
    const auto oStart = ClockT::now();
    GUI::AppManagerC::Instance().DispatchEvents();
    return std::chrono::duration<double>(ClockT::now() - oStart).count();
}

CVL::RailSetoutModelC* ConnectedModel(benchmark::State& oState, short nModel)
{
    // The rig first: it makes the rails-position method active.
    GaugeRigC& oRig = GaugeRigC::Instance();
    auto* poModel = dynamic_cast<CVL::RailSetoutModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
    if (poModel == nullptr || !oRig.Connect(nModel))
    {
        oState.SkipWithError("no rail check with the device connected");
        return nullptr;
    }
    oState.SetLabel(nModel == 1 ? "RLM absolute" : nModel == 2 ? "RLM" : "Tracktelo");
    return poModel;
}

void ReportFigures(benchmark::State& oState, short nModel, double dReading, double dDirect, int nCount)
{
    oState.counters["ratio"] = dReading / dDirect;
    oState.counters["reading_us"] = dReading / nCount * 1e6;
    oState.counters["direct_us"] = dDirect / nCount * 1e6;
    oState.counters["readings"] =
        static_cast<double>(GaugeRigC::Instance().Owner()->GetConnector(nModel)->GetReadingCount());
    GaugeRigC::Instance().Owner()->Disconnect();
}

// Cold, as the device's readings come: the port's bytes 300 us apart on the line, and the
// direct way timed after the same pause, so that both start from the caches the pause left.
void BM_GaugeReading(benchmark::State& oState)
{
    const short nModel = static_cast<short>(oState.range(0));
    CVL::RailSetoutModelC* poModel = ConnectedModel(oState, nModel);
    CV::SetoutMethodI* poMethod = CV::ConfigContainerC::Instance()->GetActiveSetoutMethod();
    if (poModel == nullptr || poMethod == nullptr)
    {
        return;
    }
    double dReading = 0.0;
    double dDirect = 0.0;
    int n = 0;
    for (auto _ : oState)
    {
        ++n;
        ABL::SerialPortServiceC::Instance().WriteFromDevice("RS232", DeviceChunk(nModel, n));
        // The port's event comes once the bytes are there: the line's own latency is not
        // the reading's work.
        std::this_thread::sleep_for(std::chrono::microseconds(ARRIVAL_US));
        dReading += ReadingSeconds();
        std::this_thread::sleep_for(std::chrono::microseconds(ARRIVAL_US));
        dDirect += DirectSeconds(*poModel, *poMethod, n);
    }
    ReportFigures(oState, nModel, dReading, dDirect, n);
}
BENCHMARK(BM_GaugeReading)->Arg(1)->Arg(2)->Arg(11);

// Warm, without the pause: the device's write (the port's system calls) and right after
// it both ways, in turns which goes first, each on the caches the other and the round
// before left.
void BM_GaugeReadingWarm(benchmark::State& oState)
{
    const short nModel = static_cast<short>(oState.range(0));
    CVL::RailSetoutModelC* poModel = ConnectedModel(oState, nModel);
    CV::SetoutMethodI* poMethod = CV::ConfigContainerC::Instance()->GetActiveSetoutMethod();
    if (poModel == nullptr || poMethod == nullptr)
    {
        return;
    }
    double dReading = 0.0;
    double dDirect = 0.0;
    int n = 0;
    for (auto _ : oState)
    {
        ++n;
        ABL::SerialPortServiceC::Instance().WriteFromDevice("RS232", DeviceChunk(nModel, n));
        if (n % 2 == 0)
        {
            dReading += ReadingSeconds();
            dDirect += DirectSeconds(*poModel, *poMethod, n);
        }
        else
        {
            dDirect += DirectSeconds(*poModel, *poMethod, n);
            dReading += ReadingSeconds();
        }
    }
    ReportFigures(oState, nModel, dReading, dDirect, n);
}
BENCHMARK(BM_GaugeReadingWarm)->Arg(1)->Arg(2)->Arg(11);

void BM_GaugeLines(benchmark::State& oState)
{
    std::string strBytes;
    for (int n = 0; n < 10000; ++n)
    {
        strBytes += TrackteloLine(n);
    }
    GaugeRigC& oRig = GaugeRigC::Instance();
    CVL::BaseRuleConnectorC* poConnector = oRig.Owner() == nullptr ? nullptr : oRig.Owner()->GetConnector(11);
    if (poConnector == nullptr)
    {
        oState.SkipWithError("no Tracktelo connector");
        return;
    }
    double dLines = 0.0;
    double dSplit = 0.0;
    size_t nSplit = 0;
    for (auto _ : oState)
    {
        auto oStart = ClockT::now();
        for (size_t nAt = 0; nAt < strBytes.size(); nAt += CVL::BaseRuleConnectorC::CHUNK_SIZE)
        {
            poConnector->ReceiveChunk(strBytes.data() + nAt,
                                      std::min<size_t>(CVL::BaseRuleConnectorC::CHUNK_SIZE, strBytes.size() - nAt));
        }
        dLines += std::chrono::duration<double>(ClockT::now() - oStart).count();
        oStart = ClockT::now();
        std::string strLine;
        for (const char c : strBytes)
        {
            if (c == '\r')
            {
                nSplit += strLine.size();
                strLine.clear();
            }
            else if (c != '\n')
            {
                strLine += c;
            }
        }
        benchmark::DoNotOptimize(nSplit);
        dSplit += std::chrono::duration<double>(ClockT::now() - oStart).count();
    }
    oState.counters["ratio"] = dLines / dSplit;
}
BENCHMARK(BM_GaugeLines)->Unit(benchmark::kMillisecond);
} // namespace

