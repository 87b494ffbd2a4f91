/*
 * Keeps a combo box in step with a list of references that is made on first use, and lends that
 * list to the reference table when the box is opened. The list's position is the selection that
 * counts: text chosen in the box moves the list, and Fill copies the list's names back into the
 * box. ActivateSelection starts the table as a sub-controller on the same list, and
 * OnActiveControllerClosed removes it and refills the box from where the list then stands.
 */
#include "STO_ManageReferenceComboBox.h"

#include "ABL/ReportDbError.h"
#include "GUI/TableDialogC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "STO_ManageReferenceController.h"
#include "STO_ManageReferenceListIterator.h"
#include "STO_ManageReferenceModel.h"
#include "UTL/Report.h"

namespace STO
{
ManageReferenceComboBoxC::ManageReferenceComboBoxC(bool bArcs, ODM::DbDatabaseC* poDb) : m_poDb(poDb), m_bArcs(bArcs)
{
    UTL_VERIFY(0 != m_poDb);
}

ManageReferenceComboBoxC::~ManageReferenceComboBoxC()
{
    // The table walks the box's list: it goes first.
    DeleteControllers();
}

ManageReferenceListIteratorC* ManageReferenceComboBoxC::Iterator()
{
    if (m_poManageListItr == nullptr && m_poDb != nullptr)
    {
        // The member is set before Fill runs because Fill calls Iterator again; it must find the
        // list there, or the two would call each other without end.
        m_poManageListItr = std::make_unique<ManageReferenceListIteratorC>(m_bArcs, m_poDb);
        Fill(StringC());
    }
    return m_poManageListItr.get();
}

GUI::ListIteratorC* ManageReferenceComboBoxC::GetListIterator()
{
    return Iterator();
}

void ManageReferenceComboBoxC::Fill(const StringC& strSelected)
{
    RemoveAll();
    ManageReferenceListIteratorC* poList = Iterator();
    if (poList == nullptr || poList->IsEmpty())
        return;
    // The walk below moves the list off its current reference, so the name is kept first and
    // searched for again afterwards.
    const StringC strCurrent = poList->GetElementStr();
    poList->GoToEnd(false);
    short nId = 0;
    // The body may run before the first Next because an empty list has already returned above. Ids
    // follow the list's order from 0, so three references get 0, 1 and 2.
    do
    {
        AddItem(poList->GetElementStr(), nId++);
    } while (poList->Next());
    // An empty text means "stay where the list is". With the list on "B", Fill of an empty text
    // ends on "B" again, while Fill("A") moves both the list and the box to "A".
    const StringC& strShown = strSelected.IsEmpty() ? strCurrent : strSelected;
    poList->Search(strShown, false);
    SelectText(strShown);
}

void ManageReferenceComboBoxC::OnSelectionChanged()
{
    if (m_poManageListItr != nullptr && HasSelection())
        m_poManageListItr->Search(GetSelectedText(), false);
}

void ManageReferenceComboBoxC::Refresh()
{
    // Read before Iterator is called, since the first call there fills the box and so changes its
    // selected text.
    const StringC strRemembered = GetSelectedText();
    if (ManageReferenceListIteratorC* poList = Iterator())
        poList->Refresh();
    else
        UTL_ASSERT_TEXT("0!=m_poManageListItr");
    Fill(strRemembered);
}

GUI::TableDialogC* ManageReferenceComboBoxC::ActivateSelection()
{
    if (m_poManageController == nullptr)
    {
        auto* poModel = new ManageReferenceModelC();
        poModel->SetDatabase(m_poDb);
        // The shared flag makes the dialog build its table on this box's list; without it the
        // table would walk a list of its own, and its choice would not reach the box.
        poModel->SetSharedIterator();
        poModel->SetListIterator(Iterator());
        poModel->SetArcs(m_bArcs);
        m_poManageController = new ManageReferenceControllerC();
        m_poManageController->SetModel(poModel);
        if (!AddController(ID_ManageController, m_poManageController))
        {
            UTL_ASSERT_TEXT("AddController( ID_ManageController, m_poManageController )");
            m_poManageController = nullptr;
            return nullptr;
        }
    }
    m_strRemembered = GetSelectedText();
    if (!SetActiveController(ID_ManageController, true))
        UTL_ASSERT_TEXT("SetActiveController( ID_ManageController, true )");
    return dynamic_cast<GUI::TableDialogC*>(m_poManageController->GetDialog(ManageReferenceControllerC::ID_Dialog));
}

void ManageReferenceComboBoxC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (m_poManageController == nullptr || lCtrlId != ID_ManageController)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The controller is dropped on every close, so the next opening builds a new one with a fresh
    // model.
    RemoveController(ID_ManageController);
    m_poManageController = nullptr;
    // F1 leaves the shared list on the reference chosen; any other way out shows the one
    // shown before, among the references as the table left them.
    if (ManageReferenceListIteratorC* poList = Iterator(); poList != nullptr && lExitCode != GUI::EC_KEY_CONT)
        poList->Search(m_strRemembered, false);
    Fill(StringC());
}

ODM::DbFeatureRefC ManageReferenceComboBoxC::GetCurrentReference()
{
    ODM::DbFeatureRefC oRef;
    ManageReferenceListIteratorC* poList = Iterator();
    if (!UTL_VERIFY(0 != poList))
        return oRef;
    return poList->GetCurrentRef(oRef);
}

StringC ManageReferenceComboBoxC::GetCurrentName()
{
    ManageReferenceListIteratorC* poList = Iterator();
    if (!UTL_VERIFY(0 != poList))
        return StringC();
    return poList->GetElementStr();
}

bool ManageReferenceComboBoxC::Next()
{
    return m_poManageListItr != nullptr && m_poManageListItr->Next();
}

bool ManageReferenceComboBoxC::Prev()
{
    if (!UTL_VERIFY(0 != m_poManageListItr))
        return false;
    return m_poManageListItr->Previous();
}

void ManageReferenceComboBoxC::MoveToEnd(bool bLast)
{
    if (UTL_VERIFY(0 != m_poManageListItr))
        m_poManageListItr->GoToEnd(bLast);
}
} // namespace STO
