#include "CV_BullsEye.h"

#include "CV_ConfigContainer.h"
#include "CV_SetoutModel.h"
#include "GUI/ModelC.h"
#include "UTL/Report.h"

namespace CV
{
BullsEyeC::BullsEyeC() : m_oSetoutObserver(this, &BullsEyeC::OnModelItemChanged)
{
    if (!BullsEyeC::SetModel(ConfigContainerC::Instance()->GetActiveSetoutModel()))
    {
        UTL_ASSERT_TEXT("BullsEyeC::SetModel(ConfigContainerC::Instance()->GetActiveSetoutModel())");
    }
}

BullsEyeC::~BullsEyeC() = default;

void BullsEyeC::Execute(long, long)
{
}

void BullsEyeC::OnModelItemChanged(long lItemId, long)
{
    if (lItemId == GUI::ModelC::ITEM_All)
    {
        Draw();
    }
}

bool BullsEyeC::SetModel(GUI::ModelC* poModel)
{
    auto* poSetoutModel = dynamic_cast<SetoutModelC*>(poModel);
    if (poSetoutModel == nullptr || !GUI::ModelHandlerC::SetModel(poSetoutModel))
    {
        return false;
    }
    poSetoutModel->GetNotifier().Attach(&m_oSetoutObserver);
    return true;
}
} // namespace CV
