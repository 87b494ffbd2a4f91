/*
 * Edits the default line width and the optional attribute text, moving values between the controls
 * and ShotpegModelC. UpdateCtrls() fills the controls from the model and StoreCtrls() writes them
 * back; nothing reaches the model's line width fields in between. The check box decides whether
 * the attribute line can be edited and whether its text is kept.
 */
#include "SES_DefaultLineWidthDialog.h"

#include "SES_ConfigModel.h"
#include "SES_ShotpegModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/AttributeTextLineC.h"
#include "ABL/SurveyModelC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "UTL/Report.h"

namespace SES
{
namespace
{
constexpr unsigned long TOK_Width = 125;
constexpr unsigned long TOK_UseAttribute = 128;
} // namespace

DefaultLineWidthDialogC::DefaultLineWidthDialogC(ShotpegModelC* poModel)
    : m_poModel(poModel), m_poWidthCtrl(new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, LINE_Width)),
      m_poUseAttributeCtrl(
          new GUI::CheckBoxCtrlC(LINE_UseAttribute, 0, StringC(ConfigModelC::APPL_TYPE, TOK_UseAttribute))),
      m_oCtrlObserver(this, &DefaultLineWidthDialogC::OnCtrlChanged)
{
    m_poWidthCtrl->SetLabel(ConfigModelC::APPL_TYPE, TOK_Width);
    m_poWidthCtrl->GetDistanceInputCtrl()->SetRangeStd(MIN_WIDTH, MAX_WIDTH);
    AddCtrl(m_poWidthCtrl);
    AddSpacer();
    AddCtrl(m_poUseAttributeCtrl);
    // Lets OnCtrlChanged() hear of the check box being toggled; without it the attribute line
    // would keep its old state until the next UpdateCtrls().
    m_poUseAttributeCtrl->GetSubject().Attach(&m_oCtrlObserver);
    // The attribute line is made for the model's survey model, so without a model there is none,
    // and loading and storing both stop at their null test.
    if (poModel != nullptr)
    {
        m_poAttributeCtrl = ABL::AppSystemInfoC::Instance()->CreateComboLine(
            ABL::AttributeTextLineC::LINE_ID, ABL::AppSystemInfoC::FRAMEWORK_APPL, poModel->GetSurveyModel());
        if (m_poAttributeCtrl != nullptr)
            AddCtrl(m_poAttributeCtrl);
    }
    SetHelpId(-1);
}

DefaultLineWidthDialogC::~DefaultLineWidthDialogC()
{
    // No attribute stays chosen for the points stored after the line width.
    if (m_poModel != nullptr && m_poModel->GetSurveyModel() != nullptr)
        m_poModel->GetSurveyModel()->SetAttributeText(StringC());
}

void DefaultLineWidthDialogC::UpdateCtrls()
{
    if (m_poModel == nullptr || m_poAttributeCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poWidthCtrl->GetDistanceInputCtrl()->SetValue(m_poModel->m_dDefaultLineWidth);
    m_poUseAttributeCtrl->SetChecked(m_poModel->m_bLineWidthAttribute);
    // A model without an attribute leaves the line's present text untouched.
    if (!m_poModel->m_strLineWidthAttribute.IsEmpty())
        m_poAttributeCtrl->GetStringInputCtrl()->SetString(m_poModel->m_strLineWidthAttribute);
    // Called directly so that the line's state fits the box just set, without relying on a toggle
    // event from SetChecked().
    UpdateAttributeCtrl();
}

void DefaultLineWidthDialogC::StoreCtrls()
{
    if (m_poModel == nullptr || m_poAttributeCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poModel->m_dDefaultLineWidth = m_poWidthCtrl->GetDistanceInputCtrl()->GetValue();
    m_poModel->m_bLineWidthAttribute = m_poUseAttributeCtrl->IsChecked();
    // The text is kept only with the box ticked. Width 2.5 and a typed text with the box clear
    // store 2.5 and false, and the text is dropped.
    m_poModel->m_strLineWidthAttribute =
        m_poModel->m_bLineWidthAttribute ? m_poAttributeCtrl->GetStringInputCtrl()->GetString() : StringC();
}

void DefaultLineWidthDialogC::UpdateAttributeCtrl()
{
    if (m_poAttributeCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poAttributeCtrl->SetCtrlState(m_poUseAttributeCtrl->IsChecked() ? GUI::BaseCtrlC::CS_ReadWrite
                                                                      : GUI::BaseCtrlC::CS_Disabled);
}

void DefaultLineWidthDialogC::OnCtrlChanged(long lEventId, long lLineId)
{
    // Both the event and the line are tested, so other events and other controls leave the
    // attribute line as it is.
    if (lEventId == GUI::BaseCtrlC::EVT_Toggled && lLineId == LINE_UseAttribute)
        UpdateAttributeCtrl();
}
} // namespace SES
