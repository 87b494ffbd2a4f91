#pragma once
#include "DXF_Attributes.h"
#include "GMP/Polyline2DC.h"

namespace DXF
{
// A polyline as delivered: its segments in world coordinates and whether it is closed.
class PolylineC : public GMP::Polyline2DC, public AttributesC
{
public:
    PolylineC() = default;
    ~PolylineC() override = default;
    void Reset()
    {
        GMP::Polyline2DC::Clear();
        m_bClosed = false;
    }
    bool IsClosed() const { return m_bClosed; }
    void SetClosed(bool bClosed) { m_bClosed = bClosed; }

private:
    bool m_bClosed = false;
};
} // namespace DXF
