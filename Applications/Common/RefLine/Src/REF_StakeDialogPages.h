#pragma once
#include "ABL/BullsEyeDrawCtrlC.h"

namespace GUI
{
class ModelC;
class TabbedDialogC;
} // namespace GUI

namespace REF
{
class RefStakeoutControllerC;
class StakeoutModelC;

// What the sensor builds' stake dialogs show of the reference line alike.
// Once the dialog is made: the point staked named, and the line's info page (page 4) before
// the dialog's last page, on the stake-out model's values; nothing without the controller or
// the model (reported).
void AddInfoPage(GUI::TabbedDialogC& oDialog, RefStakeoutControllerC* poController, GUI::ModelC* poStakeoutModel);
// The stake page (page 1) titled as staking to the line, the info page laid out for the
// settings.
void TitleStakePage(GUI::TabbedDialogC& oDialog, RefStakeoutControllerC* poController);
// After the stake-out framework's activation, which gives the stake page the point
// stake-out's help: the stake page helps as staking to the line, from the first screen on.
void KeepStakePageHelp(GUI::TabbedDialogC& oDialog);
// Turned along the reference line a bull's-eye shows the line's own differences along it
// and across it in place of in/out and left/right, each with its own validity; turned
// otherwise it keeps its own. Without the stake-out model (reported) it keeps them too.
void ShowLineDifferences(ABL::BullsEyeDrawCtrlC& oBullsEye, const StakeoutModelC* poModel);
} // namespace REF
