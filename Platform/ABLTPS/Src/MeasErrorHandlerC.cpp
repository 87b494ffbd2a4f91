#include "TBL/MeasErrorHandlerC.h"

#include "GUI/ClockC.h"
#include "GUI/MessageDialogC.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

namespace TBL
{
namespace
{
constexpr long KIND_Warning = 3;
constexpr long KIND_Question = 2;
// The framework's questions among its measurement messages: measure again?
constexpr long MSG_QuestionNumbers[] = {753, 1454};
// Button set of a question whose yes confirms (4) and no declines (8).
constexpr long BTN_ConfirmSet = 12;
} // namespace

MeasErrorHandlerC::MeasErrorHandlerC(GUI::ControllerC* poOwner, long lApplType)
    : m_poOwner(poOwner), m_lApplType(lApplType)
{
}

int MeasErrorHandlerC::HandleMeasError(unsigned, unsigned)
{
    return 0;
}

int MeasErrorHandlerC::HandleMeasError(unsigned, int, long)
{
    return 0;
}

int MeasErrorHandlerC::HandleError(unsigned, int, long)
{
    return 0;
}

long MeasErrorHandlerC::GetMessageButtons(long lNumber)
{
    for (const long lQuestion : MSG_QuestionNumbers)
    {
        if (lQuestion == lNumber)
        {
            return GUI::MessageDialogC::BTN_Yes + GUI::MessageDialogC::BTN_No;
        }
    }
    return GUI::MessageDialogC::BTN_Ok;
}

long MeasErrorHandlerC::ShowMeasMessage(long lNumber, long lTimeOut, unsigned long ulOptions, long lDefault)
{
    UTL_LOG(UTL::LOG_Debug, "measurement message %ld, time-out %ld, options %lu\n", lNumber, lTimeOut, ulOptions);
    const long lKind = GetMessageButtons(lNumber) == GUI::MessageDialogC::BTN_Ok ? KIND_Warning : KIND_Question;
    return ShowTimedMessage(lKind, lNumber, StringC(0, static_cast<unsigned long>(lNumber)), lTimeOut, lDefault);
}

void MeasErrorHandlerC::ResetInstrument()
{
    TPI::OrlaCoreFacade::ResetInstrument();
}

long MeasErrorHandlerC::ShowTimedMessage(long lKind, long lNumber, const StringC& strText, long lTimeOut, long lDefault)
{
    if (lTimeOut == 0)
    {
        // The measuring is not to stop for it: the surveyor finds it in the log.
        UTL_LOG(UTL::LOG_Info, "message %ld closed at once: %s\n", lNumber, strText.ToUtf8().c_str());
        return lDefault;
    }
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(lKind, lNumber);
    oBox.SetText(strText);
    oBox.SetButtons(lKind == KIND_Question && GetMessageButtons(lNumber) == GUI::MessageDialogC::BTN_Ok
                        ? BTN_ConfirmSet
                        : GetMessageButtons(lNumber));
    const GUI::ClockC& oClock = GUI::ClockC::Instance();
    const int64_t llOpened = oClock.GetMilliseconds();
    const long lResult = oBox.Run();
    if (lTimeOut > 0 && oClock.GetMilliseconds() - llOpened >= lTimeOut * 1000)
    {
        return lDefault;
    }
    return lResult;
}
} // namespace TBL
