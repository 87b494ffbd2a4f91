#include "CV_ViewDataTabbedController.h"

#include "CV_ControllerIds.h"
#include "CV_ViewSegDataController.h"
#include "GUI/TabbedDialogC.h"

#include <cstdint>

namespace CV
{
namespace
{
// Shared by every view-data controller for the whole run; one byte, as the page index.
std::uint8_t s_unRememberedPage = 0;
}

void ViewDataTabbedControllerC::OnControllerActivated()
{
    if (GUI::TabbedDialogC* poTabbed = GetTabbedDialog())
    {
        poTabbed->SetActivePage(static_cast<short>(s_unRememberedPage));
        poTabbed->UpdateCtrls();
    }
    GUI::TabbedControllerC::OnControllerActivated();
}

void ViewDataTabbedControllerC::OnControllerDeactivated(long lExitCode)
{
    if (const GUI::TabbedDialogC* poTabbed = GetTabbedDialog())
    {
        s_unRememberedPage = static_cast<std::uint8_t>(poTabbed->GetActivePageIndex() & 0xFF);
    }
    GUI::TabbedControllerC::OnControllerDeactivated(lExitCode);
}

void ViewDataTabbedControllerC::OnActiveControllerClosed(long lCtrlId, long)
{
    // Only the segment view is this controller's to remove; nothing else is handled.
    if (lCtrlId == CTL_ID_VIEW_DATA_SEG)
    {
        RemoveController(CTL_ID_VIEW_DATA_SEG);
    }
}

bool ViewDataTabbedControllerC::ShowSegmentData()
{
    return AddController(CTL_ID_VIEW_DATA_SEG, new ViewSegDataControllerC(), true);
}
} // namespace CV
