/*
 * Runs the define screen of the road methods, where lines, layer, chainage and slopes of a task
 * are chosen. The id of the active method decides which dialog appears, which keys and lists are
 * offered and what counts as a complete definition. Selection screens are built once in Setup and
 * share one selection model, so its selection type has to be set before a screen is opened. When
 * the user goes back to this screen, the current choice is recorded; UpdateFromConfig later
 * compares with that record and resets the set-out data that no longer fits.
 */
#include "CV_RoadDefineController.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/SystemStateC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_Crosssection.h"
#include "CV_RoadDefineDialog.h"
#include "CV_RoadDefineManualSlopeDialog.h"
#include "CV_GeneralRoutines.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SelectElementModel.h"
#include "CV_SelectElementTabbedController.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutSlopeData.h"
#include "CV_SetoutValueItems.h"
#include "CV_ShiftTabbedController.h"
#include "CV_SlopeStakeoutMethodsController.h"
#include "KRT/DtmC.h"
#include "KRT/StringlineC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <initializer_list>

namespace CV
{
namespace
{
using OWM = ObjectWizardModelC;
constexpr unsigned long K_SLOPE_SETTINGS_TOK = 451;
constexpr long BUTTONS_OK = 2;
// The same number as RCC_WorkingCorridor of the road configuration model; OnConfigNotify
// recognises a corridor change only while the two are equal.
constexpr long NOTIFY_WorkingCorridor = 5020;
constexpr long EVT_ChoiceChanged = 1;
constexpr long EVT_ListKey = 4;
constexpr long EVT_ValueEntered = 6;
constexpr long LINE_DefChainage = 4;
constexpr long LINE_Selection = 5;
constexpr long LINE_2ndLine = 9;
constexpr long LINE_XSlopePair = 10;

ConfigContainerC* Container()
{
    return ConfigContainerC::Instance();
}

// Asked afresh on each call, so answers follow the active method, whereas the dialog and the page
// mark are settled once in the constructor.
long MethodId()
{
    return Container()->GetActiveSetoutMethodId();
}

bool IsOneOf(long lId, std::initializer_list<long> lstIds)
{
    return std::find(lstIds.begin(), lstIds.end(), lId) != lstIds.end();
}

// The id alone is not enough, because a line also carries the source it comes from, such as the
// data job.
bool SameIdentity(const ElementIdentityC& oA, const ElementIdentityC& oB)
{
    return oA.GetUniqueId() == oB.GetUniqueId() && oA.GetSource() == oB.GetSource();
}

GMP::RefCountPtrC<KRT::StringlineC> TaskLine(const OWM& oModel, int nLineKind)
{
    GMP::RefCountPtrC<KRT::StringlineC> spLine;
    oModel.GetSelectedStringline(spLine, nLineKind);
    return spLine;
}

// The task's layer can carry a task: it is there and has a centreline.
bool IsLayerUsable(const OWM& oModel)
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    oModel.GetSelectedLayer(spLayer);
    return spLayer.Get() != nullptr && spLayer->GetCentrelineId() != 0;
}

// A line that is selected but not included counts as missing. One missing line of a pair or triple
// makes the whole answer false.
bool AreLinesPresent(const OWM& oModel, std::initializer_list<int> lstKinds)
{
    return std::all_of(lstKinds.begin(), lstKinds.end(), [&oModel](int nKind) {
        const GMP::RefCountPtrC<KRT::StringlineC> spLine = TaskLine(oModel, nKind);
        return spLine.Get() != nullptr && spLine->IsIncluded();
    });
}

void ShowDefinitionMessage(unsigned long ulToken)
{
    ShowMessage(RoadDefineControllerC::MSG_DEFINITION, ulToken, BUTTONS_OK, 0);
}

void ShowLineUndefined(const KRT::StringlineC& oLine)
{
    ShowMessageWithArgs(0, RoadDefineControllerC::TOK_LINE_UNDEFINED, oLine.GetName(), StringC(), BUTTONS_OK, 1);
}

// The layer a task started on a line was started for: the last loaded layer of the
// start's layer name, whatever the case.
GMP::RefCountPtrC<KRT::LayerC> FindStartedLayer(OWM& oModel)
{
    GMP::RefCountPtrC<KRT::LayerC> spFound;
    // Loads the layers first, since the count and the loop below rely on them.
    oModel.GetLayerFromDb();
    const StringC& strName = ABL::AppSystemInfoC::Instance()->GetLayerName();
    for (size_t n = 0; n < oModel.GetLayerCount(); ++n)
    {
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        oModel.GetLayer(spLayer, n);
        // The loop does not stop at a match. With layers Top, Base and TOP and the start name top,
        // the one at index 2 is returned.
        if (spLayer.Get() != nullptr && StringC::FromUtf8(spLayer->GetName()).CompareNoCase(strName) == 0)
        {
            spFound = spLayer;
        }
    }
    return spFound;
}
} // namespace

// The 500 numbers mostly mirror the low ones, 1 with 501 or 4 with 504, but not throughout: 507 is
// a method of its own, so 7 goes with 508 and 8 with 509. Adding 500 to an id is therefore no
// substitute for these lists.
bool RoadDefineControllerC::IsTabbedMethod(long lMethodId)
{
    return IsOneOf(lMethodId, {1, 4, 7, 8, 501, 504, 508, 509});
}

// Each id here is also in the list of IsTabbedMethod, so a manual-slope screen is always a page.
bool RoadDefineControllerC::IsManualSlopeMethod(long lMethodId)
{
    return IsOneOf(lMethodId, {4, 8, 504, 509});
}

RoadDefineControllerC::RoadDefineControllerC()
{
    // Must agree with TestControllerFlags, which answers page or screen by the same list.
    if (IsTabbedMethod(MethodId()))
    {
        MarkAsPage();
    }
    DefineDialogC* pDefineDialog = CreateDefineDialog();
    if (pDefineDialog == nullptr)
    {
        return;
    }
    pDefineDialog->SetModel(GetModel());
    if (!AddDialog(DLG_Define, pDefineDialog, true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_Define, pDefineDialog,true)");
    }
}

RoadDefineControllerC::~RoadDefineControllerC() = default;

DefineDialogC* RoadDefineControllerC::CreateDefineDialog()
{
    // The controller's title is set first because the dialog takes it over through GetTitle below.
    SetTitle(GetPanelTitle(DLG_Define));
    RoadDefineDialogC* poDialog = nullptr;
    if (IsManualSlopeMethod(MethodId()))
    {
        poDialog = new RoadDefineManualSlopeDialogC();
        poDialog->SetDialogNumber(DLG_Define);
    }
    else
    {
        poDialog = new RoadDefineDialogC();
    }
    poDialog->SetTitle(GetTitle());
    return poDialog;
}

GUI::ControllerC* RoadDefineControllerC::CreateShiftController()
{
    return new ShiftTabbedControllerC();
}

bool RoadDefineControllerC::UsesDefinedChainage()
{
    // Only low ids appear here, so a changed working corridor does not renew the selection for the
    // methods from 501 up.
    return IsOneOf(MethodId(), {1, 2, 3, 4, 5, 8});
}

bool RoadDefineControllerC::OffersReselectElements()
{
    return IsOneOf(MethodId(), {1, 2, 3, 4, 5, 8, 501, 502, 503, 504, 505, 509});
}

bool RoadDefineControllerC::InitChainageFromPosition()
{
    return IsOneOf(MethodId(), {1, 2, 3, 4, 5, 6, 501, 502, 503, 504, 505});
}

// For methods 6 and 506 a horizontal shift alone gives false; the other methods leave the answer
// to the base class.
bool RoadDefineControllerC::IsShiftApplied()
{
    if (!IsOneOf(MethodId(), {6, 506}))
    {
        return DefineControllerC::IsShiftApplied();
    }
    const OWM* poObjWizModel = Container()->GetActiveObjectWizardModel();
    if (poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The layer methods shift heights only.
    return poObjWizModel->GetApplyShiftVert();
}

bool RoadDefineControllerC::TestControllerFlags(unsigned long ulFlag) const
{
    // A comparison for equality, not a bit test. Method 1 answers true to CF_Page and false to
    // CF_Screen, method 2 the other way round.
    return ulFlag == (IsTabbedMethod(MethodId()) ? CF_Page : CF_Screen);
}

void RoadDefineControllerC::SetFunctionKeys()
{
    DefineControllerC::SetFunctionKeys();
    GUI::FKeyDef vFKey;
    UTL_VERIFY(vFKey.strLable.LoadTxt(ODM::DbApplicationC::AT_Corvane, K_SLOPE_SETTINGS_TOK));
    // The key is labelled for each method but works only for these four. Of the manual-slope
    // methods, 504 is left out.
    vFKey.bEnabled = IsOneOf(MethodId(), {2, 4, 8, 509});
    SetFunctionKey(GUI::FKEY_F2, vFKey);
}

// A new controller is added under the same id on each press. That works because
// OnActiveControllerClosed removes the previous one when it closes.
void RoadDefineControllerC::OnF2Pressed()
{
    if (!AddController(CTL_ID_SLOPE_STAKEOUT_SETTINGS, new SlopeStakeoutMethodsControllerC()))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_SLOPE_STAKEOUT_SETTINGS, new SlopeStakeoutMethodsControllerC())");
    }
    if (!SetActiveController(CTL_ID_SLOPE_STAKEOUT_SETTINGS, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ID_SLOPE_STAKEOUT_SETTINGS, true)");
    }
}

void RoadDefineControllerC::OnScopeSelected(const KRT::ChainageC& oChainage)
{
    if (SelectElementModelC* poModel = GetSelectionModel())
    {
        // The chainage goes in first, as the elements are selected again for it, and the dialog is
        // refreshed last to show the result.
        poModel->SetDefinedChainage(oChainage);
        ReselectElements(false);
        UpdateDialog();
    }
}

void RoadDefineControllerC::OnConfigNotify(long lCode, long lValue)
{
    SelectElementModelC* poModel = GetSelectionModel();
    // The corridor bears on which elements can be selected, so the selection is renewed before the
    // dialog is redrawn. The base class is told in any case.
    if (lCode == NOTIFY_WorkingCorridor && UsesDefinedChainage() && poModel != nullptr)
    {
        poModel->UpdateSelection(false, true);
        UpdateDialog();
    }
    DefineControllerC::OnConfigNotify(lCode, lValue);
}

void RoadDefineControllerC::OnDialogNotify(long lEventId, long lLineId)
{
    SelectElementModelC* poModel = GetSelectionModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Stays 0 unless a list key asks for a selection screen; 0 means that no controller is opened
    // below.
    long lSelectCtrlId = 0;
    if (lLineId == DefineDialogC::LINE_Layer && lEventId == EVT_ChoiceChanged)
    {
        ReselectElements(false);
    }
    else if (lLineId == LINE_DefChainage && lEventId == EVT_ValueEntered)
    {
        KRT::ChainageC oChainage = poModel->GetDefinedChainage();
        // Nothing is taken over unless the scope check accepts the entered chainage.
        if (CheckChainageScope(oChainage))
        {
            OnScopeSelected(oChainage);
        }
    }
    else if (lLineId == LINE_Selection && lEventId == EVT_ListKey)
    {
        // The three selection screens work on one model, so the type has to be switched before the
        // screen is activated, or it would open with the type of the last one.
        poModel->SetActiveSelectionType(SelectElementModelC::GetSelectionType(MethodId()));
        lSelectCtrlId = CTL_ID_SELECT_ELEMENT;
    }
    else if (lLineId == LINE_2ndLine && lEventId == EVT_ListKey)
    {
        poModel->SetActiveSelectionType(SELTYPE_2ndLine);
        lSelectCtrlId = CTL_ID_SELECT_2ND_LINE;
    }
    else if (lLineId == LINE_XSlopePair && lEventId == EVT_ListKey)
    {
        poModel->SetActiveSelectionType(SELTYPE_XSlope);
        lSelectCtrlId = CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE;
    }
    if (lSelectCtrlId != 0 && !SetActiveController(lSelectCtrlId, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(lSelectCtrlId, true)");
    }
    DefineControllerC::OnDialogNotify(lEventId, lLineId);
}

void RoadDefineControllerC::Setup()
{
    DefineControllerC::Setup();
    SelectElementModelC* poModel = GetSelectionModel();
    if (poModel == nullptr)
    {
        return;
    }
    // Each type is set just before its controller is built, so the model is already in the right
    // state when the constructor receives it. The method's own type comes last on purpose: it is
    // the one that stays active after Setup.
    poModel->SetActiveSelectionType(SELTYPE_2ndLine);
    if (!AddController(CTL_ID_SELECT_2ND_LINE, new SelectElementTabbedControllerC(poModel)))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_SELECT_2ND_LINE, new SelectElementTabbedControllerC(poModel))");
    }
    poModel->SetActiveSelectionType(SELTYPE_XSlope);
    if (!AddController(CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE, new SelectElementTabbedControllerC(poModel)))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE, new SelectElementTabbedControllerC(poModel))");
    }
    poModel->SetActiveSelectionType(SelectElementModelC::GetSelectionType(MethodId()));
    if (!AddController(CTL_ID_SELECT_ELEMENT, new SelectElementTabbedControllerC(poModel)))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_SELECT_ELEMENT, new SelectElementTabbedControllerC(poModel))");
    }
}

// Records the lines by their kind, the layer and the hinge line. UpdateFromConfig compares with
// these values, so a kind tested there needs its place in the array. Without an active model the
// older record stays.
void RoadDefineControllerC::TakeSnapshots()
{
    const OWM* poObjWizModel = Container()->GetActiveObjectWizardModel();
    if (poObjWizModel == nullptr)
    {
        return;
    }
    for (size_t n = 0; n < LINE_COUNT; ++n)
    {
        m_aoLineSnapshot[n] = poObjWizModel->GetSelectedLineId(static_cast<int>(n));
    }
    m_nLayerSnapshot = poObjWizModel->GetSelectedLayerIndex();
    m_lHingeSnapshot = poObjWizModel->GetRefHingeLine();
}

void RoadDefineControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    SelectElementModelC* poModel = GetSelectionModel();
    switch (lCtrlId)
    {
    case CTL_ID_ROAD_TABBED:
        // Escape from the tabbed controller leads back to defining, so this is the state against
        // which later changes are measured.
        if (lExitCode == EC_KEY_ESC)
        {
            TakeSnapshots();
        }
        break;
    case CTL_ID_SELECT_ELEMENT:
        if (lExitCode == EC_KEY_CONT)
        {
            UpdateDialog();
        }
        else if (lExitCode == EC_KEY_ESC && poModel != nullptr && Container()->GetActiveSetoutModel() != nullptr &&
                 Container()->GetActiveObjectWizardModel() != nullptr)
        {
            // After escape the selection is computed again, not just redrawn. The refresh flag is
            // raised for this one UpdateDialog and has to be lowered straight after, so that later
            // updates run normally.
            poModel->UpdateSelection(false, true);
            poModel->SetControllerRefresh(true);
            UpdateDialog();
            poModel->SetControllerRefresh(false);
        }
        break;
    case CTL_ID_SELECT_2ND_LINE:
        if (lExitCode == EC_KEY_CONT)
        {
            UpdateDialog();
        }
        break;
    case CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE:
        if (lExitCode == EC_KEY_CONT)
        {
            // Once the pair of lines is accepted, observers are asked to show the hinge page, as
            // they are when IsManualSlopeComplete finds the hinge incomplete.
            m_oSubject.Notify(NOTIFY_ShowHingePage, 0);
        }
        break;
    case CTL_ID_SLOPE_STAKEOUT_SETTINGS:
        // Made anew by every F2.
        RemoveController(CTL_ID_SLOPE_STAKEOUT_SETTINGS);
        break;
    default:
        break;
    }
    // The element selection screens live as long as the define controller: the base
    // would remove a sub-controller it does not know.
    if (lCtrlId == CTL_ID_SELECT_ELEMENT || lCtrlId == CTL_ID_SELECT_2ND_LINE ||
        lCtrlId == CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE)
    {
        return;
    }
    DefineControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
}

// True when the line cannot be used at the selected cross-section, which includes a line that is
// not selected at all. A missing model is reported and gives false. bCheckEnd is passed on to the
// node test.
bool RoadDefineControllerC::IsLineUndefinedAtCrossSection(int nLineKind, bool bCheckEnd) const
{
    const OWM* poObjWizModel = Container()->GetActiveObjectWizardModel();
    if (poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (TaskLine(*poObjWizModel, nLineKind).Get() == nullptr)
    {
        return true;
    }
    GMP::RefCountPtrC<CrossSectionC> spCrossSection;
    poObjWizModel->GetSelectedCrossSection(spCrossSection);
    NodeCollectionT oNodes;
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    // Exactly one node must belong to the line: with none or with two it counts as undefined. The
    // order matters, since the node is fetched only after the count has been found right and
    // tested only after it has been fetched.
    if (spCrossSection.Get() == nullptr ||
        spCrossSection->FindNodes(poObjWizModel->GetSelectedLineId(nLineKind), oNodes) != 1 ||
        !oNodes.GetItem(0, spNode) || spNode.Get() == nullptr)
    {
        return true;
    }
    return IsLineUndefined(spNode, bCheckEnd);
}

// Checks in stages and shows its own message for what the user has to supply, which is why
// ShowDefinitionIncomplete stays silent for these methods. It uses the active object wizard model
// untested, so the caller must have made sure there is one, as IsDefinitionComplete does. Methods
// 8 and 509 need no layer, only the line.
bool RoadDefineControllerC::IsManualSlopeComplete(long lMethodId)
{
    OWM* poObjWizModel = Container()->GetActiveObjectWizardModel();
    const bool bIndividual = IsOneOf(lMethodId, {8, 509});
    const std::vector<ABL::PreselectedObjectS> vStarted = ABL::SystemStateC::Instance()->GetStartedJobs();
    if (!bIndividual)
    {
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        GMP::RefCountPtrC<KRT::StringlineC> spLine;
        // For a task started on an object, the layer is found by the name it was started with and
        // the line by the id of the first started entry. Otherwise both come from the current
        // selection.
        if (!vStarted.empty())
        {
            spLayer = FindStartedLayer(*poObjWizModel);
            if (spLayer.Get() != nullptr)
            {
                spLine = spLayer->GetStringlineById(static_cast<std::uint32_t>(vStarted.front().ulUniqueId));
            }
        }
        else
        {
            poObjWizModel->GetSelectedLayer(spLayer);
            spLine = TaskLine(*poObjWizModel, OWM::LINE_Mid);
        }
        if (spLayer.Get() == nullptr || spLayer->GetCentrelineId() == 0 || spLine.Get() == nullptr)
        {
            ShowDefinitionMessage(TOK_INCOMPLETE);
            return false;
        }
    }
    else if (TaskLine(*poObjWizModel, OWM::LINE_Mid).Get() == nullptr)
    {
        ShowDefinitionMessage(TOK_INCOMPLETE);
        return false;
    }
    // The task itself must have the line as well, since the checks above may have found it by the
    // started id instead.
    const GMP::RefCountPtrC<KRT::StringlineC> spLine = TaskLine(*poObjWizModel, OWM::LINE_Mid);
    if (spLine.Get() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const bool bChainageValid = poObjWizModel->GetDefinedChainage().IsValid();
    // Without a valid chainage there is no cross-section to test against, so this check is left
    // out. Methods 8 and 509 skip it too.
    if (!bIndividual && bChainageValid && IsLineUndefinedAtCrossSection(OWM::LINE_Mid, false))
    {
        ShowLineUndefined(*spLine);
        return false;
    }
    const SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("poSetoutModel");
        return false;
    }
    // With a hinge entered by hand the line need not supply one. Otherwise it must have a vertical
    // alignment and, where a chainage is valid, be defined at the cross-section under the stricter
    // call with bCheckEnd set.
    const bool bManualHinge = poSetoutModel->GetBool(MVI_ApplyDefHng);
    if (!bManualHinge &&
        ((bChainageValid && IsLineUndefinedAtCrossSection(OWM::LINE_Mid, true)) || !spLine->HasVerticalAlignment()))
    {
        ShowDefinitionMessage(TOK_NO_HINGE_LINE);
        m_oSubject.Notify(NOTIFY_ShowHingePage, 0);
        return false;
    }
    // A hinge relative to a selected slope needs both lines of that slope; with only the left one
    // present the definition is incomplete.
    if (bManualHinge && poSetoutModel->GetLong(MVI_SlpHngTyp) == SetoutSlopeDataC::SLOPEHT_RELATIVE_SELECTED_SLOPE &&
        !AreLinesPresent(*poObjWizModel, {OWM::LINE_LftXSlope, OWM::LINE_RgtXSlope}))
    {
        ShowDefinitionMessage(TOK_INCOMPLETE);
        m_oSubject.Notify(NOTIFY_ShowHingePage, 0);
        return false;
    }
    // One ratio is enough: a value for cut alone completes the definition, and only when both are
    // absent does the message appear.
    if (poSetoutModel->GetBool(MVI_ApplyDefRatSlpCut) || poSetoutModel->GetBool(MVI_ApplyDefRatSlpFil))
    {
        return true;
    }
    ShowDefinitionMessage(TOK_NO_SLOPE_VALUE);
    return false;
}

// Decides by the method what has to be selected. Most methods need a usable layer first; 507 needs
// a terrain model instead. An id without a case is never complete.
bool RoadDefineControllerC::IsDefinitionComplete()
{
    OWM* poObjWizModel = Container()->GetActiveObjectWizardModel();
    if (poObjWizModel == nullptr)
    {
        return false;
    }
    const OWM& oModel = *poObjWizModel;
    const long lMethodId = MethodId();
    switch (lMethodId)
    {
    case 1:
    // The line has to be defined at the chainage only if there is a valid one. Without it, a
    // usable layer and a selected line are enough.
    case 501:
        return IsLayerUsable(oModel) && TaskLine(oModel, OWM::LINE_Mid).Get() != nullptr &&
               !(oModel.GetDefinedChainage().IsValid() && IsLineUndefinedAtCrossSection(OWM::LINE_Mid, false));
    case 2:
    case 502: return IsLayerUsable(oModel) && AreLinesPresent(oModel, {OWM::LINE_LftSlope, OWM::LINE_RgtSlope});
    case 3:
    case 503: return IsLayerUsable(oModel) && AreLinesPresent(oModel, {OWM::LINE_LftXSlope, OWM::LINE_RgtXSlope});
    case 5:
    case 505:
        return IsLayerUsable(oModel) &&
               AreLinesPresent(oModel, {OWM::LINE_LftCrown, OWM::LINE_MidCrown, OWM::LINE_RgtCrown});
    case 6:
    case 506: return IsLayerUsable(oModel);
    case 7:
    case 508:
    {
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        oModel.GetSelectedLayer(spLayer);
        const GMP::RefCountPtrC<KRT::StringlineC> spLine = TaskLine(oModel, OWM::LINE_Mid);
        const GMP::RefCountPtrC<KRT::StringlineC> spCentreline =
            spLayer.Get() == nullptr ? GMP::RefCountPtrC<KRT::StringlineC>() : spLayer->GetCentreline();
        // These methods work on the centreline, so another line of the layer is not accepted, even
        // if it is complete in itself.
        return spLine.Get() != nullptr && spCentreline.Get() != nullptr &&
               spLine->GetUniqueId() == spCentreline->GetUniqueId();
    }
    case 507:
    {
        GMP::RefCountPtrC<KRT::DtmC> spDtm;
        oModel.GetSelectedDTM(spDtm);
        return spDtm.Get() != nullptr;
    }
    case 4:
    case 8:
    case 504:
    case 509: return IsManualSlopeComplete(lMethodId);
    default: return false;
    }
}

void RoadDefineControllerC::ShowDefinitionIncomplete()
{
    const OWM* poObjWizModel = Container()->GetActiveObjectWizardModel();
    if (poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const long lMethodId = MethodId();
    if (IsManualSlopeMethod(lMethodId))
    {
        // The manual-slope checks said what is missing already.
        return;
    }
    const GMP::RefCountPtrC<KRT::StringlineC> spLine = TaskLine(*poObjWizModel, OWM::LINE_Mid);
    // Repeats the condition under which IsDefinitionComplete rejects methods 1 and 501, so that
    // the message can name the line instead of just calling the definition incomplete.
    if (IsOneOf(lMethodId, {1, 501}) && spLine.Get() != nullptr && poObjWizModel->GetDefinedChainage().IsValid() &&
        IsLineUndefinedAtCrossSection(OWM::LINE_Mid, false))
    {
        ShowLineUndefined(*spLine);
        return;
    }
    ShowDefinitionMessage(TOK_INCOMPLETE);
}

bool RoadDefineControllerC::CheckSelection()
{
    const OWM* poObjWizModel = Container()->GetActiveObjectWizardModel();
    if (poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Stays empty for methods 6, 506 and 507, which select no lines, and the check then succeeds.
    std::vector<int> vnKinds;
    const long lMethodId = MethodId();
    if (IsOneOf(lMethodId, {1, 7, 501, 508}))
    {
        vnKinds = {OWM::LINE_Mid};
        // The second line matters only while it is projected. If the main line is already from the
        // data job, the loop below refuses it anyway. With a road line as main line and a data-job
        // line as second, the result is false when projection is on and true when it is off.
        if (poObjWizModel->GetSelectedLineId(OWM::LINE_Mid).GetSource() != ElementIdentityC::SD_DataJob &&
            poObjWizModel->GetProj2ndLine())
        {
            vnKinds.push_back(OWM::LINE_2nd);
        }
    }
    else if (IsOneOf(lMethodId, {2, 502}))
    {
        vnKinds = {OWM::LINE_LftSlope, OWM::LINE_RgtSlope};
    }
    else if (IsOneOf(lMethodId, {3, 503}))
    {
        vnKinds = {OWM::LINE_LftXSlope, OWM::LINE_RgtXSlope};
    }
    else if (IsOneOf(lMethodId, {5, 505}))
    {
        vnKinds = {OWM::LINE_LftCrown, OWM::LINE_MidCrown, OWM::LINE_RgtCrown};
    }
    else if (IsManualSlopeMethod(lMethodId))
    {
        vnKinds = {OWM::LINE_Mid};
    }
    // A line of the data job is not a line of the road job: a task cannot name it.
    for (const int nKind : vnKinds)
    {
        if (poObjWizModel->GetSelectedLineId(nKind).GetSource() == ElementIdentityC::SD_DataJob)
        {
            ShowMessage(0, TOK_DATA_JOB_LINE, BUTTONS_OK, 0);
            return false;
        }
    }
    return true;
}

void RoadDefineControllerC::UpdateFromConfig()
{
    const OWM* poObjWizModel = Container()->GetActiveObjectWizardModel();
    SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod();
    if (poObjWizModel != nullptr && poSetoutModel != nullptr && poMethod != nullptr)
    {
        const long lMethodId = MethodId();
        // The changes are measured against the record made by TakeSnapshots, not against the
        // previous call, and the record is not renewed here.
        const bool bLayerChanged = poObjWizModel->GetSelectedLayerIndex() != m_nLayerSnapshot;
        const auto LineChanged = [&](int nKind) {
            return !SameIdentity(poObjWizModel->GetSelectedLineId(nKind), m_aoLineSnapshot[static_cast<size_t>(nKind)]);
        };
        const bool bHingeChanged = poObjWizModel->GetRefHingeLine() != m_lHingeSnapshot;
        if (bLayerChanged)
        {
            // A new layer calls for both resets; a new second line, tested below, only for
            // ResetState.
            poMethod->ResetState();
            poMethod->Reset();
        }
        if (LineChanged(OWM::LINE_2nd))
        {
            poMethod->ResetState();
        }
        const bool bSlope = IsOneOf(lMethodId, {2, 502});
        const bool bSlopeLinesChanged = LineChanged(OWM::LINE_LftSlope) || LineChanged(OWM::LINE_RgtSlope);
        if (bSlope && poSetoutModel->GetBool(MVI_SlpMan))
        {
            // In a check there is no comparison of the chainage, so a different chainage alone
            // does not end the manual slope. The other three reasons below still do.
            const bool bChainageChanged = !Container()->IsCheckSetoutActive() &&
                                          !(poObjWizModel->GetDefinedChainage() == poSetoutModel->GetChainage(MVI_DefSta));
            if (bLayerChanged || bChainageChanged || bSlopeLinesChanged || bHingeChanged)
            {
                poSetoutModel->SetBool(MVI_SlpMan, false);
            }
        }
        if ((bSlope || IsOneOf(lMethodId, {3, 503})) && poSetoutModel->GetBool(MVI_ApplyRefShf))
        {
            // The reference shift depends on the pair of lines the method uses. For method 3 a
            // changed LINE_LftXSlope switches it off, while a changed LINE_LftSlope does not; for
            // method 2 it is the reverse.
            const bool bPairChanged =
                bSlope ? bSlopeLinesChanged : LineChanged(OWM::LINE_LftXSlope) || LineChanged(OWM::LINE_RgtXSlope);
            if (bLayerChanged || bPairChanged || bHingeChanged)
            {
                poSetoutModel->SetBool(MVI_ApplyRefShf, false);
                // The ids and the value of the shift go with the switch, so that no shift for the
                // former lines is left in the model.
                for (const int nItem : {MVI_RefShfIdLft, MVI_RefShfIdRgt, MVI_RefShfVal, MVI_RefShfSid})
                {
                    poSetoutModel->ResetItem(nItem);
                }
            }
        }
        if (IsOneOf(lMethodId, {7, 508}) && LineChanged(OWM::LINE_Mid))
        {
            poMethod->ResetState();
        }
    }
    // Comes last, after the outdated values have been cleared, and runs even when one of the three
    // active objects is missing.
    DefineControllerC::UpdateFromConfig();
}
} // namespace CV
