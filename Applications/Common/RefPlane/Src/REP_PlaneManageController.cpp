/*
 * Runs the screen on which a stored plane is picked or deleted. The constructor puts the list into
 * a table dialog; a confirmed row and F1 both close the controller with the same code, and the
 * choice itself is read through GetSelectedPlane. F4 is offered only while the list's iterator has
 * elements, so UpdateDeleteKey runs after the first fill and again after a deletion.
 */
#include "REP_PlaneManageController.h"
#include "ABL/MessageBoxC.h"
#include "GUI/TableDialogC.h"
#include "ODM/DbApplicationC.h"
#include "REP_PlaneListCtrl.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr unsigned long TOK_Title = 13;
constexpr unsigned long TOK_DeleteAsk = 49;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_DELETE_TOK = 5648;
constexpr long MSG_DeleteAsk = 67;
constexpr long BUTTONS_Question = 12;
constexpr long ANSWER_Refused = 8;
constexpr long CONTEXT_Table = 362;
} // namespace

PlaneManageControllerC::PlaneManageControllerC(ODM::DbDatabaseC* poDatabase)
    : m_poListCtrl(new PlaneListCtrlC(poDatabase)), m_oTableEvents([this](long lEvent) { OnTableEvent(lEvent); })
{
    auto* poTable = new GUI::TableDialogC(CONTEXT_Table);
    poTable->SetTitle(StringC(MODULE, TOK_Title));
    poTable->SetTable(m_poListCtrl);
    // The list gets the address of a member whose lambda captures this, so the controller must
    // stay in place for as long as the list can raise events.
    m_poListCtrl->SetEventCallback(&m_oTableEvents);
    m_poListCtrl->Refresh(true);
    if (!AddDialog(DLG_Table, poTable, true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_Table, poTable, true)");
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
    UpdateDeleteKey();
}

void PlaneManageControllerC::OnTableEvent(long lEvent)
{
    if (lEvent == GUI::EventCallbackC::EVT_Confirmed && !Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

void PlaneManageControllerC::OnF1Pressed()
{
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

StringC PlaneManageControllerC::GetSelectedPlane() const
{
    const ABL::FeatureListIteratorC* poIterator = m_poListCtrl->GetFeatureIterator();
    return poIterator != nullptr && !poIterator->IsEmpty() ? poIterator->GetElementStr() : StringC();
}

bool PlaneManageControllerC::SelectPlane(const StringC& strPlane)
{
    return !strPlane.IsEmpty() && m_poListCtrl->SetSelectedStr(strPlane, false);
}

void PlaneManageControllerC::OnF4Pressed()
{
    const StringC strPlane = GetSelectedPlane();
    // The question names the plane, so a press without one must end before it.
    if (strPlane.IsEmpty())
    {
        return;
    }
    ABL::MessageBoxC oAsk(2, MSG_DeleteAsk, MODULE, TOK_DeleteAsk, BUTTONS_Question);
    oAsk.AddArgument(strPlane);
    // Only ANSWER_Refused stops here; any other answer goes on to the deletion.
    if (oAsk.Run() == ANSWER_Refused)
    {
        return;
    }
    if (!m_poListCtrl->DeleteSelectedItem())
    {
        UTL_ASSERT_TEXT("m_poListCtrl->DeleteSelectedItem()");
    }
    // Once the last plane is deleted the iterator is empty, and this takes F4 away.
    UpdateDeleteKey();
}

void PlaneManageControllerC::UpdateDeleteKey()
{
    const ABL::FeatureListIteratorC* poIterator = m_poListCtrl->GetFeatureIterator();
    if (poIterator != nullptr && !poIterator->IsEmpty())
    {
        SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(0, K_DELETE_TOK));
    }
    else
    {
        ClearFunctionKey(GUI::FKEY_F4);
    }
}
} // namespace REP
