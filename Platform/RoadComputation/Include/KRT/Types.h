#pragma once
#include <cstdint>

namespace KRT
{
// Which alignment of a stringline a value belongs to.
enum AlignmentE
{
    ALN_Horizontal = 0,
    ALN_Vertical = 1,
};

// Where a computed point lies relative to the alignment's elements.
enum ExtStatusE
{
    EXT_Invalid = 0,
    EXT_None = 1,   // on a design element
    EXT_Before = 2, // on the extension before the start
    EXT_InGap = 3,  // between two elements that do not join, or outside the range
    EXT_After = 4,  // on the extension after the end
};

// How a point is carried onto a section: plumb (vertically) or perpendicular.
enum BasisE
{
    BAS_Plumb = 0,
    BAS_Perp = 1,
};

// What a section node or edge stands for.
enum SectionPartE
{
    SP_Undefined = 0,
    SP_InLayerSurface = 1,
};

// Element kinds of the results (the text of each is chosen by the application). Transition
// kinds come in three: entering (straight at the start), leaving (straight at the end) and
// partial (radii at both ends).
enum SegmentTypeE
{
    SEG_Unknown = 0,
    SEG_Line = 1,
    SEG_Arc = 2,
    SEG_ClothoidEntry = 3,
    SEG_ClothoidExit = 4,
    SEG_ClothoidPartial = 5,
    SEG_Grade = 6,
    SEG_CubicParabolaEntry = 7,
    SEG_CubicParabolaExit = 8,
    SEG_CubicParabolaPartial = 9,
    SEG_VerticalArc = 10,
    SEG_VerticalParabola = 11,
    SEG_Multipoint = 12,
    SEG_BlossEntry = 13,
    SEG_BlossExit = 14,
    SEG_BlossPartial = 15,
    SEG_None = 1000,
    SEG_Gap = 1001,
};

inline constexpr std::uint16_t SCOPE_NONE = 65535;
} // namespace KRT
