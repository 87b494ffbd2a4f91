#include "GUI/GeneralDialogC.h"

#include "GUI/AppManagerC.h"

namespace GUI
{
void GeneralDialogC::GetClientRect(short& nLeft, short& nTop, short& nRight, short& nBottom) const
{
    AppManagerC::Instance().GetClientRect(nLeft, nTop, nRight, nBottom);
}
} // namespace GUI
