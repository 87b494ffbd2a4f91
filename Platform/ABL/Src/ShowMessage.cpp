/*
 * Runs a message box and returns the result of its Run; the token overload builds the text and
 * hands over to the other.
 */
#include "ABL/ShowMessage.h"

#include "GUI/MessageDialogC.h"

namespace ABL
{
long ShowMessage(long lKind, long lNumber, long lTextModule, unsigned long ulToken)
{
    return ShowMessage(lKind, lNumber, StringC(lTextModule, ulToken));
}

long ShowMessage(long lKind, long lNumber, const StringC& strText)
{
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(lKind, lNumber);
    oBox.SetText(strText);
    return oBox.Run();
}
} // namespace ABL
