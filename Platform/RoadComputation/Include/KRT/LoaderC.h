#pragma once
#include "GMP/RefCountPtrC.h"
#include "KRT/CollectionC.h"
#include "KRT/DtmC.h"
#include "KRT/LayerC.h"
#include "KRT/StringlineC.h"
#include <string>

namespace ODM
{
class DbDatabaseC;
class DbFeatureC;
class DbGenericResultC;
} // namespace ODM

namespace KRT
{
using LayerCollectionT = CollectionC<GMP::RefCountPtrC<LayerC>>;
using DtmCollectionT = CollectionC<GMP::RefCountPtrC<DtmC>>;

// Brings a road design from a job into the library. Every layer, stringline and terrain
// model is made through the Create operations and filled through the Load operations, so
// a derived loader's overrides apply to all of them. Reading the job belongs to the derived
// loader: the base operations read nothing and answer false (the out object stays null).
// Database failures throw ODM::DbErrorC.
class LoaderC
{
public:
    LoaderC() = default;
    LoaderC(const LoaderC&) = default;
    LoaderC& operator=(const LoaderC&) = default;
    virtual ~LoaderC() = default;

    virtual bool LoadStringline(GMP::RefCountPtrC<StringlineC>& spStringline, ODM::DbDatabaseC* poDatabase,
                                const std::string& strJobPath, const ODM::DbFeatureC* poLineRecord, int nKind);
    virtual bool LoadLayer(GMP::RefCountPtrC<LayerC>& spLayer, ODM::DbDatabaseC* poDatabase, const std::string& strJobPath,
                           const ODM::DbGenericResultC* poLayerRecord, bool bFlag);
    // Fills the collection with the layers of the road job.
    virtual bool LoadLayers(ODM::DbDatabaseC* poDatabase, const std::string& strJobPath, LayerCollectionT& oLayers,
                            bool bFlag);
    // The stringlines of one layer record into a layer.
    virtual bool LoadLayerStringlines(LayerC& oLayer, ODM::DbDatabaseC* poDatabase, const std::string& strJobPath,
                                      const ODM::DbGenericResultC* poLayerRecord);
    virtual bool LoadDtms(ODM::DbDatabaseC* poDtmDatabase, DtmCollectionT& oDtms);
    virtual GMP::RefCountPtrC<LayerC> CreateLayer();
    virtual GMP::RefCountPtrC<StringlineC> CreateStringline();
    virtual GMP::RefCountPtrC<DtmC> CreateDtm();

    // Builds the index of the job's points that the loading reads; run once before
    // LoadLayers. The base has no index to build.
    bool CreateIndexPointList(ODM::DbDatabaseC* poDatabase, const std::string& strJobPath);
};
} // namespace KRT
