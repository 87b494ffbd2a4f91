#include "GMP/Area2DC.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include <cmath>

namespace GMP
{
bool Area2DC::IsClosed(double dTolerance) const
{
    return !IsEmpty() && GetFromPoint().GetDistance2D(GetToPoint()) <= dTolerance;
}

namespace
{
// Twice the signed surface swept from the origin by the chord a-b.
double Sweep(const Point2DC& oA, const Point2DC& oB)
{
    return oA.Cross(oB);
}

// A straight element is its own chord; an arc is its chord and the circle's segment over it,
// on the left of the chord when the arc turns clockwise; another curve is followed closely
// enough by chords.
double SweepSegment(const SegmentC& oSegment)
{
    if (dynamic_cast<const LineC*>(&oSegment) != nullptr)
    {
        return Sweep(oSegment.GetFromPoint().Get2D(), oSegment.GetToPoint().Get2D());
    }
    if (const auto* poArc = dynamic_cast<const CircularArcC*>(&oSegment))
    {
        const double dRadius = poArc->GetRadius();
        const double dAngle = poArc->GetLength() / dRadius;
        const double dSegment = dRadius * dRadius * (dAngle - std::sin(dAngle));
        return Sweep(oSegment.GetFromPoint().Get2D(), oSegment.GetToPoint().Get2D()) +
               (poArc->IsClockwise() ? -dSegment : dSegment);
    }
    constexpr int nChords = 256;
    const double dLength = oSegment.GetLength();
    double dSum = 0.0;
    Point2DC oPrevious = oSegment.EvaluatePoint(0.0);
    for (int i = 1; i <= nChords; ++i)
    {
        const Point2DC oNext = oSegment.EvaluatePoint(dLength * i / nChords);
        dSum += Sweep(oPrevious, oNext);
        oPrevious = oNext;
    }
    return dSum;
}
} // namespace

double Area2DC::GetSurface() const
{
    if (IsEmpty())
    {
        return 0.0;
    }
    double dSum = 0.0;
    for (size_t i = 0; i < GetSegmentCount(); ++i)
    {
        dSum += SweepSegment(*GetSegment(i));
    }
    dSum += Sweep(GetToPoint().Get2D(), GetFromPoint().Get2D());
    return std::fabs(dSum) / 2.0;
}
} // namespace GMP
