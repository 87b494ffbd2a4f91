#include "CV_SetoutModel.h"

#include "ABL/ShowDtm.h"
#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_ModelManager.h"
#include "CV_RoadModel.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutValueItems.h"
#include "UTL/Report.h"

#include <array>

namespace CV
{
struct SetoutModelDataC
{
    bool m_bUseDtm = false;
    bool m_bUse2ndDtm = false;
    CrossSectionsT* m_poCrossSectionCollection = new CrossSectionsT();
    std::uint16_t m_nDisplayDtmIndex = 0;
    OBS::SubjectC m_oSubject;
    std::array<SetoutDataI*, SetoutModelC::MAX_SETOUT_DATA> m_apoSetoutData = {};
    bool m_bOutsideDtmWarned = false;
    GMP::RefCountPtrC<GMP::SpatialReferenceC> m_spSpatialReference;
};

SetoutModelC::SetoutModelC() : m_poData(new SetoutModelDataC())
{
}

SetoutModelC::~SetoutModelC()
{
    for (SetoutDataI* poData : m_poData->m_apoSetoutData)
    {
        delete poData;
    }
    delete m_poData->m_poCrossSectionCollection;
    delete m_poData;
}

template <typename RequestT> bool SetoutModelC::Route(RequestT fnRequest) const
{
    for (SetoutDataI* poData : m_poData->m_apoSetoutData)
    {
        if (poData != nullptr && fnRequest(*poData))
        {
            return true;
        }
    }
    UTL_ASSERT_TEXT("false");
    return false;
}

KRT::ChainageC SetoutModelC::GetChainage(int nId) const
{
    KRT::ChainageC oValue;
    Route([&](const SetoutDataI& oData) { return oData.GetChainage(nId, oValue); });
    return oValue;
}

void SetoutModelC::SetChainage(int nId, const KRT::ChainageC& oValue)
{
    Route([&](SetoutDataI& oData) { return oData.SetChainage(nId, oValue); });
}

KRT::ValueC SetoutModelC::GetDouble(int nId) const
{
    KRT::ValueC oValue;
    Route([&](const SetoutDataI& oData) { return oData.GetDouble(nId, oValue); });
    return oValue;
}

void SetoutModelC::SetDouble(int nId, const KRT::ValueC& oValue)
{
    Route([&](SetoutDataI& oData) { return oData.SetDouble(nId, oValue); });
}

long SetoutModelC::GetLong(int nId) const
{
    long lValue = 0;
    Route([&](const SetoutDataI& oData) { return oData.GetLong(nId, lValue); });
    return lValue;
}

void SetoutModelC::SetLong(int nId, long lValue)
{
    Route([&](SetoutDataI& oData) { return oData.SetLong(nId, lValue); });
}

bool SetoutModelC::GetBool(int nId) const
{
    bool bValue = false;
    Route([&](const SetoutDataI& oData) { return oData.GetBool(nId, bValue); });
    return bValue;
}

void SetoutModelC::SetBool(int nId, bool bValue)
{
    Route([&](SetoutDataI& oData) { return oData.SetBool(nId, bValue); });
}

StringC SetoutModelC::GetStr(int nId) const
{
    StringC strValue;
    Route([&](const SetoutDataI& oData) { return oData.GetStr(nId, strValue); });
    return strValue;
}

void SetoutModelC::SetStr(int nId, const StringC& strValue)
{
    Route([&](SetoutDataI& oData) { return oData.SetStr(nId, strValue); });
}

GMP::LineC SetoutModelC::GetLine(int nId) const
{
    GMP::LineC oValue;
    Route([&](const SetoutDataI& oData) { return oData.GetLine(nId, oValue); });
    return oValue;
}

void SetoutModelC::SetLine(int nId, const GMP::LineC& oValue)
{
    Route([&](SetoutDataI& oData) { return oData.SetLine(nId, oValue); });
}

GMP::Point3DC SetoutModelC::GetPoint(int nId) const
{
    GMP::Point3DC oValue;
    Route([&](const SetoutDataI& oData) { return oData.GetPoint(nId, oValue); });
    return oValue;
}

void SetoutModelC::SetPoint(int nId, const GMP::Point3DC& oValue)
{
    Route([&](SetoutDataI& oData) { return oData.SetPoint(nId, oValue); });
}

IntersectResultCollectionT SetoutModelC::GetIntersectResults(int nId) const
{
    IntersectResultCollectionT oValue;
    Route([&](const SetoutDataI& oData) { return oData.GetIntersectResults(nId, oValue); });
    return oValue;
}

void SetoutModelC::SetIntersectResults(int nId, const IntersectResultCollectionT& oValue)
{
    Route([&](SetoutDataI& oData) { return oData.SetIntersectResults(nId, oValue); });
}

bool SetoutModelC::ResetItem(int nId)
{
    for (SetoutDataI* poData : m_poData->m_apoSetoutData)
    {
        if (poData != nullptr && poData->ResetItem(nId))
        {
            return true;
        }
    }
    return false;
}

short SetoutModelC::AddSetoutData(SetoutDataI* poData)
{
    for (short nSlot = 0; nSlot < MAX_SETOUT_DATA; ++nSlot)
    {
        SetoutDataI*& poSlot = m_poData->m_apoSetoutData[static_cast<size_t>(nSlot)];
        if (poSlot == nullptr)
        {
            poSlot = poData;
            return nSlot;
        }
    }
    UTL_ASSERT_TEXT("false");
    return -1;
}

void SetoutModelC::ResetData(long lDataKind)
{
    for (SetoutDataI* poData : m_poData->m_apoSetoutData)
    {
        if (poData != nullptr && (lDataKind == 0 || poData->GetDataKind() == lDataKind))
        {
            poData->ResetAll();
            if (lDataKind != 0)
            {
                return;
            }
        }
    }
    if (lDataKind != 0)
    {
        return;
    }
    m_poData->m_poCrossSectionCollection->Clear();
    m_poData->m_bUseDtm = false;
    m_poData->m_bUse2ndDtm = false;
    const KRT::ValueC oUndefined(GMP::GetUndefinedDouble());
    for (const int nId : {MVI_ActEst, MVI_ActNor, MVI_ActHgt})
    {
        SetDouble(nId, oUndefined);
    }
    SetPoint(MVI_ActPnt, GMP::Point3DC());
    SetPoint(MVI_PrvPnt, GMP::Point3DC());
}

OBS::SubjectC& SetoutModelC::GetNotifier()
{
    return m_poData->m_oSubject;
}

CrossSectionsT* SetoutModelC::GetCrossSections()
{
    return m_poData->m_poCrossSectionCollection;
}

GMP::RefCountPtrC<CrossSectionC> SetoutModelC::GetSelectedCrossSection() const
{
    GMP::RefCountPtrC<CrossSectionC> spCrossSection;
    const ObjectWizardModelC* poObjectWizardModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poObjectWizardModel == nullptr)
    {
        UTL_ASSERT_TEXT("poObjectWizardModel");
        UTL_ASSERT_TEXT("false");
        return spCrossSection;
    }
    const CrossSectionsT& oSections = *m_poData->m_poCrossSectionCollection;
    const size_t nIndex =
        oSections.GetItemCount() < 2 ? 0 : static_cast<size_t>(poObjectWizardModel->GetSelectedLayerIndex());
    oSections.GetItem(nIndex, spCrossSection);
    return spCrossSection;
}

void SetoutModelC::AddStringlineCrossSectionNode()
{
    const GMP::RefCountPtrC<CrossSectionC> spCrossSection = GetSelectedCrossSection();
    if (!spCrossSection || ConfigContainerC::Instance()->GetActiveObjectWizardModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const KRT::ValueC oOffset = GetDouble(MVI_DesHosStlCtl);
    const KRT::ValueC oCentreHeight = GetDouble(MVI_ActHgtCtl);
    const KRT::ValueC oHeight = GetDouble(MVI_DesVosStlCtl);
    if (!oOffset.IsValid() || !oCentreHeight.IsValid() || !oHeight.IsValid())
    {
        return;
    }
    spCrossSection->AddAdditionalNode(new CrossSectionNodeC(nullptr, oOffset, oCentreHeight + oHeight, 2));
}

bool SetoutModelC::GetUseDtm() const
{
    return m_poData->m_bUseDtm;
}

void SetoutModelC::SetUseDtm(bool bUse)
{
    m_poData->m_bUseDtm = bUse;
}

bool SetoutModelC::GetUse2ndDtm() const
{
    return m_poData->m_bUse2ndDtm;
}

void SetoutModelC::SetUse2ndDtm(bool bUse)
{
    m_poData->m_bUse2ndDtm = bUse;
}

std::uint16_t SetoutModelC::GetDisplayDtmIndex() const
{
    return m_poData->m_nDisplayDtmIndex;
}

void SetoutModelC::SetDisplayDtmIndex(short nIndex)
{
    m_poData->m_nDisplayDtmIndex = static_cast<std::uint16_t>(nIndex);
}

bool SetoutModelC::IsOutsideDtmWarned() const
{
    return m_poData->m_bOutsideDtmWarned;
}

void SetoutModelC::SetOutsideDtmWarned(bool bWarned)
{
    m_poData->m_bOutsideDtmWarned = bWarned;
}

bool SetoutModelC::GetShowDtm() const
{
    return ABL::GetShowDtm();
}

void SetoutModelC::SetShowDtm(bool bShow)
{
    ABL::SetShowDtm(bShow);
}

int SetoutModelC::GetRoadModelSensorValue() const
{
    auto* poRoadModel = dynamic_cast<RoadModelC*>(ModelManagerC::Instance()->GetModel(MODEL_Road));
    if (poRoadModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    return poRoadModel->GetSensorValue();
}

GMP::RefCountPtrC<GMP::SpatialReferenceC> SetoutModelC::GetSpatialReference() const
{
    return m_poData->m_spSpatialReference;
}

void SetoutModelC::SetSpatialReference(const GMP::RefCountPtrC<GMP::SpatialReferenceC>& spReference)
{
    m_poData->m_spSpatialReference = spReference;
}
} // namespace CV
