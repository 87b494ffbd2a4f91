#pragma once
#include "GMP/Point3DC.h"
#include "GMP/RefCountC.h"
#include "KRT/DtmHeightResultC.h"
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace KRT
{
// A triangulated terrain model, built triangle by triangle. Height queries find their
// triangle through a grid index (built when first needed) after trying the triangle of the
// last query, and interpolate its plane barycentrically.
class DtmC : public virtual GMP::RefCountC
{
public:
    using TriangleT = std::array<GMP::Point3DC, 3>;

    DtmC();
    DtmC(const DtmC& oOther);
    DtmC& operator=(const DtmC& oOther);
    ~DtmC() override;

    const std::string& GetName() const { return m_strName; }
    void SetName(const std::string& strName) { m_strName = strName; }
    std::uint32_t GetId() const { return m_ulId; }
    void SetId(std::uint32_t ulId) { m_ulId = ulId; }

    // The triangles come from the source when they are first needed (a model listed by its
    // name only); the source adds them with AddTriangle. Copies share the source.
    using TriangleSourceT = std::function<void(DtmC&)>;
    void SetTriangleSource(TriangleSourceT fnSource) { m_fnTriangleSource = std::move(fnSource); }
    bool HasTriangleSource() const { return static_cast<bool>(m_fnTriangleSource); }

    // False for a triangle with an empty or heightless corner or without area in plan.
    bool AddTriangle(const GMP::Point3DC& oA, const GMP::Point3DC& oB, const GMP::Point3DC& oC);
    size_t GetTriangleCount() const;
    void Clear();

    // The surface at a plan point; false (an invalid result) outside the model.
    bool ComputeHeight(const GMP::Point3DC& oPoint, DtmHeightResultC& oResult) const;
    bool IsPointOnModel(const GMP::Point3DC& oPoint) const;
    // The triangle of the last query that hit the model; false (and empty corners) after a
    // miss or before any query.
    bool GetLastTriangle(TriangleT& oTriangle) const;

private:
    struct DataS;
    long FindTriangle(double dX, double dY) const;
    // Reads the triangles of the source, once.
    void TakeTriangles() const;

    std::string m_strName;
    std::uint32_t m_ulId = 0;
    std::unique_ptr<DataS> m_poData;
    mutable TriangleSourceT m_fnTriangleSource;
};
} // namespace KRT
