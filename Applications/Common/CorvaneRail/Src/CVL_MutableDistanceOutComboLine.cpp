/*
 * Chooses the line's input type from the distance unit, then sets it up as an output line that
 * refreshes on model changes.
 */
#include "CVL_MutableDistanceOutComboLine.h"

#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ConfigC.h"

namespace CVL
{
namespace
{
// The sub-distance part reads millimetres; feet have no such part.
short InputTypeOfUnit()
{
    // Evaluated once, during construction, so an existing line keeps its type when the unit is
    // changed later.
    return GUI::ConfigC::Instance()->GetDistanceUnit() == GUI::DU_Metre ? GUI::ComboLineCtrlC::IC_SubDistance
                                                                          : GUI::ComboLineCtrlC::IC_Distance;
}
} // namespace

MutableDistanceOutComboLineC::MutableDistanceOutComboLineC(unsigned long ulLabelTok, long lItemId)
    : CV::RoadComboLineC(InputTypeOfUnit(), lItemId, SCALE_None)
{
    // Tested because a line of the plain distance type may have no such part.
    if (GUI::ComboLineNumberInputC* poSubDistance = GetSubDistanceInputCtrl())
    {
        poSubDistance->SetMillimetreDisplay(true);
    }
    SetUpOutputLine(ulLabelTok, "CV::RoadComboLineC::SetCtrlState( GUI::BaseCtrlC::CS_FocusUnable )");
}

void MutableDistanceOutComboLineC::OnModelItemChanged(long lItemId, long)
{
    RefreshOnItem(lItemId);
}
} // namespace CVL
