#pragma once
#include "GUI/MapDrawingInfo.h"
#include "GUI/MapExtentC.h"
#include "GUI/MapItemCollectionC.h"

#include <vector>

namespace GMP
{
class EnvelopeC;
}

namespace GUI
{
class MapDialogC;

// A layer of a map: what it draws, whether it is shown and can be picked from (the two
// settings a map page switches on a layer), the items selected on it, whether it marks
// them when drawn, whether it labels what it draws, and whether it takes part in fitting
// the view.
class LayerC
{
public:
    explicit LayerC(long lId) : m_lId(lId) {}
    LayerC(const LayerC&) = delete;
    LayerC& operator=(const LayerC&) = delete;
    virtual ~LayerC() = default;

    long GetId() const { return m_lId; }
    // The kind of layer the screen names.
    virtual const char* GetKind() const = 0;
    // Appends what the layer shows in the given map mode (1 plan, 2 plot), in plot
    // coordinates; selected items are marked. The view onto a plane (3) is the map's
    // picture of what the layer draws in plan.
    virtual void Draw(int nMapMode, std::vector<MapPrimitiveS>& vecOut) = 0;
    // A number, unique among all layers' drawings, that stays the same while what Draw
    // gives in that mode stays the same: a screen then writes again what it wrote of it
    // before. 0 where the layer cannot tell, as by default: drawn anew for every screen.
    virtual unsigned long long GetDrawingVersion(int) { return 0; }
    // The box of what the layer shows in that mode; empty when it shows nothing.
    MapExtentC GetExtent(int nMapMode);
    // The box of what the layer shows in its map's mode (plan when on no map), in plot or
    // world coordinates (2, 4) or in view pixels (1); bIsEmpty tells that it shows nothing,
    // and the box is then left as it was.
    void GetExtent(GMP::EnvelopeC& oExtent, long lCoordSystem, bool& bIsEmpty);

    bool IsVisible() const { return m_bVisible; }
    void SetVisible(bool bVisible) { m_bVisible = bVisible; }
    // An inactive layer is drawn grey and never picked.
    bool IsActive() const { return m_bActive; }
    void SetActive(bool bActive) { m_bActive = bActive; }
    // Whether a tap on the map may select the layer's items.
    bool IsSelectionEnabled() const { return m_bSelectionEnabled; }
    void EnableSelection(bool bEnable) { m_bSelectionEnabled = bEnable; }
    // While several items may be selected, a tap on an item adds it to the selection, or
    // takes it out when it is selected already; otherwise a tap selects that item alone.
    bool IsMultipleSelection() const { return m_bMultipleSelection; }
    void SetMultipleSelection(bool bMultiple) { m_bMultipleSelection = bMultiple; }
    MapItemCollectionC& GetSelection() { return m_oSelection; }
    const MapItemCollectionC& GetSelection() const { return m_oSelection; }
    // A tap in plan: the item nearest the point within the distance, as a new selection
    // item, the distance lowered to the item's; null (the distance untouched) when none.
    // Layers without selectable items answer null.
    virtual MapItemCollectionC::ItemPtrT PickItem(double dX, double dY, double& dDistance);
    // The detail with which the map announces a tap that selected on this layer: 1 a point,
    // 2 a line, 4 an area.
    virtual long GetSelectionDetail() const { return 2; }
    // Whether a tap in a plot picks from the layer too, adding the item to the selection or
    // taking it out; no layer does unless it says so.
    virtual bool IsSelectableInPlot() const { return false; }

    // Whether the layer marks its selected items when it draws; on by default.
    virtual bool IsSelectionDrawingPossible() const { return true; }
    bool GetDrawSelection() const { return m_bDrawSelection; }
    void SetDrawSelection(bool bDraw) { m_bDrawSelection = bDraw; }
    // Whether the item of that id is drawn marked as selected.
    bool IsDrawnSelected(unsigned long ulObjectId) const
    {
        return m_bDrawSelection && IsSelectionDrawingPossible() && m_oSelection.Contains(ulObjectId);
    }
    // Whether the names of what the layer draws are shown beside it; on by default.
    bool GetShowLabels() const { return m_bShowLabels; }
    void SetShowLabels(bool bShow) { m_bShowLabels = bShow; }
    // The bitmap a picture draws for what the layer drew: its own, unless the layer knows
    // better what the item is.
    virtual unsigned int GetPictureBitmap(const MapPrimitiveS& oDrawn) const { return oDrawn.unBitmap; }
    // The box of what the layer asks the map to keep in view in that mode, in plot
    // coordinates; empty when it follows nothing.
    virtual MapExtentC GetFollowedExtent(int) { return MapExtentC(); }
    // Whether fitting the view takes in what the layer draws; on by default.
    bool IsUsedForExtent() const { return m_bUsedForExtent; }
    void SetUsedForExtent(bool bUsed) { m_bUsedForExtent = bUsed; }

    MapDialogC* GetMapDialog() const { return m_poMapDialog; }

private:
    friend class MapDialogC;
    long m_lId;
    bool m_bVisible = true;
    bool m_bActive = true;
    bool m_bSelectionEnabled = false;
    bool m_bMultipleSelection = false;
    bool m_bDrawSelection = true;
    bool m_bShowLabels = true;
    bool m_bUsedForExtent = true;
    MapItemCollectionC m_oSelection;
    MapDialogC* m_poMapDialog = nullptr;
};
} // namespace GUI
