#pragma once
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Point3DC.h"
#include "GMP/VertexC.h"
#include "SDI/DisplayAttributesC.h"

#include <string>

namespace EXP
{
class DxfFileC;

// Something that writes itself as a DXF entity record.
class DxfEntityC
{
public:
    virtual ~DxfEntityC() = default;
    virtual void Write(DxfFileC* /*poFile*/) const {}
};

// The layer, colour and line type of an entity. A layer name keeps no character that
// DXF readers refuse in names: each becomes an underscore.
class DxfAttributesC : public DxfEntityC, public SDI::DisplayAttributesC
{
public:
    DxfAttributesC();
    DxfAttributesC(const DxfAttributesC&) = default;
    DxfAttributesC& operator=(const DxfAttributesC&) = default;

    void Reset();
    void SetLayer(const std::wstring& strLayer);
    const std::wstring& GetLayer() const { return m_strLayer; }
    // Groups 8 (layer), 62 (colour number) and 6 (line type).
    void WriteAttributes(DxfFileC* poFile) const;
    // The colour's number in the drawing's palette (0 stays 0: by block).
    static int ColorNumber(unsigned long ulColor);
    static const char* LineTypeName(int nLineStyle);
    static std::wstring SanitizeName(const std::wstring& strName);

private:
    std::wstring m_strLayer;
};

class DxfPointC : public DxfAttributesC, public GMP::Point3DC
{
public:
    DxfPointC(const GMP::Point3DC& oPoint, const DxfAttributesC& oAttributes)
        : DxfAttributesC(oAttributes), GMP::Point3DC(oPoint)
    {
    }
    void Write(DxfFileC* poFile) const override;
};

// A line without length is no platform line, yet it is drawn: a measured point on its
// design point has such a delta. Its ends are kept as given, so that it is written where it
// lies and not at the no-value marker.
class DxfLineC : public DxfAttributesC, public GMP::LineC
{
public:
    DxfLineC(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, const DxfAttributesC& oAttributes)
        : DxfAttributesC(oAttributes), GMP::LineC(oFrom, oTo), m_oFrom(oFrom), m_oTo(oTo)
    {
    }
    void Write(DxfFileC* poFile) const override;

private:
    GMP::Point3DC m_oFrom;
    GMP::Point3DC m_oTo;
};

class DxfArcC : public DxfAttributesC, public GMP::CircularArcC
{
public:
    explicit DxfArcC(const GMP::CircularArcC& oArc) : GMP::CircularArcC(oArc) {}
    void Write(DxfFileC* poFile) const override;
    // The bulge of a polyline vertex that starts this arc: tan of a quarter of its sweep,
    // negative for a clockwise arc.
    double GetBulge() const;
    // The directions from the centre to the start and the end point.
    double GetStartAngle() const;
    double GetEndAngle() const;
};

class DxfTextC : public DxfAttributesC, public GMP::VertexC
{
public:
    enum HorizontalE
    {
        HA_Left = 0,
        HA_Center = 1,
        HA_Right = 2
    };
    enum VerticalE
    {
        VA_Baseline = 0,
        VA_Middle = 1,
        VA_Top = 2
    };

    DxfTextC(const GMP::Point3DC& oInsertion, const DxfAttributesC& oAttributes, const std::wstring& strText,
             int nHorizontal, int nVertical, double dHeight, double dRotationDegrees);
    void Write(DxfFileC* poFile) const override;
    // The vertical alignment as group 73 gives it; 0 (reported) for an unknown one.
    static int VerticalCode(int nVertical);

private:
    std::wstring m_strText;
    int m_nHorizontal;
    int m_nVertical;
    double m_dHeight;
    double m_dRotation;
};
} // namespace EXP
