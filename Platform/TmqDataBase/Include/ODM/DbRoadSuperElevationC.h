#pragma once
#include "ODM/DbObjectC.h"

namespace ODM
{
// A superelevation record of a road design's layer: at a chainage the layer's design
// profiles turn by an angle (radians, counter-clockwise) about a point of the profile
// plane. The layer reference is the layer's record in the job.
class DbRoadSuperElevationC
{
public:
    DbRoadSuperElevationC() = default;
    DbRoadSuperElevationC(const DbObjectC& oLayer, double dChainage, double dRotation, double dOffset, double dHeight)
        : m_oLayer(oLayer), m_dChainage(dChainage), m_dRotation(dRotation), m_dOffset(dOffset), m_dHeight(dHeight)
    {
    }

    const DbObjectC& GetLayer() const { return m_oLayer; }
    double GetChainage() const { return m_dChainage; }
    void SetChainage(double dChainage) { m_dChainage = dChainage; }
    double GetRotation() const { return m_dRotation; }
    double GetRotationPointOffset() const { return m_dOffset; }
    double GetRotationPointHeight() const { return m_dHeight; }

private:
    DbObjectC m_oLayer;
    double m_dChainage = 0.0;
    double m_dRotation = 0.0;
    double m_dOffset = 0.0;
    double m_dHeight = 0.0;
};
} // namespace ODM
