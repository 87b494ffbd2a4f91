/*
 * Runs the choice of a positioning type and then the positioning itself. The menu reports through
 * the selection callback to OnMenuEvent, which starts the telescope controller with the chosen
 * type; when that one closes, OnActiveControllerClosed closes this controller too.
 */
#include "CV_AutoposAdvancedMenuController.h"

#include "CV_AutoposAdvancedMenuDlg.h"
#include "CV_PositionTps.h"
#include "UTL/Report.h"

namespace CV
{
AutoposAdvancedMenuControllerC::AutoposAdvancedMenuControllerC()
    : m_oSelectionCallback(this, &AutoposAdvancedMenuControllerC::OnMenuEvent)
{
    auto* poMenu = new AutoposAdvancedMenuDlgC();
    poMenu->GetSelectionSubject().Attach(&m_oSelectionCallback);
    if (!AddDialog(CTL_ID_AUTOPOS_ADVANCED, poMenu, true))
    {
        UTL_ASSERT_TEXT("AddDialog(CTL_ID_AUTOPOS_ADVANCED, poMenu, true)");
    }
}

AutoposAdvancedMenuControllerC::~AutoposAdvancedMenuControllerC() = default;

void AutoposAdvancedMenuControllerC::Execute(long lEventId, long lArgument)
{
    OnMenuEvent(lEventId, lArgument);
}

void AutoposAdvancedMenuControllerC::OnMenuEvent(long lCode, long lValue)
{
    // Other menu events pass through the same callback and must not start the telescope.
    if (lCode != GUI::MenuDialogC::EVT_EntryChosen)
    {
        return;
    }
    // The menu adds its entries with the AutoPositionT value as their id, so the chosen value can
    // be cast straight back to the type.
    if (!AddController(CTL_ID_POS_TELESCOPE, new PositTelescopeControllerC(static_cast<AutoPositionT>(lValue))))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_POS_TELESCOPE, new PositTelescopeControllerC((AutoPositionT)ulSelectedItem))");
    }
    if (!SetActiveController(CTL_ID_POS_TELESCOPE, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ID_POS_TELESCOPE, true)");
    }
    // The choice is made: F1 of the menu chooses nothing more.
    if (GUI::BaseDialogC* poMenu = GetDialog(CTL_ID_AUTOPOS_ADVANCED))
    {
        poMenu->ClearFunctionKey(GUI::FKEY_F1);
    }
}

void AutoposAdvancedMenuControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    RemoveController(lCtrlId);
    // The exit code is handed on unchanged, so whoever opened the menu sees how the positioning
    // ended.
    if (lCtrlId == CTL_ID_POS_TELESCOPE && !Close(lExitCode))
    {
        UTL_ASSERT_TEXT("Close(lExitCode)");
    }
}
} // namespace CV
