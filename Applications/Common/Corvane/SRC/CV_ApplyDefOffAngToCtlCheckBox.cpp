#include "CV_ApplyDefOffAngToCtlCheckBox.h"

#include "CV_MeasPageRoutines.h"
#include "CV_SetoutValueItems.h"
#include "ODM/DbApplicationC.h"

namespace CV
{
ApplyDefOffAngToCtlCheckBoxC::ApplyDefOffAngToCtlCheckBoxC() : RoadCheckBoxC(MVI_ApplyDefOffAng)
{
    SetLabel(StringC(ODM::DbApplicationC::AT_Corvane, 624UL));
}

void ApplyDefOffAngToCtlCheckBoxC::OnCtrlEvent(long lEvent, long lArgument)
{
    if (lEvent != EVT_Toggled)
    {
        return;
    }
    RoadCheckBoxC::OnCtrlEvent(lEvent, lArgument);
    RecomputeActiveSetoutMethod();
}
} // namespace CV
