// One receiver epoch through the road application's GNSS path: the receiver's epoch on the
// host's clock, the measurement's position filter, the GNSS survey model's conversion into
// the job's grid, the GNSS road model, the stringline method's values and the announcement
// of all items. Beside each figure the 0.25 s within which positions reach the road model.
#include "WindingStringline.h"
#include "ABL/AppSystemInfoC.h"
#include "CNV/ConverterC.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_GpsRoadModel.h"
#include "CV_Layer.h"
#include "CV_ModelManager.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "CV_TaskData.h"
#include "GBL/MeasurementC.h"
#include "GBL/SurveyModelC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbStorageC.h"
#include "SensorData/AntennaSetupC.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <unistd.h>

namespace
{
constexpr double FILTER_MS = 250.0;
constexpr int ELEMENTS = 120;
constexpr std::uint32_t STAKED_LINE = 3;
// A local transverse Mercator whose false origin lies at the generated road's start.
constexpr const char* SITE_SYSTEM =
    "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=1000000 +y_0=2000000 +datum=WGS84 +units=m";

GMP::RefCountPtrC<CV::RoadStringlineC> MakeStringline(std::uint32_t ulId, double dOffset)
{
    return WindingRoad::MakeStringline(ulId, dOffset, 100.0 + 0.25 * std::abs(dOffset), ELEMENTS);
}

// The measurement job in the site's system, the receiver on, the GNSS road model on the
// GNSS survey model that the measurement feeds, and the stringline method staking the
// line 0.5 m right of the centreline in a layer of nLines lines 0.5 m apart.
class GnssRigC
{
public:
    static GnssRigC& Instance()
    {
        static GnssRigC s_oRig;
        return s_oRig;
    }

    void UseLayer(int nLines)
    {
        CV::ObjectWizardModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
        poModel->GetData()->m_oLayerCollection.Clear();
        poModel->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(Layer(nLines).Get()));
        poModel->GetData()->m_oDtmCollection.Clear();
        CV::ConfigContainerC::Instance()->GetActiveSetoutModel()->ResetData(0);
    }

    // The rover's pole foot at a grid position, in WGS84 for the receiver.
    void PlaceRover(const GMP::Point3DC& oGrid)
    {
        Kesta::ReceiverC::Instance().SetRover(CNV::ConverterC().ToWgs84(SensorData::PositionC(
            oGrid.GetX(), oGrid.GetY(), oGrid.GetZ(), 3, SensorData::PositionC::CK_Grid)));
    }
    // The next epoch, delivered on the clock.
    static void NextEpoch() { GUI::AppManagerC::Instance().AdvanceClock(Kesta::ReceiverC::EPOCH_INTERVAL_MS); }

    const CV::RoadStringlineC& Centreline() const { return *m_spCentreline; }

private:
    GnssRigC()
    {
        m_oDir = std::filesystem::temp_directory_path() / ("bench-gnss-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oDir.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Bench"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Bench"));
        m_oJob.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"Site"), SITE_SYSTEM);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &m_oJob, m_oJob.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        GUI::ClockC::Instance().SetVirtual(true);
        Kesta::ReceiverC::Instance().Reset();
        SensorData::AntennaSetupC::ResetCurrent();

        CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
        m_poRoadModel = new CV::GpsRoadModelC();
        CV::ModelManagerC::Instance()->AddModel(m_poRoadModel, CV::MODEL_Road);
        m_poSurveyModel = new GBL::SurveyModelC();
        m_poRoadModel->SetSurveyModel(m_poSurveyModel);
        m_poRoadModel->AttachPosition();
        m_oMeasurement.SetSurveyModel(m_poSurveyModel, true);
        CV::SetoutMethodContainerC* poMethods = poContainer->GetActiveConfig()->GetSetoutMethodContainer();
        poMethods->SetActiveSetoutMethod(1);
        poMethods->GetActiveSetoutMethod()->Activate();
        m_spCentreline = MakeStringline(1, 0.0);
        CV::TaskDataC& oTask = poContainer->GetActiveObjectWizardModel()->GetData()->m_oTaskData;
        oTask.m_aoLines[CV::ObjectWizardModelC::LINE_Mid] = CV::ElementIdentityC(STAKED_LINE, CV::ElementIdentityC::SD_RoadJob);
        Kesta::ReceiverC::Instance().SwitchOn();
    }

    GMP::RefCountPtrC<CV::RoadLayerC> Layer(int nLines)
    {
        GMP::RefCountPtrC<CV::RoadLayerC>& spLayer = m_mapLayers[nLines];
        if (!spLayer)
        {
            spLayer = new CV::RoadLayerC();
            spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(m_spCentreline.Get()));
            for (int i = 1; i < nLines; ++i)
            {
                const double dOffset = (i % 2 == 0 ? 1.0 : -1.0) * 0.5 * ((i + 1) / 2);
                spLayer->AddStringline(
                    GMP::RefCountPtrC<KRT::StringlineC>(MakeStringline(static_cast<std::uint32_t>(i + 1), dOffset).Get()));
            }
            spLayer->SetCentrelineId(1);
            spLayer->SetCentreline(CV::ElementIdentityC(1, CV::ElementIdentityC::SD_RoadJob));
        }
        return spLayer;
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
    CV::GpsRoadModelC* m_poRoadModel = nullptr;
    GBL::SurveyModelC* m_poSurveyModel = nullptr;
    GBL::MeasurementC m_oMeasurement;
    GMP::RefCountPtrC<CV::RoadStringlineC> m_spCentreline;
    std::map<int, GMP::RefCountPtrC<CV::RoadLayerC>> m_mapLayers;
};

// A point 3 m right of the centreline at a distance.
GMP::Point3DC Beside(double dDistance)
{
    GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
    GnssRigC::Instance().Centreline().ComputeAtDistance(dDistance, 3.0, 0.5, spResult);
    return spResult->GetPoint();
}

// Argument: lines of the layer. The rover walks 0.4 m an epoch along the road; the counter
// "designed" is the share of epochs that got a design height.
void BM_GnssEpoch(benchmark::State& oState)
{
    GnssRigC& oRig = GnssRigC::Instance();
    oRig.UseLayer(static_cast<int>(oState.range(0)));
    const double dLength = oRig.Centreline().GetLength();
    double dDistance = 20.0;
    oRig.PlaceRover(Beside(dDistance));
    GnssRigC::NextEpoch();
    size_t nEpochs = 0, nDesigned = 0;
    for (auto _ : oState)
    {
        oState.PauseTiming();
        dDistance = dDistance + 0.4 > dLength - 10.0 ? 20.0 : dDistance + 0.4;
        oRig.PlaceRover(Beside(dDistance));
        oState.ResumeTiming();
        GnssRigC::NextEpoch();
        oState.PauseTiming();
        ++nEpochs;
        nDesigned += CV::ConfigContainerC::Instance()->GetActiveSetoutModel()->GetDouble(CV::MVI_DesHgt).IsValid() ? 1 : 0;
        oState.ResumeTiming();
    }
    oState.counters["filter_ms"] = FILTER_MS;
    oState.counters["designed"] = nEpochs == 0 ? 0.0 : static_cast<double>(nDesigned) / static_cast<double>(nEpochs);
}
BENCHMARK(BM_GnssEpoch)->ArgNames({"lines"})->Arg(5)->Arg(200)->Unit(benchmark::kMillisecond);
} // namespace
