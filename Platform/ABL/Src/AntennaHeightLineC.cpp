#include "ABL/AntennaHeightLineC.h"

#include "GUI/ComboLineNumberInputC.h"

namespace ABL
{
AntennaHeightLineC::AntennaHeightLineC() : SurveyModelLineC(IC_Distance, LABEL_TOK)
{
    SetId(LINE_ID);
    SetCtrlState(CS_FocusUnable);
}

void AntennaHeightLineC::Refresh()
{
    GetDistanceInputCtrl()->SetEmpty();
}
} // namespace ABL
