#pragma once
#include "DXF_Arc.h"
#include "DXF_Attributes.h"
#include "DXF_Extrusion.h"
#include "DXF_Layers.h"
#include "DXF_Point.h"
#include "DXF_Polyline.h"
#include <array>
#include <vector>

namespace DXF
{
// The reader's working record: the entity being collected and what lasts between entities
// (the layer table, the open POLYLINE with its vertices, the block being skipped).
class DataC
{
public:
    DataC() { Reset(); }
    virtual ~DataC() = default;
    virtual void Reset();
    // Points 0 to 3, the attributes and the extrusion, for the next entity.
    void ResetEntity();

    int m_nKind = 0;
    bool m_bInBlock = false;
    bool m_bLwPolyline = false;
    bool m_bElevationSeen = false;
    double m_dElevation = GMP::EmptyValue();
    bool m_bPolylineOpen = false;
    // The elevation of a 2D POLYLINE, from its header's point.
    double m_dPolylineElevation = GMP::EmptyValue();
    bool m_b2D = true;
    // The POLYLINE is a polygon or polyface mesh: a surface, no line.
    bool m_bMesh = false;
    bool m_bExtendedData = false;
    std::array<PointC, 4> m_aPoints;
    ExtrusionC m_oExtrusion;
    ArcDataC m_oArc;
    AttributesC m_oAttributes;
    PolylineC m_oPolyline;
    LayersC m_oLayers;
    std::vector<VertexRecordS> m_PolylineVector;
};
} // namespace DXF
