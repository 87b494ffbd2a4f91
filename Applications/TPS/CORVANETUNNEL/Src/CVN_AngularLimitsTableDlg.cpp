/*
 * Lets the user delete, switch and reset sectors in a table on top of the model. A key handler
 * takes the current sector from the list's iterator, has the model change the job, and then brings
 * the table and the function keys up to date. The job is changed before the table, so a deletion
 * that fails there does not remove the row.
 */
#include "CVN_AngularLimitsTableDlg.h"

#include "CVN_AngularLimitisCtrl.h"
#include "CVN_AngularLimitsDynListCtrl.h"
#include "CVN_AngularLimitsIterator.h"
#include "CVN_AngularLimitsModel.h"
#include "CVN_MsgDef.h"
#include "GUI/AppC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long TOK_Title = 746;
constexpr unsigned long TOK_DeleteAll = 810;
constexpr unsigned long TOK_Edit = 5539;
constexpr unsigned long TOK_Delete = 5648;
constexpr unsigned long TOK_Switch = 920;
constexpr unsigned long TOK_Default = 5591;
constexpr long MSG_DeleteSector = 7013;
constexpr long ANSWER_Yes = 4;
constexpr long ANSWER_No = 8;
// Equals the two answer values together, 4 + 8 = 12.
constexpr long BUTTONS_YesNo = 12;
} // namespace

AngularLimitsTableDlgC::AngularLimitsTableDlgC(AngularLimitsModelC* poModel) : GUI::TableDialogC(CONTEXT_Number)
{
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("pAngLimitModel");
        // Leaves the list pointer null, which is why the key handlers test it before they use it.
        return;
    }
    m_poList = new AngularLimitsDynListCtrl(poModel);
    SetTable(m_poList);
    SetTitle(StringC(TEXTS, TOK_Title));
}

AngularLimitsModelC* AngularLimitsTableDlgC::Model() const
{
    return dynamic_cast<AngularLimitsModelC*>(GetModel());
}

// Has to be called again whenever the list may have become empty or gained its first sector,
// because the keys do not follow the model by themselves.
void AngularLimitsTableDlgC::UpdateFunctionKeys()
{
    const bool bRows = Model() != nullptr && !Model()->GetSectors().empty();
    if (bRows)
    {
        GUI::FKeyDef oEdit = GUI::TextKey(0, TOK_Edit);
        // F3 goes to the controller instead of this dialog, so SetController must have been called
        // before the keys are set.
        oEdit.poReceiver = m_poController;
        SetFunctionKey(GUI::FKEY_F3, oEdit);
        SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(0, TOK_Delete));
        SetFunctionKey(GUI::FKEY_F5, GUI::TextKey(TEXTS, TOK_Switch));
    }
    else
    {
        ClearFunctionKey(GUI::FKEY_F3);
        ClearFunctionKey(GUI::FKEY_F4);
        ClearFunctionKey(GUI::FKEY_F5);
    }
    // Offered without rows as well, since an empty table can still be given the default sector.
    SetFunctionKey(GUI::FKEY_SHIFT_F5, GUI::TextKey(0, TOK_Default));
    GUI::AppC::UpdateFunctionKeys();
}

void AngularLimitsTableDlgC::OnF4Pressed()
{
    AngularLimitsModelC* poModel = Model();
    AngularSectorC oSector;
    if (poModel == nullptr || m_poList == nullptr || m_poList->GetIterator() == nullptr ||
        !m_poList->GetIterator()->GetCurrentSector(oSector))
    {
        return;
    }
    if (MsgDefC(MSG_DeleteSector, TEXTS, oSector.m_strName, StringC()).Show() == ANSWER_No)
    {
        return;
    }
    // A sector whose record the job keeps stays in the table: it would come back.
    if (poModel->DeleteAngLimitRecord(oSector))
    {
        m_poList->DeleteCurrentEntry();
    }
    UpdateFunctionKeys();
}

void AngularLimitsTableDlgC::OnF5Pressed()
{
    AngularLimitsModelC* poModel = Model();
    AngularSectorC oSector;
    if (poModel == nullptr || m_poList == nullptr || m_poList->GetIterator() == nullptr ||
        !m_poList->GetIterator()->GetCurrentSector(oSector))
    {
        UTL_ASSERT_TEXT("GetDynListCtrl()->GetItemCount() != 0");
        return;
    }
    // The flag is changed in a copy that still carries the record reference. UpdateAngLimitResult
    // uses that reference to find the record, and the selected index to find the entry in the
    // list.
    oSector.m_bActive = !oSector.m_bActive;
    if (!poModel->UpdateAngLimitResult(oSector, m_poList->GetSelectedId()))
    {
        UTL_ASSERT_TEXT("pAngModel->UpdateAngLimitResult(vAngularSector,GetDynListCtrl()->GetSelectedId())");
    }
    m_poList->Refresh(true);
}

// The deletion has to succeed before the default is created, because creating it empties the list
// and with it the references to the old records. Any answer other than yes leaves everything as it
// is.
void AngularLimitsTableDlgC::OnShiftF5Pressed()
{
    AngularLimitsModelC* poModel = Model();
    if (poModel == nullptr || m_poList == nullptr)
    {
        return;
    }
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(1, 0);
    oBox.SetText(StringC(TEXTS, TOK_DeleteAll));
    oBox.SetButtons(BUTTONS_YesNo);
    if (oBox.Run() != ANSWER_Yes)
    {
        return;
    }
    // The old sectors kept in the job: no default beside them.
    if (poModel->DeleteAllAngularLimits() && poModel->CreateDefaultAngLimit())
    {
        m_poList->Refresh(true);
    }
    // Reached after a failure too: if the old sectors were deleted but the default could not be
    // stored, the list is empty and F3, F4 and F5 are withdrawn.
    UpdateFunctionKeys();
}
} // namespace CVN
