#pragma once
#include "GMP/RefCountC.h"
#include <string>

namespace GMP
{
// The grid of a transverse Mercator projection: the geographic origin in radians, the
// scale on the central meridian and the grid coordinates of the origin.
struct TransverseMercatorS
{
    double dOriginLatitude = 0.0;
    double dCentralMeridian = 0.0;
    double dScale = 1.0;
    double dFalseEasting = 0.0;
    double dFalseNorthing = 0.0;
};

// The coordinate system a geometry is given in. Geometries of one job share one; the
// library keeps it with the geometry and hands it on to copies and derived elements. A
// local system has no projection: its plane coordinates cannot be turned into latitude
// and longitude.
class SpatialReferenceC : public virtual RefCountC
{
public:
    explicit SpatialReferenceC(std::string strName = std::string()) : m_strName(std::move(strName)) {}
    const std::string& GetName() const { return m_strName; }

    bool HasProjection() const { return m_bProjected; }
    const TransverseMercatorS& GetProjection() const { return m_oProjection; }
    void SetProjection(const TransverseMercatorS& oProjection)
    {
        m_oProjection = oProjection;
        m_bProjected = true;
    }

private:
    std::string m_strName;
    TransverseMercatorS m_oProjection;
    bool m_bProjected = false;
};
} // namespace GMP
