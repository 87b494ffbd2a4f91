/*
 * Stores the bull's-eye numbers in one array and the orientation name beside it. Numeric reads,
 * writes and single resets go through FindDouble, whose null for a foreign id becomes the answer
 * false. A new object has its numbers invalid and its name empty.
 */
#include "CV_SetoutBullseyeData.h"

#include "CV_SetoutValueItems.h"

namespace CV
{
SetoutBullseyeDataC::SetoutBullseyeDataC()
{
    SetoutBullseyeDataC::ResetAll();
}

KRT::ValueC* SetoutBullseyeDataC::FindDouble(int nId)
{
    if (nId >= MVI_BulDstLng && nId <= MVI_BulTimAct)
    {
        return &m_aoValues[static_cast<size_t>(nId - MVI_BulDstLng)];
    }
    // This id is looked up apart from the run above and takes the last of the 12 slots, so the run
    // may cover at most 11 ids, or two items would share that slot.
    return nId == MVI_BulTimPrv ? &m_aoValues.back() : nullptr;
}

bool SetoutBullseyeDataC::GetDouble(int nId, KRT::ValueC& oValue) const
{
    return Read(const_cast<SetoutBullseyeDataC*>(this)->FindDouble(nId), oValue);
}

bool SetoutBullseyeDataC::SetDouble(int nId, const KRT::ValueC& oValue)
{
    return Write(FindDouble(nId), oValue);
}

bool SetoutBullseyeDataC::GetStr(int nId, StringC& strValue) const
{
    return Read(nId == MVI_BulNamOri ? &m_strOrientationName : nullptr, strValue);
}

bool SetoutBullseyeDataC::SetStr(int nId, const StringC& strValue)
{
    return Write(nId == MVI_BulNamOri ? &m_strOrientationName : nullptr, strValue);
}

bool SetoutBullseyeDataC::ResetItem(int nId)
{
    if (nId == MVI_BulNamOri)
    {
        m_strOrientationName.Empty();
        return true;
    }
    return Invalidate(FindDouble(nId));
}

void SetoutBullseyeDataC::ResetAll()
{
    InvalidateAll(m_aoValues);
    m_strOrientationName.Empty();
}
} // namespace CV
