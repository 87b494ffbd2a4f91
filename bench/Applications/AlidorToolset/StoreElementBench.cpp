// An edited arc stored in the middle of a plan of 2000 elements with 500 cross sections,
// through the editor's screens: F1 of the arc's editor (the arc replaced with the
// following elements moved, the list's rows from the arc on built anew, the design
// written), beside the save of the same design alone, which the store is to cost little
// more than (the counters give both and their ratio). The map is not shown meanwhile and
// is drawn when it is: what showing it after each store costs is counted apart (map_ms,
// and the ratio of store and map to the save).
#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "CVE_AlignmentController.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorApplication.h"
#include "CVE_EditorModel.h"
#include "CVE_Menu.h"
#include "CVE_SegmentListIterator.h"
#include "CVE_XMLManager.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "UTL/Report.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <string>

namespace
{
constexpr int PLAN = 2000;
constexpr int SECTIONS = 500;
using App = CVE::CVEditorApplicationC;

void Press(const GUI::KeyC& oKey)
{
    GUI::AppManagerC::Instance().PressKey(oKey);
    GUI::AppManagerC::Instance().DispatchEvents();
}

// The editor on a new design whose plan alternates straights and arcs, its list open.
App* OpenLargePlan(const std::filesystem::path& oRoot)
{
    std::filesystem::remove_all(oRoot);
    TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR);
    ABL::AppSystemInfoC::Instance()->SetDataFolder(oRoot.string());
    ConfigSetArchiveC::SetSettingsFolder((oRoot / ABL::AppSystemInfoC::SETTINGS_FOLDER).string());
    // The following block is moved after every store.
    GUI::AppManagerC::Instance().SetModalAnswer([](const GUI::MessageDialogC& oBox) {
        return std::optional<GUI::KeyC>(oBox.GetMessageNumber() == 6142 ? GUI::KeyC::Function(0)
                                                                        : GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    });
    auto* poApp = new App();
    GUI::AppManagerC::Instance().StartApplication(poApp, App::APP_ID);
    GUI::AppManagerC::Instance().DispatchEvents();
    Press(GUI::KeyC::Select(1));
    Press(GUI::KeyC::Function(0));
    Press(GUI::KeyC::Text(StringC(L"Large")));
    Press(GUI::KeyC::Function(0));
    CVE::CVEditorModelC& oModel = *poApp->GetCVEModel();
    oModel.GetConfigModel()->m_bConfirmEndPoint = false;
    GMP::Point3DC oAt(0.0, 0.0);
    double dDirection = 0.0;
    for (int i = 0; i < PLAN; ++i)
    {
        if (i % 2 == 0)
        {
            GMP::LineC oLine;
            oLine.Create(oAt, dDirection, 10.0);
            oModel.m_pCenterLine->AppendSegment(&oLine);
            oAt = oLine.GetEndPoint();
            continue;
        }
        GMP::CircularArcC oArc;
        oArc.Create(oAt, dDirection, 500.0, 10.0, i % 4 == 1);
        oModel.m_pCenterLine->AppendSegment(&oArc);
        oAt = oArc.GetEndPoint();
        dDirection = oArc.GetEndDirection();
    }
    // Ten templates of three layers of twenty vertices, assigned in turn.
    CVE::XSectTableC& oTable = CVE::XMLManagerC::Instance()->GetTemplateStore();
    for (int nTemplate = 0; nTemplate < 10; ++nTemplate)
    {
        CVE::XSecTemplateC oTemplate;
        oTemplate.m_strName = StringC::Format(L"T%d", nTemplate);
        for (int nLayer = 0; nLayer < 3; ++nLayer)
        {
            CVE::XSecLayerC oLayer;
            oLayer.m_strName = StringC::Format(L"Layer %d", nLayer + 1);
            for (int v = -10; v < 10; ++v)
            {
                const double dOffset = v < 0 ? v : v + 1;
                oLayer.m_vecXSectsVertices.emplace_back(dOffset, -0.02 * std::abs(dOffset) - 0.3 * nLayer);
            }
            oLayer.RenameVertices();
            oTemplate.InsertLayer(oLayer);
        }
        oTable.AddTemplate(oTemplate);
    }
    const double dSpacing = oModel.m_pCenterLine->GetLength() / SECTIONS;
    for (int i = 0; i < SECTIONS; ++i)
    {
        oTable.AssignTemplate(i * dSpacing, oTable.GetTemplates()[static_cast<size_t>(i % 10)].get());
    }
    Press(GUI::KeyC::Select(CVE::MenuC::ENTRY_Horizontal));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    return poApp;
}

void BM_StoreElement(benchmark::State& oState)
{
    const std::filesystem::path oRoot = std::filesystem::temp_directory_path() / "bench-alidor-store";
    App* poApp = OpenLargePlan(oRoot);
    CVE::CVEditorModelC& oModel = *poApp->GetCVEModel();
    auto* poAlignment = dynamic_cast<CVE::AlignmentControllerC*>(poApp->GetController(App::CTL_Alignment));
    // Row 1000 is the arc element 999 in the middle of the plan.
    constexpr unsigned short ARC_ROW = PLAN / 2;
    double dOurs = 0.0;
    double dSave = 0.0;
    double dMap = 0.0;
    bool bWider = true;
    // The map as the surveyor saw it before the edits.
    poAlignment->UpdateMap();
    for (auto _ : oState)
    {
        oModel.m_poSegmentListIter->SetSelectedId(ARC_ROW);
        Press(GUI::KeyC::Function(2));
        Press(GUI::KeyC::Select(4));
        Press(GUI::KeyC::Function(0));
        // The arc's radius line: a new radius each time, so that it changes.
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down));
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down));
        Press(GUI::KeyC::Text(StringC(bWider ? L"520" : L"500")));
        bWider = !bWider;
        const auto oStart = std::chrono::steady_clock::now();
        Press(GUI::KeyC::Function(0));
        const auto oMapStart = std::chrono::steady_clock::now();
        const double dOne = std::chrono::duration<double>(oMapStart - oStart).count();
        poAlignment->UpdateMap();
        dMap += std::chrono::duration<double>(std::chrono::steady_clock::now() - oMapStart).count();
        const auto oSaveStart = std::chrono::steady_clock::now();
        CVE::XMLManagerC::Instance()->Save();
        dSave += std::chrono::duration<double>(std::chrono::steady_clock::now() - oSaveStart).count();
        oState.SetIterationTime(dOne);
        dOurs += dOne;
    }
    oState.counters["ours_ms"] = 1000.0 * dOurs / static_cast<double>(oState.iterations());
    oState.counters["save_ms"] = 1000.0 * dSave / static_cast<double>(oState.iterations());
    oState.counters["ratio"] = dOurs / dSave;
    oState.counters["map_ms"] = 1000.0 * dMap / static_cast<double>(oState.iterations());
    oState.counters["ratio_map"] = (dOurs + dMap) / dSave;
    GUI::AppManagerC::Instance().DeleteApplications();
    GUI::AppManagerC::Instance().SetModalAnswer({});
    CVE::XMLManagerC::DestroyInstance();
    std::filesystem::remove_all(oRoot);
}
BENCHMARK(BM_StoreElement)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
} // namespace
