#pragma once
#include "Common/StringC.h"

namespace ABL
{
class DataManagementPointCtrlC;
}
namespace GUI
{
class BaseCtrlC;
class CheckBoxCtrlC;
class ComboLineCtrlC;
class RadioButtonCtrlC;
class StandardDialogC;
} // namespace GUI
namespace SensorData
{
class PositionC;
}

namespace REP
{
class DefineReferencePlaneModelC;
class RefPlaneModelC;
struct OffsetResultS;

// The lines the plane-definition pages are built of: each carries the id of the model item
// it shows, and its texts are the application's.
namespace PageLines
{
constexpr unsigned short INDENT = 28;
// The screen context of the pages that choose the plane: how, its name, a stored one.
constexpr long CONTEXT_ChoosePlane = 356;

GUI::ComboLineCtrlC* ComboLine(short nInput, long lId, unsigned long ulPrompt, bool bEditable);
// A distance that may lie on either side of the plane or origin.
GUI::ComboLineCtrlC* DistanceLine(long lId, unsigned long ulPrompt);
GUI::BaseCtrlC* TextLine(long lId, unsigned long ulToken);
GUI::CheckBoxCtrlC* CheckBox(long lId, unsigned long ulLabel);
GUI::RadioButtonCtrlC* RadioButton(long lId, long lValue, unsigned long ulText);
// A line choosing one of the job's points; its F3, captioned with that token, lists them.
ABL::DataManagementPointCtrlC* PointLine(DefineReferencePlaneModelC& oModel, long lId, unsigned long ulPrompt,
                                         unsigned long ulListKey);

// The lines of a position against the plane: read-only distances with a sign, on any grid.
GUI::ComboLineCtrlC* ResultLine(long lId, unsigned long ulPrompt);
// An offset without value reads "-----".
void ShowResult(GUI::ComboLineCtrlC& oLine, const OffsetResultS& oValue);
// The coordinate lines of a position, easting and northing in the surveyor's order, their
// prompts those of the grid or of the plane's local system as the plane shows them.
struct CoordinateLinesS
{
    GUI::ComboLineCtrlC* poEastingOrX;
    GUI::ComboLineCtrlC* poNorthingOrY;
    GUI::ComboLineCtrlC* poHeightOrZ;
};
void AddCoordinateLines(GUI::StandardDialogC& oDialog, const CoordinateLinesS& oLines, bool bGrid);
// The line that is to come first moves in front of the other after a change of the order.
void FollowCoordinateOrder(GUI::StandardDialogC& oDialog, const CoordinateLinesS& oLines);
// A grid position in grid or local coordinates as the plane shows them; empty lines for a
// position without plan coordinates.
void ShowCoordinates(const CoordinateLinesS& oLines, const RefPlaneModelC& oModel,
                     const SensorData::PositionC& oPosition, bool bComplete);
} // namespace PageLines
} // namespace REP
