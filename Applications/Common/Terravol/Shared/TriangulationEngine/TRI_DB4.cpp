/*
 * Copies a triangulation into an in-memory terrain model and writes that model to the job database
 * under one feature, all within a single transaction. StoreTerrainModel frames the work with its
 * start and end events and translates database errors, while WriteModel does the rest. The order
 * there matters: the name is looked up first, an old feature is deleted or the store refused, the
 * new feature is created, and the triangles are gathered before their blocks are written. Only the
 * transaction's End, the last step, completes the store.
 */
#include "TRI_DB4.h"
#include <algorithm>
#include "ABL/DbContextC.h"
#include "GMP/RefCountPtrC.h"
#include "GMP/TerrainModelC.h"
#include "KRT/RoadJobLayout.h"
#include "KRT/TerrainModelBlocksC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbQueryC.h"
#include "ODM/DbTransactionC.h"
#include "TRI_Error.h"
#include "UTL/Report.h"

namespace TRI
{
namespace
{
constexpr long CLASS_CODE = 1;
constexpr long STATE_CODE = 1;
constexpr int EVT_StoreStarted = 8;
constexpr int EVT_TriangleStored = 9;
constexpr int EVT_TrianglesDone = 10;
constexpr int EVT_StoreEnded = 11;

// The store reports through the triangulation's own event handler, which the triangulation
// keeps to itself and its kind.
class EventSourceC : public TriangulationC
{
public:
    static void Send(const TriangulationC& oTriangulation, int nCode)
    {
        // Notify is named through the derived class because access to a protected member is
        // checked against that class. The pointer still has the base class's type, so it can be
        // called on a triangulation that is not an EventSourceC.
        static constexpr void (TriangulationC::*s_pfnNotify)(int) const = &EventSourceC::Notify;
        (oTriangulation.*s_pfnNotify)(nCode);
    }
};

GMP::Point3DC CornerOf(const NodeC& oNode, bool bPointIds)
{
    GMP::Point3DC oPoint(oNode.GetX(), oNode.GetY(), oNode.GetZ());
    if (bPointIds)
    {
        oPoint.SetPointId(oNode.GetTag());
    }
    return oPoint;
}

// Every step-th triangle sends a progress event: about one hundred in all.
size_t ProgressStep(size_t nTriangles) { return std::max<size_t>(1, nTriangles / 100); }

void WriteModel(const StringC& strName, ODM::DbDatabaseC& oDatabase, const TriangulationC& oTriangulation,
                bool bOverwrite, bool bPointIds, bool bExtended, const ODM::DbVariantC* poAttributeInfo,
                const ODM::DbVariantC* poSensorInfo)
{
    ODM::DbTransactionC oTransaction;
    ABL::DbContextC oContext(&oDatabase, 3);
    oTransaction.Begin(1, 0);
    ODM::DbQueryC oQuery(&oDatabase, 1);
    ODM::DbFilterC oFilter(0, 5);
    ODM::DbResultC oResult;
    oQuery.SetResult(&oResult);
    ODM::DbFeatureC oPattern;
    oPattern.SetName(strName);
    oPattern.SetTypeCode(KRT::RoadJobLayout::FEATURE_TYPE_TERRAIN_MODEL);
    if (oQuery.FindFirst(oResult, oPattern, oFilter, 1, 0))
    {
        if (!bOverwrite)
        {
            oTransaction.Abort();
            // This is not a database error, so it passes the handler in StoreTerrainModel
            // unchanged and the caller sees kind 20005.
            throw LogicalErrorC(20005);
        }
        // Deleted in the transaction that writes the new model: a failed write keeps it.
        oResult.GetFeatureRef().DeleteFeature();
    }
    GMP::RefCountPtrC<GMP::TerrainModelC> oTMPtr(new GMP::TerrainModelC());
    ODM::DbFeatureC oFeature;
    oFeature.SetCreationTime(0.0);
    oFeature.SetName(strName);
    oFeature.SetClassCode(CLASS_CODE);
    oFeature.SetTypeCode(KRT::RoadJobLayout::FEATURE_TYPE_TERRAIN_MODEL);
    oFeature.SetStateCode(STATE_CODE);
    oFeature.SetFlags(0, 0);
    if (poAttributeInfo != nullptr)
    {
        oFeature.SetAttributeInfo(*poAttributeInfo);
    }
    if (poSensorInfo != nullptr)
    {
        oFeature.SetSensorInfo(*poSensorInfo);
    }
    const ODM::DbFeatureRefC oFeatureRef = oDatabase.CreateFeature(oFeature);
    const std::vector<TrigC*>& vecTrigs = oTriangulation.GetTrigs();
    // The step is at least 1, which keeps the remainder below defined for small sets. With 250
    // triangles it is 2 and 125 events are sent; with 50 it is 1 and each triangle sends one.
    const size_t nStep = ProgressStep(vecTrigs.size());
    size_t nCounter = 0;
    for (const TrigC* poTrig : vecTrigs)
    {
        // The count is tested before it is raised, so the first triangle always reports.
        if (nCounter++ % nStep == 0)
        {
            EventSourceC::Send(oTriangulation, EVT_TriangleStored);
        }
        const GMP::Triangle3DC oTriangle(CornerOf(*poTrig->GetN1(), bPointIds), CornerOf(*poTrig->GetN2(), bPointIds),
                                         CornerOf(*poTrig->GetN3(), bPointIds));
        // A negative result means the model did not take the triangle. The error thrown here
        // carries the same kind as a refusal by the job, but unlike RefusedByJob it leaves an
        // assertion report.
        if (oTMPtr->AddTriangle(oTriangle) < 0)
        {
            throw RuntimeErrorC(30006);
        }
    }
    EventSourceC::Send(oTriangulation, EVT_TrianglesDone);
    if (oFeatureRef.IsNull())
    {
        UTL_ASSERT_TEXT("!oFeatureRef.IsNull()");
    }
    if (!oFeatureRef.IsInDB())
    {
        UTL_ASSERT_TEXT("oFeatureRef.IsInDB()");
    }
    oFeature.SetModificationTime(0.0);
    // Tested only after the name check and the triangle loop, so an existing model without
    // bOverwrite gives 20005 rather than 20011.
    if (bExtended)
    {
        throw LogicalErrorC(20011);
    }
    // Until here the triangles exist only in the in-memory model; this call hands them to the
    // database.
    KRT::TerrainModelBlocksC::Write(oDatabase, oFeatureRef.GetObject(), *oTMPtr);
    oTransaction.End();
}
} // namespace

void StoreTerrainModel(const StringC& strName, ODM::DbDatabaseC& oDatabase, const TriangulationC& oTriangulation,
                       bool bOverwrite, bool bPointIds, bool bExtended, const ODM::DbVariantC* poAttributeInfo,
                       const ODM::DbVariantC* poSensorInfo)
{
    EventSourceC::Send(oTriangulation, EVT_StoreStarted);
    try
    {
        WriteModel(strName, oDatabase, oTriangulation, bOverwrite, bPointIds, bExtended, poAttributeInfo,
                   poSensorInfo);
    }
    catch (const ODM::DbErrorC&)
    {
        throw RuntimeErrorC::RefusedByJob();
    }
    // Reached only on success: a handler that saw the start event gets no end event when the store
    // throws.
    EventSourceC::Send(oTriangulation, EVT_StoreEnded);
}
} // namespace TRI
