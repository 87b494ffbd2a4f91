#pragma once
#include "KRT/ChainageC.h"
#include "KRT/ValueC.h"

namespace CV
{
// The design shift of the selected road task at a chainage, from the task's horizontal
// or vertical shift settings over a chainage range.
class ShiftedLineC
{
public:
    // True when the out value holds the shift (0.0 when the task applies none).
    bool GetShift(const KRT::ChainageC& oChainage, const KRT::ChainageC& oBegin, const KRT::ChainageC& oEnd,
                  KRT::ValueC& oShift, bool bHorizontal) const;
};
} // namespace CV
