#include "CV_ShiftHorizController.h"

#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_ObjectWizardModel.h"
#include "CV_ShiftHorizDialog.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
ObjectWizardModelC* GetTask(const char* pszMissing)
{
    ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT(pszMissing);
    }
    return poModel;
}

const KRT::ChainageC& InvalidChainage()
{
    static const KRT::ChainageC s_oInvalid;
    return s_oInvalid;
}
} // namespace

ShiftHorizControllerC::ShiftHorizControllerC() : ShiftBaseControllerC(new ShiftHorizDialogC(), DLG_ShiftHoriz)
{
}

const KRT::ChainageC& ShiftHorizControllerC::GetBeginChainage()
{
    const ObjectWizardModelC* poModel = GetTask("poModel");
    return poModel == nullptr ? InvalidChainage() : poModel->GetChainageBeginHoriz();
}

const KRT::ChainageC& ShiftHorizControllerC::GetEndChainage()
{
    const ObjectWizardModelC* poModel = GetTask("poModel");
    return poModel == nullptr ? InvalidChainage() : poModel->GetChainageEndHoriz();
}

void ShiftHorizControllerC::SetBeginChainage(const KRT::ChainageC& oChainage)
{
    if (ObjectWizardModelC* poModel = GetTask("false"))
    {
        poModel->SetChainageBeginHoriz(oChainage);
    }
}

void ShiftHorizControllerC::SetEndChainage(const KRT::ChainageC& oChainage)
{
    if (ObjectWizardModelC* poModel = GetTask("false"))
    {
        poModel->SetChainageEndHoriz(oChainage);
    }
}

bool ShiftHorizControllerC::IsShiftApplied()
{
    const ObjectWizardModelC* poModel = GetTask("false");
    return poModel != nullptr && poModel->GetApplyShiftHoriz();
}
} // namespace CV
