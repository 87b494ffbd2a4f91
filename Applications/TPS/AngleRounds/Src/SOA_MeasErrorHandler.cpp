/*
 * Turns a measurement error into a message, a possible instrument reset and a code for the caller.
 * HandleMeasError looks the error up in a table, limits the display time by the time-out and
 * stop-for settings, and records in m_bRetry whether to measure again. Errors 14 to 16 take a
 * separate path that can leave a request, which TakeErrorHandlerController later turns into a
 * controller. ShowTimedMessage is static and reads the settings from the sets model instead of the
 * handler's members.
 */
#include "SOA_MeasErrorHandler.h"

#include "ABL/ControllerFactoryContainerC.h"
#include "GUI/MessageDialogC.h"
#include "SOA_Defs.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
// One row per error: the message to show, whether the instrument is reset afterwards, and how the
// answer becomes the return code.
struct ErrorMessageS
{
    unsigned unError;
    long lNumber;
    bool bReset;
    // A question whose answer 16 asks to measure again (3); any other answer gives 2.
    bool bQuestion;
};
// Error 4 shows message 250, resets the instrument and returns 1. Error 18 shows message 1454
// without a reset and returns 3 for the answer 16, otherwise 2.
constexpr ErrorMessageS s_aMessages[] = {{4, 250, true, false},    {6, 254, true, false},   {7, 255, true, false},
                                         {8, 256, true, false},    {9, 258, true, false},   {10, 262, true, false},
                                         {18, 1454, false, true},  {20, 1457, true, false}, {24, 753, false, true}};
constexpr long MSG_ErrorHandler = 352;
constexpr unsigned long TOK_ErrorHandlerKey = 5740;
constexpr unsigned long TOK_Ok = 5457;
constexpr long RESULT_Retry = 16;
constexpr long KIND_Warning = 3;
constexpr long BUTTONS_OwnKeys = 2;
} // namespace

SoaMeasErrorHandlerC::SoaMeasErrorHandlerC(GUI::ControllerC* poOwner, long lApplType)
    : TBL::MeasErrorHandlerC(poOwner, lApplType)
{
}

long SoaMeasErrorHandlerC::GetTimeOutSeconds(int eTimeOut)
{
    switch (eTimeOut)
    {
    case TO_NoTimeOut:
        return TIMEOUT_None;
    case TO_1sec:
        return 1;
    case TO_5sec:
        return 5;
    case TO_10sec:
        return 10;
    case TO_60sec:
        return 60;
    default:
        // An unknown setting is reported and gives 0, which stands for no display time, unlike
        // TIMEOUT_None, which sets no limit.
        UTL_ASSERT_TEXT("false");
        return 0;
    }
}

int SoaMeasErrorHandlerC::HandleMeasError(unsigned unError, unsigned unValue)
{
    UTL_LOG(UTL::LOG_Debug, "SoaMeasErrorHandlerC::HandleMeasError( %u, %u )\n", unError, unValue);
    // Cleared first, so that IsRetry does not report the answer to an earlier error when this call
    // returns early.
    m_bRetry = false;
    if (unValue == 1)
    {
        return 5;
    }
    // Under these two settings a measuring message must not hold up the survey, so its time is 0
    // whatever the time-out setting says.
    const long lTimeOut =
        m_eStopFor == SF_TolExceedOnly || m_eStopFor == SF_Never ? 0 : GetTimeOutSeconds(m_eTimeOut);
    if (unError >= 14 && unError <= 16)
    {
        // TIMEOUT_None overrides the settings here; a time of 0 would make the method return
        // without showing its message.
        const long lResult = ShowErrorHandlerMessage(MSG_ErrorHandler, TIMEOUT_None);
        m_bRetry = lResult == 2 || lResult == 4 || lResult == RESULT_Retry;
        return 1;
    }
    for (const ErrorMessageS& oMessage : s_aMessages)
    {
        if (oMessage.unError != unError)
        {
            continue;
        }
        const long lResult = ShowMeasMessage(oMessage.lNumber, lTimeOut, OPT_MeasMessage);
        if (oMessage.bReset)
        {
            // The reset follows the message and does not depend on the answer.
            ResetInstrument();
        }
        m_bRetry = lResult == 2 || lResult == 4 || lResult == RESULT_Retry;
        if (oMessage.bQuestion)
        {
            return lResult == RESULT_Retry ? 3 : 2;
        }
        return 1;
    }
    // An error that is not in the table shows no message, and the retry flag stays false.
    return 0;
}

long SoaMeasErrorHandlerC::ShowErrorHandlerMessage(long lNumber, long lTimeOut)
{
    if (lTimeOut == 0)
    {
        return 2;
    }
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(KIND_Warning, lNumber);
    oBox.SetText(StringC(0, static_cast<unsigned long>(lNumber)));
    oBox.SetButtons(BUTTONS_OwnKeys);
    GUI::FKeyDef oHandle = GUI::TextKey(0, TOK_ErrorHandlerKey);
    oHandle.ulValue = 1;
    GUI::FKeyDef oOk = GUI::TextKey(0, TOK_Ok);
    oOk.ulValue = 1;
    oBox.SetFunctionKey(GUI::FKEY_F1, oHandle);
    oBox.SetFunctionKey(GUI::FKEY_F4, oOk);
    if (oBox.Run() == 0)
    {
        // The request outlasts this call and further errors until TakeErrorHandlerController
        // collects it.
        m_bErrorHandlerRequest = true;
    }
    return 2;
}

GUI::ControllerC* SoaMeasErrorHandlerC::TakeErrorHandlerController()
{
    if (!m_bErrorHandlerRequest)
    {
        return nullptr;
    }
    // Cleared before the controller is created, so a second call without a new request gives null.
    m_bErrorHandlerRequest = false;
    return ABL::ControllerFactoryContainerC::Instance()->CreateController(CTL_ErrorHandler, 0, 0);
}

long SoaMeasErrorHandlerC::ShowTimedMessage(const SetsModelC* poSetsModel, long lMessageKind, long lKind, long lNumber,
                                            const StringC& strText, long lExtra)
{
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    long lTimeOut = GetTimeOutSeconds(poSetsModel->GetTimeOut());
    const int eStopFor = poSetsModel->GetStopFor();
    // With TO_5sec and SF_TolExceedOnly, a tolerance message stays for 5 seconds and a measuring
    // message gets 0; under SF_Never both get 0. Other kinds wait without a limit.
    if (lMessageKind == MK_Tolerance)
    {
        lTimeOut = eStopFor == SF_Never ? 0 : lTimeOut;
    }
    else if (lMessageKind == MK_Measuring)
    {
        lTimeOut = eStopFor == SF_TolExceedOnly || eStopFor == SF_Never ? 0 : lTimeOut;
    }
    else
    {
        lTimeOut = TIMEOUT_None;
    }
    return TBL::MeasErrorHandlerC::ShowTimedMessage(lKind, lNumber, strText, lTimeOut, lExtra);
}
} // namespace SOA
