// One receiver epoch through the road application's GNSS path: the receiver's epoch on the
// host's clock, the measurement's position filter, the GNSS survey model's conversion into
// the job's grid, the GNSS road model, the stringline method's values and the announcement
// of all items, on the demo road and on a generated layer. Beside each figure the 0.25 s
// within which positions reach the road model.
#include "WindingStringline.h"
#include "../../Common/BenchJobC.h"
#include "ABL/AppSystemInfoC.h"
#include "CVT/ConverterC.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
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
#include "CV_TaskData.h"
#include "GBL/MeasurementC.h"
#include "GBL/SurveyModelC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "LandXmlToJbX/ImportCommand.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbJobC.h"
#include "SensorData/AntennaSetupC.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
constexpr double FILTER_MS = 250.0;
constexpr int ELEMENTS = 120;
constexpr int GENERATED_LINES = 200;
constexpr std::uint32_t STAKED_LINE = 3;
// The demo site's local transverse Mercator; the generated road lies far out in it.
constexpr const char* SITE_SYSTEM =
    "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 +units=m";

GMP::RefCountPtrC<CV::RoadStringlineC> MakeStringline(std::uint32_t ulId, double dOffset)
{
    return WindingRoad::MakeStringline(ulId, dOffset, 100.0 + 0.25 * std::abs(dOffset), ELEMENTS);
}

// The measurement job in the site's system, the receiver on, the GNSS road model on the
// GNSS survey model that the measurement feeds, and the stringline method staking L1 of
// the demo road, or the line 0.5 m right of the centreline of a generated layer of lines
// 0.5 m apart.
class GnssRigC
{
public:
    static GnssRigC& Instance()
    {
        static GnssRigC s_oRig;
        return s_oRig;
    }

    // The line the rover walks beside; null when the road is missing.
    const KRT::StringlineC* UseRoad(bool bDemo)
    {
        CV::ObjectWizardModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
        poModel->Reset(1);
        CV::JobSelectionInfoC::Instance()->SetUseAlignJob(bDemo);
        const KRT::StringlineC* poWalked = nullptr;
        std::uint32_t ulStaked = STAKED_LINE;
        if (bDemo)
        {
            GMP::RefCountPtrC<KRT::LayerC> spLayer;
            if (!m_bDemoImported || !poModel->GetLayerFromDb() || !poModel->SetSelectedLayer(0))
            {
                return nullptr;
            }
            poModel->GetSelectedLayer(spLayer);
            for (size_t n = 0; spLayer && n < spLayer->GetStringlineCount(); ++n)
            {
                if (spLayer->GetStringline(n)->GetStringlineName() == "L1")
                {
                    m_spDemoLine = spLayer->GetStringline(n);
                    ulStaked = m_spDemoLine->GetUniqueId();
                    poWalked = m_spDemoLine.Get();
                }
            }
        }
        else
        {
            poModel->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(Generated().Get()));
            poWalked = m_spCentreline.Get();
        }
        poModel->GetData()->m_oTaskData.m_aoLines[CV::ObjectWizardModelC::LINE_Mid] =
            CV::ElementIdentityC(ulStaked, CV::ElementIdentityC::SD_RoadJob);
        CV::ConfigContainerC::Instance()->GetActiveSetoutModel()->ResetData(0);
        return poWalked;
    }

    // The rover's pole foot at a grid position, in WGS84 for the receiver.
    void PlaceRover(const GMP::Point3DC& oGrid)
    {
        Kesta::ReceiverC::Instance().SetRover(m_oConverter.ToWgs84(SensorData::PositionC(
            oGrid.GetX(), oGrid.GetY(), oGrid.GetZ(), 3, SensorData::PositionC::CK_Grid)));
    }
    // The next epoch, delivered on the clock.
    static void NextEpoch() { GUI::AppManagerC::Instance().AdvanceClock(Kesta::ReceiverC::EPOCH_INTERVAL_MS); }

private:
    GnssRigC() : m_oBench("bench-gnss", BenchJobC::F_Framework), m_oConverter(SITE_SYSTEM)
    {
        ImportDemoRoad();
        ODM::DbDatabaseC& oJob = m_oBench.OpenJob(L"Bench");
        oJob.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"Site"), SITE_SYSTEM);
        m_oBench.SetAppJob(ABL::AppSystemInfoC::JM_MeasJob, oJob);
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
        Kesta::ReceiverC::Instance().SwitchOn();
    }


    // The demo road as the surveyor imports it, opened as the road job.
    void ImportDemoRoad()
    {
        std::vector<std::string> vecArgs = {"fieldhost", "--import-landxml",
                                            std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-road.xml",
                                            "--job", "DemoRoad", "--device", "local", "--data", m_oBench.GetRoot().string(),
                                            "--kind", "road"};
        std::vector<char*> vecArgv;
        for (std::string& strArg : vecArgs)
        {
            vecArgv.push_back(strArg.data());
        }
        if (LandXmlToJbX::RunLandXmlImportCommand(static_cast<int>(vecArgv.size()), vecArgv.data()) != 0)
        {
            return;
        }
        CV::JobConfigI* poJobConfig = CV::ConfigContainerC::Instance()->GetActiveConfig()->GetJobConfig();
        poJobConfig->SetDevice(ODM::DEV_LocalMemory);
        poJobConfig->SetJobName(StringC(L"DemoRoad"));
        m_bDemoImported = poJobConfig->Open() && poJobConfig->GetDatabase() != nullptr;
    }

    GMP::RefCountPtrC<CV::RoadLayerC> Generated()
    {
        if (!m_spGenerated)
        {
            m_spGenerated = new CV::RoadLayerC();
            m_spGenerated->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(m_spCentreline.Get()));
            for (int i = 1; i < GENERATED_LINES; ++i)
            {
                const double dOffset = (i % 2 == 0 ? 1.0 : -1.0) * 0.5 * ((i + 1) / 2);
                m_spGenerated->AddStringline(
                    GMP::RefCountPtrC<KRT::StringlineC>(MakeStringline(static_cast<std::uint32_t>(i + 1), dOffset).Get()));
            }
            m_spGenerated->SetCentrelineId(1);
            m_spGenerated->SetCentreline(CV::ElementIdentityC(1, CV::ElementIdentityC::SD_RoadJob));
        }
        return m_spGenerated;
    }

    BenchJobC m_oBench;
    bool m_bDemoImported = false;
    CVT::ConverterC m_oConverter;
    CV::GpsRoadModelC* m_poRoadModel = nullptr;
    GBL::SurveyModelC* m_poSurveyModel = nullptr;
    GBL::MeasurementC m_oMeasurement;
    GMP::RefCountPtrC<CV::RoadStringlineC> m_spCentreline;
    GMP::RefCountPtrC<CV::RoadLayerC> m_spGenerated;
    GMP::RefCountPtrC<KRT::StringlineC> m_spDemoLine;
};

// A point beside a line at a distance along it.
GMP::Point3DC Beside(const KRT::StringlineC& oLine, double dDistance, double dOffset)
{
    GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
    oLine.ComputeAtDistance(dDistance, dOffset, 0.5, spResult);
    return spResult->GetPoint();
}

// Argument: the road (0 the demo road, its line L1 staked; 1 the generated layer of 200
// lines). The rover walks along the line 0.03 m beside it on the demo road and 3 m beside
// the centreline on the generated one, 0.4 m an epoch; the counter "designed" is the share
// of epochs that got a design height.
void BM_GnssEpoch(benchmark::State& oState)
{
    GnssRigC& oRig = GnssRigC::Instance();
    const bool bDemo = oState.range(0) == 0;
    const KRT::StringlineC* poLine = oRig.UseRoad(bDemo);
    if (poLine == nullptr)
    {
        oState.SkipWithError("the demo road did not import");
        return;
    }
    const double dOffset = bDemo ? 0.03 : 3.0;
    const double dLength = poLine->GetLength();
    const double dStart = std::min(20.0, 0.1 * dLength);
    double dDistance = dStart;
    oRig.PlaceRover(Beside(*poLine, dDistance, dOffset));
    GnssRigC::NextEpoch();
    size_t nEpochs = 0, nDesigned = 0;
    for (auto _ : oState)
    {
        oState.PauseTiming();
        dDistance = dDistance + 0.4 > dLength - dStart ? dStart : dDistance + 0.4;
        oRig.PlaceRover(Beside(*poLine, dDistance, dOffset));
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
BENCHMARK(BM_GnssEpoch)->ArgNames({"road"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
