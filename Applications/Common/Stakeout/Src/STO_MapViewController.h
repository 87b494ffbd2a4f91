#pragma once
#include "ABLMap/MapGraphicsDataC.h"
#include "ABLMap/TrackLayerC.h"
#include "GMP/Point3DC.h"
#include "GMP/RefCountPtrC.h"
#include "GMP/SpatialReferenceC.h"
#include "GUI/ControllerC.h"

namespace ABL
{
class DbDtmLayerC;
class MapDialogC;
} // namespace ABL
namespace ODM
{
class DbDatabaseC;
} // namespace ODM

namespace STO
{
class MapViewControllerDataC;
class StakeoutModelC;

// The map side of every stake-out controller: it fills the map page with the jobs'
// layers, the design point (the peg) and the current position (the target) with an arrow
// towards the design point, shows the plan distance and the cut or fill on the map, and
// turns a point picked on the map into the point to stake. The order of the virtual
// operations is an interface between libraries: the sensors' controllers inherit it.
class MapViewControllerC : public GUI::ControllerC
{
public:
    // The map page's layers.
    static constexpr long LID_Points = 1;
    static constexpr long LID_Lines = 2;
    static constexpr long LID_Areas = 3;
    static constexpr long LID_Graphics = 4;
    static constexpr long LID_Track = 5;
    static constexpr long LID_Cad = 6;
    static constexpr long LID_Dtm = 7;
    // A DTM layer shows the terrain model the heights come from, not every model of the DTM
    // job; without a current model, or on a layer not shown, it is left as it is.
    static void ShowCurrentDtmOnly(ABL::DbDtmLayerC& oLayer);
    static constexpr long LID_MeasPoints = 10;
    static constexpr long LID_MeasLines = 11;
    static constexpr long LID_MeasAreas = 12;
    static constexpr long LID_Design = 13;
    static constexpr long LID_Background = 14;
    // The tracked objects of the track layer.
    static constexpr long TRACK_Target = 0;
    static constexpr long TRACK_Arrow = 1;
    // The peg's element on the design layer, and its bitmap.
    static constexpr long GEID_Peg = 1;
    static constexpr unsigned int MAP_PEG = 241;
    static constexpr unsigned int NO_BITMAP = 65535;
    // The lines of the distance and cut/fill text.
    static constexpr short ITEM_Distance = 1;
    static constexpr short ITEM_CutFill = 2;
    // The stake-out texts of its captions.
    static constexpr unsigned long P_SO_DIST_TOK = 65;
    static constexpr unsigned long P_SO_CUT_SHORT_TOK = 14;
    static constexpr unsigned long P_SO_FILL_SHORT_TOK = 15;
    // The id of the distance and cut/fill text on the map page.
    static constexpr long CTRL_DistCut = 900;
    // The model's announcement of a new design position.
    static constexpr long CHG_DesignPos = 5013;

    MapViewControllerC();
    ~MapViewControllerC() override;
    MapViewControllerC(const MapViewControllerC&) = delete;
    MapViewControllerC& operator=(const MapViewControllerC&) = delete;

    // Moves the peg to the model's design position when it changed.
    virtual void UpdateDesignPoint(long lChangeId);
    // A point picked on the map's point layer becomes the point to stake.
    virtual void SelectStakePointOnMap(long lArgA, long lArgB);
    // Draws target, arrow and the distance and cut/fill text from the model.
    virtual void UpdateMap();
    // The map page; null when there is none.
    virtual ABL::MapDialogC* GetMapDialog() = 0;
    // False without map page or track layer.
    virtual bool RemoveTrackObject(long lId);
    // Moves a tracked object, or adds it when it is not there yet.
    virtual bool UpdateTrackObject(long lId, const ABL::TrackLayerC::GeometryPtrT& spGeometry,
                                   const ABL::MapGraphicsDataC* poData, unsigned int unBitmap,
                                   GUI::BitmapAnchorE eAnchor, ABL::TrackLayerC::ScrollE eSnap = ABL::TrackLayerC::SP_Yes);
    // The bitmap of the current position: the sensor's.
    virtual unsigned int GetTargetBitmapIndex() = 0;
    // True when the settings use a terrain model.
    virtual bool IsDtmUsed();

    void Setup() override;
    // Keeps the model as a stake-out model too: the controller asks for it at every position.
    bool SetModel(GUI::ModelC* poModel) override;

    MapViewControllerDataC* GetData() { return m_poData; }
    const MapViewControllerDataC* GetData() const { return m_poData; }
    bool IsUseDataJob() const;
    void SetUseDataJob(bool bUse);
    void SetShowMeasJob(bool bShow);
    ODM::DbDatabaseC* GetMeasJob() const;
    ODM::DbDatabaseC* GetDataJob() const;
    // Null, reported, without a stake-out model.
    StakeoutModelC* GetStakeoutModel() const;
    // Takes the distance and cut/fill text off the map.
    void RemoveDistCutCtrl();
    // Brings the point into the map's coordinate system; false when it has none or
    // cannot be brought there.
    static bool ConvertToMapReference(GMP::Point3DC& oPoint, const GMP::RefCountPtrC<GMP::SpatialReferenceC>& spMapRef);

private:
    void OnDesignNotify(long lEventId, long lArgument);
    void OnSelectionNotify(long lEventId, long lArgument);
    void AddJobLayers(ABL::MapDialogC& oMap);
    void AddDtmLayer(ABL::MapDialogC& oMap, StakeoutModelC& oModel);
    void UpdateDistCut(StakeoutModelC& oModel, bool bDtmOnly);
    void RemoveTrackedOnce();
    void UpdateArrow(StakeoutModelC& oModel, const GMP::Point3DC& oTarget, const GMP::RefCountPtrC<GMP::SpatialReferenceC>& spMapRef);

    MapViewControllerDataC* m_poData;
};
} // namespace STO
