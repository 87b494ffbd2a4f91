/*
 * Describes a vertical curve of a profile as a parabola, y = y0 + g u + u^2 / (2 p), with u the
 * distance in x from the start. The different ways of defining it all lead to the first Create,
 * which stores the ends and parameter and derives the start grade and arc length. Heights, vertex
 * and tangent intersection follow directly from the formula. Evaluation takes an arc length, which
 * XAtArcLength first turns into x. Each definition empties the curve at the outset, so a failed
 * one leaves it empty.
 */
#include "GMP/Parabola2C.h"
#include "GeometryMath.h"
#include <cmath>

namespace GMP
{
namespace
{
// Antiderivative of sqrt(1 + g^2) in g.
double ArcPrimitive(double dG)
{
    return 0.5 * (dG * std::sqrt(1.0 + dG * dG) + std::asinh(dG));
}
} // namespace

ResultT Parabola2C::Create(const Point3DC& oFrom, const Point3DC& oTo, double dParameter)
{
    SetEmpty();
    if (oFrom.IsEmpty() || oTo.IsEmpty() || IsUndefined(dParameter) || dParameter == 0.0 || !std::isfinite(dParameter))
    {
        return GMP_E_INVALIDARG;
    }
    const double dDx = oTo.GetX() - oFrom.GetX();
    if (!(dDx > 0.0))
    {
        return GMP_E_FAIL;
    }
    m_oFrom = oFrom;
    m_oTo = oTo;
    m_dParameter = dParameter;
    // The chord's grade is the mean of the two end grades, so the start lies dDx / (2 p) below it.
    // From (0, 0) to (100, 2) with p = 2500 that is 0.02 - 0.02 = 0, and the end grade is 0.04.
    m_dStartGrade = (oTo.GetY() - oFrom.GetY()) / dDx - dDx / (2.0 * dParameter);
    // Must come after the start point, parameter and start grade are set, as the arc length is
    // worked out from them.
    m_dLength = ArcLengthToX(oTo.GetX());
    return GMP_S_OK;
}

ResultT Parabola2C::Create(const Point3DC& oFrom, const Point3DC& oTo, double dFromGrade, double dToGrade)
{
    SetEmpty();
    double dChord = 0.0;
    if (oFrom.IsEmpty() || oTo.IsEmpty() || !Detail::IsUsable(dFromGrade) || !Detail::IsUsable(dToGrade) ||
        !Detail::GradeBetween(oFrom.Get2D(), oTo.Get2D(), dChord) || dFromGrade == dToGrade)
    {
        return GMP_E_INVALIDARG;
    }
    // Only the difference of the grades is used: over 100, grades 0 and 0.04 give p = 2500. The
    // start grade itself then follows from the chord. Equal grades were refused above and would
    // divide by zero.
    return Create(oFrom, oTo, (oTo.GetX() - oFrom.GetX()) / (dToGrade - dFromGrade));
}

ResultT Parabola2C::Create(const Point3DC& oBefore, const Point3DC& oPVI, const Point3DC& oAfter, double dLength)
{
    SetEmpty();
    double dIn = 0.0;
    double dOut = 0.0;
    if (oBefore.IsEmpty() || oPVI.IsEmpty() || oAfter.IsEmpty() || !Detail::IsUsable(dLength) ||
        !Detail::GradeBetween(oBefore.Get2D(), oPVI.Get2D(), dIn) ||
        !Detail::GradeBetween(oPVI.Get2D(), oAfter.Get2D(), dOut))
    {
        return GMP_E_INVALIDARG;
    }
    const double dHalf = 0.5 * dLength;
    // Points that frame the curve at its ends, as files give them rounded, still hold it: a
    // tangent may pass them by less than the shortest element a design keeps (1 mm).
    constexpr double FRAME_SLACK = 0.001;
    // The length is horizontal, half on each side of the PVI. With a length of 100 and the PVI at
    // x = 200, a point before it at 150.0005 is accepted, while one at 150.002 is refused.
    if (dHalf > oPVI.GetX() - oBefore.GetX() + FRAME_SLACK || dHalf > oAfter.GetX() - oPVI.GetX() + FRAME_SLACK)
    {
        return GMP_E_FAIL;
    }
    return SetFromPVI(oPVI, dIn, dOut, dLength);
}

ResultT Parabola2C::SetFrom3Points(const Point3DC& oFrom, const Point3DC& oThrough, const Point3DC& oTo)
{
    SetEmpty();
    if (oFrom.IsEmpty() || oThrough.IsEmpty() || oTo.IsEmpty())
    {
        return GMP_E_INVALIDARG;
    }
    const double dNear = oThrough.GetX() - oFrom.GetX();
    const double dFar = oTo.GetX() - oFrom.GetX();
    // The three points must be in strictly increasing x, which also keeps both divisions below
    // from a zero divisor.
    if (!(dNear > 0.0) || !(dFar > dNear))
    {
        return GMP_E_FAIL;
    }
    // y - y0 = g x + x^2 / (2 p): the mean grades to both points differ by (far - near) / (2 p).
    const double dChange = (oTo.GetY() - oFrom.GetY()) / dFar - (oThrough.GetY() - oFrom.GetY()) / dNear;
    // Three points on one straight line have no finite parameter.
    if (dChange == 0.0)
    {
        return GMP_E_FAIL;
    }
    // For (0, 0), (50, 0.5) and (100, 2) the mean grades are 0.02 and 0.01, so p = 50 / 0.02 =
    // 2500.
    return Create(oFrom, oTo, (dFar - dNear) / (2.0 * dChange));
}

ResultT Parabola2C::SetFromPVI(const Point3DC& oPVI, double dStartGrade, double dEndGrade, double dLength)
{
    SetEmpty();
    if (oPVI.IsEmpty() || !(dLength > 0.0) || dEndGrade == dStartGrade)
    {
        return GMP_E_INVALIDARG;
    }
    const double dHalf = 0.5 * dLength;
    // Each end lies half the length away from the PVI along its own tangent. A PVI at (50, 0) with
    // grades 0 and 0.04 and length 100 gives ends (0, 0) and (100, 2).
    return Create(Point3DC(oPVI.GetX() - dHalf, oPVI.GetY() - dHalf * dStartGrade),
                  Point3DC(oPVI.GetX() + dHalf, oPVI.GetY() + dHalf * dEndGrade), dLength / (dEndGrade - dStartGrade));
}

void Parabola2C::SetEmpty()
{
    m_oFrom.SetEmpty();
    m_oTo.SetEmpty();
    m_dParameter = 0.0;
    m_dStartGrade = 0.0;
    m_dLength = 0.0;
}

double Parabola2C::GetHeightAtX(double dX) const
{
    const double dU = dX - m_oFrom.GetX();
    return m_oFrom.GetY() + m_dStartGrade * dU + dU * dU / (2.0 * m_dParameter);
}

Point3DC Parabola2C::GetVertex() const
{
    if (IsEmpty())
    {
        return Point3DC();
    }
    // The grade g + u / p is zero at u = -g p: a start grade of -0.02 with p = 2500 puts the
    // vertex 50 past the start. It may lie outside the element.
    const double dX = m_oFrom.GetX() - m_dStartGrade * m_dParameter;
    return Point3DC(dX, GetHeightAtX(dX));
}

Point3DC Parabola2C::GetPVI() const
{
    if (IsEmpty())
    {
        return Point3DC();
    }
    // The end tangents of a parabola meet midway between its ends in x, so the start tangent alone
    // gives the height.
    const double dX = 0.5 * (m_oFrom.GetX() + m_oTo.GetX());
    return Point3DC(dX, m_oFrom.GetY() + m_dStartGrade * (dX - m_oFrom.GetX()));
}

double Parabola2C::ArcLengthToX(double dX) const
{
    // Integrates over the grade instead of x, using dx = p dg. On a crest p and the difference are
    // both negative, so the length forward is still positive.
    return m_dParameter * (ArcPrimitive(GradeAt(dX)) - ArcPrimitive(m_dStartGrade));
}

// Newton's method on ArcLengthToX, whose slope in x is sqrt(1 + g^2) and so never below 1. The
// first guess follows the start tangent.
double Parabola2C::XAtArcLength(double dS) const
{
    double dX = m_oFrom.GetX() + dS / std::sqrt(1.0 + m_dStartGrade * m_dStartGrade);
    for (int i = 0; i < 40; ++i)
    {
        const double dG = GradeAt(dX);
        const double dStep = (ArcLengthToX(dX) - dS) / std::sqrt(1.0 + dG * dG);
        dX -= dStep;
        // The tolerance is relative for large x and absolute near zero; the loop limit ends the
        // search if rounding keeps the step above it.
        if (std::fabs(dStep) <= 1e-15 * std::max(1.0, std::fabs(dX)))
        {
            break;
        }
    }
    return dX;
}

Point2DC Parabola2C::EvaluatePoint(double dS) const
{
    if (dS == m_dLength)
    {
        return m_oTo.Get2D();
    }
    const double dX = XAtArcLength(dS);
    return {dX, GetHeightAtX(dX)};
}

double Parabola2C::EvaluateDirection(double dS) const
{
    // The ends are where their grades are: solving the arc length there is what reading a
    // profile's tangents would otherwise cost, and the end point is taken as stored too.
    const double dX = dS == 0.0 ? m_oFrom.GetX() : dS == m_dLength ? m_oTo.GetX() : XAtArcLength(dS);
    // A falling grade gives an angle just under 2pi rather than a negative one: -0.04 becomes
    // about 6.243.
    return Detail::NormalizeAngle(std::atan(GradeAt(dX)));
}

double Parabola2C::EvaluateCurvature(double dS) const
{
    const double dG = GradeAt(XAtArcLength(dS));
    // Carries the sign of the parameter: positive where the grade increases, negative where it
    // decreases.
    return 1.0 / (m_dParameter * std::pow(1.0 + dG * dG, 1.5));
}

ResultT Parabola2C::Reverse()
{
    // A profile element runs in increasing distance; it has no reversed form.
    return GMP_E_FAIL;
}
} // namespace GMP
