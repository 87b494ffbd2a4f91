#include "REP_MapCommandSwitchView.h"
#include "ABLMap/MapDialogC.h"
#include "REP_RepMapController.h"

namespace REP
{
void MapCommandSwitchViewC::Execute()
{
    if (m_poController == nullptr || m_poController->GetMapDialog() == nullptr)
    {
        return;
    }
    m_poController->SwitchView(!m_poController->IsPlaneView());
    m_poController->GetMapDialog()->Redraw(1);
}

bool MapCommandSwitchViewC::IsExecutable()
{
    return m_poController != nullptr && m_poController->CanApplyPlaneView();
}
} // namespace REP
