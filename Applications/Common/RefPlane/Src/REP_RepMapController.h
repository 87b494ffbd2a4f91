#pragma once
#include "GUI/ControllerC.h"

namespace ABL
{
class DbPointLayerC;
class MapDialogC;
class TrackLayerC;
} // namespace ABL
namespace GMP
{
class Point3DC;
}
namespace GUI
{
class LayerC;
class ModelC;
class MultiTextValueCtrlC;
} // namespace GUI
namespace ODM
{
class DbDatabaseC;
}

namespace REP
{
class REP_PlaneC;
class RefPlaneModelC;
struct OffsetResultS;

// The maps of the application: the job's lines and areas, its points and the points of
// the task, as each map wants them, and the switch between the plan and the view onto
// the plane (map key KEY_SwitchView), which is remembered from one run to the next. A map
// in the view onto the plane fits itself (map key KEY_FitResults) when first shown after
// each activation.
class RepMapControllerC : public GUI::ControllerC
{
public:
    // Layer kinds of the hooks.
    enum LayerKindE : int
    {
        LK_Tracking = 0,
        LK_AllPoints = 1,
        LK_SurveyPoints = 2,
        LK_LinesAndAreas = 3,
    };
    enum LayerIdE : long
    {
        LID_AllPoints = 1,
        LID_Lines = 2,
        LID_Areas = 3,
        LID_Track = 4,
        LID_SurveyPoints = 5,
        LID_Cad = 6,
    };
    static constexpr long KEY_GROUP = 10;
    static constexpr long KEY_FitResults = 100;
    static constexpr long KEY_SwitchView = 204;
    // A point layer whose option is this can be picked from.
    static constexpr int OPTION_Selectable = 1;

    // The line under the map with a point's distance and height difference from the plane.
    static constexpr long LINE_Offsets = 1;

    // No map dialog of its own for the id -1.
    RepMapControllerC(long lDlgId, GUI::ModelC* poModel);
    // A map of the application's own, on its model.
    RepMapControllerC(long lDlgId, RefPlaneModelC* poApplModel);

    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;

    ABL::MapDialogC* GetMapDialog() const { return m_poMapDialog; }
    // The map of a controller without one of its own: a page of a dialog it shows.
    void SetMapDialog(ABL::MapDialogC* poMapDialog);
    bool IsPlaneView() const { return m_bPlaneView; }
    // Plan or onto the plane; a plane that cannot be shown leaves the plan.
    void SwitchView(bool bOn);
    bool CanApplyPlaneView();
    // Shows the map onto the plane while the view is on; false when the plane cannot be.
    bool ApplyPlaneView();
    // The application model, also behind a plane-definition model; null for another.
    RefPlaneModelC* GetRefPlaneModel() const;
    // The plane the view looks onto: the application's active plane here.
    virtual bool GetPlane(REP_PlaneC& oPlane);

protected:
    virtual bool IsLayerWanted(int nKind) const = 0;
    virtual ODM::DbDatabaseC* GetDatabase() const = 0;
    virtual int GetPointLayerOption(int /*nKind*/) const { return 0; }
    virtual bool IsLayerVisible(int /*nKind*/) const { return true; }
    virtual bool IsLayerActive(int /*nKind*/) const { return true; }
    virtual void OnLayersCreated() {}
    // Each time the map is shown, before the first update after an activation.
    virtual void OnDialogShown() {}
    // The first showing after an activation, onto the plane, fits the view.
    void OnControllerUpdate();
    // Adds the line of the offsets under the map.
    void CreateInfoCtrl();
    // An offset without value empties its place.
    void SetInfoValues(const OffsetResultS& oDistance, const OffsetResultS& oHeight);

    ABL::DbPointLayerC* m_poSurveyPtAllLayer = nullptr;
    ABL::DbPointLayerC* m_poSurveyPtLayer = nullptr;
    ABL::TrackLayerC* m_poTrackLayer = nullptr;

private:
    void CreateMapDialog(long lDlgId);
    void OnMapShown();
    ABL::DbPointLayerC* AddPointLayer(long lId, int nKind);
    void AddLayerOfKind(GUI::LayerC* poLayer, int nKind, const char* pszAssertion);
    // The view's origin, viewing direction and up direction; false when the plane has none.
    bool GetPlaneViewAxes(GMP::Point3DC& oOrigin, GMP::Point3DC& oView, GMP::Point3DC& oUp);

    RefPlaneModelC* m_poApplModel = nullptr;
    ABL::MapDialogC* m_poMapDialog = nullptr;
    GUI::MultiTextValueCtrlC* m_poInfoCtrl = nullptr;
    bool m_bPlaneView = false;
    bool m_bUpdated = false;
};
} // namespace REP
