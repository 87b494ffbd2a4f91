#include "REF_GPS_Application.h"

#include "REF_GPS_ConfigController.h"
#include "REF_GPS_ConfigModel.h"
#include "REF_GPS_Models.h"
#include "REF_GPS_StakeoutController.h"
#include "REF_GPS_SurveyController.h"
#include "REF_RefLineModel.h"

#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "UTL/Report.h"

namespace REF::GPS
{
GUI::ControllerC* GpsRefLineApplC::CreateConfigController(GUI::ControllerC* poParent, GUI::ModelC* poConfigModel,
                                                          long lFlag)
{
    return new GpsConfigControllerC(poParent, dynamic_cast<ConfigModelC*>(poConfigModel), lFlag);
}

REF::ConfigModelC* GpsRefLineApplC::CreateConfigModel()
{
    return new ConfigModelC();
}

GUI::ControllerC* GpsRefLineApplC::CreateSurveyController()
{
    auto* poSurveyModel = dynamic_cast<RefGpsSurveyModelC*>(GetSurveyModel());
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    return new GpsSurveyControllerC(poSurveyModel);
}

GUI::ControllerC* GpsRefLineApplC::CreateStakeoutController()
{
    auto* poStakeoutModel = dynamic_cast<RefGpsStakeoutModelC*>(GetSurveyModel());
    RefLineModelC* poRefLineModel = GetRefLineModel();
    if (poStakeoutModel == nullptr || poRefLineModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    auto* poConfigModel = dynamic_cast<ConfigModelC*>(poRefLineModel->GetConfigModel());
    if (poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poConfigModel");
    }
    return new RefGpsStakeoutControllerC(poRefLineModel, poConfigModel, poStakeoutModel);
}

void GpsRefLineSurveyApplC::Start(long lApplicationId)
{
    GUI::ApplicationC::Start(lApplicationId);
    StartApplication(false);
}

GUI::ModelC* GpsRefLineSurveyApplC::CreateSurveyModel(RefLineModelC* poRefLineModel)
{
    return new RefGpsSurveyModelC(poRefLineModel);
}

void GpsRefLineStakeoutApplC::Start(long lApplicationId)
{
    GUI::ApplicationC::Start(lApplicationId);
    StartApplication(true);
}

GUI::ModelC* GpsRefLineStakeoutApplC::CreateSurveyModel(RefLineModelC* poRefLineModel)
{
    GBL::SurveyModelC* poSurveyModel = new RefGpsStakeoutModelC(poRefLineModel);
    return poSurveyModel;
}
} // namespace REF::GPS

int Start10011(int nArg1, int nArg2)
{
    return ABL::RunApplication(new REF::GPS::GpsRefLineSurveyApplC(), new ABL::DefaultExecuteTesterC(),
                               REF::GPS::GpsRefLineSurveyApplC::APP_ID, nArg1, nArg2);
}

int Start10012(int nArg1, int nArg2)
{
    return ABL::RunApplication(new REF::GPS::GpsRefLineStakeoutApplC(), new ABL::DefaultExecuteTesterC(),
                               REF::GPS::GpsRefLineStakeoutApplC::APP_ID, nArg1, nArg2);
}
