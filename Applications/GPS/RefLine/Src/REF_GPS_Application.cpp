/*
 * Starts the reference-line survey and stake-out applications on the GNSS receiver. The exported
 * functions Start10011 and Start10012 each hand a new application object and its id to
 * ABL::RunApplication. Start then passes the id to the GUI base before StartApplication, whose
 * flag is false for the survey and true for staking.
 */
#include "REF_GPS_Application.h"

#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"

namespace REF::GPS
{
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
    // Going through GBL::SurveyModelC settles which base part of the multiply derived model the
    // returned pointer leads to.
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
