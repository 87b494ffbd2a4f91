/*
 * Gives the shared survey page the total station's dialog number and its extra height lines.
 */
#include "REF_TPS_SurveyPageDialog.h"

#include "UTL/Report.h"

namespace REF::TPS
{
TpsSurveyPageDialogC::TpsSurveyPageDialogC(long lApplId, SurveyControllerC* poController, SurveyModelC* poSurveyModel)
    : SurveyPageDialogC(lApplId, poController, poSurveyModel)
{
    SetDialogNumber(DIALOG_NUMBER);
}

unsigned short TpsSurveyPageDialogC::GetAddHeightLineId(unsigned short usIndex) const
{
    switch (usIndex)
    {
    case 0:
        return LINE_REFLECTOR_HEIGHT;
    case 1:
        return LINE_SENSOR_SECOND;
    default:
        UTL_ASSERT_TEXT("false");
        return 0;
    }
}
} // namespace REF::TPS
