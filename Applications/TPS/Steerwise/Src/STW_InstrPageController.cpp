#include "STW_InstrPageController.h"

#include "ABL/CommandFactoryContainerC.h"
#include "STW_ConfigController.h"
#include "STW_ConfigModel.h"
#include "STW_InstrPageDialog.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr unsigned long ulTOK_Setup = 50;
constexpr unsigned long ulTOK_Instrument = 4530;
constexpr unsigned short unFKEY_F2 = 1;
constexpr unsigned short unFKEY_F3 = 2;
} // namespace

InstrPageControllerC::InstrPageControllerC(ConfigModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    else if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    GUI::FKeyDef oSetup = GUI::TextKey(ConfigModelC::APP_ID, ulTOK_Setup);
    oSetup.poReceiver = this;
    SetFunctionKey(unFKEY_F2, oSetup);
    GUI::FKeyDef oInstrument = GUI::TextKey(0, ulTOK_Instrument);
    oInstrument.poReceiver = this;
    SetFunctionKey(unFKEY_F3, oInstrument);
    if (!AddDialog(DLG_Main, new InstrPageDialogC(this, poModel), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_Main, poInstrPageDlg, true)");
    }
}

bool InstrPageControllerC::TestControllerFlags(unsigned long ulFlag) const
{
    return (ulFlag & CF_Page) != 0;
}

void InstrPageControllerC::OnF2Pressed()
{
    StartPlatformAppl(APPL_StationSetup);
}

void InstrPageControllerC::OnF3Pressed()
{
    StartPlatformAppl(APPL_InstrumentSettings);
}

void InstrPageControllerC::StartPlatformAppl(long lApplType)
{
    if (!RestartAutoClose(dynamic_cast<GUI::ControllerC*>(GetParent())))
    {
        UTL_ASSERT_TEXT("RestartAutoClose(GetParent())");
    }
    ABL::CommandFactoryContainerC::Instance()->ExecuteCommand(ABL::CommandFactoryContainerC::ApplTypeS{lApplType});
}
} // namespace STW
