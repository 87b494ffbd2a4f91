/*
 * Builds an input line around a road job combo box and its model. The getters find the box again
 * by casting the line's input control, so they return null if the constructor could not place it,
 * and the other methods test for that.
 */
#include "GUIEx_RoadJobComboLine.h"
#include "GUIEx_RoadJobComboBox.h"
#include "GUIEx_RoadJobComboModel.h"

#include "ABL/DatabaseListIteratorC.h"
#include "UTL/Report.h"

namespace GUIEx
{
RoadJobComboLineC::RoadJobComboLineC(long lId) : GUI::ComboLineCtrlC(IC_ComboBoxDyn, lId)
{
    auto* poBox = new RoadJobComboBoxC(new RoadJobComboModelC());
    if (!SetInputCtrl(poBox, IC_ComboBoxDyn))
    {
        UTL_ASSERT_TEXT("false");
        // A refused box has no other owner.
        delete poBox;
        return;
    }
    UTL_VERIFY(SetCtrlState(CS_ReadWrite));
}

RoadJobComboBoxC* RoadJobComboLineC::GetRoadJobComboBox() const
{
    return dynamic_cast<RoadJobComboBoxC*>(GetInputCtrl());
}

RoadJobComboModelC* RoadJobComboLineC::GetComboModel() const
{
    const RoadJobComboBoxC* poBox = GetRoadJobComboBox();
    return poBox == nullptr ? nullptr : poBox->GetComboModel();
}

void RoadJobComboLineC::RefreshJobList()
{
    RoadJobComboBoxC* poBox = GetRoadJobComboBox();
    auto* poList = poBox == nullptr ? nullptr : dynamic_cast<ABL::DatabaseListIteratorC*>(poBox->GetListIterator());
    if (poList == nullptr)
    {
        return;
    }
    // The order matters: the initial job is chosen from the reloaded rows, and the redraw then
    // shows that choice.
    poList->Reload();
    poBox->SelectInitialJob();
    poBox->Refresh();
}

int RoadJobComboLineC::CheckInput() const
{
    const RoadJobComboBoxC* poBox = GetRoadJobComboBox();
    // 2 means that there is no box; 0 and 1 come from the box itself.
    return poBox == nullptr ? 2 : poBox->CheckInput();
}
} // namespace GUIEx
