/*
 * Shows the measured antenna height in an entry line and writes an entered height back to the
 * antenna setup, for GNSS survey models only.
 */
#include "ABL/AntennaHeightLineC.h"

#include "ABL/GpsSurveyModelAccessorI.h"
#include "GUI/ComboLineNumberInputC.h"
#include "SensorData/AntennaSetupC.h"

namespace ABL
{
AntennaHeightLineC::AntennaHeightLineC() : SurveyModelLineC(IC_Distance, LABEL_TOK)
{
    SetId(LINE_ID);
    SetCtrlState(CS_FocusUnable);
}

bool AntennaHeightLineC::IsGnss() const
{
    return GpsSurveyModelAccessorI::Of(GetSurveyModel()) != nullptr;
}

void AntennaHeightLineC::Refresh()
{
    if (!IsGnss())
    {
        SetCtrlState(CS_FocusUnable);
        GetDistanceInputCtrl()->SetEmpty();
        return;
    }
    SetCtrlState(CS_ReadWrite);
    // A height the field does not accept leaves it empty instead of showing the previous value.
    if (!GetDistanceInputCtrl()->SetValue(SensorData::AntennaSetupC().GetMeasuredHeight()))
    {
        GetDistanceInputCtrl()->SetEmpty();
    }
}

void AntennaHeightLineC::OnEntered()
{
    if (IsGnss() && !GetDistanceInputCtrl()->IsEmpty())
    {
        SensorData::AntennaSetupC oSetup;
        oSetup.SetMeasuredHeight(GetDistanceInputCtrl()->GetValue());
        oSetup.Set(SensorData::AntennaSetupC::SET_Current);
    }
    // Refreshing at the end shows the height the setup holds now, also when an empty entry was
    // passed over.
    Refresh();
}
} // namespace ABL
