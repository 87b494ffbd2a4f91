/*
 * Shows the two template message boxes, one plain notice and one question, through a shared helper
 * that runs the box and gives back its result.
 */
#include "SXS_SurveyGui.h"

#include "ABL/MessageBoxC.h"
#include "ODM/DbApplicationC.h"

namespace SXS
{
namespace
{
constexpr long MSG_KIND_Info = 3;
constexpr unsigned long TXT_NoTemplateTitle = 5710;
constexpr unsigned long TXT_EmptyTemplateTitle = 5711;
constexpr unsigned long TXT_NoTemplate = 17;
constexpr unsigned long TXT_EmptyTemplate = 18;
constexpr long BUTTONS_Ok = 2;
constexpr long BUTTONS_NoOk = 34;

// The title is looked up under application 0 and the text under AT_XSection, so the two numbers
// come from different text sets.
long ShowTemplateBox(unsigned long ulTitle, unsigned long ulText, long lButtons)
{
    ABL::MessageBoxC oBox(MSG_KIND_Info, static_cast<long>(ulText), ODM::DbApplicationC::AT_XSection, ulText,
                          lButtons, ABL::MessageBoxC::NO_RESULT);
    oBox.SetTitle(StringC(0, ulTitle));
    return oBox.Run();
}
} // namespace

void ShowNoTemplateMessage()
{
    ShowTemplateBox(TXT_NoTemplateTitle, TXT_NoTemplate, BUTTONS_Ok);
}

long AskEmptyTemplateQuestion()
{
    // The caller gets the box's result unchanged and has to interpret it.
    return ShowTemplateBox(TXT_EmptyTemplateTitle, TXT_EmptyTemplate, BUTTONS_NoOk);
}
} // namespace SXS
