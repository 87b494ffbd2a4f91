#pragma once
#include "GMP/RefCountC.h"
#include <string>

namespace GMP
{
// The coordinate system a geometry is given in. Geometries of one job share one; the
// library keeps it with the geometry and hands it on to copies and derived elements. A
// projected system carries the definition the framework's coordinate converter knows it
// by (an EPSG code or a PROJ string); a local system has none: its plane coordinates
// cannot be turned into latitude and longitude.
class SpatialReferenceC : public virtual RefCountC
{
public:
    explicit SpatialReferenceC(std::string strName = std::string(), std::string strDefinition = std::string())
        : m_strName(std::move(strName)), m_strDefinition(std::move(strDefinition))
    {
    }
    const std::string& GetName() const { return m_strName; }

    bool HasProjection() const { return !m_strDefinition.empty(); }
    const std::string& GetDefinition() const { return m_strDefinition; }

private:
    std::string m_strName;
    std::string m_strDefinition;
};
} // namespace GMP
