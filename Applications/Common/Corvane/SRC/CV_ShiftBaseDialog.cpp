/*
 * Builds the lines of a design-shift page, fills them from the selected task and writes edits
 * back. A subclass supplies a ShiftFieldsS table of member pointers, so the same code serves any
 * shift whose values the task keeps. Showing goes through ShowShift, editing through
 * TakeShiftLine; a change of the switch or the type calls UpdateCtrls, because labels and greyed
 * lines depend on them. A typed chainage is stored first and announced afterwards. Chainages are
 * converted against the layer's start in both directions, so the lines show other numbers than the
 * task may hold.
 */
#include "CV_ShiftBaseDialog.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ObjectWizardModel.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "KRT/ChainageC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned short CHECK_BOX_WIDTH = 320;
// Must equal the number of LineIdE values, which GetLineId takes to be consecutive from
// LINE_Apply.
constexpr unsigned short LINE_COUNT = 7;
constexpr unsigned long TOK_TYPE = 224;
constexpr unsigned long TOK_BEGIN_CHAINAGE = 225;
constexpr unsigned long TOK_BEGIN_SHIFT = 226;
constexpr unsigned long TOK_END_CHAINAGE = 227;
constexpr unsigned long TOK_END_SHIFT = 228;
constexpr unsigned long TOK_BEFORE_AFTER = 229;
constexpr unsigned long TOK_CONSTANT_SHIFT = 395;

// One row of the before/after list: the text token, the id stored in the task and the text
// reported if the list refuses the row.
struct EntryS
{
    unsigned long ulToken;
    long lId;
    const char* pszCall;
};

constexpr EntryS BEFORE_AFTER[] = {
    {207, ObjectWizardModelC::BEAF_None,
     "poCtrl->GetComboBoxInputCtrl()->AddItem(StringC(ODM::DbApplicationC::AT_Corvane, V_CV_NONE_TOK), BEAF_None) == BEAF_None"},
    {216, ObjectWizardModelC::BEAF_Parallel,
     "poCtrl->GetComboBoxInputCtrl()->AddItem(StringC(ODM::DbApplicationC::AT_Corvane, V_CV_PARALLEL_TOK), BEAF_Parallel) == "
     "BEAF_Parallel"},
    {230, ObjectWizardModelC::BEAF_Step,
     "poCtrl->GetComboBoxInputCtrl()->AddItem(StringC(ODM::DbApplicationC::AT_Corvane, P_CV_STEP_TOK), BEAF_Step) == BEAF_Step"}};

struct TypeS
{
    long lType;
    unsigned long ulToken;
    const char* pszCall;
};

// A lookup table, not the list itself: CreateShiftCtrl picks rows by lType, so the order here does
// not set the order on the page. A profile without a row here is left out of the list without a
// report.
constexpr TypeS TYPES[] = {
    {ObjectWizardModelC::SHIFT_Linear, 208,
     "poCtrl->GetComboBoxInputCtrl()->AddItem(StringC(ODM::DbApplicationC::AT_Corvane, V_CV_LINEAR_TOK), SHIFT_Linear) == "
     "SHIFT_Linear"},
    {ObjectWizardModelC::SHIFT_Constant, 209,
     "poCtrl->GetComboBoxInputCtrl()->AddItem(StringC(ODM::DbApplicationC::AT_Corvane, V_CV_CONSTANT_TOK), SHIFT_Constant) == "
     "SHIFT_Constant"},
    {ObjectWizardModelC::SHIFT_Parabolic, 210,
     "poCtrl->GetComboBoxInputCtrl()->AddItem(StringC(ODM::DbApplicationC::AT_Corvane, V_CV_PARABOLIC_TOK), SHIFT_Parabolic) == "
     "SHIFT_Parabolic"},
    {ObjectWizardModelC::SHIFT_Parallel, 216,
     "poCtrl->GetComboBoxInputCtrl()->AddItem(StringC(ODM::DbApplicationC::AT_Corvane, V_CV_PARALLEL_TOK), SHIFT_Parallel) == "
     "SHIFT_Parallel"},
    {ObjectWizardModelC::SHIFT_ReverseCurve, 273,
     "poCtrl->GetComboBoxInputCtrl()->AddItem(StringC(ODM::DbApplicationC::AT_Corvane, V_CV_REVERSE_CURVES_TOK), "
     "SHIFT_ReverseCurve) == SHIFT_ReverseCurve"}};

StringC RoadText(unsigned long ulToken)
{
    return StringC(ODM::DbApplicationC::AT_Corvane, ulToken);
}

GUI::ComboLineCtrlC* NewComboLine(short nInputType, unsigned long ulLabelToken)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType);
    poLine->SetLabel(ODM::DbApplicationC::AT_Corvane, ulLabelToken);
    return poLine;
}

// The stand-in's list answers the entry's place, not its id: only a refusal is a fault.
void AddEntry(GUI::ComboLineCtrlC& oLine, unsigned long ulToken, long lId, const char* pszCall)
{
    // The list keeps its ids as short, so an id must fit that type for SetSelectedId to find it
    // again.
    if (oLine.GetComboBoxInputCtrl()->AddItem(RoadText(ulToken), static_cast<short>(lId)) == GUI::ComboBoxDynCtrlC::NO_ENTRY)
    {
        UTL_ASSERT_TEXT(pszCall);
    }
}

// The start chainage of the selected layer's centreline, 0 when it is not known.
double LayerStart(const ObjectWizardModelC& oModel)
{
    double dChainStart = 0.0;
    if (!oModel.GetChainageBegin(dChainStart, static_cast<size_t>(oModel.GetSelectedLayerIndex())))
    {
        UTL_ASSERT_TEXT("poModel->GetChainageBegin(dChainStart, poModel->GetSelectedLayerIndex())");
        // Set again because the failed call may have written to the variable.
        dChainStart = 0.0;
    }
    return dChainStart;
}

// The chainage lines take the chainages of the selected layer, as the surveyor sees them.
void SetChainageRange(GUI::ComboLineCtrlC& oLine)
{
    const ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    double dMin = 0.0;
    double dMax = 0.0;
    // Without a task or a known range the line simply keeps the limits it was created with;
    // nothing is reported.
    if (poModel == nullptr || !poModel->GetChainageMinMax(dMin, dMax, static_cast<size_t>(poModel->GetSelectedLayerIndex())))
    {
        return;
    }
    // Both limits are converted with the same start as the values in ShowRangeEnd, so limits and
    // shown chainages are in the same terms.
    const KRT::ValueC oStart(LayerStart(*poModel));
    const double dChainageMin = UnscaleChainage(KRT::ValueC(dMin), oStart).GetDbl();
    const double dChainageMax = UnscaleChainage(KRT::ValueC(dMax), oStart).GetDbl();
    if (!oLine.GetChainageInputCtrl()->SetRangeStd(dChainageMin, dChainageMax))
    {
        UTL_ASSERT_TEXT("poCtrl->GetDistanceInputCtrl()->SetRangeStd(dChainageMin, dChainageMax)");
    }
}

void ShowNumber(GUI::ComboLineNumberInputC* poInput, const KRT::ValueC& oValue)
{
    // An invalid value and one the input refuses end alike, as an empty field, so no earlier
    // number stays on the page.
    if (!oValue.IsValid() || !poInput->SetValue(oValue.GetDbl()))
    {
        poInput->SetEmpty();
    }
}

// Sets the range end to the layer's first (or last) chainage while it has none.
void DefaultRangeEnd(ObjectWizardModelC& oModel, const KRT::ChainageC& (ObjectWizardModelC::*pfnGet)() const,
                     void (ObjectWizardModelC::*pfnSet)(const KRT::ChainageC&), bool bEnd, const char* pszValid)
{
    // A chainage that is already valid is left alone, which keeps the surveyor's entry through
    // every later refresh.
    if ((oModel.*pfnGet)().IsChainageValid())
    {
        return;
    }
    double dMin = 0.0;
    double dMax = 0.0;
    // These limits go into the task as they are, without the conversion used for display.
    if (!oModel.GetChainageMinMax(dMin, dMax, static_cast<size_t>(oModel.GetSelectedLayerIndex())))
    {
        UTL_ASSERT_TEXT("poModel->GetChainageMinMax(dChainageMin, dChainageMax, poModel->GetSelectedLayerIndex())");
        return;
    }
    (oModel.*pfnSet)(KRT::ChainageC(bEnd ? dMax : dMin));
    // The setter returns nothing, so reading the value back is the only way to notice that it was
    // not taken.
    if (!(oModel.*pfnGet)().IsChainageValid())
    {
        UTL_ASSERT_TEXT(pszValid);
    }
}
} // namespace

ShiftBaseDialogC::ShiftBaseDialogC()
{
    SetHelpId(HELP_Shift, 0);
}

ShiftBaseDialogC::~ShiftBaseDialogC() = default;

unsigned short ShiftBaseDialogC::GetLineId(unsigned short unPosition)
{
    // Position 1 gives 1 + 3 - 1 = 3, LINE_Apply, and position 7 gives 9, LINE_BeforeAfter.
    // Position 0 and those from 8 up give 0, which is no line.
    return unPosition >= 1 && unPosition <= LINE_COUNT ? static_cast<unsigned short>(unPosition + LINE_Apply - 1) : 0;
}

// Allocates the control for one line and keeps no pointer to it, so the receiver has to take it
// over. The check box has no text and the type list no entries yet; CreateShiftCtrl adds both. An
// unknown line gives null and no indent.
GUI::BaseCtrlC* ShiftBaseDialogC::CreateCtrl(unsigned short unLineId, bool& bIndent)
{
    bIndent = unLineId != LINE_Apply;
    switch (unLineId)
    {
    case LINE_Apply: return new GUI::CheckBoxCtrlC(0, CHECK_BOX_WIDTH, StringC());
    case LINE_Type: return NewComboLine(GUI::ComboLineCtrlC::IC_ComboBox, TOK_TYPE);
    case LINE_BeginShift: return NewComboLine(GUI::ComboLineCtrlC::IC_Distance, TOK_BEGIN_SHIFT);
    case LINE_EndShift: return NewComboLine(GUI::ComboLineCtrlC::IC_Distance, TOK_END_SHIFT);
    case LINE_BeginChainage:
    case LINE_EndChainage:
    {
        GUI::ComboLineCtrlC* poLine = NewComboLine(GUI::ComboLineCtrlC::IC_Chainage,
                                                   unLineId == LINE_BeginChainage ? TOK_BEGIN_CHAINAGE : TOK_END_CHAINAGE);
        // The limits are read once, when the line is created, and belong to the layer selected at
        // that moment.
        SetChainageRange(*poLine);
        return poLine;
    }
    case LINE_BeforeAfter:
    {
        GUI::ComboLineCtrlC* poLine = NewComboLine(GUI::ComboLineCtrlC::IC_ComboBox, TOK_BEFORE_AFTER);
        for (const EntryS& oEntry : BEFORE_AFTER)
        {
            AddEntry(*poLine, oEntry.ulToken, oEntry.lId, oEntry.pszCall);
        }
        return poLine;
    }
    default: bIndent = false; return nullptr;
    }
}

GUI::BaseCtrlC* ShiftBaseDialogC::CreateShiftCtrl(unsigned short unLineId, bool& bIndent, unsigned long ulApplyToken,
                                                  const long* plTypes, size_t nTypeCount)
{
    // The qualified name is needed: a subclass's CreateCtrl calls this method, so a virtual call
    // would come straight back and never end.
    GUI::BaseCtrlC* poCtrl = ShiftBaseDialogC::CreateCtrl(unLineId, bIndent);
    if (auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(poCtrl); poBox != nullptr && unLineId == LINE_Apply)
    {
        poBox->SetLabel(RoadText(ulApplyToken));
    }
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poCtrl);
    // Only the type line gets past this condition. The check box and an unknown line leave poLine
    // null. The entries are added in the order of plTypes, so the subclass decides how the list
    // reads.
    for (size_t n = 0; poLine != nullptr && unLineId == LINE_Type && n < nTypeCount; ++n)
    {
        for (const TypeS& oType : TYPES)
        {
            if (oType.lType == plTypes[n])
            {
                AddEntry(*poLine, oType.ulToken, oType.lType, oType.pszCall);
            }
        }
    }
    return poCtrl;
}

// Reports a missing task itself, so the callers need only test for null and stop.
ObjectWizardModelC* ShiftBaseDialogC::GetTask()
{
    ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poModel;
}

void ShiftBaseDialogC::ShowShift(const ShiftFieldsS& oFields, bool bReadStart, bool bFixedType)
{
    if (ObjectWizardModelC* poModel = GetTask())
    {
        ShowShift(*poModel, oFields, bReadStart, bFixedType);
    }
}

void ShiftBaseDialogC::TakeShiftLine(const ShiftFieldsS& oFields, long lEvent, unsigned short unLineId)
{
    if (ObjectWizardModelC* poModel = GetTask())
    {
        TakeShiftLine(*poModel, oFields, lEvent, unLineId);
    }
}

// Refreshes each line that exists and passes over those the page lacks. Switch and type are read
// once at the top, so all lines are shown for the same state. This is not a pure display step:
// ShowRangeEnd may write a default chainage into the task, which is why the model is not const.
void ShiftBaseDialogC::ShowShift(ObjectWizardModelC& oModel, const ShiftFieldsS& oFields, bool bReadStart, bool bFixedType)
{
    // TakeChainage converts with the layer's start, so a page with chainage lines needs bReadStart
    // for both directions to agree. With false the start is 0.
    const KRT::ValueC oStart(bReadStart ? LayerStart(oModel) : 0.0);
    const bool bApply = (oModel.*oFields.pfnGetApply)();
    const long lType = (oModel.*oFields.pfnGetType)();
    if (GUI::CheckBoxCtrlC* poBox = GetCheckBoxCtrl(LINE_Apply))
    {
        poBox->SetChecked(bApply);
    }
    if (GUI::ComboLineCtrlC* poCtrl = GetComboLineCtrl(LINE_Type))
    {
        GUI::ComboBoxDynCtrlC* poList = poCtrl->GetComboBoxInputCtrl();
        poList->SetSelectedId(static_cast<short>(lType));
        if (bFixedType)
        {
            // With fewer than two entries there is nothing to choose, so the list is kept out of
            // the focus order.
            poCtrl->SetCtrlState(poList->GetItemCount() < 2 ? GUI::BaseCtrlC::CS_FocusUnable : GUI::BaseCtrlC::CS_ReadWrite);
        }
        poCtrl->GreyOut(!bApply);
    }
    ShowRangeEnd(oModel, oFields, false, oStart, bApply);
    if (GUI::ComboLineCtrlC* poCtrl = GetComboLineCtrl(LINE_BeginShift))
    {
        // A constant shift has one value, kept in the begin shift; the line takes the matching
        // label here and the end shift is greyed below. Changing back to another type restores the
        // usual label.
        poCtrl->SetLabel(ODM::DbApplicationC::AT_Corvane,
                            lType == ObjectWizardModelC::SHIFT_Constant ? TOK_CONSTANT_SHIFT : TOK_BEGIN_SHIFT);
        ShowNumber(poCtrl->GetDistanceInputCtrl(), KRT::ValueC((oModel.*oFields.pfnGetShiftBegin)()));
        poCtrl->GreyOut(!bApply);
    }
    ShowRangeEnd(oModel, oFields, true, oStart, bApply);
    if (GUI::ComboLineCtrlC* poCtrl = GetComboLineCtrl(LINE_EndShift))
    {
        ShowNumber(poCtrl->GetDistanceInputCtrl(), KRT::ValueC((oModel.*oFields.pfnGetShiftEnd)()));
        // Greying leaves the stored end shift as it is, so it is there again when the type changes
        // from constant.
        poCtrl->GreyOut(!bApply || lType == ObjectWizardModelC::SHIFT_Constant);
    }
    if (GUI::ComboLineCtrlC* poCtrl = GetComboLineCtrl(LINE_BeforeAfter))
    {
        // The selection works only for ids that CreateCtrl added from BEFORE_AFTER; a refused one
        // is reported with the text of the shift being shown.
        if (!poCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>((oModel.*oFields.pfnGetBeforeAfter)())))
        {
            UTL_ASSERT_TEXT(oFields.pszBeforeAfter);
        }
        poCtrl->GreyOut(!bApply);
    }
}

void ShiftBaseDialogC::ShowRangeEnd(ObjectWizardModelC& oModel, const ShiftFieldsS& oFields, bool bEnd,
                                    const KRT::ValueC& oStart, bool bApply)
{
    GUI::ComboLineCtrlC* poCtrl = GetComboLineCtrl(bEnd ? LINE_EndChainage : LINE_BeginChainage);
    if (poCtrl == nullptr)
    {
        return;
    }
    // bEnd selects the line, the getter and setter and the report text together; mixing them would
    // write one end's default into the other.
    const auto pfnGet = bEnd ? oFields.pfnGetEnd : oFields.pfnGetBegin;
    // Must run before the value is read for display, so that a chainage just filled in is shown at
    // once.
    DefaultRangeEnd(oModel, pfnGet, bEnd ? oFields.pfnSetEnd : oFields.pfnSetBegin, bEnd,
                    bEnd ? oFields.pszEndValid : oFields.pszBeginValid);
    ShowNumber(poCtrl->GetChainageInputCtrl(), UnscaleChainage((oModel.*pfnGet)().GetValue(), oStart));
    poCtrl->GreyOut(!bApply);
}

// Sorts an edit by event first and line second. A toggle counts only on the check box, a choice
// only on the two lists, an entered value only on the chainage and shift lines. Other events are
// ignored, while a choice or value from an unexpected line is reported.
void ShiftBaseDialogC::TakeShiftLine(ObjectWizardModelC& oModel, const ShiftFieldsS& oFields, long lEvent, unsigned short unLineId)
{
    if (lEvent == GUI::BaseCtrlC::EVT_Toggled && unLineId == LINE_Apply)
    {
        if (const GUI::CheckBoxCtrlC* poBox = GetCheckBoxCtrl(LINE_Apply))
        {
            (oModel.*oFields.pfnSetApply)(poBox->IsChecked());
            // The switch greys or frees all other lines, so the whole page is refreshed.
            UpdateCtrls();
        }
        return;
    }
    if (lEvent != GUI::BaseCtrlC::EVT_ChoiceChanged && lEvent != GUI::BaseCtrlC::EVT_ValueEntered)
    {
        return;
    }
    const GUI::ComboLineCtrlC* poCtrl = GetComboLineCtrl(unLineId);
    if (poCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (lEvent == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        // A line without a list gives -1 instead of a call through null.
        const long lSelected = poCtrl->GetComboBoxInputCtrl() == nullptr ? -1 : poCtrl->GetComboBoxInputCtrl()->GetSelectedId();
        if (unLineId == LINE_Type)
        {
            (oModel.*oFields.pfnSetType)(lSelected);
            // The type decides the label of the begin shift and whether the end shift is greyed.
            // The before/after rule below affects no other line and needs no refresh.
            UpdateCtrls();
        }
        else if (unLineId == LINE_BeforeAfter)
        {
            (oModel.*oFields.pfnSetBeforeAfter)(lSelected);
        }
        else
        {
            UTL_ASSERT_TEXT("false");
        }
        return;
    }
    switch (unLineId)
    {
    case LINE_BeginChainage:
    // Chainages take their own path because their scope must be settled after storing; the shifts
    // are plain numbers and go straight to the task.
    case LINE_EndChainage: TakeChainage(oModel, oFields, unLineId); break;
    case LINE_BeginShift:
        (oModel.*oFields.pfnSetShiftBegin)(ScaleDistance(KRT::ValueC(poCtrl->GetDistanceInputCtrl()->GetValue())).GetDbl());
        break;
    case LINE_EndShift:
        (oModel.*oFields.pfnSetShiftEnd)(ScaleDistance(KRT::ValueC(poCtrl->GetDistanceInputCtrl()->GetValue())).GetDbl());
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

void ShiftBaseDialogC::TakeChainage(ObjectWizardModelC& oModel, const ShiftFieldsS& oFields, unsigned short unLineId)
{
    const bool bBegin = unLineId == LINE_BeginChainage;
    const KRT::ValueC oStart(LayerStart(oModel));
    // The line is not tested for null here: TakeShiftLine has already found it under the same id.
    const double dEntered = GetComboLineCtrl(unLineId)->GetChainageInputCtrl()->GetValue();
    // The scope stays until the controller settles it for the new value.
    KRT::ChainageC oChainage = bBegin ? (oModel.*oFields.pfnGetBegin)() : (oModel.*oFields.pfnGetEnd)();
    oChainage.Set(ScaleChainage(KRT::ValueC(dEntered), oStart), oChainage.GetScopeId());
    (oModel.*(bBegin ? oFields.pfnSetBegin : oFields.pfnSetEnd))(oChainage);
    // Comes after the setter because ShiftBaseControllerC reads the chainage back from the task
    // when it hears this event. Announced earlier, it would check the old value.
    m_oNotifier.Notify(EVT_ChainageEntered, unLineId);
}
} // namespace CV
