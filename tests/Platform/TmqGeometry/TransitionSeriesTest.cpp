#include "GMP/TransitionCurveC.h"
#include <gtest/gtest.h>
#include <cmath>
#include <random>

// Points of transitions against an integration of their direction that knows nothing of how
// the element evaluates its points: composite five-point Gauss-Legendre on 0.5 m steps.
namespace
{
using TT = GMP::TransitionCurveC;
const double UNDEF = GMP::UNDEFINED_DOUBLE;

GMP::Point2DC IntegrateDirection(const TT& oCurve, double dS)
{
    static constexpr double s_adNode[5] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640, 0.9061798459386640};
    static constexpr double s_adWeight[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665, 0.2369268850561891,
                                             0.2369268850561891};
    const int nSteps = std::max(1, static_cast<int>(std::ceil(dS / 0.5)));
    const double dHalf = 0.5 * dS / nSteps;
    double dX = 0.0;
    double dY = 0.0;
    for (int i = 0; i < nSteps; ++i)
    {
        const double dMid = (2 * i + 1) * dHalf;
        for (int k = 0; k < 5; ++k)
        {
            const double dDirection = oCurve.EvaluateDirection(dMid + dHalf * s_adNode[k]);
            dX += s_adWeight[k] * dHalf * std::cos(dDirection);
            dY += s_adWeight[k] * dHalf * std::sin(dDirection);
        }
    }
    return oCurve.GetFromPoint().Get2D() + GMP::Point2DC(dX, dY);
}

struct CaseS
{
    TT::TransitionTypeE eType;
    double dStartRadius;
    double dEndRadius;
    double dLength;
    bool bClockwise;
};
} // namespace

TEST(TransitionSeriesTest, PointsAgreeWithTheIntegratedDirectionToOnePartInAMillionMillion)
{
    const CaseS aoCases[] = {
        {TT::TT_Clothoid, UNDEF, 250.0, 120.0, false},  // full, entering a bend
        {TT::TT_Clothoid, 250.0, UNDEF, 120.0, true},   // full, leaving it the other way round
        {TT::TT_Clothoid, 900.0, 150.0, 300.0, false},  // partial, growing
        {TT::TT_Clothoid, 60.0, 400.0, 250.0, true},    // partial, falling, many pieces
        {TT::TT_Clothoid, UNDEF, 20.0, 400.0, false},   // turning through ten radians
        {TT::TT_Bloss, UNDEF, 300.0, 150.0, true},
        {TT::TT_Bloss, 120.0, 700.0, 200.0, false},
        {TT::TT_Bloss, UNDEF, 25.0, 300.0, false},
        {TT::TT_CubicParabola, UNDEF, 400.0, 100.0, false},
        {TT::TT_CubicParabola, 900.0, 150.0, 300.0, true}, // partial, falling
        {TT::TT_CubicParabola, UNDEF, 60.0, 150.0, false}, // a dozen pieces
    };
    std::mt19937 oRandom(5);
    for (const CaseS& oCase : aoCases)
    {
        TT oCurve(oCase.eType);
        // Near the origin, so that coordinates round no coarser than the comparison.
        ASSERT_EQ(GMP::GMP_S_OK, oCurve.Create(GMP::Point3DC(3.0, -2.0), 0.7, oCase.dStartRadius, oCase.dEndRadius,
                                                oCase.dLength, oCase.bClockwise));
        std::uniform_real_distribution<double> oAlong(0.0, oCase.dLength);
        for (int i = 0; i < 60; ++i)
        {
            const double dS = i == 0 ? oCase.dLength : oAlong(oRandom);
            const GMP::Point2DC oExpected = IntegrateDirection(oCurve, dS);
            const GMP::Point2DC oPoint = oCurve.EvaluatePoint(dS);
            EXPECT_LE(oPoint.DistanceTo(oExpected), 1e-12 * oCase.dLength)
                << "type " << oCase.eType << " length " << oCase.dLength << " at " << dS;
        }
    }
}

TEST(TransitionSeriesTest, PointsRunOnWithoutAStepAcrossPieceBounds)
{
    TT oCurve(TT::TT_Clothoid);
    ASSERT_EQ(GMP::GMP_S_OK, oCurve.Create(GMP::Point3DC(0.0, 0.0), 0.0, 80.0, 500.0, 400.0, false));
    // Either side of every bound the chord to the point is the step along the curve.
    for (double dBound = 0.0; dBound < 400.0; dBound += 400.0 / 64.0)
    {
        for (double dStep : {1e-7, 1e-4})
        {
            const double dA = std::max(0.0, dBound - dStep);
            const double dB = std::min(400.0, dBound + dStep);
            EXPECT_NEAR(dB - dA, oCurve.EvaluatePoint(dA).DistanceTo(oCurve.EvaluatePoint(dB)), 1e-11) << dBound;
        }
    }
}
