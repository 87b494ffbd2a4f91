#pragma once
#include "CV_RoadBaseMapController.h"

namespace GUI
{
class BaseCtrlC;
}

namespace CV
{
struct RoadMapMeasDataC;
class SetoutModelC;

// The map page of the measuring screen: the measured position, the lines from it to the
// centreline and the second line and the design point follow every change of the active
// set-out model, in plan and cross section (and a profile for the add-ons); the task's
// lines are highlighted and the measurement and data jobs' points shown. The view chosen
// is kept per set-out method. Other map pages and the add-ons derive from it: the order
// of its virtual operations is an interface between libraries.
class RoadMapMeasControllerC : public RoadBaseMapControllerC
{
public:
    static constexpr long MAP_DLG_ID = 23;
    static constexpr long LID_PointsMeasJob = 8;
    static constexpr long LID_PointsDataJob = 9;

    explicit RoadMapMeasControllerC(ODM::DbDatabaseC* poRoadJobDatabase);
    ~RoadMapMeasControllerC() override;

    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    bool CentreMap(long lFlag) override;
    void OnRoadConfigEvent(long lCode, long lParameter) override;
    void AddMapCtrls() override;
    void GetCentrelineIdentity(ElementIdentityC& oIdentity) override;
    void GetChainage(KRT::ChainageC& oChainage) override;
    void GetSelectedLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer) override;
    int GetSelectedLayerIndex() override;
    size_t GetLayerCount() override;
    void InitPlotViewTypes() override;
    void ActivatePlotView() override;
    void HighlightLines(bool bForce) override;

    virtual bool IsValidChainage(const KRT::ChainageC& oChainage);
    virtual void OnModelItemChanged(long lItemId, long lParameter);
    virtual void UpdateTrackingObjects();
    virtual void GetDefinedPoint(GMP::RefCountPtrC<GMP::Point3DC>& spPoint);
    virtual bool LoadPlotViewType();
    virtual bool SavePlotViewType();

    // The page's controls by kind: 1 the delta panel; null for another kind.
    static GUI::BaseCtrlC* CreateMapCtrl(int nKind);

private:
    // The views the active method may show.
    static unsigned short AllowedViewsForMethod();
    void UpdateDtmLayer(ABL::MapDialogC& oMapDialog, SetoutModelC& oSetoutModel);
    void UpdatePlanObjects(ABL::TrackLayerC& oTrack, ABL::MapDialogC& oMapDialog, SetoutModelC& oModel);
    void UpdateProfileTarget(ABL::TrackLayerC& oTrack, SetoutModelC& oModel);
    void ShowWholeCrossSection();
    void ShowDefinedPeg();

    RoadMapMeasDataC* m_poMeasData;
};
} // namespace CV
