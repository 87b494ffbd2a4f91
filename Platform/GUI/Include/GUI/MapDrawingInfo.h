#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace GUI
{
// Colours in the framework's 16-bit RGB 5-6-5 form.
enum ColourE : unsigned long
{
    BLACK = 0x0000,
    WHITE = 0xffff,
    RED = 0xb800,
    LIGHTRED = 0xf800,
    GREEN = 0x07e0,
    DARK_GREEN = 0x0400,
    BLUE = 0x001f,
    GREY = 0x8410,
    DARK_GREY = 0x4210,
    MAGENTA = 0xf81f,
    LIGHTGREEN = 0x97f2,
    YELLOW = 0xffe0,
};

// A dash pattern of all ones: a solid line.
inline constexpr unsigned long SOLID_PATTERN = 0xffffffffUL;

// How the end of a drawn curve looks.
enum CapStyleE
{
    CAP_No = 0,
    CAP_Round = 1,
    CAP_Square = 2,
    // An arrowhead at the curve's last point (a direction).
    CAP_ToPoint = 3,
};

// Which point of a bitmap sits on the position it marks.
enum BitmapAnchorE
{
    BAP_Default = 0,
    BAP_Centre = 1,
    BAP_TopCentre = 2,
    BAP_BottomCentre = 3,
};

// The pen of a curve on a map: end caps, a 32-bit dash pattern (all ones: solid), the
// colour in the framework's 16-bit RGB 5-6-5 form and the width in pixels.
class CurveDrawingInfoC
{
public:
    CurveDrawingInfoC() = default;
    CurveDrawingInfoC(CapStyleE eCap, unsigned long ulPattern, unsigned long ulColour, unsigned short unWidth)
        : m_eCap(eCap), m_ulPattern(ulPattern), m_ulColour(ulColour), m_unWidth(unWidth)
    {
    }
    CapStyleE GetCap() const { return m_eCap; }
    unsigned long GetPattern() const { return m_ulPattern; }
    unsigned long GetColour() const { return m_ulColour; }
    unsigned short GetWidth() const { return m_unWidth; }

private:
    CapStyleE m_eCap = CAP_No;
    unsigned long m_ulPattern = SOLID_PATTERN;
    unsigned long m_ulColour = 0;
    unsigned short m_unWidth = 1;
};

// A bitmap of the framework's set with its anchor.
class BitmapDrawingInfoC
{
public:
    BitmapDrawingInfoC() = default;
    BitmapDrawingInfoC(unsigned int unBitmap, BitmapAnchorE eAnchor = BAP_Default)
        : m_unBitmap(unBitmap), m_eAnchor(eAnchor)
    {
    }
    unsigned int GetBitmap() const { return m_unBitmap; }
    BitmapAnchorE GetAnchor() const { return m_eAnchor; }

private:
    unsigned int m_unBitmap = 0xffff;
    BitmapAnchorE m_eAnchor = BAP_Default;
};

// One thing a layer drew, in plot coordinates: what the screen lists and the picture shows.
struct MapPrimitiveS
{
    enum KindE
    {
        PK_Point = 0,
        PK_Curve = 1,
        PK_Area = 2,
    };
    KindE eKind = PK_Point;
    long lLayerId = 0;
    // The graphics level, the tracking object id or the feature's unique id.
    long lTag = 0;
    std::vector<std::pair<double, double>> vecCoords;
    // The heights of the coordinates where the layer knows them (one each, the undefined
    // marker for none): the view onto a plane needs them.
    std::vector<double> vecHeights;
    unsigned int unBitmap = 0xffff;
    unsigned long ulColour = 0;
    unsigned short unWidth = 1;
    // The dash pattern of a curve or outline, one bit a pixel from the lowest.
    unsigned long ulPattern = SOLID_PATTERN;
    // A curve that ends in an arrowhead.
    bool bArrow = false;
    std::string strLabel;
    bool bSelected = false;
    // Drawn by a layer that is not active: greyed.
    bool bInactive = false;
};

// A kind of line or area the picture's legend explains, drawn as the map draws it.
struct MapLegendLineS
{
    std::string strName;
    unsigned long ulColour = BLACK;
    unsigned long ulPattern = SOLID_PATTERN;
    unsigned short unWidth = 1;
    // Drawn as the selection is.
    bool bSelected = false;
    // An area of the colour, drawn as the picture fills one.
    bool bArea = false;
};

// From a point to the nearest point of the piece from (dAx, dAy) along (dBx, dBy): the
// distance to a drawn line is the shortest of these offsets, so that every measure of it
// gives the same value to the last bit.
inline std::pair<double, double> OffsetToPiece(double dAx, double dAy, double dBx, double dBy, double dX, double dY)
{
    const double dLen2 = dBx * dBx + dBy * dBy;
    const double dT = dLen2 > 0.0 ? std::clamp(((dX - dAx) * dBx + (dY - dAy) * dBy) / dLen2, 0.0, 1.0) : 0.0;
    return {dAx + dT * dBx - dX, dAy + dT * dBy - dY};
}

// The plan distance from a point to a drawn line; a very large value for an empty one.
double DistanceToPolyline(const std::vector<std::pair<double, double>>& vecCoords, double dX, double dY);
} // namespace GUI
