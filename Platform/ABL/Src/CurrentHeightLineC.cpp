/*
 * Shows the height of the survey model's current position in a line that cannot take the focus.
 */
#include "ABL/CurrentHeightLineC.h"

#include "ABL/SurveyModelC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/ComboLineNumberInputC.h"

namespace ABL
{
CurrentHeightLineC::CurrentHeightLineC() : SurveyModelLineC(IC_Distance, LABEL_TOK)
{
    SetId(LINE_ID);
    SetCtrlState(CS_FocusUnable);
}

void CurrentHeightLineC::Refresh()
{
    const auto* poPosition = dynamic_cast<const SurveyModelPositionI*>(GetSurveyModel());
    const SensorData::PositionC oCurrent = poPosition == nullptr ? SensorData::PositionC() : poPosition->GetPositionRecord();
    // Both tests are needed: a position can have three dimensions and still an undefined height,
    // which must not appear as a number.
    if (oCurrent.GetDimension() >= 3 && !GMP::IsUndefined(oCurrent.GetHeight()))
    {
        GetDistanceInputCtrl()->SetValue(oCurrent.GetHeight());
        return;
    }
    GetDistanceInputCtrl()->SetEmpty();
}
} // namespace ABL
