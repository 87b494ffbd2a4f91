/*
 * Holds the values of one cross-slope setout point and serves them by numeric id. FindDouble and
 * FindLong turn an id into a slot, or into null when the id is not held here, and the typed
 * getters and setters hand that pointer to Read and Write. Strings are not stored: GetStr fetches
 * the task's line names or works out the reference side, and leaves other ids to the base class.
 */
#include "CV_SetoutXSlopeData.h"

#include "CV_ConfigContainer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long P_CV_RIGHT_TOK = 181;
constexpr unsigned long P_CV_LEFT_TOK = 223;
} // namespace

SetoutXSlopeDataC::SetoutXSlopeDataC()
{
    SetoutXSlopeDataC::ResetAll();
}

// Slots 0, 12 and 13 belong to single ids, the slots from 1 and from 14 to runs of consecutive
// ids. Within a run the slot is the distance from the first id, so an id two past
// MVI_XslActHosPntRef gets 1 + 2 = 3. Ids and array size must change together, or a longer run
// would reach into the next group.
KRT::ValueC* SetoutXSlopeDataC::FindDouble(int nId)
{
    if (nId == MVI_ActRatXsl)
    {
        return &m_aoValues[0];
    }
    if (nId >= MVI_XslActHosPntRef && nId <= MVI_ActWidXsl)
    {
        return &m_aoValues[static_cast<size_t>(1 + nId - MVI_XslActHosPntRef)];
    }
    switch (nId)
    {
    case MVI_RefShfVal: return &m_aoValues[12];
    case MVI_ActXlsHgtDif: return &m_aoValues[13];
    default: break;
    }
    const bool bShiftLine = nId >= MVI_RefShfHosBeg && nId <= MVI_RefShfVosEnd;
    return bShiftLine ? &m_aoValues[static_cast<size_t>(14 + nId - MVI_RefShfHosBeg)] : nullptr;
}

long* SetoutXSlopeDataC::FindLong(int nId)
{
    const bool bHeld = nId >= MVI_RefShfSid && nId <= MVI_RefShfIdRgt;
    return bHeld ? &m_alValues[static_cast<size_t>(nId - MVI_RefShfSid)] : nullptr;
}

bool SetoutXSlopeDataC::GetDouble(int nId, KRT::ValueC& oValue) const
{
    // FindDouble only works out an address, so casting const away here changes nothing in the
    // object.
    return Read(const_cast<SetoutXSlopeDataC*>(this)->FindDouble(nId), oValue);
}

bool SetoutXSlopeDataC::SetDouble(int nId, const KRT::ValueC& oValue)
{
    return Write(FindDouble(nId), oValue);
}

bool SetoutXSlopeDataC::GetLong(int nId, long& lValue) const
{
    return Read(const_cast<SetoutXSlopeDataC*>(this)->FindLong(nId), lValue);
}

bool SetoutXSlopeDataC::SetLong(int nId, long lValue)
{
    return Write(FindLong(nId), lValue);
}

bool SetoutXSlopeDataC::GetBool(int nId, bool& bValue) const
{
    return Read(nId == MVI_ApplyRefShf ? &m_bApplyRefShift : nullptr, bValue);
}

bool SetoutXSlopeDataC::SetBool(int nId, bool bValue)
{
    return Write(nId == MVI_ApplyRefShf ? &m_bApplyRefShift : nullptr, bValue);
}

bool SetoutXSlopeDataC::GetReferenceSide(StringC& strValue)
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    const ObjectWizardModelC* poObjectWizardModel = poContainer->GetActiveObjectWizardModel();
    if (poObjectWizardModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // With MVI_DefOffSidPnt set, the side comes from the setout model; otherwise a reference hinge
    // line other than 0 counts as right.
    const bool bRight = poSetoutModel->GetBool(MVI_DefOffSidPnt) ? poSetoutModel->GetBool(MVI_DefSidRgt)
                                                                  : poObjectWizardModel->GetRefHingeLine() != 0;
    return strValue.LoadTxt(ODM::DbApplicationC::AT_Corvane, bRight ? P_CV_RIGHT_TOK : P_CV_LEFT_TOK);
}

bool SetoutXSlopeDataC::GetStr(int nId, StringC& strValue) const
{
    switch (nId)
    {
    case MVI_NamStlLft: return GetTaskLineName(ObjectWizardModelC::LINE_LftXSlope, strValue);
    case MVI_NamStlRht: return GetTaskLineName(ObjectWizardModelC::LINE_RgtXSlope, strValue);
    case MVI_ActRefXsl: return GetReferenceSide(strValue);
    default: return SetoutDataI::GetStr(nId, strValue);
    }
}

bool SetoutXSlopeDataC::ResetItem(int nId)
{
    if (KRT::ValueC* poValue = FindDouble(nId))
    {
        poValue->SetInvalid();
        return true;
    }
    if (nId == MVI_ApplyRefShf)
    {
        m_bApplyRefShift = false;
        return true;
    }
    // An id of none of the three kinds gets here as a null pointer, and the result is what Write
    // answers for it.
    return Write(FindLong(nId), 0L);
}

void SetoutXSlopeDataC::ResetAll()
{
    InvalidateAll(m_aoValues);
    m_bApplyRefShift = false;
    m_alValues = {};
}
} // namespace CV
