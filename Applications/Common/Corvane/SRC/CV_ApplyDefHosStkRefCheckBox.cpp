#include "CV_ApplyDefHosStkRefCheckBox.h"

#include "CV_ConfigContainer.h"
#include "CV_MeasPageRoutines.h"
#include "CV_SetoutValueItems.h"
#include "ODM/DbApplicationC.h"

namespace CV
{
ApplyDefHosStkRefCheckBoxC::ApplyDefHosStkRefCheckBoxC() : RoadCheckBoxC(MVI_ApplyDefHosStkRef)
{
    SetLabel(StringC(ODM::DbApplicationC::AT_Corvane, ConfigContainerC::Instance()->IsCheckSetoutActive() ? 894UL : 893UL));
}

void ApplyDefHosStkRefCheckBoxC::OnCtrlEvent(long lEvent, long lArgument)
{
    if (lEvent != EVT_Toggled)
    {
        return;
    }
    RoadCheckBoxC::OnCtrlEvent(lEvent, lArgument);
    RecomputeActiveSetoutMethod();
}
} // namespace CV
