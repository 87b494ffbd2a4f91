#pragma once
#include <array>
#include <optional>
#include <unordered_map>
#include <vector>
#include "GMP/RefCountC.h"
#include "GMP/Triangle3DC.h"

namespace GMP
{
// A terrain model: the triangles of a surface, each of three 3D points, kept as the points
// (one for all triangles that share a corner) and the triangles' point numbers. It is the
// geometry of a terrain-model feature of a job (type 15), which the job database keeps in
// its terrain-model layout.
class TerrainModelC : public virtual RefCountC
{
public:
    struct PointS
    {
        double dX, dY, dZ;
        unsigned long ulPointId;
        bool operator==(const PointS& o) const
        {
            return dX == o.dX && dY == o.dY && dZ == o.dZ && ulPointId == o.ulPointId;
        }
    };
    using FaceT = std::array<unsigned int, 3>;

    TerrainModelC() = default;
    // The triangle's index, or a negative value for a triangle the model cannot take (a
    // corner without finite coordinates or height).
    long AddTriangle(const Triangle3DC& oTriangle);
    size_t GetNoTriangles() const { return m_vecFaces.size(); }
    Triangle3DC GetTriangle(size_t nIndex) const;
    const std::vector<PointS>& GetPoints() const { return m_vecPoints; }
    const std::vector<FaceT>& GetFaces() const { return m_vecFaces; }
    // The triangle whose plan contains the point's plan position (the first one when it
    // lies on an edge); fails, the facet left as it was, outside the model.
    ResultT GetFacet(const Point3DC& oAt, std::optional<Triangle3DC>& oFacet) const;
    // The model's height at the point's plan position; fails outside the model.
    ResultT GetHeight(const Point3DC& oAt, double& dHeight) const;
    // Some point has an identifier (not 0).
    bool HasPointIds() const { return m_bPointIds; }

private:
    struct PointHashS
    {
        size_t operator()(const PointS& o) const;
    };
    unsigned int IndexOf(const Point3DC& oPoint);

    std::vector<PointS> m_vecPoints;
    std::vector<FaceT> m_vecFaces;
    std::unordered_map<PointS, unsigned int, PointHashS> m_mapIndex;
    bool m_bPointIds = false;
};
} // namespace GMP
