#pragma once
#include "GMP/Area2DC.h"

namespace CVN
{
// One region between a measured tunnel profile and the design section: its outline (offset,
// absolute height), whether the profile lies inside the design there (undercut) or outside
// (overcut), and the inner area that lies within the outline but is no part of the region.
class TunnelAreaC : public GMP::Area2DC
{
public:
    TunnelAreaC(const GMP::Area2DC& oOutline, bool bUndercut) : GMP::Area2DC(oOutline), m_bUndercut(bUndercut) {}

    bool IsUndercut() const { return m_bUndercut; }
    double GetDeductedArea() const { return m_dDeductedArea; }
    void SetDeductedArea(double dArea) { m_dDeductedArea = dArea; }
    // The region's size: the outline's less the inner area.
    double GetRegionArea() const { return GetSurface() - m_dDeductedArea; }

private:
    bool m_bUndercut;
    double m_dDeductedArea = 0.0;
};
} // namespace CVN
