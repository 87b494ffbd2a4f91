#pragma once
#include "ABL/PointAveragingC.h"
#include "ODM/DbObjectC.h"

#include <vector>

namespace ABL
{
// The measurements of the point id just stored, as averaging sees them: their counts
// (PointAveragingC::CK_Averaged and CK_Listed) and the target point they are averaged
// into, the job point of the id stored last, and the job's points of the id.
class AveragePointSetC
{
public:
    AveragePointSetC() = default;
    AveragePointSetC(const PointAveragingC& oAveraging, const ODM::DbObjectC& oTarget,
                     std::vector<ODM::DbObjectC> vecPoints)
        : m_oAveraging(oAveraging), m_oTarget(oTarget), m_vecPoints(std::move(vecPoints))
    {
    }

    unsigned long GetCount(int nKind) const { return m_oAveraging.GetCount(nKind); }
    // Null while fewer than two measurements are averaged.
    ODM::DbObjectC GetAveragePoint() const
    {
        return GetCount(PointAveragingC::CK_Averaged) >= 2 ? m_oTarget : ODM::DbObjectC();
    }
    const PointAveragingC& GetAveraging() const { return m_oAveraging; }
    const std::vector<ODM::DbObjectC>& GetPoints() const { return m_vecPoints; }

private:
    PointAveragingC m_oAveraging;
    ODM::DbObjectC m_oTarget;
    std::vector<ODM::DbObjectC> m_vecPoints;
};
} // namespace ABL
