#include "GUI/InfoDialogC.h"

namespace GUI
{
InfoDialogC::InfoDialogC(const StringC& strLine1, const StringC& strLine2, const StringC& strLine3)
{
    SetText(strLine1 + StringC(L"\n") + strLine2 + StringC(L"\n") + strLine3);
    SetFunctionKey(0, TextKey(0, K_CONT_TOK));
}
} // namespace GUI
