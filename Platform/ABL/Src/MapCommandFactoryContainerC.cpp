/*
 * Turns a map command id and the current selection into a command object. The single shared
 * factory keeps no state of its own between calls; each command receives the shared selection
 * pointer, so the selection info can outlive the caller's own reference. Callers have to check the
 * result, since an unknown id or a missing selection yields an empty pointer.
 */
#include "ABL/MapCommandFactoryContainerC.h"

#include "ABL/ClearSelectedObjectsCommandC.h"
#include "ABL/CreatePointHereCommandC.h"
#include "ABL/DeletePointCommandC.h"
#include "ABL/EditPointCommandC.h"
#include "ABL/TurnToCommandC.h"

namespace ABL
{
MapCommandFactoryContainerC* MapCommandFactoryContainerC::Instance()
{
    static MapCommandFactoryContainerC s_oInstance;
    return &s_oInstance;
}

boost::shared_ptr<UTL::CommandI>
MapCommandFactoryContainerC::CreateCommandObject(long lCommandId, const boost::shared_ptr<SelectionInfoI>& spSelectionInfo) const
{
    if (!spSelectionInfo)
        return {};
    switch (lCommandId)
    {
    // Both turn commands use the same class and differ only in the target mode passed to it.
    case CMD_TURN_TO_HERE: return boost::shared_ptr<UTL::CommandI>(new TurnToCommandC(TurnToCommandC::TT_Here, spSelectionInfo));
    case CMD_TURN_TO_POINT:
        return boost::shared_ptr<UTL::CommandI>(new TurnToCommandC(TurnToCommandC::TT_Point, spSelectionInfo));
    case CMD_CREATE_POINT_HERE: return boost::shared_ptr<UTL::CommandI>(new CreatePointHereCommandC(spSelectionInfo));
    case CMD_EDIT_POINT: return boost::shared_ptr<UTL::CommandI>(new EditPointCommandC(spSelectionInfo));
    case CMD_DELETE_POINT: return boost::shared_ptr<UTL::CommandI>(new DeletePointCommandC(spSelectionInfo));
    case CMD_CLEAR_SELECTED_OBJECTS:
        return boost::shared_ptr<UTL::CommandI>(new ClearSelectedObjectsCommandC(spSelectionInfo));
    default: return {};
    }
}
} // namespace ABL
