/*
 * Offers the EDM mode of the measurement configuration as a combo box whose item ids are the mode
 * numbers themselves, so GetValue and SetValue need no table between them.
 */
#include "TBL/EdmModeLineC.h"

#include "ABL/ComboLineFactoryI.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "TPI/MeasDataC.h"

namespace TBL
{
namespace
{
constexpr unsigned long TXT_Standard = 7482;
constexpr unsigned long TXT_Averaging = 7483;

// Constructed at program start; it ties the line id and label to this class.
const ABL::ComboLineFactoryC<EdmModeLineC, EdmModeLineC::LINE_ID, EdmModeLineC::LABEL_TOK, 0,
                             ABL::AppSystemInfoC::FRAMEWORK_APPL>
    s_oFactory;
} // namespace

EdmModeLineC::EdmModeLineC() : MeasConfigLineC(LINE_ID, LABEL_TOK)
{
    GetComboBoxInputCtrl()->AddItem(StringC(0, TXT_Standard), TPI::MeasDataC::EM_Standard);
    GetComboBoxInputCtrl()->AddItem(StringC(0, TXT_Averaging), TPI::MeasDataC::EM_Averaging);
}

short EdmModeLineC::GetValue(const TPI::MeasConfigC& oConfig) const { return static_cast<short>(oConfig.GetEDMMode()); }

bool EdmModeLineC::SetValue(TPI::MeasConfigC& oConfig, short nId) const
{
    // The mode is checked first, so an id outside the two items leaves the configuration
    // untouched.
    return (nId == TPI::MeasDataC::EM_Standard || nId == TPI::MeasDataC::EM_Averaging) && oConfig.SetEDMMode(nId);
}
} // namespace TBL
