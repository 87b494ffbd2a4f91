/*
 * Builds a combo line around the fix-point box and reads the chosen fix point's values back
 * through it. The box gets a pointer to the line, through which it reports a fix point taken from
 * the table.
 */
#include "CVL_SelectFixPointComboLine.h"

#include "CVL_SelectFixPointAccessor.h"
#include "CVL_SelectFixPointComboBox.h"
#include "UTL/Report.h"

namespace CVL
{
SelectFixPointComboLineC::SelectFixPointComboLineC(ODM::DbDatabaseC* poDatabase) : GUI::ComboLineCtrlC(IC_ComboBoxDyn)
{
    auto* poBox = new SelectFixPointComboBoxC(poDatabase);
    if (!SetInputCtrl(poBox, IC_ComboBoxDyn))
    {
        UTL_ASSERT_TEXT("SetInputCtrl");
        delete poBox;
    }
    else
    {
        // The line shows the fix point the box stands on from the start.
        poBox->GetPointListIterator();
        poBox->SetLine(this);
    }
    SetCtrlState(CS_ReadWrite);
}

SelectFixPointComboBoxC* SelectFixPointComboLineC::GetFixPointBox() const
{
    return dynamic_cast<SelectFixPointComboBoxC*>(GetInputCtrl());
}

bool ReadSelectedFixPoint(const GUI::ComboLineCtrlC& oLine, double& dOffset, double& dHgtDiff, int& nRefRail)
{
    // The defaults are set first because the box leaves the outputs alone on failure: false then
    // comes with 0, 0 and rail 1.
    dOffset = 0.0;
    dHgtDiff = 0.0;
    nRefRail = SelectFixPointAccessorC::RAIL_Default;
    auto* poComboBox = dynamic_cast<SelectFixPointComboBoxC*>(oLine.GetInputCtrl());
    if (poComboBox == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poComboBox");
        return false;
    }
    return poComboBox->GetSelectedFixPoint(dOffset, dHgtDiff, nRefRail);
}
} // namespace CVL
