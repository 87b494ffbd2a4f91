/*
 * The table and F1 share one group model, into which F1 loads the selected row's group before
 * passing it to the sets model.
 */
#include "SetsProbeGroupsController.h"

#include "GUI/ListIteratorC.h"
#include "SOA_ManagePointListDynControlC.h"
#include "SOA_ManagePointListIteratorC.h"
#include "SOA_ManagePointListTableDialogC.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

// m_oGroup is declared before m_poTable, so it is already constructed when the table takes its
// address.
SetsProbeGroupsControllerC::SetsProbeGroupsControllerC(SOA::SetsModelC* poSetsModel)
    : m_oGroup(poSetsModel), m_poTable(new SOA::ManagePointListTableDialogC(&m_oGroup))
{
    SetTitle(L"Point groups");
    UTL_VERIFY(AddDialog(1, m_poTable, true));
    GUI::FKeyDef oKey;
    oKey.strLable = L"CONT";
    SetFunctionKey(GUI::FKEY_F1, oKey);
    oKey.strLable = L"DEL";
    SetFunctionKey(GUI::FKEY_F4, oKey);
}

void SetsProbeGroupsControllerC::OnF1Pressed()
{
    ODM::DbObjectC oList;
    m_poTable->GetListCtrl()->GetIterator()->GetCurrentListRef(oList);
    if (oList.IsNull())
    {
        m_poTable->SetMessageLine(L"The job holds no point group.");
        return;
    }
    // A group that fails to load is never transferred. After either failure the page stays open,
    // as the probe prepares its targets only on EC_KEY_CONT.
    if (m_oGroup.LoadList(oList) && m_oGroup.TransferToSetsModel())
    {
        Close(GUI::EC_KEY_CONT);
    }
}

void SetsProbeGroupsControllerC::OnF4Pressed()
{
    // The table finds the selected row itself, so no list reference is fetched here.
    if (!m_poTable->DeleteSelectedItem())
    {
        m_poTable->SetMessageLine(L"No point group was deleted.");
    }
}
