#pragma once
#include "Common/StringC.h"
#include "GUI/ModelC.h"
#include "KRT/ChainageC.h"
#include "KRT/LoaderC.h"
#include "KRT/ValueC.h"

#include <cstdint>

namespace ODM
{
class DbConnectionC;
class DbDatabaseC;
} // namespace ODM

namespace CV
{
// One road job opened for viewing and editing: its own connection and job, the layers
// loaded from it, the layer chosen, a chainage on its centreline and the step of the
// view-data screens. The view-data model borrows the layers, so this model outlives it.
class ViewEditDataModelC : public GUI::ModelC
{
public:
    ViewEditDataModelC(const StringC& strJobName, long lJobSubKind, unsigned long ulDevice);
    ~ViewEditDataModelC() override;
    ViewEditDataModelC(const ViewEditDataModelC&) = delete;
    ViewEditDataModelC& operator=(const ViewEditDataModelC&) = delete;

    // False (told to the surveyor where the store refused) when the job is not open.
    bool OpenDatabase();
    // The job's layers into the collection; false when the job folder or the loader fails.
    bool LoadRoad();

    const StringC& GetJobName() const { return m_strJobName; }
    void SetJobName(const StringC& strName) { m_strJobName = strName; }
    long GetJobSubKind() const { return m_lJobSubKind; }
    unsigned long GetDevice() const { return m_ulDevice; }
    ODM::DbDatabaseC* GetDatabase() const { return m_pDatabase; }
    KRT::LayerCollectionT& GetLayerCollection() { return m_oLayers; }
    // Null (and the out pointer empty) when the index is beyond the layers.
    bool GetLayer(size_t nIndex, GMP::RefCountPtrC<KRT::LayerC>& spLayer) const;
    bool GetSelectedLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer) const;
    unsigned int GetSelectedLayerIndex() const { return m_unSelectedLayer; }
    void SetSelectedLayerIndex(unsigned int unIndex) { m_unSelectedLayer = unIndex; }
    const KRT::ChainageC& GetChainage() const { return m_oChainage; }
    void SetChainage(const KRT::ChainageC& oChainage) { m_oChainage = oChainage; }
    const KRT::ValueC& GetIncrement() const { return m_oIncrement; }
    void SetIncrement(const KRT::ValueC& oIncrement) { m_oIncrement = oIncrement; }
    // The unique id of the centreline the dialog showed last; 0 when none.
    std::uint32_t GetCentrelineKey() const { return m_ulCentrelineKey; }
    void SetCentrelineKey(std::uint32_t ulKey) { m_ulCentrelineKey = ulKey; }

private:
    StringC m_strJobName;
    long m_lJobSubKind;
    unsigned long m_ulDevice;
    ODM::DbDatabaseC* m_pDatabase = nullptr;
    ODM::DbConnectionC* m_pDbConnection = nullptr;
    KRT::LayerCollectionT m_oLayers;
    unsigned int m_unSelectedLayer = 0;
    KRT::ChainageC m_oChainage;
    KRT::ValueC m_oIncrement;
    std::uint32_t m_ulCentrelineKey = 0;
};
} // namespace CV
