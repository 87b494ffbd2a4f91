/*
 * Serves the crown values from an array indexed by id and keeps the side text as a member. The
 * names of the three crown lines are not held here: each request reads them from the current task,
 * so they follow a change of task and SetStr refuses them. Other string ids go on to the base
 * class.
 */
#include "CV_SetoutCrownData.h"

#include "CV_ObjectWizardModel.h"
#include "CV_SetoutValueItems.h"

namespace CV
{
SetoutCrownDataC::SetoutCrownDataC()
{
    SetoutCrownDataC::ResetAll();
}

KRT::ValueC* SetoutCrownDataC::FindDouble(int nId)
{
    // The ids from first to last must stay consecutive and number no more than the 12 slots, since
    // the distance from the first id is the slot.
    const bool bHeld = nId >= MVI_ActRatXslCrnLft && nId <= MVI_ActWidXslRht;
    return bHeld ? &m_aoValues[static_cast<size_t>(nId - MVI_ActRatXslCrnLft)] : nullptr;
}

bool SetoutCrownDataC::GetDouble(int nId, KRT::ValueC& oValue) const
{
    return Read(const_cast<SetoutCrownDataC*>(this)->FindDouble(nId), oValue);
}

bool SetoutCrownDataC::SetDouble(int nId, const KRT::ValueC& oValue)
{
    return Write(FindDouble(nId), oValue);
}

bool SetoutCrownDataC::GetStr(int nId, StringC& strValue) const
{
    switch (nId)
    {
    case MVI_ActLirPntCrn: strValue = m_strSide; return true;
    // The answer is false, with strValue untouched, when there is no object wizard model or the
    // task has no such line.
    case MVI_NamCrnStlMid: return GetTaskLineName(ObjectWizardModelC::LINE_MidCrown, strValue);
    case MVI_NamStlLft: return GetTaskLineName(ObjectWizardModelC::LINE_LftCrown, strValue);
    case MVI_NamStlRht: return GetTaskLineName(ObjectWizardModelC::LINE_RgtCrown, strValue);
    default: return SetoutDataI::GetStr(nId, strValue);
    }
}

bool SetoutCrownDataC::SetStr(int nId, const StringC& strValue)
{
    return Write(nId == MVI_ActLirPntCrn ? &m_strSide : nullptr, strValue);
}

bool SetoutCrownDataC::ResetItem(int nId)
{
    if (nId == MVI_ActLirPntCrn)
    {
        m_strSide.Empty();
        return true;
    }
    return Invalidate(FindDouble(nId));
}

void SetoutCrownDataC::ResetAll()
{
    m_strSide.Empty();
    InvalidateAll(m_aoValues);
}
} // namespace CV
