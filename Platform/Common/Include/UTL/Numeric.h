#pragma once

namespace UTL
{
inline constexpr double NUMERIC_TOLERANCE = 1e-9;

bool IsEqual(double dA, double dB, double dTolerance = NUMERIC_TOLERANCE);
// Equal after both are rounded to the given number of decimals.
bool IsEqual(double dA, double dB, int nDecimals);
bool IsGreater(double dA, double dB, double dTolerance = NUMERIC_TOLERANCE);
bool IsLess(double dA, double dB, double dTolerance = NUMERIC_TOLERANCE);
bool IsLessOrEqual(double dA, double dB, double dTolerance = NUMERIC_TOLERANCE);
// Half away from zero, to a number of decimals.
double Round(double dValue, int nDecimals);
// The nearest multiple of a step, halves away from zero; the value itself for a step that
// is not positive.
double RoundToStep(double dValue, double dStep);
// Metres per unit of a linear unit index: 1 mm, 2 cm, 3 m, 4 km, 5 foot, 6 US survey foot,
// 7 inch, 8 mile; 1.0 for 3 and for every index outside 1 to 8.
double GetUnitFactor(int nUnit);
} // namespace UTL
