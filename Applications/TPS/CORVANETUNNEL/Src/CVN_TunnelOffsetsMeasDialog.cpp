/*
 * Lets the surveyor define the point to stake by offsets, by a place along the profile or by a
 * point from a job, with input lines that change with the definition type. The stake model holds
 * the type and the values; the lines show them and are made anew by RebuildInputLines when the
 * page is shown or the type or the jumbo guidance changes. An entry reaches OnCommand, goes into
 * the model and, except for the step, makes Recompute ask the active method for the design again.
 * Changes in the model come back through OnModelItemChanged and UpdateCtrls.
 */
#include "CVN_TunnelOffsetsMeasDialog.h"

#include "CVN_ActiveModels.h"
#include "CVN_Layer.h"
#include "CVN_StakeModel.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelMeasController.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_GeneralRoutines.h"
#include "CV_JobSelectionInfo.h"
#include "CV_RoadComboLine.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutValueItems.h"
#include "ABL/AppSystemInfoC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/ReportDbError.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace CVN
{
namespace
{
using TOD = TunnelOffsetsMeasDialogC;
constexpr long METHOD_StakeFace = 51;
constexpr long CMD_Recompute = 5005;
constexpr unsigned short AT_ROAD = 10040;
constexpr long HELP_Offsets = 525;
constexpr unsigned long L_INPUT_METHOD_TOK = 782;
constexpr unsigned long V_HT_OFFSET_TOK = 785;
constexpr unsigned long V_DIST_ALONG_TOK = 786;
constexpr unsigned long V_ELEMENT_TOK = 787;
constexpr unsigned long V_DIST_TOP_TOK = 823;
constexpr unsigned long V_FROM_JOB_TOK = 852;
constexpr unsigned long L_PROFILE_OFFSET_TOK = 777;
constexpr unsigned long L_FRACTION_TOK = 784;
constexpr unsigned long L_POINT_TOK = 791;
constexpr unsigned long L_STEP_TOK = 824;
constexpr unsigned long L_JUMBO_HZ_TOK = 944;
constexpr unsigned long L_JUMBO_V_TOK = 945;
// Item ids of the stake model. The distance along the profile, the distance from the top and the
// element are missing here because their line ids serve as item ids too.
constexpr int ITEM_Definition = 324;
constexpr int ITEM_ProfileOffset = 321;
constexpr int ITEM_Fraction = 323;
constexpr int ITEM_Step = 341;
constexpr int ITEM_JumboHz = 346;
constexpr int ITEM_JumboV = 347;
constexpr short JOB_Measurement = 1;
constexpr short JOB_Data = 2;

// The removable lines, and the lines of each definition type.
constexpr long INPUT_LINES[] = {TOD::LINE_HorizOffset,  TOD::LINE_VertOffset,       TOD::LINE_ProfileOffset,
                                TOD::LINE_Fraction,     TOD::LINE_JobPoint,         TOD::LINE_Step,
                                TOD::LINE_DistAlongProfile, TOD::LINE_Element,      TOD::LINE_DistFromTop,
                                TOD::LINE_JumboHz,      TOD::LINE_JumboV};

// The order of the ids is the order in which the lines are added to the page: OT_DistAlong gives
// the distance, then the profile offset, then the step. Each id returned here also has to be in
// INPUT_LINES, or a rebuild would not take the old line out before adding the new. An unknown type
// gives an empty list, which the caller reports.
std::vector<long> LinesOfDefinition(long lDefinition)
{
    switch (lDefinition)
    {
    case TOD::OT_Height_Offset: return {TOD::LINE_HorizOffset, TOD::LINE_VertOffset};
    case TOD::OT_DistAlong: return {TOD::LINE_DistAlongProfile, TOD::LINE_ProfileOffset, TOD::LINE_Step};
    case TOD::OT_ElementPercent: return {TOD::LINE_Element, TOD::LINE_Fraction, TOD::LINE_ProfileOffset};
    case TOD::OT_DistFromTop: return {TOD::LINE_DistFromTop, TOD::LINE_ProfileOffset, TOD::LINE_Step};
    case TOD::OT_FromJob: return {TOD::LINE_JobPoint, TOD::LINE_HorizOffset, TOD::LINE_VertOffset};
    default: return {};
    }
}

// The item a value line writes; 0 for none.
int ItemOfLine(long lLineId)
{
    // The horizontal and vertical offset lines end in 0, so OnCommand passes their entries on to
    // the road's dialog without writing them itself.
    switch (lLineId)
    {
    case TOD::LINE_ProfileOffset: return ITEM_ProfileOffset;
    case TOD::LINE_Fraction: return ITEM_Fraction;
    case TOD::LINE_Step: return ITEM_Step;
    case TOD::LINE_JumboHz: return ITEM_JumboHz;
    case TOD::LINE_JumboV: return ITEM_JumboV;
    case TOD::LINE_DistAlongProfile:
    case TOD::LINE_DistFromTop:
    case TOD::LINE_Element: return static_cast<int>(lLineId);
    default: return 0;
    }
}

GUI::ComboLineNumberInputC* NumberInput(const GUI::ComboLineCtrlC& oLine)
{
    switch (oLine.GetInputType())
    {
    case GUI::ComboLineCtrlC::IC_Distance: return oLine.GetDistanceInputCtrl();
    case GUI::ComboLineCtrlC::IC_Fraction: return oLine.GetFractionInputCtrl();
    case GUI::ComboLineCtrlC::IC_Angle: return oLine.GetAngleInputCtrl();
    case GUI::ComboLineCtrlC::IC_Integer: return oLine.GetIntegerInputCtrl();
    default: return nullptr;
    }
}

// A null line is allowed because the page holds only the lines of the current type: callers can
// run through all lines and the missing ones are skipped.
void ShowNumber(GUI::ComboLineCtrlC* poLine, const KRT::ValueC& oValue)
{
    if (poLine != nullptr)
    {
        CV::ShowNumberOrNothing(*poLine, oValue);
    }
}

GUI::ComboLineCtrlC* NewNumberLine(short nInputType, unsigned long ulLabelTok)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType);
    poLine->SetLabel(ODM::DbApplicationC::AT_Corvane, ulLabelTok);
    return poLine;
}

// The job whose points line 16 offers: the data job when the task uses one.
ODM::DbDatabaseC* PointJob(short& nKind)
{
    const CV::JobSelectionInfoC* poJobs = CV::JobSelectionInfoC::Instance();
    nKind = poJobs->GetUseDataJob() ? JOB_Data : JOB_Measurement;
    return nKind == JOB_Data ? poJobs->GetDataJobDatabase() : poJobs->GetMeasJobDatabase();
}

bool LayerHasProfiles(const TunnelObjectWizardModelC& oTask)
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    oTask.GetSelectedLayer(spLayer);
    // A single stringline is no profile to measure along, so this needs at least two; no selected
    // layer counts as none.
    return spLayer.Get() != nullptr && spLayer->GetStringlineCount() > 1;
}

GUI::ComboLineCtrlC* CreateInputMethodLine(const TunnelObjectWizardModelC& oTask)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox);
    poLine->SetLabel(ODM::DbApplicationC::AT_Corvane, L_INPUT_METHOD_TOK);
    GUI::ComboBoxDynCtrlC* poBox = poLine->GetComboBoxInputCtrl();
    // The entries are asked for by id; the first two take the first two places.
    if (poBox->AddItem(StringC(ODM::DbApplicationC::AT_Corvane, V_HT_OFFSET_TOK), TOD::OT_Height_Offset) != 0)
    {
        UTL_ASSERT_TEXT("OT_Height_Offset == pComboLine->GetComboBoxInputCtrl()->AddItem( strTxt , (short)OT_Height_Offset )");
    }
    if (poBox->AddItem(StringC(ODM::DbApplicationC::AT_Corvane, V_FROM_JOB_TOK), TOD::OT_FromJob) != 1)
    {
        UTL_ASSERT_TEXT("OT_FromJob == pComboLine->GetComboBoxInputCtrl()->AddItem( strTxt , (short)OT_FromJob )");
    }
    // The three types measured along a profile are offered only when the layer has one: five
    // entries then, otherwise two.
    if (LayerHasProfiles(oTask))
    {
        poBox->AddItem(StringC(ODM::DbApplicationC::AT_Corvane, V_DIST_ALONG_TOK), TOD::OT_DistAlong);
        poBox->AddItem(StringC(ODM::DbApplicationC::AT_Corvane, V_DIST_TOP_TOK), TOD::OT_DistFromTop);
        poBox->AddItem(StringC(ODM::DbApplicationC::AT_Corvane, V_ELEMENT_TOK), TOD::OT_ElementPercent);
    }
    return poLine;
}
} // namespace

TunnelOffsetsMeasDialogC::TunnelOffsetsMeasDialogC(GUI::ControllerC* poController) : m_poController(poController)
{
    SetHelpId(HELP_Offsets, 0);
}

TunnelOffsetsMeasDialogC::~TunnelOffsetsMeasDialogC() = default;

// Null, after a report, when the active setout model is not the tunnel's; each caller in this
// class tests for it.
StakeModelC* TunnelOffsetsMeasDialogC::GetStakeModel() const
{
    auto* poModel = dynamic_cast<StakeModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
    }
    return poModel;
}

// Only the two fixed lines are given by position, counted from 1. The input lines depend on the
// model and are added by RebuildInputLines.
long TunnelOffsetsMeasDialogC::GetCtrlLineId(long lPosition)
{
    const long alLines[] = {LINE_ApplyOffsets, LINE_InputMethod};
    return lPosition >= 1 && lPosition <= 2 ? alLines[lPosition - 1] : 0;
}

// Makes the tunnel's lines and gives each its id and subject; an id not handled here goes to the
// road's dialog, whose line is returned without either being set here. The jumbo lines do the same
// two steps themselves and return early.
GUI::BaseCtrlC* TunnelOffsetsMeasDialogC::CreateCtrl(long lLineId, unsigned short& unIndentation)
{
    GUI::BaseCtrlC* poCtrl = nullptr;
    switch (lLineId)
    {
    case LINE_DistAlongProfile:
    case LINE_Element:
    case LINE_DistFromTop:
        poCtrl = ABL::AppSystemInfoC::Instance()->CreateComboLine(static_cast<unsigned short>(lLineId), AT_ROAD);
        break;
    case LINE_InputMethod:
    {
        const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
        if (poTask == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return nullptr;
        }
        poCtrl = CreateInputMethodLine(*poTask);
        break;
    }
    case LINE_ProfileOffset:
    {
        GUI::ComboLineCtrlC* poLine = NewNumberLine(GUI::ComboLineCtrlC::IC_Distance, L_PROFILE_OFFSET_TOK);
        poLine->GetDistanceInputCtrl()->SetValue(0.0);
        poCtrl = poLine;
        break;
    }
    case LINE_Fraction:
    {
        GUI::ComboLineCtrlC* poLine = NewNumberLine(GUI::ComboLineCtrlC::IC_Fraction, L_FRACTION_TOK);
        poLine->GetFractionInputCtrl()->SetRangeStd(0.0, 1.0);
        poCtrl = poLine;
        break;
    }
    case LINE_Step:
    {
        GUI::ComboLineCtrlC* poLine = NewNumberLine(GUI::ComboLineCtrlC::IC_Distance, L_STEP_TOK);
        // An empty step is a valid entry; OnCommand then resets the item instead of writing 0.0.
        poLine->GetInputCtrl()->SetEmptyAllowed(true);
        poLine->GetDistanceInputCtrl()->SetEmpty();
        poCtrl = poLine;
        break;
    }
    case LINE_JobPoint:
    {
        short nKind = JOB_Measurement;
        // The chooser is bound to its job when it is made, so a change between data job and
        // measurement job shows once the lines are rebuilt.
        auto* poLine = new ABL::DataManagementPointCtrlC(PointJob(nKind), LINE_JobPoint);
        poLine->SetLabel(ODM::DbApplicationC::AT_Corvane, L_POINT_TOK);
        poCtrl = poLine;
        break;
    }
    case LINE_JumboHz:
    case LINE_JumboV:
    {
        GUI::ComboLineCtrlC* poLine =
            NewNumberLine(GUI::ComboLineCtrlC::IC_Angle, lLineId == LINE_JumboHz ? L_JUMBO_HZ_TOK : L_JUMBO_V_TOK);
        // Radians: a quarter turn, about 1.5708, to either side.
        poLine->GetAngleInputCtrl()->SetRangeStd(-std::numbers::pi / 2.0, std::numbers::pi / 2.0);
        poLine->GetAngleInputCtrl()->SetValue(0.0);
        poLine->SetId(lLineId);
        AttachSubject(&poLine->GetSubject());
        return poLine;
    }
    default: return CV::OffsetsMeasDialogC::CreateCtrl(lLineId, unIndentation);
    }
    if (poCtrl != nullptr)
    {
        poCtrl->SetId(lLineId);
        AttachSubject(&poCtrl->GetSubject());
    }
    return poCtrl;
}

// The call goes straight to GUI::StandardDialogC, so whatever the road's offsets page does on
// activation does not run; the rebuild then fits the lines to the model's current type.
void TunnelOffsetsMeasDialogC::OnDialogActivated()
{
    GUI::StandardDialogC::OnDialogActivated();
    RebuildInputLines();
}

void TunnelOffsetsMeasDialogC::AddLine(long lLineId)
{
    unsigned short unIndentation = 0;
    if (!AddCtrl(CreateCtrl(lLineId, unIndentation), lLineId, unIndentation))
    {
        UTL_ASSERT_TEXT("AddCtrl( CreateCtrl(lCtrlId,nIndentation) , lCtrlId , nIndentation )");
    }
}

void TunnelOffsetsMeasDialogC::RebuildInputLines()
{
    StakeModelC* poModel = GetStakeModel();
    const TunnelConfigModelC* poConfig = ActiveTunnelConfig();
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    if (poModel == nullptr || poConfig == nullptr || poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The lines are made anew at each showing of the page: the point chosen stays chosen.
    ODM::DbObjectC oChosen;
    // This has to come before the removal below, which takes the chooser away. At the first
    // showing there is no chooser, and the point stays null.
    if (const auto* poChooser = dynamic_cast<const ABL::DataManagementPointCtrlC*>(GetCtrl(LINE_JobPoint)))
    {
        oChosen = poChooser->GetSelectedPoint();
    }
    for (const long lLineId : INPUT_LINES)
    {
        if (GUI::BaseCtrlC* poLine = GetCtrl(lLineId))
        {
            DetachSubject(&poLine->GetSubject());
            RemoveCtrl(lLineId);
        }
    }
    const long lDefinition = poModel->GetLong(ITEM_Definition);
    const std::vector<long> vLines = LinesOfDefinition(lDefinition);
    if (vLines.empty())
    {
        UTL_ASSERT_TEXT("false");
    }
    for (const long lLineId : vLines)
    {
        AddLine(lLineId);
    }
    // Only now are the horizontal and vertical lines in place, which TakeOffsetsFromPoint fills
    // from the point.
    if (lDefinition == OT_FromJob)
    {
        ChooseAgain(oChosen);
    }
    const short nGuidance = ReadShortItem(
        *poConfig, TunnelConfigModelC::MI_nJumboGuidanceType,
        "pCfgModel->GetItemVal((short)TunnelConfigModelC::MI_nJumboGuidanceType,nJumboGuidanceType)");
    // The jumbo lines need all three: guidance by drilling pattern, the face method 51 and
    // guidance switched on in the task.
    if (nGuidance == TunnelConfigModelC::JQ_DrillingPattern &&
        CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId() == METHOD_StakeFace &&
        poTask->GetTunnelTask().bApplyJumboGuidance)
    {
        AddLine(LINE_JumboHz);
        AddLine(LINE_JumboV);
    }
    UpdateCtrls();
}

void TunnelOffsetsMeasDialogC::UpdateCtrls()
{
    if (const StakeModelC* poModel = GetStakeModel())
    {
        if (GUI::ComboLineCtrlC* poLine = GetComboLineCtrl(LINE_InputMethod))
        {
            poLine->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetLong(ITEM_Definition)));
        }
        // Lines not on the page are skipped by ShowNumber, so the list can name those of every
        // type; each one here has an item of its own in ItemOfLine.
        for (const long lLineId : {LINE_DistAlongProfile, LINE_DistFromTop, LINE_ProfileOffset, LINE_Fraction, LINE_JumboHz,
                                   LINE_JumboV, LINE_Step})
        {
            ShowNumber(GetComboLineCtrl(lLineId), poModel->GetDouble(ItemOfLine(lLineId)));
        }
        ShowNumber(GetComboLineCtrl(LINE_Element), KRT::ValueC(static_cast<double>(poModel->GetLong(LINE_Element))));
        ShowNumber(GetComboLineCtrl(LINE_HorizOffset), poModel->GetDouble(CV::MVI_DefHosPntStk));
        ShowNumber(GetComboLineCtrl(LINE_VertOffset), poModel->GetDouble(CV::MVI_DefVosPntStk));
    }
    CV::OffsetsMeasDialogC::UpdateCtrls();
}

void TunnelOffsetsMeasDialogC::UpdateCtrlStates()
{
    if (const StakeModelC* poModel = GetStakeModel())
    {
        const bool bApply = poModel->GetBool(CV::MVI_ApplyDefOff);
        // Switching the offsets off only greys these lines; their values stay in the model. The
        // horizontal and vertical offsets are not in the list.
        for (const long lLineId : {LINE_InputMethod, LINE_ProfileOffset, LINE_Fraction, LINE_JobPoint, LINE_Step,
                                   LINE_DistAlongProfile, LINE_Element, LINE_DistFromTop, LINE_JumboHz, LINE_JumboV})
        {
            if (GUI::BaseCtrlC* poLine = GetCtrl(lLineId))
            {
                poLine->GreyOut(!bApply);
            }
        }
    }
    // The tunnel's keys, not the road's: a profile step keeps F4 as STEP, and a face run
    // keeps its own.
    if (auto* poMeasController = dynamic_cast<TunnelMeasControllerC*>(m_poController))
    {
        poMeasController->UpdateFunctionKeys();
    }
    CV::OffsetsMeasDialogC::UpdateCtrlStates();
}

// Brings a changed profile offset or definition type from the model to the page; other items are
// left to the road's dialog.
void TunnelOffsetsMeasDialogC::OnModelItemChanged(long lItemId, long lArgument)
{
    const StakeModelC* poModel = GetStakeModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (lItemId == ITEM_ProfileOffset)
    {
        ShowNumber(GetComboLineCtrl(LINE_ProfileOffset), poModel->GetDouble(ITEM_ProfileOffset));
    }
    else if (lItemId == ITEM_Definition)
    {
        // The box has to show the new type before OnCommand runs, because OnCommand reads the
        // selected id and writes it to the model: with the old choice still in the box, the model
        // would be set back to it.
        if (GUI::ComboLineCtrlC* poLine = GetComboLineCtrl(LINE_InputMethod))
        {
            poLine->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetLong(ITEM_Definition)));
        }
        OnCommand(GUI::BaseCtrlC::EVT_ChoiceChanged, LINE_InputMethod);
    }
    CV::OffsetsMeasDialogC::OnModelItemChanged(lItemId, lArgument);
}

void TunnelOffsetsMeasDialogC::OnConfigChanged(long lChangeId, long)
{
    if (lChangeId != TCC_JumboGuidance)
    {
        return;
    }
    RebuildInputLines();
    if (CV::SetoutMethodI* poMethod = CV::ConfigContainerC::Instance()->GetActiveSetoutMethod())
    {
        poMethod->OnChainageChanged(true);
    }
}

// Choosing the input method, choosing a job point and entering a value are handled here; the
// road's dialog gets the event afterwards, unless the model or the number input is missing.
void TunnelOffsetsMeasDialogC::OnCommand(long lEventId, long lArgument)
{
    StakeModelC* poModel = GetStakeModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged && lArgument == LINE_InputMethod)
    {
        if (const GUI::ComboLineCtrlC* poLine = GetComboLineCtrl(LINE_InputMethod))
        {
            // The model takes the type first, since RebuildInputLines reads it from there to pick
            // the lines.
            poModel->SetLong(ITEM_Definition, poLine->GetComboBoxInputCtrl()->GetSelectedId());
        }
        RebuildInputLines();
        Recompute();
    }
    else if (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged && lArgument == LINE_JobPoint)
    {
        TakeOffsetsFromPoint();
    }
    else if (lEventId == GUI::BaseCtrlC::EVT_ValueEntered && ItemOfLine(lArgument) != 0)
    {
        const GUI::ComboLineCtrlC* poLine = GetComboLineCtrl(lArgument);
        const GUI::ComboLineNumberInputC* poInput = poLine == nullptr ? nullptr : NumberInput(*poLine);
        if (poInput == nullptr)
        {
            return;
        }
        const int nItem = ItemOfLine(lArgument);
        if (lArgument == LINE_Element)
        {
            // Rounded, not cut: an input of 2.9999 becomes element 3.
            poModel->SetLong(nItem, std::lround(poInput->GetValue()));
        }
        else if (poInput->IsEmpty())
        {
            poModel->ResetItem(nItem);
        }
        else
        {
            poModel->SetDouble(nItem, KRT::ValueC(poInput->GetValue()));
        }
        // The step matters to the profile step alone.
        if (lArgument != LINE_Step)
        {
            Recompute();
        }
    }
    CV::OffsetsMeasDialogC::OnCommand(lEventId, lArgument);
}

// Restores the choice in a newly made chooser. A null point, as at the first showing, or a page
// without the chooser is no error.
void TunnelOffsetsMeasDialogC::ChooseAgain(const ODM::DbObjectC& oPoint)
{
    auto* poChooser = dynamic_cast<ABL::DataManagementPointCtrlC*>(GetCtrl(LINE_JobPoint));
    if (poChooser == nullptr || oPoint.IsNull())
    {
        return;
    }
    try
    {
        // Chosen again, the point hands its offsets over as when the surveyor chose it; one
        // gone from the job leaves them as they are.
        poChooser->SelectedPointRef(oPoint);
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The error ends here, so the rebuild still goes on to the jumbo lines and UpdateCtrls.
        ABL::ShowDbErrorMessage(oError);
    }
}

// Reads the chosen point and uses its east as the horizontal and its north as the vertical offset.
// The values go into the lines and the model, and the design is computed once after both.
void TunnelOffsetsMeasDialogC::TakeOffsetsFromPoint()
{
    StakeModelC* poModel = GetStakeModel();
    const auto* poLine = dynamic_cast<const ABL::DataManagementPointCtrlC*>(GetCtrl(LINE_JobPoint));
    if (poModel == nullptr || poLine == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ODM::DbPointS oStored;
    bool bLoaded = false;
    try
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        const ODM::DbObjectC& oPoint = poLine->GetSelectedPoint();
        // The point and the job are tested before LoadPoint needs them; a null point gives false,
        // and the method ends without a change.
        bLoaded = !oPoint.IsNull() && poLine->GetJob() != nullptr && poLine->GetJob()->LoadPoint(oPoint, oStored);
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
        return;
    }
    // Without a point there is nothing to take: the offsets stay as the surveyor left them,
    // not moved to the centreline.
    if (!bLoaded)
    {
        return;
    }
    // A coordinate beyond MAX_JOB_OFFSET, on either side, is taken as 0.0, and one exactly at the
    // limit is kept. Each is judged alone, so a point can lose its east and keep its north.
    const auto Offset = [](double dCoordinate) { return std::fabs(dCoordinate) > MAX_JOB_OFFSET ? 0.0 : dCoordinate; };
    if (GUI::ComboLineCtrlC* poHoriz = GetComboLineCtrl(LINE_HorizOffset))
    {
        ShowNumber(poHoriz, KRT::ValueC(Offset(oStored.m_dEast)));
        // The value is read back from the line, so the model gets the number the page's input
        // holds.
        poModel->SetDouble(CV::MVI_DefHosPntStk, KRT::ValueC(poHoriz->GetDistanceInputCtrl()->GetValue()));
    }
    if (GUI::ComboLineCtrlC* poVert = GetComboLineCtrl(LINE_VertOffset))
    {
        ShowNumber(poVert, KRT::ValueC(Offset(oStored.m_dNorth)));
        poModel->SetDouble(CV::MVI_DefVosPntStk, KRT::ValueC(poVert->GetDistanceInputCtrl()->GetValue()));
    }
    Recompute();
}

// Command 5005 follows only when OnChainageChanged returns 0; any other result ends the
// recomputation there.
void TunnelOffsetsMeasDialogC::Recompute()
{
    CV::SetoutMethodI* poMethod = CV::ConfigContainerC::Instance()->GetActiveSetoutMethod();
    if (poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("poSetout");
        return;
    }
    if (poMethod->OnChainageChanged(true) == 0)
    {
        poMethod->OnCommand(CMD_Recompute, 0);
    }
}
} // namespace CVN
