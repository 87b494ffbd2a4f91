#pragma once
#include "MscKernel/GPointDouble.h"
#include "MscKernel/KitApi.h"
#include "MscKernel/KitMemory.h"

namespace MscKernel::Mesh
{
class GPolyhedron;
}

namespace MscKernel::Feature::Surfacic
{
// A plane rectangle: centred on the point, its first side along the axis (made normal to
// the normal), dExtent1 long, the second side dExtent2 long.
class MSC_KIT_API FPlane : public KitObject
{
public:
    FPlane(const Point::GPointDouble& oPoint, const Point::GPointDouble& oNormal, const Point::GPointDouble& oAxis,
           double dExtent1, double dExtent2);
    FPlane(const FPlane&) = delete;
    FPlane& operator=(const FPlane&) = delete;

    // Replaces the mesh by nCells × nCells cells of two triangles over the rectangle,
    // counter-clockwise seen from the normal's side. Answers 1, the mesh unchanged, for
    // fewer than one cell, a zero normal or axis, an axis along the normal, or extents that
    // are not positive and finite.
    int Discretize(int nCells, void* pNone, Mesh::GPolyhedron& oMesh) const;

private:
    Point::GPointDouble m_oPoint;
    Point::GPointDouble m_oNormal;
    Point::GPointDouble m_oAxis;
    double m_dExtent1;
    double m_dExtent2;
};
} // namespace MscKernel::Feature::Surfacic
