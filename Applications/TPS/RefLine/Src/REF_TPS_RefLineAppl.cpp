#include "REF_TPS_RefLineAppl.h"

#include "REF_TPS_ConfigController.h"
#include "REF_TPS_ConfigModel.h"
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

// The stake-out controller comes with the stake-out to the line; until then a measuring
// model of the right class still makes none.
GUI::ControllerC* TpsRefLineApplC::CreateStakeoutController()
{
    if (dynamic_cast<RefTpsStakeoutModelC*>(GetSurveyModel()) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return nullptr;
}
} // namespace REF::TPS
