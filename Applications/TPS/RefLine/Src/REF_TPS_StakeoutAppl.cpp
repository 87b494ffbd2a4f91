/*
 * Starts the stake-out application: Start10012 hands a new application object to the runner, and
 * CreateSurveyModel supplies the stake-out model on which the controllers are later built.
 */
#include "REF_TPS_StakeoutAppl.h"

#include "REF_TPS_StakeoutModel.h"

#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"

namespace REF::TPS
{
void TpsRefLineStakeoutApplC::Start(long lApplicationId)
{
    GUI::ApplicationC::Start(lApplicationId);
    StartApplication(true);
}

GUI::ModelC* TpsRefLineStakeoutApplC::CreateSurveyModel(RefLineModelC* poRefLineModel)
{
    // The step through TBL::SurveyModelC settles which base part of the model is returned; the
    // controllers get back to the full type with a dynamic_cast.
    TBL::SurveyModelC* poSurveyModel = new RefTpsStakeoutModelC(poRefLineModel);
    return poSurveyModel;
}
} // namespace REF::TPS

int Start10012(int nArg1, int nArg2)
{
    return ABL::RunApplication(new REF::TPS::TpsRefLineStakeoutApplC(), new ABL::DefaultExecuteTesterC(),
                               REF::TPS::TpsRefLineStakeoutApplC::APP_ID, nArg1, nArg2);
}
