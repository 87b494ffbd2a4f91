// One record of the instrument while tracking through the tunnel measuring controller's
// whole path: the record filter, the survey model's conversion to the grid, the road
// model's update, the tunnel layer's design section at the position, the profile check's
// actual and profile values, its plot and the announcement of all items; on the demo
// tunnel (argument 0) and on a layer of 10^4 design profiles (1). Beside each figure the
// pacing of the updates (a record goes on at most every 250 ms); the road's path on 200
// stringlines is bench_CorvaneMeasure's BM_TrackedRecord.
#include "TunnelBenchLayer.h"
#include "../../Common/BenchJobC.h"

#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelMeasController.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_ModelManager.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_SetoutModel.h"
#include "CV_TpsRoadModel.h"
#include "Common/TextDatabaseC.h"
#include "GUI/ClockC.h"
#include "KRT/Compute3DResultC.h"
#include "OBS/SubjectC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/OrlaCoreFacade.h"
#include "TPI/SimulatedInstrumentC.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
constexpr double PACING_MS = 250.0;
constexpr long METHOD_CheckProfile = 551;

// The check of the profile on the tunnel configuration's road model, outside any screen.
class TunnelRigC
{
public:
    static TunnelRigC& Instance()
    {
        static TunnelRigC s_oRig;
        return s_oRig;
    }

    // False when the layer could not be had.
    bool UseLayer(bool bLarge)
    {
        const GMP::RefCountPtrC<CVN::TunnelLayerC>& spLayer = bLarge ? m_spLarge : m_spDemo;
        if (!spLayer)
        {
            return false;
        }
        CV::ObjectWizardModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
        poModel->GetData()->m_oLayerCollection.Clear();
        poModel->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
        poModel->SetSelectedLayer(0);
        m_spCentreline = spLayer->GetCentreline();
        CV::ConfigContainerC::Instance()->GetActiveSetoutModel()->ResetData(0);
        return true;
    }
    // A sight from a station on the centreline 20 m back to the wall: 4.5 m right and
    // 3 m up at that distance along the centreline, each a new distance.
    long RecordAt(double dDistance)
    {
        GMP::RefCountPtrC<KRT::Compute3DResultC> spStation;
        GMP::RefCountPtrC<KRT::Compute3DResultC> spTarget;
        m_spCentreline->ComputeAtDistance(dDistance - 20.0, 0.0, 0.0, spStation);
        m_spCentreline->ComputeAtDistance(dDistance, 4.5, 3.0, spTarget);
        const GMP::Point3DC oStation = spStation->GetPoint();
        const GMP::Point3DC oTarget = spTarget->GetPoint();
        TPI::InstrumentSetupC::SetCurrent(
            SensorData::PositionC(oStation.GetX(), oStation.GetY(), oStation.GetZ(), 3, SensorData::PositionC::CK_Grid), 0.0F,
            0.0, StringC(L"ST"));
        const double adOffsets[3] = {0.0, 0.0, 0.0};
        TPI::MeasDataC oRecord = TPI::SimulatedInstrumentC::Observe({oStation.GetX(), oStation.GetY(), oStation.GetZ()}, 0.0,
                                                                    0.0, {oTarget.GetX(), oTarget.GetY(), oTarget.GetZ()}, 0.0F,
                                                                    adOffsets);
        oRecord.m_nMode = TPI::MeasDataC::MODE_Tracking;
        return TPI::OrlaCoreFacade::AddRecord(oRecord);
    }
    CVN::TunnelMeasControllerC& Controller() { return *m_poController; }
    double GetLength() const { return m_spCentreline->GetLength(); }
    int GetUpdates() const { return m_oCounter.nCount; }

private:
    struct CounterS : OBS::CommandC
    {
        int nCount = 0;
        void Execute(long lCode, long) override { nCount += lCode == 5001 ? 1 : 0; }
    };

    TunnelRigC()
    {
        TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR);
        GUI::ClockC::Instance().SetVirtual(true);
        TPI::SimulatedInstrumentC::Instance().Reset();
        m_spDemo = TunnelBench::DemoLayer(m_oBench.OpenJob(L"DemoTunnel"));
        m_spLarge = TunnelBench::TunnelLayer(m_oBench.OpenJob(L"Large"));
        CV::TpsRoadModelC* poRoadModel = TunnelBench::UseTunnelMethod(METHOD_CheckProfile);
        CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
        CV::SetoutMethodContainerC* poMethods = poContainer->GetActiveConfig()->GetSetoutMethodContainer();
        m_poController = new CVN::TunnelMeasControllerC();
        m_poController->SetModel(poRoadModel);
        poRoadModel->StartPositionUpdates();
        poMethods->GetActiveSetoutMethod()->Activate();
        poContainer->GetActiveSetoutModel()->GetNotifier().Attach(&m_oCounter);
    }

    BenchJobC m_oBench{"bench-tunnel-record"};
    GMP::RefCountPtrC<CVN::TunnelLayerC> m_spDemo;
    GMP::RefCountPtrC<CVN::TunnelLayerC> m_spLarge;
    GMP::RefCountPtrC<KRT::StringlineC> m_spCentreline;
    CVN::TunnelMeasControllerC* m_poController = nullptr;
    CounterS m_oCounter;
};

// Argument: 0 the demo tunnel, 1 the layer of 10^4 profiles. Every record comes a quarter
// second after the last update, so that each goes on.
void BM_TunnelTrackedRecord(benchmark::State& oState)
{
    TunnelRigC& oRig = TunnelRigC::Instance();
    if (!oRig.UseLayer(oState.range(0) == 1))
    {
        oState.SkipWithError("the tunnel layer could not be had");
        return;
    }
    double dDistance = 25.0;
    const int nUpdatesBefore = oRig.GetUpdates();
    double dTimedMs = 0.0;
    for (auto _ : oState)
    {
        oState.PauseTiming();
        dDistance = dDistance + 0.4 > oRig.GetLength() - 10.0 ? 25.0 : dDistance + 0.4;
        const long lEvent = oRig.RecordAt(dDistance);
        GUI::ClockC::Instance().Advance(static_cast<int64_t>(PACING_MS));
        oState.ResumeTiming();
        const auto oStart = std::chrono::steady_clock::now();
        oRig.Controller().OnSensorRecord(lEvent);
        dTimedMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - oStart).count();
    }
    const double dIterations = static_cast<double>(oState.iterations());
    oState.counters["pacing_ms"] = PACING_MS;
    // The share of the pacing one record takes, in percent (under 10).
    oState.counters["pacing_percent"] = 100.0 * dTimedMs / dIterations / PACING_MS;
    oState.counters["updates_per_record"] = static_cast<double>(oRig.GetUpdates() - nUpdatesBefore) / dIterations;
}
BENCHMARK(BM_TunnelTrackedRecord)->ArgNames({"large"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
