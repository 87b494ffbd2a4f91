#pragma once
#include "REF_SensorRefLineAppl.h"
#include "REF_TPS_ConfigController.h"
#include "REF_TPS_ConfigModel.h"
#include "REF_TPS_StakeoutController.h"
#include "REF_TPS_StakeoutModel.h"
#include "REF_TPS_SurveyController.h"
#include "REF_TPS_SurveyModel.h"

namespace REF::TPS
{
// The reference-line applications with the total station: the settings and their pages
// of the total station, and its measuring controllers on the application's measuring model.
class TpsRefLineApplC : public REF::SensorRefLineApplT<ConfigModelC, TpsConfigControllerC, RefTpsSurveyModelC,
                                                       TpsSurveyControllerC, RefTpsStakeoutModelC, RefTpsStakeoutControllerC>
{
};
} // namespace REF::TPS
