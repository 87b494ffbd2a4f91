#pragma once
#include "GMP/UndefinedValue.h"
#include <cmath>

namespace GMP
{
// A plan position or plan vector: x easting, y northing. Default-constructed it is empty.
class Point2DC
{
public:
    constexpr Point2DC() = default;
    constexpr Point2DC(double dX, double dY) : m_dX(dX), m_dY(dY) {}

    constexpr double GetX() const { return m_dX; }
    constexpr double GetY() const { return m_dY; }
    void SetX(double dX) { m_dX = dX; }
    void SetY(double dY) { m_dY = dY; }
    void Set(double dX, double dY)
    {
        m_dX = dX;
        m_dY = dY;
    }
    constexpr bool IsEmpty() const { return IsUndefined(m_dX) || IsUndefined(m_dY); }
    void SetEmpty() { m_dX = m_dY = UNDEFINED_DOUBLE; }

    constexpr Point2DC operator+(const Point2DC& o) const { return {m_dX + o.m_dX, m_dY + o.m_dY}; }
    constexpr Point2DC operator-(const Point2DC& o) const { return {m_dX - o.m_dX, m_dY - o.m_dY}; }
    constexpr Point2DC operator*(double d) const { return {m_dX * d, m_dY * d}; }
    constexpr double Dot(const Point2DC& o) const { return m_dX * o.m_dX + m_dY * o.m_dY; }
    // z of the cross product: positive when o lies counter-clockwise of this vector.
    constexpr double Cross(const Point2DC& o) const { return m_dX * o.m_dY - m_dY * o.m_dX; }
    double Length() const { return std::hypot(m_dX, m_dY); }
    double DistanceTo(const Point2DC& o) const { return std::hypot(o.m_dX - m_dX, o.m_dY - m_dY); }
    // DistanceTo(o) > dLimit and DistanceTo(o) <= dLimit (dLimit >= 0), as those say it, also
    // for a difference that is no number. hypot is within an ulp of the distance, never below
    // either difference by more: one difference beyond twice the limit decides them without
    // the root, as it does for most neighbours compared.
    bool IsFartherThan(const Point2DC& o, double dLimit) const { return IsClearlyFarther(o, dLimit) || DistanceTo(o) > dLimit; }
    bool IsWithin(const Point2DC& o, double dLimit) const { return !IsClearlyFarther(o, dLimit) && DistanceTo(o) <= dLimit; }
    constexpr bool operator==(const Point2DC& o) const { return m_dX == o.m_dX && m_dY == o.m_dY; }

    // The unit vector of a direction angle (counter-clockwise from the easting axis).
    static Point2DC FromDirection(double dDirection)
    {
        return {std::cos(dDirection), std::sin(dDirection)};
    }

private:
    bool IsClearlyFarther(const Point2DC& o, double dLimit) const
    {
        return std::fabs(o.m_dX - m_dX) > 2.0 * dLimit || std::fabs(o.m_dY - m_dY) > 2.0 * dLimit;
    }

    double m_dX = UNDEFINED_DOUBLE;
    double m_dY = UNDEFINED_DOUBLE;
};
} // namespace GMP
