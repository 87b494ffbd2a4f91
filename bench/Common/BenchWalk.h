#pragma once
#include <cmath>

namespace BenchWalk
{
// There and back along [0, dSpan], so that a walk of any length stays inside a model.
inline double Bounce(double dDistance, double dSpan)
{
    const double dPhase = std::fmod(dDistance, 2.0 * dSpan);
    return dPhase <= dSpan ? dPhase : 2.0 * dSpan - dPhase;
}
} // namespace BenchWalk
