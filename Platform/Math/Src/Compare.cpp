/*
 * Compares doubles with a tolerance of 1e-9 that grows with the larger operand above magnitude 1,
 * so values near 1e6 match within 0.001.
 */
#include "CTT/Compare.h"
#include <algorithm>
#include <cmath>

namespace CTT
{
namespace
{
double ToleranceOf(double dA, double dB)
{
    return 1e-9 * std::max({1.0, std::fabs(dA), std::fabs(dB)});
}
} // namespace

bool IsEqual(double dA, double dB)
{
    return std::fabs(dA - dB) <= ToleranceOf(dA, dB);
}

bool IsLessEqual(double dA, double dB)
{
    return dA <= dB + ToleranceOf(dA, dB);
}

bool IsGreaterEqual(double dA, double dB)
{
    return dA + ToleranceOf(dA, dB) >= dB;
}
} // namespace CTT
