#pragma once
#include "Common/StringC.h"
#include "GMP/CurveC.h"
#include "GMP/Point3DC.h"
#include "GMP/RefCountPtrC.h"
#include "GUI/LayerC.h"

#include <map>

namespace ABL
{
// Drawings of an application: points with a bitmap, an anchor and a label, and curves with
// a pen, each on a level; the layer has a colour of its own that the application may draw
// in. Drawn in every map mode; a curve is kept as drawn when it was added.
class GraphicsLayerC : public GUI::LayerC
{
public:
    struct TextColourS
    {
        unsigned long uForeground;
        unsigned long uBackground;
    };
    // The colour of selected text: foreground red, background white.
    static constexpr TextColourS TEXT_COLOUR_SELECTED = {0xf800, 0xffff};

    static constexpr unsigned long DEFAULT_COLOUR = GUI::MAGENTA;

    explicit GraphicsLayerC(long lId) : GUI::LayerC(lId) {}

    const char* GetKind() const override { return "graphics"; }
    void Draw(int nMapMode, std::vector<GUI::MapPrimitiveS>& vecOut) override;
    // While its points can be selected, a tap picks the nearest point as the item of the
    // point's level (its id), and the selected points are drawn selected.
    void SetPointsSelectable(bool bSelectable) { m_bPointsSelectable = bSelectable; }
    bool ArePointsSelectable() const { return m_bPointsSelectable; }
    // While its items can be selected, a tap picks the nearest curve or point drawn with a
    // level other than 0 as the item of its level (its id), the map announces the detail 8,
    // and the selected items are drawn selected.
    void SetItemsSelectable(bool bSelectable) { m_bItemsSelectable = bSelectable; }
    bool AreItemsSelectable() const { return m_bItemsSelectable; }
    // The layer option under which a tap in a plot within the pick distance of one of its
    // points adds that point (the item of its level) to the selection or takes it out,
    // several at once; the map announces the tap as any tap in a plot, (0, 0).
    void SetSelectableInPlot(bool bSelectable) { m_bSelectableInPlot = bSelectable; }
    bool IsSelectableInPlot() const override { return m_bSelectableInPlot; }
    GUI::MapItemCollectionC::ItemPtrT PickItem(double dX, double dY, double& dDistance) override;
    // While followed, the map's picture keeps everything the layer draws in view.
    void SetFollowed(bool bFollowed) { m_bFollowed = bFollowed; }
    GUI::MapExtentC GetFollowedExtent(int nMapMode) override
    {
        return m_bFollowed ? GetExtent(nMapMode) : GUI::MapExtentC();
    }
    long GetSelectionDetail() const override { return m_bItemsSelectable ? 8 : 1; }
    // The curve or point drawn first with that id (level) as a GraphicsMapItemC; null
    // without one.
    GUI::MapItemCollectionC::ItemPtrT GetElementById(long lId) const;
    // Selects the point of that id; false without one.
    bool SelectPoint(long lId);
    // The point drawn with that index (level) as a GraphicsMapItemC; null without one.
    GUI::MapItemCollectionC::ItemPtrT GetItem(long lIndex) const;

    // False for a null or empty point.
    bool AddPoint(long lLevel, long lItemMode, const GMP::RefCountPtrC<GMP::Point3DC>& spPoint,
                  const GUI::BitmapDrawingInfoC& oBitmap, const StringC& strLabel = StringC());
    bool AddPoint(long lLevel, long lItemMode, const GMP::Point3DC& oPoint, const GUI::BitmapDrawingInfoC& oBitmap,
                  const StringC& strLabel = StringC());
    // False for a null curve or one that cannot be drawn.
    bool AddCurve(long lLevel, long lItemMode, const GMP::CurveC* poCurve, const GUI::CurveDrawingInfoC& oPen,
                  const StringC& strLabel = StringC());
    // A polygon filled lightly in the pen's colour, its corners in plan in order; false for
    // fewer than three.
    bool AddArea(long lLevel, long lItemMode, std::vector<std::pair<double, double>> vecCorners,
                 const GUI::CurveDrawingInfoC& oPen, const StringC& strLabel = StringC());
    // Keeps the curve as well, so that the application reaches it again by the drawing's
    // index (GetKeptItem).
    bool AddCurve(long lLevel, long lItemMode, const GMP::RefCountPtrC<GMP::CurveC>& spCurve,
                  const GUI::CurveDrawingInfoC& oPen, const StringC& strLabel = StringC());
    // The curve another layer keeps for its drawing of that index, drawn here again with
    // this level, pen and label as AddCurve draws it, without working out its points anew;
    // false past that layer's last drawing or where it keeps no curve.
    bool AddKeptCurveOf(long lLevel, const GraphicsLayerC& oLayer, size_t nIndex, const GUI::CurveDrawingInfoC& oPen,
                        const StringC& strLabel = StringC());
    // The drawing of that index as a GraphicsMapItemC carrying the curve the layer keeps
    // for it; null past the last drawing.
    GUI::MapItemCollectionC::ItemPtrT GetKeptItem(size_t nIndex) const;
    // The curve kept for the drawing of that index, without an item made for it: for tests
    // run over every drawing every second. Null past the last drawing and where none is kept.
    GMP::RefCountPtrC<GMP::CurveC> GetKeptCurve(size_t nIndex) const
    {
        return nIndex < m_vecKept.size() ? m_vecKept[nIndex] : GMP::RefCountPtrC<GMP::CurveC>();
    }
    // A point the application moves or hides later by its element id: drawn while its
    // geometry is not empty. False for a taken id or a null geometry.
    bool AddElement(long lElementId, long lItemMode, const GMP::RefCountPtrC<GMP::Point3DC>& spPoint,
                    const GUI::BitmapDrawingInfoC& oBitmap, const StringC& strLabel = StringC());
    // False for an id no element has or a null geometry; an empty point hides the element.
    bool SetElementGeometry(long lElementId, const GMP::RefCountPtrC<GMP::Point3DC>& spPoint);
    bool SetElementLabel(long lElementId, const StringC& strLabel);
    bool HasElement(long lElementId) const { return m_mapElements.count(lElementId) > 0; }
    // Null for an id no element has.
    GMP::RefCountPtrC<GMP::Point3DC> GetElementGeometry(long lElementId) const;
    // Removes the drawings, not the elements.
    void RemoveAll()
    {
        m_vecDrawings.clear();
        m_vecKept.clear();
    }
    // Removes the drawings of one level.
    void RemoveLevel(long lLevel);
    // Removes the drawing of that level added first and every drawing added after it;
    // false (nothing removed) when no drawing has that level.
    bool RemoveFrom(long lLevel);
    size_t GetDrawingCount() const { return m_vecDrawings.size(); }
    // The pen and label of a drawing, for an application that marks it after adding it;
    // false past the last drawing.
    bool SetDrawingPen(size_t nIndex, const GUI::CurveDrawingInfoC& oPen);
    GUI::CurveDrawingInfoC GetDrawingPen(size_t nIndex) const;
    bool SetDrawingLabel(size_t nIndex, const StringC& strLabel);
    const GUI::MapPrimitiveS& GetDrawing(size_t nIndex) const { return m_vecDrawings.at(nIndex); }
    TextColourS GetTextColorSelected() const { return TEXT_COLOUR_SELECTED; }
    unsigned long GetColour() const { return m_ulColour; }
    void SetColour(unsigned long ulColour) { m_ulColour = ulColour; }

private:
    struct ElementS
    {
        GMP::RefCountPtrC<GMP::Point3DC> spPoint;
        GUI::BitmapDrawingInfoC oBitmap;
        StringC strLabel;
    };
    // Whether a tap may pick the drawing, and so whether it is drawn selected.
    bool IsPickable(const GUI::MapPrimitiveS& oDrawing) const;
    void Keep(GUI::MapPrimitiveS oDrawing, const GMP::RefCountPtrC<GMP::CurveC>& spCurve = {});

    std::vector<GUI::MapPrimitiveS> m_vecDrawings;
    // The curve kept for each drawing, null where none is.
    std::vector<GMP::RefCountPtrC<GMP::CurveC>> m_vecKept;
    std::map<long, ElementS> m_mapElements;
    unsigned long m_ulColour = DEFAULT_COLOUR;
    bool m_bPointsSelectable = false;
    bool m_bItemsSelectable = false;
    bool m_bSelectableInPlot = false;
    bool m_bFollowed = false;
};
} // namespace ABL
