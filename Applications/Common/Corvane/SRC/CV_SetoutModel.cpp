#include "CV_SetoutModel.h"

#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_ObjectWizardModel.h"
#include "UTL/Report.h"

#include <map>
#include <variant>

namespace CV
{
struct SetoutModelDataC
{
    using ValueT = std::variant<KRT::ChainageC, KRT::ValueC, long, GMP::Point3DC, StringC>;
    std::map<long, ValueT> mapValues;
    TaskObjectCollectionT oTaskObjects;

    template <typename T> void Read(long lItemId, T& oValue) const
    {
        const auto it = mapValues.find(lItemId);
        oValue = it != mapValues.end() && std::holds_alternative<T>(it->second) ? std::get<T>(it->second) : T();
    }
};

SetoutModelC::SetoutModelC() : m_poData(new SetoutModelDataC())
{
}

SetoutModelC::~SetoutModelC()
{
    delete m_poData;
}

void SetoutModelC::ResetData(long lDataKind)
{
    // The values are not grouped by data kind yet: every kind resets all of them.
    (void)lDataKind;
    m_poData->mapValues.clear();
}

void SetoutModelC::GetChainage(long lItemId, KRT::ChainageC& oChainage) const
{
    m_poData->Read(lItemId, oChainage);
}

void SetoutModelC::SetChainage(long lItemId, const KRT::ChainageC& oChainage)
{
    m_poData->mapValues[lItemId] = oChainage;
}

void SetoutModelC::GetDouble(long lItemId, KRT::ValueC& oValue) const
{
    m_poData->Read(lItemId, oValue);
}

void SetoutModelC::SetDouble(long lItemId, const KRT::ValueC& oValue)
{
    m_poData->mapValues[lItemId] = oValue;
    NotifyChange(lItemId);
}

void SetoutModelC::GetLong(long lItemId, long& lValue) const
{
    m_poData->Read(lItemId, lValue);
}

void SetoutModelC::SetLong(long lItemId, long lValue)
{
    m_poData->mapValues[lItemId] = lValue;
}

void SetoutModelC::GetPoint(long lItemId, GMP::Point3DC& oPoint) const
{
    m_poData->Read(lItemId, oPoint);
}

void SetoutModelC::SetPoint(long lItemId, const GMP::Point3DC& oPoint)
{
    m_poData->mapValues[lItemId] = oPoint;
}

void SetoutModelC::GetStr(long lItemId, StringC& strValue) const
{
    m_poData->Read(lItemId, strValue);
}

void SetoutModelC::SetStr(long lItemId, const StringC& strValue)
{
    m_poData->mapValues[lItemId] = strValue;
}

void SetoutModelC::ResetItem(long lItemId)
{
    m_poData->mapValues.erase(lItemId);
}

TaskObjectCollectionT& SetoutModelC::GetTaskObjects()
{
    return m_poData->oTaskObjects;
}

void SetoutModelC::GetSelectedTaskObject(GMP::RefCountPtrC<CrossSectionC>& spTaskObject) const
{
    spTaskObject.Release();
    const ObjectWizardModelC* poObjectWizardModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poObjectWizardModel == nullptr)
    {
        UTL_ASSERT_TEXT("poObjectWizardModel");
        return;
    }
    const TaskObjectCollectionT& oObjects = m_poData->oTaskObjects;
    const size_t nIndex = oObjects.GetItemCount() < 2 ? 0 : static_cast<size_t>(poObjectWizardModel->GetSelectedLayerIndex());
    oObjects.GetItem(nIndex, spTaskObject);
}
} // namespace CV
