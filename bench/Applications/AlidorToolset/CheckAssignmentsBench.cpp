// The check of the template assignments (F5 of the assignments page): 5000 assignments of 200
// templates of 3 layers of 20 vertices, each in the alignment's range and of the same layers
// as the one before, beside a plain loop that compares the same template pairs' vertex
// counts and offsets, in turns in one run (the counters give the ratio).
// The surveyor waits for it on every F5 and before every conversion.
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_XMLManager.h"
#include "GMP/LineC.h"
#include "GTK_GapRecord.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <memory>

namespace
{
constexpr int TEMPLATES = 200;
constexpr int ASSIGNMENTS = 5000;

CVE::XSecTemplateC Template(int nIndex)
{
    CVE::XSecTemplateC oTemplate;
    oTemplate.m_strName = StringC::Format(L"T%03d", nIndex);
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
        oTemplate.m_vecLayers.push_back(oLayer);
    }
    return oTemplate;
}

// A design of a 6 km plan from chainage 0 with its assignments every metre.
struct DesignS
{
    DesignS()
    {
        poModel = new CVE::CVEditorModelC();
        poModel->AddRef();
        poModel->SetConfigModel(new CVE::ConfigModelC());
        CVE::XMLManagerC::Instance()->SetEditorModel(poModel);
        poModel->m_pCenterLine = std::make_unique<GTK::GtkReference3DC>(5);
        const GMP::LineC oPlan(GMP::Point3DC(0, 0), GMP::Point3DC(6000, 0));
        poModel->m_pCenterLine->AppendSegment(&oPlan);
        CVE::XSectTableC& oStore = CVE::XMLManagerC::Instance()->GetTemplateStore();
        for (int i = 0; i < TEMPLATES; ++i)
        {
            oStore.AddTemplate(Template(i));
        }
        for (int i = 0; i < ASSIGNMENTS; ++i)
        {
            oStore.AssignTemplate(static_cast<double>(i), oStore.GetTemplates()[i % TEMPLATES].get());
        }
    }
    ~DesignS()
    {
        CVE::XMLManagerC::DestroyInstance();
        poModel->Release();
    }
    CVE::CVEditorModelC* poModel;
};

bool Check(CVE::CVEditorModelC& oModel)
{
    oModel.CheckAssignmentRange();
    GTK::GtkGapRecordC oResult;
    CVE::XMLManagerC::Instance()->GetTemplateStore().CheckAssignments(false, oResult);
    return !oModel.m_vCheckError.bCheckFailed && !oResult.m_bFailed;
}

// The same pairs looked at without the design's rules: vertex counts and offsets.
bool PlainCheck()
{
    const auto& vecAssignments = CVE::XMLManagerC::Instance()->GetTemplateStore().GetAssignments();
    bool bSame = true;
    for (size_t i = 1; i < vecAssignments.size(); ++i)
    {
        const CVE::XSecTemplateC& oBefore = *vecAssignments[i - 1].m_pTemplate;
        const CVE::XSecTemplateC& oAfter = *vecAssignments[i].m_pTemplate;
        bSame = bSame && oBefore.m_vecLayers.size() == oAfter.m_vecLayers.size();
        for (size_t k = 0; bSame && k < oBefore.m_vecLayers.size(); ++k)
        {
            const auto& vecA = oBefore.m_vecLayers[k].m_vecXSectsVertices;
            const auto& vecB = oAfter.m_vecLayers[k].m_vecXSectsVertices;
            bSame = vecA.size() == vecB.size();
            for (size_t v = 0; bSame && v < vecA.size(); ++v)
            {
                bSame = std::fabs(vecA[v].m_dOffset - vecB[v].m_dOffset) < 1e-4;
            }
        }
    }
    return bSame;
}

void BM_CheckAssignments(benchmark::State& oState)
{
    DesignS oDesign;
    using ClockT = std::chrono::steady_clock;
    double dOurs = 0.0;
    double dPlain = 0.0;
    for (auto _ : oState)
    {
        auto oStart = ClockT::now();
        benchmark::DoNotOptimize(Check(*oDesign.poModel));
        dOurs += std::chrono::duration<double, std::milli>(ClockT::now() - oStart).count();
        oStart = ClockT::now();
        benchmark::DoNotOptimize(PlainCheck());
        dPlain += std::chrono::duration<double, std::milli>(ClockT::now() - oStart).count();
    }
    const double dIterations = static_cast<double>(oState.iterations());
    oState.counters["ours_ms"] = dOurs / dIterations;
    oState.counters["plain_ms"] = dPlain / dIterations;
    oState.counters["ratio"] = dOurs / dPlain;
}
BENCHMARK(BM_CheckAssignments)->Unit(benchmark::kMillisecond);
} // namespace
