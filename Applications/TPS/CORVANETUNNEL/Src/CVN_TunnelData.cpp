/*
 * Stores the tunnel values in typed slots that are picked by item id. The real values share one
 * array reached through FindDouble; the chainage, the element and the point have a member each. A
 * getter or setter asked for an id of another type passes a null slot on to Read or Write. Both
 * kinds of reset end in ResetItem, which knows the empty state of each type.
 */
#include "CVN_TunnelData.h"

#include "GMP/UndefinedValue.h"

#include <cmath>

namespace CVN
{
TunnelDataC::TunnelDataC()
{
    InvalidateAll(m_aoValues);
    ResetAll();
}

// The slot cannot be computed from the id, because the ids have gaps: 328 is slot 1, 329 is the
// element and no real value, and 330 is slot 2. A new real item needs a case here, a longer array
// and an entry in ResetAll.
KRT::ValueC* TunnelDataC::FindDouble(int nId)
{
    switch (nId)
    {
    case MVI_ActDistAlongProfile: return &m_aoValues[0];
    case MVI_ActProfileOffset: return &m_aoValues[1];
    case MVI_ActPercentAlongElement: return &m_aoValues[2];
    case MVI_ProjectionHeight: return &m_aoValues[3];
    case MVI_ActDistFromTop: return &m_aoValues[4];
    case MVI_DesignRotation: return &m_aoValues[5];
    case MVI_ActRotation: return &m_aoValues[6];
    case MVI_ActHosRotPntCtl: return &m_aoValues[7];
    case MVI_ActVosRotPntCtl: return &m_aoValues[8];
    default: return nullptr;
    }
}

bool TunnelDataC::GetChainage(int nId, KRT::ChainageC& oValue) const
{
    return Read(nId == MVI_ProjectionChainage ? &m_oProjectionChainage : nullptr, oValue);
}

bool TunnelDataC::SetChainage(int nId, const KRT::ChainageC& oValue)
{
    if (!oValue.IsValid())
    {
        return ResetItem(nId) && nId == MVI_ProjectionChainage;
    }
    return Write(nId == MVI_ProjectionChainage ? &m_oProjectionChainage : nullptr, oValue);
}

bool TunnelDataC::GetDouble(int nId, KRT::ValueC& oValue) const
{
    // The cast lets one lookup serve both reading and writing.
    return Read(const_cast<TunnelDataC*>(this)->FindDouble(nId), oValue);
}

bool TunnelDataC::SetDouble(int nId, const KRT::ValueC& oValue)
{
    return Write(FindDouble(nId), oValue);
}

bool TunnelDataC::GetLong(int nId, long& lValue) const
{
    return Read(nId == MVI_ActTunnelElement ? &m_lElement : nullptr, lValue);
}

bool TunnelDataC::SetLong(int nId, long lValue)
{
    return Write(nId == MVI_ActTunnelElement ? &m_lElement : nullptr, lValue);
}

bool TunnelDataC::GetPoint(int nId, GMP::Point3DC& oValue) const
{
    return Read(nId == MVI_NearestProfilePoint ? &m_oNearestPoint : nullptr, oValue);
}

bool TunnelDataC::SetPoint(int nId, const GMP::Point3DC& oValue)
{
    return Write(nId == MVI_NearestProfilePoint ? &m_oNearestPoint : nullptr, oValue);
}

bool TunnelDataC::ResetItem(int nId)
{
    switch (nId)
    {
    case MVI_ActTunnelElement: m_lElement = 0; return true;
    case MVI_NearestProfilePoint: m_oNearestPoint.SetEmpty(); return true;
    case MVI_ProjectionChainage: m_oProjectionChainage = KRT::ChainageC(); return true;
    // The real items end here; an id that is no item at all arrives as a null slot.
    default: return Invalidate(FindDouble(nId));
    }
}

void TunnelDataC::ResetAll()
{
    for (const int nId : {MVI_ProjectionChainage, MVI_ActProfileOffset, MVI_ActDistAlongProfile, MVI_ActDistFromTop,
                          MVI_ActPercentAlongElement, MVI_ActTunnelElement, MVI_ProjectionHeight,
                          MVI_NearestProfilePoint, MVI_DesignRotation, MVI_ActRotation, MVI_ActHosRotPntCtl,
                          MVI_ActVosRotPntCtl})
    {
        ResetItem(nId);
    }
}

bool IsWithinTolerance(double dLimit, const KRT::ValueC& oValue)
{
    if (!oValue.IsValid() || GMP::IsUndefined(dLimit))
    {
        return true;
    }
    // The sign is dropped and the limit itself still passes: with a limit of 0.05, -0.05 is within
    // and -0.06 is not.
    return std::fabs(oValue.GetDbl()) <= dLimit;
}
} // namespace CVN
