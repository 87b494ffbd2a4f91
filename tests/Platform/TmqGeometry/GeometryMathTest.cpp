// The element classes' angle helper: angles within a turn either way skip fmod, and every
// angle gives the same bits as fmod gives, at the turn's edges, at signed zeros and beyond.
// The plan distance compared with a limit, which skips the root where it can, says what the
// distance itself says.
#include "../../../Platform/TmqGeometry/Src/GeometryMath.h"
#include "GMP/Point2DC.h"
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
TEST(GeometryMathTest, PlanDistanceAgainstALimitIsWhatTheDistanceSays)
{
    const double dInf = std::numeric_limits<double>::infinity();
    for (const double dLimit : {0.0, 1e-7, 1e-6, 0.001, 5.0})
    {
        const double aDifferences[] = {0.0, -0.0, std::numeric_limits<double>::denorm_min(), dLimit,
                                       std::nextafter(dLimit, 0.0), std::nextafter(dLimit, 1.0), -dLimit,
                                       0.7 * dLimit, 1.5 * dLimit, 2.0 * dLimit, std::nextafter(2.0 * dLimit, 10.0),
                                       -2.0 * dLimit, 1.0, 1e300, dInf, -dInf};
        for (const double dX : aDifferences)
        {
            for (const double dY : aDifferences)
            {
                // An infinite coordinate on both sides makes the difference no number.
                for (const double dFrom : {0.0, 1000.25, dInf})
                {
                    const GMP::Point2DC oFrom(dFrom, dFrom);
                    const GMP::Point2DC oTo(dFrom + dX, dFrom + dY);
                    const double dDistance = oFrom.DistanceTo(oTo);
                    EXPECT_EQ(oFrom.IsFartherThan(oTo, dLimit), dDistance > dLimit) << dLimit << " " << dX << " " << dY;
                    EXPECT_EQ(oFrom.IsWithin(oTo, dLimit), dDistance <= dLimit) << dLimit << " " << dX << " " << dY;
                }
            }
        }
    }
}
} // namespace
