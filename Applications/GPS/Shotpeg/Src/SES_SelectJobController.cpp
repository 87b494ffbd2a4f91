/*
 * Drives the job selection screen: Setup puts up the dialog and labels the two keys, F1 stores the
 * dialog's entries and closes with EC_KEY_CONT, and Shift+F6 closes with EC_KEY_QUIT without
 * storing.
 */
#include "SES_SelectJobController.h"

#include "SES_ConfigModel.h"
#include "SES_SelectJobDialog.h"

#include "UTL/Report.h"

namespace SES
{
namespace
{
constexpr unsigned long TOK_Title = 31;
constexpr unsigned long TOK_Cont = 5459;
constexpr unsigned long TOK_Quit = 5460;
} // namespace

SelectJobControllerC::SelectJobControllerC(ConfigModelC* poConfigModel) : m_poConfigModel(poConfigModel)
{
    SetApplType(ConfigModelC::APPL_TYPE);
    SetTitle(StringC(ConfigModelC::APPL_TYPE, TOK_Title));
}

void SelectJobControllerC::Setup()
{
    m_poSelectJobDialog = new SelectJobDialogC(m_poConfigModel);
    if (!AddDialog(SelectJobDialogC::CTL_SelectJob, m_poSelectJobDialog, true))
        UTL_ASSERT_TEXT("AddDialog(SES::SelectJobDialogC::CTL_SelectJob, m_poSelectJobDialog, true )");
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_Cont));
    SetFunctionKey(GUI::FKEY_SHIFT_F6, GUI::TextKey(0, TOK_Quit));
}

void SelectJobControllerC::OnActiveControllerClosed(long, long)
{
    RemoveController(0);
}

void SelectJobControllerC::OnF1Pressed()
{
    // The dialog pointer is null until Setup has run. Storing comes before Close, so the chosen
    // job is taken over before the exit code is passed on.
    if (m_poSelectJobDialog != nullptr)
        m_poSelectJobDialog->StoreCtrls();
    Close(GUI::EC_KEY_CONT);
}

void SelectJobControllerC::OnShiftF6Pressed()
{
    Close(GUI::EC_KEY_QUIT);
}
} // namespace SES
