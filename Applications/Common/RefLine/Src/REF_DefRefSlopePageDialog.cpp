/*
 * Builds the slope page's input lines and carries their values between the screen and the
 * reference line model. OnDialogCreated makes the controls, UpdateCtrls fills them from the model,
 * and StoreCtrls writes back what the user altered. The member pointers to the controls stay null
 * until OnDialogCreated has run, so both transfer methods test them before use. The helpers at the
 * top let the grade line and the two distance lines share one way of reading, showing and
 * comparing numbers.
 */
#include "REF_DefRefSlopePageDialog.h"

#include "REF_RefLineModel.h"

#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
// The line is named as the point page names it (the common text of the framework's own
// number captions the key-in's input page).
constexpr unsigned long TOK_LINE_NAME = 281;
constexpr unsigned long TOK_SLOPE_TYPE = 112;
constexpr unsigned long TOK_SLOPE = 95;
constexpr unsigned long TOK_HINGE_HZ_OFFSET = 96;
constexpr unsigned long TOK_HINGE_VT_OFFSET = 114;
// The position in this array is both the combo box id and the slope type kept in the model: type 0
// shows token 113, type 3 shows token 94. Reordering the entries would change the meaning of types
// already stored.
constexpr unsigned long SLOPE_KIND_TOKENS[] = {113, 92, 93, 94};
constexpr long DIALOG_NUMBER = 438;
constexpr double HINGE_LIMIT = 2000000.0;
// Smaller differences count as no change: against a stored 0.5, an entry off by 1e-11 is ignored
// and one off by 1e-9 is written.
constexpr double CHANGE_TOLERANCE = 1e-10;

GUI::ComboLineCtrlC* NewLine(GUI::ComboLineCtrlC::InputCtrlTypeE eInput, long lId, long lModule, unsigned long ulToken)
{
    auto* poLine = new GUI::ComboLineCtrlC(eInput, lId);
    poLine->SetLabel(lModule, ulToken);
    return poLine;
}

// Both hinge offsets share one symmetric range, so a hinge can lie on either side of the line, and
// above or below it.
GUI::ComboLineCtrlC* NewHingeLine(long lId, unsigned long ulToken)
{
    GUI::ComboLineCtrlC* poLine = NewLine(GUI::ComboLineCtrlC::IC_Distance, lId, REFLINE_TEXTS, ulToken);
    poLine->GetDistanceInputCtrl()->SetRangeStd(-HINGE_LIMIT, HINGE_LIMIT);
    return poLine;
}

// Tries the grade input first and falls back to the distance input, so callers need not know which
// kind of number line they hold. A line with neither input must not be passed to the callers here,
// as they use the result untested.
GUI::ComboLineNumberInputC* NumberOf(const GUI::ComboLineCtrlC* poLine)
{
    return poLine->GetGradeInputCtrl() != nullptr ? poLine->GetGradeInputCtrl() : poLine->GetDistanceInputCtrl();
}

// The page follows the model while the stored slope is read into it item by item, so an
// item not set yet leaves its line as it is.
void ShowItem(const RefLineModelC& oModel, long lItem, const GUI::ComboLineCtrlC* poLine)
{
    const OptionalDoubleC oValue = oModel.GetItemValue(lItem);
    if (poLine != nullptr && oValue.m_bValid)
    {
        NumberOf(poLine)->SetValue(oValue.m_dValue);
    }
}

// A difference of exactly the tolerance already counts as a change.
bool Changed(double dEntered, double dStored)
{
    return std::fabs(dEntered - dStored) >= CHANGE_TOLERANCE;
}
} // namespace

DefRefSlopePageDialogC::DefRefSlopePageDialogC(RefLineModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    SetDialogNumber(DIALOG_NUMBER);
}

DefRefSlopePageDialogC::~DefRefSlopePageDialogC() = default;

// A model that is missing or of another type is reported and returned as null, so each caller has
// to test the result.
RefLineModelC* DefRefSlopePageDialogC::GetRefLineModel() const
{
    auto* poModel = dynamic_cast<RefLineModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    return poModel;
}

void DefRefSlopePageDialogC::OnDialogCreated()
{
    // Starts from an empty page, so running this again replaces the controls instead of adding a
    // second set; the member pointers are then all assigned anew.
    RemoveAllCtrls();
    m_poLineNameCtrl = NewLine(GUI::ComboLineCtrlC::IC_String, CTL_LineName, REFLINE_TEXTS, TOK_LINE_NAME);
    // The name is for display only: it cannot take the focus, and StoreCtrls does not read it
    // back.
    m_poLineNameCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(m_poLineNameCtrl);
    AddSpacer();
    m_poSlopeTypeCtrl = NewLine(GUI::ComboLineCtrlC::IC_ComboBox, CTL_SlopeType, REFLINE_TEXTS, TOK_SLOPE_TYPE);
    short nIndex = 0;
    for (const unsigned long ulToken : SLOPE_KIND_TOKENS)
    {
        m_poSlopeTypeCtrl->GetComboBoxInputCtrl()->AddItem(StringC(REFLINE_TEXTS, ulToken), nIndex++);
    }
    AddCtrl(m_poSlopeTypeCtrl);
    m_poSlopeCtrl = NewLine(GUI::ComboLineCtrlC::IC_BGrade, CTL_Slope, REFLINE_TEXTS, TOK_SLOPE);
    GUI::ComboLineNumberInputC* poSlope = m_poSlopeCtrl->GetGradeInputCtrl();
    // The range is set as a pair, so the control's own lower bound is passed back unchanged while
    // the upper one becomes pi/2, about 1.5708 rad.
    poSlope->SetRangeStd(poSlope->GetRangeMin(), 0.5 * std::numbers::pi);
    AddCtrl(m_poSlopeCtrl);
    AddSpacer();
    m_poHingeHzOffsetCtrl = NewHingeLine(CTL_HingeHzOffset, TOK_HINGE_HZ_OFFSET);
    AddCtrl(m_poHingeHzOffsetCtrl);
    m_poHingeVtOffsetCtrl = NewHingeLine(CTL_HingeVtOffset, TOK_HINGE_VT_OFFSET);
    AddCtrl(m_poHingeVtOffsetCtrl);
    // The base class runs last, when all the lines have been added.
    GUI::StandardDialogC::OnDialogCreated();
}

void DefRefSlopePageDialogC::UpdateCtrls()
{
    const RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (m_poLineNameCtrl != nullptr)
    {
        StringC strName;
        poModel->GetItemVal(RefLineModelC::MI_LINE_NAME, strName);
        m_poLineNameCtrl->GetStringInputCtrl()->SetString(strName);
    }
    if (m_poSlopeTypeCtrl != nullptr)
    {
        // Works without a lookup because the combo box ids were given out as 0 to 3 in the order
        // of the slope types.
        m_poSlopeTypeCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetSlopeType()));
    }
    ShowItem(*poModel, RefLineModelC::MI_SLOPE_RATIO_DEFINED, m_poSlopeCtrl);
    ShowItem(*poModel, RefLineModelC::MI_SLOPE_HINGE_HZ_OFFSET, m_poHingeHzOffsetCtrl);
    ShowItem(*poModel, RefLineModelC::MI_SLOPE_HINGE_VT_OFFSET, m_poHingeVtOffsetCtrl);
}

// Compares every field with the model on its own, so altering just the slope leaves the type and
// both hinge offsets untouched.
void DefRefSlopePageDialogC::StoreCtrls()
{
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (m_poSlopeTypeCtrl != nullptr)
    {
        const short nType = m_poSlopeTypeCtrl->GetComboBoxInputCtrl()->GetSelectedId();
        // A negative id is taken as no selection and leaves the model's type as it is.
        if (nType >= 0 && nType != poModel->GetSlopeType())
        {
            poModel->SetModified(true);
            poModel->SetSlopeType(nType);
        }
    }
    if (m_poSlopeCtrl != nullptr && Changed(NumberOf(m_poSlopeCtrl)->GetValue(), poModel->GetSlopeRatioDefined()))
    {
        poModel->SetModified(true);
        poModel->SetSlopeRatioDefined(NumberOf(m_poSlopeCtrl)->GetValue());
    }
    if (m_poHingeHzOffsetCtrl != nullptr &&
        Changed(NumberOf(m_poHingeHzOffsetCtrl)->GetValue(), poModel->GetSlopeHingeHzOffset()))
    {
        poModel->SetModified(true);
        poModel->SetSlopeHingeHzOffset(NumberOf(m_poHingeHzOffsetCtrl)->GetValue());
    }
    if (m_poHingeVtOffsetCtrl != nullptr &&
        Changed(NumberOf(m_poHingeVtOffsetCtrl)->GetValue(), poModel->GetSlopeHingeVtOffset()))
    {
        poModel->SetModified(true);
        poModel->SetSlopeHingeVtOffset(NumberOf(m_poHingeVtOffsetCtrl)->GetValue());
    }
}
} // namespace REF
