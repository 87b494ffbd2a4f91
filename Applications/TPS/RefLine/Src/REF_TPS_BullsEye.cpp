/*
 * Refreshes the bull's-eye through the base control first and adds the line differences
 * afterwards, so that the base update cannot overwrite them.
 */
#include "REF_TPS_BullsEye.h"

#include "REF_TPS_StakeoutModel.h"

#include "REF_StakeDialogPages.h"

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
    REF::ShowLineDifferences(*this, m_poModel);
}
} // namespace REF::TPS
