#pragma once
#include "KRT/ChainageC.h"
#include "KRT/ValueC.h"

namespace CV
{
// A design shift over a chainage range: the transition type (SHIFT_*), the rule for
// chainages before and after the range (BEAF_*), the range and the shift at both ends.
class ShiftProfileC
{
public:
    int m_nProfileType = 1;
    int m_nBeforeAfterMode = 0;
    KRT::ChainageC m_oBeginChainage;
    KRT::ChainageC m_oEndChainage;
    double m_dBeginShift = 0.0;
    double m_dEndShift = 0.0;
};

// The shift at a place inside the profile's range, the range and the place given on one
// scale (the task's shift takes distances along the centreline). A range without length
// gives no shift value.
void ComputeLinearShift(const KRT::ChainageC& oChainage, const ShiftProfileC& oProfile, KRT::ValueC& oShift);
// An S-shaped cubic that leaves and reaches the end shifts without slope.
void ComputeParabolicShift(const KRT::ChainageC& oChainage, const ShiftProfileC& oProfile, KRT::ValueC& oShift);
// Two arcs of equal radius meeting in the middle of the range, tangent to the begin and
// the end shift; equal end shifts need no curve.
void ComputeReverseCurveShift(const KRT::ChainageC& oChainage, const ShiftProfileC& oProfile, KRT::ValueC& oShift);
} // namespace CV
