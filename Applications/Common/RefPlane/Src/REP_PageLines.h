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

namespace REP
{
class DefineReferencePlaneModelC;

// The lines the plane-definition pages are built of: each carries the id of the model item
// it shows, and its texts are the application's.
namespace PageLines
{
constexpr unsigned short INDENT = 28;

GUI::ComboLineCtrlC* ComboLine(short nInput, long lId, unsigned long ulPrompt, bool bEditable);
// A distance that may lie on either side of the plane or origin.
GUI::ComboLineCtrlC* DistanceLine(long lId, unsigned long ulPrompt);
GUI::BaseCtrlC* TextLine(long lId, unsigned long ulToken);
GUI::CheckBoxCtrlC* CheckBox(long lId, unsigned long ulLabel);
GUI::RadioButtonCtrlC* RadioButton(long lId, long lValue, unsigned long ulText);
// A line choosing one of the job's points.
ABL::DataManagementPointCtrlC* PointLine(DefineReferencePlaneModelC& oModel, long lId, unsigned long ulPrompt);
} // namespace PageLines
} // namespace REP
