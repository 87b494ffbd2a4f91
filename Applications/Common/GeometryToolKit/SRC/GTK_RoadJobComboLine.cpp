/*
 * Wraps a RoadJobComboBoxC in a line control and turns the end of a job management into the line's
 * own EVT_ChoiceChanged.
 */
#include "GTK_RoadJobComboLine.h"

#include "GTK_RoadJobComboBox.h"
#include "GTK_RoadJobManagementController.h"

#include "UTL/Report.h"

namespace GTK
{
RoadJobComboLineC::RoadJobComboLineC(GtkModelC* poGtkModel, long lId) : GUI::ComboLineCtrlC(IC_ComboBoxDyn, lId)
{
    auto* poBox = new RoadJobComboBoxC(poGtkModel);
    if (!SetInputCtrl(poBox, IC_ComboBoxDyn))
    {
        UTL_ASSERT_TEXT("SetInputCtrl");
        return;
    }
    // Installed, the box takes its list and stands on the model's job.
    poBox->GetListIterator();
    poBox->SelectInitialJob();
    SetCtrlState(CS_ReadWrite);
    // Comes after GetListIterator, where the box attaches itself to the same subject. Attached
    // earlier, the line could announce a choice before the box has reloaded its list.
    RoadJobManagementControllerC::GetRoadJobSubject().Attach(this);
}

RoadJobComboLineC::~RoadJobComboLineC() { DetachAll(); }

RoadJobComboBoxC* RoadJobComboLineC::GetRoadJobComboBox() const
{
    return dynamic_cast<RoadJobComboBoxC*>(GetInputCtrl());
}

void RoadJobComboLineC::OnNotify(OBS::SubjectC*, long lEventId, long)
{
    if (lEventId == RoadJobManagementControllerC::NTF_JobsChanged)
    {
        GetSubject().Notify(EVT_ChoiceChanged, GetId());
    }
}
} // namespace GTK
