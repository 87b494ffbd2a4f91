#include "STO_TransferStakeoutState.h"

#include "ABL/SurveyModelDelegatorC.h"
#include "GUI/BaseDialogC.h"
#include "GUI/ControllerC.h"
#include "STO_StakeoutModelDelegator.h"
#include "UTL/Report.h"

namespace STO
{
namespace
{
template <typename T> T* ModelAs(const GUI::ControllerC* poController)
{
    return poController == nullptr ? nullptr : dynamic_cast<T*>(poController->GetModel());
}

void Refresh(GUI::ControllerC& oController)
{
    if (GUI::BaseDialogC* poDialog = oController.GetActiveDialog())
    {
        poDialog->Refresh();
    }
}
} // namespace

bool TransferStakeoutState(GUI::ControllerC* poFrom, GUI::ControllerC* poTo)
{
    auto* poFromStakeout = ModelAs<StakeoutModelDelegatorC>(poFrom);
    auto* poToStakeout = ModelAs<StakeoutModelDelegatorC>(poTo);
    if (poFromStakeout == nullptr || poToStakeout == nullptr || poToStakeout->Reaches(poFromStakeout))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    poToStakeout->SetStakeoutModel(poFromStakeout);
    auto* poFromSurvey = ModelAs<ABL::SurveyModelDelegatorC>(poFrom);
    auto* poToSurvey = ModelAs<ABL::SurveyModelDelegatorC>(poTo);
    if (poFromSurvey == nullptr || poToSurvey == nullptr || !poToSurvey->ContinueFrom(poFromSurvey))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    Refresh(*poFrom);
    Refresh(*poTo);
    return true;
}
} // namespace STO
