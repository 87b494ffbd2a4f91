/*
 * Stores and reads the fields of a computed point record by name through FieldValues, passing the
 * angle values with ODM::UK_Angle and the distance with ODM::UK_Length.
 */
#include "SOA_SetsComputedPointAccessorC.h"

#include "ODM/DbVariantC.h"
#include "SOA_DbFieldValues.h"

namespace SOA::ACS
{
// The default id 0 is the same value that GetCompPointId hands over as its fallback, so 0 stands
// for no point in both cases.
void SetsComputedPointAccessorC::InitDefaults() { SetCompPointId(0); }

unsigned long SetsComputedPointAccessorC::GetCompPointId() const
{
    return FieldValues::ReadULong(*this, "_CompPointId", 0);
}

void SetsComputedPointAccessorC::SetCompPointId(unsigned long ulUniqueId)
{
    FieldValues::WriteUniqueId(*this, "_CompPointId", ulUniqueId);
}

void SetsComputedPointAccessorC::SetRefPointId(const StringC& strPointId)
{
    FieldValues::WriteString(*this, "_RefPointId", strPointId);
}
void SetsComputedPointAccessorC::SetDeltaAzimuth(double dValue)
{
    FieldValues::WriteDouble(*this, "_DeltaAzimuth", dValue, ODM::UK_Angle);
}
void SetsComputedPointAccessorC::SetAzSetMean(double dValue)
{
    FieldValues::WriteDouble(*this, "_AzSetMean", dValue, ODM::UK_Angle);
}
void SetsComputedPointAccessorC::SetVSetMean(double dValue)
{
    FieldValues::WriteDouble(*this, "_VSetMean", dValue, ODM::UK_Angle);
}
void SetsComputedPointAccessorC::SetDistSetMean(double dValue)
{
    FieldValues::WriteDouble(*this, "_DistSetMean", dValue, ODM::UK_Length);
}
} // namespace SOA::ACS
