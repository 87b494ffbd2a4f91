#pragma once
#include "CVN_ShotDiagramPoint.h"
#include "GMP/RefCountPtrC.h"

#include <cstddef>
#include <vector>

namespace CVN
{
// The drilling pattern of a face: its points in order and the current one.
class ShotDiagramContainerC : public GMP::RefCountC
{
public:
    ShotDiagramContainerC() = default;

    void AddPoint(const GMP::RefCountPtrC<ShotDiagramPointC>& spPoint) { m_vecPoints.push_back(spPoint); }
    // False at the last point (the current one stays).
    bool MoveNext();
    // False at the first point.
    bool MovePrevious();
    // To the last point (true) or the first; nothing without points.
    void MoveTo(bool bLast);
    unsigned short GetCount() const { return static_cast<unsigned short>(m_vecPoints.size()); }
    // Null when the current index lies beyond the points.
    GMP::RefCountPtrC<ShotDiagramPointC> GetSelectedPoint() const;

private:
    std::vector<GMP::RefCountPtrC<ShotDiagramPointC>> m_vecPoints;
    size_t m_nCurrent = 0;
};
} // namespace CVN
