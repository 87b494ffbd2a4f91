/*
 * Creates the total station's configuration model and the controllers of the reference-line
 * application. The survey and the stake-out controller both take the application's one survey
 * model, and a cast to the type each needs decides whether it can be built; if not, the result is
 * null after a report.
 */
#include "REF_TPS_RefLineAppl.h"

#include "REF_TPS_ConfigController.h"
#include "REF_TPS_ConfigModel.h"
#include "REF_TPS_StakeoutController.h"
#include "REF_RefLineModel.h"
#include "REF_TPS_StakeoutModel.h"
#include "REF_TPS_SurveyController.h"
#include "REF_TPS_SurveyModel.h"

#include "UTL/Report.h"

namespace REF::TPS
{
GUI::ControllerC* TpsRefLineApplC::CreateConfigController(GUI::ControllerC* poParent, GUI::ModelC* poConfigModel,
                                                          long lFlag)
{
    return new TpsConfigControllerC(poParent, dynamic_cast<ConfigModelC*>(poConfigModel), lFlag);
}

REF::ConfigModelC* TpsRefLineApplC::CreateConfigModel()
{
    return new ConfigModelC();
}

GUI::ControllerC* TpsRefLineApplC::CreateSurveyController()
{
    auto* poSurveyModel = dynamic_cast<RefTpsSurveyModelC*>(GetSurveyModel());
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    return new TpsSurveyControllerC(poSurveyModel);
}

GUI::ControllerC* TpsRefLineApplC::CreateStakeoutController()
{
    // The stake-out model comes from GetSurveyModel, so this needs an application whose
    // CreateSurveyModel makes a RefTpsStakeoutModelC.
    auto* poStakeoutModel = dynamic_cast<RefTpsStakeoutModelC*>(GetSurveyModel());
    RefLineModelC* poRefLineModel = GetRefLineModel();
    if (poStakeoutModel == nullptr || poRefLineModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    auto* poConfigModel = dynamic_cast<ConfigModelC*>(poRefLineModel->GetConfigModel());
    if (poConfigModel == nullptr)
    {
        // Reported without a return: the controller is still created, with a null configuration.
        UTL_ASSERT_TEXT("0 != poConfigModel");
    }
    return new RefTpsStakeoutControllerC(poRefLineModel, poConfigModel, poStakeoutModel);
}
} // namespace REF::TPS
