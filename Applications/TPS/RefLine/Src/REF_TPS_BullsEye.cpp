#include "REF_TPS_BullsEye.h"

#include "REF_TPS_StakeoutModel.h"

#include "REF_StakeDialogPages.h"

#include "UTL/Report.h"

namespace REF::TPS
{
BullsEyeC::BullsEyeC(RefTpsStakeoutModelC* poModel) : m_poModel(poModel)
{
}

BullsEyeC::~BullsEyeC()
{
    m_poModel = nullptr;
}

void BullsEyeC::UpdateValues(const SensorData::PositionC& oDesign, const SensorData::PositionC& oCurrent)
{
    TBL::BullsEyeDrawCtrlC::UpdateValues(oDesign, oCurrent);
    if (m_poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (GetOrientationMode() != OM_Alignment)
    {
        return;
    }
    SetDifferences(REF::WithLineDifferences(GetDifferences(), *m_poModel));
}
} // namespace REF::TPS
