/*
 * Evens out the differences between survey and stake-out results, so that readers of the cut sheet
 * can treat both alike. The application id chooses the record reader, the sign of the height
 * difference and the source of the design position. Callers must pass the id that belongs to the
 * record, or signs and positions come out wrong.
 */
#include "SAO_DeltaHeight.h"

#include "REF_DbStakeoutResultAccessor.h"

#include "UTL/Report.h"

namespace SAO
{
// A survey point 0.12 above the line is stored as 0.12 and becomes -0.12, which CutFillMark shows
// as cut. A difference of exactly zero is marked as cut too.
double DesignMinusMeasured(double dStoredDeltaHt, long lApplicationId)
{
    return lApplicationId == APPL_SURVEY ? -dStoredDeltaHt : dStoredDeltaHt;
}

const wchar_t* CutFillMark(double dDesignMinusMeasured) { return dDesignMinusMeasured > 0.0 ? L" F" : L" C"; }

bool GetDesignHeight(const REF::ACS::DbSurveyResultAccessorC& oResult, long lApplicationId, double& dDesign)
{
    if (oResult.GetDesignOrthoHeight(dDesign))
    {
        return true;
    }
    double dMeasured = 0.0;
    double dStoredDelta = 0.0;
    if (!oResult.GetOrthoHeight(dMeasured) || !oResult.GetDeltaHt(dStoredDelta))
    {
        return false;
    }
    // For a survey result measured at 101.50 with a stored 0.20, this gives 101.50 - 0.20 =
    // 101.30, the line's height.
    dDesign = dMeasured + DesignMinusMeasured(dStoredDelta, lApplicationId);
    return true;
}

bool ReadDesignPosition(const REF::ACS::DbSurveyResultAccessorC& oResult, long lApplicationId,
                        DesignPositionS& oDesign)
{
    // Filled locally and copied at the end, so that a failed read leaves the caller's structure
    // untouched.
    DesignPositionS oRead;
    const bool bFoot = lApplicationId == APPL_SURVEY;
    if (!(bFoot ? oResult.GetBasePoint(oRead.dNorth, oRead.dEast) : oResult.GetDesignPosition(oRead.dNorth, oRead.dEast)))
    {
        return false;
    }
    double dNorth = 0.0;
    double dEast = 0.0;
    if (oResult.GetMeasuredPosition(dNorth, dEast))
    {
        // The survey's record keeps its differences to no design point; the foot's are
        // worked out here.
        oRead.oDeltaNorth = bFoot ? oRead.dNorth - dNorth : oResult.GetDeltaNorth();
        oRead.oDeltaEast = bFoot ? oRead.dEast - dEast : oResult.GetDeltaEast();
    }
    oDesign = oRead;
    return true;
}

std::unique_ptr<REF::ACS::DbSurveyResultAccessorC> CreateResultAccessor(long lApplicationId)
{
    switch (lApplicationId)
    {
    case APPL_SURVEY: return std::make_unique<REF::ACS::DbSurveyResultAccessorC>();
    case APPL_STAKEOUT: return std::make_unique<REF::ACS::DbStakeoutResultAccessorC>();
    default: UTL_ASSERT_TEXT("false"); return nullptr;
    }
}
} // namespace SAO
