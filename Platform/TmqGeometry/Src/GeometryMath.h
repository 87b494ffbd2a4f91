#pragma once
#include "GMP/Point2DC.h"
#include <cmath>
#include <numbers>

// Numerical helpers shared by the element classes (not part of the library's interface).
namespace GMP::Detail
{
inline constexpr double PI = std::numbers::pi;
inline constexpr double TWO_PI = 2.0 * std::numbers::pi;

// A value a computation can use: set and finite.
inline bool IsUsable(double dValue)
{
    return std::isfinite(dValue) && dValue != UNDEFINED_DOUBLE;
}

// The grade from one profile point to the next, false unless the chainage increases.
inline bool GradeBetween(const Point2DC& oFrom, const Point2DC& oTo, double& dGrade)
{
    const double dDx = oTo.GetX() - oFrom.GetX();
    if (!(dDx > 0.0) || !IsUsable(dDx) || !IsUsable(oFrom.GetY()) || !IsUsable(oTo.GetY()))
    {
        return false;
    }
    dGrade = (oTo.GetY() - oFrom.GetY()) / dDx;
    return std::isfinite(dGrade);
}

// Into [0, 2pi).
inline double NormalizeAngle(double dAngle)
{
    // Within one turn either way fmod would return the angle itself; most angles come
    // that way, and fmod costs the long lists of elements a good part of their reading.
    double d = dAngle > -TWO_PI && dAngle < TWO_PI ? dAngle : std::fmod(dAngle, TWO_PI);
    if (d < 0.0)
    {
        d += TWO_PI;
    }
    return d >= TWO_PI ? 0.0 : d;
}

// Into (-pi, pi].
inline double AngleDifference(double dAngle)
{
    double d = NormalizeAngle(dAngle);
    return d > PI ? d - TWO_PI : d;
}

// By the angle whose unit vector is given, for angles kept with their cosine and sine.
inline Point2DC RotateBy(const Point2DC& oVector, const Point2DC& oUnit)
{
    const double dC = oUnit.GetX();
    const double dS = oUnit.GetY();
    return {dC * oVector.GetX() - dS * oVector.GetY(), dS * oVector.GetX() + dC * oVector.GetY()};
}

inline Point2DC Rotate(const Point2DC& oVector, double dAngle)
{
    return RotateBy(oVector, Point2DC::FromDirection(dAngle));
}

// The right-hand unit normal of a direction angle (the direction minus pi/2).
inline Point2DC RightNormal(double dDirection)
{
    return {std::sin(dDirection), -std::cos(dDirection)};
}

// Ten-point Gauss-Legendre rule on [a, b]: exact for polynomials of degree 19, so on pieces
// over which the integrand turns little its error lies far below double rounding.
template <class FunctionT>
auto GaussLegendre(FunctionT fnIntegrand, double dA, double dB)
{
    static constexpr double s_adNode[5] = {0.1488743389816312, 0.4333953941292472, 0.6794095682990244,
                                           0.8650633666889845, 0.9739065285171717};
    static constexpr double s_adWeight[5] = {0.2955242247147529, 0.2692667193099963, 0.2190863625159820,
                                             0.1494513491505806, 0.0666713443086881};
    const double dHalf = 0.5 * (dB - dA);
    const double dMid = 0.5 * (dA + dB);
    auto oSum = fnIntegrand(dMid) * 0.0;
    for (int i = 0; i < 5; ++i)
    {
        oSum = oSum + (fnIntegrand(dMid - dHalf * s_adNode[i]) + fnIntegrand(dMid + dHalf * s_adNode[i])) *
                          s_adWeight[i];
    }
    return oSum * dHalf;
}
} // namespace GMP::Detail
