#include "REF_GPS_BullsEye.h"

#include "REF_GPS_Models.h"

#include "REF_StakeDialogPages.h"

#include "UTL/Report.h"

namespace REF::GPS
{
BullsEyeC::BullsEyeC(RefGpsStakeoutModelC* poModel) : m_poModel(poModel)
{
}

BullsEyeC::~BullsEyeC()
{
    m_poModel = nullptr;
}

void BullsEyeC::UpdateValues(const SensorData::PositionC& oDesign, const SensorData::PositionC& oCurrent)
{
    GBL::BullsEyeDrawCtrlC::UpdateValues(oDesign, oCurrent);
    if (m_poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (GetOrientationMode() != OM_Alignment)
        return;
    SetDifferences(REF::WithLineDifferences(GetDifferences(), *m_poModel));
}
} // namespace REF::GPS
