// The element selection model's update, which runs on every change of the defined
// chainage: the cross sections along the normal line, the lists and the default lines,
// for the selected layer and for all layers, on the demo road and on a generated road of
// five layers of 200 stringlines; the view-data screen's chainage step, the same work; and
// a step across the cross section on the element selection map.
#include "WindingStringline.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_JobConfig.h"
#include "CV_JobSelectionInfo.h"
#include "CV_Layer.h"
#include "CV_ModelManager.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadConfigModel.h"
#include "CV_ReferenceShiftModel.h"
#include "CV_RoadStringline.h"
#include "CV_SelectElementMapController.h"
#include "CV_SelectElementModel.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_SetoutModel.h"
#include "CV_TpsRoadModel.h"
#include "CV_ViewDataModel.h"

#include "ABL/AppSystemInfoC.h"
#include "Common/TextDatabaseC.h"
#include "LandXmlToJbX/ImportCommand.h"
#include "ODM/DbStorageC.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
constexpr int GENERATED_LAYERS = 5;
constexpr int GENERATED_LINES = 200;
constexpr int ELEMENTS = 60;
constexpr double STEP = 1.0;

// A line parallel to the generated centreline at an offset (positive right).
GMP::RefCountPtrC<CV::RoadStringlineC> MakeStringline(std::uint32_t ulId, double dOffset, double dHeight)
{
    GMP::RefCountPtrC<CV::RoadStringlineC> spLine = WindingRoad::MakeStringline(ulId, dOffset, dHeight, ELEMENTS);
    spLine->SetStringlineName("S" + std::to_string(ulId));
    return spLine;
}

// The road of the active road configuration, with the stake stringline method active
// and the road model that computes cross sections registered.
class SelectRigC
{
public:
    static SelectRigC& Instance()
    {
        static SelectRigC s_oRig;
        return s_oRig;
    }

    // The chainages run over the centreline's range; false when the road is missing.
    bool UseDemoRoad()
    {
        Wizard()->Reset(1);
        CV::JobSelectionInfoC::Instance()->SetUseAlignJob(true);
        if (!m_bDemoImported || !Wizard()->GetLayerFromDb() || Wizard()->GetLayerCount() == 0)
        {
            return false;
        }
        return UseChainageRange();
    }

    bool UseGeneratedRoad()
    {
        Wizard()->Reset(1);
        CV::JobSelectionInfoC::Instance()->SetUseAlignJob(false);
        for (const GMP::RefCountPtrC<CV::RoadLayerC>& spLayer : m_vecGenerated)
        {
            Wizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
        }
        return UseChainageRange();
    }

    // The next chainage along the range, turning back to the start at its end.
    KRT::ChainageC NextChainage()
    {
        m_dChainage = m_dChainage + STEP > m_dMax ? m_dMin : m_dChainage + STEP;
        return KRT::ChainageC(m_dChainage);
    }

    KRT::ChainageC MiddleChainage() const { return KRT::ChainageC(0.5 * (m_dMin + m_dMax)); }

    static CV::ObjectWizardModelC* Wizard() { return CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel(); }

private:
    SelectRigC()
    {
        // The map's keys and titles are texts.
        TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR);
        CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
        poContainer->GetActiveConfig()->GetSetoutMethodContainer()->SetActiveSetoutMethod(1);
        if (CV::ModelManagerC::Instance()->GetModel(CV::MODEL_Road) == nullptr)
        {
            CV::ModelManagerC::Instance()->AddModel(new CV::TpsRoadModelC(), CV::MODEL_Road);
        }
        ImportDemoRoad();
        for (int nLayer = 0; nLayer < GENERATED_LAYERS; ++nLayer)
        {
            GMP::RefCountPtrC<CV::RoadLayerC> spLayer(new CV::RoadLayerC());
            spLayer->SetName(StringC::FromUtf8("Layer " + std::to_string(nLayer)));
            const std::uint32_t ulFirst = static_cast<std::uint32_t>(nLayer * GENERATED_LINES + 1);
            for (int i = 0; i < GENERATED_LINES; ++i)
            {
                // Centreline first, then alternately left and right every 0.25 m.
                const double dOffset = (i % 2 == 0 ? 1.0 : -1.0) * 0.25 * ((i + 1) / 2);
                spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(
                    MakeStringline(ulFirst + static_cast<std::uint32_t>(i), dOffset, 100.0 - 0.1 * nLayer).Get()));
            }
            spLayer->SetCentrelineId(ulFirst);
            spLayer->SetCentreline(CV::ElementIdentityC(ulFirst, CV::ElementIdentityC::SD_RoadJob));
            m_vecGenerated.push_back(spLayer);
        }
    }

    ~SelectRigC() { std::filesystem::remove_all(m_oDir); }

    void ImportDemoRoad()
    {
        m_oDir = std::filesystem::temp_directory_path() / "bench-corvane-select";
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oDir.string());
        std::vector<std::string> vecArgs = {"fieldhost", "--import-landxml",
                                            std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-road.xml",
                                            "--job", "DemoRoad", "--device", "local", "--data", m_oDir.string(),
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

    bool UseChainageRange()
    {
        if (!Wizard()->SetSelectedLayer(0) || !Wizard()->GetChainageMinMax(m_dMin, m_dMax, 0))
        {
            return false;
        }
        m_dChainage = m_dMin;
        return true;
    }

    std::filesystem::path m_oDir;
    bool m_bDemoImported = false;
    std::vector<GMP::RefCountPtrC<CV::RoadLayerC>> m_vecGenerated;
    double m_dMin = 0.0;
    double m_dMax = 0.0;
    double m_dChainage = 0.0;
};

// Arguments: road (0 the demo road, 1 the generated one), all layers (0 or 1).
void BM_UpdateSelection(benchmark::State& oState)
{
    SelectRigC& oRig = SelectRigC::Instance();
    if (!(oState.range(0) == 0 ? oRig.UseDemoRoad() : oRig.UseGeneratedRoad()))
    {
        oState.SkipWithError("the road did not load");
        return;
    }
    CV::RoadConfigModelC* poRoadConfig = CV::ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    poRoadConfig->SetAllLayers(oState.range(1) != 0);
    GMP::RefCountPtrC<CV::SelectElementModelC> spModel(new CV::SelectElementModelC());
    size_t nItems = 0;
    for (auto _ : oState)
    {
        spModel->SetDefinedChainage(oRig.NextChainage());
        spModel->UpdateSelection(false, true);
        GMP::RefCountPtrC<CV::ListItemCollectionC> spList;
        spModel->FindSelectionEntry(spList, CV::SELTYPE_Stringline);
        nItems = spList->GetItemCount();
        benchmark::DoNotOptimize(nItems);
    }
    poRoadConfig->SetAllLayers(false);
    oState.counters["layers"] = static_cast<double>(SelectRigC::Wizard()->GetLayerCount());
    oState.counters["listed"] = static_cast<double>(nItems);
}
BENCHMARK(BM_UpdateSelection)
    ->ArgNames({"generated", "all_layers"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

// The view-data screen's F3: the chainage one step on, the cross sections there and the
// lines. Arguments as for BM_UpdateSelection.
void BM_ViewDataStep(benchmark::State& oState)
{
    SelectRigC& oRig = SelectRigC::Instance();
    if (!(oState.range(0) == 0 ? oRig.UseDemoRoad() : oRig.UseGeneratedRoad()))
    {
        oState.SkipWithError("the road did not load");
        return;
    }
    CV::RoadConfigModelC* poRoadConfig = CV::ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    poRoadConfig->SetAllLayers(oState.range(1) != 0);
    auto* poModel = new CV::ViewDataModelC();
    GUI::ModelHandlerC oHolder;
    oHolder.SetModel(poModel);
    poModel->SetLayerCollection(&SelectRigC::Wizard()->GetData()->m_oLayerCollection);
    poModel->SetChainageStep(KRT::ValueC(STEP));
    for (auto _ : oState)
    {
        poModel->SetChainage(oRig.NextChainage());
        poModel->StepForward();
        poModel->IntersectLayer();
        poModel->UpdateLineList();
        benchmark::DoNotOptimize(poModel->GetLineItemCount());
    }
    poRoadConfig->SetAllLayers(false);
    oState.counters["listed"] = static_cast<double>(poModel->GetLineItemCount());
}
BENCHMARK(BM_ViewDataStep)
    ->ArgNames({"generated", "all_layers"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1});
// One step of the element selection map across the cross section at a chainage in the
// middle of the road (F3, or F2 back from the right end): the selection moves, the plot is
// drawn anew and the lines and keys follow. Argument: road (0 the demo road, 1 the
// generated one).
void BM_SelectionMapStep(benchmark::State& oState)
{
    SelectRigC& oRig = SelectRigC::Instance();
    if (!(oState.range(0) == 0 ? oRig.UseDemoRoad() : oRig.UseGeneratedRoad()))
    {
        oState.SkipWithError("the road did not load");
        return;
    }
    GMP::RefCountPtrC<CV::SelectElementModelC> spModel(new CV::SelectElementModelC());
    spModel->SetDefinedChainage(oRig.MiddleChainage());
    spModel->UpdateSelection(false, true);
    spModel->SetActiveSelectionType(CV::SELTYPE_Stringline);
    CV::SelectElementMapControllerC oPage(spModel.Get(), false);
    oPage.Setup();
    oPage.OnMapDialogShown(CV::SelectElementMapControllerC::MAP_DLG_ID);
    if (oPage.GetPlotViewType() != CV::RoadBaseMapControllerC::PV_CrossSection)
    {
        oState.SkipWithError("the map does not show the cross section");
        return;
    }
    bool bRight = true;
    size_t nSteps = 0;
    for (auto _ : oState)
    {
        const CV::ElementIdentityC oBefore = oPage.GetSelectedLineId();
        bRight ? oPage.OnF3Pressed() : oPage.OnF2Pressed();
        if (oPage.GetSelectedLineId() == oBefore)
        {
            bRight = !bRight;
        }
        else
        {
            ++nSteps;
        }
    }
    oState.counters["steps"] = static_cast<double>(nSteps);
}
BENCHMARK(BM_SelectionMapStep)->ArgNames({"generated"})->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
// Opening the reference shift of the cross-slope method on the generated road: the cross
// sections of all five layers at a chainage copied, the design segment found and the
// first segment chosen. Beside it the element selection's update of all layers at the
// same chainage (counters open_us, update_us, ratio).
void BM_ReferenceShiftOpen(benchmark::State& oState)
{
    SelectRigC& oRig = SelectRigC::Instance();
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    CV::SetoutMethodContainerC* poMethods = poContainer->GetActiveConfig()->GetSetoutMethodContainer();
    if (!oRig.UseGeneratedRoad() || !poMethods->SetActiveSetoutMethod(3))
    {
        oState.SkipWithError("the road or the cross-slope method is missing");
        return;
    }
    CV::RoadConfigModelC* poRoadConfig = poContainer->GetActiveRoadConfigModel();
    poRoadConfig->SetAllLayers(true);
    // The segment between the centreline and the line 0.25 m right of it.
    CV::ObjectWizardModelC* poWizard = SelectRigC::Wizard();
    poWizard->SetSelectedLine(CV::ElementIdentityC(1, CV::ElementIdentityC::SD_RoadJob), CV::ObjectWizardModelC::LINE_LftXSlope);
    poWizard->SetSelectedLine(CV::ElementIdentityC(3, CV::ElementIdentityC::SD_RoadJob), CV::ObjectWizardModelC::LINE_RgtXSlope);
    GMP::RefCountPtrC<CV::SelectElementModelC> spSelection(new CV::SelectElementModelC());
    spSelection->SetDefinedChainage(oRig.MiddleChainage());
    spSelection->UpdateSelection(false, true);
    CV::CrossSectionsT& oSections = *poContainer->GetActiveSetoutModel()->GetCrossSections();
    oSections = *poWizard->GetCrossSectionCollection();
    int nEdges = 0;
    for (auto _ : oState)
    {
        GMP::RefCountPtrC<CV::ReferenceShiftModelC> spModel(new CV::ReferenceShiftModelC());
        nEdges = spModel->GetEdgeCount();
        benchmark::DoNotOptimize(nEdges);
    }
    constexpr int RUNS = 20;
    const auto oOpenStart = std::chrono::steady_clock::now();
    for (int n = 0; n < RUNS; ++n)
    {
        GMP::RefCountPtrC<CV::ReferenceShiftModelC> spModel(new CV::ReferenceShiftModelC());
        benchmark::DoNotOptimize(spModel->GetEdgeCount());
    }
    const auto oUpdateStart = std::chrono::steady_clock::now();
    for (int n = 0; n < RUNS; ++n)
    {
        spSelection->UpdateSelection(false, true);
    }
    const auto oEnd = std::chrono::steady_clock::now();
    const double dOpen = std::chrono::duration<double, std::micro>(oUpdateStart - oOpenStart).count() / RUNS;
    const double dUpdate = std::chrono::duration<double, std::micro>(oEnd - oUpdateStart).count() / RUNS;
    oSections.Clear();
    poRoadConfig->SetAllLayers(false);
    poMethods->SetActiveSetoutMethod(1);
    oState.counters["layers"] = static_cast<double>(poWizard->GetLayerCount());
    oState.counters["edges"] = static_cast<double>(nEdges);
    oState.counters["open_us"] = dOpen;
    oState.counters["update_us"] = dUpdate;
    oState.counters["ratio"] = dUpdate > 0.0 ? dOpen / dUpdate : 0.0;
}
BENCHMARK(BM_ReferenceShiftOpen)->Unit(benchmark::kMicrosecond);
} // namespace
