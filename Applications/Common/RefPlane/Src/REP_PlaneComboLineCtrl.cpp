/*
 * Puts a PlaneComboBoxCtrlC into a combo line and passes its choices on to the line's observers.
 * When the plane table closes, the box calls the callback set here, and the line notifies
 * EVT_ChoiceChanged with its own id.
 */
#include "REP_PlaneComboLineCtrl.h"
#include "ODM/DbApplicationC.h"
#include "REP_PlaneComboBoxCtrl.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
constexpr unsigned long TOK_Plane = 9;
} // namespace

PlaneComboLineCtrlC::PlaneComboLineCtrlC(ODM::DbDatabaseC* poDatabase, long lId)
    : GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBoxDyn, lId)
{
    auto* poBox = new PlaneComboBoxCtrlC(poDatabase);
    if (!SetInputCtrl(poBox, GUI::ComboLineCtrlC::IC_ComboBoxDyn))
    {
        UTL_ASSERT_TEXT("SetInputCtrl(new REP::PlaneComboBoxCtrlC(poDatabase), GUI::ComboLineCtrlC::IC_ComboBoxDyn)");
        // The line did not take the box over, so it is still owned here.
        delete poBox;
    }
    else
    {
        poBox->SetChoiceCallback([this]() { GetSubject().Notify(EVT_ChoiceChanged, GetId()); });
    }
    SetLabel(ODM::DbApplicationC::AT_ReferencePlane, TOK_Plane);
}

PlaneComboBoxCtrlC* PlaneComboLineCtrlC::GetPlaneBox() const
{
    // Yields null if the line's input is not a plane box, as after a failed SetInputCtrl.
    return dynamic_cast<PlaneComboBoxCtrlC*>(GetComboBoxInputCtrl());
}
} // namespace REP
