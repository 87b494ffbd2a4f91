/*
 * Lists the lines of the tunnel's configuration pages and builds those that the road pages lack.
 * Each list class fills itself in its constructor and is handed to a page dialog, whose lines are
 * then made through the virtual CreateCtrl. An item id serves both as the model's item and as the
 * control's id, which is how the configuration controller finds a line and its value from one
 * number.
 */
#include "CVN_TunnelConfigDialogs.h"

#include "CVN_TunnelConfigModel.h"
#include "CV_ControllerIds.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "UTL/Report.h"

#include <initializer_list>
#include <utility>

namespace CVN
{
namespace
{
using TM = TunnelConfigModelC;
constexpr long AT_Corvane = 10040;
constexpr long HELP_TunnelDesign = 481;

// A choice line of (value, text token) entries.
GUI::ComboLineCtrlC* ChoiceLine(long lItemId, unsigned long ulPromptTok,
                                std::initializer_list<std::pair<short, unsigned long>> choices)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, lItemId);
    poLine->SetLabel(AT_Corvane, ulPromptTok);
    for (const auto& [nValue, ulTok] : choices)
    {
        // The entry's id is the model's own value, so the controller can store the selected id
        // without translating it. A result of -1 means that the entry was not added.
        UTL_VERIFY(-1 != poLine->GetComboBoxInputCtrl()->AddItem(StringC(AT_Corvane, ulTok), nValue));
    }
    return poLine;
}
} // namespace

TunnelConfigDesignControlsC::TunnelConfigDesignControlsC()
{
    AddCtrl(TM::MI_dWorkingCorridor, false);
    AddCtrl(TM::MI_bShowTangetPoint, false);
    AddCtrl(TM::MI_nTangetsType, true);
    AddCtrl(TM::MI_bExtendLine, false);
}

TunnelConfigQualityControlsC::TunnelConfigQualityControlsC()
{
    AddCtrl(TM::MI_bQualityCheck, false);
    for (const long lId : std::initializer_list<long>{TM::MI_nQualityCheckType, TM::MI_dChainageLimit, TM::MI_dOffsetLimit,
                                                      TM::MI_dPositionLimit, TM::MI_dHeightLimitUp,
                                                      TM::MI_dHeightLimitDown, TM::MI_dQualityProfileLimit})
    {
        // The profile limit in this list is built by TunnelConfigQualityDialogC::CreateCtrl; the
        // other lines come from the road page.
        AddCtrl(lId, true);
    }
}

TunnelConfigTpsControlsC::TunnelConfigTpsControlsC()
{
    // The last four items are the ones TunnelConfigControllerC::UpdateCtrlStates sets to
    // read-write; the first keeps the state the road code gives it.
    for (const long lId : {TM::MI_bUpdateOnlyIsDistance, TM::MI_dAutoPositLimit, TM::MI_dAutoPositChainLimit,
                           TM::MI_nAutoPositLayerOn, TM::MI_nAutoPositIterationsMax})
    {
        AddCtrl(lId, false);
    }
}

TunnelConfigTunnelDesignControlsC::TunnelConfigTunnelDesignControlsC()
{
    // An id added here also needs a case in TunnelConfigTunnelDesignDialogC::CreateCtrl, whose
    // default asserts and returns null.
    for (const long lId : {TM::MI_nProfileDirectionType, TM::MI_nTunnelProfileType, TM::MI_nScanAreaMethodType,
                           TM::MI_nJumboGuidanceType})
    {
        AddCtrl(lId, false);
    }
}

TunnelConfigTunnelDesignDialogC::TunnelConfigTunnelDesignDialogC()
    : BaseConfigDialogC(TunnelConfigTunnelDesignControlsC())
{
    // The page's title is its tab's; the lines are made once its own CreateCtrl is in place.
    SetDialogNumber(DLG_TC_TunnelDesign);
    SetHelpId(HELP_TunnelDesign);
    AddCtrls();
}

GUI::BaseCtrlC* TunnelConfigTunnelDesignDialogC::CreateCtrl(long lItemId)
{
    switch (lItemId)
    {
    case TM::MI_nProfileDirectionType:
        return ChoiceLine(lItemId, 842, {{TM::PD_CLOCKWISE, 765}, {TM::PD_COUNTERCLOCKWISE, 766}});
    case TM::MI_nTunnelProfileType: return ChoiceLine(lItemId, 843, {{TM::TP_Vertical, 728}, {TM::TP_Perpendicular, 729}});
    case TM::MI_nScanAreaMethodType: return ChoiceLine(lItemId, 848, {{TM::SAM_Distance, 821}, {TM::SAM_Chainage, 822}});
    case TM::MI_nJumboGuidanceType:
        return ChoiceLine(lItemId, 828, {{TM::JQ_ParalellToAlign, 940}, {TM::JQ_DrillingPattern, 941}});
    default: UTL_ASSERT_TEXT("false"); return nullptr;
    }
}

TunnelConfigQualityDialogC::TunnelConfigQualityDialogC() : QualityPageDialogC(TunnelConfigQualityControlsC(), false)
{
    // Called in this body because a virtual call made during the base constructor would reach the
    // road's CreateCtrl, which knows nothing of the tunnel's additions.
    AddCtrls();
}

GUI::BaseCtrlC* TunnelConfigQualityDialogC::CreateCtrl(long lItemId)
{
    if (lItemId == TM::MI_dQualityProfileLimit)
    {
        auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, lItemId);
        poLine->SetLabel(AT_Corvane, 767);
        // The model's default of 0.02 lies within this range; 0 does not.
        poLine->GetDistanceInputCtrl()->SetRange(0.001, 100.0);
        // A cleared limit is a setting of its own: the item is then empty.
        poLine->GetDistanceInputCtrl()->SetEmptyAllowed(true);
        return poLine;
    }
    GUI::BaseCtrlC* poCtrl = QualityPageDialogC::CreateCtrl(lItemId);
    // The road's line is extended rather than rebuilt, so its own entries stay. A control that is
    // null or not a combo line is returned as it came. The added id, QUAL_Profile, is the one
    // UpdateCtrlStates tests to show the limit line.
    if (auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poCtrl); poLine != nullptr && lItemId == TM::MI_nQualityCheckType)
    {
        UTL_VERIFY(-1 != poLine->GetComboBoxInputCtrl()->AddItem(StringC(AT_Corvane, 770), TM::QUAL_Profile));
    }
    return poCtrl;
}
} // namespace CVN
