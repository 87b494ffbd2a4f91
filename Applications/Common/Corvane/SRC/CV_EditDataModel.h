#pragma once
#include "Common/StringC.h"
#include "GMP/RefCountPtrC.h"
#include "GUI/ListIteratorC.h"
#include "GUI/ModelC.h"
#include "KRT/LayerC.h"
#include "KRT/LoaderC.h"
#include "KRT/ValueC.h"
#include "ODM/JobInfoC.h"

#include <cstdint>
#include <vector>

namespace ODM
{
class DbDatabaseC;
}

namespace CV
{
// The working copy of one layer of a road data job while its stringlines are edited: the
// new centreline, the include flags and a new start chainage of the chainage line. Nothing
// reaches the job or the road computation until the edit-data controller stores it.
class EditDataModelC : public GUI::ModelC
{
public:
    struct StringlineItemC
    {
        std::uint32_t ulId = 0;
        StringC strName;
        bool bIncludedOrig = false;
        bool bIncluded = false;
        bool bChainageInfoValid = false;
        KRT::ValueC oStartChainageOrig;
        KRT::ValueC oStartChainage;
        bool bCentreline = false;
    };

    EditDataModelC(ODM::DbDatabaseC* poJobDatabase, const StringC& strJobName, long lJobSubKind);
    ~EditDataModelC() override;

    // The layer's centreline becomes the new centreline and the chainage line; the pages
    // shown and the chainage page's title come from the job-management configuration.
    void SetLayer(const GMP::RefCountPtrC<KRT::LayerC>& spLayer);
    GMP::RefCountPtrC<KRT::LayerC> GetLayer() const { return m_spLayer; }
    // One item per stringline of the layer, in the layer's order; made once.
    void CreateStringlineList();

    const StringC& GetChainagePageStr() const { return m_strChainagePageTitle; }
    bool IsLayerPageShown() const { return m_bLayerPageShown; }
    bool IsStringlineListCreated() const { return m_bListCreated; }
    std::uint32_t GetNewCentrelineId() const { return m_ulNewCentrelineId; }
    void SetNewCentrelineId(std::uint32_t ulId) { m_ulNewCentrelineId = ulId; }
    std::uint32_t GetChainageLineId() const { return m_ulChainageLineId; }
    void SetChainageLineId(std::uint32_t ulId) { m_ulChainageLineId = ulId; }

    std::uint16_t GetItemCount() const { return GUI::ListIteratorC::CountOf(m_vItems.size()); }
    // The first item of the stringline; false when none.
    bool FindItemIndex(std::uint32_t ulId, std::uint16_t& unIndex) const;
    // Each positional operation is false, and changes nothing, past the last item.
    bool GetItemId(std::uint16_t unIndex, std::uint32_t& ulId) const;
    bool GetItem(std::uint16_t unIndex, StringlineItemC& oItem) const;
    bool SetItemIncluded(std::uint16_t unIndex, bool bIncluded);
    bool SetItemCentreline(std::uint16_t unIndex, bool bCentreline);
    bool SetItemStartChainage(std::uint16_t unIndex, const KRT::ValueC& oChainage);

    ODM::DbDatabaseC* GetJobDatabase() const { return m_poJobDatabase; }
    const StringC& GetJobName() const { return m_strJobName; }
    long GetJobSubKind() const { return m_lJobSubKind; }
    unsigned long GetStorageDevice() const { return m_ulStorageDevice; }
    // The data job as the job management knows it; null until it was found.
    const ODM::JobInfoC* GetJobInfo() const { return m_bHasJobInfo ? &m_oJobInfo : nullptr; }
    void SetJobInfo(const ODM::JobInfoC& oJobInfo);
    // All layers of the road; not owned.
    void SetLayerCollection(KRT::LayerCollectionT* poLayers) { m_poLayers = poLayers; }
    KRT::LayerCollectionT* GetLayerCollection() const { return m_poLayers; }

private:
    StringC m_strJobName;
    ODM::DbDatabaseC* m_poJobDatabase;
    ODM::JobInfoC m_oJobInfo;
    bool m_bHasJobInfo = false;
    unsigned long m_ulStorageDevice = 2;
    long m_lJobSubKind;
    KRT::LayerCollectionT* m_poLayers = nullptr;
    GMP::RefCountPtrC<KRT::LayerC> m_spLayer;
    std::uint32_t m_ulNewCentrelineId = 0;
    std::uint32_t m_ulChainageLineId = 0;
    StringC m_strChainagePageTitle;
    bool m_bLayerPageShown = true;
    std::vector<StringlineItemC> m_vItems;
    bool m_bListCreated = false;
};
} // namespace CV
