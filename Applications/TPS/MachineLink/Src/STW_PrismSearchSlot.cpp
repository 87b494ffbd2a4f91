/*
 * Holds at most one registered prism search for its owner, and one more that waits while a
 * finished search is being closed. Start decides between running, waiting and refusing; OnClosed
 * frees the id and starts the waiting search.
 */
#include "STW_PrismSearchSlot.h"

#include "GUI/ControllerC.h"
#include "TBL/PrismSearchControllerC.h"
#include "UTL/Report.h"

namespace STW
{
PrismSearchSlotC::~PrismSearchSlotC() = default;

GUI::ControllerC* PrismSearchSlotC::GetSearch() const
{
    return m_oOwner.GetController(m_lCtrlId);
}

void PrismSearchSlotC::Start(GUI::ControllerC* poSearch)
{
    const auto* poRunning = Get<const TBL::PrismSearchControllerC>();
    if (poRunning != nullptr && poRunning->IsFinished())
    {
        // A further request during the closing replaces the waiting search and deletes it.
        m_poPending.reset(poSearch);
        return;
    }
    if (GetSearch() != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        delete poSearch;
        return;
    }
    if (!m_oOwner.AddController(m_lCtrlId, poSearch, false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_PrismSearch, poSearch, false)");
        return;
    }
    if (!m_oOwner.SetActiveController(m_lCtrlId, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_PrismSearch, true)");
    }
}

bool PrismSearchSlotC::OnClosed(bool& bTurnBack)
{
    // The closed search must leave first; otherwise Start would still find the id taken and could
    // not run the waiting one.
    m_oOwner.RemoveController(m_lCtrlId);
    if (!m_poPending)
    {
        return false;
    }
    bTurnBack = false;
    // Ownership is released here because Start takes the search over.
    Start(m_poPending.release());
    return true;
}
} // namespace STW
