/*
 * Builds the Gauge device page, on which the device model and the prism's offset and height are
 * set. The controls class lists the item ids of RailConfigModelC, and CreateCtrl makes the line
 * for each: a combo box of devices or a signed distance. The device table supplies the names
 * shown, and its model numbers are the values behind them.
 */
#include "CVL_RailConfigGaugeDeviceDialog.h"

#include "CVL_RailConfigModel.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "UTL/Report.h"

namespace CVL
{
namespace
{
using RM = RailConfigModelC;
constexpr long HELP_GAUGE_DEVICE = 480;
// The prism's place on the device, to the tenth of a millimetre.
constexpr unsigned short REFLECTOR_DECIMALS = 4;
constexpr double MAX_REFLECTOR_HEIGHT = 100.0;
constexpr double MAX_REFLECTOR_OFFSET = 10.0;
constexpr unsigned long TOK_NONE = 207;

// The devices by their makers' names, which no translation changes.
struct DeviceS
{
    // The value of the combo entry. The rail model looks up the device's connector by the same
    // number, so the table must keep to GaugeDeviceModelE.
    short nModel;
    const wchar_t* pszName;
};
constexpr DeviceS s_aDevices[] = {
    {RM::GDM_K700Fix, L"K700-FIX"},
    {RM::GDM_RlmAbsolute, L"RLM ABSOLUTE"},
    {RM::GDM_Tracktelo, L"Tracktelo"},
    {RM::GDM_TrackteloLrBt, L"Tracktelo LR BT"},
};

GUI::ComboLineCtrlC* DeviceLine()
{
    GUI::ComboLineCtrlC* poLine = CV::ConfigChoiceLine(RM::MI_nGaugeDeviceModel, 1088, {{RM::GDM_None, TOK_NONE}});
    for (const DeviceS& oDevice : s_aDevices)
    {
        poLine->GetComboBoxInputCtrl()->AddItem(StringC(oDevice.pszName), oDevice.nModel);
    }
    return poLine;
}

GUI::ComboLineCtrlC* ReflectorLine(long lItemId, unsigned long ulTok, double dLimit)
{
    // The limit holds on both sides of zero: the offset line, with a limit of 10.0, runs from
    // -10.0 to 10.0.
    GUI::ComboLineCtrlC* poLine = CV::ConfigDistanceLine(lItemId, ulTok, -dLimit, dLimit);
    if (!poLine->GetDistanceInputCtrl()->SetDecimalPlaces(REFLECTOR_DECIMALS))
    {
        // A failure is only reported; the line is returned all the same.
        UTL_ASSERT_TEXT("SetDecimalPlaces(4)");
    }
    return poLine;
}
} // namespace

RailConfigGaugeDeviceControlsC::RailConfigGaugeDeviceControlsC()
{
    for (const long lItem : {RM::MI_nGaugeDeviceModel, RM::MI_dGaugeReflectorOffset, RM::MI_dGaugeReflectorHeight})
    {
        AddCtrl(lItem, false);
    }
}

RailConfigGaugeDeviceDialogC::RailConfigGaugeDeviceDialogC() : CV::BaseConfigDialogC(RailConfigGaugeDeviceControlsC())
{
    SetDialogNumber(DLG_GaugeDevice);
    SetHelpId(HELP_GAUGE_DEVICE);
    AddCtrls();
}

GUI::BaseCtrlC* RailConfigGaugeDeviceDialogC::CreateCtrl(long lItemId)
{
    switch (lItemId)
    {
    case RM::MI_nGaugeDeviceModel: return DeviceLine();
    case RM::MI_dGaugeReflectorHeight: return ReflectorLine(lItemId, 1089, MAX_REFLECTOR_HEIGHT);
    case RM::MI_dGaugeReflectorOffset: return ReflectorLine(lItemId, 1112, MAX_REFLECTOR_OFFSET);
    default: UTL_ASSERT_TEXT("false"); return nullptr;
    }
}
} // namespace CVL
