/*
 * Serves one DTM's name, values and list index under ids that are all counted from the name id
 * given to the constructor. With a name id of 100, the values are 101 to 104 and the index is 106,
 * while 105 belongs to none of them. String ids other than the name go on to the base class.
 */
#include "CV_SetoutIndexedDtmData.h"

namespace CV
{
SetoutIndexedDtmDataC::SetoutIndexedDtmDataC(int nKind, int nNameId) : m_nKind(nKind), m_nNameId(nNameId)
{
}

KRT::ValueC* SetoutIndexedDtmDataC::FindDouble(int nId)
{
    // The first value id gives 0 and the name id itself gives -1, which the range check refuses.
    const int nIndex = nId - m_nNameId - 1;
    return nIndex >= 0 && nIndex < 4 ? &m_aoValues[static_cast<size_t>(nIndex)] : nullptr;
}

bool SetoutIndexedDtmDataC::GetDouble(int nId, KRT::ValueC& oValue) const
{
    return Read(const_cast<SetoutIndexedDtmDataC*>(this)->FindDouble(nId), oValue);
}

bool SetoutIndexedDtmDataC::SetDouble(int nId, const KRT::ValueC& oValue)
{
    return Write(FindDouble(nId), oValue);
}

bool SetoutIndexedDtmDataC::GetLong(int nId, long& lValue) const
{
    if (nId != GetIndexId())
    {
        return false;
    }
    lValue = m_unIndex;
    return true;
}

bool SetoutIndexedDtmDataC::SetLong(int nId, long lValue)
{
    if (nId != GetIndexId())
    {
        return false;
    }
    // Only the low 16 bits are kept, so 65537 is stored as 1 and -1 reads back as 65535.
    m_unIndex = static_cast<std::uint16_t>(lValue & 0xFFFF);
    return true;
}

bool SetoutIndexedDtmDataC::GetStr(int nId, StringC& strValue) const
{
    if (nId == m_nNameId)
    {
        strValue = m_strName;
        return true;
    }
    return SetoutDataI::GetStr(nId, strValue);
}

bool SetoutIndexedDtmDataC::SetStr(int nId, const StringC& strValue)
{
    return Write(nId == m_nNameId ? &m_strName : nullptr, strValue);
}

bool SetoutIndexedDtmDataC::ResetItem(int nId)
{
    if (nId == m_nNameId)
    {
        m_strName.Empty();
    }
    else if (nId == GetIndexId())
    {
        // A single reset is the way to set the index back to 0, since ResetAll leaves it alone.
        m_unIndex = 0;
    }
    else if (KRT::ValueC* poValue = FindDouble(nId))
    {
        poValue->SetInvalid();
    }
    else
    {
        return false;
    }
    return true;
}

void SetoutIndexedDtmDataC::ResetAll()
{
    m_strName.Empty();
    InvalidateAll(m_aoValues);
}
} // namespace CV
