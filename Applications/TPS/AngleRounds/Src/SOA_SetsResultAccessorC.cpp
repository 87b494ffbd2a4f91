/*
 * Writes the fields of a sets result record: the two errors go out in the unit the concrete class
 * returns from GetValueUnit, angle or length, and the two counts without a unit.
 */
#include "SOA_SetsResultAccessorC.h"

#include "ODM/DbVariantC.h"
#include "SOA_DbFieldValues.h"

namespace SOA::ACS
{
// Fills every field through the setters, so the default errors carry the same unit as real ones.
void SetsResultAccessorC::InitDefaults()
{
    SetSingleError(0.0001);
    SetMeanError(0.000015);
    SetActivePoints(7);
    SetActiveSets(4);
}

void SetsResultAccessorC::SetSingleError(double dValue)
{
    FieldValues::WriteDouble(*this, "_SingleError", dValue, GetValueUnit());
}
void SetsResultAccessorC::SetMeanError(double dValue)
{
    FieldValues::WriteDouble(*this, "_MeanError", dValue, GetValueUnit());
}
// Counts stay within 200 targets and sets: the unsigned 16-bit kind holds them.
void SetsResultAccessorC::SetActivePoints(long lValue)
{
    FieldValues::WriteUShort(*this, "_ActivePoints", static_cast<unsigned short>(lValue));
}
void SetsResultAccessorC::SetActiveSets(long lValue)
{
    FieldValues::WriteUShort(*this, "_ActiveSets", static_cast<unsigned short>(lValue));
}

short SetsHzResultAccessorC::GetValueUnit() const { return ODM::UK_Angle; }
short SetsVResultAccessorC::GetValueUnit() const { return ODM::UK_Angle; }
short SetsDistResultAccessorC::GetValueUnit() const { return ODM::UK_Length; }
} // namespace SOA::ACS
