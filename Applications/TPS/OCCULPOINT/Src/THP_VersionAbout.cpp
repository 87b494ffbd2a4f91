/*
 * Sets up the version page's dialog and function keys and turns a key press into the exit code
 * that tells the page's opener whether to go back or quit.
 */
#include "THP_VersionAbout.h"

#include "THP_ConfigModel.h"
#include "THP_VersionDialog.h"
#include "GUI/FunctionKeyI.h"
#include "UTL/Report.h"

namespace THP
{
namespace
{
constexpr unsigned long TOK_Cont = 66;
constexpr unsigned long K_QUIT_TOK = 5460;
} // namespace

VersionAboutControllerC::VersionAboutControllerC()
{
    if (!AddDialog(DLG_Version, new VersionGuiDialogC(), true))
    {
        UTL_ASSERT_TEXT("AddDialog(1, poVersionDialog, true)");
    }
    SetFunctionKey(GUI::FKEY_F1, {StringC(ConfigModelC::APP_ID, TOK_Cont), 0xFFFF, true, this});
    // The application's F2 opens the configuration, which this page goes back to with F1.
    SetFunctionKey(GUI::FKEY_F2, {StringC(), 0xFFFF, false, this});
    // The quit text comes from module 0, while the F1 text comes from the application's own
    // module.
    SetFunctionKey(GUI::FKEY_SHIFT_F6, {StringC(0, K_QUIT_TOK), 0xFFFF, true, this});
}

void VersionAboutControllerC::OnF1Pressed()
{
    Close(EXIT_Back);
}

void VersionAboutControllerC::OnShiftF6Pressed()
{
    Close(GUI::EC_KEY_QUIT);
}
} // namespace THP
