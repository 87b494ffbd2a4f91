/*
 * Combines the instrument's survey model with the reference-line results; the settings are not
 * held here but looked up from the line model at each call.
 */
#include "REF_TPS_SurveyModel.h"

#include "REF_TPS_ConfigModel.h"

#include "REF_RefLineModel.h"

namespace REF::TPS
{
RefTpsSurveyModelC::RefTpsSurveyModelC(RefLineModelC* poRefLineModel)
    : TBL::SurveyModelC(0), REF::SurveyModelC(poRefLineModel)
{
}

RefTpsSurveyModelC::~RefTpsSurveyModelC() = default;

ConfigModelC* RefTpsSurveyModelC::GetConfigModel() const
{
    return RefLineModelC::SensorConfigModelOf<ConfigModelC>(GetRefLineModel());
}
} // namespace REF::TPS
