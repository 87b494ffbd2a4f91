#pragma once
#include <vector>

namespace GUI
{
class BaseDialogC;
class DrawCtrlC;
class MapDialogC;

// The map page on the screen: the shown page of the deepest controller, when it is a map;
// null otherwise.
MapDialogC* GetShownMap();
// The page on the screen: the shown page of the deepest controller; null when none.
BaseDialogC* GetShownPage();
// The drawings of the shown page that make a picture (as the stake page's bull's-eye).
std::vector<DrawCtrlC*> GetShownDrawings();
// A tap at plot coordinates on the shown map; false (not taken) without one.
bool TapShownMap(double dPlotX, double dPlotY);
// A key of the shown map's command-key table; false without a map or when the key is not
// bound or disabled.
bool PressMapKey(long lKey);
// The entry of the shown map's context menu at the position (from 1, separators counted);
// false without a map or when the entry cannot be chosen now.
bool ChooseMapMenuItem(long lEntry);
// The list key of the focused line: it announces EVT_ListKey to the line's observers;
// false when no line has the focus.
bool PressListKey();
// A key by its code, pressed on the page on the screen (its OnKey); false when no page is
// shown or a message box is open over it.
bool PressPageKey(long lKey);
} // namespace GUI
