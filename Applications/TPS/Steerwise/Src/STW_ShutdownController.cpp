/*
 * Gives the controller the application's id and title, and a bare standard dialog under id 0 as
 * its page.
 */
#include "STW_ShutdownController.h"

#include "GUI/StandardDialogC.h"
#include "STW_ConfigModel.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr unsigned long ulTOK_Title = 3;
} // namespace

ShutdownControllerC::ShutdownControllerC()
{
    SetApplType(ConfigModelC::APP_ID);
    SetTitle(StringC(ConfigModelC::APP_ID, ulTOK_Title));
    if (!AddDialog(0, new GUI::StandardDialogC(), true))
    {
        UTL_ASSERT_TEXT("AddDialog(0, new GUI::StandardDialogC, true)");
    }
}
} // namespace STW
