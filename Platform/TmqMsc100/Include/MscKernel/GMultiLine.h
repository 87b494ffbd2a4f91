#pragma once
#include "MscKernel/GPointDouble.h"
#include "MscKernel/KitApi.h"
#include "MscKernel/KitMemory.h"

#include <cstddef>
#include <vector>

namespace MscKernel::PolyLine
{
// A polyline of 3D vertices, open or closed (a closed one joins its last vertex to its first
// without repeating it).
class MSC_KIT_API GMultiLine : public KitObject
{
public:
    GMultiLine() = default;
    GMultiLine(const GMultiLine&) = delete;
    GMultiLine& operator=(const GMultiLine&) = delete;

    std::size_t GetNbVertices() const { return m_vecXyz.size() / 3; }
    Point::GPointDouble GetVertex(std::size_t nIndex) const
    {
        return {m_vecXyz[3 * nIndex], m_vecXyz[3 * nIndex + 1], m_vecXyz[3 * nIndex + 2]};
    }
    bool IsClosed() const { return m_bClosed; }
    // Replaces the vertices (x, y, z each in turn), sized exactly.
    void Assign(const double* pXyz, std::size_t nVertices, bool bClosed)
    {
        std::vector<double, KitAllocator<double>> vecXyz;
        vecXyz.reserve(3 * nVertices);
        vecXyz.assign(pXyz, pXyz + 3 * nVertices);
        m_vecXyz.swap(vecXyz);
        m_bClosed = bClosed;
    }

    // Appends a vertex; dReserved is the kit's vertex weight, 0.0 here.
    void InsertLast(const Point::GPointDouble& oVertex, double dReserved);
    // The length, the closing edge included for a closed polyline.
    double GetPerimeter() const;
    // Projects every vertex onto the plane through the point with the normal; 1 for a zero
    // normal, nothing moved.
    int Projection(const Point::GPointDouble& oPoint, const Point::GPointDouble& oNormal);
    // The area the closed polyline encloses, projected along the direction: positive, 0.0
    // for a zero direction or an open polyline.
    double GetArea(const Point::GPointDouble& oDirection) const;

private:
    std::vector<double, KitAllocator<double>> m_vecXyz;
    bool m_bClosed = false;
};
} // namespace MscKernel::PolyLine
