/*
 * Compares and rounds doubles by a tolerance, a number of decimals or a step, and maps unit codes
 * to factors.
 */
#include "UTL/Numeric.h"
#include <cmath>

namespace UTL
{
bool IsEqual(double dA, double dB, double dTolerance)
{
    return std::fabs(dA - dB) <= dTolerance;
}

bool IsEqual(double dA, double dB, int nDecimals)
{
    // Rounding comes first: with 0 decimals 0.51 equals 1.49, but 0.49 differs from 0.51.
    return Round(dA, nDecimals) == Round(dB, nDecimals);
}

bool IsGreater(double dA, double dB, double dTolerance)
{
    return dA > dB + dTolerance;
}

bool IsLess(double dA, double dB, double dTolerance)
{
    return dA < dB - dTolerance;
}

bool IsLessOrEqual(double dA, double dB, double dTolerance)
{
    return !IsGreater(dA, dB, dTolerance);
}

double Round(double dValue, int nDecimals)
{
    const double dScale = std::pow(10.0, nDecimals);
    // Halves go away from zero: with 0 decimals -2.5 becomes -3.
    return std::round(dValue * dScale) / dScale;
}

double RoundToStep(double dValue, double dStep)
{
    // The negated test also catches a NaN step.
    if (!(dStep > 0.0))
    {
        return dValue;
    }
    return std::round(dValue / dStep) * dStep;
}

double GetUnitFactor(int nUnit)
{
    switch (nUnit)
    {
    case 1:
        return 0.001;
    case 2:
        return 0.01;
    case 4:
        return 1000.0;
    case 5:
        return 1.0 / 3.280839895;
    case 6:
        return 1.0 / 3.28083333333;
    case 7:
        return 0.0254;
    case 8:
        return 1609.347219;
    // Codes without a case, 3 among them, leave values unscaled.
    default:
        return 1.0;
    }
}
} // namespace UTL
