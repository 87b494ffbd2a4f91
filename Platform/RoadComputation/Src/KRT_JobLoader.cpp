/*
 * Fills layers, stringlines and terrain models from a job, with RoadJobReaderC reading the records
 * and StringlineBuilderC turning them into curves. LoadLayers calls LoadLayer for each record,
 * which in turn needs LoadLayerStringlines for the members, and that uses LoadStringline for each
 * line. A line or layer that fails is left out and the rest still load. Terrain models come in two
 * stages: LoadDtms hands out names and ids, and ReadTriangles later opens the job again for the
 * triangles.
 */
#include "KRT/JobLoaderC.h"

#include "KRT/RoadJobLayout.h"
#include "KRT/RoadJobReaderC.h"
#include "KRT/StringlineBuilderC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

namespace KRT
{
namespace RJL = RoadJobLayout;

bool JobLoaderC::LoadStringline(GMP::RefCountPtrC<StringlineC>& spStringline, ODM::DbDatabaseC* poDatabase,
                                const std::string& strJobPath, const ODM::DbFeatureC* poLineRecord, int nKind)
{
    // Released before the checks, so a caller who gets false holds a null pointer and not the line
    // of an earlier call.
    spStringline.Release();
    if (!poDatabase || !poLineRecord)
        return false;
    RoadJobReaderC::StringlineS oLine;
    if (!RoadJobReaderC::ReadStringline(*poDatabase, *poLineRecord, oLine))
        return false;
    spStringline = CreateStringline();
    if (spStringline && StringlineBuilderC::Build(oLine, *spStringline))
    {
        spStringline->SetJobDatabase(poDatabase);
        return true;
    }
    spStringline.Release();
    return false;
}

// True means that there was a database to search, not that every layer loaded. Layers are added to
// what oLayers already holds.
bool JobLoaderC::LoadLayers(ODM::DbDatabaseC* poDatabase, const std::string& strJobPath, LayerCollectionT& oLayers,
                            bool bFlag)
{
    if (!poDatabase)
        return false;
    for (const ODM::DbGenericResultC& oRecord : RoadJobReaderC::FindLayerRecords(*poDatabase))
    {
        GMP::RefCountPtrC<LayerC> spLayer;
        if (LoadLayer(spLayer, poDatabase, strJobPath, &oRecord, bFlag))
            oLayers.AddItem(spLayer);
    }
    return true;
}

bool JobLoaderC::LoadLayerStringlines(LayerC& oLayer, ODM::DbDatabaseC* poDatabase, const std::string& strJobPath,
                                      const ODM::DbGenericResultC* poLayerRecord)
{
    if (!poDatabase || !poLayerRecord)
        return false;
    // One read of the job for all its lines, not one for each statement.
    ODM::DbTransactionC oRead;
    oRead.Begin(0);
    const RoadJobReaderC::LayerS oData = RoadJobReaderC::ReadLayer(*poLayerRecord);
    oLayer.SetName(oData.strName);
    oLayer.SetDbId(poLayerRecord->GetId());
    for (const RoadJobReaderC::LayerLineS& oMember : oData.vecLines)
    {
        ODM::DbFeatureC oFeature;
        if (!UTL_VERIFY(poDatabase->LoadFeature(ODM::DbObjectC(poDatabase, ODM::OK_Feature, oMember.ulId), oFeature)))
            continue;
        GMP::RefCountPtrC<StringlineC> spStringline;
        if (!LoadStringline(spStringline, poDatabase, strJobPath, &oFeature, 0) || !spStringline)
            continue;
        spStringline->SetInLayerSurface(oMember.nRole == RJL::ROLE_Included);
        spStringline->SetIncluded(oMember.nRole == RJL::ROLE_Included);
        oLayer.AddStringline(spStringline);
    }
    // Set only when that line was really added, so a centreline that failed to load is not named.
    // The id is cut to 32 bits just as the builder cuts each line's unique id, or the two would
    // not compare.
    if (oLayer.GetStringlineById(static_cast<std::uint32_t>(oData.ulCentrelineId)))
        oLayer.SetCentrelineId(static_cast<std::uint32_t>(oData.ulCentrelineId));
    oRead.Commit();
    return true;
}

bool JobLoaderC::LoadDtms(ODM::DbDatabaseC* poDtmDatabase, DtmCollectionT& oDtms)
{
    if (!poDtmDatabase)
        return false;
    // Kept by value in each triangle source, which runs after this call and opens the job from it
    // instead of using poDtmDatabase.
    const ODM::JobInfoC oJob = poDtmDatabase->GetJobInfo();
    for (RoadJobReaderC::TerrainModelS& oModel : RoadJobReaderC::ReadTerrainModelNames(*poDtmDatabase))
    {
        GMP::RefCountPtrC<DtmC> spDtm = CreateDtm();
        if (!spDtm)
            return false;
        spDtm->SetName(oModel.strName.ToUtf8());
        spDtm->SetId(static_cast<std::uint32_t>(oModel.ulId));
        // A job of many large models lists them at once; a model's triangles are read
        // from the job when they are first needed.
        spDtm->SetTriangleSource([oJob, oModel](DtmC& oDtm) mutable { ReadTriangles(oJob, oModel, oDtm); });
        oDtms.AddItem(spDtm);
    }
    return true;
}

void JobLoaderC::ReadTriangles(const ODM::JobInfoC& oJob, RoadJobReaderC::TerrainModelS& oModel, DtmC& oDtm)
{
    try
    {
        // Declared before the database that uses it, so it is destroyed after it. Both are gone
        // before the triangles are built.
        ODM::DbConnectionC oConnection;
        oConnection.Open(oJob.GetDevice());
        ODM::DbDatabaseC oDatabase(&oConnection);
        oDatabase.OpenJob(oJob, ODM::DbDatabaseC::OM_Read);
        if (!RoadJobReaderC::ReadTerrainModelData(oDatabase, oModel))
            return;
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Error, "the terrain model %s cannot be read (%ld): %s\n", oDtm.GetName().c_str(),
                oError.GetCode(), oError.GetText());
        return;
    }
    for (const auto& anFace : oModel.vecFaces)
    {
        // The indices need no check here: ReadTerrainModelData returns true only when each one is
        // below the number of points.
        const auto& a = oModel.vecPoints[anFace[0]];
        const auto& b = oModel.vecPoints[anFace[1]];
        const auto& c = oModel.vecPoints[anFace[2]];
        // A triangle without area in plan carries no terrain; the model goes on without it.
        oDtm.AddTriangle(GMP::Point3DC(a[0], a[1], a[2]), GMP::Point3DC(b[0], b[1], b[2]),
                         GMP::Point3DC(c[0], c[1], c[2]));
    }
}
} // namespace KRT
