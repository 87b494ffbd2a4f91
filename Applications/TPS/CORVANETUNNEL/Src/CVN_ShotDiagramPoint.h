#pragma once
#include "GMP/RefCountC.h"
#include "KRT/ValueC.h"

namespace CVN
{
// A drilling point of the face: whether it is to be staked and its offsets in the plane of
// the face from the tunnel axis (horizontal, vertical).
class ShotDiagramPointC : public GMP::RefCountC
{
public:
    ShotDiagramPointC(const KRT::ValueC& oHorOffset, const KRT::ValueC& oVertOffset, bool bSelected = true)
        : m_bSelected(bSelected), m_oHorOffset(oHorOffset), m_oVertOffset(oVertOffset)
    {
    }

    bool m_bSelected;
    KRT::ValueC m_oHorOffset;
    KRT::ValueC m_oVertOffset;
};
} // namespace CVN
