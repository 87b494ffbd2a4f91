/*
 * Runs the reference table and the entries started from it. Setup builds the dialog, whose
 * constructor puts the list it walks into the model, and the function keys then work on that list.
 * F2 and F3 start an entry through StartEntry and keep its pointer, which also blocks a second
 * start until OnActiveControllerClosed clears it. When an entry closes, the list is read again if
 * needed, and UpdateFKeys then matches F3 and F4 to whether any reference is left.
 */
#include "STO_ManageReferenceController.h"

#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "GUI/AppC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "STO_ManageReferenceArcsAccessor.h"
#include "STO_ManageReferenceDlg.h"
#include "STO_ManageReferenceLinesAccessor.h"
#include "STO_ManageReferenceListCtrl.h"
#include "STO_ManageReferenceListIterator.h"
#include "STO_ManageReferenceModel.h"
#include "STO_ManageReferenceNewEditController.h"
#include "STO_ManageReferenceNewEditModel.h"
#include "UTL/Report.h"

namespace STO
{
namespace
{
constexpr long TEXTS = 10005;
constexpr unsigned long TOK_TitleLines = 137;
constexpr unsigned long TOK_TitleArcs = 138;
constexpr unsigned long TOK_KindArc = 139;
constexpr unsigned long TOK_KindLine = 5180;
constexpr unsigned long TOK_Cont = 5459;
constexpr unsigned long TOK_New = 5538;
constexpr unsigned long TOK_Edit = 5539;
constexpr unsigned long TOK_Delete = 5648;
constexpr long MSG_Delete = 67;
} // namespace

ManageReferenceModelC* ManageReferenceControllerC::GetManageModel() const
{
    auto* poModel = dynamic_cast<ManageReferenceModelC*>(GetModel());
    UTL_VERIFY(0 != poModel);
    return poModel;
}

void ManageReferenceControllerC::Setup()
{
    // A missing model, or one of another type, is reported and replaced by an empty one, so the
    // code below can use the model without a check.
    if (dynamic_cast<ManageReferenceModelC*>(GetModel()) == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poModel");
        SetModel(new ManageReferenceModelC());
    }
    ManageReferenceModelC* poModel = GetManageModel();
    SetTitle(StringC(TEXTS, poModel->IsArcs() ? TOK_TitleArcs : TOK_TitleLines));
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_Cont));
    SetFunctionKey(GUI::FKEY_F2, GUI::TextKey(0, TOK_New));
    // The model must be in place by now: the dialog's constructor reads the kind, the database and
    // the sharing flag from it.
    m_poManageDlg = new ManageReferenceDlgC(poModel);
    if (!AddDialog(ID_Dialog, m_poManageDlg, true))
    {
        UTL_ASSERT_TEXT("AddDialog( ID_Dialog, m_poManageDlg, true)");
        m_poManageDlg = nullptr;
    }
    // Comes after the dialog is made, because a list that is not shared enters the model only in
    // the dialog's constructor; earlier, F3 and F4 would be cleared even for a job with
    // references.
    UpdateFKeys();
}

void ManageReferenceControllerC::UpdateFKeys()
{
    // Cast directly instead of through GetManageModel, so that a missing model just counts as an
    // empty list and is not reported.
    const ManageReferenceModelC* poModel = dynamic_cast<ManageReferenceModelC*>(GetModel());
    const bool bAny = poModel != nullptr && poModel->GetListIterator() != nullptr && !poModel->GetListIterator()->IsEmpty();
    if (bAny)
    {
        SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(0, TOK_Edit));
        SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(0, TOK_Delete));
    }
    else
    {
        ClearFunctionKey(GUI::FKEY_F3);
        ClearFunctionKey(GUI::FKEY_F4);
    }
    GUI::AppC::UpdateFunctionKeys();
}

void ManageReferenceControllerC::OnF1Pressed()
{
    if (!Close(GUI::EC_KEY_CONT))
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
}

ManageReferenceNewEditControllerC* ManageReferenceControllerC::StartEntry(long lId, bool bNew)
{
    const ManageReferenceModelC* poModel = GetManageModel();
    auto* poEntryModel = new ManageReferenceNewEditModelC();
    poEntryModel->SetNew(bNew);
    poEntryModel->SetDatabase(poModel->GetDatabase());
    poEntryModel->SetArc(poModel->IsArcs() ? 1 : 0);
    if (bNew)
    {
        // A new entry is offered the name the table stands on as its proposal, while an edit gets
        // the reference to the stored feature itself.
        poEntryModel->SetProposedId(m_poManageDlg->GetListText());
    }
    else
    {
        ODM::DbFeatureRefC oRef;
        poEntryModel->SetReferenceFeature(poModel->GetListIterator()->GetCurrentRef(oRef));
    }
    auto* poEntry = new ManageReferenceNewEditControllerC();
    poEntry->SetModel(poEntryModel);
    // On a refusal the caller stores the null returned here, so its key is not blocked and can be
    // pressed again.
    if (!AddController(lId, poEntry))
    {
        UTL_ASSERT_TEXT(bNew ? "AddController(ID_NewController, m_poNewController)"
                             : "AddController(ID_EditController, m_poEditController)");
        return nullptr;
    }
    if (!SetActiveController(lId, true))
        UTL_ASSERT_TEXT(bNew ? "SetActiveController(ID_NewController, true)" : "SetActiveController(ID_EditController, true)");
    return poEntry;
}

void ManageReferenceControllerC::OnF2Pressed()
{
    // A pointer that is still set means an entry is open, and a second F2 is then ignored.
    if (GetManageModel() == nullptr || m_poNewController != nullptr || m_poManageDlg == nullptr)
        return;
    m_poNewController = StartEntry(ID_NewController, true);
}

void ManageReferenceControllerC::OnF3Pressed()
{
    ManageReferenceModelC* poModel = GetManageModel();
    if (poModel == nullptr || m_poEditController != nullptr || poModel->GetListIterator() == nullptr)
        return;
    // Emptied first so that the name from an earlier edit cannot be compared when this one closes.
    m_strEditedName = StringC();
    try
    {
        // The feature is owned here and freed on every way out, including the early returns and a
        // database error.
        const std::unique_ptr<ODM::DbFeatureC> poFeature(poModel->GetListIterator()->GetCurrentFeature());
        if (poFeature == nullptr)
            return;
        m_strEditedName = poFeature->GetName();
        // A feature of the reference's type that another program wrote without the record of
        // its table holds no method to edit.
        const ODM::DbGenericResultC* poRecord = poFeature->GetRecord();
        const std::string strTable = poModel->IsArcs() ? ACS::ManageReferenceArcsAccessorC().GetTableName()
                                                       : ACS::ManageReferenceLinesAccessorC().GetTableName();
        if (poRecord->IsNull() || poRecord->GetTableName() != strTable)
            return;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return;
    }
    m_poEditController = StartEntry(ID_EditController, false);
}

void ManageReferenceControllerC::DeleteReference()
{
    if (m_poManageDlg == nullptr || m_poManageDlg->GetListCtrl() == nullptr)
        return;
    ManageReferenceListIteratorC* poIterator = m_poManageDlg->GetListCtrl()->GetIterator();
    const StringC strName = poIterator->GetElementStr();
    ODM::DbFeatureRefC oFeature;
    // With no current reference there is nothing to delete, so this stops before the question is
    // shown.
    if (!UTL_VERIFY(!poIterator->GetCurrentRef(oFeature).IsNull()))
        return;
    const bool bArcs = GetManageModel() != nullptr && GetManageModel()->IsArcs();
    ABL::MessageBoxC oQuestion(0, MSG_Delete, 0, MSG_Delete, GUI::MessageDialogC::BTN_Yes | GUI::MessageDialogC::BTN_No);
    // The argument is the kind, a blank and the name. The word for an arc comes from this module's
    // texts, the one for a line from text set 0.
    oQuestion.AddArgument(StringC(bArcs ? TEXTS : 0, bArcs ? TOK_KindArc : TOK_KindLine) + StringC(L" ") + strName);
    switch (oQuestion.Run())
    {
    case GUI::MessageDialogC::BTN_Yes:
        m_poManageDlg->GetListCtrl()->DeleteCurrent();
        // The reference deleted may have been the last one, in which case F3 and F4 have to go.
        UpdateFKeys();
        break;
    case GUI::MessageDialogC::BTN_No: break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

void ManageReferenceControllerC::ShowStored(const StringC& strName)
{
    ManageReferenceListIteratorC* poIterator = GetManageModel()->GetListIterator();
    if (m_poManageDlg == nullptr || m_poManageDlg->GetListCtrl() == nullptr || poIterator == nullptr)
        return;
    // The list is read again before the search, since a reference just stored or renamed is not in
    // it under that name until then.
    poIterator->Refresh();
    poIterator->Search(strName, true);
    m_poManageDlg->GetListCtrl()->Redraw(0);
}

void ManageReferenceControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId != ID_NewController && lCtrlId != ID_EditController)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (GetManageModel() == nullptr)
        return;
    ManageReferenceNewEditControllerC* poEntry = lCtrlId == ID_NewController ? m_poNewController : m_poEditController;
    const ManageReferenceNewEditModelC* poEntryModel = poEntry == nullptr ? nullptr : poEntry->GetModel();
    if (lExitCode == GUI::EC_KEY_CONT && poEntryModel != nullptr && poEntryModel->GetFeature() != nullptr)
    {
        // The name is copied while the entry's model is still at hand, before the pointer is
        // cleared and the base class handles the close.
        const StringC strName = poEntryModel->GetFeature()->GetName();
        // An edit that kept its name does not read the list again. Editing "A" and storing it as
        // "A" leaves the list as it is; storing it as "B" reads the job again and goes to "B". A
        // new reference always needs the reading.
        if (lCtrlId == ID_NewController || m_strEditedName.IsEmpty() || m_strEditedName != strName)
            ShowStored(strName);
    }
    (lCtrlId == ID_NewController ? m_poNewController : m_poEditController) = nullptr;
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    // Needed after the first reference of an empty job is stored: F3 and F4 appear only now.
    UpdateFKeys();
}
} // namespace STO
