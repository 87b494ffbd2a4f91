#pragma once
#include "Common/StringC.h"

namespace GUI
{
class ComboLineCtrlC;
} // namespace GUI

namespace SUV
{
class SurfaceC;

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
} // namespace SUV
