#include "STW_SteerwisePageController.h"

#include "STW_ConfigModel.h"
#include "STW_ExtendedConfigController.h"
#include "UTL/Report.h"

namespace STW
{
SteerwisePageControllerC::SteerwisePageControllerC(ConfigModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    else if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    if (!AddController(CTL_ExtendedConfig, new ExtendedConfigControllerC(poModel), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ExtendedConfig, poController, false)");
    }
}
} // namespace STW
