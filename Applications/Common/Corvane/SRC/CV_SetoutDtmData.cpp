/*
 * Holds the four numbers of the DTM check and looks up the DTM's name on request. The numbers go
 * through FindDouble, which gives null for an id outside its run. The name comes from the task's
 * selected DTM each time, so no reset touches it and SetStr, not overridden here, refuses it.
 */
#include "CV_SetoutDtmData.h"

#include "CV_ConfigContainer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutValueItems.h"

namespace CV
{
SetoutDtmDataC::SetoutDtmDataC()
{
    SetoutDtmDataC::ResetAll();
}

KRT::ValueC* SetoutDtmDataC::FindDouble(int nId)
{
    const bool bHeld = nId >= MVI_ActHgtDtm && nId <= MVI_ActRatFlwDtm;
    return bHeld ? &m_aoValues[static_cast<size_t>(nId - MVI_ActHgtDtm)] : nullptr;
}

bool SetoutDtmDataC::GetDouble(int nId, KRT::ValueC& oValue) const
{
    return Read(const_cast<SetoutDtmDataC*>(this)->FindDouble(nId), oValue);
}

bool SetoutDtmDataC::SetDouble(int nId, const KRT::ValueC& oValue)
{
    return Write(FindDouble(nId), oValue);
}

bool SetoutDtmDataC::GetStr(int nId, StringC& strValue) const
{
    if (nId != MVI_NamDtm)
    {
        return SetoutDataI::GetStr(nId, strValue);
    }
    const ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poModel == nullptr)
    {
        return false;
    }
    GMP::RefCountPtrC<KRT::DtmC> spDtm;
    poModel->GetSelectedDTM(spDtm);
    // Without a selected DTM the id is refused and strValue stays as it was, the same answer as
    // without a model.
    if (!spDtm)
    {
        return false;
    }
    AssignName(spDtm->GetName(), strValue);
    return true;
}

bool SetoutDtmDataC::ResetItem(int nId)
{
    return Invalidate(FindDouble(nId));
}

void SetoutDtmDataC::ResetAll()
{
    InvalidateAll(m_aoValues);
}
} // namespace CV
