#include "GUI/InfoServiceC.h"

#include "GUI/InfoMessage.h"

namespace GUI
{
void InfoServiceC::ShowMessage(const StringC& strText)
{
    ShowInfoText(strText);
}
} // namespace GUI
