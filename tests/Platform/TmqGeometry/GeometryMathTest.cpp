// The element classes' angle helper: angles within a turn either way skip fmod, and every
// angle gives the same bits as fmod gives, at the turn's edges, at signed zeros and beyond.
#include "../../../Platform/TmqGeometry/Src/GeometryMath.h"
#include <gtest/gtest.h>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
TEST(GeometryMathTest, NormalisingGivesWhatFmodGivesToTheBit)
{
    const double dTurn = GMP::Detail::TWO_PI;
    const auto ByFmod = [dTurn](double dAngle) {
        double d = std::fmod(dAngle, dTurn);
        if (d < 0.0)
        {
            d += dTurn;
        }
        return d >= dTurn ? 0.0 : d;
    };
    const double aAngles[] = {0.0, -0.0, 1e-300, -1e-300, -1e-18, 0.25, GMP::Detail::PI, -GMP::Detail::PI,
                              std::nextafter(dTurn, 0.0), dTurn, std::nextafter(dTurn, 10.0), -dTurn,
                              std::nextafter(-dTurn, 0.0), std::nextafter(-dTurn, -10.0), 3.0 * GMP::Detail::PI,
                              -3.0 * GMP::Detail::PI, 1e6, -1e6, 1e300, std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    for (const double dAngle : aAngles)
    {
        const double dNormalized = GMP::Detail::NormalizeAngle(dAngle);
        const double dExpected = ByFmod(dAngle);
        if (std::isnan(dExpected))
        {
            EXPECT_TRUE(std::isnan(dNormalized)) << dAngle;
            continue;
        }
        EXPECT_EQ(std::bit_cast<std::uint64_t>(dExpected), std::bit_cast<std::uint64_t>(dNormalized)) << dAngle;
    }
}
} // namespace
