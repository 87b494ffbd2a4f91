#pragma once
#include "GMP/CurveC.h"
#include "GMP/Point3DC.h"
#include "GMP/RefCountPtrC.h"
#include "GUI/MapItemC.h"

namespace ABL
{
// A point of a graphics layer as a selectable item: the index (level) it was drawn with and
// where it was drawn; a curve the layer keeps comes with its geometry.
class GraphicsMapItemC : public GUI::MapItemC
{
public:
    enum ItemTypeE
    {
        ITEM_Point = 1,
        ITEM_Curve = 2
    };
    GraphicsMapItemC(long lIndex, const GMP::Point3DC& oPoint) : m_lIndex(lIndex), m_oPoint(oPoint) {}
    GraphicsMapItemC(long lIndex, const GMP::Point3DC& oPoint, const GMP::RefCountPtrC<GMP::CurveC>& spCurve)
        : m_lIndex(lIndex), m_oPoint(oPoint), m_spCurve(spCurve)
    {
    }

    long GetIndex() const { return m_lIndex; }
    const GMP::Point3DC& GetGeometry() const { return m_oPoint; }
    ItemTypeE GetItemType() const { return m_spCurve ? ITEM_Curve : ITEM_Point; }
    // Null unless the layer keeps the curve.
    const GMP::RefCountPtrC<GMP::CurveC>& GetCurve() const { return m_spCurve; }
    unsigned long GetObjectId() const override { return static_cast<unsigned long>(m_lIndex); }

private:
    long m_lIndex;
    GMP::Point3DC m_oPoint;
    GMP::RefCountPtrC<GMP::CurveC> m_spCurve;
};
} // namespace ABL
