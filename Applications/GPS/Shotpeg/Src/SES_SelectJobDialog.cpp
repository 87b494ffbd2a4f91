/*
 * Puts the data job line into the dialog and, once that line exists, sets the configuration's DTM
 * use to 0 and marks it modified.
 */
#include "SES_SelectJobDialog.h"

#include "SES_ConfigModel.h"

#include "ABL/AppSystemInfoC.h"
#include "GUI/ComboLineCtrlC.h"
#include "UTL/Report.h"

namespace SES
{
namespace
{
constexpr unsigned long TOK_Job = 117;
} // namespace

SelectJobDialogC::SelectJobDialogC(ConfigModelC* poConfigModel) : m_poConfigModel(poConfigModel)
{
    SetHelpId(DIALOG_NUMBER);
}

void SelectJobDialogC::OnDialogCreated()
{
    if (m_poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The line is created by the system info object; this dialog only gives it a label and adds
    // it.
    GUI::ComboLineCtrlC* poJobLine = ABL::AppSystemInfoC::Instance()->CreateDynCtrl(ABL::AppSystemInfoC::DYN_DataJob);
    if (poJobLine == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poJobLine->SetLabel(ConfigModelC::APPL_TYPE, TOK_Job);
    AddCtrl(poJobLine);
    // Both early returns above leave the configuration untouched.
    m_poConfigModel->SetDtmUse(0);
    m_poConfigModel->SetModified(true);
}

void SelectJobDialogC::StoreCtrls()
{
    if (m_poConfigModel == nullptr)
        UTL_ASSERT_TEXT("false");
    GUI::StandardDialogC::StoreCtrls();
}
} // namespace SES
