#pragma once
#include "KRT/LoaderC.h"
#include "KRT/RoadJobReaderC.h"
#include "ODM/JobInfoC.h"

namespace KRT
{
// The library's loading of road jobs, data-job lines and DTM jobs as KRT/RoadJobLayout.h
// lays them down. It makes every object through the Create operations and loads layers
// and stringlines through the virtual Load operations, so a loader derived from it (the
// road application's) changes all of them. Database failures throw ODM::DbErrorC.
class JobLoaderC : public LoaderC
{
public:
    // The record is a feature of the job: a stringline of a road job or a line of a data
    // job. The kind is handed on to derived loaders and not read here.
    bool LoadStringline(GMP::RefCountPtrC<StringlineC>& spStringline, ODM::DbDatabaseC* poDatabase,
                        const std::string& strJobPath, const ODM::DbFeatureC* poLineRecord, int nKind) override;
    bool LoadLayers(ODM::DbDatabaseC* poDatabase, const std::string& strJobPath, LayerCollectionT& oLayers,
                    bool bFlag) override;
    // Names the layer, loads every member stringline (an excluded one out of the
    // layer's surface and not included) and sets its centreline.
    bool LoadLayerStringlines(LayerC& oLayer, ODM::DbDatabaseC* poDatabase, const std::string& strJobPath,
                              const ODM::DbGenericResultC* poLayerRecord) override;
    // The models by name; each one's triangles are read from the job on first use.
    bool LoadDtms(ODM::DbDatabaseC* poDtmDatabase, DtmCollectionT& oDtms) override;

private:
    static void ReadTriangles(const ODM::JobInfoC& oJob, RoadJobReaderC::TerrainModelS& oModel, DtmC& oDtm);
};
} // namespace KRT
