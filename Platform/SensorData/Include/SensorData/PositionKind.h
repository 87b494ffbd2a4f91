#pragma once
#include "SensorData/PositionC.h"

namespace SensorData
{
// What a position gives: nothing, a height only, a plan position only, or both.
enum PositionKindE : short
{
    PK_None = 0,
    PK_Height = 1,
    PK_Plan = 2,
    PK_PlanAndHeight = 3,
};

// A height is given (a height-only or a full position) and defined.
inline bool HasHeight(const PositionC& oPosition)
{
    return (oPosition.GetDimension() == 1 || oPosition.GetDimension() >= 3) && !GMP::IsUndefined(oPosition.GetHeight());
}

inline PositionKindE GetPositionKind(const PositionC& oPosition)
{
    return static_cast<PositionKindE>((oPosition.HasPlan() ? PK_Plan : PK_None) |
                                      (HasHeight(oPosition) ? PK_Height : PK_None));
}
} // namespace SensorData
