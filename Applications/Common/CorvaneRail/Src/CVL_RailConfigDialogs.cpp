/*
 * Builds the controls of two rail configuration pages: the track's Design page, which keeps four
 * of the road's items, and the Rail design page with the rail's own. A controls class lists the
 * item ids of its page, and for the Rail design page CreateCtrl turns each id into an input line.
 * The ids are those of RailConfigModelC, so list, switch and model have to agree. The reflector
 * height line also depends on the sensor in use when it is built.
 */
#include "CVL_RailConfigDialogs.h"

#include "CVL_RailConfigModel.h"
#include "CV_ApiGeneralRoutines.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "UTL/Report.h"

namespace CVL
{
namespace
{
using RM = RailConfigModelC;
constexpr long HELP_RAIL_DESIGN = 480;
constexpr double MIN_LENGTH = 0.01;
constexpr double MAX_LENGTH = 100.0;
constexpr unsigned long TOK_NONE_COMMON = 5753;
// The system-state queries of the sensor in use.
constexpr int QUERY_GNSS = 1;
constexpr int QUERY_TPS = 2;

GUI::ComboLineCtrlC* ReflectorHeightLine()
{
    GUI::ComboLineCtrlC* poLine =
        CV::ConfigChoiceLine(RM::MI_nReflectorHeightMode, CV::QuerySystemState(QUERY_GNSS) ? 983 : 939, {{RM::RH_Vertical, 938}});
    // A pole tilted with the rails only stands on the total station's prism.
    if (CV::QuerySystemState(QUERY_TPS))
    {
        // With a total station the modes 0 and 1 are both on offer; otherwise only 0, the mode
        // ReadConfigData also forces for GNSS.
        CV::AddConfigChoices(*poLine, {{RM::RH_Perpendicular, 937}});
    }
    return poLine;
}
} // namespace

RailConfigDesignControlsC::RailConfigDesignControlsC()
{
    AddCtrl(RM::MI_dWorkingCorridor, false);
    AddCtrl(RM::MI_bShowTangetPoint, false);
    AddCtrl(RM::MI_nTangetsType, true);
    AddCtrl(RM::MI_bExtendLine, false);
}

RailConfigRailDesignControlsC::RailConfigRailDesignControlsC()
{
    // CreateCtrl needs a case for every id listed here, as its default asserts and returns null.
    for (const long lItem : {RM::MI_dNominalGauge, RM::MI_dSuperElevationBase, RM::MI_nSuperElevationMode,
                             RM::MI_nReflectorHeightMode, RM::MI_nCentreLineHeightMethod, RM::MI_bCalcDirectChainage,
                             RM::MI_bDisableChainageCL})
    {
        AddCtrl(lItem, false);
    }
}

RailConfigRailDesignDialogC::RailConfigRailDesignDialogC() : CV::BaseConfigDialogC(RailConfigRailDesignControlsC())
{
    SetHelpId(HELP_RAIL_DESIGN);
    AddCtrls();
}

GUI::BaseCtrlC* RailConfigRailDesignDialogC::CreateCtrl(long lItemId)
{
    switch (lItemId)
    {
    // The range excludes zero and negative lengths; the model's defaults of 1.5 and 1.435 lie
    // inside it.
    case RM::MI_dSuperElevationBase: return CV::ConfigDistanceLine(lItemId, 667, MIN_LENGTH, MAX_LENGTH);
    case RM::MI_dNominalGauge: return CV::ConfigDistanceLine(lItemId, 668, MIN_LENGTH, MAX_LENGTH);
    case RM::MI_nSuperElevationMode:
    {
        GUI::ComboLineCtrlC* poLine = CV::ConfigChoiceLine(lItemId, 694, {{RM::SEM_Design, 708}, {1, 709}});
        poLine->GetComboBoxInputCtrl()->AddItem(StringC(0, TOK_NONE_COMMON), 2);
        return poLine;
    }
    // The values 0 to 2 are archived as they stand, so renumbering them would change the meaning
    // of stored configurations.
    case RM::MI_nCentreLineHeightMethod:
        return CV::ConfigChoiceLine(lItemId, 703, {{RM::CH_CentreLineGeometry, 704}, {1, 705}, {2, 710}});
    case RM::MI_bCalcDirectChainage: return CV::ConfigCheckBox(lItemId, 717);
    case RM::MI_bDisableChainageCL: return CV::ConfigCheckBox(lItemId, 718);
    case RM::MI_nReflectorHeightMode: return ReflectorHeightLine();
    default: UTL_ASSERT_TEXT("false"); return nullptr;
    }
}
} // namespace CVL
