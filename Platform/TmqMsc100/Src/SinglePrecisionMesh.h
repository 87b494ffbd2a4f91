#pragma once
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
    bool Facet(const std::uint32_t* pCorners, float (&afValues)[12]) const;
    // How many vertices took a point other than their nearest.
    std::size_t GetMovedCount() const { return m_nMoved; }
    // The step between neighbouring coordinates at the largest one.
    double GetLargestStep() const;

private:
    std::vector<Point> m_vecPoints;
    std::size_t m_nMoved = 0;
    float m_fLargest = 0.0f;
};
} // namespace MscKernel::Mesh
