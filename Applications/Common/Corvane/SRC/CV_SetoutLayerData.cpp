/*
 * Maps item ids onto two stored values and looks up names in the active object wizard model on
 * demand. FindDouble alone ties an id to its slot, and GetDouble, SetDouble and ResetItem go
 * through it. An id without a slot yields null, which is handed on to Read, Write or Invalidate.
 */
#include "CV_SetoutLayerData.h"

#include "CV_ConfigContainer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutValueItems.h"

namespace CV
{
KRT::ValueC* SetoutLayerDataC::FindDouble(int nId)
{
    switch (nId)
    {
    case MVI_ActHosPntLay: return &m_aoValues[0];
    case MVI_ActVosPntLay: return &m_aoValues[1];
    default: return nullptr;
    }
}

bool SetoutLayerDataC::GetDouble(int nId, KRT::ValueC& oValue) const
{
    // The cast only lets this const method share FindDouble; the slot is then read, not changed.
    return Read(const_cast<SetoutLayerDataC*>(this)->FindDouble(nId), oValue);
}

bool SetoutLayerDataC::SetDouble(int nId, const KRT::ValueC& oValue)
{
    return Write(FindDouble(nId), oValue);
}

bool SetoutLayerDataC::GetLayerName(StringC& strValue)
{
    const ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poModel == nullptr)
    {
        return false;
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    poModel->GetSelectedLayer(spLayer);
    // On both false returns strValue stays as it was.
    if (!spLayer)
    {
        return false;
    }
    AssignName(spLayer->GetName(), strValue);
    return true;
}

bool SetoutLayerDataC::GetStr(int nId, StringC& strValue) const
{
    switch (nId)
    {
    case MVI_NamLay: return GetLayerName(strValue);
    case MVI_NamStlLft: return GetTaskLineName(ObjectWizardModelC::LINE_LftSlope, strValue);
    case MVI_NamStlRht: return GetTaskLineName(ObjectWizardModelC::LINE_RgtSlope, strValue);
    default: return SetoutDataI::GetStr(nId, strValue);
    }
}

bool SetoutLayerDataC::ResetItem(int nId)
{
    return Invalidate(FindDouble(nId));
}

void SetoutLayerDataC::ResetAll()
{
    InvalidateAll(m_aoValues);
}
} // namespace CV
