#pragma once
#include "REF_RefLineAppl.h"
#include "REF_RefLineModel.h"

#include "UTL/Report.h"

namespace REF
{
// What a sensor build's reference-line applications make, by the sensor's classes: its
// settings and their controller, and its measuring controllers on the application's
// measuring model. A controller asked for on a measuring model of the other mode is not
// made (reported): the frame then shows the controller that closed again.
template <class ConfigModelT, class ConfigControllerT, class SurveyModelT, class SurveyControllerT, class StakeoutModelT,
          class StakeoutControllerT>
class SensorRefLineApplT : public RefLineApplC
{
public:
    GUI::ControllerC* CreateConfigController(GUI::ControllerC* poParent, GUI::ModelC* poConfigModel,
                                             long lFlag) override
    {
        return new ConfigControllerT(poParent, dynamic_cast<ConfigModelT*>(poConfigModel), lFlag);
    }

    ConfigModelC* CreateConfigModel() override { return new ConfigModelT(); }

    GUI::ControllerC* CreateSurveyController() override
    {
        auto* poSurveyModel = dynamic_cast<SurveyModelT*>(GetSurveyModel());
        if (poSurveyModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return nullptr;
        }
        return new SurveyControllerT(poSurveyModel);
    }

    GUI::ControllerC* CreateStakeoutController() override
    {
        auto* poStakeoutModel = dynamic_cast<StakeoutModelT*>(GetSurveyModel());
        RefLineModelC* poRefLineModel = GetRefLineModel();
        if (poStakeoutModel == nullptr || poRefLineModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return nullptr;
        }
        auto* poConfigModel = dynamic_cast<ConfigModelT*>(poRefLineModel->GetConfigModel());
        if (poConfigModel == nullptr)
        {
            UTL_ASSERT_TEXT("0 != poConfigModel");
        }
        return new StakeoutControllerT(poRefLineModel, poConfigModel, poStakeoutModel);
    }
};
} // namespace REF
