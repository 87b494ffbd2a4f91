#pragma once
#include "Common/StringC.h"

namespace GUI
{
class ComboLineCtrlC;
class StandardDialogC;
} // namespace GUI

namespace SUV
{
class SurfaceC;

// The framework's area and volume lines, in square and cubic metres.
constexpr short IC_Area = 19;
constexpr short IC_Volume = 31;

// The lines that show the state of a surface on the pages where a surface is chosen or
// named: its point counts, the point added last with its date and time, and whether its
// triangulation is valid.
struct SurfaceStateLinesS
{
    GUI::ComboLineCtrlC* poSurfacePoints = nullptr;
    GUI::ComboLineCtrlC* poBoundaryPoints = nullptr;
    GUI::ComboLineCtrlC* poLastPointId = nullptr;
    GUI::ComboLineCtrlC* poLastPointDate = nullptr;
    GUI::ComboLineCtrlC* poLastPointTime = nullptr;
    GUI::ComboLineCtrlC* poStatus = nullptr;

    // The lines in that order (a missing status line left out) show the surface.
    void Show(const SurfaceC& oSurface) const;
};

// The text of a string line, shown or typed; empty for a missing line.
StringC GetLineText(const GUI::ComboLineCtrlC* poLine);
void SetLineText(GUI::ComboLineCtrlC* poLine, const StringC& strText);
// Shows a number on a number line (integer, distance, area, volume); nothing for a missing
// line or one of another kind.
void SetLineNumber(GUI::ComboLineCtrlC* poLine, double dValue);
// A new line of the application's texts that only shows its value, not yet on a page; a
// refused state is asserted with the text given.
GUI::ComboLineCtrlC* MakeDisplayLine(short nInputType, long lId, unsigned long ulLabelTok, const char* pszAssertion);
// The same line put on the page, with an empty line below it when asked.
GUI::ComboLineCtrlC* AddDisplayLine(GUI::StandardDialogC& oDialog, short nInputType, long lId, unsigned long ulLabelTok,
                                    const char* pszAssertion, bool bSpaceBelow);
} // namespace SUV
