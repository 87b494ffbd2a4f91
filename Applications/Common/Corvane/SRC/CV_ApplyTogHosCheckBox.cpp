#include "CV_ApplyTogHosCheckBox.h"

#include "CV_ConfigContainer.h"
#include "CV_DefHosStkRefComboLine.h"
#include "CV_MeasPageRoutines.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "ODM/DbApplicationC.h"

namespace CV
{
namespace
{
constexpr unsigned long TOK_ApplyTogHos = 614;
} // namespace

ApplyTogHosCheckBoxC::ApplyTogHosCheckBoxC() : RoadCheckBoxC(MVI_DefOffSidPnt)
{
    SetLabel(StringC(ODM::DbApplicationC::AT_Corvane, TOK_ApplyTogHos));
}

void ApplyTogHosCheckBoxC::OnCtrlEvent(long lEvent, long lArgument)
{
    if (lEvent != EVT_Toggled)
    {
        return;
    }
    RoadCheckBoxC::OnCtrlEvent(lEvent, lArgument);
    const long lMethodId = ConfigContainerC::Instance()->GetActiveSetoutMethodId();
    if ((lMethodId == 1 || lMethodId == 3 || lMethodId == 5) && IsChecked())
    {
        const SetoutModelC* poModel = GetSetoutModel();
        if (poModel == nullptr || !DefHosStkRefComboLineC::CheckStakeSide(poModel->GetDouble(MVI_DefHosPntStk)))
        {
            return;
        }
    }
    RecomputeActiveSetoutMethod();
}
} // namespace CV
