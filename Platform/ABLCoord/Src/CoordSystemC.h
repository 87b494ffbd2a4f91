#pragma once
#include <array>
#include <optional>
#include <string>

struct pj_ctx;
struct PJconsts;

namespace CVT
{
// One coordinate system on PROJ with the operation chosen from WGS84 to it. The operation
// is chosen, never guessed: a system that only a ballpark operation reaches, or whose best
// operation lacks its grid, is refused rather than reached through a cruder one. Every
// failure throws ErrorC with the converter's code.
class CoordSystemC
{
public:
    explicit CoordSystemC(const std::string& strDefinition);
    ~CoordSystemC();
    CoordSystemC(const CoordSystemC&) = delete;
    CoordSystemC& operator=(const CoordSystemC&) = delete;

    // WGS84 longitude and latitude in radians, ellipsoidal height -> the system's first and
    // second axis and its height.
    std::array<double, 3> ToGrid(double dLongitude, double dLatitude, double dHeight) const;
    // The inverse: WGS84 longitude, latitude (radians) and ellipsoidal height.
    std::array<double, 3> ToWgs84(double dEast, double dNorth, double dHeight) const;

    bool IsMirrored() const { return m_bMirrored; }
    // The height is orthometric, above the geoid model the definition names.
    bool HasGeoid() const { return m_bGeoid; }
    // Datum, ellipsoid, projection and vertical reference (empty without one).
    const std::array<std::string, 4>& GetComponentNames() const { return m_astrNames; }

private:
    void ChooseOperation(PJconsts* poSource, PJconsts* poTarget);
    void ReadComponents(PJconsts* poHorizontal, PJconsts* poTarget);
    // Whether a WGS84 longitude and latitude (degrees) lie in the system's area of use.
    bool IsInDomain(double dLongitude, double dLatitude) const;
    std::array<double, 3> Transform(int nDirection, double dX, double dY, double dZ) const;

    pj_ctx* m_poContext = nullptr;
    PJconsts* m_poOperation = nullptr;
    bool m_bMirrored = false;
    bool m_bGeoid = false;
    std::array<std::string, 4> m_astrNames;
    // The area of use in degrees, west, south, east, north; none for a PROJ string.
    std::optional<std::array<double, 4>> m_oArea;
};
} // namespace CVT
