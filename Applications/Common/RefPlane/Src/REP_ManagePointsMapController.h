#pragma once
#include "REP_RepMapController.h"

namespace REP
{
class DefineReferencePlaneModelC;

// The map of the plane being defined: the job's lines, areas and points drawn inactive,
// and the defining points in use, its one active layer; the view onto the plane looks
// onto the plane they fit. Map key KEY_FitResults fits the view to those points.
class ManagePointsMapControllerC : public RepMapControllerC
{
public:
    static constexpr long DLG_Map = 5;

    explicit ManagePointsMapControllerC(DefineReferencePlaneModelC* poModel);

    void Setup() override;
    bool GetPlane(REP_PlaneC& oPlane) override;
    void FitResults();

protected:
    bool IsLayerWanted(int nKind) const override;
    bool IsLayerActive(int nKind) const override;
    ODM::DbDatabaseC* GetDatabase() const override;
    // The defining points in use as they are now; a plane they no longer define leaves the
    // view onto it.
    void OnDialogShown() override;

private:
    DefineReferencePlaneModelC* GetPlaneModel() const;
};
} // namespace REP
