/*
 * Runs the define step of a rail task: it judges whether the definition is complete and ties the
 * define panel to the measuring and the gauge device. Much depends on the active method, either a
 * track method (101, 601) or a rule method (102, 602, 603) that works with the device.
 * UpdateFromConfig sets the rail and connects the device, and OnControllerDeactivated disconnects
 * it. When a controller opened from here closes, measured values and changed settings are taken
 * over. Task, method and configuration are shared objects, fetched anew from their managers where
 * they are needed.
 */
#include "CVL_RailDefineController.h"

#include "CVL_RailConfig.h"
#include "CVL_RailConfigModel.h"
#include "CVL_RailDefineDialog.h"
#include "CVL_RailLayer.h"
#include "CVL_RulesConnector.h"
#include "CVL_ShiftRailTabbedController.h"
#include "CVL_TaskOWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_GeneralRoutines.h"
#include "CV_ModelManager.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/AppC.h"
#include "UTL/Report.h"

#include <new>

namespace CVL
{
namespace
{
constexpr long BUTTONS_OK = 2;
constexpr long MSG_RAILS_UNSORTED = 0;
constexpr unsigned long TOK_RAILS_UNSORTED = 891;
constexpr long MSG_NO_TRACK = 6704;
constexpr unsigned long TOK_NO_TRACK = 468;
constexpr long MSG_INCOMPLETE = 6631;
// 465 of these texts says that a check needs a road or DTM job: the incomplete rail
// definition is told with the define panel's own text.
constexpr unsigned long TOK_INCOMPLETE = 2602;

long ActiveMethod()
{
    return CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId();
}

// Null when no task is active or the active one is of another kind.
TaskObjectWizardModelC* RailTask()
{
    return dynamic_cast<TaskObjectWizardModelC*>(CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel());
}

RailConfigModelC* RailConfigModel()
{
    return dynamic_cast<RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(RailConfigC::MODEL_RailConfiguration));
}

GMP::RefCountPtrC<RailLayerC> SelectedRailLayer(const CV::ObjectWizardModelC& oTask)
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    oTask.GetSelectedLayer(spLayer);
    // A missing layer, or one that is not a rail layer, gives an empty pointer, which callers must
    // test for.
    return GMP::RefCountPtrC<RailLayerC>(dynamic_cast<RailLayerC*>(spLayer.Get()));
}

bool IsTrackMethod(long lMethodId)
{
    return lMethodId == 101 || lMethodId == 601;
}
} // namespace

bool RailDefineControllerC::IsRuleMethod(long lMethodId)
{
    return lMethodId == 102 || lMethodId == 602 || lMethodId == 603;
}

RailDefineControllerC::RailDefineControllerC()
{
    CV::DefineDialogC* poDialog = CreateDefineDialog();
    poDialog->SetModel(GetModel());
    if (!AddDialog(CV::DLG_Define, poDialog, true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_Define, pDefineDialog,true)");
    }
}

RailDefineControllerC::~RailDefineControllerC() = default;

RailConfigC* RailDefineControllerC::GetRailConfig()
{
    return dynamic_cast<RailConfigC*>(CV::ConfigContainerC::Instance()->GetActiveConfig());
}

CV::DefineDialogC* RailDefineControllerC::CreateDefineDialog()
{
    SetTitle(CV::GetPanelTitle(CV::DLG_Define));
    return new RailDefineDialogC();
}

bool RailDefineControllerC::IsDefinitionComplete()
{
    const TaskObjectWizardModelC* poTask = RailTask();
    if (poTask == nullptr)
    {
        return false;
    }
    const long lMethod = ActiveMethod();
    // A rule method needs neither layer nor rail from the user here: UpdateFromConfig derives the
    // rail from the device's position.
    if (IsRuleMethod(lMethod))
    {
        return true;
    }
    if (!IsTrackMethod(lMethod))
    {
        return false;
    }
    const GMP::RefCountPtrC<RailLayerC> spLayer = SelectedRailLayer(*poTask);
    // A selected rail of -1 means that none is chosen yet.
    if (!spLayer || spLayer->HasFlags(RailLayerC::ST_Unchecked) || poTask->GetSelectedRail() == -1)
    {
        return false;
    }
    // Unknown rail sides only bring up a message; the definition still counts as complete.
    if (spLayer->HasFlags(RailLayerC::ST_RailSideUnknown))
    {
        CV::ShowMessage(MSG_RAILS_UNSORTED, TOK_RAILS_UNSORTED, BUTTONS_OK, 1);
    }
    return true;
}

void RailDefineControllerC::ShowDefinitionIncomplete()
{
    const TaskObjectWizardModelC* poTask = RailTask();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const GMP::RefCountPtrC<RailLayerC> spLayer = SelectedRailLayer(*poTask);
    if (!spLayer)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // An unchecked layer is told with its own text; the general one below covers the other cases,
    // such as a layer without a selected rail.
    if (spLayer->HasFlags(RailLayerC::ST_Unchecked))
    {
        CV::ShowMessage(MSG_NO_TRACK, TOK_NO_TRACK, BUTTONS_OK, 0);
        return;
    }
    CV::ShowMessage(MSG_INCOMPLETE, TOK_INCOMPLETE, BUTTONS_OK, 0);
}

bool RailDefineControllerC::UsesDefinedChainage()
{
    const long lMethod = ActiveMethod();
    // One track and one rule method use the defined chainage; 601, 602 and 603 do not.
    return lMethod == 101 || lMethod == 102;
}

bool RailDefineControllerC::InitChainageFromPosition()
{
    const long lMethod = ActiveMethod();
    // Of the five rail methods only 603 is left out; its rule chainage is taken from the
    // measurement in OnMeasuringClosed.
    return lMethod == 101 || lMethod == 102 || lMethod == 601 || lMethod == 602;
}

GUI::ControllerC* RailDefineControllerC::CreateShiftController()
{
    // A failed allocation gives null here instead of an exception, so the caller has to test the
    // result.
    return new (std::nothrow) ShiftRailTabbedControllerC();
}

void RailDefineControllerC::UpdateFromConfig()
{
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    const CV::ObjectWizardModelC* poModel = poContainer->GetActiveObjectWizardModel();
    CV::SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
    // The method's state belongs to the layer it was built on, so a selected layer other than the
    // remembered one resets it. Without a task, setout model or method there is nothing to reset.
    if (poModel != nullptr && poContainer->GetActiveSetoutModel() != nullptr && poMethod != nullptr &&
        poModel->GetSelectedLayerIndex() != m_nLayerIndex)
    {
        poMethod->ResetState();
        poMethod->Reset();
    }
    if (IsRuleMethod(ActiveMethod()))
    {
        TaskObjectWizardModelC* poTask = RailTask();
        if (poTask == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        // The device's reflector side seen along the chainage gives the rail it stands on.
        const bool bLeft = (poTask->GetRuleSensorPosition() == 1) != (poTask->GetChainageIncrement() == 1);
        // Rail 0 is the left one, 2 the right. Sensor position 1 with increment 1 makes both tests
        // true, hence equal, so bLeft is false and the rail is 2; position 1 with any other
        // increment gives 0.
        const int nRail = bLeft ? 0 : 2;
        poTask->SetUserSelectedRail(nRail);
        poTask->SetSelectedRail(nRail);
        RailConfigC* poConfig = GetRailConfig();
        if (poConfig == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        if (RulesConnectorC* poConnector = poConfig->GetRulesConnector())
        {
            // An open connection is kept, as this method can run again while the device is still
            // connected.
            if (!poConnector->IsConnected())
            {
                poConnector->Connect();
            }
            poConnector->SendCommandT();
        }
    }
    // Comes last, so that the base class works with the rail already set and the method already
    // reset.
    CV::DefineControllerC::UpdateFromConfig();
}

void RailDefineControllerC::SetFunctionKeys()
{
    // The base class has to go first: if F3 and F5 were cleared before it, it could set them
    // again.
    CV::DefineControllerC::SetFunctionKeys();
    if (ActiveMethod() == 603)
    {
        ClearFunctionKey(GUI::FKEY_F3);
        ClearFunctionKey(GUI::FKEY_F5);
        GUI::AppC::UpdateFunctionKeys();
    }
}

void RailDefineControllerC::OnDialogNotify(long lEventId, long lLineId)
{
    if (lEventId == RailDefineDialogC::NOTIFY_Reselect && lLineId == CV::DefineDialogC::LINE_Layer)
    {
        ReselectElements(true);
    }
    else if (lEventId == RailDefineDialogC::NOTIFY_ChainageDefined && lLineId == RailDefineDialogC::LINE_Chainage)
    {
        const CV::ObjectWizardModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
        KRT::ChainageC oChainage = poModel == nullptr ? KRT::ChainageC() : poModel->GetDefinedChainage();
        if (CheckChainageScope(oChainage))
        {
            OnScopeSelected(oChainage);
        }
    }
    // The base class gets every notification, including the two handled above.
    CV::DefineControllerC::OnDialogNotify(lEventId, lLineId);
}

void RailDefineControllerC::OnScopeSelected(const KRT::ChainageC& oChainage)
{
    CV::ObjectWizardModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poModel == nullptr)
    {
        return;
    }
    // The chainage must be in the task before the elements are reselected, and the panel is
    // updated last so that it shows the outcome.
    poModel->SetDefinedChainage(oChainage);
    ReselectElements(true);
    UpdateDialog();
}

void RailDefineControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId == CV::CTL_ID_ROAD_TABBED)
    {
        // Tested here because OnMeasuringClosed uses the task without a test of its own.
        if (RailTask() == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        OnMeasuringClosed(lExitCode);
    }
    CV::DefineControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    // The settings are opened from here and from the measuring as well: what was changed in
    // either is taken up when the step that opened them ends.
    TakeChangedSettings();
}

void RailDefineControllerC::OnMeasuringClosed(long lExitCode)
{
    if (lExitCode == CV::EC_KEY_ESC)
    {
        // With the present layer remembered, the next UpdateFromConfig sees no change of layer and
        // leaves the method's state alone.
        m_nLayerIndex = RailTask()->GetSelectedLayerIndex();
    }
    if (ActiveMethod() != 603)
    {
        return;
    }
    const CV::SetoutModelC* poSetoutModel = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The chainage the device was measured at becomes the task's rule chainage.
    const KRT::ChainageC oMeasured = poSetoutModel->GetChainage(CV::MVI_ActSta);
    auto* poDialog = dynamic_cast<RailDefineDialogC*>(GetDialog(CV::DLG_Define));
    // An invalid measured chainage leaves the task's rule chainage as it was. Otherwise the task
    // gets the value first, and only then is the panel's line initialised again.
    if (poDialog != nullptr && oMeasured.IsValid())
    {
        RailTask()->SetRuleChainage(oMeasured.GetValue());
        poDialog->InitCtrl(RailDefineDialogC::LINE_RuleChainage);
    }
}

void RailDefineControllerC::TakeChangedSettings()
{
    CV::ObjectWizardModelC* poTask = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    RailConfigModelC* poConfigModel = RailConfigModel();
    if (poTask == nullptr || poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if ((poConfigModel->GetChangeFlags() & RailConfigModelC::CF_DisableChainageCL) != 0)
    {
        // The track is classified anew: with or without its chainage centreline.
        poTask->Reset(0);
        if (!poTask->GetLayerFromDb())
        {
            UTL_ASSERT_TEXT("pWizardModel->GetLayerFromDb()");
        }
        UpdateDialog();
        // Cleared once the layer has been loaded again, so that the next controller to close does
        // not repeat the work.
        poConfigModel->UpdateChangeFlags(0, RailConfigModelC::CF_DisableChainageCL);
    }
    if ((poConfigModel->GetChangeFlags() & RailConfigModelC::CF_GaugeDeviceModel) == 0)
    {
        return;
    }
    RailConfigC* poConfig = GetRailConfig();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    RulesConnectorC* poConnector = poConfig->GetRulesConnector();
    // Only a rule method has a connection to renew. Under another method the flag is just cleared,
    // and UpdateFromConfig connects when a rule method is active.
    if (IsRuleMethod(ActiveMethod()) && poConnector != nullptr)
    {
        // The old device is released before the new one is connected. Model 0, GDM_None, leaves
        // the connector disconnected.
        poConnector->Disconnect();
        short nModel = 0;
        if (!poConfigModel->GetItemVal(RailConfigModelC::MI_nGaugeDeviceModel, nModel))
        {
            UTL_ASSERT_TEXT("pConfModel->GetItemVal(RailConfigModelC::MI_nGaugeDeviceModel,nValue)");
        }
        if (nModel != 0 && !poConnector->Connect())
        {
            UTL_ASSERT_TEXT("pRulesConnector->Connect()");
        }
    }
    poConfigModel->UpdateChangeFlags(0, RailConfigModelC::CF_GaugeDeviceModel);
}

void RailDefineControllerC::OnControllerDeactivated(long lExitCode)
{
    // The counterpart of connecting in UpdateFromConfig: leaving the step under a rule method
    // releases the device.
    if (IsRuleMethod(ActiveMethod()))
    {
        RailConfigC* poConfig = GetRailConfig();
        RulesConnectorC* poConnector = poConfig == nullptr ? nullptr : poConfig->GetRulesConnector();
        if (poConnector == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        if (!poConnector->Disconnect())
        {
            UTL_ASSERT_TEXT("pRulesConnector->Disconnect()");
        }
    }
    CV::DefineControllerC::OnControllerDeactivated(lExitCode);
}
} // namespace CVL
