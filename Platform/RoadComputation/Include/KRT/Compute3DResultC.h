#pragma once
#include "KRT/Project3DResultC.h"

namespace KRT
{
// The stringline at a distance with a horizontal and a vertical offset: the base point on
// the line, the point at the offsets, and the line's values there.
class Compute3DResultC : public Project3DResultC
{
public:
    const GMP::Point3DC& GetPoint() const { return m_oPoint; }
    void SetPoint(const GMP::Point3DC& oPoint) { m_oPoint = oPoint; }

private:
    GMP::Point3DC m_oPoint;
};
} // namespace KRT
