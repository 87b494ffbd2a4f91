/*
 * Holds the box set-out inputs in members of three kinds and routes each access by id. The getters
 * and setters turn an id into a pointer to its member, or null, and the base class helpers Read,
 * Write and Invalidate work through that pointer and refuse null. The constructor runs the full
 * reset, so a new object starts with its switch off.
 */
#include "CV_SetoutBoxData.h"

#include "CV_SetoutValueItems.h"

namespace CV
{
SetoutBoxDataC::SetoutBoxDataC()
{
    SetoutBoxDataC::ResetAll();
}

KRT::ValueC* SetoutBoxDataC::FindDouble(int nId)
{
    const bool bHeld = nId >= MVI_BoxHos && nId <= MVI_BoxAng;
    return bHeld ? &m_aoValues[static_cast<size_t>(nId - MVI_BoxHos)] : nullptr;
}

bool SetoutBoxDataC::GetChainage(int nId, KRT::ChainageC& oValue) const
{
    return Read(nId == MVI_BoxSta ? &m_oChainage : nullptr, oValue);
}

bool SetoutBoxDataC::SetChainage(int nId, const KRT::ChainageC& oValue)
{
    return Write(nId == MVI_BoxSta ? &m_oChainage : nullptr, oValue);
}

bool SetoutBoxDataC::GetDouble(int nId, KRT::ValueC& oValue) const
{
    return Read(const_cast<SetoutBoxDataC*>(this)->FindDouble(nId), oValue);
}

bool SetoutBoxDataC::SetDouble(int nId, const KRT::ValueC& oValue)
{
    return Write(FindDouble(nId), oValue);
}

bool SetoutBoxDataC::GetBool(int nId, bool& bValue) const
{
    return Read(nId == MVI_BoxOn ? &m_bOn : nullptr, bValue);
}

bool SetoutBoxDataC::SetBool(int nId, bool bValue)
{
    return Write(nId == MVI_BoxOn ? &m_bOn : nullptr, bValue);
}

bool SetoutBoxDataC::ResetItem(int nId)
{
    if (nId == MVI_BoxSta)
    {
        m_oChainage.Reset();
        return true;
    }
    if (nId == MVI_BoxOn)
    {
        m_bOn = false;
        return true;
    }
    return Invalidate(FindDouble(nId));
}

void SetoutBoxDataC::ResetAll()
{
    // Relies on the held ids lying from MVI_BoxSta to MVI_BoxOn; one outside would keep its old
    // value. ResetItem returns false for an id in between that is not held, and the loop goes on.
    for (int nId = MVI_BoxSta; nId <= MVI_BoxOn; ++nId)
    {
        SetoutBoxDataC::ResetItem(nId);
    }
}
} // namespace CV
