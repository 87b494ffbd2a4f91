/*
 * Stores the defined and design coordinates as separate values, but the measured position as a
 * point. Requests for the measured easting, northing or height are therefore turned into access to
 * X, Y or Z of that point, so a change by either route shows in the other. The remaining ids go
 * through the Find methods, which return null for an id they do not hold.
 */
#include "CV_SetoutCoordinateData.h"

#include "CV_SetoutValueItems.h"

#include <utility>

namespace CV
{
namespace
{
int DoubleIndex(int nId)
{
    switch (nId)
    {
    case MVI_DefEst: return 0;
    case MVI_DefNor: return 1;
    case MVI_DefHgt: return 2;
    case MVI_DefHgtUsr: return 3;
    case MVI_OriEst: return 4;
    case MVI_OriNor: return 5;
    case MVI_OriHgt: return 6;
    case MVI_DesEst: return 7;
    case MVI_DesNor: return 8;
    case MVI_DesHgt: return 9;
    case MVI_ActDirPntDefPnt: return 10;
    case MVI_ActDstPntDefPnt: return 11;
    default: return -1;
    }
}

bool IsMeasuredCoordinate(int nId)
{
    return nId == MVI_ActEst || nId == MVI_ActNor || nId == MVI_ActHgt;
}
} // namespace

SetoutCoordinateDataC::SetoutCoordinateDataC()
{
    SetoutCoordinateDataC::ResetAll();
}

const KRT::ValueC* SetoutCoordinateDataC::FindDouble(int nId) const
{
    const int nIndex = DoubleIndex(nId);
    return nIndex < 0 ? nullptr : &m_aoValues[static_cast<size_t>(nIndex)];
}

KRT::ValueC* SetoutCoordinateDataC::FindDouble(int nId)
{
    // as_const selects the const overload, which holds the one lookup; without it this method
    // would call itself without end. The cast back is valid because this object is not const here.
    // FindBool and FindPoint use the same pattern.
    return const_cast<KRT::ValueC*>(std::as_const(*this).FindDouble(nId));
}

const bool* SetoutCoordinateDataC::FindBool(int nId) const
{
    switch (nId)
    {
    case MVI_ApplyDefHgt: return &m_bApplyDefHgt;
    case MVI_DefSidRgt: return &m_bDefSideRight;
    default: return nullptr;
    }
}

bool* SetoutCoordinateDataC::FindBool(int nId)
{
    return const_cast<bool*>(std::as_const(*this).FindBool(nId));
}

const GMP::Point3DC* SetoutCoordinateDataC::FindPoint(int nId) const
{
    switch (nId)
    {
    case MVI_ActPnt: return &m_oActPoint;
    case MVI_PrvPnt: return &m_oPrvPoint;
    default: return nullptr;
    }
}

GMP::Point3DC* SetoutCoordinateDataC::FindPoint(int nId)
{
    return const_cast<GMP::Point3DC*>(std::as_const(*this).FindPoint(nId));
}

// Changes one coordinate and leaves the other two as they are. Returning false for another id lets
// ResetItem use it as its last attempt.
bool SetoutCoordinateDataC::SetMeasuredCoordinate(int nId, double dValue)
{
    switch (nId)
    {
    case MVI_ActEst: m_oActPoint.SetX(dValue); return true;
    case MVI_ActNor: m_oActPoint.SetY(dValue); return true;
    case MVI_ActHgt: m_oActPoint.SetZ(dValue); return true;
    default: return false;
    }
}

bool SetoutCoordinateDataC::GetDouble(int nId, KRT::ValueC& oValue) const
{
    // The three measured coordinates are answered with true even when the point is undefined, so
    // true means that the id is known, not that a value has been measured.
    switch (nId)
    {
    case MVI_ActEst: oValue = m_oActPoint.GetX(); return true;
    case MVI_ActNor: oValue = m_oActPoint.GetY(); return true;
    case MVI_ActHgt: oValue = m_oActPoint.GetZ(); return true;
    default: return Read(FindDouble(nId), oValue);
    }
}

bool SetoutCoordinateDataC::SetDouble(int nId, const KRT::ValueC& oValue)
{
    if (IsMeasuredCoordinate(nId))
    {
        // The point holds plain doubles with no validity flag, so an invalid value is stored as
        // the undefined double.
        return SetMeasuredCoordinate(nId, oValue.IsValid() ? oValue.GetDbl() : GMP::GetUndefinedDouble());
    }
    return Write(FindDouble(nId), oValue);
}

bool SetoutCoordinateDataC::GetBool(int nId, bool& bValue) const
{
    return Read(FindBool(nId), bValue);
}

bool SetoutCoordinateDataC::SetBool(int nId, bool bValue)
{
    return Write(FindBool(nId), bValue);
}

bool SetoutCoordinateDataC::GetPoint(int nId, GMP::Point3DC& oValue) const
{
    return Read(FindPoint(nId), oValue);
}

bool SetoutCoordinateDataC::SetPoint(int nId, const GMP::Point3DC& oValue)
{
    return Write(FindPoint(nId), oValue);
}

bool SetoutCoordinateDataC::ResetItem(int nId)
{
    if (KRT::ValueC* poValue = FindDouble(nId))
    {
        poValue->SetInvalid();
        return true;
    }
    if (GMP::Point3DC* poPoint = FindPoint(nId))
    {
        poPoint->SetEmpty();
        return true;
    }
    switch (nId)
    {
    case MVI_ApplyDefHgt: m_bApplyDefHgt = false; return true;
    // The side goes back to right, so true is the reset state here, unlike the other switch.
    // ResetAll must use the same defaults.
    case MVI_DefSidRgt: m_bDefSideRight = true; return true;
    // What is left is either a measured coordinate, which becomes undefined in the point, or an
    // unknown id, which gives false.
    default: return SetMeasuredCoordinate(nId, GMP::GetUndefinedDouble());
    }
}

void SetoutCoordinateDataC::ResetAll()
{
    InvalidateAll(m_aoValues);
    m_bApplyDefHgt = false;
    m_bDefSideRight = true;
}
} // namespace CV
