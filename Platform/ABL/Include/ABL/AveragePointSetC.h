#pragma once
#include "ABL/PointAveragingC.h"
#include "ODM/DbObjectC.h"

namespace ABL
{
// The measurements of the point id just stored, as averaging sees them: their counts
// (PointAveragingC::CK_Averaged and CK_Listed) and the target point they are averaged
// into, the job point of the id stored last.
class AveragePointSetC
{
public:
    AveragePointSetC() = default;
    AveragePointSetC(const PointAveragingC& oAveraging, const ODM::DbObjectC& oTarget)
        : m_oAveraging(oAveraging), m_oTarget(oTarget)
    {
    }

    unsigned long GetCount(int nKind) const { return m_oAveraging.GetCount(nKind); }
    // Null while fewer than two measurements are averaged.
    ODM::DbObjectC GetAveragePoint() const
    {
        return GetCount(PointAveragingC::CK_Averaged) >= 2 ? m_oTarget : ODM::DbObjectC();
    }
    const PointAveragingC& GetAveraging() const { return m_oAveraging; }

private:
    PointAveragingC m_oAveraging;
    ODM::DbObjectC m_oTarget;
};
} // namespace ABL
