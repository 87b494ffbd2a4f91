/*
 * Wraps the reference combo box in a labelled line and passes the calls of its owner on to it. The
 * line holds no selection of its own: each step or search moves the box's list, and UpdateText
 * then brings the shown text after it. Each method looks the box up again through GetComboBox and
 * does nothing, or returns an empty or false result, when there is none.
 */
#include "STO_ManageReferenceCtrl.h"

#include "GUI/ListIteratorC.h"
#include "STO_ManageReferenceComboBox.h"
#include "UTL/Report.h"

namespace STO
{
namespace
{
constexpr long TEXTS = 10005;
constexpr unsigned long TOK_Line = 140;
constexpr unsigned long TOK_Arc = 141;
} // namespace

ManageReferenceCtrlC::ManageReferenceCtrlC(bool bArcs, ODM::DbDatabaseC* poDb, long lId)
    : GUI::ComboLineCtrlC(IC_ComboBoxDyn, lId)
{
    UTL_VERIFY(0 != poDb);
    auto* poBox = new ManageReferenceComboBoxC(bArcs, poDb);
    // A box that the line did not accept has no other owner, so it is deleted here.
    if (!SetInputCtrl(poBox, IC_ComboBoxDyn))
        delete poBox;
    SetCtrlState(CS_ReadWrite);
    SetLabel(TEXTS, bArcs ? TOK_Arc : TOK_Line);
}

ManageReferenceComboBoxC* ManageReferenceCtrlC::GetComboBox() const
{
    auto* poBox = dynamic_cast<ManageReferenceComboBoxC*>(GetComboBoxInputCtrl());
    UTL_VERIFY(0 != poBox);
    return poBox;
}

ODM::DbFeatureRefC& ManageReferenceCtrlC::GetSelectedReference(ODM::DbFeatureRefC& oRef) const
{
    ManageReferenceComboBoxC* poBox = GetComboBox();
    oRef = poBox == nullptr ? ODM::DbFeatureRefC() : poBox->GetCurrentReference();
    return oRef;
}

void ManageReferenceCtrlC::Refresh()
{
    if (ManageReferenceComboBoxC* poBox = GetComboBox())
        poBox->Refresh();
}

void ManageReferenceCtrlC::UpdateText()
{
    ManageReferenceComboBoxC* poBox = GetComboBox();
    if (poBox == nullptr)
        return;
    // Selecting the text is enough while the box has an entry of that name; only when it has none
    // are the entries built anew from the list.
    if (!poBox->SelectText(poBox->GetCurrentName()))
        poBox->ShowCurrent();
}

bool ManageReferenceCtrlC::SelectName(const StringC& strName)
{
    ManageReferenceComboBoxC* poBox = GetComboBox();
    if (poBox == nullptr)
        return false;
    // A box without entries may not have read its list yet; Refresh makes the list and fills the
    // box before the search.
    if (poBox->GetItemCount() == 0)
        poBox->Refresh();
    auto* poList = poBox->GetListIterator();
    if (poList == nullptr || !poList->SearchName(strName, false))
        return false;
    UpdateText();
    return true;
}

bool ManageReferenceCtrlC::SelectNext(bool bUpdate)
{
    ManageReferenceComboBoxC* poBox = GetComboBox();
    if (poBox == nullptr || !poBox->Next())
        return false;
    // Without the update the list has moved but the box still shows the old name, until UpdateText
    // is called.
    if (bUpdate)
        UpdateText();
    return true;
}

bool ManageReferenceCtrlC::SelectPrevious(bool bUpdate)
{
    ManageReferenceComboBoxC* poBox = GetComboBox();
    if (poBox == nullptr || !poBox->Prev())
        return false;
    if (bUpdate)
        UpdateText();
    return true;
}

void ManageReferenceCtrlC::SelectEnd(bool bLast, bool bUpdate)
{
    ManageReferenceComboBoxC* poBox = GetComboBox();
    if (poBox == nullptr)
        return;
    poBox->MoveToEnd(bLast);
    if (bUpdate)
        UpdateText();
}
} // namespace STO
