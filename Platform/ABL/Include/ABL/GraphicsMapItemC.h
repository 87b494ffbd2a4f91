#pragma once
#include "GMP/Point3DC.h"
#include "GUI/MapItemC.h"

namespace ABL
{
// A point of a graphics layer as a selectable item: the index (level) it was drawn with and
// where it was drawn.
class GraphicsMapItemC : public GUI::MapItemC
{
public:
    GraphicsMapItemC(long lIndex, const GMP::Point3DC& oPoint) : m_lIndex(lIndex), m_oPoint(oPoint) {}

    long GetIndex() const { return m_lIndex; }
    const GMP::Point3DC& GetGeometry() const { return m_oPoint; }
    unsigned long GetObjectId() const override { return static_cast<unsigned long>(m_lIndex); }

private:
    long m_lIndex;
    GMP::Point3DC m_oPoint;
};
} // namespace ABL
