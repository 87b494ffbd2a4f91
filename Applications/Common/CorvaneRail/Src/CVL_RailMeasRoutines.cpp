/*
 * Supplies the rail-specific steps that measuring controllers run around the road's own handlers.
 * The functions keep no state: each looks up what it needs of the active method, setout model,
 * task and rail configuration when called, so an answer holds only while that method stays active.
 * Changed settings arrive as change flags in the configuration model, and ApplyChangedSettings
 * reacts to them and clears them. The mode of a cant's second point is a flag in the rail setout
 * model, which EndSecondCantPoint clears, directly or through OnCloseRequest. For gauge-device
 * methods HasGaugeReadings belongs before storing and AfterRuleStore after it.
 */
#include "CVL_RailMeasRoutines.h"

#include "CVL_RailConfig.h"
#include "CVL_RailConfigModel.h"
#include "CVL_RailDefineController.h"
#include "CVL_RailGeneralMeasDialogDlg.h"
#include "CVL_RailLayer.h"
#include "CVL_RailOffsetsMeasDialog.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CVL_RulesConnector.h"
#include "CVL_SetoutMethod.h"
#include "CVL_StakeOutDlg.h"
#include "CVL_TaskOWizardModel.h"
#include "CV_BaseMeasController.h"
#include "CV_ConfigContainer.h"
#include "CV_GeneralRoutines.h"
#include "CV_ModelManager.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/AppC.h"
#include "GUI/FormatValue.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <iterator>

namespace CVL::RailMeas
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr long MSG_NO_GAUGE_READING = 1115;
constexpr unsigned long TOK_NO_GAUGE_READING = 1115;
constexpr long BUTTONS_OK = 2;
constexpr long PAGE_Offsets = 20;
constexpr long PAGE_Stake = 21;
constexpr long PAGE_Info = 22;
constexpr short REFLECTOR_Perpendicular = 1;
constexpr long CMD_RECOMPUTE = 5005;
constexpr long CMD_SECOND_CANT_POINT = 5090;
constexpr unsigned long TOK_SECOND_CANT_POINT_TITLE = 697;
constexpr unsigned long TOK_CHECK_TRACK_TITLE = 661;
constexpr unsigned long TOK_DEFINED_CHAINAGE = 194;
constexpr unsigned long TOK_OTHER_SCOPE = 367;

// One tab of the measuring dialog: the page's id and the text token of its title.
struct PageS
{
    long lPageId;
    unsigned long ulToken;
};
// The order of the entries is the order of the tabs, because GetPageInfo picks them by position.
// Checks have no stake page, and method 603 has no offsets page either.
constexpr PageS STAKE_PAGES[] = {{PAGE_General, 112}, {PAGE_Offsets, 641}, {PAGE_Stake, 862}, {PAGE_Info, 128}};
constexpr PageS CHECK_PAGES[] = {{PAGE_General, 112}, {PAGE_Offsets, 641}, {PAGE_Info, 128}};
constexpr PageS RAILS_POSITION_PAGES[] = {{PAGE_General, 112}, {PAGE_Info, 128}};

// Null when there is no active setout model or it is not a rail model; the second-point functions
// then behave as if the mode were off.
RailSetoutModelC* ActiveRailModel()
{
    return dynamic_cast<RailSetoutModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
}
} // namespace

long ActiveMethod()
{
    return CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId();
}

bool IsRuleMethod()
{
    return RailDefineControllerC::IsRuleMethod(ActiveMethod());
}

RailConfigModelC* ConfigModel()
{
    return dynamic_cast<RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(RailConfigC::MODEL_RailConfiguration));
}

bool IsPerpendicularReflector(const RailConfigModelC& oConfigModel)
{
    // Starts at 0 so that a failed read which leaves it untouched counts as not perpendicular.
    short nMode = 0;
    if (!oConfigModel.GetItemVal(RailConfigModelC::MI_nReflectorHeightMode, nMode))
    {
        UTL_ASSERT_TEXT("pConfModel->GetItemVal(RailConfigModelC::MI_nReflectorHeightMode,nValue)");
    }
    return nMode == REFLECTOR_Perpendicular;
}

// The result tells whether the configuration model was there, not whether the warning was shown.
bool WarnOfPerpendicularReflector(unsigned long ulReflectorWarning)
{
    const RailConfigModelC* poConfigModel = ConfigModel();
    if (poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (IsPerpendicularReflector(*poConfigModel))
    {
        GUI::AppC::ShowMessage(StringC(TEXTS, ulReflectorWarning));
    }
    return true;
}

// The index counts from 1. In a check with method 603, index 2 gives the info page and index 3
// gives id 0 with an empty title, whereas index 3 while staking gives the stake page.
void GetPageInfo(short nIndex, long& lPageId, StringC& strTitle)
{
    const bool bCheck = CV::ConfigContainerC::Instance()->IsCheckSetoutActive();
    // The table and its length are chosen by the same two conditions and must be changed together,
    // or the range check below would no longer fit the table.
    const PageS* poBegin = !bCheck ? std::begin(STAKE_PAGES) : ActiveMethod() == 603 ? std::begin(RAILS_POSITION_PAGES) : std::begin(CHECK_PAGES);
    const size_t nCount = !bCheck ? std::size(STAKE_PAGES) : ActiveMethod() == 603 ? std::size(RAILS_POSITION_PAGES) : std::size(CHECK_PAGES);
    lPageId = 0;
    strTitle.Empty();
    if (nIndex < 1 || static_cast<size_t>(nIndex) > nCount)
    {
        return;
    }
    const PageS& oPage = poBegin[nIndex - 1];
    lPageId = oPage.lPageId;
    if (!strTitle.LoadTxt(TEXTS, oPage.ulToken))
    {
        UTL_ASSERT_TEXT("strTabTitle.LoadTxt(ODM::DbApplicationC::AT_Corvane, TT_CV_OFFSETS_TOK)");
    }
}

// The info page appears in the page tables but has no dialog here, so it takes the default branch.
// Each call allocates a new dialog, and no pointer to it is kept here.
GUI::BaseDialogC* CreatePageDialog(long lPageId)
{
    switch (lPageId)
    {
    case PAGE_General: return new RailGeneralMeasDialogDlgC();
    case PAGE_Offsets: return new RailOffsetsMeasDialogC();
    case PAGE_Stake: return new StakeOutDlgC();
    default: return nullptr;
    }
}

// Staking and checking each have one number, shared by the methods with and without the gauge
// device; 603 has its own. Any other method is asserted and yields 0.
long GetSubApplicationId()
{
    switch (ActiveMethod())
    {
    case 101:
    case 102:
        return 12052;
    case 601:
    case 602:
        return 12051;
    case 603:
        return 12053;
    default:
        UTL_ASSERT_TEXT("false");
        return 0;
    }
}

// Tests the same two objects that ApplyChangedSettings needs once the road handler has run.
bool CanHandleExtrasCommand()
{
    if (dynamic_cast<RailSetoutMethodI*>(CV::ConfigContainerC::Instance()->GetActiveSetoutMethod()) == nullptr ||
        ConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return true;
}

// Works through three change flags in turn, and clears a flag only after its reaction, so that a
// later call does not repeat it.
void ApplyChangedSettings(GUI::BaseDialogC* poGeneralPage, unsigned long ulReflectorWarning)
{
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    auto* poMethod = dynamic_cast<RailSetoutMethodI*>(poContainer->GetActiveSetoutMethod());
    RailConfigModelC* poConfigModel = ConfigModel();
    if (poMethod == nullptr || poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if ((poConfigModel->GetChangeFlags() & RailConfigModelC::CF_CentreLineHeightMethod) != 0)
    {
        // The design values are recomputed only while staking. In a check the flag is cleared all
        // the same, so it does not linger until the next staking.
        if (!poContainer->IsCheckSetoutActive())
        {
            poMethod->OnChainageChanged(true);
        }
        poConfigModel->UpdateChangeFlags(0, RailConfigModelC::CF_CentreLineHeightMethod);
    }
    // Told once per change of the mode.
    if ((poConfigModel->GetChangeFlags() & RailConfigModelC::CF_ReflectorHeightMode) != 0 &&
        IsPerpendicularReflector(*poConfigModel))
    {
        GUI::AppC::ShowMessage(StringC(TEXTS, ulReflectorWarning));
        poConfigModel->UpdateChangeFlags(0, RailConfigModelC::CF_ReflectorHeightMode);
    }
    if ((poConfigModel->GetChangeFlags() & RailConfigModelC::CF_DisableChainageCL) == 0)
    {
        return;
    }
    CV::SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    CV::ObjectWizardModelC* poTask = poContainer->GetActiveObjectWizardModel();
    // Leaving here keeps the flag set, so the next call tries the reclassification again.
    if (poSetoutModel == nullptr || poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The track is classified anew: its chainages count along another line now.
    poTask->Reset(0);
    // The reset comes first so that the layer is loaded anew, and the rail loader classifies a
    // layer when asked for its centreline. A failed load is asserted, but the old values are still
    // dropped below.
    if (!poTask->GetLayerFromDb())
    {
        UTL_ASSERT_TEXT("pWizardModel->GetLayerFromDb()");
    }
    // These values were defined against the previous chainage line. The same chainage would mean
    // another place along the new one, so they go before the page is refreshed and the position
    // updated.
    for (int nItem : {int(CV::MVI_DefSta), int(CV::MVI_DefEst), int(CV::MVI_DefNor), int(CV::MVI_DefHgt)})
    {
        poSetoutModel->ResetItem(nItem);
    }
    if (poGeneralPage != nullptr)
    {
        poGeneralPage->UpdateCtrls();
    }
    // The position is updated before the notification, so that listeners read the new values. The
    // flag is cleared last, when the whole sequence has run.
    poMethod->UpdatePosition();
    poSetoutModel->GetNotifier().Notify(GUI::ModelC::ITEM_All, 0);
    poConfigModel->UpdateChangeFlags(0, RailConfigModelC::CF_DisableChainageCL);
}

// Changes the title only. The mode itself must already be set in the rail setout model, and it
// exists only for method 601.
void OnSecondCantPointAsked(long lCtrlId, long lExitCode, GUI::TabbedDialogC* poTabbed)
{
    const RailSetoutModelC* poModel = ActiveRailModel();
    if (ActiveMethod() == 601 && lCtrlId == CV::BaseMeasControllerC::CTL_ID_EXTRAS && lExitCode == CMD_SECOND_CANT_POINT &&
        poModel != nullptr && poModel->GetMeasure2ndPtSuperElev() && poTabbed != nullptr)
    {
        poTabbed->SetTitle(StringC(TEXTS, TOK_SECOND_CANT_POINT_TITLE));
    }
}

bool EndSecondCantPoint(GUI::TabbedDialogC* poTabbed)
{
    RailSetoutModelC* poModel = ActiveRailModel();
    if (ActiveMethod() != 601 || poModel == nullptr || !poModel->GetMeasure2ndPtSuperElev())
    {
        return false;
    }
    // The mode ends even without a dialog; only the title depends on one.
    poModel->SetMeasure2ndPtSuperElev(false);
    if (poTabbed != nullptr)
    {
        poTabbed->SetTitle(StringC(TEXTS, TOK_CHECK_TRACK_TITLE));
    }
    return true;
}

// The first close request in the second-point mode ends the mode, recomputes and answers false, so
// the dialog stays open. The next request finds the mode off and gets bMayClose back unchanged.
bool OnCloseRequest(bool bMayClose, bool bCloseRequest, GUI::TabbedDialogC* poTabbed)
{
    // EndSecondCantPoint must stay last in this condition because it changes the model: evaluated
    // earlier, it would end the mode even when no close was requested or closing was refused.
    if (!bMayClose || !bCloseRequest || !EndSecondCantPoint(poTabbed))
    {
        return bMayClose;
    }
    if (CV::SetoutMethodI* poMethod = CV::ConfigContainerC::Instance()->GetActiveSetoutMethod())
    {
        poMethod->OnCommand(CMD_RECOMPUTE, 0);
    }
    else
    {
        UTL_ASSERT_TEXT("false");
    }
    return false;
}

// The result tells whether the key press is dealt with, not whether a step was made. Failures also
// return true, which keeps the road's stepping from running on a track whose chainages count along
// another line.
bool StepAlongChainageCentreline(bool bUp, GUI::TabbedDialogC* poTabbed)
{
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    const auto* poTask = dynamic_cast<const TaskObjectWizardModelC*>(poContainer->GetActiveObjectWizardModel());
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poTask != nullptr)
    {
        poTask->GetSelectedLayer(spLayer);
    }
    const auto* poLayer = dynamic_cast<const RailLayerC*>(spLayer.Get());
    if (poLayer == nullptr)
    {
        UTL_ASSERT_TEXT("pLayer");
        return true;
    }
    if (!poLayer->HasFlags(RailLayerC::ST_ChainageCentreline))
    {
        return false;
    }
    if (poContainer->IsCheckSetoutActive())
    {
        UTL_ASSERT_TEXT("!ConfigContainerC::Instance()->IsCheckSetoutActive()");
    }
    CV::SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    auto* poMethod = dynamic_cast<RailSetoutMethodI*>(poContainer->GetActiveSetoutMethod());
    if (poTabbed == nullptr || poSetoutModel == nullptr || poMethod == nullptr)
    {
        UTL_ASSERT_TEXT(poTabbed == nullptr ? "poTabbedDlg" : poSetoutModel == nullptr ? "poSetoutModel" : "poRailSetoutMethod");
        return true;
    }
    const KRT::ChainageC oBefore = poSetoutModel->GetChainage(CV::MVI_DefSta);
    // Stepping changes the model, so the old chainage is read beforehand and an invalid one
    // prevents the step. A step that is refused ends here without recomputing or a message.
    if (!oBefore.IsValid() || !(bUp ? poMethod->StepChainageUp() : poMethod->StepChainageDown()))
    {
        return true;
    }
    poMethod->OnCommand(CMD_RECOMPUTE, 0);
    // Told on the information line under the title, as the road's chainage keys tell it:
    // the title keeps naming the method.
    const KRT::ChainageC oAfter = poSetoutModel->GetChainage(CV::MVI_DefSta);
    // A step can end in another chainage scope. The line then shows the text for that instead of
    // the new number.
    if (oAfter.GetScopeId() != oBefore.GetScopeId())
    {
        poTabbed->SetMessageLine(StringC(TEXTS, TOK_OTHER_SCOPE));
        return true;
    }
    poTabbed->SetMessageLine(StringC(TEXTS, TOK_DEFINED_CHAINAGE) + StringC(L" ") +
                             GUI::FormatChainage(oAfter.GetValue().GetDbl(), 0));
    return true;
}

// Both readings are required: a valid gauge with an invalid cant still brings the message and
// false. A missing setout model also gives false, but only with an assertion and no message.
bool HasGaugeReadings()
{
    if (!IsRuleMethod())
    {
        return true;
    }
    const CV::SetoutModelC* poSetoutModel = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!poSetoutModel->GetDouble(MVI_ActMeasGauge).IsValid() || !poSetoutModel->GetDouble(MVI_ActMeasCant).IsValid())
    {
        CV::ShowMessage(MSG_NO_GAUGE_READING, TOK_NO_GAUGE_READING, BUTTONS_OK, 0);
        return false;
    }
    return true;
}

void AfterRuleStore()
{
    const auto* poConfig = dynamic_cast<const RailConfigC*>(CV::ConfigContainerC::Instance()->GetActiveConfig());
    // A configuration of another type and a missing connector end in the same branch. Nothing is
    // returned, so the caller cannot mistake either for a failed store.
    RulesConnectorC* poConnector = poConfig == nullptr ? nullptr : poConfig->GetRulesConnector();
    if (poConnector == nullptr)
    {
        // The point is stored: it must not be reported as not stored and stored again.
        UTL_ASSERT_TEXT("false");
        return;
    }
    poConnector->SendCommandI();
}
} // namespace CVL::RailMeas
