#pragma once

namespace GMP
{
// The marker of a double that has no value: a finite constant, compared with ==, so that
// it survives copies, storage and static initialisation unchanged.
inline constexpr double UNDEFINED_DOUBLE = -1.0e300;

constexpr double GetUndefinedDouble() { return UNDEFINED_DOUBLE; }
constexpr double GetUndefinedValue() { return UNDEFINED_DOUBLE; }
constexpr double UndefinedValue() { return UNDEFINED_DOUBLE; }
// An unset coordinate (the third coordinate of a profile point) is the same marker.
constexpr double EmptyValue() { return UNDEFINED_DOUBLE; }

constexpr bool IsUndefined(double dValue) { return dValue == UNDEFINED_DOUBLE; }
constexpr bool IsUndefinedValue(double dValue) { return dValue == UNDEFINED_DOUBLE; }
constexpr bool IsEmptyValue(double dValue) { return dValue == UNDEFINED_DOUBLE; }
} // namespace GMP
