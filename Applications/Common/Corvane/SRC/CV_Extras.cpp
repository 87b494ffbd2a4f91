/*
 * Carries out the extras commands that work without a screen and registers a factory for each. The
 * functions take the active set-out model, method or wizard model from the configuration container
 * and return early when one they need is missing. They then change the model, the method or the
 * road design's search state, and where a new result is needed they send the method CMD_RECOMPUTE
 * as the last step. The factory classes tie each function to its command id, which is how the
 * extras menu reaches it.
 */
#include "CV_Extras.h"

#include "CV_ConfigContainer.h"
#include "CV_ExtraMenuCommandFactory.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "UTL/Report.h"

namespace CV
{
void PlaceReferencePeg()
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    const ObjectWizardModelC* poObjWizModel = poContainer->GetActiveObjectWizardModel();
    if (poSetoutModel == nullptr || poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // This flag also steers the extras menu: while it is set, the rule RUN_ReferencePegFree
    // refuses, and SlopeNotPegged may block the slope commands.
    poSetoutModel->SetBool(MVI_ApplyRefPeg, true);
    poSetoutModel->SetDouble(MVI_DefHgtRefPeg, poSetoutModel->GetDouble(MVI_ActHgt));
    // The peg's offset is the measured one plus the wizard's reference offset: 2.50 measured and
    // 0.30 of reference offset give 2.80.
    poSetoutModel->SetDouble(MVI_DefHosRefPeg,
                             poSetoutModel->GetDouble(MVI_ActHosCatPnt) + KRT::ValueC(poObjWizModel->GetRefOffset()));
}

void CurrentAngleToAlign()
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
    SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    if (poMethod == nullptr || poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const KRT::ValueC oAngle = poSetoutModel->GetDouble(MVI_ActOffAngToCtl);
    // An invalid angle is refused before anything is written, so the defined angle keeps its
    // former value.
    if (!oAngle.IsValid())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poSetoutModel->SetDouble(MVI_DefOffAngToCtl, oAngle);
    // The notice follows the write, so an observer that reads the model in response finds the new
    // angle.
    poSetoutModel->GetNotifier().Notify(MVI_DefOffAngToCtl, 0);
    // In a check task the work ends with the stored angle; the recomputation below is for staking.
    if (poContainer->IsCheckSetoutActive())
    {
        return;
    }
    // Without a valid defined chainage the new angle is only stored. With one, the method hears of
    // the chainage first and recomputes after that.
    if (poSetoutModel->GetChainage(MVI_DefSta).IsValid())
    {
        poMethod->OnChainageChanged(false);
        poMethod->OnCommand(CMD_RECOMPUTE, 0);
    }
}

void EqualiseChainage()
{
    SetoutMethodI* poMethod = ConfigContainerC::Instance()->GetActiveSetoutMethod();
    if (poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poMethod->EqualiseChainage();
}

void ResetSlopeToDesign()
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
    if (poSetoutModel == nullptr || poMethod == nullptr)
    {
        return;
    }
    // The flag is cleared before the recomputation, which would otherwise still find the hand
    // slope switched on. Afterwards the rule RUN_HandSlopeNotPegged refuses until the flag is set
    // again.
    poSetoutModel->SetBool(MVI_SlpMan, false);
    poMethod->OnCommand(CMD_RECOMPUTE, 0);
}

namespace
{
void ResetLayerStringlines(const GMP::RefCountPtrC<KRT::LayerC>& spLayer)
{
    // The cast gives null both for an empty pointer and for a layer of another kind, so callers
    // may pass in whatever layer they got.
    if (auto* poLayer = dynamic_cast<RoadLayerC*>(spLayer.Get()))
    {
        poLayer->ResetStringlines();
    }
}

void ResetTaskSearch(const ObjectWizardModelC& oObjWizModel, bool bAllLayers)
{
    if (bAllLayers)
    {
        for (size_t unIndex = 0; unIndex < oObjWizModel.GetLayerCount(); ++unIndex)
        {
            GMP::RefCountPtrC<KRT::LayerC> spLayer;
            oObjWizModel.GetLayer(spLayer, unIndex);
            ResetLayerStringlines(spLayer);
        }
    }
    // The selected layer is reset whether or not all layers were asked for; with bAllLayers false
    // it is the only one.
    GMP::RefCountPtrC<KRT::LayerC> spSelected;
    oObjWizModel.GetSelectedLayer(spSelected);
    ResetLayerStringlines(spSelected);
    if (spSelected.Get() == nullptr)
    {
        return;
    }
    // The range states are held by the centreline itself and are cleared for the selected layer
    // only, even when the stringlines of all layers were reset.
    const GMP::RefCountPtrC<KRT::StringlineC> spCentreline = spSelected->GetCentreline();
    if (auto* poCentreline = dynamic_cast<RoadStringlineC*>(spCentreline.Get()))
    {
        poCentreline->ResetRangeStates();
    }
}
} // namespace

void ReinitialiseSearch()
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    const RoadConfigModelC* poRoadConfigModel = poContainer->GetActiveRoadConfigModel();
    if (poRoadConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Only the road configuration model is required. A missing wizard model or method skips its
    // own step without a report. The lines are reset before the method, so that its recomputation
    // starts from the cleared search.
    if (const ObjectWizardModelC* poObjWizModel = poContainer->GetActiveObjectWizardModel())
    {
        ResetTaskSearch(*poObjWizModel, poRoadConfigModel->GetAllLayers());
    }
    if (SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod())
    {
        poMethod->ResetState();
        poMethod->OnCommand(CMD_RECOMPUTE, 0);
    }
}

class ReinitialiseSearchFactoryC : public ExtrasFunctionFactoryC<&ReinitialiseSearch, XC_ReinitialiseSearch>
{
};
class EqualiseChainageFactoryC : public ExtrasFunctionFactoryC<&EqualiseChainage, XC_EqualiseChainage>
{
};
class ResetSlopeToDesignFactoryC : public ExtrasFunctionFactoryC<&ResetSlopeToDesign, XC_ResetSlopeToDesign>
{
};
class PlaceReferencePegFactoryC : public ExtrasFunctionFactoryC<&PlaceReferencePeg, XC_PlaceReferencePeg>
{
};
class CurrentAngleToAlignFactoryC : public ExtrasFunctionFactoryC<&CurrentAngleToAlign, XC_CurrentAngleToAlign>
{
};

namespace
{
// Registered with the framework's container from the library's load to its unload.
ReinitialiseSearchFactoryC s_oReinitialiseSearchFactory;
EqualiseChainageFactoryC s_oEqualiseChainageFactory;
ResetSlopeToDesignFactoryC s_oResetSlopeToDesignFactory;
PlaceReferencePegFactoryC s_oPlaceReferencePegFactory;
CurrentAngleToAlignFactoryC s_oCurrentAngleToAlignFactory;
} // namespace
} // namespace CV
