#pragma once
#include "KRT/Project3DResultC.h"

namespace KRT
{
// A crossing of a stringline with a plan line: the values of the stringline at the crossing
// (GetDistance along the stringline) and, as the offset, the signed position of the
// crossing along the plan line from its start (positive in the line's direction).
class Intersect3DResultC : public Project3DResultC
{
public:
    int GetState(AlignmentE eAlignment, int nPart = 0) const { return GetExtStatus(eAlignment, nPart); }
    ValueC GetOffset(int nPart = 0) const { return m_aoLineOffset[nPart == 1 ? 1 : 0]; }
    void SetLineOffset(const ValueC& oOffset, int nPart = 0) { m_aoLineOffset[nPart == 1 ? 1 : 0] = oOffset; }

private:
    ValueC m_aoLineOffset[PART_COUNT];
};
} // namespace KRT
