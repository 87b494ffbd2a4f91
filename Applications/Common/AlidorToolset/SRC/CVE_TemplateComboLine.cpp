/*
 * Builds a combo line around a template box, which callers get back through GetTemplateBox.
 */
#include "CVE_TemplateComboLine.h"

#include "CVE_TemplateComboBox.h"
#include "UTL/Report.h"

namespace CVE
{
TemplateComboLineC::TemplateComboLineC(long lId, CVEditorModelC* poModel) : GUI::ComboLineCtrlC(IC_ComboBoxDyn, lId)
{
    auto* poBox = new TemplateComboBoxC(poModel);
    if (!SetInputCtrl(poBox, IC_ComboBoxDyn))
    {
        UTL_ASSERT_TEXT("SetInputCtrl");
        // The line has refused the box, so it is still this constructor's to free.
        delete poBox;
    }
    SetCtrlState(CS_ReadWrite);
}

TemplateComboBoxC* TemplateComboLineC::GetTemplateBox() const
{
    return dynamic_cast<TemplateComboBoxC*>(GetInputCtrl());
}
} // namespace CVE
