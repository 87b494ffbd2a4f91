#include "SAO_DeltaHeight.h"

#include "REF_DbStakeoutResultAccessor.h"

#include "UTL/Report.h"

namespace SAO
{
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
    dDesign = dMeasured + DesignMinusMeasured(dStoredDelta, lApplicationId);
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
