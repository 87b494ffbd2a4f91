/*
 * Fills and reads the lines of a dialog page through their input controls, and builds lines that
 * cannot take the focus. Show sends the figures and texts of a surface through the small setters,
 * which pass over a null line, so a page may leave out lines it does not have. AddDisplayLine
 * takes its line from MakeDisplayLine and hands it to the dialog.
 */
#include "SUV_SurfaceStateLines.h"

#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/StandardDialogC.h"
#include "ODM/DbApplicationC.h"
#include "SUV_Surface.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr unsigned long TOK_Valid = 163;
constexpr unsigned long TOK_NotValid = 164;
constexpr unsigned short EMPTY_LINE_HEIGHT = 16;

// A line without an integer input is left alone, just as a null one.
void SetLineCount(GUI::ComboLineCtrlC* poLine, long lCount)
{
    if (GUI::ComboLineNumberInputC* poInput = poLine == nullptr ? nullptr : poLine->GetIntegerInputCtrl())
    {
        poInput->SetValue(static_cast<double>(lCount));
    }
}
} // namespace

// A line that has no string input gives the empty text too, so the result does not tell a missing
// line from an empty one.
StringC GetLineText(const GUI::ComboLineCtrlC* poLine)
{
    const GUI::ComboLineStringInputC* poInput = poLine == nullptr ? nullptr : poLine->GetStringInputCtrl();
    return poInput == nullptr ? StringC() : poInput->GetString();
}

void SetLineText(GUI::ComboLineCtrlC* poLine, const StringC& strText)
{
    if (GUI::ComboLineStringInputC* poInput = poLine == nullptr ? nullptr : poLine->GetStringInputCtrl())
    {
        poInput->SetString(strText);
    }
}

void SetLineNumber(GUI::ComboLineCtrlC* poLine, double dValue)
{
    auto* poInput = poLine == nullptr ? nullptr : dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl());
    if (poInput != nullptr)
    {
        poInput->SetValue(dValue);
    }
}

// The line is returned even when the state was refused. Until it is added to a dialog, it is the
// caller's to look after.
GUI::ComboLineCtrlC* MakeDisplayLine(short nInputType, long lId, unsigned long ulLabelTok, const char* pszAssertion)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetLabel(ODM::DbApplicationC::AT_Terravol, ulLabelTok);
    if (!poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
    return poLine;
}

GUI::ComboLineCtrlC* AddDisplayLine(GUI::StandardDialogC& oDialog, short nInputType, long lId, unsigned long ulLabelTok,
                                    const char* pszAssertion, bool bSpaceBelow)
{
    GUI::ComboLineCtrlC* poLine = MakeDisplayLine(nInputType, lId, ulLabelTok, pszAssertion);
    oDialog.AddCtrl(poLine);
    if (bSpaceBelow)
    {
        oDialog.InsertEmptyLine(EMPTY_LINE_HEIGHT);
    }
    return poLine;
}

// Shows the values of this moment only; after a change to the surface, such as one that makes its
// triangulation invalid, it must be called again.
void SurfaceStateLinesS::Show(const SurfaceC& oSurface) const
{
    SetLineCount(poSurfacePoints, oSurface.GetNoSurfacePoints());
    SetLineCount(poBoundaryPoints, oSurface.GetNoBoundaryPoints());
    SetLineText(poLastPointId, oSurface.GetLastAddedPointId());
    SetLineText(poLastPointDate, oSurface.GetLastAddedPointDate());
    SetLineText(poLastPointTime, oSurface.GetLastAddedPointTime());
    SetLineText(poStatus, StringC(ODM::DbApplicationC::AT_Terravol,
                                  oSurface.IsTriangulationValid() ? TOK_Valid : TOK_NotValid));
}
} // namespace SUV
