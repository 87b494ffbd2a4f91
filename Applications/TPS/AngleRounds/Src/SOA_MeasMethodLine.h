#pragma once

namespace GUI
{
class ComboLineCtrlC;
}

namespace SOA
{
class SetsModelC;

// The measuring method's choice line of a series' page, its five face orders in the order
// the surveyor is offered them.
GUI::ComboLineCtrlC* CreateMeasMethodLine(long lId);
// Shows the configuration's method (face 1 only for none) and whether it can change: not
// once a set exists, nor where the teach-in is a set of the series; measuring taught job
// points again ends the teach-in's use as a set.
void UpdateMeasMethodLine(GUI::ComboLineCtrlC& oLine, SetsModelC& oSetsModel);
} // namespace SOA
