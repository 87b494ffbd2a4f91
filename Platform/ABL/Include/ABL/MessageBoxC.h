#pragma once
#include "Common/StringC.h"
#include "GUI/MessageDialogC.h"

#include <vector>

namespace ABL
{
// The framework's message box: kind and number of the message, its text from a text module
// (module 0: the common texts), a button set and the key that ENTER answers (none: -1).
// Arguments go into the text's placeholders as text. Run shows it modally and answers the
// value of the button that closed it.
class MessageBoxC : public GUI::MessageDialogC
{
public:
    MessageBoxC(long lKind, long lNumber, long lTextModule, unsigned long ulToken, long lButtons = BTN_Ok,
                long lDefaultKey = NO_RESULT);

    void AddArgument(const StringC& strArgument) { m_vecArguments.push_back(strArgument); }
    long Run() override;

private:
    StringC m_strFormat;
    std::vector<StringC> m_vecArguments;
};
} // namespace ABL
