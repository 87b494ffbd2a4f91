#pragma once

namespace GMP
{
class TransitionCurveC;
}

namespace CVE
{
// A clothoid of a set with its direction angles at both ends, as the caller has them
// already: a reading has them from classifying the set, and evaluating them again would
// cost the list a good part of its time.
struct SetClothoidS
{
    const GMP::TransitionCurveC& oClothoid;
    double dFromDir;
    double dToDir;
};
// The clothoid with its directions evaluated.
SetClothoidS SetClothoidOf(const GMP::TransitionCurveC& oClothoid);

// The tangent lengths of a clothoid-arc-clothoid set of radius R about a total deflection
// Delta (radians, positive): from the PI back to the start of the entry clothoid (T1) and
// on to the end of the exit clothoid (T2). The shift of the arc and the abscissa of its
// shifted start come from the two clothoids themselves, their curved ends and the arc's
// centre, wherever they lie, so that a set built with these lengths closes on its tangents
// and is read back as the same PI. The empirical series of p and k that road design tables
// give misses by millimetres on long spirals (R 100 with L 80 about 90 degrees falls 2 mm
// short), so that a set the surveyor can stake would be refused or read as two rows.
// False when no such set exists (no room for the arc, a deflection of 0 or pi).
bool ComputeClothoidSetTangents(const SetClothoidS& oEntry, const SetClothoidS& oExit, double dRadius,
                                double dDeflection, double& dTangentIn, double& dTangentOut);
} // namespace CVE
