#pragma once
#include "GMP/UndefinedValue.h"

namespace ODM
{
// The job database's marker of an undefined number (a point without height, a value
// not computed): the geometry platform's marker, so that values pass between the two
// unchanged. Undefined coordinates are stored as SQL NULL, never as the marker.
constexpr double DB_UNDEFINED_DOUBLE = GMP::UNDEFINED_DOUBLE;

constexpr bool IsUndefined(double dValue) { return dValue == DB_UNDEFINED_DOUBLE; }
} // namespace ODM
