#pragma once
#include "GMP/Point3DC.h"
#include "GMP/SegmentC.h"

#include <cstdint>

namespace GTK
{
// What a design point is; one bit each, so that a set of kinds fits a type mask. Vertical
// key points use the same values in m_eVertType.
enum DesignPointTypeE : std::uint32_t
{
    DPT_Undefined = 0,
    DPT_Invalid = 0x1,
    DPT_Extension = 0x2,
    DPT_BOP = 0x4,
    DPT_EOP = 0x8,
    DPT_ArcStart = 0x10,
    DPT_ArcEnd = 0x20,
    DPT_RP = 0x40,
    DPT_ArcMid = 0x80,
    DPT_GradeChange = 0x100,
    DPT_AnglePoint = 0x200,
    DPT_APB = 0x400,
    DPT_AnglePointOffset = 0x800,
    DPT_OnLine = 0x2000,
    DPT_OnArc = 0x4000,
    DPT_BPF = 0x8000,
    DPT_BPB = 0x10000,
    DPT_OnLineExtension = 0x20000,
    DPT_OnArcTangent = 0x40000,
    DPT_ArcOffsetFail = 0x80000,
    DPT_BOPArcOffsetFail = 0x100000,
    DPT_EOPArcOffsetFail = 0x200000,
    DPT_PTF = 0x400000,
    DPT_BOP_BPF = 0x800000,
    DPT_EOP_BPB = 0x1000000,
    DPT_ArcMidTangent = 0x2000000,
    DPT_LowPoint = 0x4000000,
    DPT_HighPoint = 0x8000000,
    DPT_OnParabola = 0x10000000,
};

// Why a design point could not be computed.
enum DesignPointErrorE : std::uint32_t
{
    DPE_None = 0,
    DPE_Failed = 1,
    DPE_CurveOffsetRadius = 2,
    DPE_NoIntersection = 4,
    DPE_SmallKink = 8,
};

// A point on or beside a reference, with the element (or extension line) it was computed on.
// The element is the reference's; the record only points at it.
class DesignPointC
{
public:
    DesignPointC() = default;

    // Back to the state of a new record at a chainage (kind as given, no element, no point).
    void Reset(double dChainage, std::uint32_t eType);

    double m_dChainage = 0.0;
    std::uint32_t m_eType = DPT_Invalid;
    std::uint32_t m_eVertType = DPT_Undefined;
    std::uint32_t m_eError = DPE_None;
    GMP::Point3DC m_oPoint;
    GMP::SegmentC* m_poSegment = nullptr;
    std::uint32_t m_nSegmentIndex = 0;
    double m_dSegmentStartChainage = 0.0;
};
} // namespace GTK
