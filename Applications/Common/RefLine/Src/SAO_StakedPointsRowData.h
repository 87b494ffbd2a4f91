#pragma once
#include "GTK_RowData.h"

#include "Common/StringC.h"
#include "ODM/DbObjectC.h"

namespace SAO
{
// One row of the staked-points list: what the table shows of a point measured or staked
// against the line, its staked chainage as the sort key and the job point it stands for.
class SaoStakedPointsRowDataC : public GTK::RowDataC
{
public:
    // "-----" when the result has no staked chainage.
    StringC m_strStation;
    // 0 when the result has none.
    double m_dStakedChainage = 0.0;
    StringC m_strOffset;
    // "C" or "F" and the size of the design minus the measured height.
    StringC m_strCutFill;
    StringC m_strHeight;
    StringC m_strDesignHeight;
    StringC m_strPointName;
    StringC m_strCode;
    ODM::DbObjectC m_oPointRef;
    long m_lPointId = 0;
};
} // namespace SAO
