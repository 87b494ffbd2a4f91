#pragma once

namespace GUI
{
class ControllerC;
} // namespace GUI

namespace STO
{
// Hands the stake-out state of one sensor's stake-out controller to the other's when the
// surveyor switches the measuring sensor: the second controller's model then delegates
// to the first one's stake-out model and continues from its survey model (point id and
// annotation; its measurements stay its own). False, reported, when either model is not
// a stake-out model delegator and survey model delegator, or the hand-over would make
// the models delegate round in a circle.
bool TransferStakeoutState(GUI::ControllerC* poFrom, GUI::ControllerC* poTo);
} // namespace STO
