#pragma once

// Tolerant comparisons of doubles: two values within rounding (1e-9 relative, at least
// 1e-9 absolute) count as equal.
namespace CTT
{
bool IsEqual(double dA, double dB);
bool IsLessEqual(double dA, double dB);
bool IsGreaterEqual(double dA, double dB);
} // namespace CTT
