/*
 * Stores the values of a second line for set-out, addressed by item id: name, chainage, point,
 * offsets and a switch for the defined offsets. Each accessor maps the id to its member, or to
 * null for an id it does not hold, and leaves the transfer to the shared Read and Write. The
 * switch decides what reading the defined offsets gives.
 */
#include "CV_Setout2ndLineData.h"

#include "CV_SetoutValueItems.h"
#include "UTL/Report.h"

namespace CV
{
Setout2ndLineDataC::Setout2ndLineDataC()
{
    Setout2ndLineDataC::ResetAll();
}

// Returns null for an id that is not one of the four offsets. ResetItem dereferences the result
// untested, which holds only because its cases use these same ids.
KRT::ValueC* Setout2ndLineDataC::FindDouble(int nId)
{
    switch (nId)
    {
    case MVI_ActHos2ndLin: return &m_aoValues[0];
    case MVI_ActVos2ndLin: return &m_aoValues[1];
    case MVI_DefHos2ndLin: return &m_aoValues[2];
    case MVI_DefVos2ndLin: return &m_aoValues[3];
    default: return nullptr;
    }
}

bool Setout2ndLineDataC::GetChainage(int nId, KRT::ChainageC& oValue) const
{
    return Read(nId == MVI_ActSta2ndLin ? &m_oChainage : nullptr, oValue);
}

bool Setout2ndLineDataC::SetChainage(int nId, const KRT::ChainageC& oValue)
{
    return Write(nId == MVI_ActSta2ndLin ? &m_oChainage : nullptr, oValue);
}

bool Setout2ndLineDataC::GetDouble(int nId, KRT::ValueC& oValue) const
{
    if (nId == MVI_DefHos2ndLin || nId == MVI_DefVos2ndLin)
    {
        bool bApplyOffsets = false;
        if (!GetBool(MVI_ApplyDefOff2ndLine, bApplyOffsets))
        {
            UTL_ASSERT_TEXT("GetBool(MVI_ApplyDefOff2ndLine,bApplyOffsets)");
        }
        // While the switch is off the defined offsets read as 0.0, but the stored values stay. An
        // offset set to 1.5 reads 0.0 now and 1.5 once the switch is on.
        if (!bApplyOffsets)
        {
            oValue = 0.0;
            return true;
        }
    }
    return Read(const_cast<Setout2ndLineDataC*>(this)->FindDouble(nId), oValue);
}

bool Setout2ndLineDataC::SetDouble(int nId, const KRT::ValueC& oValue)
{
    return Write(FindDouble(nId), oValue);
}

bool Setout2ndLineDataC::GetBool(int nId, bool& bValue) const
{
    return Read(nId == MVI_ApplyDefOff2ndLine ? &m_bApplyOffsets : nullptr, bValue);
}

bool Setout2ndLineDataC::SetBool(int nId, bool bValue)
{
    return Write(nId == MVI_ApplyDefOff2ndLine ? &m_bApplyOffsets : nullptr, bValue);
}

bool Setout2ndLineDataC::GetStr(int nId, StringC& strValue) const
{
    if (nId == MVI_Nam2ndLin)
    {
        strValue = m_strName;
        return true;
    }
    return SetoutDataI::GetStr(nId, strValue);
}

bool Setout2ndLineDataC::SetStr(int nId, const StringC& strValue)
{
    return Write(nId == MVI_Nam2ndLin ? &m_strName : nullptr, strValue);
}

bool Setout2ndLineDataC::GetPoint(int nId, GMP::Point3DC& oValue) const
{
    return Read(nId == MVI_ActPnt2ndLin ? &m_oPoint : nullptr, oValue);
}

bool Setout2ndLineDataC::SetPoint(int nId, const GMP::Point3DC& oValue)
{
    return Write(nId == MVI_ActPnt2ndLin ? &m_oPoint : nullptr, oValue);
}

bool Setout2ndLineDataC::ResetItem(int nId)
{
    switch (nId)
    {
    case MVI_Nam2ndLin: m_strName.Empty(); return true;
    case MVI_ActSta2ndLin: m_oChainage.Reset(); return true;
    case MVI_ActHos2ndLin:
    // Actual offsets become invalid because nothing is measured; the defined ones below go back to
    // a valid 0.0.
    case MVI_ActVos2ndLin: FindDouble(nId)->SetInvalid(); return true;
    case MVI_ActPnt2ndLin: m_oPoint.SetEmpty(); return true;
    case MVI_DefHos2ndLin:
    case MVI_DefVos2ndLin: *FindDouble(nId) = 0.0; return true;
    case MVI_ApplyDefOff2ndLine: m_bApplyOffsets = false; return true;
    default: return false;
    }
}

void Setout2ndLineDataC::ResetAll()
{
    // The loop relies on the item ids of this class lying between these two in the enumeration. An
    // id in the range without a case is passed over, as the result is ignored.
    for (int nId = MVI_Nam2ndLin; nId <= MVI_ApplyDefOff2ndLine; ++nId)
    {
        Setout2ndLineDataC::ResetItem(nId);
    }
}
} // namespace CV
