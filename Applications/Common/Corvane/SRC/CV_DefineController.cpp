/*
 * Runs the step in which the job is defined and leads from it into measuring. Setup creates the
 * child controllers and loads the tasks; F1 brings the set-out model and method into line with the
 * definition and starts measuring, directly or by way of a second panel. OnActiveControllerClosed
 * receives every child that closes and decides whether it is kept, removed or followed by another.
 * The extend-lines setting and the working corridor are remembered across measuring, so that
 * OnMeasuringClosed can tell whether the selection has to be renewed.
 */
#include "CV_DefineController.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_ControllerIds.h"
#include "CV_DefineDialog.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadConfigModel.h"
#include "CV_SaveTaskController.h"
#include "CV_SelectElementModel.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "CV_TaskMgmtController.h"
#include "GUI/AppC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_CONFIG_TOK = 5116;
constexpr unsigned long K_SHIFT_TOK = 611;
constexpr unsigned long K_SAVE_TOK = 612;
constexpr unsigned long K_TASKS_TOK = 613;
constexpr unsigned long K_RESELECT_TOK = 514;
constexpr unsigned long TOK_SHIFT_AND_SCALE = 929;
constexpr unsigned long TOK_SHIFT = 890;
constexpr unsigned long TOK_SCALE = 928;
constexpr long SO_CheckDtm = 507;
constexpr long NOTIFY_ExtendLine = 5007;
constexpr int RESET_Shift = 2;

ConfigContainerC* Container()
{
    return ConfigContainerC::Instance();
}

GUI::FKeyDef KeyOf(long lModule, unsigned long ulToken, bool bEnabled = true)
{
    GUI::FKeyDef vFKey;
    UTL_VERIFY(vFKey.strLable.LoadTxt(lModule, ulToken));
    vFKey.bEnabled = bEnabled;
    return vFKey;
}

// Callers preset bExtendLine with the value they compare against and test the result first, so a
// failed read counts as no change.
bool ReadExtendLine(const RoadConfigModelC& oRoadCfgModel, bool& bExtendLine)
{
    if (!oRoadCfgModel.GetItemVal(RoadConfigModelC::MI_bExtendLine, bExtendLine))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bExtendLine,bExtendLine)");
        return false;
    }
    return true;
}
} // namespace

DefineControllerC::DefineControllerC()
    : m_oConfigObserver(this, &DefineControllerC::OnConfigEvent), m_oDialogObserver(this, &DefineControllerC::OnDialogEvent)
{
    if (const RoadConfigModelC* poRoadCfgModel = Container()->GetActiveRoadConfigModel())
    {
        if (!poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bExtendLine, m_bExpandLines))
        {
            UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bExtendLine,m_bExpandLines)");
            // When the setting cannot be read, lines count as extended.
            m_bExpandLines = true;
        }
    }
    auto* poModel = new SelectElementModelC();
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
}

DefineControllerC::~DefineControllerC() = default;

void DefineControllerC::Execute(long, long)
{
}

// The constructor sets a SelectElementModelC as the model. The cast yields null if there is none
// or it is of another type, and the callers test for that.
SelectElementModelC* DefineControllerC::GetSelectionModel() const
{
    return dynamic_cast<SelectElementModelC*>(GetModel());
}

void DefineControllerC::GetCentreline(GMP::RefCountPtrC<KRT::StringlineC>& spCentreline)
{
    // Emptied first, so that a centreline the caller still holds does not survive when no road
    // layer is selected.
    spCentreline = GMP::RefCountPtrC<KRT::StringlineC>();
    const ObjectWizardModelC* poModel = Container()->GetActiveObjectWizardModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poModel != nullptr)
    {
        poModel->GetSelectedLayer(spLayer);
    }
    if (const auto* poRoadLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get()))
    {
        spCentreline = poRoadLayer->GetCentreline();
    }
}

bool DefineControllerC::CheckSelection()
{
    return true;
}

// With this answer Setup and OnDialogNotify leave the chainage as it is instead of projecting the
// position.
bool DefineControllerC::InitChainageFromPosition()
{
    return false;
}

bool DefineControllerC::IsShiftApplied()
{
    const ObjectWizardModelC* poObjWizModel = Container()->GetActiveObjectWizardModel();
    if (poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // A shift in one direction is enough.
    return poObjWizModel->GetApplyShiftHoriz() || poObjWizModel->GetApplyShiftVert();
}

void DefineControllerC::UpdateDialog()
{
    if (GUI::BaseDialogC* poDialog = GetDialog(DLG_Define))
    {
        poDialog->UpdateCtrls();
    }
}

void DefineControllerC::Setup()
{
    ObjectWizardModelC* poObjWizModel = Container()->GetActiveObjectWizardModel();
    if (poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The add-ons' models restore their own task settings here.
    poObjWizModel->LoadExtraDefaults();
    ConfigI* poConfig = Container()->GetActiveConfig();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Every application's configuration measures; CONT holds back when its controller is missing.
    if (GUI::ControllerC* poMeasController = poConfig->CreateMeasController();
        poMeasController != nullptr && !AddController(CTL_ID_ROAD_TABBED, poMeasController))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_ROAD_TABBED, poConfig->CreateMeasController())");
    }
    if (!AddController(CTL_ID_CONFIGURATION, poConfig->CreateConfigurationController()))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_CONFIGURATION, poConfig->CreateConfigurationController())");
    }
    // The tasks have to be loaded before the keys are set, because SetFunctionKeys enables F4 by
    // the number of tasks.
    poObjWizModel->LoadAllTasks(true);
    SetFunctionKeys();
    if (InitChainageFromPosition())
    {
        SetChainageFromPosition(false);
    }
    // The base setup comes last, when the child controllers, the tasks and a chainage taken from
    // the position are already in place.
    SelectScopeControllerC::Setup();
}

void DefineControllerC::SetFunctionKeys()
{
    const ObjectWizardModelC* poObjWizModel = Container()->GetActiveObjectWizardModel();
    SetFunctionKey(GUI::FKEY_F1, KeyOf(0, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_SHIFT_F2, KeyOf(0, K_CONFIG_TOK));
    if (OffersReselectElements())
    {
        SetFunctionKey(GUI::FKEY_SHIFT_F5, KeyOf(ODM::DbApplicationC::AT_Corvane, K_RESELECT_TOK));
    }
    else
    {
        ClearFunctionKey(GUI::FKEY_SHIFT_F5);
    }
    SetFunctionKey(GUI::FKEY_F3, KeyOf(ODM::DbApplicationC::AT_Corvane, K_SHIFT_TOK));
    SetFunctionKey(GUI::FKEY_F5, KeyOf(ODM::DbApplicationC::AT_Corvane, K_SAVE_TOK));
    // F4 is disabled when there are no tasks to manage. Without a model the number is unknown and
    // the key stays enabled.
    SetFunctionKey(GUI::FKEY_F4, KeyOf(ODM::DbApplicationC::AT_Corvane, K_TASKS_TOK,
                                 poObjWizModel == nullptr || poObjWizModel->GetTaskCount() != 0));
    GUI::AppC::UpdateFunctionKeys();
}

// Projects the position on the layer and stores the resulting chainage in one of two places: the
// set-out model for measuring, or the wizard model for the definition.
void DefineControllerC::SetChainageFromPosition(bool bToSetoutModel)
{
    SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod();
    ObjectWizardModelC* poObjWizModel = Container()->GetActiveObjectWizardModel();
    if (poMethod == nullptr || poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    KRT::ChainageC oChainage;
    poMethod->ProjectOnLayer(oChainage);
    if (bToSetoutModel)
    {
        // When checking, the defined chainage in the set-out model is left as it is.
        if (Container()->IsCheckSetoutActive())
        {
            return;
        }
        SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
        if (poSetoutModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        poSetoutModel->SetChainage(MVI_DefSta, oChainage);
        return;
    }
    // The projection's result is stored even when it is invalid, which replaces an older chainage;
    // only a valid one goes on to select a scope.
    poObjWizModel->SetDefinedChainage(oChainage);
    if (oChainage.IsValid())
    {
        OnScopeSelected(oChainage);
    }
}

void DefineControllerC::ReselectElements(bool bReset)
{
    if (SelectElementModelC* poModel = GetSelectionModel())
    {
        poModel->UpdateSelection(bReset, true);
    }
}

void DefineControllerC::AttachDialogSubject(OBS::SubjectC* poSubject)
{
    // The controller can be activated repeatedly; this test keeps the observer from being attached
    // a second time to the same subject.
    if (poSubject != nullptr && !m_oDialogObserver.IsAttachedTo(poSubject))
    {
        poSubject->Attach(&m_oDialogObserver);
    }
}

// Called by F1 before the method is used, so that results and shifts from former settings are not
// carried into measuring.
void DefineControllerC::UpdateFromConfig()
{
    SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod();
    const RoadConfigModelC* poRoadCfgModel = Container()->GetActiveRoadConfigModel();
    bool bExtendLine = m_bExpandLines;
    // m_bExpandLines is only compared here and not updated. OnMeasuringClosed needs the old value
    // to notice the same change and renew the selection.
    if (poMethod != nullptr && poRoadCfgModel != nullptr && ReadExtendLine(*poRoadCfgModel, bExtendLine) &&
        bExtendLine != m_bExpandLines)
    {
        poMethod->ResetState();
    }
    ObjectWizardModelC* poObjWizModel = Container()->GetActiveObjectWizardModel();
    if (poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The centreline matters here only for an applied shift, and not for SO_CheckDtm.
    if (Container()->GetActiveSetoutMethodId() == SO_CheckDtm || !IsShiftApplied())
    {
        return;
    }
    GMP::RefCountPtrC<KRT::StringlineC> spCentreline;
    GetCentreline(spCentreline);
    if (spCentreline.Get() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A shift set up along another centreline does not fit this one.
    if (spCentreline->GetUniqueId() != poObjWizModel->GetShiftCentrelineId())
    {
        poObjWizModel->Reset(RESET_Shift);
    }
}

void DefineControllerC::OnConfigNotify(long lCode, long lValue)
{
    ObjectWizardModelC* poObjWizModel = Container()->GetActiveObjectWizardModel();
    // While measuring is active the notice is ignored; OnMeasuringClosed compares the setting
    // afterwards and catches up on the change.
    if (lCode != NOTIFY_ExtendLine || m_bMeasControllerActive || poObjWizModel == nullptr)
    {
        return;
    }
    poObjWizModel->SetExtendLines(lValue == 1);
    // Takes the same way as the key: the selection is renewed with a reset and the dialog redrawn.
    OnShiftF5Pressed();
}

void DefineControllerC::OnDialogNotify(long lEventId, long lLineId)
{
    // The newly chosen layer has another centreline.
    constexpr long EVT_CentrelineChanged = 2000;
    if (lEventId == EVT_CentrelineChanged && lLineId == DefineDialogC::LINE_Layer && InitChainageFromPosition())
    {
        SetChainageFromPosition(false);
    }
}

void DefineControllerC::OnControllerActivated()
{
    // If the dialog does not exist or is of another type, the cast gives null and attaching waits
    // for a later activation.
    if (auto* poDialog = dynamic_cast<DefineDialogC*>(GetDialog(DLG_Define)))
    {
        AttachDialogSubject(&poDialog->GetSubject());
    }
    RoadConfigModelC* poRoadCfgModel = Container()->GetActiveRoadConfigModel();
    OBS::SubjectC* poSubject = poRoadCfgModel == nullptr ? nullptr : poRoadCfgModel->GetSubject();
    if (poSubject != nullptr && !m_oConfigObserver.IsAttachedTo(poSubject))
    {
        poSubject->Attach(&m_oConfigObserver);
    }
    SelectScopeControllerC::OnControllerActivated();
}

void DefineControllerC::OnControllerDeactivated(long lExitCode)
{
    RoadConfigModelC* poRoadCfgModel = Container()->GetActiveRoadConfigModel();
    if (OBS::SubjectC* poSubject = poRoadCfgModel == nullptr ? nullptr : poRoadCfgModel->GetSubject())
    {
        // The counterpart of the attachment in OnControllerActivated, which attaches the observer
        // again the next time.
        poSubject->Detach(&m_oConfigObserver);
    }
    SelectScopeControllerC::OnControllerDeactivated(lExitCode);
}

bool DefineControllerC::StartMeasuring(long lCtrlId)
{
    // The state below is set only after the activation has succeeded, so a failed start does not
    // leave the controller believing that measuring is running.
    if (!SetActiveController(lCtrlId, false))
    {
        return false;
    }
    m_bMeasControllerActive = true;
    // A snapshot for OnMeasuringClosed, which compares it with the corridor found on return.
    m_oWorkingCorridor = GetWorkingCorridor();
    return true;
}

void DefineControllerC::OnF1Pressed()
{
    ConfigI* poConfig = Container()->GetActiveConfig();
    RoadConfigModelC* poRoadCfgModel = Container()->GetActiveRoadConfigModel();
    ObjectWizardModelC* poObjWizModel = Container()->GetActiveObjectWizardModel();
    SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod();
    SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    if (poConfig == nullptr || poRoadCfgModel == nullptr || poObjWizModel == nullptr || poMethod == nullptr ||
        poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (m_bMeasControllerActive)
    {
        UTL_ASSERT_TEXT("!m_bMeasControllerActive");
    }
    if (!IsDefinitionComplete())
    {
        ShowDefinitionIncomplete();
        return;
    }
    // Setup adds no measuring controller when the configuration supplies none, and F1 then stops
    // before it changes any settings.
    if (GetController(CTL_ID_ROAD_TABBED) == nullptr)
    {
        UTL_ASSERT_TEXT("GetController(CTL_ID_ROAD_TABBED)");
        return;
    }
    UpdateFromConfig();
    bool bApplyScaleFactor = false;
    // The scale factor is read only for the application type AT_Corvane; for other types it stays
    // false and is not mentioned in the message.
    if (poConfig->GetApplType() == ODM::DbApplicationC::AT_Corvane &&
        !poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bApplyScaleFactor, bApplyScaleFactor))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bApplyScaleFactor,bApplyScaleFactor)");
    }
    const bool bShift = IsShiftApplied();
    // For example, a vertical shift without a scale factor gives TOK_SHIFT, and both together give
    // TOK_SHIFT_AND_SCALE. With neither, the token is 0 and no message appears.
    const unsigned long ulInfoTok = bShift && bApplyScaleFactor ? TOK_SHIFT_AND_SCALE
                                    : bShift                    ? TOK_SHIFT
                                    : bApplyScaleFactor         ? TOK_SCALE
                                                                : 0;
    if (ulInfoTok != 0)
    {
        GUI::AppC::ShowMessage(StringC(ODM::DbApplicationC::AT_Corvane, ulInfoTok));
    }
    // The add-ons' models store their own task settings here.
    poObjWizModel->SaveExtraDefaults();
    // The chainage comes from the definition where that is in use. Otherwise a changed centreline
    // calls for a new projection even over a valid chainage, and failing that only a missing
    // chainage is filled in, and not when checking.
    if (UsesDefinedChainage())
    {
        poSetoutModel->SetChainage(MVI_DefSta, poObjWizModel->GetDefinedChainage());
    }
    else if (poObjWizModel->GetCentrelineChanged())
    {
        SetChainageFromPosition(true);
        // Cleared once handled, so that the next F1 does not project again over a chainage chosen
        // in the meantime.
        poObjWizModel->SetCentrelineChanged(false);
    }
    else if (!Container()->IsCheckSetoutActive() && !poSetoutModel->GetChainage(MVI_DefSta).IsValid())
    {
        SetChainageFromPosition(true);
    }
    if (Container()->GetActiveSetoutMethodId() == SO_CheckDtm)
    {
        // The choice of DTM has to be in the set-out model before the method is called below.
        poSetoutModel->SetUseDtm(true);
        poSetoutModel->SetLong(MVI_IdxManDtm, poObjWizModel->GetSelectedDTMIndex());
    }
    poMethod->OnChainageChanged(true);
    poMethod->OnCommand(5005, 0);
    // A configuration with a second panel puts it before measuring. This method ends there, and
    // OnActiveControllerClosed starts measuring when the panel is closed with CONT.
    if (GUI::ControllerC* pController = poConfig->CreateDefine2ndPanelController())
    {
        if (!AddController(CTL_ID_DEFINE_2ND_PANEL, pController))
        {
            UTL_ASSERT_TEXT("AddController(CTL_ID_DEFINE_2ND_PANEL, pController)");
        }
        if (!SetActiveController(CTL_ID_DEFINE_2ND_PANEL, true))
        {
            UTL_ASSERT_TEXT("SetActiveController(CTL_ID_DEFINE_2ND_PANEL, true)");
        }
        return;
    }
    GUI::ControllerC* poMeasController = GetController(CTL_ID_ROAD_TABBED);
    // A controller that is already the active one is not prepared again.
    if (poMeasController != nullptr && poMeasController != GUI::AppC::GetActiveController())
    {
        poMeasController->PrepareActivation();
    }
    StartMeasuring(CTL_ID_ROAD_TABBED);
}

void DefineControllerC::OnF3Pressed()
{
    // F3 reaches here from the open shift screen too: a second one would take its place
    // and with it the task data that back restores.
    if (GetController(CTL_ID_SHIFT) == nullptr)
    {
        AddController(CTL_ID_SHIFT, CreateShiftController());
    }
    SetActiveController(CTL_ID_SHIFT, true);
}

void DefineControllerC::OnF4Pressed()
{
    AddController(CTL_ID_TASK_MGMT, new TaskMgmtControllerC());
    SetActiveController(CTL_ID_TASK_MGMT, true);
}

void DefineControllerC::OnF5Pressed()
{
    // A failed selection check ends here without a message from this method, while an incomplete
    // definition is reported.
    if (!CheckSelection())
    {
        return;
    }
    if (!IsDefinitionComplete())
    {
        ShowDefinitionIncomplete();
        return;
    }
    AddController(CTL_ID_SAVE_TASK, new SaveTaskControllerC(false));
    SetActiveController(CTL_ID_SAVE_TASK, true);
}

void DefineControllerC::OnShiftF2Pressed()
{
    if (!SetActiveController(CTL_ID_CONFIGURATION, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ID_CONFIGURATION, true)");
    }
}

void DefineControllerC::OnShiftF5Pressed()
{
    SelectElementModelC* poModel = GetSelectionModel();
    // Without the dialog there is nothing to refresh, so the selection is left alone too.
    if (poModel == nullptr || GetDialog(DLG_Define) == nullptr)
    {
        return;
    }
    // The selection is renewed before the dialog is redrawn, so that the dialog shows the new
    // elements.
    poModel->UpdateSelection(true, true);
    UpdateDialog();
}

// Brings the define step up to date after measuring. The caller has already made sure that there
// is an active wizard model, which is why poObjWizModel is used here without a test.
void DefineControllerC::OnMeasuringClosed(long lExitCode)
{
    if (!m_bMeasControllerActive)
    {
        UTL_ASSERT_TEXT("m_bMeasControllerActive");
    }
    // Cleared before the exit code is looked at, so that it is right on every way out, including
    // quitting.
    m_bMeasControllerActive = false;
    // Quitting from measuring ends the define step too, and with it the application.
    if (lExitCode == EC_KEY_QUIT)
    {
        UTL_VERIFY(Close(EC_KEY_QUIT));
        return;
    }
    SelectElementModelC* poModel = GetSelectionModel();
    SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    const RoadConfigModelC* poRoadCfgModel = Container()->GetActiveRoadConfigModel();
    ObjectWizardModelC* poObjWizModel = Container()->GetActiveObjectWizardModel();
    // Only a return by ESC leads back to the definition; after other exit codes nothing is
    // compared or redrawn.
    if (lExitCode != EC_KEY_ESC || poModel == nullptr || poSetoutModel == nullptr || poRoadCfgModel == nullptr)
    {
        return;
    }
    bool bChanged = false;
    bool bReset = false;
    if (UsesDefinedChainage())
    {
        // Three things count as a change: another corridor, another extend-lines setting and
        // another chainage. Only the setting also asks for a reset of the selection.
        bChanged = !(GetWorkingCorridor() == m_oWorkingCorridor);
        bool bExtendLine = m_bExpandLines;
        if (ReadExtendLine(*poRoadCfgModel, bExtendLine) && bExtendLine != m_bExpandLines)
        {
            m_bExpandLines = bExtendLine;
            bChanged = true;
            bReset = true;
        }
        KRT::ChainageC oChainage = poSetoutModel->GetChainage(MVI_DefSta);
        if (!oChainage.IsValid())
        {
            // An invalid chainage is replaced by an empty one in both models, so they agree; this
            // alone does not renew the selection.
            oChainage = KRT::ChainageC();
            poSetoutModel->SetChainage(MVI_DefSta, oChainage);
            poObjWizModel->SetDefinedChainage(oChainage);
        }
        else if (!poObjWizModel->GetDefinedChainage().IsValid() || !(poObjWizModel->GetDefinedChainage() == oChainage))
        {
            // The chainage last staked becomes the defined one: with 120 defined and 135 on
            // return, 135 is stored and the selection renewed.
            poObjWizModel->SetDefinedChainage(oChainage);
            bChanged = true;
        }
    }
    if (bChanged)
    {
        poModel->UpdateSelection(bReset, true);
    }
    // The flag is set just for this redraw, to mark it as coming from the controller, and has to
    // be cleared straight afterwards.
    poModel->SetControllerRefresh(true);
    UpdateDialog();
    poModel->SetControllerRefresh(false);
    // If measuring was reached through the second panel, its controller still exists and ESC leads
    // back to it rather than to the define dialog.
    if (GetController(CTL_ID_DEFINE_2ND_PANEL) != nullptr && !SetActiveController(CTL_ID_DEFINE_2ND_PANEL, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ID_DEFINE_2ND_PANEL,true)");
    }
}

void DefineControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    ObjectWizardModelC* poObjWizModel = Container()->GetActiveObjectWizardModel();
    if (poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    switch (lCtrlId)
    {
    case CTL_ID_ROAD_TABBED:
        // The measuring controller is not removed: Setup alone creates it, and the next F1 needs
        // it again.
        OnMeasuringClosed(lExitCode);
        break;
    case CTL_ID_CONFIGURATION:
        // Kept for the next SHIFT F2.
        break;
    case CTL_ID_DEFINE_2ND_PANEL:
        // Left other than by CONT, the panel is removed and the next F1 adds a new one. After CONT
        // it is kept, so that ESC from measuring can return to it.
        if (lExitCode != EC_KEY_CONT)
        {
            RemoveController(CTL_ID_DEFINE_2ND_PANEL);
        }
        else
        {
            StartMeasuring(CTL_ID_ROAD_TABBED);
        }
        break;
    case CTL_ID_TASK_MGMT:
        if (lExitCode == EC_KEY_CONT)
        {
            // The scope of the task's chainage is selected before the dialog is redrawn; a task
            // without a valid chainage only gets the redraw.
            if (poObjWizModel->GetDefinedChainage().IsValid())
            {
                OnScopeSelected(poObjWizModel->GetDefinedChainage());
            }
            UpdateDialog();
        }
        // The number of tasks may have changed, and with it whether F4 is enabled.
        SetFunctionKeys();
        RemoveController(CTL_ID_TASK_MGMT);
        break;
    case CTL_ID_SAVE_TASK:
        // A task saved as the first one makes F4 available.
        SetFunctionKeys();
        RemoveController(CTL_ID_SAVE_TASK);
        break;
    default:
        // This also covers the shift screen: once it is removed, OnF3Pressed finds none and
        // creates a new one.
        RemoveController(lCtrlId);
        break;
    }
}
} // namespace CV
