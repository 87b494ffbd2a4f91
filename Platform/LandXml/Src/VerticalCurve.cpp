#include "LandXml/VerticalCurve.h"

#include <cmath>

namespace LandXml
{
std::optional<double> VerticalCurveRadius(double dGiven, double dGradeIn, double dGradeOut)
{
    // A positive radius is also what files write for a crest that do not sign it.
    if (dGiven < 0.0 && dGradeOut > dGradeIn)
        return std::nullopt;
    return std::fabs(dGiven);
}
} // namespace LandXml
