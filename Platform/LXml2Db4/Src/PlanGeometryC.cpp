#include "LandXmlToJbX/PlanGeometryC.h"

#include "UTL/IntegerConversion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace LandXmlToJbX
{
namespace
{
using HzS = LandXmlDesignC::HzElementS;

// The integral over [0, t] of the share of the curvature change reached at s / L.
double TransitionShareIntegral(LandXmlDesignC::SpiralTypeE eSpiral, double t)
{
    if (eSpiral == LandXmlDesignC::SPT_Bloss)
        return t * t * t - 0.5 * t * t * t * t;
    return 0.5 * t * t;
}

double SpiralDeflection(const HzS& oElement, double dDist)
{
    const double dLength = oElement.dLength;
    const double t = dLength > 0.0 ? dDist / dLength : 0.0;
    return oElement.dStartCurvature * dDist +
           (oElement.dEndCurvature - oElement.dStartCurvature) * dLength *
               TransitionShareIntegral(oElement.eSpiral, t);
}

// Gauss-Legendre over short pieces keeps a 1 km transition well below a micrometre.
LandXmlDesignC::PlanPointS IntegrateSpiral(const HzS& oElement, double dDist)
{
    static const double adNode[5] = {-0.9061798459386640, -0.5384693101056831, 0.0,
                                     0.5384693101056831, 0.9061798459386640};
    static const double adWeight[5] = {0.2369268850561891, 0.4786286704993665,
                                       0.5688888888888889, 0.4786286704993665,
                                       0.2369268850561891};
    // Pieces of 5 m; the reader bounds element lengths, the clamp keeps any call defined.
    const int nPieces = std::clamp(UTL::ToIntegerClamped<int>(std::ceil(std::fabs(dDist) / 5.0)), 8, 1 << 20);
    const double dStep = dDist / nPieces;
    LandXmlDesignC::PlanPointS oPoint = oElement.oStart;
    for (int i = 0; i < nPieces; ++i)
    {
        const double dMid = (i + 0.5) * dStep;
        for (int k = 0; k < 5; ++k)
        {
            const double s = dMid + 0.5 * dStep * adNode[k];
            const double dDir = oElement.dStartDirection + SpiralDeflection(oElement, s);
            oPoint.dEast += 0.5 * dStep * adWeight[k] * std::cos(dDir);
            oPoint.dNorth += 0.5 * dStep * adWeight[k] * std::sin(dDir);
        }
    }
    return oPoint;
}
// The cubic parabola y = c x^3 between the abscissae where its nominal curvature 6 c x
// takes the two curvature magnitudes of the element, its arc length between them the
// element's length. Points are given in the frame of the flat end: origin there, x along
// the tangent there, y towards the turn.
class CubicParabolaC
{
public:
    CubicParabolaC(double dSmall, double dLarge, double dLength) : m_dSmall(dSmall), m_dLarge(dLarge)
    {
        // The arc length falls as c grows; bisect on a logarithmic scale.
        double dLow = 1e-15, dHigh = 1e3;
        for (int i = 0; i < 200; ++i)
        {
            m_dC = std::sqrt(dLow * dHigh);
            if (ArcLength(Flat(), Sharp()) > dLength)
                dLow = m_dC;
            else
                dHigh = m_dC;
        }
    }
    // Point and direction at distance u along the curve from the flat end.
    void At(double u, double& x, double& y, double& dDir) const
    {
        const double x0 = Flat();
        double xs = x0 + u;
        for (int i = 0; i < 50; ++i)
        {
            const double dError = ArcLength(x0, xs) - u;
            xs -= dError / Speed(xs);
            if (std::fabs(dError) < 1e-12)
                break;
        }
        const double dTurn = -std::atan(3.0 * m_dC * x0 * x0);
        const double u0 = xs - x0;
        const double v0 = m_dC * (xs * xs * xs - x0 * x0 * x0);
        x = u0 * std::cos(dTurn) - v0 * std::sin(dTurn);
        y = u0 * std::sin(dTurn) + v0 * std::cos(dTurn);
        dDir = std::atan(3.0 * m_dC * xs * xs) + dTurn;
    }

private:
    double Flat() const { return m_dSmall / (6.0 * m_dC); }
    double Sharp() const { return m_dLarge / (6.0 * m_dC); }
    double Speed(double x) const
    {
        const double dSlope = 3.0 * m_dC * x * x;
        return std::sqrt(1.0 + dSlope * dSlope);
    }
    double ArcLength(double a, double b) const
    {
        // Simpson over 64 pieces: the integrand is smooth and nearly constant.
        const int n = 64;
        const double h = (b - a) / n;
        double dSum = Speed(a) + Speed(b);
        for (int i = 1; i < n; ++i)
            dSum += (i % 2 ? 4.0 : 2.0) * Speed(a + i * h);
        return dSum * h / 3.0;
    }

    double m_dSmall;
    double m_dLarge;
    double m_dC = 0.0;
};

// A parabola whose curvature grows runs from its flat end; one whose curvature falls is
// such a parabola run backwards from its flat end, which is the element's end.
LandXmlDesignC::PlanPointS CubicParabolaPoint(const HzS& oElement, double dDist, double* pdDirection)
{
    const double k0 = oElement.dStartCurvature;
    const double k1 = oElement.dEndCurvature;
    const bool bGrowing = std::fabs(k0) < std::fabs(k1);
    const double dSign = (k0 + k1) > 0.0 ? 1.0 : -1.0;
    const CubicParabolaC oParabola(std::min(std::fabs(k0), std::fabs(k1)), std::max(std::fabs(k0), std::fabs(k1)),
                                   oElement.dLength);
    double x = 0.0, y = 0.0, dDir = 0.0;
    LandXmlDesignC::PlanPointS oPoint = oElement.oStart;
    if (bGrowing)
    {
        oParabola.At(dDist, x, y, dDir);
        const double a = oElement.dStartDirection;
        oPoint.dEast += x * std::cos(a) - dSign * y * std::sin(a);
        oPoint.dNorth += x * std::sin(a) + dSign * y * std::cos(a);
        if (pdDirection)
            *pdDirection = a + dSign * dDir;
        return oPoint;
    }
    // In the frame of the flat end: the element's start and the point sought.
    double x0 = 0.0, y0 = 0.0, dDir0 = 0.0;
    oParabola.At(oElement.dLength, x0, y0, dDir0);
    oParabola.At(oElement.dLength - dDist, x, y, dDir);
    const double dFlatDir = oElement.dStartDirection + dSign * dDir0;
    auto ToWorld = [&](double u, double v) {
        // Running backwards turns the other way, so the frame's y points away from the turn.
        const double a = dFlatDir + std::numbers::pi;
        return LandXmlDesignC::PlanPointS{u * std::cos(a) + dSign * v * std::sin(a),
                                          u * std::sin(a) - dSign * v * std::cos(a)};
    };
    const LandXmlDesignC::PlanPointS oStartLocal = ToWorld(x0, y0);
    const LandXmlDesignC::PlanPointS oLocal = ToWorld(x, y);
    oPoint.dEast += oLocal.dEast - oStartLocal.dEast;
    oPoint.dNorth += oLocal.dNorth - oStartLocal.dNorth;
    if (pdDirection)
        *pdDirection = dFlatDir - dSign * dDir;
    return oPoint;
}
} // namespace

LandXmlDesignC::PlanPointS PlanGeometryC::PointAt(const HzS& oElement, double dDist,
                                                  double* pdDirection)
{
    if (oElement.eKind == LandXmlDesignC::HZK_Spiral && oElement.eSpiral == LandXmlDesignC::SPT_CubicParabola)
        return CubicParabolaPoint(oElement, dDist, pdDirection);
    const double dDir0 = oElement.dStartDirection;
    const double dDeflection = oElement.eKind == LandXmlDesignC::HZK_Line  ? 0.0
                               : oElement.eKind == LandXmlDesignC::HZK_Arc ? oElement.dStartCurvature * dDist
                                                                          : SpiralDeflection(oElement, dDist);
    const double dDir = dDir0 + dDeflection;
    if (pdDirection)
        *pdDirection = dDir;
    LandXmlDesignC::PlanPointS oPoint = oElement.oStart;
    const double dCurvature = oElement.dStartCurvature;
    if (oElement.eKind == LandXmlDesignC::HZK_Line ||
        (oElement.eKind == LandXmlDesignC::HZK_Arc && dCurvature == 0.0))
    {
        oPoint.dEast += dDist * std::cos(dDir0);
        oPoint.dNorth += dDist * std::sin(dDir0);
        return oPoint;
    }
    if (oElement.eKind == LandXmlDesignC::HZK_Arc)
    {
        oPoint.dEast += (std::sin(dDir) - std::sin(dDir0)) / dCurvature;
        oPoint.dNorth += (std::cos(dDir0) - std::cos(dDir)) / dCurvature;
        return oPoint;
    }
    return IntegrateSpiral(oElement, dDist);
}

size_t PlanGeometryC::ChordCount(const HzS& oElement)
{
    const double dCurvature = std::max(std::fabs(oElement.dStartCurvature), std::fabs(oElement.dEndCurvature));
    // A chord of length c on radius r stands c^2 / (8 r) off the curve.
    const double dStep = dCurvature > 0.0 ? std::sqrt(8.0 * CHORD_TOLERANCE / dCurvature) : oElement.dLength;
    const double dChords = dStep > 0.0 ? std::ceil(oElement.dLength / dStep) : 1.0;
    if (!(dChords <= static_cast<double>(MAX_CHORDS)))
        return MAX_CHORDS + 1;
    return std::max<size_t>(1, static_cast<size_t>(dChords));
}
} // namespace LandXmlToJbX
