/*
 * Adapts the road's map page to the tunnel methods. Setup sets the help page and the legend,
 * AddMapCtrls puts the delta value box on the map, and GetDefinedPoint places the design point in
 * the cross section. The active method, set-out model, wizard model and configuration are fetched
 * from the shared container at each call, so the answers follow whatever is active at that moment.
 */
#include "CVN_TunnelMapMeasController.h"

#include "ABLMap/MapDialogC.h"
#include "CVN_Layer.h"
#include "CVN_StakeModel.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CVN_TunnelPlotDeltaValueCtrl.h"
#include "CV_ConfigContainer.h"
#include "CV_PlotDeltaValueCtrl.h"
#include "CV_SetoutValueItems.h"
#include "GUI/MapSymbols.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
// The profile check, 551, has no constant because no branch here singles it out; it takes the
// paths left over by the others.
constexpr long METHOD_StakeFace = 51;
constexpr long METHOD_StakeProfile = 52;
constexpr long METHOD_ScanProfile = 552;
constexpr int ITEM_JumboOffset = 348;
constexpr int PLOT_DeltaValues = 1;

CV::ConfigContainerC* Container()
{
    return CV::ConfigContainerC::Instance();
}

// The face is drilled by its pattern: the jumbo's design point stands at its own offset.
bool IsDrillingPatternGuided(const TunnelObjectWizardModelC& oObjWizModel, short nGuidanceType)
{
    // All three must hold: the configured guidance type, and in the task both the jumbo guidance
    // and the drill pattern option.
    const TunnelTaskDataS& oTask = oObjWizModel.GetTunnelTask();
    return nGuidanceType == TunnelConfigModelC::JQ_DrillingPattern && oTask.bApplyJumboGuidance &&
           oTask.bDrillPatternOption;
}
} // namespace

TunnelMapMeasControllerC::TunnelMapMeasControllerC(ODM::DbDatabaseC* poRoadJobDatabase)
    : CV::RoadMapMeasControllerC(poRoadJobDatabase)
{
    // The scan measures no designed point.
    if (Container()->GetActiveSetoutMethodId() == METHOD_ScanProfile)
    {
        SetRedrawLock(false);
    }
}

TunnelMapMeasControllerC::~TunnelMapMeasControllerC() = default;

void TunnelMapMeasControllerC::Setup()
{
    CV::RoadMapMeasControllerC::Setup();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poMapDialog->SetHelpId(HELP_ID, 0);
    // The scan and the face's holes are measured without a prism: the target is where the
    // laser meets the rock.
    const long nMethod = Container()->GetActiveSetoutMethodId();
    if (nMethod == METHOD_ScanProfile || nMethod == METHOD_StakeFace)
        poMapDialog->SetLegendName(GUI::MB_Prism, "reflectorless target");
}

void TunnelMapMeasControllerC::AddMapCtrls()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poMapDialog->AddCtrl(CreatePlotCtrl(PLOT_DeltaValues));
}

GUI::BaseCtrlC* TunnelMapMeasControllerC::CreatePlotCtrl(int nPlotType)
{
    if (nPlotType != PLOT_DeltaValues)
    {
        return nullptr;
    }
    const auto* poObjWizModel = dynamic_cast<TunnelObjectWizardModelC*>(Container()->GetActiveObjectWizardModel());
    if (poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    poObjWizModel->GetSelectedLayer(spLayer);
    const auto* poLayer = dynamic_cast<const TunnelLayerC*>(spLayer.Get());
    // A selection without a layer, or with one that is not a tunnel layer, leaves the cast null
    // and so gets the road's box too. The null test must stay ahead of HasProfiles.
    if (Container()->GetActiveSetoutMethodId() == METHOD_StakeFace || poLayer == nullptr || !poLayer->HasProfiles())
    {
        return CV::RoadMapMeasControllerC::CreateMapCtrl(nPlotType);
    }
    return new TunnelPlotDeltaValueCtrlC();
}

void TunnelMapMeasControllerC::GetDefinedPoint(GMP::RefCountPtrC<GMP::Point3DC>& spPoint)
{
    // Set before any check, so that each early return below leaves the caller a newly made point
    // rather than a null pointer or the previous position.
    spPoint = GMP::RefCountPtrC<GMP::Point3DC>(new GMP::Point3DC());
    const CV::SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("poSetoutModel");
        return;
    }
    const auto* poObjWizModel = dynamic_cast<TunnelObjectWizardModelC*>(Container()->GetActiveObjectWizardModel());
    if (poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("poObjWizModel");
        return;
    }
    const auto* poCnfModel = dynamic_cast<TunnelConfigModelC*>(Container()->GetActiveRoadConfigModel());
    if (poCnfModel == nullptr)
    {
        UTL_ASSERT_TEXT("pCnfModel");
        return;
    }
    short nGuidanceType = TunnelConfigModelC::JQ_ParalellToAlign;
    // A failed read is only reported; the point is still placed.
    if (!poCnfModel->GetItemVal(TunnelConfigModelC::MI_nJumboGuidanceType, nGuidanceType))
    {
        UTL_ASSERT_TEXT("pCnfModel->GetItemVal((short)TunnelConfigModelC::MI_nJumboGuidanceType,nJumboGuidanceType)");
    }
    switch (GetPlotViewType())
    {
    // The plan view needs nothing of the tunnel's, so the road's own point is used; only the cross
    // section goes on below.
    case PV_Plan:
        CV::RoadMapMeasControllerC::GetDefinedPoint(spPoint);
        return;
    case PV_CrossSection:
        break;
    default:
        UTL_ASSERT_TEXT("false");
        return;
    }
    const long lMethod = Container()->GetActiveSetoutMethodId();
    // Beyond this test only the two stake-out methods remain, and only with a valid design
    // chainage. The check and the scan keep the new point as it is.
    if ((lMethod != METHOD_StakeFace && lMethod != METHOD_StakeProfile) ||
        !poSetoutModel->GetChainage(CV::MVI_DefSta).IsValid())
    {
        return;
    }
    KRT::ValueC oOffset = poSetoutModel->GetDouble(CV::MVI_DefHosPntStk);
    // The jumbo's offset replaces the stake offset only for the face, under pattern guidance and
    // when it is valid; otherwise the stake offset stands.
    if (lMethod == METHOD_StakeFace && IsDrillingPatternGuided(*poObjWizModel, nGuidanceType) &&
        poSetoutModel->GetDouble(ITEM_JumboOffset).IsValid())
    {
        oOffset = poSetoutModel->GetDouble(ITEM_JumboOffset);
    }
    // The shift is added to whichever offset was chosen: a shift of 1.20 with a stake offset of
    // 0.30 gives X 1.50, and with a jumbo offset of 0.45 it gives 1.65. The height is the same in
    // both cases.
    const KRT::ValueC oX = poSetoutModel->GetDouble(CV::MVI_DesHosShf) + oOffset;
    const KRT::ValueC oY = poSetoutModel->GetDouble(CV::MVI_DefHgt);
    // Both coordinates are set or neither, so a point never mixes a computed value with an initial
    // one.
    if (oX.IsValid() && oY.IsValid())
    {
        spPoint->SetX(oX.GetDbl());
        spPoint->SetY(oY.GetDbl());
    }
}
} // namespace CVN
