/*
 * Gives the survey dialog a page for the GNSS receiver, whose two additional height lines are
 * looked up by index.
 */
#include "REF_GPS_SurveyDialog.h"

#include "UTL/Report.h"

namespace REF::GPS
{
GUI::BaseDialogC* GpsSurveyDialogC::CreateSurveyPage()
{
    return MakeSurveyPage<GpsSurveyPageDialogC>();
}

GpsSurveyPageDialogC::GpsSurveyPageDialogC(long lApplId, SurveyControllerC* poController, SurveyModelC* poSurveyModel)
    : SurveyPageDialogC(lApplId, poController, poSurveyModel)
{
    SetDialogNumber(DIALOG_NUMBER);
}

unsigned short GpsSurveyPageDialogC::GetAddHeightLineId(unsigned short usIndex) const
{
    switch (usIndex)
    {
    case 0:
        return LINE_ANTENNA_HEIGHT;
    case 1:
        return LINE_SENSOR_SECOND;
    // Indexes 0 and 1 are the valid ones; a higher index asserts and yields 0.
    default:
        UTL_ASSERT_TEXT("false");
        return 0;
    }
}
} // namespace REF::GPS
