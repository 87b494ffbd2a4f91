#pragma once
#include "GMP/RefCountC.h"

#include <array>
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

    // Takes grid coordinates of the system of one definition into that of another; false
    // when they cannot be. The framework's coordinate converter sets it while it is loaded
    // (a plain function: nothing of its library is left here once that is unloaded).
    using ProjectorT = bool (*)(const std::string& strFrom, const std::string& strTo, std::array<double, 3>& adXyz);
    static void SetProjector(ProjectorT fnProjector);
    // Projects between two projected systems; false without a projector.
    static bool ProjectBetween(const SpatialReferenceC& oFrom, const SpatialReferenceC& oTo, std::array<double, 3>& adXyz);

private:
    std::string m_strName;
    std::string m_strDefinition;
};
} // namespace GMP
