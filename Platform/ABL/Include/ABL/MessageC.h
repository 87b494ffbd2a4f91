#pragma once
#include "Common/StringC.h"

#include <vector>

namespace ABL
{
// A standard message of the framework by its number: its text is the text of that token
// in the application type's text module (0: the common texts) with the arguments put
// into its placeholders, its kind and buttons are the message's own (65 "exists
// already": OK; 67 "delete?": button set 12, whose answer 4 confirms; the measurement's
// 1400, 753 and 754: OK and measure again, 16). An application's own message gives kind,
// number, text module, token, buttons and the key ENTER answers itself. Show runs it as a
// modal box and answers the value of the button that closed it.
class MessageC
{
public:
    static constexpr long MSG_Exists = 65;
    static constexpr long MSG_InvalidName = 66;
    static constexpr long MSG_DeleteAsk = 67;
    static constexpr long ANSWER_Confirm = 4;
    static constexpr long ANSWER_Repeat = 16;
    // The option of the instrument's serious errors (352, 353): the box offers no error
    // handling of its own.
    static constexpr long OPT_NoErrorHandling = 2;

    MessageC(long lNumber, long lApplType, const StringC& strArgument = StringC());
    MessageC(long lKind, long lNumber, long lApplType, unsigned long ulToken, long lButtons, long lDefault);

    void AddArgument(const StringC& strArgument) { m_vecArguments.push_back(strArgument); }
    void SetOption(long lOption) { m_lOption = lOption; }
    long GetOption() const { return m_lOption; }
    long GetNumber() const { return m_lNumber; }
    long GetKind() const { return m_lKind; }
    long GetButtons() const { return m_lButtons; }
    long GetDefault() const { return m_lDefault; }
    // The text with the arguments in its placeholders.
    StringC GetText() const;
    // The box is shown modally whatever the flag; it is the framework's call.
    long Show(bool bModal = true) const;
    // The box of a refused name (66): its text is the rule the name breaks, as
    // ODM::DbStorageC gives it, so that the surveyor learns what to type instead.
    static void ShowNameFault(const std::string& strFault);

private:
    long m_lNumber;
    long m_lApplType;
    unsigned long m_ulToken;
    long m_lKind = 0;
    long m_lButtons;
    long m_lDefault = -1;
    long m_lOption = 0;
    std::vector<StringC> m_vecArguments;
};
} // namespace ABL
