/*
 * Finds a station's position and orientation by least squares from the directions and distances to
 * three known targets. Starting at the caller's coordinates, each pass linearises the observations
 * in Normals, inverts the normal matrix and adds the corrections, until these become negligible.
 * One more evaluation at the solved position then supplies the residuals and cofactors for the
 * accuracy figures. No state is kept between calls, and a result is filled in only once the
 * geometry has passed its checks.
 */
#include "MAT/FreeStation.h"

#include <cmath>
#include <numbers>

namespace MAT
{
namespace
{
constexpr double dDEFAULT_ACCURACY = 0.01;
constexpr int nMAX_ITERATIONS = 20;
constexpr double dCONVERGED = 1e-9;
constexpr double dCOINCIDENT = 1e-6;
// Three targets with two observations each, less the three unknowns east, north and orientation: 6
// - 3 = 3.
constexpr double dDEGREES_OF_FREEDOM = 3.0;
constexpr double dOUTLIER_SIGMAS = 3.0;
using Matrix3 = std::array<std::array<double, 3>, 3>;

double Wrap(double dAngle)
{
    // The remainder rounds to the nearest whole turn, so the result lies within -pi to pi: 3.5
    // becomes -2.783.
    dAngle = std::remainder(dAngle, 2.0 * std::numbers::pi);
    return dAngle;
}

double Azimuth(double dFromEast, double dFromNorth, double dToEast, double dToNorth)
{
    // East comes first, so the angle counts clockwise from north: a target due east gives pi/2.
    return std::atan2(dToEast - dFromEast, dToNorth - dFromNorth);
}

// The inverse of a symmetric 3 x 3 matrix; false when it is singular.
bool Invert(const Matrix3& a, Matrix3& inv)
{
    const double dDet = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                        a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                        a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    const double dScale = std::abs(a[0][0]) + std::abs(a[1][1]) + std::abs(a[2][2]);
    // The determinant grows with the cube of the elements, so the limit is scaled alike. The
    // negated comparison also turns away a NaN, which arises when the station falls exactly on a
    // target.
    if (!(std::abs(dDet) > 1e-12 * dScale * dScale * dScale))
    {
        return false;
    }
    for (int r = 0; r < 3; ++r)
    {
        for (int c = 0; c < 3; ++c)
        {
            const int r1 = (c + 1) % 3;
            const int r2 = (c + 2) % 3;
            const int c1 = (r + 1) % 3;
            const int c2 = (r + 2) % 3;
            // Cyclic indices give each cofactor its sign without a separate factor; rows follow c
            // and columns follow r because the inverse takes the transposed cofactors.
            inv[r][c] = (a[r1][c1] * a[r2][c2] - a[r1][c2] * a[r2][c1]) / dDet;
        }
    }
    return true;
}

bool Coincide(const FreeStationTargetS& a, const FreeStationTargetS& b)
{
    return std::hypot(a.dEast - b.dEast, a.dNorth - b.dNorth) < dCOINCIDENT;
}

// All targets on one line through the station: their directions from it agree or oppose.
bool OnOneLineThroughStation(const std::array<FreeStationTargetS, 3>& ao, double dEast, double dNorth)
{
    for (size_t n = 1; n < ao.size(); ++n)
    {
        const double dCross = (ao[0].dEast - dEast) * (ao[n].dNorth - dNorth) - (ao[0].dNorth - dNorth) * (ao[n].dEast - dEast);
        const double dSize = std::hypot(ao[0].dEast - dEast, ao[0].dNorth - dNorth) *
                             std::hypot(ao[n].dEast - dEast, ao[n].dNorth - dNorth);
        // The cross product over the two lengths is the sine of the angle between the directions,
        // so the limit is an angle whatever the distances.
        if (std::abs(dCross) > 1e-9 * dSize)
        {
            return false;
        }
    }
    return true;
}

struct IterationS
{
    Matrix3 aN{};
    std::array<double, 3> adB{};
    double dVtPV = 0.0;
};

// The normal equations at the station (dE, dN, dO): two observations a target, each
// weighted 1 / sigma² (a direction's sigma the accuracy over the distance).
IterationS Normals(const std::array<FreeStationTargetS, 3>& ao, double dE, double dN, double dO, double dSigma)
{
    IterationS o;
    for (const FreeStationTargetS& t : ao)
    {
        const double dDE = t.dEast - dE;
        const double dDN = t.dNorth - dN;
        const double dDist2 = dDE * dDE + dDN * dDN;
        const double dDist = std::sqrt(dDist2);
        // Distance: d = |T - S|.
        const std::array<double, 3> adDist = {-dDE / dDist, -dDN / dDist, 0.0};
        // Misclosures are observed minus computed, which makes the solved corrections additive.
        // The array above holds the derivatives by east, north and orientation.
        const double dDistMisclosure = t.dHorizontalDistance - dDist;
        // Direction: Hz + O = atan2(dE, dN).
        const std::array<double, 3> adDir = {-dDN / dDist2, dDE / dDist2, -1.0};
        // Without the wrap, a sum of 3.15 against an azimuth of -3.13 would count as 6.28 instead
        // of -0.003 and throw the solution off.
        const double dDirMisclosure = Wrap(t.dHz + dO - Azimuth(dE, dN, t.dEast, t.dNorth));
        const double dWeightDist = 1.0 / (dSigma * dSigma);
        // At an accuracy of 0.01 and a distance of 50 the direction's sigma is 0.0002 rad. The
        // lower bound on the distance caps it at 1 rad and avoids dividing by zero.
        const double dSigmaDir = dSigma / std::max(t.dHorizontalDistance, dSigma);
        const double dWeightDir = 1.0 / (dSigmaDir * dSigmaDir);
        for (int r = 0; r < 3; ++r)
        {
            for (int c = 0; c < 3; ++c)
            {
                o.aN[r][c] += dWeightDist * adDist[r] * adDist[c] + dWeightDir * adDir[r] * adDir[c];
            }
            o.adB[r] += dWeightDist * adDist[r] * dDistMisclosure + dWeightDir * adDir[r] * dDirMisclosure;
        }
        o.dVtPV += dWeightDist * dDistMisclosure * dDistMisclosure + dWeightDir * dDirMisclosure * dDirMisclosure;
    }
    return o;
}
} // namespace

FreeStationE ComputeFreeStation(const std::array<FreeStationTargetS, 3>& aoTargets, double dStartEast,
                                double dStartNorth, double dPositionAccuracy, const std::array<int, 4>& anOptions,
                                FreeStationResultS& oResult)
{
    // Cleared first, so after a failure the result carries nothing but the options.
    oResult = FreeStationResultS();
    oResult.anOptions = anOptions;
    const double dSigma = dPositionAccuracy > 0.0 ? dPositionAccuracy : dDEFAULT_ACCURACY;
    if (Coincide(aoTargets[0], aoTargets[1]) || Coincide(aoTargets[0], aoTargets[2]) ||
        Coincide(aoTargets[1], aoTargets[2]))
    {
        return FS_NoSolution;
    }
    double dE = dStartEast;
    double dN = dStartNorth;
    // The orientation turns circle readings into azimuths: azimuth 1.2 with reading 0.5 gives 0.7.
    // The first target alone is enough for a start value.
    double dO = Wrap(Azimuth(dE, dN, aoTargets[0].dEast, aoTargets[0].dNorth) - aoTargets[0].dHz);
    Matrix3 aQ{};
    bool bConverged = false;
    for (int nIteration = 0; nIteration < nMAX_ITERATIONS && !bConverged; ++nIteration)
    {
        const IterationS o = Normals(aoTargets, dE, dN, dO, dSigma);
        if (!Invert(o.aN, aQ))
        {
            return FS_NoSolution;
        }
        std::array<double, 3> adX{};
        for (int r = 0; r < 3; ++r)
        {
            for (int c = 0; c < 3; ++c)
            {
                adX[r] += aQ[r][c] * o.adB[c];
            }
        }
        dE += adX[0];
        dN += adX[1];
        dO = Wrap(dO + adX[2]);
        // Position and orientation have separate tests because one is a length and the other an
        // angle.
        bConverged = std::abs(adX[0]) + std::abs(adX[1]) < dCONVERGED && std::abs(adX[2]) < dCONVERGED;
        if (!std::isfinite(dE) || !std::isfinite(dN))
        {
            return FS_NoSolution;
        }
    }
    if (!bConverged)
    {
        return FS_NoConvergence;
    }
    // This can be judged only now, since it depends on the solved position and not on the targets
    // alone.
    if (OnOneLineThroughStation(aoTargets, dE, dN))
    {
        return FS_NoSolution;
    }
    // The last matrix was built before the final correction, so residuals and cofactors are taken
    // again at the final position.
    const IterationS oFinal = Normals(aoTargets, dE, dN, dO, dSigma);
    Invert(oFinal.aN, aQ);
    // The a-posteriori variance factor of unit weight from the residuals.
    const double dVariance = oFinal.dVtPV / dDEGREES_OF_FREEDOM;
    oResult.dEast = dE;
    oResult.dNorth = dN;
    // The orientation is reported from 0 to 2 pi, so -0.5 becomes 5.783; its standard deviation
    // follows it.
    oResult.adOrientation = {dO < 0.0 ? dO + 2.0 * std::numbers::pi : dO, std::sqrt(dVariance * aQ[2][2]), 1.0};
    oResult.dSigmaEast = std::sqrt(dVariance * aQ[0][0]);
    oResult.dSigmaNorth = std::sqrt(dVariance * aQ[1][1]);
    for (size_t n = 0; n < aoTargets.size(); ++n)
    {
        const FreeStationTargetS& t = aoTargets[n];
        const double dAzimuth = t.dHz + dO;
        FreeStationResidualS& oRes = oResult.aoResiduals[n];
        oRes.dEast = dE + t.dHorizontalDistance * std::sin(dAzimuth) - t.dEast;
        oRes.dNorth = dN + t.dHorizontalDistance * std::cos(dAzimuth) - t.dNorth;
        oRes.dDistance = t.dHorizontalDistance - std::hypot(t.dEast - dE, t.dNorth - dN);
        // Only the distance decides, against the accuracy assumed beforehand: with 0.01 a residual
        // beyond 0.03 is marked.
        oRes.bOutlier = std::abs(oRes.dDistance) > dOUTLIER_SIGMAS * dSigma;
    }
    return FS_Solved;
}
} // namespace MAT
