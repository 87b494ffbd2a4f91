/*
 * Holds the editable copy of a layer's stringlines. SetLayer must come before
 * CreateStringlineList, which copies the stringlines into items once; after that the pages read
 * and change items by index, and the layer itself is not touched here. The original include flag
 * and start chainage stay beside the working values, so a later step can tell what was edited.
 */
#include "CV_EditDataModel.h"

#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_Layer.h"
#include "CV_PanelInfoViewEdit.h"
#include "UTL/Report.h"

namespace CV
{
EditDataModelC::EditDataModelC(ODM::DbDatabaseC* poJobDatabase, const StringC& strJobName, long lJobSubKind)
    : m_strJobName(strJobName), m_poJobDatabase(poJobDatabase), m_lJobSubKind(lJobSubKind)
{
}

EditDataModelC::~EditDataModelC() = default;

// Items already made are not rebuilt or cleared by a change of layer. A null layer resets both
// line ids to 0, the id that names no element.
void EditDataModelC::SetLayer(const GMP::RefCountPtrC<KRT::LayerC>& spLayer)
{
    m_spLayer = spLayer;
    if (!m_spLayer)
    {
        m_ulNewCentrelineId = 0;
        m_ulChainageLineId = 0;
        return;
    }
    m_ulNewCentrelineId = m_spLayer->GetCentrelineId();
    if (const auto* poRoadLayer = dynamic_cast<const RoadLayerC*>(m_spLayer.Get()))
    {
        m_ulChainageLineId = poRoadLayer->GetCentrelineIdentity().GetUniqueId();
    }
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveJobMgmtConfig();
    PanelInfoViewEditC* poPanelInfo = poConfig == nullptr ? nullptr : poConfig->GetPanelInfoViewEdit();
    // Without a configuration or panel info the title and page flag keep their values: on a fresh
    // model an empty title and a layer page that is shown.
    if (poPanelInfo == nullptr)
    {
        return;
    }
    poPanelInfo->GetChainagePageTitle(m_strChainagePageTitle, m_spLayer.Get());
    m_bLayerPageShown = poPanelInfo->HasLayerPage();
}

void EditDataModelC::CreateStringlineList()
{
    // A second list would hold every stringline twice.
    if (m_bListCreated)
    {
        UTL_ASSERT_TEXT("!IsStringlineListCreated()");
        return;
    }
    // Leaves the created flag unset, so the list can still be made once a layer has been set.
    if (!m_spLayer)
    {
        return;
    }
    const size_t nCount = m_spLayer->GetStringlineCount();
    // Set even when the layer has no stringlines, so the flag, not the item count, tells whether
    // the list was made.
    m_bListCreated = true;
    for (size_t n = 0; n < nCount; ++n)
    {
        const GMP::RefCountPtrC<KRT::StringlineC> spStringline = m_spLayer->GetStringline(n);
        if (!spStringline)
        {
            UTL_ASSERT_TEXT("spStringline");
            // A skipped stringline shifts the rest: if layer index 1 is null, layer index 2
            // becomes item 1. Look items up by id with FindItemIndex, not by layer index.
            continue;
        }
        StringlineItemC oItem;
        oItem.ulId = spStringline->GetUniqueId();
        oItem.strName = spStringline->GetName();
        oItem.bCentreline = oItem.ulId == m_spLayer->GetCentrelineId();
        // Both flags start equal; SetItemIncluded changes only the working one.
        oItem.bIncludedOrig = oItem.bIncluded = spStringline->IsIncluded();
        KRT::ChainageInfoC oInfo;
        if (spStringline->GetChainageInfo(oInfo))
        {
            oItem.bChainageInfoValid = true;
            oItem.oStartChainageOrig = oItem.oStartChainage = oInfo.GetStartChainage();
        }
        m_vItems.push_back(oItem);
    }
}

// The index is written only on a hit, so the caller must check the result before using it.
bool EditDataModelC::FindItemIndex(std::uint32_t ulId, std::uint16_t& unIndex) const
{
    for (std::uint16_t n = 0; n < GetItemCount(); ++n)
    {
        if (m_vItems[n].ulId == ulId)
        {
            unIndex = n;
            return true;
        }
    }
    return false;
}

bool EditDataModelC::GetItemId(std::uint16_t unIndex, std::uint32_t& ulId) const
{
    if (unIndex >= GetItemCount())
    {
        return false;
    }
    ulId = m_vItems[unIndex].ulId;
    return true;
}

bool EditDataModelC::GetItem(std::uint16_t unIndex, StringlineItemC& oItem) const
{
    if (unIndex >= GetItemCount())
    {
        return false;
    }
    // The caller gets a copy; changes to it reach the model only through the SetItem methods.
    oItem = m_vItems[unIndex];
    return true;
}

bool EditDataModelC::SetItemIncluded(std::uint16_t unIndex, bool bIncluded)
{
    if (unIndex >= GetItemCount())
    {
        return false;
    }
    m_vItems[unIndex].bIncluded = bIncluded;
    return true;
}

// Marks this one item only. Moving the centreline also takes a call to clear the old item's mark
// and SetNewCentrelineId for the id.
bool EditDataModelC::SetItemCentreline(std::uint16_t unIndex, bool bCentreline)
{
    if (unIndex >= GetItemCount())
    {
        return false;
    }
    m_vItems[unIndex].bCentreline = bCentreline;
    return true;
}

bool EditDataModelC::SetItemStartChainage(std::uint16_t unIndex, const KRT::ValueC& oChainage)
{
    if (unIndex >= GetItemCount())
    {
        return false;
    }
    m_vItems[unIndex].oStartChainage = oChainage;
    return true;
}

void EditDataModelC::SetJobInfo(const ODM::JobInfoC& oJobInfo)
{
    m_oJobInfo = oJobInfo;
    m_bHasJobInfo = true;
}
} // namespace CV
