/*
 * Keeps the format and its arguments apart until Run joins them, so arguments have to be added
 * before Run is called.
 */
#include "ABL/MessageBoxC.h"

namespace ABL
{
MessageBoxC::MessageBoxC(long lKind, long lNumber, long lTextModule, unsigned long ulToken, long lButtons,
                         long lDefaultKey)
    : m_strFormat(lTextModule, ulToken)
{
    SetMessageId(lKind, lNumber);
    SetButtons(lButtons);
    SetDefaultResult(lDefaultKey);
}

long MessageBoxC::Run()
{
    SetText(StringC::InsertArguments(m_strFormat, m_vecArguments));
    return GUI::MessageDialogC::Run();
}
} // namespace ABL
