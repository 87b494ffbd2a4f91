/*
 * Passes each configuration on to the base model with both flags forced to false, whatever the
 * caller asked for.
 */
#include "SOA_SilentSurveyModelC.h"

namespace SOA
{
bool SilentSurveyModelC::SetConfig(const TPI::MeasConfigC& oConfig, bool /*bActivate*/, bool /*bUser*/)
{
    return TBL::SurveyModelC::SetConfig(oConfig, false, false);
}
} // namespace SOA
