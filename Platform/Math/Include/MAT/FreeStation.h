#pragma once
#include <array>
#include <cstdint>

namespace MAT
{
// A two-dimensional free station (resection) from three targets: each target measured
// with a horizontal circle reading (clockwise, radians) and a horizontal distance, and
// known by its grid position. The station's easting, northing and orientation (the
// azimuth of the circle's zero) are fitted by weighted least squares, directions and
// distances alike weighted by the a-priori position accuracy of the targets.
struct FreeStationTargetS
{
    double dHz = 0.0;
    double dHorizontalDistance = 0.0;
    double dEast = 0.0;
    double dNorth = 0.0;
};

struct FreeStationResidualS
{
    double dEast = 0.0;
    double dNorth = 0.0;
    double dDistance = 0.0;
    bool bOutlier = false;
};

struct FreeStationResultS
{
    double dEast = 0.0;
    double dNorth = 0.0;
    // Orientation, its standard deviation and the scale (1: distances are not scaled).
    std::array<double, 3> adOrientation = {0.0, 0.0, 1.0};
    double dSigmaEast = 0.0;
    double dSigmaNorth = 0.0;
    std::array<FreeStationResidualS, 3> aoResiduals{};
    // The computation's fixed options as they were handed in.
    std::array<int, 4> anOptions = {0, 0, 0, 0};
};

enum FreeStationE : int
{
    // The targets coincide, or all lie on one line through the station.
    FS_NoSolution = 1,
    FS_NoConvergence = 2,
    FS_Solved = 7
};

// Starts at the given station; an a-priori accuracy of 0 or below is taken as 0.01 m. A
// distance residual above three a-priori sigmas flags its target an outlier. The station's
// sigmas come from the residuals with three degrees of freedom.
FreeStationE ComputeFreeStation(const std::array<FreeStationTargetS, 3>& aoTargets, double dStartEast,
                                double dStartNorth, double dPositionAccuracy, const std::array<int, 4>& anOptions,
                                FreeStationResultS& oResult);
} // namespace MAT
