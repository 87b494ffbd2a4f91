#pragma once
#include "Common/StringC.h"
#include "GUI/ComboLineCtrlC.h"

namespace GUI
{
class ModelC;
class StandardDialogC;
} // namespace GUI

namespace STW
{
// The lines the configuration pages are made of: a line of its kind with a label of the
// application's texts, appended to the dialog; a choice line with yes (1) and no (0). Null
// when the dialog refused the line.
GUI::ComboLineCtrlC* AddConfigLine(GUI::StandardDialogC& oDialog, short nKind, unsigned long ulLabel, long lId = 0);
GUI::ComboLineCtrlC* AddYesNoLine(GUI::StandardDialogC& oDialog, unsigned long ulLabel, long lId = 0);
// A framework line of the line registry bound to the model, appended to the dialog under
// the id lId (0: the line's own); null when the registry makes none or the dialog refuses
// it (asserted with pszMissing), or when the line does not take the model (destroyed,
// asserted "false").
GUI::ComboLineCtrlC* AddModelLine(GUI::StandardDialogC& oDialog, GUI::ModelC* poModel, unsigned short unLineId,
                                  const char* pszMissing, long lId = 0);
// The instrument's configuration becomes the survey model's, and the reflector line is given
// the model again so that it shows the instrument's reflector; with bKeepHeight the model's
// reflector height and its kind stay the model's. A reflector the surveyor has just chosen
// on the line is left for this once, the mark of the choice cleared. Without a survey model
// asserted.
void ShowInstrumentReflector(GUI::ModelC* poModel, GUI::ComboLineCtrlC* poReflectorLine, bool bKeepHeight);
// The line space of the empty lines between them.
inline constexpr unsigned short unLINE_SPACE = 16;
// The choice of a yes/no line, or its value when the choice is not there (asserted with the
// call's text).
void SelectChoice(GUI::ComboLineCtrlC* poLine, unsigned short unValue, const char* pszCall);
// A value of a line into the model item: true (and the item set) when it differs.
bool TakeChoice(const GUI::ComboLineCtrlC* poLine, unsigned short& unItem);
bool TakeNumber(GUI::ComboLineNumberInputC* poInput, double& dItem);
} // namespace STW
