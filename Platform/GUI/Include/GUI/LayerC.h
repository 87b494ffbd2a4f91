#pragma once
#include "GUI/MapDrawingInfo.h"
#include "GUI/MapExtentC.h"
#include "GUI/MapItemCollectionC.h"

#include <vector>

namespace GUI
{
class MapDialogC;

// A layer of a map: what it draws, whether it is shown, and the items selected on it.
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
    // coordinates; selected items are marked.
    virtual void Draw(int nMapMode, std::vector<MapPrimitiveS>& vecOut) = 0;
    // The box of what the layer shows in that mode; empty when it shows nothing.
    MapExtentC GetExtent(int nMapMode);

    bool IsVisible() const { return m_bVisible; }
    void SetVisible(bool bVisible) { m_bVisible = bVisible; }
    // Whether a tap on the map may select the layer's items.
    bool IsSelectionEnabled() const { return m_bSelectionEnabled; }
    void EnableSelection(bool bEnable) { m_bSelectionEnabled = bEnable; }
    MapItemCollectionC& GetSelection() { return m_oSelection; }
    const MapItemCollectionC& GetSelection() const { return m_oSelection; }
    // A tap in plan: the item nearest the point within the distance, as a new selection
    // item; null when none. Layers without selectable items answer null.
    virtual MapItemCollectionC::ItemPtrT PickItem(double dX, double dY, double dMaxDistance);

    MapDialogC* GetMapDialog() const { return m_poMapDialog; }

private:
    friend class MapDialogC;
    long m_lId;
    bool m_bVisible = true;
    bool m_bSelectionEnabled = false;
    MapItemCollectionC m_oSelection;
    MapDialogC* m_poMapDialog = nullptr;
};
} // namespace GUI
