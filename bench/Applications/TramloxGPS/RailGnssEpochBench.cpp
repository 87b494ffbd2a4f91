// What the surveyor waits for at each epoch while staking a track with the receiver: one
// receiver epoch on the host's clock through the measurement's position filter, the GNSS
// survey model's conversion into the job's grid, the GNSS road model, the rail track
// method and the announcement of all items (5001), on the demo track, beside the same
// epoch through the road's stringline method on a road layer of the same lines in the
// same binary (ratio at most 1.5). Both run in turns, so that both meet the same load of
// the shared machine.
#include "../../Common/BenchJobC.h"
#include "../../Common/DemoRailTrack.h"
#include "CVL_RailConfig.h"
#include "CVL_RailLayer.h"
#include "CVL_TaskOWizardModel.h"
#include "ABL/AppSystemInfoC.h"
#include "CVT/ConverterC.h"
#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "CV_ConfigContainer.h"
#include "CV_GpsRoadModel.h"
#include "CV_JobConfig.h"
#include "CV_JobSelectionInfo.h"
#include "CV_Layer.h"
#include "CV_ModelManager.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GBL/MeasurementC.h"
#include "GBL/SurveyModelC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/MessageDialogC.h"
#include "LandXmlToJbX/ImportCommand.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbJobC.h"
#include "SensorData/AntennaSetupC.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace
{
using ClockT = std::chrono::steady_clock;
constexpr double HALF_GAUGE = 0.7175;
constexpr long METHOD_StakeTrack = 101;
constexpr long METHOD_StakeStringline = 1;
constexpr const char* SITE_SYSTEM = "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 +units=m";

double Milliseconds(ClockT::duration oTime)
{
    return std::chrono::duration<double, std::milli>(oTime).count();
}

using DemoRail::Container;
using DemoRail::RailTask;

// A road layer of copies of the track's lines, its centreline the track centreline.
GMP::RefCountPtrC<CV::RoadLayerC> RoadLayer(const CVL::RailLayerC& oTrack)
{
    GMP::RefCountPtrC<CV::RoadLayerC> spLayer(new CV::RoadLayerC());
    spLayer->SetName(StringC(L"Road"));
    for (size_t n = 0; n < oTrack.GetStringlineCount(); ++n)
    {
        if (const auto* poLine = dynamic_cast<const CV::RoadStringlineC*>(oTrack.GetStringline(n).Get()))
        {
            GMP::RefCountPtrC<CV::RoadStringlineC> spCopy(new CV::RoadStringlineC(*poLine));
            spCopy->SetInLayerSurface(true);
            spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(spCopy.Get()));
        }
    }
    spLayer->SetCentrelineId(oTrack.GetCentrelineId());
    spLayer->SetCentreline(CV::ElementIdentityC(oTrack.GetCentrelineId(), CV::ElementIdentityC::SD_RoadJob));
    return spLayer;
}

// The rail stake-out on the demo track and the road stake-out beside it, the measurement
// job in the site's system, one GNSS road model following the receiver for both.
class GnssRailRigC
{
public:
    static GnssRailRigC& Instance()
    {
        static GnssRailRigC s_oRig;
        return s_oRig;
    }

    bool IsReady() const { return m_bReady; }
    const GMP::RefCountPtrC<CVL::RailLayerC>& DemoTrack() const { return m_spDemoTrack; }

    // The rail configuration active, stake track on the demo track, the left rail.
    void UseRail() const
    {
        Container().SetActiveConfig(ODM::DbApplicationC::AT_Rail);
        CVL::TaskObjectWizardModelC& oTask = RailTask();
        oTask.GetData()->m_oLayerCollection.Clear();
        oTask.GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spDemoTrack.Get()));
        oTask.SetSelectedLayer(0);
        CV::SetoutMethodContainerC* poMethods = Container().GetActiveConfig()->GetSetoutMethodContainer();
        poMethods->SetActiveSetoutMethod(METHOD_StakeTrack);
        poMethods->GetActiveSetoutMethod()->Activate();
        oTask.SetUserSelectedRail(0);
        oTask.SetSelectedRail(0);
        Container().GetActiveSetoutModel()->ResetData(0);
    }
    // The road configuration active, stake stringline on the copy of the left rail.
    void UseRoad() const
    {
        Container().SetActiveConfig(ODM::DbApplicationC::AT_Corvane);
        CV::ObjectWizardModelC* poTask = Container().GetActiveObjectWizardModel();
        poTask->GetData()->m_oLayerCollection.Clear();
        poTask->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spRoad.Get()));
        poTask->SetSelectedLayer(0);
        poTask->SetSelectedLine(CV::ElementIdentityC(m_spDemoTrack->GetLeftRailId(), CV::ElementIdentityC::SD_RoadJob),
                                CV::ObjectWizardModelC::LINE_Mid);
        CV::SetoutMethodContainerC* poMethods = Container().GetActiveConfig()->GetSetoutMethodContainer();
        poMethods->SetActiveSetoutMethod(METHOD_StakeStringline);
        poMethods->GetActiveSetoutMethod()->Activate();
        Container().GetActiveSetoutModel()->ResetData(0);
    }

    // The rover's pole foot at a grid position, in WGS84 for the receiver.
    void PlaceRover(const GMP::Point3DC& oGrid)
    {
        Kesta::ReceiverC::Instance().SetRover(m_oConverter.ToWgs84(
            SensorData::PositionC(oGrid.GetX(), oGrid.GetY(), oGrid.GetZ(), 3, SensorData::PositionC::CK_Grid)));
    }
    // The next epoch, delivered on the clock.
    static void NextEpoch() { GUI::AppManagerC::Instance().AdvanceClock(Kesta::ReceiverC::EPOCH_INTERVAL_MS); }

private:
    GnssRailRigC() : m_oBench("bench-rail-gnss", BenchJobC::F_Framework), m_oConverter(SITE_SYSTEM)
    {
        ConfigSetArchiveC::SetSettingsFolder((m_oBench.GetRoot() / ABL::AppSystemInfoC::SETTINGS_FOLDER).string());
        TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR);
        GUI::AppManagerC::Instance().SetModalAnswer([](const GUI::MessageDialogC&) { return std::nullopt; });
        Container().SetActiveConfig(ODM::DbApplicationC::AT_Rail);
        m_bReady = DemoRail::Import(m_oBench.GetRoot().string()) && OpenDemoTrack();
        ODM::DbDatabaseC& oJob = m_oBench.OpenJob(L"Bench");
        oJob.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"Site"), SITE_SYSTEM);
        m_oBench.SetAppJob(ABL::AppSystemInfoC::JM_MeasJob, oJob);
        GUI::ClockC::Instance().SetVirtual(true);
        Kesta::ReceiverC::Instance().Reset();
        SensorData::AntennaSetupC::ResetCurrent();
        auto* poRoadModel = new CV::GpsRoadModelC();
        CV::ModelManagerC::Instance()->AddModel(poRoadModel, CV::MODEL_Road);
        auto* poSurveyModel = new GBL::SurveyModelC();
        poRoadModel->SetSurveyModel(poSurveyModel);
        poRoadModel->AttachPosition();
        m_oMeasurement.SetSurveyModel(poSurveyModel, true);
        Kesta::ReceiverC::Instance().SwitchOn();
    }

    bool OpenDemoTrack()
    {
        m_spDemoTrack = DemoRail::OpenTrack();
        if (!m_spDemoTrack)
        {
            return false;
        }
        m_spRoad = RoadLayer(*m_spDemoTrack);
        return true;
    }

    BenchJobC m_oBench;
    bool m_bReady = false;
    CVT::ConverterC m_oConverter;
    GBL::MeasurementC m_oMeasurement;
    GMP::RefCountPtrC<CVL::RailLayerC> m_spDemoTrack;
    GMP::RefCountPtrC<CV::RoadLayerC> m_spRoad;
};

GMP::Point3DC Beside(const KRT::StringlineC& oLine, double dDistance, double dOffset, double dAbove)
{
    GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
    oLine.ComputeAtDistance(dDistance, dOffset, dAbove, spResult);
    return spResult->GetPoint();
}

// The rover walks 5 mm right of the left rail, 0.4 m an epoch; each epoch goes through the
// rail method, then another one at the same place through the road's stringline method.
// The counter "designed" is the share of the rail's epochs that got a design height.
void BM_RailGnssEpoch(benchmark::State& oState)
{
    GnssRailRigC& oRig = GnssRailRigC::Instance();
    if (!oRig.IsReady())
    {
        oState.SkipWithError("the demo track could not be loaded");
        return;
    }
    oRig.UseRoad();
    oRig.UseRail();
    GMP::RefCountPtrC<KRT::StringlineC> spTrack;
    oRig.DemoTrack()->GetCentrelineStringline(spTrack);
    const double dLength = spTrack->GetLength();
    double dDistance = 5.0;
    ClockT::duration oRail{};
    ClockT::duration oRoad{};
    size_t nDesigned = 0;
    size_t nEpochs = 0;
    for (auto _ : oState)
    {
        dDistance = dDistance + 0.4 > dLength - 5.0 ? 5.0 : dDistance + 0.4;
        oRig.PlaceRover(Beside(*spTrack, dDistance, -HALF_GAUGE + 0.005, 0.0));
        Container().SetActiveConfig(ODM::DbApplicationC::AT_Rail);
        const ClockT::time_point oStart = ClockT::now();
        GnssRailRigC::NextEpoch();
        oRail += ClockT::now() - oStart;
        nDesigned += Container().GetActiveSetoutModel()->GetDouble(CV::MVI_DesHgt).IsValid() ? 1 : 0;
        Container().SetActiveConfig(ODM::DbApplicationC::AT_Corvane);
        const ClockT::time_point oRoadStart = ClockT::now();
        GnssRailRigC::NextEpoch();
        oRoad += ClockT::now() - oRoadStart;
        ++nEpochs;
    }
    Container().SetActiveConfig(ODM::DbApplicationC::AT_Rail);
    const double dIterations = static_cast<double>(oState.iterations());
    oState.counters["rail_us"] = 1000.0 * Milliseconds(oRail) / dIterations;
    oState.counters["road_us"] = 1000.0 * Milliseconds(oRoad) / dIterations;
    oState.counters["ratio"] = Milliseconds(oRail) / Milliseconds(oRoad);
    oState.counters["designed"] = nEpochs == 0 ? 0.0 : static_cast<double>(nDesigned) / static_cast<double>(nEpochs);
}
BENCHMARK(BM_RailGnssEpoch)->Unit(benchmark::kMicrosecond);
} // namespace
