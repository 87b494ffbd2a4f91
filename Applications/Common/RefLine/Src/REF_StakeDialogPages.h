#pragma once
#include "ABL/BullsEyeDrawCtrlC.h"

namespace GUI
{
class ModelC;
class TabbedDialogC;
} // namespace GUI

namespace REF
{
class RefLineModelC;
class StakeoutModelC;

// What the sensor builds' stake dialogs show of the reference line alike.
// The line's info page (page 4) before the dialog's last page, on the stake-out model's
// values.
void AddInfoPage(GUI::TabbedDialogC& oDialog, RefLineModelC* poRefLineModel, GUI::ModelC* poStakeoutModel);
// The stake page (page 1) titled and helped as staking to the line.
void TitleStakePage(GUI::TabbedDialogC& oDialog);
// Turned along the reference line a bull's-eye shows the line's own differences along it
// and across it in place of in/out and left/right, each with its own validity; turned
// otherwise it keeps its own. Without the stake-out model (reported) it keeps them too.
void ShowLineDifferences(ABL::BullsEyeDrawCtrlC& oBullsEye, const StakeoutModelC* poModel);
} // namespace REF
