/*
 * Frames the result page and takes its confirmation: F4 asks the measuring controller for the next
 * point id and then closes the page. Both controllers work on the same model, whose results the
 * dialog displays.
 */
#include "STW_ControlMeasResultController.h"

#include "ABL/IdGeneratorC.h"
#include "STW_ConfigModel.h"
#include "STW_ControlMeasController.h"
#include "STW_ControlMeasModel.h"
#include "STW_ControlMeasResultDlg.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr unsigned long ulTOK_Title = 74;
constexpr unsigned long ulTOK_Ok = 5457;
} // namespace

ControlMeasResultControllerC::ControlMeasResultControllerC(ControlMeasControllerC* poControlMeas, ControlMeasModelC* poModel)
    : m_poControlMeas(poControlMeas)
{
    SetApplType(ConfigModelC::APP_ID);
    SetTitle(StringC(ConfigModelC::APP_ID, ulTOK_Title));
    AddDialog(0, new ControlMeasResultDlgC(poModel), true);
    GUI::FKeyDef oOk = GUI::TextKey(0, ulTOK_Ok);
    oOk.poReceiver = this;
    SetFunctionKey(GUI::FKEY_F4, oOk);
    if (!GUI::ModelHandlerC::SetModel(poModel))
    {
        UTL_ASSERT_TEXT("GUI::ModelHandlerC::SetModel(poControlMeasModel)");
    }
}

void ControlMeasResultControllerC::OnF4Pressed()
{
    if (m_poControlMeas != nullptr)
    {
        // The id advances on this key alone; closing the page another way leaves it as it was.
        m_poControlMeas->AdvancePointId();
    }
    Close(GUI::EC_KEY_CONT);
}
} // namespace STW
