/*
 * Builds combo lines for choosing a measuring mode. Each choice's mode value serves as its entry
 * id, so SetMode and GetMode work directly on the selection without a table. The concrete lines
 * only supply their list of choices.
 */
#include "ABL/MeasModeLineC.h"

#include "GUI/ComboBoxDynCtrlC.h"
#include "TPI/InstrumentSetupC.h"

namespace ABL
{
namespace
{
constexpr unsigned long TXT_Off = 7491;
constexpr unsigned long TXT_Aim = 7492;
constexpr unsigned long TXT_Lock = 7493;
constexpr unsigned long TXT_On = 7495;
} // namespace

MeasModeLineC::MeasModeLineC(unsigned short unLineId, unsigned long ulLabelTok, std::initializer_list<ChoiceS> lChoices)
    : GUI::ComboLineCtrlC(IC_ComboBox, unLineId)
{
    SetLabel(0, ulLabelTok);
    for (const ChoiceS& oChoice : lChoices)
    {
        GetComboBoxInputCtrl()->AddItem(StringC(0, oChoice.ulTextTok), oChoice.nValue);
    }
}

bool MeasModeLineC::SetMode(int nMode)
{
    // The id is a short, so mode values have to fit into one.
    return GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(nMode));
}

int MeasModeLineC::GetMode() const
{
    // -1 stands for "nothing selected", so no choice may use it as its value.
    return GetComboBoxInputCtrl()->HasSelection() ? GetComboBoxInputCtrl()->GetSelectedId() : -1;
}

TargetAimingLineC::TargetAimingLineC()
    : MeasModeLineC(LINE_ID, LABEL_TOK,
                    {{TPI::MeasConfigC::AM_Off, TXT_Off}, {TPI::MeasConfigC::AM_Aim, TXT_Aim}, {TPI::MeasConfigC::AM_Lock, TXT_Lock}})
{
}

LowVisibilityLineC::LowVisibilityLineC() : MeasModeLineC(LINE_ID, LABEL_TOK, {{0, TXT_Off}, {1, TXT_On}}) {}
} // namespace ABL
