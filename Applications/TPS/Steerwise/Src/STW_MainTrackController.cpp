#include "STW_MainTrackController.h"

#include "GUI/StandardDialogC.h"
#include "STW_ConfigController.h"
#include "STW_ConfigModel.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr unsigned long ulTOK_TitleIdle = 3;
} // namespace

MainTrackControllerC::MainTrackControllerC(ConfigModelC* poConfigModel)
{
    SetApplType(ConfigModelC::APP_ID);
    SetTitle(StringC(ConfigModelC::APP_ID, ulTOK_TitleIdle));
    if (!AddController(CTL_Config, new ConfigControllerC(poConfigModel), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Config, new ConfigControllerC(poConfigModel), false)");
    }
    if (!AddDialog(0, new GUI::StandardDialogC(), true))
    {
        UTL_ASSERT_TEXT("AddDialog(0, poDialog, true)");
    }
}
} // namespace STW
