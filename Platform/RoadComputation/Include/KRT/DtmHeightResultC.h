#pragma once
#include "KRT/ValueC.h"

namespace KRT
{
// A terrain model at a point: the surface height, the direction angle in which the surface
// falls there and the fall as a ratio (height per horizontal distance).
class DtmHeightResultC
{
public:
    ValueC GetHeight() const { return m_oHeight; }
    ValueC GetFlowDirection() const { return m_oFlowDirection; }
    ValueC GetFlowRatio() const { return m_oFlowRatio; }
    void Set(const ValueC& oHeight, const ValueC& oFlowDirection, const ValueC& oFlowRatio)
    {
        m_oHeight = oHeight;
        m_oFlowDirection = oFlowDirection;
        m_oFlowRatio = oFlowRatio;
    }
    void Reset() { Set({}, {}, {}); }

private:
    ValueC m_oHeight;
    ValueC m_oFlowDirection;
    ValueC m_oFlowRatio;
};
} // namespace KRT
