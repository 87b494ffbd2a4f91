#pragma once
// GEOS on a line string through the points in plan: the projection and the point at a
// distance along it, the references of the benchmarks that project onto lines.
#include "GMP/Point3DC.h"

#include <geos_c.h>

#include <vector>

class GeosLineC
{
public:
    explicit GeosLineC(const std::vector<GMP::Point3DC>& vecPoints) : m_hContext(GEOS_init_r())
    {
        GEOSCoordSequence* poSequence = GEOSCoordSeq_create_r(m_hContext, static_cast<unsigned>(vecPoints.size()), 2);
        for (unsigned i = 0; i < vecPoints.size(); ++i)
        {
            GEOSCoordSeq_setXY_r(m_hContext, poSequence, i, vecPoints[i].GetX(), vecPoints[i].GetY());
        }
        m_poLine = GEOSGeom_createLineString_r(m_hContext, poSequence);
    }
    ~GeosLineC()
    {
        GEOSGeom_destroy_r(m_hContext, m_poLine);
        GEOS_finish_r(m_hContext);
    }
    GeosLineC(const GeosLineC&) = delete;
    GeosLineC& operator=(const GeosLineC&) = delete;

    double Project(const GMP::Point3DC& oPoint) const
    {
        GEOSGeometry* poPoint = GEOSGeom_createPointFromXY_r(m_hContext, oPoint.GetX(), oPoint.GetY());
        const double dAlong = GEOSProject_r(m_hContext, m_poLine, poPoint);
        GEOSGeom_destroy_r(m_hContext, poPoint);
        return dAlong;
    }
    double PointAt(double dDistance) const
    {
        GEOSGeometry* poPoint = GEOSInterpolate_r(m_hContext, m_poLine, dDistance);
        double dX = 0.0;
        GEOSGeomGetX_r(m_hContext, poPoint, &dX);
        GEOSGeom_destroy_r(m_hContext, poPoint);
        return dX;
    }

private:
    GEOSContextHandle_t m_hContext;
    GEOSGeometry* m_poLine = nullptr;
};
