#pragma once
#include "REP_SensorRefPlaneAppl.h"
#include "REP_TPS_RefPlaneModel.h"
#include "REP_TPS_SurveyController.h"

namespace REP::TPS
{
// The reference-plane application with the total station: its model, and the measuring and
// scanning controllers of the instrument as they come.
class RepTpsRefPlaneApplC : public SensorRefPlaneApplT<RepTpsRefPlaneModelC, RepTpsSurveyControllerC>
{
protected:
    GUI::ControllerC* CreateScanSettingsController() override;
    GUI::ControllerC* CreateScanController() override;
};
} // namespace REP::TPS

extern "C" __attribute__((visibility("default"))) int Start10035(int nArg1, int nArg2);
