#include "STO_DiffCheckController.h"

#include "GUI/BaseDialogC.h"
#include "GUI/ModelC.h"
#include "STO_StakeoutModel.h"
#include "ABL/LockActiveMeasSysC.h"
#include "UTL/Report.h"

namespace STO
{
namespace
{
constexpr long TEXT_MODULE = 10005;
constexpr unsigned long TOK_BackKey = 88;
constexpr unsigned long TOK_StoreKey = 68;
constexpr unsigned long TOK_NextKey = 89;
} // namespace

DiffCheckControllerC::DiffCheckControllerC()
{
    // The measuring system stays while the surveyor decides about the measured point.
    SetActivateListener(new ABL::LockActiveMeasSysC());
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(TEXT_MODULE, TOK_BackKey));
    SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(TEXT_MODULE, TOK_StoreKey));
    SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(TEXT_MODULE, TOK_NextKey));
}

bool DiffCheckControllerC::TakeModel(GUI::ModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poStakeModel");
        return false;
    }
    if (!SetModel(poModel))
        UTL_ASSERT_TEXT("SetModel(poStakeModel)");
    return true;
}

StakeoutModelC* DiffCheckControllerC::GetStakeModel() const
{
    auto* poModel = dynamic_cast<StakeoutModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poStakeModel");
    }
    return poModel;
}

void DiffCheckControllerC::OnF1Pressed() { Close(EC_Back); }

void DiffCheckControllerC::OnF3Pressed()
{
    if (GUI::BaseDialogC* poPage = GetDialog(DLG_Page))
    {
        poPage->StoreCtrls();
    }
    Close(EC_Store);
}

void DiffCheckControllerC::OnF4Pressed() { Close(EC_Next); }
} // namespace STO
