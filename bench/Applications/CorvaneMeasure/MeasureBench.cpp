// One record of the instrument through the measuring controller's whole path while
// tracking: the record filter, the survey model's conversion to the grid, the road
// model's update, the stake stringline method and the announcement of all items, on a
// layer of 50 and of 200 stringlines. Beside each figure the pacing of the updates
// (a record goes on at most every 250 ms). And F3: one measured point stored with its
// raw record and its set-out results into a measurement job. And the refresh of the
// measuring pages and the bull's-eye by the announcement of all items that follows every
// position update. And the measuring map page: one position update (tracking objects and
// the cross-section plot) and the SVG picture of the demo road's plan beside 10^4 points.
#include "WindingStringline.h"
#include "CV_AdditionalLayerInfo.h"
#include "CV_BullsEye.h"
#include "CV_InfoPageConfig.h"
#include "CV_RoadGeneralMeasDialog.h"
#include "CV_RoadInfoMeasDialog.h"
#include "CV_RoadOffsetsMeasDialog.h"
#include "CV_RoadStakeMeasDialog.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_JobConfig.h"
#include "CV_JobSelectionInfo.h"
#include "CV_Layer.h"
#include "CV_MeasController.h"
#include "CV_RoadMapMeasController.h"
#include "CV_ModelManager.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "CV_TpsRoadModel.h"
#include "Common/TextDatabaseC.h"
#include "GUI/ClockC.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "OBS/SubjectC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/OrlaCoreFacade.h"
#include "TPI/SimulatedInstrumentC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/PointStoreC.h"
#include "LandXmlToJbX/ImportCommand.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr double PACING_MS = 250.0;
constexpr int ELEMENTS = 120;

GMP::RefCountPtrC<CV::RoadStringlineC> MakeStringline(std::uint32_t ulId, double dOffset)
{
    return WindingRoad::MakeStringline(ulId, dOffset, 100.0, ELEMENTS);
}

// The measuring controller of the road configuration on its road model, outside any
// screen: only the path of a record is measured.
class BenchControllerC : public CV::MeasControllerC
{
public:
    BenchControllerC() : CV::MeasControllerC(false) {}
};

class MeasureRigC
{
public:
    static MeasureRigC& Instance()
    {
        static MeasureRigC s_oRig;
        return s_oRig;
    }

    void UseLayer(int nLines)
    {
        CV::ObjectWizardModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
        poModel->GetData()->m_oLayerCollection.Clear();
        poModel->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(Layer(nLines).Get()));
        // The task stakes the centreline.
        poModel->SetSelectedLayer(0);
        poModel->SetSelectedLine(CV::ElementIdentityC(1, CV::ElementIdentityC::SD_RoadJob), CV::ObjectWizardModelC::LINE_Mid);
        CV::ConfigContainerC::Instance()->GetActiveSetoutModel()->ResetData(0);
    }

    // The record of a sight to a point beside the centreline; each a new distance.
    long RecordAt(double dDistance) { return RecordBeside(*m_spCentreline, STATION, dDistance); }
    // The same beside another centreline, from a station set up for it.
    static long RecordBeside(const KRT::StringlineC& oCentreline, const GMP::Point3DC& oStation, double dDistance)
    {
        GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
        oCentreline.ComputeAtDistance(dDistance, 3.0, 0.5, spResult);
        const GMP::Point3DC oPoint = spResult->GetPoint();
        const double adOffsets[3] = {0.0, 0.0, 0.0};
        TPI::MeasDataC oRecord = TPI::SimulatedInstrumentC::Observe(
            {oStation.GetX(), oStation.GetY(), 100.0}, 1.6, 0.0, {oPoint.GetX(), oPoint.GetY(), oPoint.GetZ() + 1.8}, 1.8F, adOffsets);
        oRecord.m_nMode = TPI::MeasDataC::MODE_Tracking;
        return TPI::OrlaCoreFacade::AddRecord(oRecord);
    }

    BenchControllerC& Controller() { return *m_poController; }
    static void SetUpStation()
    {
        TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(STATION.GetX(), STATION.GetY(), 100.0, 3,
                                                                SensorData::PositionC::CK_Grid),
                                          1.6F, 0.0, StringC(L"ST"));
    }
    double GetLength() const { return m_spCentreline->GetLength(); }
    int GetUpdates() const { return m_oCounter.nCount; }

private:
    struct CounterS : OBS::CommandC
    {
        int nCount = 0;
        void Execute(long lCode, long) override { nCount += lCode == 5001 ? 1 : 0; }
    };
    inline static const GMP::Point3DC STATION{1e6 + 200.0, 2e6 + 200.0};

    MeasureRigC()
    {
        // The pages and the stake lines show texts of the road module, as on the controller.
        TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR);
        GUI::ClockC::Instance().SetVirtual(true);
        SetUpStation();
        auto* poRoadModel = new CV::TpsRoadModelC();
        CV::ModelManagerC::Instance()->AddModel(poRoadModel, CV::MODEL_Road);
        CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
        CV::SetoutMethodContainerC* poMethods = poContainer->GetActiveConfig()->GetSetoutMethodContainer();
        poMethods->SetActiveSetoutMethod(1);
        m_spCentreline = MakeStringline(1, 0.0);
        m_poController = new BenchControllerC();
        m_poController->SetModel(poRoadModel);
        poRoadModel->StartPositionUpdates();
        poMethods->GetActiveSetoutMethod()->Activate();
        poContainer->GetActiveSetoutModel()->GetNotifier().Attach(&m_oCounter);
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

    BenchControllerC* m_poController = nullptr;
    GMP::RefCountPtrC<CV::RoadStringlineC> m_spCentreline;
    std::map<int, GMP::RefCountPtrC<CV::RoadLayerC>> m_mapLayers;
    CounterS m_oCounter;
};

// Argument: lines of the layer. Every record comes a quarter second after the last
// update, so that each goes on.
void BM_TrackedRecord(benchmark::State& oState)
{
    MeasureRigC& oRig = MeasureRigC::Instance();
    oRig.UseLayer(static_cast<int>(oState.range(0)));
    double dDistance = 20.0;
    const int nUpdatesBefore = oRig.GetUpdates();
    for (auto _ : oState)
    {
        oState.PauseTiming();
        dDistance = dDistance + 0.4 > oRig.GetLength() - 10.0 ? 20.0 : dDistance + 0.4;
        const long lEvent = oRig.RecordAt(dDistance);
        GUI::ClockC::Instance().Advance(static_cast<int64_t>(PACING_MS));
        oState.ResumeTiming();
        oRig.Controller().OnSensorRecord(lEvent);
    }
    oState.counters["pacing_ms"] = PACING_MS;
    oState.counters["updates_per_record"] =
        static_cast<double>(oRig.GetUpdates() - nUpdatesBefore) / static_cast<double>(oState.iterations());
}
BENCHMARK(BM_TrackedRecord)->ArgNames({"lines"})->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// The demo road imported into a road job of a temporary data folder, its first layer
// the task's with the centreline staked, and the station set up beside its middle.
class DemoRoadC
{
public:
    DemoRoadC()
    {
        char szTemplate[] = "/tmp/corvane-measure-demo-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ABL::AppSystemInfoC::Instance()->SetDataFolder(m_strRoot);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        std::vector<std::string> vecArgs = {"fieldhost", "--import-landxml", std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-road.xml",
                                            "--job", "DemoRoad", "--device", "local", "--data", m_strRoot, "--kind", "road"};
        std::vector<char*> vecArgv;
        for (std::string& strArg : vecArgs)
        {
            vecArgv.push_back(strArg.data());
        }
        m_bReady = LandXmlToJbX::RunLandXmlImportCommand(static_cast<int>(vecArgv.size()), vecArgv.data()) == 0 && Open();
    }
    ~DemoRoadC()
    {
        CV::JobConfigI* poJobConfig = CV::ConfigContainerC::Instance()->GetActiveConfig()->GetJobConfig();
        poJobConfig->Close();
        poJobConfig->SetJobName(StringC());
        CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel()->Reset(1);
        std::filesystem::remove_all(m_strRoot);
    }
    DemoRoadC(const DemoRoadC&) = delete;
    DemoRoadC& operator=(const DemoRoadC&) = delete;

    bool IsReady() const { return m_bReady; }
    const KRT::StringlineC& Centreline() const { return *m_spCentreline; }
    const GMP::Point3DC& Station() const { return m_oStation; }
    size_t GetLineCount() const { return m_unLines; }

private:
    bool Open()
    {
        CV::JobConfigI* poJobConfig = CV::ConfigContainerC::Instance()->GetActiveConfig()->GetJobConfig();
        poJobConfig->SetJobName(StringC(L"DemoRoad"));
        if (!poJobConfig->Open())
        {
            return false;
        }
        CV::JobSelectionInfoC::Instance()->SetUseAlignJob(true);
        CV::ObjectWizardModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
        poModel->Reset(1);
        if (!poModel->GetLayerFromDb() || !poModel->SetSelectedLayer(0))
        {
            return false;
        }
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        poModel->GetSelectedLayer(spLayer);
        const auto* poRoadLayer = dynamic_cast<const CV::RoadLayerC*>(spLayer.Get());
        if (poRoadLayer == nullptr || !poRoadLayer->GetCentreline())
        {
            return false;
        }
        m_unLines = spLayer->GetStringlineCount();
        m_spCentreline = poRoadLayer->GetCentreline();
        poModel->SetSelectedLine(poRoadLayer->GetCentrelineIdentity(), CV::ObjectWizardModelC::LINE_Mid);
        CV::ConfigContainerC::Instance()->GetActiveSetoutModel()->ResetData(0);
        GMP::RefCountPtrC<KRT::Compute3DResultC> spMiddle;
        m_spCentreline->ComputeAtDistance(m_spCentreline->GetLength() / 2.0, -40.0, 0.0, spMiddle);
        m_oStation = spMiddle->GetPoint();
        TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(m_oStation.GetX(), m_oStation.GetY(), 100.0, 3,
                                                                SensorData::PositionC::CK_Grid),
                                          1.6F, 0.0, StringC(L"ST"));
        return true;
    }

    std::string m_strRoot;
    bool m_bReady = false;
    GMP::RefCountPtrC<KRT::StringlineC> m_spCentreline;
    GMP::Point3DC m_oStation;
    size_t m_unLines = 0;
};

// The same path on the demo road: a walk along its centreline, a record each quarter
// second.
void BM_TrackedRecordDemoRoad(benchmark::State& oState)
{
    MeasureRigC& oRig = MeasureRigC::Instance();
    DemoRoadC oRoad;
    if (!oRoad.IsReady())
    {
        oState.SkipWithError("the demo road could not be loaded");
        return;
    }
    const double dLength = oRoad.Centreline().GetLength();
    double dDistance = 5.0;
    const int nUpdatesBefore = oRig.GetUpdates();
    for (auto _ : oState)
    {
        oState.PauseTiming();
        dDistance = dDistance + 0.4 > dLength - 5.0 ? 5.0 : dDistance + 0.4;
        const long lEvent = MeasureRigC::RecordBeside(oRoad.Centreline(), oRoad.Station(), dDistance);
        GUI::ClockC::Instance().Advance(static_cast<int64_t>(PACING_MS));
        oState.ResumeTiming();
        oRig.Controller().OnSensorRecord(lEvent);
    }
    oState.counters["pacing_ms"] = PACING_MS;
    oState.counters["lines"] = static_cast<double>(oRoad.GetLineCount());
    oState.counters["updates_per_record"] =
        static_cast<double>(oRig.GetUpdates() - nUpdatesBefore) / static_cast<double>(oState.iterations());
    MeasureRigC::SetUpStation();
}
BENCHMARK(BM_TrackedRecordDemoRoad)->Unit(benchmark::kMillisecond);

// A measurement job of its own in a temporary data folder, current while it lives.
class MeasJobC
{
public:
    MeasJobC()
    {
        char szTemplate[] = "/tmp/corvane-measure-bench-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Meas"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &m_oJob, m_oJob.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
    }
    ~MeasJobC()
    {
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_strRoot);
    }
    MeasJobC(const MeasJobC&) = delete;
    MeasJobC& operator=(const MeasJobC&) = delete;
    // Points on a grid of 2 m around a place, in one transaction.
    bool AddPoints(int nCount, const GMP::Point3DC& oAround)
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        for (int i = 0; i < nCount; ++i)
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC::Format(L"P%d", i);
            oPoint.m_dEast = oAround.GetX() + 2.0 * (i % 100) - 100.0;
            oPoint.m_dNorth = oAround.GetY() + 2.0 * (i / 100) - 100.0;
            oPoint.m_dHeight = 100.0;
            m_oJob.StorePoint(oPoint);
        }
        oTransaction.Commit();
        return m_oJob.GetPointCount() >= static_cast<unsigned long>(nCount);
    }

private:
    std::string m_strRoot;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
};

// F3 after each measured record: the point, its raw record and the stringline results.
void BM_StorePoint(benchmark::State& oState)
{
    MeasureRigC& oRig = MeasureRigC::Instance();
    oRig.UseLayer(50);
    MeasJobC oJob;
    BenchControllerC& oController = oRig.Controller();
    oController.InitJobRecord();
    oController.GetPointStore()->Activate(true);
    double dDistance = 20.0;
    for (auto _ : oState)
    {
        oState.PauseTiming();
        dDistance = dDistance + 0.4 > oRig.GetLength() - 10.0 ? 20.0 : dDistance + 0.4;
        GUI::ClockC::Instance().Advance(static_cast<int64_t>(PACING_MS));
        oController.OnSensorRecord(oRig.RecordAt(dDistance));
        oState.ResumeTiming();
        if (!oController.StoreMeasurement())
        {
            oState.SkipWithError("the point was not stored");
            break;
        }
    }
}
BENCHMARK(BM_StorePoint)->Unit(benchmark::kMillisecond);

// Pages 19 to 22 as the measuring controller makes them, every line bound to the set-out
// model, the information page with all sixteen lines configured, and the stake page's
// bull's-eye on the screen.
class MeasuringPagesC
{
public:
    MeasuringPagesC()
    {
        CV::InfoPageConfigC* poConfig = CV::ConfigContainerC::Instance()->GetActiveInfoPageConfig();
        // The method's items in turn, as often as it takes to fill the page.
        const size_t nItems = poConfig == nullptr ? 0 : poConfig->GetInfoMaskItemCount();
        for (size_t un = 0, unItem = 0; un < CV::INFO_PAGE_LINES && unItem < 4 * nItems; ++unItem)
        {
            const long lItemId = poConfig->GetInfoMaskItem(unItem % nItems)->m_lCombolineId;
            const std::unique_ptr<GUI::BaseCtrlC> poLine(CV::BaseMeasDialogC::CreateInfoLineCtrl(lItemId));
            if (poLine != nullptr && poConfig->SetInfoLineId(static_cast<unsigned short>(un), lItemId))
            {
                ++un;
            }
        }
        for (CV::BaseMeasDialogC* poPage : {static_cast<CV::BaseMeasDialogC*>(&m_oGeneral), static_cast<CV::BaseMeasDialogC*>(&m_oOffsets)})
        {
            poPage->OnDialogCreated();
        }
        m_oStake.OnDialogCreated();
        m_oInfo.BuildDisplay();
        if (ABL::BullsEyeDrawCtrlC* poBullsEye = m_oStake.GetBullsEyeCtrl())
        {
            poBullsEye->OnShow();
        }
    }
    size_t GetLineCount() const
    {
        return m_oGeneral.GetCtrlCount() + m_oOffsets.GetCtrlCount() + m_oStake.GetCtrlCount() + m_oInfo.GetCtrlCount();
    }
    unsigned long GetPaintCount() const { return m_oStake.GetBullsEyeCtrl()->GetPaintCount(); }

private:
    CV::RoadGeneralMeasDialogC m_oGeneral;
    CV::RoadOffsetsMeasDialogC m_oOffsets;
    CV::RoadStakeMeasDialogC m_oStake;
    CV::RoadInfoMeasDialogC m_oInfo;
};

// One announcement of all items after a position update on a layer of 50 stringlines.
void BM_RefreshMeasuringPages(benchmark::State& oState)
{
    MeasureRigC& oRig = MeasureRigC::Instance();
    oRig.UseLayer(50);
    GUI::ClockC::Instance().Advance(static_cast<int64_t>(PACING_MS));
    oRig.Controller().OnSensorRecord(oRig.RecordAt(120.0));
    const MeasuringPagesC oPages;
    if (oPages.GetLineCount() < 30 || oRig.GetUpdates() == 0)
    {
        const std::string strError = "the pages (" + std::to_string(oPages.GetLineCount()) + " lines) or the values (" +
                                     std::to_string(oRig.GetUpdates()) + " updates) are missing";
        oState.SkipWithError(strError.c_str());
        return;
    }
    OBS::SubjectC& oNotifier = CV::ConfigContainerC::Instance()->GetActiveSetoutModel()->GetNotifier();
    const unsigned long ulPaintsBefore = oPages.GetPaintCount();
    for (auto _ : oState)
    {
        oNotifier.Notify(5001, 0);
    }
    oState.counters["lines"] = static_cast<double>(oPages.GetLineCount());
    oState.counters["paints_per_refresh"] =
        static_cast<double>(oPages.GetPaintCount() - ulPaintsBefore) / static_cast<double>(oState.iterations());
    oState.counters["pacing_ms"] = PACING_MS;
}
BENCHMARK(BM_RefreshMeasuringPages)->Unit(benchmark::kMicrosecond);
// The measuring screen's map page on the road the rig's task is on, set up as the
// measuring controller makes it, in the cross section.
class MeasuringMapC
{
public:
    explicit MeasuringMapC(int nView) : m_oPage(nullptr)
    {
        m_oPage.Setup();
        m_oPage.SetPlotViewType(nView, true);
        m_oPage.ActivatePlotView();
    }
    CV::RoadMapMeasControllerC& Page() { return m_oPage; }
    ABL::MapDialogC* Map() const
    {
        return dynamic_cast<ABL::MapDialogC*>(m_oPage.GetDialog(CV::RoadMapMeasControllerC::MAP_DLG_ID));
    }
    size_t GetDrawingCount() const
    {
        const auto* poGraphics =
            dynamic_cast<const ABL::GraphicsLayerC*>(Map()->GetLayer(CV::RoadBaseMapControllerC::LID_Graphics));
        return poGraphics == nullptr ? 0 : poGraphics->GetDrawingCount();
    }

private:
    CV::RoadMapMeasControllerC m_oPage;
};

// One position update of the map: the tracking objects and the cross-section plot drawn
// anew (the highlighting of the plan is left alone).
void MeasureMapUpdate(benchmark::State& oState, MeasuringMapC& oMap)
{
    if (oMap.GetDrawingCount() == 0)
    {
        oMap.Page().OnModelItemChanged(5001, 0);
    }
    for (auto _ : oState)
    {
        oMap.Page().OnModelItemChanged(5001, 0);
    }
    oState.counters["drawings"] = static_cast<double>(oMap.GetDrawingCount());
}

// Argument: lines of the generated layer.
void BM_MeasuringMapUpdate(benchmark::State& oState)
{
    MeasureRigC& oRig = MeasureRigC::Instance();
    oRig.UseLayer(static_cast<int>(oState.range(0)));
    GUI::ClockC::Instance().Advance(static_cast<int64_t>(PACING_MS));
    oRig.Controller().OnSensorRecord(oRig.RecordAt(120.0));
    MeasuringMapC oMap(CV::RoadBaseMapControllerC::PV_CrossSection);
    MeasureMapUpdate(oState, oMap);
}
BENCHMARK(BM_MeasuringMapUpdate)->ArgNames({"lines"})->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_MeasuringMapUpdateDemoRoad(benchmark::State& oState)
{
    MeasureRigC& oRig = MeasureRigC::Instance();
    DemoRoadC oRoad;
    if (!oRoad.IsReady())
    {
        oState.SkipWithError("the demo road could not be loaded");
        return;
    }
    GUI::ClockC::Instance().Advance(static_cast<int64_t>(PACING_MS));
    oRig.Controller().OnSensorRecord(MeasureRigC::RecordBeside(oRoad.Centreline(), oRoad.Station(), 60.0));
    {
        MeasuringMapC oMap(CV::RoadBaseMapControllerC::PV_CrossSection);
        MeasureMapUpdate(oState, oMap);
        oState.counters["lines"] = static_cast<double>(oRoad.GetLineCount());
    }
    MeasureRigC::SetUpStation();
}
BENCHMARK(BM_MeasuringMapUpdateDemoRoad)->Unit(benchmark::kMicrosecond);

// The additional layer information map as the extras command makes it, on the cross
// section of the rig's position.
class LayerInfoMapC
{
public:
    LayerInfoMapC() { m_oPage.Setup(); }
    CV::AdditionalLayerInfoMapControllerC& Page() { return m_oPage; }
    bool ShowsAnEdge() const
    {
        const auto* poMap = dynamic_cast<ABL::MapDialogC*>(m_oPage.GetDialog(CV::RoadMapMeasControllerC::MAP_DLG_ID));
        const auto* poLine = poMap == nullptr ? nullptr
                                              : dynamic_cast<const GUI::MultiTextValueCtrlC*>(
                                                    poMap->GetCtrl(CV::AdditionalLayerInfoMapControllerC::CTRL_LeftNode));
        return poLine != nullptr && poLine->GetItem(2) != nullptr && poLine->GetItem(2)->bNumber;
    }

private:
    CV::AdditionalLayerInfoMapControllerC m_oPage;
};

// Microseconds of one position update of a map page, over a run of updates.
template <class PageT> double UpdateMicroseconds(PageT& oPage, int nUpdates)
{
    const auto oStart = std::chrono::steady_clock::now();
    for (int n = 0; n < nUpdates; ++n)
    {
        oPage.OnModelItemChanged(5001, 0);
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - oStart).count() / nUpdates;
}

// One position update of the layer information: the edge selected again, its three lines
// and the cross-section plot with the edge drawn; beside it the measuring map's update on
// the same section (counters info_us, map_us, ratio).
void LayerInfoUpdate(benchmark::State& oState)
{
    LayerInfoMapC oInfo;
    oInfo.Page().OnModelItemChanged(5001, 0);
    if (!oInfo.ShowsAnEdge())
    {
        oState.SkipWithError("the layer information shows no edge");
        return;
    }
    for (auto _ : oState)
    {
        oInfo.Page().OnModelItemChanged(5001, 0);
    }
    constexpr int UPDATES = 200;
    MeasuringMapC oMap(CV::RoadBaseMapControllerC::PV_CrossSection);
    oMap.Page().OnModelItemChanged(5001, 0);
    const double dInfo = UpdateMicroseconds(oInfo.Page(), UPDATES);
    const double dMap = UpdateMicroseconds(oMap.Page(), UPDATES);
    oState.counters["info_us"] = dInfo;
    oState.counters["map_us"] = dMap;
    oState.counters["ratio"] = dMap > 0.0 ? dInfo / dMap : 0.0;
}

// Argument: lines of the generated layer.
void BM_AdditionalLayerInfoUpdate(benchmark::State& oState)
{
    MeasureRigC& oRig = MeasureRigC::Instance();
    oRig.UseLayer(static_cast<int>(oState.range(0)));
    GUI::ClockC::Instance().Advance(static_cast<int64_t>(PACING_MS));
    oRig.Controller().OnSensorRecord(oRig.RecordAt(120.0));
    LayerInfoUpdate(oState);
}
BENCHMARK(BM_AdditionalLayerInfoUpdate)->ArgNames({"lines"})->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_AdditionalLayerInfoUpdateDemoRoad(benchmark::State& oState)
{
    MeasureRigC& oRig = MeasureRigC::Instance();
    DemoRoadC oRoad;
    if (!oRoad.IsReady())
    {
        oState.SkipWithError("the demo road could not be loaded");
        return;
    }
    GUI::ClockC::Instance().Advance(static_cast<int64_t>(PACING_MS));
    oRig.Controller().OnSensorRecord(MeasureRigC::RecordBeside(oRoad.Centreline(), oRoad.Station(), 60.0));
    LayerInfoUpdate(oState);
    MeasureRigC::SetUpStation();
}
BENCHMARK(BM_AdditionalLayerInfoUpdateDemoRoad)->Unit(benchmark::kMicrosecond);

// The SVG picture of the demo road's plan beside a measurement job of 10^4 points.
void BM_MeasuringMapSvg(benchmark::State& oState)
{
    MeasureRigC::Instance();
    DemoRoadC oRoad;
    MeasJobC oJob;
    if (!oRoad.IsReady() || !oJob.AddPoints(10000, oRoad.Station()))
    {
        oState.SkipWithError("the demo road or the points are missing");
        return;
    }
    size_t nBytes = 0;
    {
        MeasuringMapC oMap(CV::RoadBaseMapControllerC::PV_Plan);
        oMap.Map()->ZoomToFullExtent();
        for (auto _ : oState)
        {
            nBytes = oMap.Map()->ToSvg().size();
        }
    }
    oState.counters["kilobytes"] = static_cast<double>(nBytes) / 1024.0;
    MeasureRigC::SetUpStation();
}
BENCHMARK(BM_MeasuringMapSvg)->Unit(benchmark::kMillisecond);
} // namespace
