#include "REF_GPS_BullsEye.h"

#include "REF_GPS_Models.h"

#include "UTL/Report.h"

namespace REF::GPS
{
namespace
{
ABL::BullsEyeDrawCtrlC::DifferenceS Difference(const OptionalDoubleC& oValue)
{
    return {oValue.m_bValid, oValue.m_bValid ? oValue.m_dValue : 0.0};
}
} // namespace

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
    DifferencesT aDifferences = GetDifferences();
    aDifferences[DIF_InOut] = Difference(m_poModel->GetDeltaDistAlongLine());
    aDifferences[DIF_LeftRight] = Difference(m_poModel->GetDeltaOffset());
    SetDifferences(aDifferences);
}
} // namespace REF::GPS
