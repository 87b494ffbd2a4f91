#include "REP_GPS_Application.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "REP_GPS_RefPlaneModel.h"
#include "REP_GPS_SurveyController.h"

namespace REP::GPS
{
void RepGpsRefPlaneApplC::Start(long lApplicationId)
{
    SetApplModel(std::make_unique<RefPlaneModelC>(
        ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob)));
    RefPlaneApplC::Start(lApplicationId);
}

GUI::ControllerC* RepGpsRefPlaneApplC::CreateMeasOnPlaneSurveyController()
{
    return new RepGpsSurveyControllerC(dynamic_cast<RefPlaneModelC*>(GetApplModel()));
}
} // namespace REP::GPS

int Start10035(int nArg1, int nArg2)
{
    return ABL::RunApplication(new REP::GPS::RepGpsRefPlaneApplC(), new ABL::DefaultExecuteTesterC(),
                               REP::RefPlaneApplC::APP_ID, nArg1, nArg2);
}
