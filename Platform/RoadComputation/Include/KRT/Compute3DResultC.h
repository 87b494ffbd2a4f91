#pragma once
#include "KRT/Project3DResultC.h"

namespace KRT
{
// The stringline at a distance with a horizontal and a vertical offset: the base point on
// the line, the point at the offsets, and the line's values there.
class Compute3DResultC : public Project3DResultC
{
public:
    // Where the base point lies on the plan: EXT_None (1) on an element, else on an
    // extension or in a gap.
    int GetState() const { return GetExtStatus(ALN_Horizontal); }
    const GMP::Point3DC& GetPoint() const { return m_oPoint; }
    void SetPoint(const GMP::Point3DC& oPoint) { m_oPoint = oPoint; }

private:
    GMP::Point3DC m_oPoint;
};
} // namespace KRT
