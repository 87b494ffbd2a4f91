#pragma once
#include "GUI/DistanceUnit.h"

namespace GUI
{
// Lengths in the surveyor's distance unit, for writers that give every length in it.
class DistanceUnitC
{
public:
    DistanceUnitC() = default;
    virtual ~DistanceUnitC() = default;
    // A length in metres in the configured unit.
    virtual double ToDistanceUnit(double dMetres) const { return ConvertDistance(dMetres); }
};
} // namespace GUI
