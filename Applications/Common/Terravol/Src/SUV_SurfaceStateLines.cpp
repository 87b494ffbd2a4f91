#include "SUV_SurfaceStateLines.h"

#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbApplicationC.h"
#include "SUV_Surface.h"

namespace SUV
{
namespace
{
constexpr unsigned long TOK_Valid = 163;
constexpr unsigned long TOK_NotValid = 164;

void SetLineCount(GUI::ComboLineCtrlC* poLine, long lCount)
{
    if (GUI::ComboLineNumberInputC* poInput = poLine == nullptr ? nullptr : poLine->GetIntegerInputCtrl())
    {
        poInput->SetValue(static_cast<double>(lCount));
    }
}
} // namespace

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
