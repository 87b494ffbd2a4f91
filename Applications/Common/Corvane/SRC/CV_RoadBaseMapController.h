#pragma once
#include "CV_Crosssection.h"
#include "CV_ElementIdentity.h"
#include "CV_ObjectWizardModel.h"
#include "GMP/RefCountPtrC.h"
#include "GUI/ControllerC.h"
#include "GUI/MapDrawingInfo.h"
#include "KRT/ChainageC.h"
#include "KRT/LayerC.h"

#include <vector>

namespace ABL
{
class DbDtmLayerC;
class MapDialogC;
class GraphicsLayerC;
class TrackLayerC;
} // namespace ABL
namespace GMP
{
class CurveC;
class GeometryBaseC;
class SegmentC;
} // namespace GMP
namespace GUI
{
class ComboLineCtrlC;
}
namespace OBS
{
class SubjectC;
}
namespace ODM
{
class DbDatabaseC;
}

namespace CV
{
class DbLineLayerC;
struct RoadBaseMapDataC;

// The controller of a road map page: the road design in plan, cross section or profile,
// which layers each view shows, the window each plot view had when it was left, the view
// switch and centring keys, the road lines filtered and highlighted, and the choice of a
// chainage's scope when the centreline has station equations. The element-selection,
// measuring and other map pages and the add-ons derive from it: the order of its virtual
// operations is an interface between libraries.
class RoadBaseMapControllerC : public GUI::ControllerC
{
public:
    enum PlotViewTypeE : int
    {
        PV_Plan = 1,
        PV_CrossSection = 2,
        PV_Profile = 4
    };
    enum LayerIdE : long
    {
        LID_DbLine = 2,
        LID_Graphics = 3,
        LID_Track = 4,
        LID_CAD = 5,
        LID_DTM = 6,
        LID_DataJobLines = 7
    };
    enum TrackingObjectE : long
    {
        TRACK_Target = 0,
        TRACK_ActLineNormalCL = 1,
        TRACK_ActLineNormal2ndLine = 2,
        TRACK_DefLineNormalCL = 3,
        TRACK_DefPeg = 4
    };
    static constexpr long DLG_SelectScope = 16;
    static constexpr long KEY_GROUP_MAP = 10;
    static constexpr long KEY_CENTRE = 200;
    static constexpr long KEY_SWITCH_VIEW = 204;

    RoadBaseMapControllerC(long lMapDlgId, ODM::DbDatabaseC* poRoadJobDatabase, long eMapSelection);
    ~RoadBaseMapControllerC() override;
    RoadBaseMapControllerC(const RoadBaseMapControllerC&) = delete;
    RoadBaseMapControllerC& operator=(const RoadBaseMapControllerC&) = delete;

    void OnActiveDialogClosed(long lExitCode) override;
    bool TestControllerFlags(unsigned long ulFlag) const override { return ulFlag == CF_Page; }
    void Setup() override;
    void OnControllerActivated() override;

    virtual bool CentreMap(long lFlag);
    // Draws the current view anew; true when a plot was drawn.
    virtual bool UpdatePlot();
    virtual void OnRoadConfigEvent(long lCode, long lParameter) {}
    virtual void UpdateMapCtrls() {}
    virtual void AddMapCtrls() = 0;
    virtual void GetCentrelineIdentity(ElementIdentityC& oIdentity) = 0;
    virtual void GetChainage(KRT::ChainageC& oChainage) = 0;
    virtual void GetSelectedLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer) = 0;
    virtual int GetSelectedLayerIndex() = 0;
    virtual size_t GetLayerCount() = 0;
    virtual void InitPlotViewTypes();
    // Brings layers, map mode and window in line with the current view.
    virtual void ActivatePlotView();
    virtual void OnCtrlChanged(long lCode, long lParameter) {}
    virtual void GetCentreline(GMP::RefCountPtrC<KRT::StringlineC>& spCentreline);
    virtual void OnScopeSelected(const KRT::ChainageC& oChainage) {}
    virtual void OnMapEvent(long lCode, long lParameter) {}
    virtual void HighlightLines(bool bForce);

    GUI::ComboLineCtrlC* GetMapComboLineCtrl(long lId) const;
    void SetCrossSectionCollection(CrossSectionCollectionT* pCollection);
    CrossSectionCollectionT* GetCrossSectionCollection() const;
    void GetCrossSection(GMP::RefCountPtrC<CrossSectionC>& spCrossSection);
    DbLineLayerC* GetDataJobLineLayer() const;

    void SetAllowedPlotViewTypes(unsigned short unMask);
    unsigned short GetAllowedPlotViewTypes() const;
    bool SetPlotViewType(int nType, bool bCheck = true);
    int GetPlotViewType() const;
    int GetNextPlotViewType() const;
    bool SwitchPlotView();
    bool SetCrossSectionMirrored(bool bMirrored);
    bool IsCrossSectionMirrored() const;

    void SetShowDefinedPoint(const bool& bShow);
    bool GetShowDefinedPoint() const;
    // While set (so after construction) the tracking update draws the design point; an
    // add-on whose pages draw their own design points clears it.
    void SetRedrawLock(bool bLock);
    bool GetRedrawLock() const;
    void SetShowAllNodes(const bool& bShow);
    bool GetShowAllNodes() const;
    void SetShowAllStringlines(const bool& bShow);
    bool GetShowAllStringlines() const;
    void SetLineHighlightPending(const bool& bPending);
    bool IsLineHighlightPending() const;

    void AttachCtrl(OBS::SubjectC& oCtrlSubject);
    void DetachCtrl(OBS::SubjectC& oCtrlSubject);
    void UpdateLineFilter();
    // True when the chainage's scope is settled now; false when the surveyor chooses it in
    // the scope dialog, after which OnScopeSelected hears the chosen chainage.
    bool ResolveScope(KRT::ChainageC& oChainage);
    void OnScopeNotification(long lCode, long lParameter);

    // The plots and tracking objects of the map pages.
    void DrawCrossSections();
    void DrawSectionNode(const GMP::RefCountPtrC<KRT::SectionNodeC>& spNode);
    void DrawSectionEdge(const GMP::RefCountPtrC<KRT::SectionEdgeC>& spEdge, long lColour, bool bForce);
    void AddSegment(const GMP::CurveC* poSegment, long lColour, unsigned short unWidth);
    void AddGeometry(const GMP::GeometryBaseC* poGeometry, long lColour, unsigned short unWidth);
    void DrawProfile();
    void UpdateTarget(GMP::RefCountPtrC<GMP::Point3DC>& spPoint);
    void UpdateDefinedPeg(GMP::RefCountPtrC<GMP::Point3DC>& spPoint);
    void UpdateDefinedNormalLine(const KRT::ChainageC& oChainage);

protected:
    ABL::MapDialogC* GetMapDialog() const;
    long GetMapDialogId() const;
    ABL::GraphicsLayerC* GetGraphicsLayer() const;
    ABL::TrackLayerC* GetTrackLayer() const;
    // The DTM layer of the DTM job, added when missing; null when there is none to filter.
    ABL::DbDtmLayerC* ProvideDtmLayer(ABL::MapDialogC& oMapDialog);
    // The layer draws the terrain models of these ids.
    static void SetDtmFilter(ABL::DbDtmLayerC& oDtmLayer, std::vector<unsigned long> vecIds);
    // A cross section's nodes drawn with their names.
    void SetNodesNamed(bool bNamed) { m_bNodesNamed = bNamed; }

private:
    void SetUpDtmLayer(ABL::MapDialogC& oMapDialog);
    bool CentrePlan(ABL::MapDialogC& oMapDialog, long lFlag);
    bool CentreProfile(ABL::MapDialogC& oMapDialog, long lFlag);
    void ShowPlotWindow(ABL::MapDialogC& oMapDialog, bool bCrossSection);
    // A mirrored cross section shows with its x scale turned.
    void ApplyMirroring(ABL::MapDialogC& oMapDialog) const;

    RoadBaseMapDataC* m_poData;
    bool m_bNodesNamed = false;
};
} // namespace CV
