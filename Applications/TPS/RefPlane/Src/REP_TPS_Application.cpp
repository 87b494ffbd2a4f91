#include "REP_TPS_Application.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "REP_TPS_DefScanParamController.h"
#include "REP_TPS_FaceScanTabbedController.h"
#include "REP_TPS_RefPlaneModel.h"
#include "REP_TPS_SurveyController.h"

namespace REP::TPS
{
void RepTpsRefPlaneApplC::Start(long lApplicationId)
{
    SetApplModel(std::make_unique<RepTpsRefPlaneModelC>(
        ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob)));
    RefPlaneApplC::Start(lApplicationId);
}

GUI::ControllerC* RepTpsRefPlaneApplC::CreateMeasOnPlaneSurveyController()
{
    return new RepTpsSurveyControllerC(dynamic_cast<RepTpsRefPlaneModelC*>(GetApplModel()));
}

GUI::ControllerC* RepTpsRefPlaneApplC::CreateScanController()
{
    return new FaceScanTabbedControllerC(dynamic_cast<RepTpsRefPlaneModelC*>(GetApplModel()));
}

GUI::ControllerC* RepTpsRefPlaneApplC::CreateScanSettingsController()
{
    return new DefScanParamControllerC(dynamic_cast<RepTpsRefPlaneModelC*>(GetApplModel()));
}
} // namespace REP::TPS

int Start10035(int nArg1, int nArg2)
{
    return ABL::RunApplication(new REP::TPS::RepTpsRefPlaneApplC(), new ABL::DefaultExecuteTesterC(),
                               REP::RefPlaneApplC::APP_ID, nArg1, nArg2);
}
