/*
 * Supplies the total station's scanning and scan-settings controllers to the reference-plane
 * application, both created on the model from GetSensorModel(). Start10035 runs the application
 * through ABL::RunApplication under the id of the shared base application.
 */
#include "REP_TPS_Application.h"

#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "REP_TPS_DefScanParamController.h"
#include "REP_TPS_FaceScanTabbedController.h"

namespace REP::TPS
{
GUI::ControllerC* RepTpsRefPlaneApplC::CreateScanController()
{
    return new FaceScanTabbedControllerC(GetSensorModel());
}

GUI::ControllerC* RepTpsRefPlaneApplC::CreateScanSettingsController()
{
    return new DefScanParamControllerC(GetSensorModel());
}
} // namespace REP::TPS

int Start10035(int nArg1, int nArg2)
{
    return ABL::RunApplication(new REP::TPS::RepTpsRefPlaneApplC(), new ABL::DefaultExecuteTesterC(),
                               REP::RefPlaneApplC::APP_ID, nArg1, nArg2);
}
