/*
 * Runs the rail configuration dialog: it adds two rail pages to the road configuration's tabbed
 * dialog and carries their entries into the rail model. An entry passes from the control through a
 * table of rail items into the model, and only a real change marks the dialog modified and raises
 * change flags. The chosen gauge device, read back from the model, decides which fields and
 * function key are usable. Events and dialogs that are not rail specific go on to the road
 * controller. On leaving with the continue key, a changed prism position is also handed to the
 * device connector.
 */
#include "CVL_RailConfigController.h"

#include "CVL_BaseRuleConnector.h"
#include "CVL_InclinometerAdjustmentDlg.h"
#include "CVL_RailConfig.h"
#include "CVL_RulesConnector.h"
#include "CVL_RailConfigDialogs.h"
#include "CVL_RailConfigGaugeDeviceDialog.h"
#include "CVL_RailConfigModel.h"
#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_ModelManager.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/InfoMessage.h"
#include "GUI/AppBaseC.h"
#include "GUI/TabbedDialogC.h"
#include "UTL/Report.h"
#include "ODM/DbApplicationC.h"

namespace CVL
{
namespace
{
using RM = RailConfigModelC;
constexpr unsigned long TOK_TITLE = 656;
constexpr unsigned long TOK_CAPTION = 665;
constexpr unsigned long TOK_RAIL_DESIGN_PAGE = 716;
constexpr unsigned long TOK_GAUGE_DEVICE_PAGE = 1111;
constexpr unsigned long TOK_INCLINOMETER_KEY = 1116;
constexpr unsigned long TOK_NO_CALIBRATION_FILE = 1129;
constexpr short RAIL_DESIGN_PAGE_INDEX = 2;
constexpr short GAUGE_DEVICE_PAGE_INDEX = 3;

// The event that carries a rail line's new value, and the change flag it raises.
struct RailItemS
{
    long lId;
    long lEvent;
    unsigned long ulChangeFlag;
};

// An item is handled here only if it is listed, and only for the one event named beside it. The id
// serves both as the model item and as the control id, so the two must stay equal.
constexpr RailItemS s_aRailItems[] = {
    {RM::MI_dSuperElevationBase, GUI::BaseCtrlC::EVT_ValueEntered, RM::CF_SuperElevationBase},
    {RM::MI_dNominalGauge, GUI::BaseCtrlC::EVT_ValueEntered, RM::CF_NominalGauge},
    {RM::MI_nSuperElevationMode, GUI::BaseCtrlC::EVT_ChoiceChanged, RM::CF_SuperElevationMode},
    {RM::MI_nCentreLineHeightMethod, GUI::BaseCtrlC::EVT_ChoiceChanged, RM::CF_CentreLineHeightMethod},
    {RM::MI_bCalcDirectChainage, GUI::BaseCtrlC::EVT_Toggled, RM::CF_CalcDirectChainage},
    {RM::MI_bDisableChainageCL, GUI::BaseCtrlC::EVT_Toggled, RM::CF_DisableChainageCL},
    {RM::MI_nReflectorHeightMode, GUI::BaseCtrlC::EVT_ChoiceChanged, RM::CF_ReflectorHeightMode},
    {RM::MI_nGaugeDeviceModel, GUI::BaseCtrlC::EVT_ChoiceChanged, RM::CF_GaugeDeviceModel},
    {RM::MI_dGaugeReflectorHeight, GUI::BaseCtrlC::EVT_ValueEntered, RM::CF_GaugeReflectorHeight},
    // The prism's offset on the device changes nothing the methods keep.
    {RM::MI_dGaugeReflectorOffset, GUI::BaseCtrlC::EVT_ValueEntered, 0}};

// Null means the id is no rail item; OnCtrlValueChanged then leaves the event to the road
// controller.
const RailItemS* FindRailItem(long lId)
{
    for (const RailItemS& oItem : s_aRailItems)
    {
        if (oItem.lId == lId)
        {
            return &oItem;
        }
    }
    return nullptr;
}

// The line's new value into the item; false when it is the item's value already.
bool TakeLineValue(RM& oModel, long lId, GUI::BaseCtrlC& oCtrl)
{
    // The kind of control decides the type of the item: a check box gives a bool, a combo box a
    // short, a number line a double. True needs both a differing value and a successful store.
    if (auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(&oCtrl))
    {
        bool bPrevious = false;
        oModel.GetItemVal(lId, bPrevious);
        return bPrevious != poBox->IsChecked() && oModel.SetItemVal(lId, poBox->IsChecked());
    }
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(&oCtrl);
    if (GUI::ComboBoxDynCtrlC* poChoice = poLine == nullptr ? nullptr : poLine->GetComboBoxInputCtrl())
    {
        short nPrevious = 0;
        oModel.GetItemVal(lId, nPrevious);
        return nPrevious != poChoice->GetSelectedId() && oModel.SetItemVal(lId, poChoice->GetSelectedId());
    }
    GUI::ComboLineNumberInputC* poNumber = poLine == nullptr ? nullptr : poLine->GetDistanceInputCtrl();
    if (poNumber == nullptr)
    {
        return false;
    }
    double dPrevious = 0.0;
    // Emptiness is tracked apart from the value because dPrevious starts at 0.0. If 0.0 is typed
    // into an empty item, comparing values alone would see no change and lose the entry; bWasEmpty
    // lets it through.
    const bool bWasEmpty = oModel.IsItemEmpty(lId) || !oModel.GetItemVal(lId, dPrevious);
    if (poNumber->IsEmpty())
    {
        // Clearing the line counts as a change only if the item held a value before.
        return !bWasEmpty && oModel.SetItemEmpty(lId);
    }
    // With 1.435 stored, typing 1.435 again returns false and nothing is marked modified; typing
    // 1.5 stores it and returns true.
    return (bWasEmpty || dPrevious != poNumber->GetValue()) && oModel.SetItemVal(lId, poNumber->GetValue());
}
} // namespace

RailConfigControllerC::RailConfigControllerC()
{
    GetTabbedDialog()->SetTitle(StringC(ODM::DbApplicationC::AT_Corvane, TOK_CAPTION));
}

bool RailConfigControllerC::StoreConfigData(long, ConfigSetArchiveC* poArchive)
{
    // Returns false without writing when the model is not registered, is of another type, or no
    // archive is given.
    const auto* poModel = dynamic_cast<const RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(GetModelId()));
    return poModel != nullptr && poArchive != nullptr && poModel->WriteConfigData(*poArchive);
}

void RailConfigControllerC::OnCtrlValueChanged(long lEvent, unsigned long ulId)
{
    const RailItemS* poItem = FindRailItem(static_cast<long>(ulId));
    if (poItem == nullptr)
    {
        CV::RoadConfigControllerC::OnCtrlValueChanged(lEvent, ulId);
        return;
    }
    auto* poModel = dynamic_cast<RM*>(CV::ModelManagerC::Instance()->GetModel(GetModelId()));
    GUI::BaseCtrlC* poCtrl = GetTabbedDialog()->FindCtrl(poItem->lId);
    if (poModel == nullptr || poCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("pConfigModel != 0");
        return;
    }
    // The event is tested first, so an event of another kind leaves the model untouched.
    if (lEvent != poItem->lEvent || !TakeLineValue(*poModel, poItem->lId, *poCtrl))
    {
        return;
    }
    SetModified(true);
    // Has to follow TakeLineValue, since it reads the gauge device from the model and not from the
    // control.
    UpdateCtrlStates();
    // A new device brings the prism's place on it.
    if (poItem->lId == RM::MI_nGaugeDeviceModel)
    {
        poModel->UpdateReflectorFromDevice();
    }
    // Raised last, after a new device has brought its prism values into the model. For the prism
    // offset the flag is 0, so no flag is added.
    poModel->UpdateChangeFlags(poItem->ulChangeFlag, 0);
}

GUI::BaseDialogC* RailConfigControllerC::CreateDlg(long lDlgId)
{
    if (lDlgId == CV::DLG_RC_Design)
    {
        // Only the design page is replaced, by the shared page filled with the rail controls;
        // other dialog ids are built by the road controller.
        return new CV::DesignPageDialogC(RailConfigDesignControlsC(), true);
    }
    return CV::RoadConfigControllerC::CreateDlg(lDlgId);
}

void RailConfigControllerC::Setup()
{
    // The road controller sets up first, and the rail pages then go in at indexes 2 and 3, in that
    // order. A failed insertion is only asserted, and the next page is still tried.
    CV::RoadConfigControllerC::Setup();
    if (!GetTabbedDialog()->InsertPage(RAIL_DESIGN_PAGE_INDEX, new RailConfigRailDesignDialogC(),
                                       StringC(ODM::DbApplicationC::AT_Corvane, TOK_RAIL_DESIGN_PAGE)))
    {
        UTL_ASSERT_TEXT("GetTabbedDialog()->InsertPage(2, pDlg, StringC(ODM::DbApplicationC::AT_Corvane,TT_CVL_RAIL_DESIGN_TOK) )");
    }
    if (!GetTabbedDialog()->InsertPage(GAUGE_DEVICE_PAGE_INDEX, new RailConfigGaugeDeviceDialogC(),
                                       StringC(ODM::DbApplicationC::AT_Corvane, TOK_GAUGE_DEVICE_PAGE)))
    {
        UTL_ASSERT_TEXT("GetTabbedDialog()->InsertPage(3, pDlg, StringC(ODM::DbApplicationC::AT_Corvane, TT_CVL_GAUGE_DEVICE_TOK))");
    }
}

void RailConfigControllerC::UpdateCtrlStates()
{
    // The road states are set first, then the rail ones on top of them.
    CV::RoadConfigControllerC::UpdateCtrlStates();
    const auto* poModel = dynamic_cast<const RM*>(CV::ModelManagerC::Instance()->GetModel(GetModelId()));
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    short nDevice = RM::GDM_None;
    if (!poModel->GetItemVal(RM::MI_nGaugeDeviceModel, nDevice))
    {
        UTL_ASSERT_TEXT("poModel->GetItemVal(RailConfigModelC::MI_nGaugeDeviceModel, nValue)");
    }
    const GUI::BaseDialogC* poPage = GetTabbedDialog()->GetActivePage();
    // The F4 key needs both the gauge device page in front and the K700Fix device chosen, so this
    // method must run after a page change as well as after a device change. In all other cases the
    // key is cleared.
    if (poPage != nullptr && poPage->GetDialogNumber() == RailConfigGaugeDeviceDialogC::DLG_GaugeDevice &&
        nDevice == RM::GDM_K700Fix)
    {
        SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(ODM::DbApplicationC::AT_Corvane, TOK_INCLINOMETER_KEY));
    }
    else
    {
        ClearFunctionKey(GUI::FKEY_F4);
    }
    // The prism's place is shown for a device that has a fixed one and typed in for one
    // whose place the surveyor sets; without a device neither.
    const BaseRuleConnectorC* poConnector = GetDeviceConnector(nDevice);
    // A null connector makes both flags false, which greys out the two prism lines and keeps the
    // focus off them.
    const bool bShows = poConnector != nullptr && poConnector->HasFixedReflectorPosition();
    const bool bAccepts = poConnector != nullptr && poConnector->CanSetReflectorPosition();
    for (const long lId : {RM::MI_dGaugeReflectorHeight, RM::MI_dGaugeReflectorOffset})
    {
        // A line whose control is not found is passed over.
        if (GUI::BaseCtrlC* poCtrl = GetTabbedDialog()->FindCtrl(lId))
        {
            poCtrl->GreyOut(!bShows);
            poCtrl->SetCtrlState(bAccepts ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_FocusUnable);
        }
    }
}

BaseRuleConnectorC* RailConfigControllerC::GetDeviceConnector(short nDevice)
{
    // Works only while the rail configuration is the active one. The connector returned belongs to
    // the configuration's rules connector, so callers must not delete it.
    const auto* poConfig = dynamic_cast<const RailConfigC*>(CV::ConfigContainerC::Instance()->GetActiveConfig());
    if (poConfig == nullptr || poConfig->GetRulesConnector() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    return poConfig->GetRulesConnector()->GetConnector(nDevice);
}

void RailConfigControllerC::OnControllerDeactivated(long lExitCode)
{
    const auto* poModel = dynamic_cast<const RM*>(CV::ModelManagerC::Instance()->GetModel(GetModelId()));
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    short nDevice = RM::GDM_None;
    poModel->GetItemVal(RM::MI_nGaugeDeviceModel, nDevice);
    // Leaving by another key, or with nothing modified, yields a null connector here, and the
    // device keeps its former prism position.
    BaseRuleConnectorC* poConnector = lExitCode == GUI::EC_KEY_CONT && IsModified() ? GetDeviceConnector(nDevice) : nullptr;
    // The prism's place the surveyor typed goes to the device that takes it, and is kept.
    if (poConnector != nullptr && poConnector->CanSetReflectorPosition())
    {
        poConnector->SetReflectorOffset(ItemValue(*poModel, RM::MI_dGaugeReflectorOffset));
        poConnector->SetReflectorHeight(ItemValue(*poModel, RM::MI_dGaugeReflectorHeight));
        // Saving comes after both setters, so that offset and height are kept together.
        poConnector->SaveReflectorPosition();
    }
    CV::RoadConfigControllerC::OnControllerDeactivated(lExitCode);
}

KRT::ValueC RailConfigControllerC::ItemValue(const RailConfigModelC& oModel, long lId)
{
    double dValue = 0.0;
    // An empty item or a failed read gives a default KRT::ValueC, not one built from 0.0, so an
    // empty line is not passed on as a typed zero.
    return !oModel.IsItemEmpty(lId) && oModel.GetItemVal(lId, dValue) ? KRT::ValueC(dValue) : KRT::ValueC();
}

void RailConfigControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    CV::RoadConfigControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
    // The F4 key depends on the page in front, so the states are worked out again on each page
    // change.
    UpdateCtrlStates();
}

void RailConfigControllerC::OnF4Pressed()
{
    // The adjustment starts from the bias of the device's calibration file: without a file
    // to read and write there is nothing to adjust.
    auto* poDialog = new InclinometerAdjustmentDlgC();
    // The bias is loaded before the dialog is added; on failure the dialog has not been handed
    // over yet and is deleted here.
    if (!poDialog->LoadBias())
    {
        delete poDialog;
        GUI::ShowInfoMessage(ODM::DbApplicationC::AT_Corvane, TOK_NO_CALIBRATION_FILE);
        return;
    }
    if (!AddDialog(InclinometerAdjustmentDlgC::DLG_InclinometerAdjustment, poDialog, false))
    {
        UTL_ASSERT_TEXT("AddDialog(CVL_DLG_InclinometerAdjustment, pDlg, false)");
        return;
    }
    SetActiveDialog(InclinometerAdjustmentDlgC::DLG_InclinometerAdjustment);
}

void RailConfigControllerC::OnActiveDialogClosed(long lExitCode)
{
    // Only the closing of the adjustment dialog is handled here, whatever its exit code; other
    // dialogs go to the road controller.
    if (GetActiveDialogId() != InclinometerAdjustmentDlgC::DLG_InclinometerAdjustment)
    {
        CV::RoadConfigControllerC::OnActiveDialogClosed(lExitCode);
        return;
    }
    RemoveDialog(InclinometerAdjustmentDlgC::DLG_InclinometerAdjustment);
    // The tabbed dialog becomes active again before the states are refreshed, as the F4 key is set
    // from its active page.
    SetActiveDialog(DLG_TabbedDialog);
    UpdateCtrlStates();
}

GUI::ModelC* RailConfigControllerC::CreateModel()
{
    // The methods above cast the registered model to this type, so another type created here would
    // make them give up.
    return new RailConfigModelC();
}

unsigned long RailConfigControllerC::GetModelId() const
{
    return RailConfigC::MODEL_RailConfiguration;
}

unsigned long RailConfigControllerC::GetConfigCode() const
{
    return CONFIG_NUMBER;
}

const StringC& RailConfigControllerC::GetTitle() const
{
    // Static because a reference is returned: the text is built on the first call and outlives it.
    static const StringC s_strTitle(ODM::DbApplicationC::AT_Corvane, TOK_TITLE);
    return s_strTitle;
}
} // namespace CVL
