/*
 * Gives the common frame for loading from a job: it creates the objects, has them filled and drops
 * them again on failure. LoadLayer relies on LoadLayerStringlines, which here refuses, as do
 * LoadLayers and LoadDtms, until a loader such as JobLoaderC supplies the reading.
 */
#include "KRT/LoaderC.h"

namespace KRT
{
bool LoaderC::LoadStringline(GMP::RefCountPtrC<StringlineC>& spStringline, ODM::DbDatabaseC* poDatabase,
                             const std::string& strJobPath, const ODM::DbFeatureC* poLineRecord, int nKind)
{
    spStringline = CreateStringline();
    if (spStringline && spStringline->LoadFromJob(poDatabase, strJobPath, poLineRecord, nKind))
    {
        return true;
    }
    // A line that was created but not loaded is let go, so false comes with a null pointer.
    spStringline.Release();
    return false;
}

bool LoaderC::LoadLayer(GMP::RefCountPtrC<LayerC>& spLayer, ODM::DbDatabaseC* poDatabase, const std::string& strJobPath,
                        const ODM::DbGenericResultC* poLayerRecord, bool)
{
    spLayer = CreateLayer();
    if (spLayer && LoadLayerStringlines(*spLayer, poDatabase, strJobPath, poLayerRecord))
    {
        return true;
    }
    spLayer.Release();
    return false;
}

bool LoaderC::LoadLayers(ODM::DbDatabaseC*, const std::string&, LayerCollectionT&, bool)
{
    return false;
}

bool LoaderC::LoadLayerStringlines(LayerC&, ODM::DbDatabaseC*, const std::string&, const ODM::DbGenericResultC*)
{
    return false;
}

bool LoaderC::LoadDtms(ODM::DbDatabaseC*, DtmCollectionT&)
{
    return false;
}

GMP::RefCountPtrC<LayerC> LoaderC::CreateLayer()
{
    return GMP::RefCountPtrC<LayerC>(new LayerC);
}

GMP::RefCountPtrC<StringlineC> LoaderC::CreateStringline()
{
    return GMP::RefCountPtrC<StringlineC>(new StringlineC);
}

GMP::RefCountPtrC<DtmC> LoaderC::CreateDtm()
{
    return GMP::RefCountPtrC<DtmC>(new DtmC);
}

// Builds no list; the result only tells whether a database was given.
bool LoaderC::CreateIndexPointList(ODM::DbDatabaseC* poDatabase, const std::string&)
{
    return poDatabase != nullptr;
}
} // namespace KRT
