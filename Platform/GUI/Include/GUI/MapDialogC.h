#pragma once
#include "GUI/LayerC.h"
#include "GUI/MapCommandTableC.h"
#include "GUI/MapExtentC.h"
#include "GUI/MapToolbarC.h"
#include "GUI/StandardDialogC.h"
#include "GMP/EnvelopeC.h"
#include "GMP/Point3DC.h"
#include "GMP/UndefinedValue.h"
#include "OBS/SubjectC.h"
#include "UTL/ExecuteTesterI.h"

#include <boost/shared_ptr.hpp>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace GUI
{
// A map page: layers by id drawn in plan or as a plot (a cross section or a profile), a
// window onto them, a scale, a tapped position, a table of map keys (its toolbar) and the
// selection notifier, a subject that announces (0, detail) to the page's controller when a
// tap changed the selection of a plan layer, the detail naming the layer's kind (1 points,
// 2 lines, 4 areas), and (0, 0) when a plot was tapped. The map may carry lines of its own
// (combo lines) like any standard dialog.
class MapDialogC : public StandardDialogC
{
public:
    // How the map draws its items: fixed to the plot, or scaled with it; a variable item
    // is one whose geometry and text the application replaces as it goes (a graphics
    // layer's element).
    enum ItemModeE
    {
        MC_Fix = 0,
        MC_Scaled = 1,
        MC_Variable = 2,
    };
    // The framework's coordinate systems of a position.
    enum CoordSystemE
    {
        CS_View = 1,
        CS_World = 2,
        CS_Plot = 4,
    };
    // The map's picture in pixels.
    static constexpr double VIEW_WIDTH = 320.0;
    static constexpr double VIEW_HEIGHT = 240.0;
    // How near a tap must come to a line, in pixels, to pick it.
    static constexpr double PICK_DISTANCE_PX = 8.0;

    MapDialogC();
    ~MapDialogC() override;

    // Takes over the layer; false (the caller keeps it) for a null layer or a taken id.
    bool AddLayer(LayerC* poLayer);
    // Takes the layer off the map and deletes it; false for a layer not on it.
    bool RemoveLayer(LayerC* poLayer);
    LayerC* GetLayer(long lId) const;
    size_t GetLayerCount() const { return m_vecLayers.size(); }
    LayerC* GetLayerAt(size_t nIndex) const;
    bool ShowLayer(long lId, bool bShow);
    bool EnableLayerSelection(long lId, bool bEnable);

    // The profile switch, plan (false) or a plot (true: a profile or cross section), and the
    // display mode (1 plan, 2 plot) in which the layers draw. Plan and plot each keep their
    // own window and scale: switching shows the other's as it was left.
    void SetPlotMode(bool bPlot);
    bool IsPlotMode() const { return m_bPlot; }
    void SetMapMode(int nMode) { m_nMapMode = nMode; }
    int GetMapMode() const { return m_nMapMode; }
    // The map mode of the view onto a plane.
    static constexpr int MODE_PlaneView = 3;
    // The view onto a plane, shown in map mode 3: a point is drawn at its offsets from the
    // origin along up x viewing direction and along up; what has no height is left out.
    // False (nothing changes) for a zero direction or an up direction along the viewing one.
    bool ApplyPlaneView(const GMP::Point3DC& oOrigin, const GMP::Point3DC& oViewDirection, const GMP::Point3DC& oUp);
    bool HasPlaneView() const { return m_bPlaneView; }
    // Coordinate kinds of ConvertCoordinates: a grid position, and where the map shows it.
    static constexpr int CK_Grid = 4;
    static constexpr int CK_Shown = 3;
    // A position from one kind into the other in place: a grid position onto the plane in
    // map mode 3, unchanged in plan; false for other kinds or a position the plane view
    // cannot show.
    bool ConvertCoordinates(double& dX, double& dY, double& dZ, int nFromKind, int nToKind) const;
    // What the layer draws as the map shows it: onto the plane in map mode 3, and grey
    // while the layer is inactive.
    void DrawLayer(LayerC& oLayer, std::vector<MapPrimitiveS>& vecOut);
    // A mode of the map's own input handling; the pages reset it to 0 when shown.
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }

    // Metres per pixel along each axis; a negative x mirrors the plot left to right. A zero
    // or undefined factor is refused.
    bool SetScale(double dScaleX, double dScaleY, double dScaleZ);
    void GetScale(double& dScaleX, double& dScaleY, double& dScaleZ) const;

    // The part of the plot shown; empty until the map is first drawn.
    const MapExtentC& GetWindow() const { return m_oWindow; }
    // Shows a saved window; false (nothing changes) for an empty one.
    bool ShowExtent(const MapExtentC& oWindow);
    // Shows everything the visible layers that take part in fitting draw in the current mode.
    void ZoomToFullExtent();
    // The same for what that one layer draws, the others left out of this fit only; false
    // (nothing changes) without such a layer or when it draws nothing.
    bool ZoomToLayer(long lId);
    MapExtentC GetFullExtent() const;
    // Shows the whole box, centred, the other axis widened to the picture's proportions;
    // false (nothing changes) for an empty box.
    bool ZoomToExtent(const GMP::EnvelopeC& oExtent);
    // Forgets the window and the scale's mirroring; the next drawing starts at full extent.
    void ResetView(long lArg1, long lArg2, long lArg3);
    // Centres the window on a plot position; false for an empty point.
    virtual bool CentreOn(const GMP::Point3DC& oPoint, long lFlag);

    // Draw requests; the map is drawn when the screen shows it.
    void Redraw(long lArgument);
    void RefreshMap() { ++m_ulRefreshCount; }
    unsigned long GetRedrawCount() const { return m_ulRedrawCount; }
    unsigned long GetRefreshCount() const { return m_ulRefreshCount; }

    // Converts a position between the framework's coordinate systems (view pixels and plot
    // coordinates; world and plot are the same here); false for another pair or an empty
    // window.
    bool TransformCoordinates(GMP::Point3DC& oPoint, CoordSystemE eFrom, CoordSystemE eTo) const;
    bool TransformCoordinates(GMP::Point3DC& oPoint, long lFrom, long lTo) const
    {
        return TransformCoordinates(oPoint, static_cast<CoordSystemE>(lFrom), static_cast<CoordSystemE>(lTo));
    }
    // A position given in world coordinates as the map shows it.
    virtual GMP::Point3DC TransformPosition(const GMP::Point3DC& oPosition) const { return oPosition; }

    // The last tapped view position, in pixels.
    void SetTappedPosition(float fX, float fY);
    void GetTappedPosition(float& fX, float& fY) const;
    // False until the map is first tapped.
    bool HasTappedPosition() const { return m_bTapped; }
    // A tap at a plot position: in plan the nearest point, line or area outline of a visible,
    // active and selectable layer within the pick distance becomes its layer's selection,
    // announced with the layer's detail; in a plot or onto a plane the position is kept and
    // announced (0, 0), a layer selectable in a plot having its nearest point added to its
    // selection or taken out first. False when the map has no window to tap on.
    bool Tap(double dPlotX, double dPlotY);

    OBS::SubjectC& GetSubject() { return m_oSubject; }
    MapCommandTableC* GetCommandTable() { return &m_oCommandTable; }
    // Runs a map key of any group; false when it is unbound or disabled.
    bool RunMapKey(long lKey);

    // An entry of the context menu: the command it runs (none for a separator), its text
    // and its id (-1 for a separator).
    struct ContextMenuItemS
    {
        boost::shared_ptr<UTL::CommandI> spCommand;
        StringC strText;
        long lId;
    };
    // Puts the entry before the one at the position, at the end for -1; false (nothing
    // added) for a position past the end or an id the menu has already (separators may
    // repeat).
    bool AddContextMenuItem(const boost::shared_ptr<UTL::CommandI>& spCommand, const StringC& strText, long lId,
                            long lPosition = -1);
    size_t GetContextMenuItemCount() const { return m_vecContextMenu.size(); }
    // Null past the end.
    const ContextMenuItemS* GetContextMenuItem(size_t nIndex) const;
    // Whether choosing the entry would run its command now.
    bool IsContextMenuItemEnabled(size_t nIndex) const;
    // Runs the entry's command, as a person choosing it from the menu does; false for a
    // separator, an entry without a command or one that cannot run now.
    bool ChooseContextMenuItem(size_t nIndex);

    // The page's toolbar; every map page has one.
    MapToolbarC* GetToolbarManager() { return &m_oToolbar; }

    // Runs every time the page is shown, after Activate.
    void SetShownHook(std::function<void()> fnHook) { m_fnShownHook = std::move(fnHook); }
    // What the world around the instrument adds under the layers of a plan picture (the
    // host's panels); empty for nothing.
    using WorldDrawingT = std::function<void(std::vector<MapPrimitiveS>& vecOut)>;
    static void SetWorldDrawing(WorldDrawingT fnDrawing);
    // The window side of showing the page: the first showing opens at full extent.
    virtual void Activate();
    void OnDialogActivated() override;

    // What the visible layers draw in the current window, layer by layer; the names of a
    // layer that shows none are left out.
    std::vector<MapPrimitiveS> CollectPrimitives();
    // The map for the screen: view, mode, window, scale, layers and primitives.
    std::string DescribeJson();
    // The same appended to the text, which a large job's points make megabytes long. With
    // bKeepUnchanged each visible layer gives the number of its primitives, and when the map
    // described last was this one, so described, a layer that drew nothing new since is
    // marked kept and its primitives are left out: a reader takes them from that description.
    void AppendJson(std::string& strOut, bool bKeepUnchanged);
    // One line for people: view, window and what is drawn.
    std::string DescribeText();
    // The map as an SVG picture.
    std::string ToSvg();
    // What the picture shows: the window, or in plan around what a layer follows, at least
    // FOLLOWED_SIDE metres across.
    static constexpr double FOLLOWED_SIDE = 12.0;
    // The pixels a followed position keeps from a plot picture's edge, room for its symbol
    // and its name.
    static constexpr double FOLLOWED_ROOM = 24.0;
    MapExtentC GetPictureWindow();
    // The chainage of the cross section shown, for the picture's title; the undefined
    // marker for none, as for a profile.
    void SetPlotChainage(double dChainage) { m_dPlotChainage = dChainage; }
    double GetPlotChainage() const { return m_dPlotChainage; }
    // A plot's heights drawn that many times as tall as its distances across (1 for true
    // proportions); the window then holds a smaller range of heights, and the axes still read
    // true heights. A zero, negative or undefined factor is refused. Plan is never exaggerated.
    bool SetPlotExaggeration(double dFactor);
    double GetPlotExaggeration() const { return m_dPlotExaggeration; }
    // The chainage at a profile's distance 0: its axis then reads chainages; the undefined
    // marker for distances from the plot's origin.
    void SetPlotStartChainage(double dChainage) { m_dPlotStartChainage = dChainage; }
    double GetPlotStartChainage() const { return m_dPlotStartChainage; }
    // The names of the picture's plot axes, across and up, for a plot of something other
    // than a section's offsets or a profile's distances and heights; empty names keep those.
    void SetPlotAxisNames(const StringC& strAcross, const StringC& strUp)
    {
        m_strAcrossAxis = strAcross;
        m_strUpAxis = strUp;
    }
    // The kinds of line the picture's legend explains, after its symbols.
    void SetLegendLines(std::vector<MapLegendLineS> vecLines) { m_vecLegendLines = std::move(vecLines); }
    // What this map's picture legend calls a bitmap, where the map means by it something
    // other than the symbol's usual name (a scanned point drawn as a section node).
    void SetLegendName(unsigned int unBitmap, const std::string& strName);
    // The work a picture that follows a position keeps in view beside it; an empty extent
    // keeps none.
    void SetKeptInView(const MapExtentC& oExtent) { m_oKeptInView = oExtent; }

private:
    // The item of a pickable layer nearest the plot position within the pick distance, and
    // its layer; null without one.
    LayerC* PickNearest(double dPlotX, double dPlotY, bool bInPlot, MapItemCollectionC::ItemPtrT& spBest) const;
    void ToggleInPlot(double dPlotX, double dPlotY);
    void EnsureWindow();
    // The plot's window grown until the followed extent inside it lies FOLLOWED_ROOM pixels
    // from its edges.
    MapExtentC HoldingFollowed(const MapExtentC& oFollowed) const;
    // A plan position seen on the plane; false without a height.
    bool ToPlaneView(double& dX, double& dY, double dHeight) const;
    // What a layer gives the map's primitives: DrawLayer, its names left out where it
    // shows none.
    void DrawForScreen(LayerC& oLayer, std::vector<MapPrimitiveS>& vecOut);
    // What the screen shows of a visible layer: the number of its primitives and, when
    // asked for, their JSON, kept while the layer's drawing version and the way the map
    // shows it hold (a large job's points would be drawn again for every screen).
    struct ScreenLayerS
    {
        unsigned long long ullVersion = 0;
        int nMapMode = 0;
        bool bActive = false;
        bool bLabels = false;
        size_t nDrawn = 0;
        bool bJson = false;
        std::string strJson;
        // The description that last wrote or kept the primitives (0: none since drawn).
        unsigned long long ullDescribedIn = 0;
    };
    ScreenLayerS& GetScreenLayer(LayerC& oLayer, bool bJson);

    std::vector<std::unique_ptr<LayerC>> m_vecLayers;
    // By layer id.
    std::unordered_map<long, ScreenLayerS> m_mapScreenLayers;
    // This map's last description that may keep layers (0: none, or another map's since).
    unsigned long long m_ullDescribedIn = 0;
    bool m_bPlot = false;
    int m_nMapMode = 1;
    int m_nMode = 0;
    double m_dScaleX = 1.0;
    double m_dScaleY = 1.0;
    double m_dScaleZ = 1.0;
    MapExtentC m_oWindow;
    // The window and scale of the mode not shown.
    MapExtentC m_oOtherWindow;
    MapExtentC m_oKeptInView;
    double m_dOtherScaleX = 1.0;
    double m_dOtherScaleY = 1.0;
    double m_dOtherScaleZ = 1.0;
    unsigned long m_ulRedrawCount = 0;
    unsigned long m_ulRefreshCount = 0;
    float m_fTappedX = 0.0F;
    float m_fTappedY = 0.0F;
    bool m_bTapped = false;
    double m_dPlotChainage = GMP::UNDEFINED_DOUBLE;
    double m_dPlotExaggeration = 1.0;
    double m_dPlotStartChainage = GMP::UNDEFINED_DOUBLE;
    StringC m_strAcrossAxis;
    StringC m_strUpAxis;
    std::vector<MapLegendLineS> m_vecLegendLines;
    std::vector<std::pair<unsigned int, std::string>> m_vecLegendNames;
    OBS::SubjectC m_oSubject;
    MapCommandTableC m_oCommandTable;
    std::vector<ContextMenuItemS> m_vecContextMenu;
    MapToolbarC m_oToolbar;
    std::function<void()> m_fnShownHook;
    bool m_bPlaneView = false;
    GMP::Point3DC m_oViewOrigin;
    // The unit directions of the picture's x (up x viewing direction) and y (up) axes.
    GMP::Point3DC m_oViewRight;
    GMP::Point3DC m_oViewUp;
};
} // namespace GUI
