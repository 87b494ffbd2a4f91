#pragma once
#include <optional>

namespace LandXml
{
// The radius of a profile's CircCurve as design programs give it: most write its magnitude,
// some sign it by the curve's sense (negative for a crest, where the grade falls; positive
// for a sag). The magnitude; none when a negative radius stands where the grades rise, as a
// sign that contradicts the grades leaves the curve's sense in doubt.
std::optional<double> VerticalCurveRadius(double dGiven, double dGradeIn, double dGradeOut);
} // namespace LandXml
