/*
 * Shows one page that tells the user of an instrument error and how to go on. The text is fixed:
 * the controller is not told which error occurred.
 */
#include "ABL/ErrorFollowUpControllerC.h"

#include "GUI/FunctionKeyI.h"
#include "GUI/StandardDialogC.h"

namespace ABL
{
namespace
{
constexpr unsigned long TXT_Continue = 10156;
} // namespace

ErrorFollowUpControllerC::ErrorFollowUpControllerC()
{
    SetTitle(L"Error follow-up");
    auto* poPage = new GUI::StandardDialogC();
    poPage->SetTitle(L"Error follow-up");
    poPage->SetMessageLine(L"The instrument reported an error it cannot recover from by itself. "
                           L"Check the instrument and the target, then press any key to go on.");
    AddDialog(1, poPage, true);
    GUI::FKeyDef oKey;
    // Only the label is set here; the key's other fields keep their defaults.
    oKey.strLable = StringC(0, TXT_Continue);
    SetFunctionKey(0, oKey);
}
} // namespace ABL
