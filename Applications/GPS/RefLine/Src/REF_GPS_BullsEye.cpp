/*
 * Lets the receiver's bull's-eye show its values first and then applies the line's differences, so
 * that these are not overwritten; the model is borrowed, not deleted.
 */
#include "REF_GPS_BullsEye.h"

#include "REF_GPS_Models.h"

#include "REF_StakeDialogPages.h"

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
    REF::ShowLineDifferences(*this, m_poModel);
}
} // namespace REF::GPS
