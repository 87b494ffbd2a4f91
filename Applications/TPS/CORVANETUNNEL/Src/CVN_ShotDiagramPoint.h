#pragma once
#include "Common/StringC.h"
#include "GMP/RefCountC.h"
#include "KRT/ValueC.h"
#include "ODM/DbObjectC.h"

namespace CVN
{
// A drilling point of the face: the job point it was read from, whether it is to be staked,
// its offsets in the plane of the face from the tunnel axis (horizontal, vertical) and the
// angle that orders it around the face.
class ShotDiagramPointC : public GMP::RefCountC
{
public:
    ShotDiagramPointC() { Reset(); }
    ShotDiagramPointC(const KRT::ValueC& oHorOffset, const KRT::ValueC& oVertOffset, bool bSelected = true)
        : m_bSelected(bSelected), m_oHorOffset(oHorOffset), m_oVertOffset(oVertOffset)
    {
    }
    virtual ~ShotDiagramPointC() = default;

    virtual void Reset()
    {
        m_strPointId = StringC();
        m_ulUniqueId = 0;
        m_bSelected = true;
        m_oHorOffset = KRT::ValueC();
        m_oVertOffset = KRT::ValueC();
        m_oSortAngle = KRT::ValueC();
    }

    StringC m_strPointId;
    unsigned long m_ulUniqueId = 0;
    bool m_bSelected = true;
    KRT::ValueC m_oHorOffset;
    KRT::ValueC m_oVertOffset;
    KRT::ValueC m_oSortAngle;
    ODM::DbObjectC m_oDbPoint;
};
} // namespace CVN
