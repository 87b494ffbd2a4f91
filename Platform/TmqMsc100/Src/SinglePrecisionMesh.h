#pragma once
#include "Dxf/Faces.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace MscKernel::Mesh
{
// A mesh's facets as single precision holds them, for binary STL. A reader joins corners by
// their coordinates: each vertex keeps a point of its own, so that the facets keep the
// mesh's neighbours and with them its one winding; a vertex that rounds onto the point of
// another takes the nearest free point a step or more over. Vertices of equal coordinates
// stay one point.
class SinglePrecisionMesh
{
public:
    using Point = std::array<float, 3>;

    SinglePrecisionMesh(const double* pXyz, std::size_t nVertices);

    // Normal and the three corners, as a facet of binary STL holds them: the normal that of
    // the corners in their order, so that it agrees with the winding; none (zero) when they
    // span no area. False then.
    // Inline, for the writer's loop over millions of facets.
    bool Facet(const std::uint32_t* pCorners, float (&afValues)[12]) const
    {
        const Point& oA = m_vecPoints[pCorners[0]];
        const Point& oB = m_vecPoints[pCorners[1]];
        const Point& oC = m_vecPoints[pCorners[2]];
        for (int k = 0; k < 3; ++k)
        {
            afValues[3 + k] = oA[k];
            afValues[6 + k] = oB[k];
            afValues[9 + k] = oC[k];
        }
        const Dxf::FaceCross oCross = Dxf::CrossOf(Widened(oA), Widened(oB), Widened(oC));
        const bool bArea = Dxf::SpansArea(oCross);
        for (int k = 0; k < 3; ++k)
        {
            afValues[k] = bArea ? static_cast<float>(oCross.oCross[k] / oCross.dLength) : 0.0f;
        }
        return bArea;
    }
    // How many vertices took a point other than their nearest.
    std::size_t GetMovedCount() const { return m_nMoved; }
    // The step between neighbouring coordinates at the largest one.
    double GetLargestStep() const;

private:
    static Dxf::Corner Widened(const Point& o) { return {o[0], o[1], o[2]}; }

    std::vector<Point> m_vecPoints;
    std::size_t m_nMoved = 0;
    float m_fLargest = 0.0f;
};
} // namespace MscKernel::Mesh
