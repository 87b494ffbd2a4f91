#pragma once
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"

namespace STO
{
constexpr long CONFIG_TEXTS = 10005;
constexpr unsigned short CONFIG_INDENT = 28;

inline GUI::CheckBoxCtrlC* NewCheckBox(long lId, unsigned long ulToken)
{
    return new GUI::CheckBoxCtrlC(lId, 0, StringC(CONFIG_TEXTS, ulToken));
}

// A distance line within a range, set in under the line it depends on.
inline GUI::ComboLineCtrlC* NewLimitLine(long lId, unsigned long ulToken, double dMin, double dMax)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, lId);
    poLine->SetLabel(CONFIG_TEXTS, ulToken);
    poLine->GetDistanceInputCtrl()->SetRangeStd(dMin, dMax);
    poLine->SetIndentation(CONFIG_INDENT);
    return poLine;
}
} // namespace STO
