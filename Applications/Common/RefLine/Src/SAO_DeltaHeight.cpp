#include "SAO_DeltaHeight.h"

namespace SAO
{
double DesignMinusMeasured(double dStoredDeltaHt, long lApplicationId)
{
    return lApplicationId == APPL_SURVEY ? -dStoredDeltaHt : dStoredDeltaHt;
}

const wchar_t* CutFillMark(double dDesignMinusMeasured) { return dDesignMinusMeasured > 0.0 ? L" F" : L" C"; }
} // namespace SAO
