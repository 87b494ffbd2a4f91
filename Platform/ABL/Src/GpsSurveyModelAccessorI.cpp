/*
 * Reaches the GPS accessor of a survey model by dynamic_cast; the result is null for a null model
 * or one that does not implement the interface.
 */
#include "ABL/GpsSurveyModelAccessorI.h"

#include "ABL/SurveyModelC.h"

namespace ABL
{
GpsSurveyModelAccessorI* GpsSurveyModelAccessorI::Of(SurveyModelC* poSurveyModel)
{
    return dynamic_cast<GpsSurveyModelAccessorI*>(poSurveyModel);
}
} // namespace ABL
