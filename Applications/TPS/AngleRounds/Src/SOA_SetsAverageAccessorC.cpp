/*
 * Writes a mean to the _Average field, in the unit the derived class names.
 */
#include "SOA_SetsAverageAccessorC.h"

#include "ODM/DbVariantC.h"
#include "SOA_DbFieldValues.h"

#include <numbers>

namespace SOA::ACS
{
// About 1.6708 (1.5708 + 0.1), the same number for angles and lengths.
void SetsAverageAccessorC::InitDefaults() { SetAverage(std::numbers::pi * 0.5 + 0.1); }

void SetsAverageAccessorC::SetAverage(double dValue)
{
    FieldValues::WriteDouble(*this, "_Average", dValue, GetValueUnit());
}

short SetsHzAverageAccessorC::GetValueUnit() const { return ODM::UK_Angle; }
short SetsVAverageAccessorC::GetValueUnit() const { return ODM::UK_Angle; }
short SetsDistAverageAccessorC::GetValueUnit() const { return ODM::UK_Length; }
} // namespace SOA::ACS
