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
