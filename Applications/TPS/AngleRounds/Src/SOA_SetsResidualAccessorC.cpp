/*
 * Writes the fields of a residual record through FieldValues, with the mean observation and the
 * residual stored in the unit that the concrete class returns from GetValueUnit.
 */
#include "SOA_SetsResidualAccessorC.h"

#include "ODM/DbVariantC.h"
#include "SOA_DbFieldValues.h"

#include <numbers>

namespace SOA::ACS
{
void SetsResidualAccessorC::InitDefaults()
{
    SetCurrentSet(2);
    SetMeanObs(std::numbers::pi * 0.5 - 0.0002);
    SetResidual(0.0001);
}

void SetsResidualAccessorC::SetCurrentSet(long lValue)
{
    // The number is narrowed to an unsigned short, so the caller must pass a value that fits its
    // range.
    FieldValues::WriteUShort(*this, "_CurrentSet", static_cast<unsigned short>(lValue));
}
void SetsResidualAccessorC::SetMeanObs(double dValue)
{
    FieldValues::WriteDouble(*this, "_MeanObs", dValue, GetValueUnit());
}
void SetsResidualAccessorC::SetResidual(double dValue)
{
    FieldValues::WriteDouble(*this, "_Residual", dValue, GetValueUnit());
}

short SetsHzResidualAccessorC::GetValueUnit() const { return ODM::UK_Angle; }
short SetsVResidualAccessorC::GetValueUnit() const { return ODM::UK_Angle; }
short SetsDistResidualAccessorC::GetValueUnit() const { return ODM::UK_Length; }
} // namespace SOA::ACS
