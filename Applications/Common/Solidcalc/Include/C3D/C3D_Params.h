#pragma once
#include "C3D/C3D_Export.h"

#include <cstdint>

namespace C3D
{
// The meshing parameters. The constructor's values are the base that the exact insertion
// of fixed points starts from; SolidcalcC::GetDefaultMeshParams gives the usual ones.
class C3D_EXPORT MeshParamsC
{
public:
    MeshParamsC() = default;
    int mode = 0;
    float edgeThreshold = 0.0f;
    float spacingFactor = 1.0f;
    float edgeFallback = 0.0f;
    float directFactor = 1.0f;
    float refineFactor = 0.01f;
    float refineLimit = 0.01f;
    float refineTolerance = 0.0f;
    float minEstimatePoints = 100.0f;
    bool refineFlag = true;
};

// The cluster-cleaning parameters, filled by SolidcalcC::GetDefaultCleanParams.
class C3D_EXPORT CleanParamsC
{
public:
    float distanceFactor = 0.0f;
    float fallbackDistance = 0.0f;
    float minMeanDistance = 0.0f;
    std::uint32_t clusterDivisor = 0;
};

// Points, box corners and directions: the layout of the kit's GPointDouble.
struct Point3
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
} // namespace C3D
