#pragma once
#include "KRT/Types.h"
#include "KRT/ValueC.h"
#include <cstddef>

namespace KRT
{
// The element of each alignment a distance lies on: its start and length (plan: distance
// along the line; profile: distance along the profile), whether elements follow or precede
// it, and its identity. State 1 is a design element; 0 where the distance lies on an
// extension, in a gap or where the line has no such alignment.
class ElementInfoC
{
public:
    static constexpr int STATE_None = 0;
    static constexpr int STATE_Design = 1;

    struct AlignmentS
    {
        ValueC oStart;
        ValueC oLength;
        bool bHasNext = false;
        bool bHasPrevious = false;
        size_t nIdentity = 0;
        int nState = STATE_None;
    };

    const ValueC& GetStart(AlignmentE e) const { return Get(e).oStart; }
    const ValueC& GetLength(AlignmentE e) const { return Get(e).oLength; }
    bool HasNext(AlignmentE e) const { return Get(e).bHasNext; }
    bool HasPrevious(AlignmentE e) const { return Get(e).bHasPrevious; }
    size_t GetIdentity(AlignmentE e) const { return Get(e).nIdentity; }
    int GetState(AlignmentE e) const { return Get(e).nState; }
    // Whether both name the same element of an alignment.
    bool IsSameElement(const ElementInfoC& oOther, AlignmentE e) const
    {
        return GetIdentity(e) == oOther.GetIdentity(e) && GetState(e) == oOther.GetState(e);
    }
    AlignmentS& Set(AlignmentE e) { return m_aoAlignment[e == ALN_Vertical ? 1 : 0]; }

private:
    const AlignmentS& Get(AlignmentE e) const { return m_aoAlignment[e == ALN_Vertical ? 1 : 0]; }
    AlignmentS m_aoAlignment[2];
};
} // namespace KRT
