#include "CVL_ExtraMenuExecTester.h"

#include "CVL_ExtraMenuCommandFactory.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CV_ConfigContainer.h"
#include "UTL/Report.h"

namespace CVL
{
bool RailExtraMenuExecTesterC::IsExecutable()
{
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    if (!ABL::DefaultExecuteTesterC::IsExecutable() || poContainer->GetActiveSetoutMethodId() == 0)
    {
        return false;
    }
    const auto* poModel = dynamic_cast<const RailSetoutModelC*>(poContainer->GetActiveSetoutModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("poSetoutModel");
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (GetCommandId() != CMD_Measure2ndPtSuperElev)
    {
        return false;
    }
    return poContainer->IsCheckSetoutActive() && !poModel->GetMeasure2ndPtSuperElev() &&
           !poModel->GetPoint(MVI_SuperElvFirstPoint).IsEmpty();
}
} // namespace CVL
