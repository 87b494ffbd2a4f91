/*
 * Lays out the define page from a table of line ids chosen by the active setout method, fills each
 * line from the rail task and writes each accepted change back into it. CreateCtrl makes a line
 * without the task's value, InitCtrl puts that value in, and OnCtrlChanged takes the edited value
 * out again. The rail task is the shared state and is looked up afresh through the configuration
 * container. A change of layer or chainage is also announced through the subject, after the task
 * has been updated.
 */
#include "CVL_RailDefineDialog.h"

#include "CVL_RailLayer.h"
#include "CVL_TaskOWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_Crosssection.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_GeneralRoutines.h"
#include "CV_SetoutModel.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "KRT/StringlineC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace CVL
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr long HELP_ID = 513;
constexpr unsigned long L_CENTRELINE_TOK = 706;
constexpr unsigned long L_CHAINAGE_TOK = 625;
constexpr unsigned long L_SELECTED_RAIL_TOK = 448;
constexpr unsigned long L_SENSOR_POSITION_TOK = 1090;
constexpr unsigned long L_RULE_CHAINAGE_TOK = 1103;
constexpr unsigned long L_CHAINAGE_DIRECTION_TOK = 1104;
constexpr unsigned long L_RAIL_DIRECTOR_TOK = 1125;
constexpr unsigned long V_LEFT_RAIL_TOK = 669;
constexpr unsigned long V_RIGHT_RAIL_TOK = 670;
constexpr unsigned long V_TRACK_CL_TOK = 671;
constexpr unsigned long V_LOWER_RAIL_TOK = 710;
constexpr unsigned long V_HIGHER_RAIL_TOK = 1126;
constexpr unsigned long V_AS_DESIGNED_TOK = 1105;
constexpr unsigned long V_REVERSED_TOK = 1106;
constexpr unsigned long MSG_SHIFT_OFF_TRACK_TOK = 1062;
constexpr long MSG_SHIFT_OFF_TRACK = 156;
constexpr long BUTTONS_OK = 2;
// These ids are stored in the task as its selected rail. They differ from the ids of the rail
// director list, where 1 is the right rail and 4 the track centreline, so the two must not be
// mixed.
constexpr short RAIL_Left = 0;
constexpr short RAIL_Centreline = 1;
constexpr short RAIL_Right = 2;

using LineIdsT = std::array<long, 5>;
// The order here is the order on the page. Tables have a fixed size of five, so a shorter page is
// filled up with LINE_End.
constexpr LineIdsT LINES_Track = {CV::DefineDialogC::LINE_Layer, RailDefineDialogC::LINE_Centreline,
                                  RailDefineDialogC::LINE_Chainage, RailDefineDialogC::LINE_SelectedRail,
                                  CV::DefineDialogC::LINE_End};
constexpr LineIdsT LINES_Rule = {CV::DefineDialogC::LINE_Layer, RailDefineDialogC::LINE_Centreline,
                                 RailDefineDialogC::LINE_RailDirector, RailDefineDialogC::LINE_ChainageDirection,
                                 RailDefineDialogC::LINE_SensorPosition};
constexpr LineIdsT LINES_RailsPosition = {RailDefineDialogC::LINE_RuleChainage, RailDefineDialogC::LINE_ChainageDirection,
                                          RailDefineDialogC::LINE_SensorPosition, CV::DefineDialogC::LINE_End,
                                          CV::DefineDialogC::LINE_End};

// Read anew at each call and not kept, so the line table follows a change of the active method.
long ActiveMethod()
{
    return CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId();
}

// The track methods and the rule methods that work along the track.
bool WorksAlongTrack(long lMethod)
{
    // Method 603 is left out: its page has no layer line, and a layer change has no centreline or
    // shift to check for it.
    return lMethod == 101 || lMethod == 102 || lMethod == 601 || lMethod == 602;
}

// Null when no task is active or the active one is not a rail task. InitCtrl and OnCtrlChanged
// test for this before they call the helpers, some of which dereference the result directly.
TaskObjectWizardModelC* RailTask()
{
    return dynamic_cast<TaskObjectWizardModelC*>(CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel());
}

// Null both when no layer is selected and when the selected layer is not a rail layer, so callers
// have to test the result.
GMP::RefCountPtrC<RailLayerC> SelectedRailLayer(const CV::ObjectWizardModelC& oTask)
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    oTask.GetSelectedLayer(spLayer);
    return GMP::RefCountPtrC<RailLayerC>(dynamic_cast<RailLayerC*>(spLayer.Get()));
}

CV::ElementIdentityC CentrelineIdentity(const CV::ObjectWizardModelC& oTask)
{
    const GMP::RefCountPtrC<RailLayerC> spLayer = SelectedRailLayer(oTask);
    return spLayer ? spLayer->GetCentrelineIdentity() : CV::ElementIdentityC();
}

GUI::ComboLineCtrlC* NewLine(short nInputType, unsigned long ulLabelToken)
{
    auto* poCtrl = new GUI::ComboLineCtrlC(nInputType);
    poCtrl->SetLabel(TEXTS, ulLabelToken);
    return poCtrl;
}

// Each entry pairs a text token with the id that ChosenId later returns. That id goes into the
// task unchanged, so renumbering an entry changes the meaning of stored values.
GUI::ComboLineCtrlC* NewChoiceLine(unsigned long ulLabelToken, std::initializer_list<std::pair<unsigned long, short>> vEntries)
{
    GUI::ComboLineCtrlC* poCtrl = NewLine(GUI::ComboLineCtrlC::IC_ComboBox, ulLabelToken);
    for (const auto& oEntry : vEntries)
    {
        poCtrl->GetComboBoxInputCtrl()->AddItem(StringC(TEXTS, oEntry.first), oEntry.second);
    }
    return poCtrl;
}

// Empty is a legal state of a chainage line and stands for "no chainage". It is therefore kept
// apart from 0.0, which is a number like any other.
GUI::ComboLineCtrlC* NewChainageLine(unsigned long ulLabelToken)
{
    GUI::ComboLineCtrlC* poCtrl = NewLine(GUI::ComboLineCtrlC::IC_Chainage, ulLabelToken);
    poCtrl->GetChainageInputCtrl()->SetEmptyAllowed(true);
    poCtrl->GetChainageInputCtrl()->SetEmpty();
    return poCtrl;
}

// Whether the cross section holds a node of the line inside its elements with an offset.
bool HasUsableNode(const CV::CrossSectionC& oSection, std::uint32_t ulLineId)
{
    for (size_t n = 0; n < oSection.GetNodeCount(); ++n)
    {
        GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
        // A node counts only if it belongs to the line, lies within the horizontal extent of its
        // elements and has a valid offset. The null test must come before the calls on the node.
        if (oSection.GetNode(n, spNode) && spNode && spNode->GetStringlineId() == ulLineId &&
            spNode->GetExtStatus(KRT::ALN_Horizontal) == KRT::EXT_None && spNode->GetOffset().IsValid())
        {
            return true;
        }
    }
    return false;
}

void SelectChoice(GUI::ComboLineCtrlC& oLine, int nId)
{
    oLine.GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(nId));
}

short ChosenId(const GUI::ComboLineCtrlC& oLine)
{
    return oLine.GetComboBoxInputCtrl()->GetSelectedId();
}
} // namespace

RailDefineDialogC::RailDefineDialogC()
{
    SetTitle(CV::GetPanelTitle(CV::DLG_Define));
    SetHelpId(HELP_ID);
}

RailDefineDialogC::~RailDefineDialogC() = default;

// The index counts from 1. With method 102, index 3 reads element 2 of LINES_Rule and gives
// LINE_RailDirector; index 6 is past the five entries and gives LINE_End.
long RailDefineDialogC::GetCtrlLineId(unsigned short unIndex)
{
    const long lMethod = ActiveMethod();
    const LineIdsT* poLines = lMethod == 101 || lMethod == 601   ? &LINES_Track
                              : lMethod == 102 || lMethod == 602 ? &LINES_Rule
                              : lMethod == 603                   ? &LINES_RailsPosition
                                                                 : nullptr;
    // An unknown method leaves the table pointer null, so that test has to stand first, before
    // size() is asked. Index 0 is caught here too, as the subtraction below would otherwise leave
    // the array.
    if (poLines == nullptr || unIndex == 0 || unIndex > poLines->size())
    {
        return LINE_End;
    }
    return (*poLines)[unIndex - 1];
}

// Makes only the lines this page adds and passes other ids to the base class. A new line id needs
// a case here, one in InitCtrl, a place in a line table and, if it can be edited, a branch in
// OnCtrlChanged.
GUI::BaseCtrlC* RailDefineDialogC::CreateCtrl(long lLineId, unsigned short& unIndentation)
{
    switch (lLineId)
    {
    case LINE_Centreline:
    {
        GUI::ComboLineCtrlC* poCtrl = NewLine(GUI::ComboLineCtrlC::IC_String, L_CENTRELINE_TOK);
        // The centreline follows from the chosen layer and is shown only for information, so the
        // line takes no focus. A refusal is reported, and the line is still used.
        if (!poCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
        {
            UTL_ASSERT_TEXT("poCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
        }
        return poCtrl;
    }
    case LINE_Chainage:
        return NewChainageLine(L_CHAINAGE_TOK);
    case LINE_RuleChainage:
        return NewChainageLine(L_RULE_CHAINAGE_TOK);
    case LINE_SelectedRail:
        // Created without entries, because which rails can be offered depends on the layer and the
        // chainage. InitSelectedRailLine fills the list.
        return NewLine(GUI::ComboLineCtrlC::IC_ComboBox, L_SELECTED_RAIL_TOK);
    case LINE_SensorPosition:
        return NewChoiceLine(L_SENSOR_POSITION_TOK, {{V_LEFT_RAIL_TOK, 0}, {V_RIGHT_RAIL_TOK, 1}});
    case LINE_ChainageDirection:
        return NewChoiceLine(L_CHAINAGE_DIRECTION_TOK, {{V_AS_DESIGNED_TOK, 0}, {V_REVERSED_TOK, 1}});
    case LINE_RailDirector:
        return NewChoiceLine(L_RAIL_DIRECTOR_TOK, {{V_LEFT_RAIL_TOK, 0},
                                                   {V_RIGHT_RAIL_TOK, 1},
                                                   {V_LOWER_RAIL_TOK, 2},
                                                   {V_HIGHER_RAIL_TOK, 3},
                                                   {V_TRACK_CL_TOK, 4}});
    default:
        return CV::DefineDialogC::CreateCtrl(lLineId, unIndentation);
    }
}

// Gives null for a control that is not a combo line as well, so a caller tests one pointer for
// both cases.
GUI::ComboLineCtrlC* RailDefineDialogC::GetLine(long lLineId) const
{
    return dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lLineId));
}

// Also called from OnLayerChanged to refresh a single line. The two pointer tests at the top are
// the precondition of the helpers below, which take the line by reference.
void RailDefineDialogC::InitCtrl(long lLineId)
{
    TaskObjectWizardModelC* poTask = RailTask();
    GUI::ComboLineCtrlC* poLine = GetLine(lLineId);
    if (poTask == nullptr || poLine == nullptr)
    {
        return;
    }
    switch (lLineId)
    {
    case LINE_Centreline:
        InitCentrelineLine(*poLine);
        return;
    case LINE_Chainage:
        InitChainageLine(*poLine);
        return;
    case LINE_SelectedRail:
        InitSelectedRailLine(*poLine, *poTask);
        return;
    case LINE_SensorPosition:
        SelectChoice(*poLine, poTask->GetRuleSensorPosition());
        return;
    case LINE_RuleChainage:
        // An invalid chainage has to empty the line, otherwise a number from an earlier fill would
        // stay and look like the task's value.
        if (poTask->GetRuleChainage().IsValid())
        {
            poLine->GetChainageInputCtrl()->SetValue(poTask->GetRuleChainage().GetDbl());
        }
        else
        {
            poLine->GetChainageInputCtrl()->SetEmpty();
        }
        return;
    case LINE_ChainageDirection:
        SelectChoice(*poLine, poTask->GetChainageIncrement());
        return;
    case LINE_RailDirector:
        SelectChoice(*poLine, poTask->GetRailDirector());
        return;
    default:
        CV::DefineDialogC::InitCtrl(lLineId);
        return;
    }
}

void RailDefineDialogC::InitCentrelineLine(GUI::ComboLineCtrlC& oLine)
{
    const GMP::RefCountPtrC<RailLayerC> spLayer = SelectedRailLayer(*RailTask());
    const GMP::RefCountPtrC<KRT::StringlineC> spCentreline = spLayer ? spLayer->GetCentreline() : nullptr;
    if (spCentreline && !oLine.GetStringInputCtrl()->SetString(spCentreline->GetName()))
    {
        UTL_ASSERT_TEXT("poCtrl->GetStringInputCtrl()->SetString(spChStringline->GetStringlineName())");
    }
}

// Sets the permitted range first and then the task's chainage. This can change the task as well as
// the line: with a range of 100 to 500, a defined chainage of 620 is removed from both, while 500
// itself is kept.
void RailDefineDialogC::InitChainageLine(GUI::ComboLineCtrlC& oLine)
{
    TaskObjectWizardModelC& oTask = *RailTask();
    GUI::ComboLineNumberInputC* poInput = oLine.GetChainageInputCtrl();
    double dMin = 0.0;
    double dMax = 0.0;
    bool bRange = oTask.GetChainageMinMax(dMin, dMax, static_cast<size_t>(oTask.GetSelectedLayerIndex()));
    if (bRange && !poInput->SetRangeStd(dMin, dMax))
    {
        UTL_ASSERT_TEXT("poCtrl->GetChainageInputCtrl()->SetRangeStd(dChainageMin, dChainageMax)");
        // A range the input did not accept is not used to judge the task's chainage either, so the
        // stored value survives and is shown.
        bRange = false;
    }
    const KRT::ChainageC oChainage = oTask.GetDefinedChainage();
    if (!oChainage.IsValid())
    {
        poInput->SetEmpty();
        return;
    }
    const double dChainage = oChainage.GetValue().GetDbl();
    if (bRange && (dChainage < dMin || dChainage > dMax))
    {
        // A chainage the track does not have is no longer the task's.
        oTask.SetDefinedChainage(KRT::ChainageC());
        poInput->SetEmpty();
        return;
    }
    poInput->SetValue(dChainage);
}

// Rebuilds the list from nothing, since the rails on offer change with layer and chainage. Without
// a rail layer the list stays empty and the task's selected rail is not touched.
void RailDefineDialogC::InitSelectedRailLine(GUI::ComboLineCtrlC& oLine, TaskObjectWizardModelC& oTask)
{
    GUI::ComboBoxDynCtrlC* poBox = oLine.GetComboBoxInputCtrl();
    poBox->RemoveAll();
    const GMP::RefCountPtrC<RailLayerC> spLayer = SelectedRailLayer(oTask);
    if (!spLayer)
    {
        return;
    }
    const auto fnAdd = [poBox](unsigned long ulToken, short nId) { poBox->AddItem(StringC(TEXTS, ulToken), nId); };
    // Without a valid chainage there is no cross section to look the rails up in, so all three are
    // offered then as well.
    if (!spLayer->HasFlags(RailLayerC::ST_RailsSorted) || !oTask.GetDefinedChainage().IsValid())
    {
        // Unsorted rails cannot be told apart at a chainage: the surveyor chooses.
        fnAdd(V_LEFT_RAIL_TOK, RAIL_Left);
        fnAdd(V_TRACK_CL_TOK, RAIL_Centreline);
        fnAdd(V_RIGHT_RAIL_TOK, RAIL_Right);
    }
    else
    {
        // With sorted rails and a chainage, only the rails found in the cross section are offered.
        // If the task has no section here, the list stays empty.
        GMP::RefCountPtrC<CV::CrossSectionC> spSection;
        oTask.GetSelectedCrossSection(spSection);
        if (spSection)
        {
            const std::array<std::pair<std::uint32_t, std::pair<unsigned long, short>>, 3> aRails = {{
                {spLayer->GetLeftRailId(), {V_LEFT_RAIL_TOK, RAIL_Left}},
                {spLayer->GetCentrelineId(), {V_TRACK_CL_TOK, RAIL_Centreline}},
                {spLayer->GetRightRailId(), {V_RIGHT_RAIL_TOK, RAIL_Right}},
            }};
            // The array order gives the order in the list: left, centreline, right, the same as in
            // the branch above.
            for (const auto& oRail : aRails)
            {
                if (HasUsableNode(*spSection, oRail.first))
                {
                    fnAdd(oRail.second.first, oRail.second.second);
                }
            }
        }
    }
    // When the box does not take the task's rail, for example rail 2 where only left and
    // centreline were added, the choice handler is run by hand. It copies the box's actual state
    // into the task, so that page and task agree.
    if (!poBox->SetSelectedId(static_cast<short>(oTask.GetSelectedRail())))
    {
        OnCtrlChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, LINE_SelectedRail);
    }
}

// Acts only on the matching pair of line and event: lists on a changed choice, chainages on an
// entered value. Other combinations fall through without effect.
void RailDefineDialogC::OnCtrlChanged(long lEventId, long lLineId)
{
    if (CV::ConfigContainerC::Instance()->GetActiveSetoutModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    TaskObjectWizardModelC* poTask = RailTask();
    GUI::ComboLineCtrlC* poLine = GetLine(lLineId);
    if (poTask == nullptr || poLine == nullptr)
    {
        return;
    }
    const bool bChoice = lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged;
    const bool bEntered = lEventId == GUI::BaseCtrlC::EVT_ValueEntered;
    if (lLineId == LINE_Layer && bChoice)
    {
        OnLayerChanged(*poTask);
    }
    else if (lLineId == LINE_Chainage && bEntered)
    {
        OnChainageEntered(*poLine, *poTask);
    }
    else if (lLineId == LINE_SelectedRail && bChoice)
    {
        const short nRail = ChosenId(*poLine);
        poTask->SetSelectedRail(nRail);
        // The task's selected rail may become NO_ENTRY, but the rail chosen by the user is
        // overwritten only by a real entry. An emptied list thus does not wipe out that choice.
        if (nRail != GUI::ComboBoxDynCtrlC::NO_ENTRY)
        {
            poTask->SetUserSelectedRail(nRail);
        }
    }
    else if (lLineId == LINE_SensorPosition && bChoice)
    {
        poTask->SetRuleSensorPosition(ChosenId(*poLine));
    }
    else if (lLineId == LINE_RuleChainage && bEntered)
    {
        GUI::ComboLineNumberInputC* poInput = poLine->GetChainageInputCtrl();
        // An empty input is stored as an invalid value, which InitCtrl turns back into an empty
        // line.
        poTask->SetRuleChainage(poInput->IsEmpty() ? KRT::ValueC() : KRT::ValueC(poInput->GetValue()));
    }
    else if (lLineId == LINE_ChainageDirection && bChoice)
    {
        poTask->SetChainageIncrement(ChosenId(*poLine));
    }
    else if (lLineId == LINE_RailDirector && bChoice)
    {
        poTask->SetRailDirector(ChosenId(*poLine));
    }
}

void RailDefineDialogC::OnLayerChanged(TaskObjectWizardModelC& oTask)
{
    // Must be read before SetSelectedLayer; afterwards the task would give the new layer's
    // centreline and the comparison below would find no change.
    const CV::ElementIdentityC oOldCentreline = CentrelineIdentity(oTask);
    GUI::ComboLineCtrlC* poLayerLine = GetLine(LINE_Layer);
    if (!oTask.SetSelectedLayer(static_cast<unsigned short>(poLayerLine->GetComboBoxInputCtrl()->GetSelectedId())))
    {
        UTL_ASSERT_TEXT("poObjWizModel->SetSelectedLayer((unsigned short)poCtrl->GetComboBoxInputCtrl()->GetSelectedId())");
    }
    if (!WorksAlongTrack(ActiveMethod()))
    {
        return;
    }
    const CV::ElementIdentityC oNewCentreline = CentrelineIdentity(oTask);
    // Id and source are both compared, so equal ids from two different sources still count as
    // different centrelines.
    if (oOldCentreline.GetUniqueId() != oNewCentreline.GetUniqueId() || oOldCentreline.GetSource() != oNewCentreline.GetSource())
    {
        Notify(NOTIFY_CentrelineChanged, LINE_Layer);
    }
    else if (!oTask.GetDefinedChainage().IsValid())
    {
        Notify(NOTIFY_Reselect, LINE_Layer);
    }
    else
    {
        // On the same centreline the chainage can be kept, but the new layer may cover another
        // range. The line is refreshed before the notification because that can drop the chainage,
        // and the listener should find the final state.
        InitCtrl(LINE_Chainage);
        Notify(NOTIFY_ChainageDefined, LINE_Chainage);
    }
    GMP::RefCountPtrC<CV::CrossSectionC> spSection;
    oTask.GetSelectedCrossSection(spSection);
    if (spSection)
    {
        spSection->RemoveAllAdditionalNodes();
        spSection->RemoveAllAdditionalEdges();
    }
    // A shift set up for the old track must lie on the new one too.
    const GMP::RefCountPtrC<RailLayerC> spLayer = SelectedRailLayer(oTask);
    // A shift that is not applied fits by definition. An applied one needs a rail layer that
    // covers its begin and end chainage; horizontal and vertical shift are checked separately.
    const bool bHorizFits = !oTask.GetApplyShiftHoriz() || (spLayer && spLayer->CheckChainageRange(oTask.GetChainageBeginHoriz(),
                                                                                                   oTask.GetChainageEndHoriz(), false));
    const bool bVertFits = !oTask.GetApplyShiftVert() || (spLayer && spLayer->CheckChainageRange(oTask.GetChainageBeginVert(),
                                                                                                  oTask.GetChainageEndVert(), false));
    // One message serves both shifts. It only informs: the new layer stays selected and the shift
    // values are not altered here.
    if (!bHorizFits || !bVertFits)
    {
        CV::ShowMessage(MSG_SHIFT_OFF_TRACK, MSG_SHIFT_OFF_TRACK_TOK, BUTTONS_OK, 0);
    }
}

void RailDefineDialogC::OnChainageEntered(GUI::ComboLineCtrlC& oLine, TaskObjectWizardModelC& oTask)
{
    GUI::ComboLineNumberInputC* poInput = oLine.GetChainageInputCtrl();
    if (poInput->IsEmpty())
    {
        oTask.SetDefinedChainage(KRT::ChainageC());
        // Cross sections belong to a chainage, so they are cleared together with it.
        oTask.GetCrossSectionCollection()->Clear();
    }
    else
    {
        KRT::ChainageC oChainage = oTask.GetDefinedChainage();
        // Starts from the task's present chainage to keep its scope id; only the value is
        // replaced. Entering 125 over 120 in scope 3 gives 125 in scope 3.
        oChainage.Set(KRT::ValueC(poInput->GetValue()), oChainage.GetScopeId());
        oTask.SetDefinedChainage(oChainage);
    }
    // Sent for an emptied line too, so a listener has to check whether the task's chainage is
    // valid.
    Notify(NOTIFY_ChainageDefined, LINE_Chainage);
}

void RailDefineDialogC::Notify(long lEventId, long lLineId)
{
    GetSubject().Notify(lEventId, lLineId);
}
} // namespace CVL
