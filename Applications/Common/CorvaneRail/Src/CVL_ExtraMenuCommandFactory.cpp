#include "CVL_ExtraMenuCommandFactory.h"

#include "CVL_RailSetoutModel.h"
#include "CV_ConfigContainer.h"
#include "CV_SetoutMethod.h"
#include "UTL/Report.h"

namespace CVL
{
namespace
{
constexpr long CMD_RecomputePosition = 5005;
} // namespace

void Measure2ndPtSuperElev()
{
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    auto* poModel = dynamic_cast<RailSetoutModelC*>(poContainer->GetActiveSetoutModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poModel->SetMeasure2ndPtSuperElev(true);
    CV::SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
    if (poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poMethod->OnCommand(CMD_RecomputePosition, 0);
}

bool Measure2ndPtSuperElevFactoryC::IsAvailable()
{
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    return poContainer->GetActiveSetoutMethodId() != 0 && poContainer->IsCheckSetoutActive();
}

namespace
{
// Registered from library load to unload.
Measure2ndPtSuperElevFactoryC s_oMeasure2ndPtSuperElevFactory;
} // namespace
} // namespace CVL
