#include "CV_ApplyDefOff2ndLineCheckBox.h"

#include "CV_MeasPageRoutines.h"
#include "CV_SetoutValueItems.h"
#include "ODM/DbApplicationC.h"

namespace CV
{
ApplyDefOff2ndLineCheckBoxC::ApplyDefOff2ndLineCheckBoxC() : RoadCheckBoxC(MVI_ApplyDefOff2ndLine)
{
    SetLabel(StringC(ODM::DbApplicationC::AT_Corvane, 623UL));
}

void ApplyDefOff2ndLineCheckBoxC::OnCtrlEvent(long lEvent, long lArgument)
{
    if (lEvent != EVT_Toggled)
    {
        return;
    }
    RoadCheckBoxC::OnCtrlEvent(lEvent, lArgument);
    RecomputeActiveSetoutMethod();
}
} // namespace CV
