#include "CV_ShiftProfile.h"

#include <cmath>

namespace CV
{
namespace
{
// x and L of the profile at the chainage; false when the range has no length (a range of
// the shift dialog always has one, but a task edited elsewhere need not).
bool GetRangePosition(const KRT::ChainageC& oChainage, const ShiftProfileC& oProfile, double& dX, double& dLength)
{
    const KRT::ValueC oX = KRT::GetChainageDifference(oChainage, oProfile.m_oBeginChainage);
    const KRT::ValueC oLength = KRT::GetChainageDifference(oProfile.m_oEndChainage, oProfile.m_oBeginChainage);
    if (!oX.IsValid() || !(oLength > KRT::ValueC(0.0)))
    {
        return false;
    }
    dX = oX.GetDbl();
    dLength = oLength.GetDbl();
    return true;
}
} // namespace

void ComputeLinearShift(const KRT::ChainageC& oChainage, const ShiftProfileC& oProfile, KRT::ValueC& oShift)
{
    oShift.SetInvalid();
    double dX = 0.0;
    double dLength = 0.0;
    if (GetRangePosition(oChainage, oProfile, dX, dLength))
    {
        oShift = oProfile.m_dBeginShift + (oProfile.m_dEndShift - oProfile.m_dBeginShift) * dX / dLength;
    }
}

void ComputeParabolicShift(const KRT::ChainageC& oChainage, const ShiftProfileC& oProfile, KRT::ValueC& oShift)
{
    oShift.SetInvalid();
    double dX = 0.0;
    double dLength = 0.0;
    if (GetRangePosition(oChainage, oProfile, dX, dLength))
    {
        const double dDelta = oProfile.m_dEndShift - oProfile.m_dBeginShift;
        const double dU = dX / dLength;
        oShift = oProfile.m_dBeginShift + 3.0 * dDelta * dU * dU - 2.0 * dDelta * dU * dU * dU;
    }
}

void ComputeReverseCurveShift(const KRT::ChainageC& oChainage, const ShiftProfileC& oProfile, KRT::ValueC& oShift)
{
    oShift.SetInvalid();
    double dX = 0.0;
    double dLength = 0.0;
    if (!GetRangePosition(oChainage, oProfile, dX, dLength))
    {
        return;
    }
    const double dBegin = oProfile.m_dBeginShift;
    const double dEnd = oProfile.m_dEndShift;
    const double dDelta = dEnd - dBegin;
    // Without a change of shift the radius would be infinite: the shift stays as it begins.
    if (dDelta == 0.0)
    {
        oShift = dBegin;
        return;
    }
    const double dHalfChord = std::sqrt(dLength * dLength + dDelta * dDelta) * 0.5;
    const double dRadius = std::abs((dHalfChord * 0.5) / std::sin(std::atan(dDelta / dLength)));
    const double dSign = dEnd < dBegin ? -1.0 : 1.0;
    if (dX <= dLength / 2.0)
    {
        oShift = dBegin + dSign * (dRadius - std::sqrt(dRadius * dRadius - dX * dX));
        return;
    }
    const double dToEnd = KRT::GetChainageDifference(oChainage, oProfile.m_oEndChainage).GetDbl();
    oShift = dEnd - dSign * (dRadius - std::sqrt(dRadius * dRadius - dToEnd * dToEnd));
}
} // namespace CV
