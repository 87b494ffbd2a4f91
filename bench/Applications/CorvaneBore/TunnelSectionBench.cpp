// The tunnel profile at a position as every position update computes it: a layer of 10^4
// design profiles of 40 elements, turned by its superelevation, at random chainages;
// beside the 250 ms budget of a position update it must stay under 1 % of it.
#include "CVN_Layer.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelLoader.h"
#include "CV_Crosssection.h"
#include "CV_ModelManager.h"
#include "CV_RoadStringline.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "LandXmlToJbX/JobWriterC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <random>

namespace
{
constexpr int PROFILES = 10000;
constexpr int ELEMENTS = 40;
constexpr double SPACING = 1.0;
constexpr double BUDGET_MS = 250.0;

// The job's centreline and layer with its superelevation, the profiles added in memory.
GMP::RefCountPtrC<CVN::TunnelLayerC> TunnelLayer(ODM::DbDatabaseC& oJob)
{
    using D = LandXmlToJbX::LandXmlDesignC;
    D oDesign;
    D::AlignmentS oCentre;
    oCentre.strName = "CL";
    oCentre.dLength = PROFILES * SPACING;
    D::HzElementS oLine;
    oLine.dLength = oCentre.dLength;
    oLine.oEnd.dEast = oCentre.dLength;
    oCentre.vecHz.push_back(oLine);
    D::VtElementS oGrade;
    oGrade.dLength = oCentre.dLength;
    oGrade.dStartHeight = 100.0;
    oGrade.dStartGrade = oGrade.dEndGrade = 0.01;
    oCentre.vecVt.push_back(oGrade);
    oDesign.m_vecAlignments.push_back(oCentre);
    D::LayerS oLayer;
    oLayer.strName = "Lining";
    oLayer.strCentreline = "CL";
    oLayer.vecExcluded.push_back("CL");
    oLayer.bRotateProfiles = true;
    for (int n = 0; n <= 10; ++n)
        oLayer.vecSuperelevations.push_back({n * PROFILES * SPACING / 10.0, 0.02 * (n % 3), 0.0, 1.0});
    oDesign.m_vecLayers.push_back(oLayer);
    LandXmlToJbX::JobWriterC(oJob).WriteRoadDesign(oDesign, nullptr);

    CVN::TunnelLoaderC oLoader;
    KRT::LayerCollectionT oLayers;
    oLoader.LoadLayers(&oJob, oJob.GetJobPath(), oLayers, false);
    GMP::RefCountPtrC<KRT::LayerC> spLoaded;
    oLayers.GetItem(0, spLoaded);
    GMP::RefCountPtrC<CVN::TunnelLayerC> spLayer = spLoaded.DynamicCast<CVN::TunnelLayerC>();
    for (int n = 0; n < PROFILES; ++n)
    {
        GMP::RefCountPtrC<CV::RoadStringlineC> spProfile(new CV::RoadStringlineC());
        spProfile->SetUniqueId(static_cast<std::uint32_t>(1000 + n));
        spProfile->SetStartChainage(n * SPACING);
        GMP::RefCountPtrC<GMP::PolycurveC> spCurve(new GMP::Polyline2DC());
        const double dWidth = 5.0 + 0.001 * (n % 11);
        for (int k = 0; k < ELEMENTS; ++k)
        {
            const double a0 = M_PI * (1.0 - k / double(ELEMENTS)), a1 = M_PI * (1.0 - (k + 1) / double(ELEMENTS));
            spCurve->AddSegment(GMP::LineC(GMP::Point3DC(dWidth * std::cos(a0), 1.0 + dWidth * std::sin(a0)),
                                           GMP::Point3DC(dWidth * std::cos(a1), 1.0 + dWidth * std::sin(a1))));
        }
        spProfile->SetProfileCurve(spCurve);
        spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(spProfile.Get()));
    }
    return spLayer;
}

void BM_TunnelSection(benchmark::State& oState)
{
    const std::filesystem::path oDir = std::filesystem::temp_directory_path() / "bench-tunnel-section";
    std::filesystem::remove_all(oDir);
    ODM::DbStorageC::SetDataRoot(oDir.string());
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    ODM::DbDatabaseC oJob(&oConnection);
    oJob.OpenJob(StringC(L"Tunnel"), ODM::DbDatabaseC::OM_OpenOrCreate);
    const GMP::RefCountPtrC<CVN::TunnelLayerC> spLayer = TunnelLayer(oJob);
    auto* poConfig = dynamic_cast<CVN::TunnelConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelConfiguration));
    if (!spLayer || poConfig == nullptr)
    {
        oState.SkipWithError("no tunnel layer");
        return;
    }
    poConfig->SetDefaults();
    std::mt19937 oRandom(7);
    std::uniform_real_distribution<double> oChainage(0.0, PROFILES * SPACING);
    size_t nNodes = 0;
    const auto oStart = std::chrono::steady_clock::now();
    for (auto _ : oState)
    {
        const double c = oChainage(oRandom);
        CV::CrossSectionC oSection;
        spLayer->ComputeCrossSection(GMP::LineC(GMP::Point3DC(c, 5.0), GMP::Point3DC(c, -5.0)), KRT::ChainageC(c), oSection);
        nNodes += oSection.GetNodeCount();
        benchmark::DoNotOptimize(oSection);
    }
    oState.counters["nodes_per_section"] = static_cast<double>(nNodes) / static_cast<double>(oState.iterations());
    const double dMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - oStart).count() /
                       static_cast<double>(oState.iterations());
    // The share of a position update's budget one section takes, in percent (under 1).
    oState.counters["budget_percent"] = 100.0 * dMs / BUDGET_MS;
    oJob.Close();
    oConnection.Close();
    std::filesystem::remove_all(oDir);
}
BENCHMARK(BM_TunnelSection)->Unit(benchmark::kMicrosecond);
} // namespace
