/*
 * Keeps the slope-related set-out items by id: the Find functions turn an id into a slot in one of
 * three arrays, or null when the id is not held, and the getters and setters hand that slot to the
 * shared Read and Write helpers. The two line names are not stored here but fetched from the
 * active object wizard model on request. Construction and full reset both go through ResetItem,
 * which picks the default that suits the item.
 */
#include "CV_SetoutSlopeData.h"

#include "CV_ConfigContainer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutValueItems.h"

namespace CV
{
namespace
{
// SetDouble and ResetItem both ask this and store 0.0 in place of an invalid value. The range test
// needs the ids of the hinge values to be consecutive.
bool IsNeverUndefined(int nId)
{
    return nId >= MVI_DefHngAbsOff && nId <= MVI_DefHngRelHgt;
}

bool IsTaskSlope(int nId)
{
    return nId == MVI_DefRatSlpCut || nId == MVI_DefRatSlpFil;
}
} // namespace

SetoutSlopeDataC::SetoutSlopeDataC()
{
    SetoutSlopeDataC::ResetAll();
}

KRT::ValueC* SetoutSlopeDataC::FindDouble(int nId)
{
    // Ids of this run index the array directly, so the run may span at most 18 ids: slots 18 to 23
    // are assigned one by one below.
    if (nId >= MVI_ActHosPntSlp && nId <= MVI_DefHgtRefPeg)
    {
        return &m_aoValues[static_cast<size_t>(nId - MVI_ActHosPntSlp)];
    }
    switch (nId)
    {
    case MVI_DefRatSlpCut: return &m_aoValues[18];
    case MVI_DefRatSlpFil: return &m_aoValues[19];
    case MVI_DefHngAbsOff: return &m_aoValues[20];
    case MVI_DefHngAbsHgt: return &m_aoValues[21];
    case MVI_DefHngRelHgt: return &m_aoValues[22];
    case MVI_DefVosSrfPeg: return &m_aoValues[23];
    default: return nullptr;
    }
}

long* SetoutSlopeDataC::FindLong(int nId)
{
    switch (nId)
    {
    case MVI_ActSlpTyp: return &m_alValues[0];
    case MVI_DefSlpDir: return &m_alValues[1];
    case MVI_SlpHngTyp: return &m_alValues[2];
    default: return nullptr;
    }
}

bool* SetoutSlopeDataC::FindBool(int nId)
{
    switch (nId)
    {
    case MVI_ApplyRefPeg: return &m_abValues[0];
    case MVI_ApplyDefRatSlpCut: return &m_abValues[1];
    case MVI_ApplyDefRatSlpFil: return &m_abValues[2];
    case MVI_ApplySrfPeg: return &m_abValues[3];
    case MVI_SlpMan: return &m_abValues[4];
    case MVI_ApplyDefHng: return &m_abValues[5];
    default: return nullptr;
    }
}

bool SetoutSlopeDataC::GetDouble(int nId, KRT::ValueC& oValue) const
{
    return Read(const_cast<SetoutSlopeDataC*>(this)->FindDouble(nId), oValue);
}

bool SetoutSlopeDataC::SetDouble(int nId, const KRT::ValueC& oValue)
{
    if (IsNeverUndefined(nId) && !oValue.IsValid())
    {
        return Write(FindDouble(nId), KRT::ValueC(0.0));
    }
    return Write(FindDouble(nId), oValue);
}

bool SetoutSlopeDataC::GetLong(int nId, long& lValue) const
{
    return Read(const_cast<SetoutSlopeDataC*>(this)->FindLong(nId), lValue);
}

bool SetoutSlopeDataC::SetLong(int nId, long lValue)
{
    return Write(FindLong(nId), lValue);
}

bool SetoutSlopeDataC::GetBool(int nId, bool& bValue) const
{
    return Read(const_cast<SetoutSlopeDataC*>(this)->FindBool(nId), bValue);
}

bool SetoutSlopeDataC::SetBool(int nId, bool bValue)
{
    return Write(FindBool(nId), bValue);
}

bool SetoutSlopeDataC::GetStr(int nId, StringC& strValue) const
{
    if (nId != MVI_NamHng && nId != MVI_Nam2nd)
    {
        return SetoutDataI::GetStr(nId, strValue);
    }
    // Looked up at each call, so the name follows the active model. Without a model or a line the
    // answer is false and strValue keeps its content.
    const ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poModel == nullptr)
    {
        return false;
    }
    const RoadStringlineC* poLine = nId == MVI_NamHng ? poModel->GetRefStringline() : poModel->GetOtherSideStringline();
    if (poLine == nullptr)
    {
        return false;
    }
    strValue = poLine->GetName();
    return true;
}

bool SetoutSlopeDataC::ResetItem(int nId)
{
    // Has to come before the FindDouble branch, which would invalidate these two slopes like other
    // values.
    if (IsTaskSlope(nId))
    {
        return false;
    }
    if (IsNeverUndefined(nId))
    {
        return Write(FindDouble(nId), KRT::ValueC(0.0));
    }
    if (KRT::ValueC* poValue = FindDouble(nId))
    {
        poValue->SetInvalid();
        return true;
    }
    switch (nId)
    {
    case MVI_ActSlpTyp:
    case MVI_DefSlpDir: return SetLong(nId, 0);
    case MVI_SlpHngTyp: return SetLong(nId, SLOPEHT_RELATIVE_TO_LINE);
    case MVI_ApplyDefRatSlpCut:
    case MVI_ApplyDefRatSlpFil: return SetBool(nId, true);
    // Takes the remaining switches and also ids that are not held, for which FindBool yields null.
    default: return SetBool(nId, false);
    }
}

void SetoutSlopeDataC::ResetAll()
{
    // Walks the id range rather than the arrays and ignores the answers, since some ids refuse the
    // reset. An item added with an id outside this range would keep its old value on a full reset.
    for (int nId = MVI_ActHosPntSlp; nId <= MVI_ApplyDefHng; ++nId)
    {
        SetoutSlopeDataC::ResetItem(nId);
    }
}
} // namespace CV
