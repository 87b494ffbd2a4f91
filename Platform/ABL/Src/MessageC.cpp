/*
 * Describes a numbered message and shows it in a message box. The short constructor looks up kind
 * and buttons in a table of standard messages, the long one takes them from the caller. Show
 * builds a new box on each call, so one message object can be shown repeatedly.
 */
#include "ABL/MessageC.h"

#include "ABL/MessageBoxC.h"

namespace ABL
{
namespace
{
struct StandardS
{
    long lNumber;
    long lKind;
    long lButtons;
};
constexpr long BUTTONS_Confirm = 12;
// The answer code doubles as a button flag, so it is added to the OK button.
constexpr long BUTTONS_Repeat = GUI::MessageDialogC::BTN_Ok + MessageC::ANSWER_Repeat;
constexpr long KIND_Warning = 3;
constexpr StandardS s_aStandard[] = {{MessageC::MSG_Exists, 2, GUI::MessageDialogC::BTN_Ok},
                                     {MessageC::MSG_DeleteAsk, 2, BUTTONS_Confirm},
                                     {753, KIND_Warning, BUTTONS_Repeat},
                                     {754, KIND_Warning, BUTTONS_Repeat},
                                     {1400, KIND_Warning, BUTTONS_Repeat}};
} // namespace

MessageC::MessageC(long lNumber, long lApplType, const StringC& strArgument)
    : m_lNumber(lNumber), m_lApplType(lApplType), m_ulToken(static_cast<unsigned long>(lNumber)),
      m_lButtons(GUI::MessageDialogC::BTN_Ok)
{
    // An empty argument counts as none and is not added to the list.
    if (!strArgument.IsEmpty())
    {
        m_vecArguments.push_back(strArgument);
    }
    // A number missing from the table keeps the OK button and the default kind. For these messages
    // the text token equals the message number.
    for (const StandardS& oStandard : s_aStandard)
    {
        if (oStandard.lNumber == m_lNumber)
        {
            m_lKind = oStandard.lKind;
            m_lButtons = oStandard.lButtons;
        }
    }
}

MessageC::MessageC(long lKind, long lNumber, long lApplType, unsigned long ulToken, long lButtons, long lDefault)
    : m_lNumber(lNumber), m_lApplType(lApplType), m_ulToken(ulToken), m_lKind(lKind), m_lButtons(lButtons),
      m_lDefault(lDefault)
{
}

StringC MessageC::GetText() const
{
    return StringC::InsertArguments(StringC(m_lApplType, m_ulToken), m_vecArguments);
}

long MessageC::Show(bool) const
{
    // The box gets the token and the arguments separately and does the joining itself, as GetText
    // does for callers that need only the text.
    MessageBoxC oBox(m_lKind, m_lNumber, m_lApplType, m_ulToken, m_lButtons, m_lDefault);
    for (const StringC& strArgument : m_vecArguments)
    {
        oBox.AddArgument(strArgument);
    }
    return oBox.Run();
}

void MessageC::ShowNameFault(const std::string& strFault)
{
    GUI::MessageDialogC oBox;
    // The temporary message serves only to look up the kind that belongs to this number.
    oBox.SetMessageId(MessageC(MSG_InvalidName, 0).GetKind(), MSG_InvalidName);
    oBox.SetText(StringC::FromUtf8(strFault + "."));
    oBox.Run();
}
} // namespace ABL
