#include "CV_ApplyDefOffCheckBox.h"

#include "CV_ConfigContainer.h"
#include "CV_MeasPageRoutines.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long TOK_ApplyDefOff = 622;
} // namespace

ApplyDefOffCheckBoxC::ApplyDefOffCheckBoxC() : RoadCheckBoxC(MVI_ApplyDefOff)
{
    SetLabel(StringC(ODM::DbApplicationC::AT_Corvane, TOK_ApplyDefOff));
}

void ApplyDefOffCheckBoxC::OnCtrlEvent(long lEvent, long lArgument)
{
    if (lEvent != EVT_Toggled)
    {
        return;
    }
    RoadCheckBoxC::OnCtrlEvent(lEvent, lArgument);
    const SetoutModelC* poModel = GetSetoutModel();
    SetoutMethodI* poMethod = ConfigContainerC::Instance()->GetActiveSetoutMethod();
    if (poModel == nullptr || poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (poModel->GetBool(MVI_ApplyDefHgt))
    {
        poMethod->UpdateDefinedHeight();
    }
    RecomputeActiveSetoutMethod();
}
} // namespace CV
