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

    // What the coordinates are: plane coordinates of a grid, or longitude (x) and latitude
    // (y) in radians; on a global datum or the job's local one; and what the heights are
    // (SensorData::PositionC's height kinds).
    enum SystemKindE : short { SK_Projected = 1, SK_Geographic = 2 };
    enum DatumKindE : short { DK_Global = 0, DK_Local = 1 };
    virtual short GetSystemKind() const { return SK_Projected; }
    short GetDatumKind() const { return m_nDatumKind; }
    void SetDatumKind(short nKind) { m_nDatumKind = nKind; }
    short GetHeightKind() const { return m_nHeightKind; }
    void SetHeightKind(short nKind) { m_nHeightKind = nKind; }
    // A copy to change the kinds of without changing those of the geometries sharing this one.
    virtual SpatialReferenceC* Clone() const { return new SpatialReferenceC(*this); }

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
    short m_nDatumKind = DK_Local;
    short m_nHeightKind = 0;
};
} // namespace GMP
