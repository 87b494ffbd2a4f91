/*
 * Opens the point editor for the selected job point on top of the active controller. IsExecutable
 * holds all the conditions, and Execute relies on them when it dereferences map, point and
 * controller.
 */
#include "ABL/EditPointCommandC.h"

#include "ABL/DMPointEditControllerC.h"
#include "ABL/DMPointEditModelC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/MapSelection.h"
#include "GUI/AppC.h"
#include "GUI/ControllerC.h"
#include "GUI/MapDialogC.h"
#include "ODM/DbDatabaseC.h"

namespace ABL
{
EditPointCommandC::EditPointCommandC(const boost::shared_ptr<SelectionInfoI>& spSelectionInfo)
    : m_spSelectionInfo(spSelectionInfo)
{
}

bool EditPointCommandC::IsExecutable()
{
    GUI::MapDialogC* poMap = m_spSelectionInfo ? m_spSelectionInfo->GetMapDialog() : nullptr;
    const std::optional<SelectedJobPointS> oSelected = poMap == nullptr ? std::nullopt : FindSelectedJobPoint(*poMap);
    // The active controller is to hold the editor, so without one the command is refused.
    GUI::ControllerC* poShown = GUI::AppC::GetActiveController();
    // One edit at a time: not over the edit itself.
    return oSelected && !oSelected->poLayer->GetDatabase()->IsReadOnly() && poShown != nullptr &&
           dynamic_cast<DMPointEditControllerC*>(poShown) == nullptr && poShown->GetController(CTL_EditPoint) == nullptr;
}

void EditPointCommandC::Execute()
{
    if (!IsExecutable())
        return;
    const SelectedJobPointS oSelected = *FindSelectedJobPoint(*m_spSelectionInfo->GetMapDialog());
    // The editor is added under CTL_EditPoint, the id that IsExecutable looks for, so a second
    // edit is refused while this one is there.
    GUI::AppC::GetActiveController()->AddController(
        CTL_EditPoint,
        new DMPointEditControllerC(new DMPointEditModelC(oSelected.poLayer->GetDatabase(), oSelected.oRef)), true);
}
} // namespace ABL
