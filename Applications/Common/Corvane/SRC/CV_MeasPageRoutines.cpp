/*
 * Helpers that bind lines to models, read the stake settings and tell which set-out method is
 * active. Where a routine needs the active models or method, it asks ConfigContainerC at each
 * call, so nothing is cached here and a changed method takes effect at once.
 */
#include "CV_MeasPageRoutines.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadModel.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "ABL/AppSystemInfoC.h"
#include "ABL/SurveyModelC.h"
#include "GUI/ModelHandlerC.h"
#include "UTL/Report.h"

namespace CV
{
bool BindToSetoutModel(GUI::ModelHandlerC& oHandler, GUI::ModelC* poModel, OBS::ObserverC& oLink)
{
    auto* poSetoutModel = dynamic_cast<SetoutModelC*>(poModel);
    // The qualified name calls the base SetModel even when the handler's class overrides it, so
    // such an override can use this routine without calling itself.
    if (poSetoutModel == nullptr || !oHandler.GUI::ModelHandlerC::SetModel(poSetoutModel))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    poSetoutModel->GetNotifier().Attach(&oLink);
    return true;
}

void ReadStakeMode(const RoadConfigModelC& oRoadCfgModel, short& nStakeMode)
{
    if (!oRoadCfgModel.GetItemVal(RoadConfigModelC::MI_nStakeModeType, nStakeMode))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nStakeModeType,nStakeMode)");
    }
}

void ReadOrientationType(const RoadConfigModelC& oRoadCfgModel, short& nOrientation)
{
    if (QuerySystemState(1))
    {
        if (!oRoadCfgModel.GetItemVal(RoadConfigModelC::MI_nGPSOrientateType, nOrientation))
        {
            UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nGPSOrientateType,nOrientation)");
        }
    }
    else if (!oRoadCfgModel.GetItemVal(RoadConfigModelC::MI_nTPSOrientateType, nOrientation))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nTPSOrientateType,nOrientation)");
    }
}

bool ReadStakeDifferenceInputs(StakeDifferenceInputsC& oInputs)
{
    const ConfigContainerC* poContainer = ConfigContainerC::Instance();
    oInputs.poRoadCfgModel = poContainer->GetActiveRoadConfigModel();
    oInputs.poSetoutModel = poContainer->GetActiveSetoutModel();
    // On false one pointer may still be set, and the mode and orientation have not been read, so
    // the result must be tested before any field is used.
    if (oInputs.poRoadCfgModel == nullptr || oInputs.poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ReadStakeMode(*oInputs.poRoadCfgModel, oInputs.nStakeMode);
    ReadOrientationType(*oInputs.poRoadCfgModel, oInputs.nOrientation);
    return true;
}

bool IsOnSecondSide(const KRT::ValueC& oValue, short nOrientation)
{
    if (!oValue.IsValid())
    {
        return false;
    }
    // A value of 0.2 gives true for ORIENTATE_ToStation and false for any other orientation; -0.2
    // gives the reverse. Exactly 0.0 is on the first side in both cases.
    return nOrientation == RoadConfigModelC::ORIENTATE_ToStation ? oValue.GetDbl() > 0.0 : oValue.GetDbl() < 0.0;
}

bool IsCrownSetoutMethodActive()
{
    const long lMethodId = ConfigContainerC::Instance()->GetActiveSetoutMethodId();
    return lMethodId == 5 || lMethodId == 505;
}

GUI::ComboLineCtrlC* CreateFrameworkLine(unsigned short unLineId, GUI::ModelC* poModel)
{
    const auto* poRoadModel = dynamic_cast<const RoadModelC*>(poModel);
    if (poRoadModel == nullptr)
    {
        return nullptr;
    }
    return ABL::AppSystemInfoC::Instance()->CreateComboLine(unLineId, ABL::AppSystemInfoC::FRAMEWORK_APPL,
                                                            poRoadModel->GetSurveyModel());
}

bool IsLayerSetoutMethodActive()
{
    const long lMethodId = ConfigContainerC::Instance()->GetActiveSetoutMethodId();
    return lMethodId == 6 || lMethodId == 506;
}
double GetSelectedLayerStart(const ObjectWizardModelC& oObjWizModel)
{
    double dChainStart = 0.0;
    if (!oObjWizModel.GetChainageBegin(dChainStart, static_cast<size_t>(oObjWizModel.GetSelectedLayerIndex())))
    {
        UTL_ASSERT_TEXT("poObjWizModel->GetChainageBegin(dChainStart, poObjWizModel->GetSelectedLayerIndex())");
        // GetChainageBegin writes the undefined double into its argument before it fails, so the
        // 0.0 from the declaration is gone and has to be set again.
        dChainStart = 0.0;
    }
    return dChainStart;
}

bool RecomputeActiveSetoutMethod()
{
    SetoutMethodI* poMethod = ConfigContainerC::Instance()->GetActiveSetoutMethod();
    if (poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    poMethod->OnCommand(CMD_RECOMPUTE, 0);
    return true;
}
GMP::RefCountPtrC<KRT::StringlineC> GetSelectedCentreline()
{
    ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poObjWizModel != nullptr)
    {
        poObjWizModel->GetSelectedLayer(spLayer);
    }
    // A null layer and a layer of another class both cast to null, so this one test covers a
    // missing wizard model, a missing selection and a layer that is no road layer.
    const auto* poRoadLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get());
    return poRoadLayer == nullptr ? GMP::RefCountPtrC<KRT::StringlineC>() : poRoadLayer->GetCentreline();
}
} // namespace CV
