/*
 * Starts the survey application and gives the shared reference-line flow the total station's
 * measuring model. Start10011 passes a new application and its execute tester to
 * ABL::RunApplication.
 */
#include "REF_TPS_SurveyAppl.h"

#include "REF_TPS_SurveyModel.h"

#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"

namespace REF::TPS
{
void TpsRefLineSurveyApplC::Start(long lApplicationId)
{
    // Named explicitly, so a Start of any class in between is not run.
    GUI::ApplicationC::Start(lApplicationId);
    StartApplication(false);
}

GUI::ModelC* TpsRefLineSurveyApplC::CreateSurveyModel(RefLineModelC* poRefLineModel)
{
    return new RefTpsSurveyModelC(poRefLineModel);
}
} // namespace REF::TPS

int Start10011(int nArg1, int nArg2)
{
    return ABL::RunApplication(new REF::TPS::TpsRefLineSurveyApplC(), new ABL::DefaultExecuteTesterC(),
                               REF::TPS::TpsRefLineSurveyApplC::APP_ID, nArg1, nArg2);
}
