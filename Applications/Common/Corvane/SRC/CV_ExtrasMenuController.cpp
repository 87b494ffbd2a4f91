/*
 * Shows the extras menu and turns the chosen entry into the exit code of the controller. Setup
 * creates the dialog and attaches the selection command to it; a choice then comes back through
 * that command to OnMenuItemSelected, which closes the controller.
 */
#include "CV_ExtrasMenuController.h"

#include "CV_ExtraMenuCommandTable.h"
#include "CV_ExtrasMenuDlg.h"
#include "UTL/Report.h"

namespace CV
{
ExtrasMenuControllerC::ExtrasMenuControllerC() : m_oSelectionCommand(this, &ExtrasMenuControllerC::OnMenuItemSelected)
{
}

ExtrasMenuControllerC::~ExtrasMenuControllerC() = default;

void ExtrasMenuControllerC::Execute(long lEventId, long lArgument)
{
    m_oSelectionCommand.Execute(lEventId, lArgument);
}

void ExtrasMenuControllerC::Setup()
{
    auto* poExtrasMenu = new ExtrasMenuDlgC();
    poExtrasMenu->GetSelectionSubject().Attach(&m_oSelectionCommand);
    if (!AddDialog(ExtrasMenuDlgC::DLG_ExtrasMenu, poExtrasMenu, true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_ExtrasMenu, poExtrasMenu, true)");
    }
    GUI::ControllerC::Setup();
}

void ExtrasMenuControllerC::OnMenuItemSelected(long lEvent, long lIndex)
{
    if (lEvent != GUI::MenuDialogC::EVT_EntryChosen)
    {
        return;
    }
    // Entry ids are command ids less CMD_ID_ENGINEERING_FIRST, so adding it back restores the
    // command: entry 7 closes with the base plus 7.
    if (!Close(lIndex + CMD_ID_ENGINEERING_FIRST))
    {
        UTL_ASSERT_TEXT("Close((int)ulId + CMD_ID_ENGINEERING_FIRST)");
    }
}
} // namespace CV
