/*
 * Keeps the registered measurement error handlers and shows the framework's messages for errors
 * and questions. An error goes to the handler registered last, whose answer tells the caller how
 * to go on; with none registered the answer is ANS_Framework. Message boxes take their buttons
 * from the message number and may have a time-out with a default answer.
 */
#include "TBL/MeasErrorHandlerC.h"

#include "GUI/AppC.h"
#include "GUI/ClockC.h"
#include "GUI/MessageDialogC.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

#include <algorithm>
#include <vector>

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
// The framework's messages for the errors it handles itself; others have a text of their own.
struct FrameworkMessageS
{
    unsigned unError;
    unsigned long ulText;
};
constexpr FrameworkMessageS FRAMEWORK_MESSAGES[] = {{MeasErrorHandlerC::ERR_NoPrismSmallRange, 1400},
                                                    {MeasErrorHandlerC::ERR_NoPrismWideRange, 1400},
                                                    {MeasErrorHandlerC::ERR_LockLost, 262}};
constexpr unsigned long TXT_InstrumentError = 299;

// The registered handlers, the one answering last.
std::vector<MeasErrorHandlerC*>& Registered()
{
    static std::vector<MeasErrorHandlerC*> s_vpoRegistered;
    return s_vpoRegistered;
}
} // namespace

MeasErrorHandlerC::MeasErrorHandlerC(GUI::ControllerC* poOwner, long lApplType)
    : m_poOwner(poOwner), m_lApplType(lApplType)
{
}

MeasErrorHandlerC::~MeasErrorHandlerC()
{
    MeasErrorHandlerC::Unregister();
}

int MeasErrorHandlerC::HandleMeasError(unsigned, unsigned)
{
    return 0;
}

// Falls back on the form without the parameter, so a handler that overrides only that one is still
// reached by callers that pass three arguments.
int MeasErrorHandlerC::HandleMeasError(unsigned unError, int nKind, long)
{
    return HandleMeasError(unError, static_cast<unsigned>(nKind));
}

bool MeasErrorHandlerC::Register()
{
    // Taking the handler out first keeps it in the list once and moves it to the end, so
    // registering again makes it the one that answers.
    MeasErrorHandlerC::Unregister();
    Registered().push_back(this);
    return true;
}

bool MeasErrorHandlerC::Unregister()
{
    std::vector<MeasErrorHandlerC*>& vpoRegistered = Registered();
    const auto it = std::find(vpoRegistered.begin(), vpoRegistered.end(), this);
    if (it == vpoRegistered.end())
    {
        return false;
    }
    vpoRegistered.erase(it);
    return true;
}

int MeasErrorHandlerC::DefaultHandling(unsigned, int)
{
    return ANS_Framework;
}

bool MeasErrorHandlerC::IsRegistered() const
{
    const std::vector<MeasErrorHandlerC*>& vpoRegistered = Registered();
    return std::find(vpoRegistered.begin(), vpoRegistered.end(), this) != vpoRegistered.end();
}

MeasErrorHandlerC* MeasErrorHandlerC::GetRegistered()
{
    return Registered().empty() ? nullptr : Registered().back();
}

int MeasErrorHandlerC::AskRegistered(unsigned unError, int nKind, long lParameter)
{
    MeasErrorHandlerC* poHandler = GetRegistered();
    return poHandler == nullptr ? ANS_Framework : poHandler->HandleMeasError(unError, nKind, lParameter);
}

void MeasErrorHandlerC::ShowFrameworkMessage(unsigned unError)
{
    for (const FrameworkMessageS& oMessage : FRAMEWORK_MESSAGES)
    {
        if (oMessage.unError == unError)
        {
            GUI::AppC::ShowMessage(StringC(0, oMessage.ulText));
            return;
        }
    }
    GUI::AppC::ShowMessage(StringC::InsertArguments(StringC(0, TXT_InstrumentError), {StringC::FromUtf8(std::to_string(unError))}));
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
    // The kind follows from the buttons: 753 and 1454 offer yes and no and are questions, other
    // numbers have OK and are warnings.
    const long lKind = GetMessageButtons(lNumber) == GUI::MessageDialogC::BTN_Ok ? KIND_Warning : KIND_Question;
    return ShowTimedMessage(lKind, lNumber, StringC(0, static_cast<unsigned long>(lNumber)), lTimeOut, lDefault);
}

void MeasErrorHandlerC::ResetInstrument()
{
    TPI::OrlaCoreFacade::ResetInstrument();
}

// lTimeOut is in seconds: 0 logs the text and returns the default without a box, a negative value
// accepts the answer however late it comes.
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
    // A question whose number is not in the question list still needs a yes and a no: kind 2 with
    // number 1400 gets set 12 (4 + 8), while kind 3 with 1400 gets OK.
    oBox.SetButtons(lKind == KIND_Question && GetMessageButtons(lNumber) == GUI::MessageDialogC::BTN_Ok
                        ? BTN_ConfirmSet
                        : GetMessageButtons(lNumber));
    const GUI::ClockC& oClock = GUI::ClockC::Instance();
    const int64_t llOpened = oClock.GetMilliseconds();
    const long lResult = oBox.Run();
    // The time is compared after the box has closed. With a time-out of 5, an answer after 4999 ms
    // counts and one after 5000 ms is replaced by the default.
    if (lTimeOut > 0 && oClock.GetMilliseconds() - llOpened >= lTimeOut * 1000)
    {
        return lDefault;
    }
    return lResult;
}
} // namespace TBL
