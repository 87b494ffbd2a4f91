#include "ABL/ReflectorHeightLineC.h"

#include "GUI/ComboLineNumberInputC.h"
#include "TPI/InstrumentSetupC.h"

namespace ABL
{
ReflectorHeightLineC::ReflectorHeightLineC() : SurveyModelLineC(IC_Distance, LABEL_TOK)
{
    SetId(LINE_ID);
    Refresh();
}

void ReflectorHeightLineC::Refresh()
{
    const TPI::MeasConfigC oConfig;
    if (!oConfig.IsPresent() || !GetDistanceInputCtrl()->SetValue(oConfig.GetReflectorHeight()))
    {
        GetDistanceInputCtrl()->SetEmpty();
    }
}

void ReflectorHeightLineC::OnEntered()
{
    TPI::MeasConfigC oConfig;
    if (!GetDistanceInputCtrl()->IsEmpty() &&
        oConfig.SetReflectorHeight(static_cast<float>(GetDistanceInputCtrl()->GetValue())))
    {
        oConfig.Activate();
    }
    Refresh();
}
} // namespace ABL
