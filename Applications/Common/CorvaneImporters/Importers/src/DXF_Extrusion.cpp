#include "DXF_Extrusion.h"
#include "GMP/Point3DC.h"
#include <cmath>

namespace DXF
{
namespace
{
struct VectorS
{
    double x, y, z;
};

VectorS Cross(const VectorS& a, const VectorS& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

VectorS Unit(const VectorS& a)
{
    const double dLength = std::hypot(a.x, a.y, a.z);
    return {a.x / dLength, a.y / dLength, a.z / dLength};
}

constexpr double ARBITRARY_AXIS_LIMIT = 1.0 / 64.0;
} // namespace

bool ExtrusionC::IsTilted() const
{
    // Writers give a level plane's normal as (0, 0, ±1), with rounding at most.
    return std::hypot(m_dX, m_dY) > 1e-12 * std::fabs(m_dZ) + 1e-300;
}

void ExtrusionC::ToWcs(GMP::Point3DC& oOut, const GMP::Point3DC& oIn) const
{
    oOut = oIn;
    if (oIn.IsEmpty() || IsWorld() || !HasDirection())
    {
        return;
    }
    // A normal that is not of unit length would scale heights: it is taken as a direction.
    const VectorS oN = Unit({m_dX, m_dY, m_dZ});
    const bool bNearZ = std::fabs(oN.x) < ARBITRARY_AXIS_LIMIT && std::fabs(oN.y) < ARBITRARY_AXIS_LIMIT;
    const VectorS oAx = Unit(Cross(bNearZ ? VectorS{0.0, 1.0, 0.0} : VectorS{0.0, 0.0, 1.0}, oN));
    const VectorS oAy = Unit(Cross(oN, oAx));
    const bool bNoHeight = GMP::IsEmptyValue(oIn.GetZ());
    const double x = oIn.GetX();
    const double y = oIn.GetY();
    const double z = bNoHeight ? 0.0 : oIn.GetZ();
    oOut.Set(x * oAx.x + y * oAy.x + z * oN.x, x * oAx.y + y * oAy.y + z * oN.y,
             bNoHeight ? GMP::EmptyValue() : x * oAx.z + y * oAy.z + z * oN.z);
}
} // namespace DXF
