/*
 * Builds a single page that shows the angle unit, distance decimals and coordinate order. The
 * values are read from GUI::ConfigC once, in the constructor, so a later change of the
 * configuration does not appear on an open page. ShownLine makes each line as a label with fixed
 * text.
 */
#include "ABL/DisplaySettingsControllerC.h"

#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/ConfigC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/StandardDialogC.h"

#include <string>

namespace ABL
{
namespace
{
constexpr unsigned long TOK_Ok = 5457;

const wchar_t* AngleUnitName(GUI::ConfigC::AngleUnitE eUnit)
{
    switch (eUnit)
    {
    case GUI::ConfigC::AU_DegreesMinutesSeconds:
        return L"Degrees, minutes, seconds";
    case GUI::ConfigC::AU_DecimalDegrees:
        return L"Decimal degrees";
    case GUI::ConfigC::AU_Mil:
        return L"Mil";
    // A unit without a case of its own is shown as gon.
    default:
        return L"Gon";
    }
}

GUI::ComboLineCtrlC* ShownLine(long lId, const wchar_t* pszLabel, const std::wstring& strValue)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, lId);
    poLine->SetLabel(StringC(pszLabel));
    poLine->GetStringInputCtrl()->SetString(StringC(strValue));
    // With no focus the line cannot be edited, although it is built on an input control.
    poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    return poLine;
}
} // namespace

DisplaySettingsControllerC::DisplaySettingsControllerC()
{
    const GUI::ConfigC& oConfig = *GUI::ConfigC::Instance();
    SetTitle(L"Display, audio and text input");
    auto* poPage = new GUI::StandardDialogC();
    poPage->SetTitle(L"Display, audio and text input");
    poPage->AddCtrl(ShownLine(LINE_AngleUnit, L"Angle unit", AngleUnitName(oConfig.GetAngleUnit())));
    // The number is shown as plain digits, so 3 places read "3".
    poPage->AddCtrl(ShownLine(LINE_DistanceDecimals, L"Distance decimals",
                              std::to_wstring(oConfig.GetDecimalPlacesDistance())));
    // An order other than northing first is shown as easting first.
    poPage->AddCtrl(ShownLine(LINE_CoordinateOrder, L"Coordinate order",
                              oConfig.GetCoordinateOrder() == GUI::ConfigC::CO_NorthingFirst ? L"Northing first"
                                                                                             : L"Easting first"));
    AddDialog(DLG_Settings, poPage, true);
    SetFunctionKey(0, GUI::TextKey(0, TOK_Ok));
}
} // namespace ABL
