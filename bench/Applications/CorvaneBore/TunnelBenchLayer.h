#pragma once
// The tunnel layer the benchmarks measure on: a straight rising centreline of 10^4 m with
// its superelevation in a job, and 10^4 design profiles of 40 elements, one a metre, added
// in memory.
#include "CVN_Layer.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelLoader.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_ModelManager.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_TpsRoadModel.h"
#include "CV_RoadStringline.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "LandXmlToJbX/ConverterI.h"
#include "LandXmlToJbX/JobWriterC.h"
#include "ODM/DbDatabaseC.h"

#include <cmath>

namespace TunnelBench
{
constexpr int PROFILES = 10000;
constexpr int ELEMENTS = 40;
constexpr double SPACING = 1.0;

// The job's centreline and layer with its superelevation, the profiles added in memory.
inline GMP::RefCountPtrC<CVN::TunnelLayerC> TunnelLayer(ODM::DbDatabaseC& oJob)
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

// The demo tunnel as the import writes it into the job and the tunnel loader reads it;
// null when it cannot be had.
inline GMP::RefCountPtrC<CVN::TunnelLayerC> DemoLayer(ODM::DbDatabaseC& oJob)
{
    LandXmlToJbX::ConverterI* poConverter = CreateLandXmlJobConverter();
    const std::string strPath = std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-tunnel.xml";
    poConverter->SetInputFile(strPath.c_str());
    poConverter->SetTargetJob(&oJob, L"DemoTunnel");
    poConverter->SetReplaceDesign(true);
    poConverter->SetProgress(nullptr, LandXmlToJbX::ConverterI::KIND_TunnelJob);
    const bool bConverted = poConverter->Convert();
    poConverter->Release();
    CVN::TunnelLoaderC oLoader;
    KRT::LayerCollectionT oLayers;
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (!bConverted || !oLoader.LoadLayers(&oJob, oJob.GetJobPath(), oLayers, false) || oLayers.GetItemCount() == 0)
    {
        return GMP::RefCountPtrC<CVN::TunnelLayerC>();
    }
    oLayers.GetItem(0, spLayer);
    return spLayer.DynamicCast<CVN::TunnelLayerC>();
}
// The tunnel configuration from its defaults on a new road model, the check's method of
// that number active; the road model (the model manager owns it).
inline CV::TpsRoadModelC* UseTunnelMethod(long lMethod)
{
    if (auto* poConfig = dynamic_cast<CVN::TunnelConfigModelC*>(
            CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelConfiguration)))
    {
        poConfig->SetDefaults();
    }
    auto* poRoadModel = new CV::TpsRoadModelC();
    CV::ModelManagerC::Instance()->AddModel(poRoadModel, CV::MODEL_Road);
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    poContainer->SetCheckSetoutActive(true);
    poContainer->GetActiveConfig()->GetSetoutMethodContainer()->SetActiveSetoutMethod(lMethod);
    return poRoadModel;
}
} // namespace TunnelBench
