/*
 * Puts the lines and CAD data of the road task's jobs on a COGO map. The task's middle line is
 * fetched once and offered to both line layers, and the layer whose job it comes from selects it.
 * A layer the map refuses is reported and deleted, and the remaining ones are still tried.
 */
#include "CV_CogoMapLayers.h"

#include "ABLMap/CadLayerC.h"
#include "ABLMap/DbFeatureExtentC.h"
#include "ABLMap/DbFeatureMapItemC.h"
#include "ABLMap/MapDialogC.h"
#include "CV_ConfigContainer.h"
#include "CV_DbLineLayer.h"
#include "CV_ElementIdentity.h"
#include "CV_JobSelectionInfo.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadStringline.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
// The task's middle line, when the task has one from a job.
const RoadStringlineC* TaskMiddleLine(GMP::RefCountPtrC<KRT::StringlineC>& spLine)
{
    const ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    poObjWizModel->GetSelectedStringline(spLine, ObjectWizardModelC::LINE_Mid);
    // The returned raw pointer refers to the object held by spLine, so it is valid as long as the
    // caller keeps spLine unchanged. A stringline of another type, or none, gives null, which
    // later means no highlight.
    return dynamic_cast<const RoadStringlineC*>(spLine.Get());
}

// A line layer of the job, the middle line highlighted when it comes from there.
void AddLineLayer(ABL::MapDialogC& oMap, long lLayerId, ODM::DbDatabaseC* poJob, const RoadStringlineC* poMiddle,
                  ElementIdentityC::SourceE eSource)
{
    auto* poDbLineLayer = new DbLineLayerC(lLayerId, poJob);
    if (!oMap.AddLayer(poDbLineLayer))
    {
        UTL_ASSERT_TEXT("AddLayer(poDbLineLayer)");
        // A refused layer still belongs to this function; after a successful AddLayer it must not
        // be deleted here.
        delete poDbLineLayer;
        return;
    }
    GUI::MapItemCollectionC& oRoadSelection = poDbLineLayer->GetRoadSelection();
    oRoadSelection.Clear();
    // The unique id is resolved in poJob, so it has meaning just for the job the line came from.
    // For example, a middle line with source SD_DataJob is selected on layer 3 and skipped on
    // layer 2.
    if (poMiddle != nullptr && poMiddle->GetSource() == eSource)
    {
        const ABL::DbFeatureExtentC oFeatureExtent(poJob);
        oRoadSelection.AddItem(GUI::MapItemCollectionC::ItemPtrT(
            new ABL::DbFeatureMapItemC(oFeatureExtent.CreateRefForUniqueId(poMiddle->GetUniqueId()))));
    }
}
} // namespace

void AddCogoDesignLayers(ABL::MapDialogC& oMap)
{
    // Declared here and not in the helper, so that the stringline behind poMiddle lives until both
    // line layers are built.
    GMP::RefCountPtrC<KRT::StringlineC> spLine;
    const RoadStringlineC* poMiddle = TaskMiddleLine(spLine);
    const JobSelectionInfoC* poJobs = JobSelectionInfoC::Instance();
    if (ODM::DbDatabaseC* poAlignDb = poJobs->GetAlignJobDatabase())
    {
        AddLineLayer(oMap, LAYERID_ALIGNLINES, poAlignDb, poMiddle, ElementIdentityC::SD_RoadJob);
    }
    ODM::DbDatabaseC* poControlDb = poJobs->GetDataJobDatabase();
    if (poControlDb == nullptr)
    {
        // Layers 3 and 4 both read the data job, so without it neither is added; layer 2 may
        // already be on the map.
        return;
    }
    AddLineLayer(oMap, LAYERID_CTLLINES, poControlDb, poMiddle, ElementIdentityC::SD_DataJob);
    auto* poCadLayer = new ABL::CadLayerC(LAYERID_CAD, poControlDb);
    if (!oMap.AddLayer(poCadLayer))
    {
        UTL_ASSERT_TEXT("AddLayer(new ABL::CadLayerC(LAYERID_CAD, poControlDb))");
        delete poCadLayer;
    }
}
} // namespace CV
