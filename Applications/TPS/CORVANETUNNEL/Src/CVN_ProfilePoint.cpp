/*
 * Turns one measured point's stored values into coordinates of the profile plane, X from the
 * offset and Y from the height. Both getters empty the output before anything else and, for
 * relative heights, share one choice of reference, so the measured point and its foot point come
 * out above the same level when given the same reference.
 */
#include "CVN_ProfilePoint.h"

namespace CVN
{
namespace
{
// The reference height a relative point is measured from; invalid when there is none.
KRT::ValueC ReferenceHeight(const KRT::ValueC& oGiven, const KRT::ValueC& oCentreline)
{
    return oGiven.IsValid() ? oGiven : oCentreline;
}
} // namespace

ProfilePointC::ProfilePointC()
{
    Reset();
}

void ProfilePointC::Reset()
{
    m_strPointId = StringC();
    m_oChainage.SetInvalid();
    m_oOffset.SetInvalid();
    m_oCLineHeight.SetInvalid();
    m_oHeight.SetInvalid();
    m_oDeltaTunnelSurf.SetInvalid();
    m_oDistAlongProfile.SetInvalid();
    m_oAngle.SetInvalid();
    m_oSectionPoint.SetEmpty();
}

bool ProfilePointC::GetMeasuredProfilePoint(GMP::Point3DC& oOut, bool bAbsoluteHeight, KRT::ValueC oReferenceHeight) const
{
    oOut.SetEmpty();
    if (bAbsoluteHeight)
    {
        oOut.SetX(m_oOffset.GetDbl());
        oOut.SetY(m_oHeight.GetDbl());
        return true;
    }
    const KRT::ValueC oReference = ReferenceHeight(oReferenceHeight, m_oCLineHeight);
    if (!oReference.IsValid())
    {
        return false;
    }
    oOut.SetX(m_oOffset.GetDbl());
    // With a height of 103.5 and a reference of 101.2 the point lies at Y = 2.3; a point below the
    // reference gets a negative Y.
    oOut.SetY((m_oHeight - oReference).GetDbl());
    return true;
}

bool ProfilePointC::GetSectionProfilePoint(GMP::Point3DC& oOut, bool bAbsoluteHeight, KRT::ValueC oReferenceHeight) const
{
    oOut.SetEmpty();
    if (m_oSectionPoint.IsEmpty())
    {
        return false;
    }
    if (bAbsoluteHeight)
    {
        oOut = m_oSectionPoint;
        return true;
    }
    const KRT::ValueC oReference = ReferenceHeight(oReferenceHeight, m_oCLineHeight);
    if (!oReference.IsValid())
    {
        return false;
    }
    oOut.SetX(m_oSectionPoint.GetX());
    oOut.SetY(m_oSectionPoint.GetY() - oReference.GetDbl());
    return true;
}
} // namespace CVN
