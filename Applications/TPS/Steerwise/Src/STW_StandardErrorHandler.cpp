/*
 * Turns instrument error codes into messages and tells the measurement framework how each error
 * was dealt with. HandleMeasError first passes on what belongs to the framework or to the default
 * handling, then looks the code up in a table and shows that row's message. The row also decides
 * whether the sensor is told that tracking ended and whether the surveyor's key becomes the
 * answer.
 */
#include "STW_StandardErrorHandler.h"

#include "ABL/MessageC.h"
#include "STW_ConfigModel.h"
#include "STW_SteerwiseAppl.h"
#include "STW_Util.h"
#include "TPI/SensorC.h"

#include <string>

namespace STW
{
namespace
{
// What the surveyor is shown for an error: the framework message, whether it names the
// error's parameter, whether the instrument's tracking is reset after it, its option, and
// whether it asks to measure again.
struct ErrorMessageS
{
    unsigned unError;
    long lNumber;
    bool bParameter;
    bool bSensorReset;
    long lOption;
    bool bAsksRepeat;
};
// Each code has one row, as the search stops at the first match. Codes 17 and 18 both show message
// 1400, but only 18 lets the key choose between repeat and handled.
constexpr ErrorMessageS ERROR_MESSAGES[] = {
    {2, 51, false, false, 0, false},    {3, 200, true, true, 0, false},     {4, 250, false, true, 0, false},
    {5, 251, true, true, 0, false},     {6, 254, true, true, 0, false},     {7, 255, true, true, 0, false},
    {8, 256, true, true, 0, false},     {9, 258, true, true, 0, false},     {10, 262, true, true, 0, false},
    {11, 274, true, true, 0, false},    {12, 275, true, true, 0, false},    {13, 282, true, true, 0, false},
    {14, 300, true, false, 0, false},   {15, 352, false, false, ABL::MessageC::OPT_NoErrorHandling, false},
    {16, 353, false, false, ABL::MessageC::OPT_NoErrorHandling, false},
    {17, 1400, false, false, 0, false}, {18, 1400, false, false, 0, true},  {19, 1400, false, false, 0, true},
    {20, 1457, true, true, 0, false},   {23, 700, true, false, 0, false},   {24, 753, true, false, 0, true},
    {25, 754, true, false, 0, true}};
constexpr int nKIND_Framework = 1;
constexpr int nKIND_Limited = 2;
constexpr unsigned unFIRST_LIMITED = 2;
constexpr unsigned unLAST_LIMITED = 13;
} // namespace

StandardErrorHandlerC::StandardErrorHandlerC() : TBL::MeasErrorHandlerC(nullptr, ConfigModelC::APP_ID) {}

bool StandardErrorHandlerC::IsLeftToFramework(unsigned unError, int nKind)
{
    // With kind 2, code 13 is handled here and code 14 goes to the framework. A kind other than 1
    // and 2 keeps every code here.
    return nKind == nKIND_Framework || (nKind == nKIND_Limited && (unError < unFIRST_LIMITED || unError > unLAST_LIMITED));
}

int StandardErrorHandlerC::AnswerOf(long lKey)
{
    return lKey == ABL::MessageC::ANSWER_Repeat ? ANS_Repeat : ANS_Handled;
}

int StandardErrorHandlerC::HandleMeasError(unsigned unError, int nKind, long lParameter)
{
    if (IsLeftToFramework(unError, nKind))
    {
        return ANS_Framework;
    }
    // Tested ahead of the table, so a row for this code would have no effect.
    if (unError == ERR_LockLost)
    {
        return DefaultHandling(unError, nKind);
    }
    for (const ErrorMessageS& oRow : ERROR_MESSAGES)
    {
        if (oRow.unError != unError)
        {
            continue;
        }
        ABL::MessageC oMessage(oRow.lNumber, 0);
        if (oRow.bParameter)
        {
            oMessage.AddArgument(StringC::FromUtf8(std::to_string(lParameter)));
        }
        oMessage.SetOption(oRow.lOption);
        SteerwiseApplC* poAppl = GetAppl();
        // Shown through the application, the box is on its list of open dialogs, where
        // HandleStopRequest can close it.
        const long lKey = poAppl != nullptr ? poAppl->ShowMessage(oMessage) : oMessage.Show();
        if (oRow.bSensorReset)
        {
            TPI::Sensor()->OnTrackingEnded();
        }
        return oRow.bAsksRepeat ? AnswerOf(lKey) : ANS_MessageShown;
    }
    return ANS_Framework;
}
} // namespace STW
