/*
 * Shows the zones table and turns a confirmed row into F1 on the zone selection that owns the
 * page.
 */
#include "SES_ZonesDialog.h"

#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "SES_ShotpegModel.h"
#include "SES_ZoneSelectionController.h"
#include "SES_ZonesListCtrl.h"
#include "SES_ZonesListIterator.h"
#include "UTL/Report.h"

namespace SES
{
ZonesDialogC::ZonesDialogC(ShotpegModelC* poModel)
    : GUI::TableDialogC(-1), m_oTableObserver([this](long lEvent) { OnTableEvent(lEvent); })
{
    if (!SetModel(poModel) || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The iterator is kept in the model, so a dialog opened later finds this one instead of making
    // another.
    if (poModel->m_poZonesListIter == nullptr)
        poModel->m_poZonesListIter = new ZonesListIteratorC(poModel);
    if (poModel->m_poZonesListIter == nullptr)
        UTL_ASSERT_TEXT("0!=poSeismicModel->m_poZonesListIter");
    m_poTable = new ZonesListCtrlC(poModel);
    SetTable(m_poTable);
    m_poTable->SetEventCallback(&m_oTableObserver);
}

void ZonesDialogC::OnTableEvent(long lEvent)
{
    if (lEvent != GUI::EventCallbackC::EVT_Confirmed)
        return;
    // The selection is looked up when the event comes, through the dialog's current controller, so
    // no pointer to it is held.
    if (auto* poSelection = ZoneSelectionControllerC::FindActive(GetController()))
        poSelection->OnF1Pressed();
    else
        UTL_ASSERT_TEXT("false");
}
} // namespace SES
