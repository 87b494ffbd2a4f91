#pragma once

namespace DXF
{
class AttributesC;
class PointC;
class LineC;
class ArcC;
class PolylineC;

// Entity kinds as the reader reports them; the values are bits.
enum EntityKindE
{
    ENT_NONE = 0,
    ENT_VERTEX = 2,
    ENT_POINT = 4,
    ENT_LINE = 8,
    ENT_POLYLINE = 16,
    ENT_LWPOLYLINE = 32,
    ENT_3DFACE = 64,
    ENT_INSERT = 128,
    ENT_ARC = 256,
    ENT_CIRCLE = 512,
    ENT_BLOCK = 4096,
    ENT_SEQEND = 8192,
    ENT_LAYER = 16384,
};

// What a user of the reader gets: each entity as it is completed. The objects passed belong
// to the reader and live only during the call.
class DxfProcessorI
{
public:
    // At recognition (false: the entity is not read) and again at completion.
    virtual bool OnEntity(const int& /*nKind*/) { return true; }
    virtual void OnPoint(const PointC& /*oPoint*/) {}
    // The insertion point; its attributes carry the block name as entity name.
    virtual void OnInsert(const PointC& /*oPoint*/) {}
    virtual void OnLine(const LineC& /*oLine*/) {}
    virtual void OnArc(const ArcC& /*oArc*/) {}
    // LWPOLYLINE, POLYLINE and a 3DFACE that OnFace left.
    virtual void OnPolyline(const PolylineC& /*oPolyline*/) {}
    // A 3DFACE with three corners; true when the processor has taken it.
    virtual bool OnFace(const AttributesC& /*oAttributes*/, const PointC& /*oCorner0*/, const PointC& /*oCorner1*/,
                        const PointC& /*oCorner2*/)
    {
        return false;
    }
    virtual void OnLayer(const char* /*pszName*/) {}
    // An entity that is left out: its kind, attributes, the line where it starts and why.
    virtual void OnLeftOut(const char* /*pszKind*/, const AttributesC& /*oAttributes*/, unsigned int /*nLine*/,
                           const char* /*pszWhy*/)
    {
    }

protected:
    ~DxfProcessorI() = default;
};
} // namespace DXF
