#pragma once
#include "Common/StringC.h"

#include <vector>

namespace ABL
{
// A standard message of the framework by its number: its text is the text of that token
// in the application type's text module (0: the common texts) with the arguments put
// into its placeholders, its kind and buttons are the message's own (65 "exists
// already": OK; 67 "delete?": button set 12, whose answer 4 confirms). Show runs it as a
// modal box and answers the value of the button that closed it.
class MessageC
{
public:
    static constexpr long MSG_Exists = 65;
    static constexpr long MSG_DeleteAsk = 67;
    static constexpr long ANSWER_Confirm = 4;

    MessageC(long lNumber, long lApplType, const StringC& strArgument = StringC());

    void AddArgument(const StringC& strArgument) { m_vecArguments.push_back(strArgument); }
    long GetNumber() const { return m_lNumber; }
    // The box is shown modally whatever the flag; it is the framework's call.
    long Show(bool bModal = true) const;

private:
    long m_lNumber;
    long m_lApplType;
    std::vector<StringC> m_vecArguments;
};
} // namespace ABL
