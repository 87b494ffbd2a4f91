#pragma once
#include "REP_GPS_RefPlaneModel.h"
#include "REP_GPS_SurveyController.h"
#include "REP_SensorRefPlaneAppl.h"

namespace REP::GPS
{
// The reference-plane application with the GNSS receiver: measuring to the plane only.
class RepGpsRefPlaneApplC : public SensorRefPlaneApplT<RefPlaneModelC, RepGpsSurveyControllerC>
{
protected:
    GUI::ControllerC* CreateScanSettingsController() override { return nullptr; }
    GUI::ControllerC* CreateScanController() override { return nullptr; }
};
} // namespace REP::GPS

extern "C" __attribute__((visibility("default"))) int Start10035(int nArg1, int nArg2);
