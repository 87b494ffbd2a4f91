/*
 * Runs the measuring page of the rail methods, whose lines depend on the active method and on
 * where the cant comes from. GetCtrlLineId is the single source for which lines belong and in what
 * order; creating, removing and inserting lines all follow it. Values typed in the lower rail and
 * cant lines make the active method compute its design point again. A changed configuration takes
 * away lines that no longer belong, empties their items, adds the missing lines and then
 * recomputes, in that order.
 */
#include "CVL_RailGeneralMeasDialogDlg.h"

#include "CVL_DefMeasuredCantCtrl.h"
#include "CVL_RailConfig.h"
#include "CVL_RailConfigModel.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CVL_UseMeasuredCantCheckBox.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_DistanceInComboLine.h"
#include "CV_GeneralRoutines.h"
#include "CV_ModelManager.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/TextCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <vector>

namespace CVL
{
namespace
{
constexpr long HELP_ID = 514;
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long L_LOWER_RAIL_HEIGHT_TOK = 675;
constexpr unsigned long L_LEFT_CANT_TOK = 692;
constexpr unsigned long L_RIGHT_CANT_TOK = 693;
constexpr unsigned long T_DEFINED_CANTS_TOK = 720;
constexpr unsigned long P_PERPENDICULAR_REFLECTOR_HEIGHT_TOK = 935;
constexpr unsigned long P_PERPENDICULAR_ANTENNA_HEIGHT_TOK = 968;
constexpr int QUERY_GNSS = 1;
constexpr unsigned short TEXT_WIDTH = 320;
constexpr long MSG_RAIL_MISSED = 6604;
constexpr unsigned long TOK_RAIL_MISSED = 283;
// Has to equal RailDesignPointC::RESULT_RailMissed, the code the methods hand on from a changed
// chainage.
constexpr long RESULT_RAIL_MISSED = 6;
// Sent to the method after a cant or a configuration change; a new lower rail height sends
// CMD_RECOMPUTE instead.
constexpr long CMD_RECOMPUTE_DEFINED = 5006;
constexpr long CMD_RECOMPUTE = 5005;
// The page's separator line.
constexpr long LINE_Spacer = 2;

long ActiveMethod()
{
    return CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId();
}

const RailConfigModelC* RailConfigModel()
{
    return dynamic_cast<const RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(RailConfigC::MODEL_RailConfiguration));
}

// A defined super-elevation: no rail lies a metre above the other; 0 until one is entered.
constexpr double CANT_Limit = 0.999;

CV::DistanceInComboLineC* CreateCantLine(unsigned long ulLabelTok, long lItemId)
{
    auto* poLine = new CV::DistanceInComboLineC(ulLabelTok, lItemId);
    GUI::ComboLineNumberInputC* poInput = poLine->GetDistanceInputCtrl();
    poInput->SetRange(-CANT_Limit, CANT_Limit);
    poInput->SetValue(0.0);
    return poLine;
}

// The set-out items a removed line typed in go with it.
struct LineItemsS
{
    long lLineId;
    int nItem;
};
// OnConfigChanged walks this table, so a line whose presence depends on the configuration must be
// listed here or it stays on the page after a switch. An item of 0 means the line has none to
// reset.
constexpr LineItemsS LINE_ITEMS[] = {
    {CV::GeneralMeasDialogC::LINE_UseManualHeight, CV::MVI_ApplyDefHgt},
    {CV::GeneralMeasDialogC::LINE_ManualHeight, CV::MVI_DefHgtUsr},
    {RailGeneralMeasDialogDlgC::LINE_LowerRailHeight, MVI_DefHgtLowerRail},
    {RailGeneralMeasDialogDlgC::LINE_LeftCant, MVI_DefSuperElvLeft},
    {RailGeneralMeasDialogDlgC::LINE_RightCant, MVI_DefSuperElvRight},
    {RailGeneralMeasDialogDlgC::LINE_DefinedCantsText, 0},
    {RailGeneralMeasDialogDlgC::LINE_CheckSpacer, 0},
};
} // namespace

RailGeneralMeasDialogDlgC::RailGeneralMeasDialogDlgC()
{
    SetHelpId(HELP_ID, 0);
}

// Only mode 1 takes typed cants. If the mode cannot be read, nSem keeps 0 and the page shows the
// lines for heights instead.
bool RailGeneralMeasDialogDlgC::UsesDefinedCants()
{
    const RailConfigModelC* poConfig = RailConfigModel();
    short nSem = 0;
    if (poConfig == nullptr || !poConfig->GetItemVal(RailConfigModelC::MI_nSuperElevationMode, nSem))
    {
        UTL_ASSERT_TEXT("pConfModel->GetItemVal(RailConfigModelC::MI_nSuperElevationMode,nValue)");
    }
    return nSem == 1;
}

// Rule methods measure across the track whatever the configuration says; for the others an
// unreadable setting counts as vertical.
bool RailGeneralMeasDialogDlgC::IsHeightAcrossTrack()
{
    const long lMethod = ActiveMethod();
    if (lMethod == 102 || lMethod == 602 || lMethod == 603)
    {
        return true;
    }
    const RailConfigModelC* poConfig = RailConfigModel();
    short nMode = RailConfigModelC::RH_Vertical;
    if (poConfig == nullptr || !poConfig->GetItemVal(RailConfigModelC::MI_nReflectorHeightMode, nMode))
    {
        UTL_ASSERT_TEXT("pConfModel->GetItemVal(RailConfigModelC::MI_nReflectorHeightMode,nValue)");
    }
    return nMode == RailConfigModelC::RH_Perpendicular;
}

void RailGeneralMeasDialogDlgC::UpdateHeightPrompt(GUI::BaseCtrlC& oLine) const
{
    // The plumb label is the one saved when the line was created, so switching back from
    // perpendicular restores the base class's text.
    oLine.SetLabel(!IsHeightAcrossTrack() ? m_strPlumbHeightLabel
                                          : StringC(TEXTS, CV::QuerySystemState(QUERY_GNSS) ? P_PERPENDICULAR_ANTENNA_HEIGHT_TOK
                                                                                            : P_PERPENDICULAR_REFLECTOR_HEIGHT_TOK));
}

// Positions start at 1, and 0 marks the end, which the loops below rely on to stop. The list is
// built anew on each call and so follows the current configuration. Method 601 without defined
// cants has seven lines, so position 8 gives 0; with defined cants it has eight.
long RailGeneralMeasDialogDlgC::GetCtrlLineId(long lPosition)
{
    const long lMethod = ActiveMethod();
    std::vector<long> vlLines = {LINE_PointId, LINE_Height};
    if (lMethod == 101 || lMethod == 102)
    {
        vlLines.insert(vlLines.end(), {LINE_DefinedChainage, LINE_Increment, LINE_Spacer});
    }
    else if (lMethod == 601)
    {
        vlLines.insert(vlLines.end(), {LINE_UseMeasuredCant, LINE_MeasuredCant});
    }
    if (UsesDefinedCants())
    {
        vlLines.insert(vlLines.end(), {LINE_DefinedCantsText, LINE_LowerRailHeight, LINE_LeftCant, LINE_RightCant});
    }
    else
    {
        if (lMethod == 601 || lMethod == 602 || lMethod == 603)
        {
            vlLines.push_back(LINE_CheckSpacer);
        }
        if (lMethod == 101 || lMethod == 601)
        {
            vlLines.insert(vlLines.end(), {LINE_UseManualHeight, LINE_ManualHeight});
        }
    }
    return lPosition >= 1 && lPosition <= static_cast<long>(vlLines.size()) ? vlLines[lPosition - 1] : 0;
}

GUI::BaseCtrlC* RailGeneralMeasDialogDlgC::CreateCtrl(long lLineId, unsigned short& unIndentation)
{
    GUI::BaseCtrlC* poCtrl = nullptr;
    switch (lLineId)
    {
    case LINE_LowerRailHeight:
    {
        // The lower rail's height may be emptied again: then none is defined.
        auto* poLine = new CV::DistanceInComboLineC(L_LOWER_RAIL_HEIGHT_TOK, MVI_DefHgtLowerRail);
        poLine->GetInputCtrl()->SetEmptyAllowed(true);
        poCtrl = poLine;
        break;
    }
    case LINE_LeftCant: poCtrl = CreateCantLine(L_LEFT_CANT_TOK, MVI_DefSuperElvLeft); break;
    case LINE_RightCant: poCtrl = CreateCantLine(L_RIGHT_CANT_TOK, MVI_DefSuperElvRight); break;
    case LINE_DefinedCantsText: return new GUI::TextCtrlC(0, 0, TEXT_WIDTH, StringC(TEXTS, T_DEFINED_CANTS_TOK));
    case LINE_CheckSpacer: return new GUI::TextCtrlC(0, 0, TEXT_WIDTH, StringC());
    case LINE_UseMeasuredCant: return new UseMeasuredCantCheckBoxC();
    case LINE_MeasuredCant: return new DefMeasuredCantCtrlC();
    case LINE_Height:
        poCtrl = CV::GeneralMeasDialogC::CreateCtrl(lLineId, unIndentation);
        if (poCtrl != nullptr)
        {
            // The label has to be saved before UpdateHeightPrompt may overwrite it, as it is the
            // only copy of the plumb wording.
            m_strPlumbHeightLabel = poCtrl->GetLabel();
            UpdateHeightPrompt(*poCtrl);
        }
        return poCtrl;
    default: return CV::GeneralMeasDialogC::CreateCtrl(lLineId, unIndentation);
    }
    // Only the three lines for the lower rail and the cants get here; the other cases return on
    // their own and are not attached in this method.
    AttachSubject(&poCtrl->GetSubject());
    return poCtrl;
}

void RailGeneralMeasDialogDlgC::UpdateCtrls()
{
    for (const long lLineId : {LINE_LowerRailHeight, LINE_LeftCant, LINE_RightCant})
    {
        // Lines that are not on the page at the moment are passed over by the failed cast.
        if (auto* poLine = dynamic_cast<CV::RoadComboLineC*>(GetCtrl(lLineId)))
        {
            poLine->UpdateFromModel();
        }
    }
    CV::GeneralMeasDialogC::UpdateCtrls();
}

void RailGeneralMeasDialogDlgC::UpdateCtrlStates()
{
    // The base class goes first, so that the state set here for the measured cant is the last one
    // applied.
    CV::GeneralMeasDialogC::UpdateCtrlStates();
    const CV::SetoutModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    GUI::BaseCtrlC* poLine = GetCtrl(LINE_MeasuredCant);
    if (poModel != nullptr && poLine != nullptr)
    {
        poLine->GreyOut(!poModel->GetBool(MVI_MeasureCant));
    }
}

void RailGeneralMeasDialogDlgC::OnCommand(long lEventId, long lArgument)
{
    // The defined chainage emptied: the design cant there goes with it. A chainage typed has
    // its design point, and with it the design cant, computed before this page hears of it.
    if (lArgument == LINE_DefinedChainage && lEventId == GUI::BaseCtrlC::EVT_ValueEntered)
    {
        auto* poModel = dynamic_cast<RailSetoutModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
        if (poModel != nullptr && !poModel->GetChainage(CV::MVI_DefSta).IsValid())
        {
            poModel->ResetItemNotify(MVI_DefSuperElvDesign);
        }
    }
    const bool bCant = lArgument == LINE_LowerRailHeight || lArgument == LINE_LeftCant || lArgument == LINE_RightCant;
    if (bCant && lEventId == GUI::BaseCtrlC::EVT_ValueEntered)
    {
        CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
        CV::SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
        CV::SetoutModelC* poModel = poContainer->GetActiveSetoutModel();
        if (poMethod == nullptr || poModel == nullptr)
        {
            UTL_ASSERT_TEXT("poSetoutMethod");
        }
        else
        {
            // A cant that moves the rail off its line is pointed out with the lines' names.
            if (!poContainer->IsCheckSetoutActive() && poMethod->OnChainageChanged(true) == RESULT_RAIL_MISSED)
            {
                CV::ShowMessageWith3Args(MSG_RAIL_MISSED, TOK_RAIL_MISSED, poModel->GetStr(CV::MVI_ErrTxt1),
                                         poModel->GetStr(CV::MVI_ErrTxt1 + 1), poModel->GetStr(CV::MVI_ErrTxt1 + 2), 2, 3);
            }
            poMethod->OnCommand(lArgument == LINE_LowerRailHeight ? CMD_RECOMPUTE : CMD_RECOMPUTE_DEFINED, 0);
        }
    }
    CV::GeneralMeasDialogC::OnCommand(lEventId, lArgument);
}

void RailGeneralMeasDialogDlgC::OnConfigChanged(long lChangeId, long lArgument)
{
    // Lines that go and lines that stay are told apart by GetCtrlLineId, which already answers for
    // the new configuration. Going to defined cants under method 601 removes the manual height
    // lines and their spacer, and brings the cant text and its three inputs.
    CV::GeneralMeasDialogC::OnConfigChanged(lChangeId, lArgument);
    CV::SetoutModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    for (const LineItemsS& oLine : LINE_ITEMS)
    {
        bool bWanted = false;
        for (long lPosition = 1; GetCtrlLineId(lPosition) != 0 && !bWanted; ++lPosition)
        {
            bWanted = GetCtrlLineId(lPosition) == oLine.lLineId;
        }
        if (bWanted)
        {
            continue;
        }
        if (GUI::BaseCtrlC* poLine = GetCtrl(oLine.lLineId))
        {
            // The subject belongs to the control, so it is detached while the control still
            // exists.
            DetachSubject(&poLine->GetSubject());
            RemoveCtrl(oLine.lLineId);
        }
        // What a line of the other source typed in is not taken by this one.
        if (oLine.nItem != 0 && poModel != nullptr)
        {
            poModel->ResetItem(oLine.nItem);
        }
    }
    AddMissingLines();
    if (GUI::BaseCtrlC* poHeight = GetCtrl(LINE_Height))
    {
        UpdateHeightPrompt(*poHeight);
    }
    // Comes after the insertion, so that the new lines show the model's values too.
    UpdateCtrls();
    // Another source of the cant or of the heights gives another design point: computed
    // at once, so that no page keeps the old configuration's values.
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    if (CV::SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod())
    {
        if (!poContainer->IsCheckSetoutActive())
        {
            poMethod->OnChainageChanged(true);
        }
        poMethod->OnCommand(CMD_RECOMPUTE_DEFINED, 0);
    }
}

void RailGeneralMeasDialogDlgC::AddMissingLines()
{
    for (long lPosition = 1; GetCtrlLineId(lPosition) != 0; ++lPosition)
    {
        const long lLineId = GetCtrlLineId(lPosition);
        // Lines with ids up to LINE_Spacer are never added here, and lines already present keep
        // their place.
        if (lLineId <= LINE_Spacer || GetCtrl(lLineId) != nullptr)
        {
            continue;
        }
        long lBeforeId = 0;
        // Looks for the nearest later line that is already on the page, to insert in front of it;
        // 0 means none follows. Working from front to back keeps the order even when several
        // neighbours are missing, as each new line goes behind those just added.
        for (long lNext = lPosition + 1; GetCtrlLineId(lNext) != 0 && lBeforeId == 0; ++lNext)
        {
            lBeforeId = GetCtrl(GetCtrlLineId(lNext)) != nullptr ? GetCtrlLineId(lNext) : 0;
        }
        unsigned short unIndentation = 0;
        GUI::BaseCtrlC* poCtrl = CreateCtrl(lLineId, unIndentation);
        if (poCtrl == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            continue;
        }
        // CreateCtrl does not set the id here, and without it GetCtrl could not find the line
        // again.
        poCtrl->SetId(lLineId);
        if (unIndentation > 0)
        {
            poCtrl->SetIndentation(unIndentation);
        }
        if (!InsertBeforeCtrl(poCtrl, lBeforeId))
        {
            UTL_ASSERT_TEXT("false");
        }
    }
}
} // namespace CVL
