#pragma once

namespace CVE
{
// The tangent lengths of a clothoid-arc-clothoid set of radius R and clothoid lengths
// L1 (entry) and L2 (exit) about a total deflection Delta (radians, positive): from the PI
// back to the start of the entry clothoid (T1) and on to the end of the exit clothoid (T2).
// The shift and abscissa of the arc come from the exact clothoids, so that a set built with
// these lengths closes on its tangents and is read back as the same PI. False when no such
// set exists (no room for the arc, a deflection of 0 or pi, a clothoid that cannot be made).
bool ComputeClothoidSetTangents(double dRadius, double dLengthIn, double dLengthOut, double dDeflection,
                                double& dTangentIn, double& dTangentOut);
} // namespace CVE
