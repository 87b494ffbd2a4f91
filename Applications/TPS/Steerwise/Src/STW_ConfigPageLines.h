#pragma once
#include "Common/StringC.h"
#include "GUI/ComboLineCtrlC.h"

namespace GUI
{
class StandardDialogC;
}

namespace STW
{
// The lines the configuration pages are made of: a line of its kind with a label of the
// application's texts, appended to the dialog; a choice line with yes (1) and no (0). Null
// when the dialog refused the line.
GUI::ComboLineCtrlC* AddConfigLine(GUI::StandardDialogC& oDialog, short nKind, unsigned long ulLabel, long lId = 0);
GUI::ComboLineCtrlC* AddYesNoLine(GUI::StandardDialogC& oDialog, unsigned long ulLabel, long lId = 0);
// The line space of the empty lines between them.
inline constexpr unsigned short unLINE_SPACE = 16;
// The choice of a yes/no line, or its value when the choice is not there (asserted with the
// call's text).
void SelectChoice(GUI::ComboLineCtrlC* poLine, unsigned short unValue, const char* pszCall);
// A value of a line into the model item: true (and the item set) when it differs.
bool TakeChoice(const GUI::ComboLineCtrlC* poLine, unsigned short& unItem);
bool TakeNumber(GUI::ComboLineNumberInputC* poInput, double& dItem);
} // namespace STW
