#include "CVL_UseMeasuredCantCheckBox.h"

#include "CVL_RailValueItems.h"
#include "CV_ConfigContainer.h"
#include "CV_MeasPageRoutines.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CVL
{
namespace
{
constexpr unsigned long TOK_USE_MEASURED_CANT = 898;
} // namespace

UseMeasuredCantCheckBoxC::UseMeasuredCantCheckBoxC() : CV::RoadCheckBoxC(MVI_MeasureCant)
{
    SetLabel(StringC(ODM::DbApplicationC::AT_Corvane, TOK_USE_MEASURED_CANT));
}

void UseMeasuredCantCheckBoxC::OnCtrlEvent(long lEvent, long lArgument)
{
    if (lEvent != EVT_Toggled)
    {
        return;
    }
    // Without a method nothing would compute with the switch: it is not taken.
    if (CV::ConfigContainerC::Instance()->GetActiveSetoutMethod() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    CV::RoadCheckBoxC::OnCtrlEvent(lEvent, lArgument);
    if (CV::ConfigContainerC::Instance()->GetActiveSetoutModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    CV::RecomputeActiveSetoutMethod();
}
} // namespace CVL
