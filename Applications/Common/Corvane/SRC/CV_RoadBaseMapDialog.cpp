/*
 * Builds the layer stack of a road map and keeps the active road configuration's draw-all-layers
 * value equal to the dialog's. The constructor settles the base map's database first, then adds
 * layers for whichever jobs are present, and finally copies the setting into the configuration.
 * Later changes of the map settings take the same route but are also announced to the
 * configuration's observers.
 */
#include "CV_RoadBaseMapDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLMap/CadLayerC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/TrackLayerC.h"
#include "CV_ConfigContainer.h"
#include "CV_DbLineLayer.h"
#include "CV_GeneralRoutines.h"
#include "CV_JobSelectionInfo.h"
#include "CV_RoadBaseMapController.h"
#include "CV_RoadConfigModel.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
// SHIFT F4 belongs to the framework's map and is not offered on the road maps.

ODM::DbDatabaseC* MapDatabase(ODM::DbDatabaseC* poRoadJobDatabase)
{
    // The base class needs its database before the constructor body runs, so the choice is made in
    // a free function that the initialiser list can call. Without a road job the current data
    // job's database is passed on.
    if (poRoadJobDatabase != nullptr)
    {
        return poRoadJobDatabase;
    }
    return ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob);
}

// A layer the dialog refuses is still the caller's, so it is deleted here and the failed call
// reported. Callers pass a new layer straight in and must not keep the pointer, which may already
// be gone on return.
void AddOrReport(ABL::MapDialogC& oDialog, GUI::LayerC* poLayer, const char* pszText)
{
    if (!oDialog.AddLayer(poLayer))
    {
        delete poLayer;
        UTL_ASSERT_TEXT(pszText);
    }
}
} // namespace

RoadBaseMapDialogC::RoadBaseMapDialogC(ODM::DbDatabaseC* poRoadJobDatabase, long eMapSelection)
    : ABL::MapDialogC(eMapSelection, MapDatabase(poRoadJobDatabase))
{
    const JobSelectionInfoC* poJobs = JobSelectionInfoC::Instance();
    ODM::DbDatabaseC* poCadDatabase = poJobs->GetDataJobDatabase();
    // With neither job open the CAD layer is left out without a report, as that is an acceptable
    // state.
    if (poCadDatabase == nullptr)
    {
        poCadDatabase = poJobs->GetMeasJobDatabase();
    }
    if (poCadDatabase != nullptr)
    {
        AddOrReport(*this, new ABL::CadLayerC(RoadBaseMapControllerC::LID_CAD, poCadDatabase),
                    "AddLayer(new ABL::CadLayerC(RoadBaseMapControllerC::LID_CAD, poCadDatabase))");
    }
    if (poRoadJobDatabase != nullptr)
    {
        AddOrReport(*this, new DbLineLayerC(RoadBaseMapControllerC::LID_DbLine, poRoadJobDatabase),
                    "AddLayer(new DbLineLayerC(RoadBaseMapControllerC::LID_DbLine, poRoadJobDatabase))");
    }
    ODM::DbDatabaseC* pDataJob = poJobs->GetDataJobDatabase();
    // The same layer class serves both jobs; the separate ids, 2 for the road job and 7 for the
    // data job, let a lookup tell them apart.
    if (IsDataJobLineMethod() && pDataJob != nullptr)
    {
        AddOrReport(*this, new DbLineLayerC(RoadBaseMapControllerC::LID_DataJobLines, pDataJob),
                    "AddLayer(new DbLineLayerC(RoadBaseMapControllerC::LID_DataJobLines, pDataJob))");
    }
    AddOrReport(*this, new ABL::GraphicsLayerC(RoadBaseMapControllerC::LID_Graphics),
                "AddLayer(new ABL::GraphicsLayerC(RoadBaseMapControllerC::LID_Graphics))");
    AddOrReport(*this, new ABL::TrackLayerC(RoadBaseMapControllerC::LID_Track),
                "AddLayer(new ABL::TrackLayerC(RoadBaseMapControllerC::LID_Track))");
    if (RoadConfigModelC* poConfig = ConfigContainerC::Instance()->GetActiveRoadConfigModel())
    {
        // Only stored, not announced, unlike a later change in OnMapSettingsChanged.
        poConfig->SetAllLayers(GetAllLayers());
    }
    else
    {
        UTL_ASSERT_TEXT("false");
    }
}

void RoadBaseMapDialogC::OnMapSettingsChanged()
{
    RoadConfigModelC* poConfig = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Stored before the notification, so an observer that reads the configuration in its handler
    // finds the new value.
    poConfig->SetAllLayers(GetAllLayers());
    poConfig->GetSubject()->Notify(RCC_AllLayers, 0);
}

void RoadBaseMapDialogC::Activate()
{
    SetMode(0);
    ABL::MapDialogC::Activate();
    EnableFunctionKey(GUI::FKEY_SHIFT_F4, false);
}
} // namespace CV
