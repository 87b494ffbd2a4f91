/*
 * Puts the template box into a labelled line of a dialog page and links the two. The constructor
 * creates the box and gives it this line for its notifications; SetModel passes on the model and
 * has the box build its cursor. A choice by entry or by typed text first moves the cursor through
 * SelectTemplate, and only if that succeeds does the base class handle the event.
 */
#include "SXS_TemplateCtrl.h"

#include "ODM/DbApplicationC.h"
#include "SXS_TemplateComboBox.h"
#include "SXS_TemplateHelper.h"
#include "UTL/Report.h"

namespace SXS
{
namespace
{
constexpr unsigned long TOK_Template = 41;
} // namespace

TemplateCtrlC::TemplateCtrlC(TemplateHelperC* poTemplateHelper)
    : GUI::ComboLineCtrlC(IC_ComboBoxDyn), m_poTemplateHelper(poTemplateHelper)
{
    if (m_poTemplateHelper == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poTemplateHelper");
    }
    else if (m_poTemplateHelper->GetTemplateCollection() == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poTemplateHelper && 0!=m_poTemplateHelper->GetTemplateCollection()");
    }
    auto* poBox = new TemplateComboBoxC(m_poTemplateHelper);
    poBox->SetLine(this);
    SetInputCtrl(poBox, IC_ComboBoxDyn);
    SetLabel(ODM::DbApplicationC::AT_XSection, TOK_Template);
    SetCtrlState(CS_ReadWrite);
}

// Gives null when the input control is not a TemplateComboBoxC, so callers test the result.
TemplateComboBoxC* TemplateCtrlC::GetTemplateComboBox() const
{
    return dynamic_cast<TemplateComboBoxC*>(GetInputCtrl());
}

bool TemplateCtrlC::SetModel(GUI::ModelC* poModel)
{
    TemplateComboBoxC* poTemplateComboBox = GetTemplateComboBox();
    if (poTemplateComboBox == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poTemplateComboBox");
        return false;
    }
    // The box is both a control and a controller; the qualified call selects the controller's
    // SetModel.
    const bool bSet = poTemplateComboBox->GUI::ControllerC::SetModel(poModel);
    // The box shows the templates from the start, not only once it was opened.
    poTemplateComboBox->GetListIterator();
    return bSet;
}

bool TemplateCtrlC::OnSelect(long lEntryId)
{
    // The entries' ids are their places in the list.
    TemplateComboBoxC* poBox = GetTemplateComboBox();
    // The order matters: the id is checked against the entries before GetEntryText uses it. With
    // three entries the ids 0 to 2 pass and 3 is refused.
    if (poBox == nullptr || lEntryId < 0 || static_cast<size_t>(lEntryId) >= poBox->GetItemCount() || GetCtrlState() != CS_ReadWrite ||
        !poBox->SelectTemplate(poBox->GetEntryText(static_cast<size_t>(lEntryId))))
    {
        return false;
    }
    return GUI::ComboLineCtrlC::OnSelect(lEntryId);
}

bool TemplateCtrlC::OnTextEntered(const StringC& strText)
{
    TemplateComboBoxC* poBox = GetTemplateComboBox();
    // Text that names no template is refused, and the base class does not see it.
    return poBox != nullptr && poBox->SelectTemplate(strText) && GUI::ComboLineCtrlC::OnTextEntered(strText);
}

void TemplateCtrlC::GetTemplateName(StringC& strName) const
{
    if (TemplateComboBoxC* poBox = GetTemplateComboBox())
    {
        poBox->GetTemplateName(strName);
        return;
    }
    strName.Empty();
}
} // namespace SXS
