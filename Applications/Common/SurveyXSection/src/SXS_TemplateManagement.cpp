/*
 * Runs the template list as a parent controller: keys act on the selected row, editors run as
 * child controllers, and their results are merged into the collection reached through the shared
 * TemplateModelC. New, edit and copy each put a TemplateC into a TemplateHandlingModelC and
 * activate an editor on it; when that editor closes, OnActiveControllerClosed hands the model to
 * UpdateTemplate. Merges and deletions set the shared model's modified flag, which
 * OnControllerEvent and SelectTemplate test before writing through the helper. Setup must have
 * added the main dialog before the list is activated, because the other methods look it up by its
 * id.
 */
#include "SXS_TemplateManagement.h"

#include "ABL/MessageC.h"
#include "ODM/DbApplicationC.h"
#include "SXS_SurveyGui.h"
#include "SXS_TemplateDynList.h"
#include "SXS_TemplateHandling.h"
#include "SXS_TemplateHandlingModel.h"
#include "SXS_TemplateHelper.h"
#include "SXS_TemplateListIterator.h"
#include "SXS_TemplateManagementDlg.h"
#include "SXS_TemplateModel.h"
#include "SXS_Utilities.h"
#include "UTL/Report.h"

namespace SXS
{
namespace
{
constexpr unsigned long TOK_Select = 5459;
constexpr unsigned long TOK_New = 5538;
constexpr unsigned long TOK_Edit = 5539;
constexpr unsigned long TOK_Delete = 5648;
// This token and the next are looked up in the AT_XSection text module, the four above in module
// 0. A token passed with the wrong module would fetch a different text.
constexpr unsigned long TOK_Copy = 31;
constexpr unsigned long TOK_TemplateWord = 39;
// Exit codes shared with the editors: OnActiveControllerClosed compares an editor's code with
// these two, and the list closes itself with the same values.
constexpr long EC_KEY_CONT = 1;
constexpr long EC_KEY_QUIT = 3;
} // namespace

TemplatesManagementControllerC::TemplatesManagementControllerC(TemplateListIteratorC* poTemplateListIterator)
    : m_poTemplateListIterator(poTemplateListIterator)
{
    // F1 is set once here and is not in the set that UpdateFunctionKeys manages, so it stays
    // offered on an empty list; SelectTemplate answers that case with a message.
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_Select));
}

// Null when no model is set or it is of another type. The assertion reports it but does not
// replace the callers' own null check.
TemplateModelC* TemplatesManagementControllerC::GetTemplateModel() const
{
    TemplateModelC* poModel = dynamic_cast<TemplateModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poModel");
        UTL_ASSERT_TEXT("false");
    }
    return poModel;
}

// A dialog without its list counts as no dialog, so a non-null result lets callers use
// GetTemplateDynList() without a further check.
TemplatesManagementDlgC* TemplatesManagementControllerC::GetListDialog() const
{
    auto* poDialog = dynamic_cast<TemplatesManagementDlgC*>(GetDialog(TMD_MainDialog));
    if (poDialog == nullptr || poDialog->GetTemplateDynList() == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poTemplatDialog");
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    return poDialog;
}

// Having no selected row is reported as an assertion here, which suits edit, copy and delete:
// their keys are offered only with at least one template. SelectTemplate asks the list directly
// instead, since an empty list is an ordinary case there.
bool TemplatesManagementControllerC::GetSelectedTemplate(TemplateC& oTemplate) const
{
    TemplatesManagementDlgC* poDialog = GetListDialog();
    if (poDialog == nullptr)
    {
        return false;
    }
    if (!poDialog->GetTemplateDynList()->GetTemplate(oTemplate))
    {
        UTL_ASSERT_TEXT("poTemplatDialog->GetTemplateDynList()->GetTemplate(oTemplate)");
        return false;
    }
    return true;
}

void TemplatesManagementControllerC::Setup()
{
    TemplateModelC* poModel = GetTemplateModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (poModel->GetTemplateHelper() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    auto* poTemplatDialog = new TemplatesManagementDlgC(m_poTemplateListIterator, poModel->GetTemplateCollection());
    // The handler captures this controller, so the dialog must not deliver a confirmed row after
    // the controller is gone.
    poTemplatDialog->SetConfirmHandler([this] { SelectTemplate(); });
    if (!AddDialog(TMD_MainDialog, poTemplatDialog, true))
    {
        UTL_ASSERT_TEXT("AddDialog( TMD_MainDialog, dynamic_cast<GUI::BaseDialogC*>( poTemplatDialog ), true)");
    }
    UpdateFunctionKeys();
    GUI::ControllerC::Setup();
}

void TemplatesManagementControllerC::UpdateFunctionKeys()
{
    TemplateModelC* poModel = GetTemplateModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (poModel->GetTemplateCollection() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const size_t nTemplates = poModel->GetTemplateCollection()->m_vecTemplates.size();
    // Both bounds follow from the vector's size. With 0 templates only F2 is offered; between 1
    // and one below the maximum all four are; at the maximum F2 and F5 go, as each would add a
    // template, while F3 and F4 remain. Call this after each change to the vector, or the keys
    // keep showing the old count.
    UtilitiesC::OfferKeys(*this, {{GUI::FKEY_F2, nTemplates < MAX_NUM_OF_TEMPLATES, 0, TOK_New},
                                  {GUI::FKEY_F3, nTemplates >= 1, 0, TOK_Edit},
                                  {GUI::FKEY_F4, nTemplates >= 1, 0, TOK_Delete},
                                  {GUI::FKEY_F5, nTemplates >= 1 && nTemplates < MAX_NUM_OF_TEMPLATES,
                                   ODM::DbApplicationC::AT_XSection, TOK_Copy}});
}

void TemplatesManagementControllerC::OnControllerActivated()
{
    if (GetTemplateModel() == nullptr)
    {
        return;
    }
    if (!SetActiveDialog(TMD_MainDialog))
    {
        UTL_ASSERT_TEXT("SetActiveDialog( TMD_MainDialog )");
    }
    GUI::ControllerC::OnControllerActivated();
}

bool TemplatesManagementControllerC::OnControllerEvent(bool bCloseRequest)
{
    // The cast is made directly, not through GetTemplateModel, so a missing model passes without
    // an assertion at each event.
    TemplateModelC* poModel = dynamic_cast<TemplateModelC*>(GetModel());
    if (poModel != nullptr && poModel->IsModified())
    {
        if (!UpdateDbxWithTemplates())
        {
            UTL_ASSERT_TEXT("UpdateDbxWithTemplates()");
        }
        // The error was shown once; the list does not try again at every event.
        poModel->SetModified(false);
    }
    return GUI::ControllerC::OnControllerEvent(bCloseRequest);
}

// Writes the whole collection through the helper and leaves the modified flag alone. The two
// callers treat a failure differently: OnControllerEvent clears the flag anyway, SelectTemplate
// keeps it.
bool TemplatesManagementControllerC::UpdateDbxWithTemplates()
{
    TemplateModelC* poModel = GetTemplateModel();
    if (poModel == nullptr || poModel->GetTemplateHelper() == nullptr)
    {
        return false;
    }
    if (poModel->GetTemplateHelper()->WriteTemplates() != Sxs_Ok)
    {
        UTL_ASSERT_TEXT("Sxs_Ok==eSE");
        return false;
    }
    return true;
}

void TemplatesManagementControllerC::RefreshList()
{
    // Looked up without GetListDialog, because a dialog that has not been added yet is no error
    // here. The empty name asks for no particular row to be selected.
    if (auto* poDialog = dynamic_cast<TemplatesManagementDlgC*>(GetDialog(TMD_MainDialog)))
    {
        poDialog->RefreshList(StringC());
    }
}

// Reached from F1 and from a row confirmed in the table. It records the chosen name, brings the
// job up to date and closes the list with EC_KEY_CONT, which tells the parent that a choice was
// made.
void TemplatesManagementControllerC::SelectTemplate()
{
    TemplateModelC* poModel = GetTemplateModel();
    TemplatesManagementDlgC* poDialog = poModel != nullptr ? GetListDialog() : nullptr;
    if (poDialog == nullptr)
    {
        return;
    }
    TemplateC oTemplate;
    if (!poDialog->GetTemplateDynList()->GetTemplate(oTemplate))
    {
        ShowNoTemplateMessage();
        return;
    }
    TemplateCollectionC* poTemplateCollection = poModel->GetTemplateCollection();
    if (poTemplateCollection == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The name is set before either write below, so that it is already in the collection when the
    // job is written.
    poTemplateCollection->SetTemplateNameLast(oTemplate.m_strName);
    if (poModel->IsModified())
    {
        // A failed write keeps the list open with the changes marked: F1 tries again, or
        // the surveyor leaves knowing that the job did not take them.
        if (!UpdateDbxWithTemplates())
        {
            return;
        }
        poModel->SetModified(false);
    }
    else if (poTemplateCollection->WriteTemplateNameLastUsed() != Sxs_Ok)
    {
        UTL_ASSERT_TEXT("Sxs_Ok == poTemplateCollection->WriteTemplateNameLastUsed()");
    }
    if (!Close(EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

// Shared by new, edit and copy, which differ in id, mode and template. Each caller passes a newly
// allocated TemplateC that is not an element of the collection's vector, so the editor has its own
// object and the vector changes only in UpdateTemplate. The old name is passed for an edit alone.
// The controller is added here but not activated; the caller does that.
void TemplatesManagementControllerC::StartEditor(long lId, int nMode, TemplateC* poTemplate,
                                                 const StringC* pstrOldName)
{
    TemplateModelC* poModel = GetTemplateModel();
    auto* poHandlingModel = new TemplateHandlingModelC();
    poHandlingModel->SetMode(nMode);
    poHandlingModel->SetTemplate(poTemplate);
    poHandlingModel->SetTemplateModel(poModel);
    if (pstrOldName != nullptr)
    {
        poHandlingModel->SetOldName(*pstrOldName);
    }
    if (!AddController(lId, new TemplateHandlingControllerC(poHandlingModel)))
    {
        UTL_ASSERT_TEXT("AddController( CTL_TemplateNew, poNewController )");
    }
}

void TemplatesManagementControllerC::NewTemplate()
{
    TemplateModelC* poModel = GetTemplateModel();
    if (poModel == nullptr)
    {
        return;
    }
    // An editor still registered under this id is activated again with its present template;
    // otherwise a blank one is prepared.
    if (dynamic_cast<TemplateHandlingControllerC*>(GetController(CTL_TemplateNew)) == nullptr)
    {
        auto* poTemplate = new TemplateC();
        // A new template has no source to take the database from, whereas edit and copy start from
        // an existing TemplateC.
        poTemplate->m_poDatabase = poModel->GetTemplateHelper()->GetDatabase();
        StartEditor(CTL_TemplateNew, TemplateHandlingModelC::MODE_New, poTemplate, nullptr);
    }
    if (!SetActiveController(CTL_TemplateNew, true))
    {
        UTL_ASSERT_TEXT("SetActiveController( CTL_TemplateNew, true )");
    }
}

void TemplatesManagementControllerC::EditTemplate()
{
    TemplateModelC* poModel = GetTemplateModel();
    if (poModel == nullptr)
    {
        return;
    }
    // Cleared first, so that a name from an earlier edit cannot remain when no row is selected and
    // the method returns early.
    poModel->SetTemplateName(StringC());
    if (dynamic_cast<TemplateHandlingControllerC*>(GetController(CTL_TemplateEdit)) != nullptr)
    {
        UTL_ASSERT_TEXT("0==poEditController");
    }
    else
    {
        TemplateC oTemplate;
        if (!GetSelectedTemplate(oTemplate))
        {
            return;
        }
        StartEditor(CTL_TemplateEdit, TemplateHandlingModelC::MODE_Edit, new TemplateC(oTemplate), &oTemplate.m_strName);
        // UpdateTemplate finds the entry to replace by this name. It has to be the name before
        // editing, because the edited template may come back with another one.
        poModel->SetTemplateName(oTemplate.m_strName);
    }
    if (!SetActiveController(CTL_TemplateEdit, true))
    {
        UTL_ASSERT_TEXT("SetActiveController( CTL_TemplateEdit, true )");
    }
}

void TemplatesManagementControllerC::CopyTemplate()
{
    if (GetTemplateModel() == nullptr)
    {
        return;
    }
    if (dynamic_cast<TemplateHandlingControllerC*>(GetController(CTL_TemplateCopy)) != nullptr)
    {
        UTL_ASSERT_TEXT("0==poCopyController");
    }
    else
    {
        TemplateC oTemplate;
        if (!GetSelectedTemplate(oTemplate))
        {
            return;
        }
        auto* poCopiedTemplate = new TemplateC(oTemplate);
        // A failed check is reported, yet the editor still opens on the copy.
        if (poCopiedTemplate->CheckDbxElements() != Sxs_Ok)
        {
            UTL_ASSERT_TEXT("Sxs_Ok == poCopiedTemplate->CheckDbxElements()");
        }
        // No name before editing: the copy's unchanged name counts as taken.
        StartEditor(CTL_TemplateCopy, TemplateHandlingModelC::MODE_Copy, poCopiedTemplate, nullptr);
    }
    if (!SetActiveController(CTL_TemplateCopy, true))
    {
        UTL_ASSERT_TEXT("SetActiveController( CTL_TemplateCopy, true )");
    }
}

// Removes the selected template from the collection after a confirmed question. The job is not
// written here: the modified flag leaves that to the next controller event or to F1.
void TemplatesManagementControllerC::DeleteTemplate()
{
    TemplatesManagementDlgC* poDialog = GetListDialog();
    TemplateModelC* poModel = GetTemplateModel();
    TemplateC oTemplate;
    if (poDialog == nullptr || poModel == nullptr || !GetSelectedTemplate(oTemplate))
    {
        return;
    }
    if (oTemplate.m_strName.IsEmpty())
    {
        return;
    }
    // The question names the template: the word from the text module, a blank, then the name, so a
    // template called T1 is asked for as that word followed by " T1".
    const StringC strQuestion = StringC(ODM::DbApplicationC::AT_XSection, TOK_TemplateWord) + StringC(L" ")
                                + oTemplate.m_strName;
    if (ABL::MessageC(ABL::MessageC::MSG_DeleteAsk, 0, strQuestion).Show() != ABL::MessageC::ANSWER_Confirm)
    {
        return;
    }
    if (!poDialog->GetTemplateDynList()->GetTemplateListIterator()->DeleteSelected())
    {
        UTL_ASSERT_TEXT("poTemplatDialog->GetTemplateDynList()->DeleteSelectedItem()");
    }
    poDialog->RefreshList(StringC());
    poModel->SetModified(true);
    // Runs after the deletion because it counts the vector: removing the last template takes F3,
    // F4 and F5 away, and dropping below the maximum brings F2 back.
    UpdateFunctionKeys();
}

void TemplatesManagementControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // The three editor ids are consecutive, 1 to 3, so a range test covers them. An editor with an
    // id outside that range would be passed to the base class and its result never merged.
    if (lCtrlId < CTL_TemplateNew || lCtrlId > CTL_TemplateCopy)
    {
        GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
        return;
    }
    // EC_KEY_CONT merges the edited template, and EC_KEY_QUIT closes the list as well with the
    // same code. With another code nothing is merged and the list simply returns.
    if (lExitCode == EC_KEY_CONT)
    {
        auto* poController = dynamic_cast<TemplateHandlingControllerC*>(GetController(lCtrlId));
        auto* poTemplateHandlingModel =
            poController != nullptr ? dynamic_cast<TemplateHandlingModelC*>(poController->GetModel()) : nullptr;
        if (poController == nullptr)
        {
            UTL_ASSERT_TEXT("0!=poController");
        }
        if (!UpdateTemplate(poTemplateHandlingModel))
        {
            UTL_ASSERT_TEXT("UpdateTemplate(poTemplateHandlingModel)");
        }
    }
    else if (lExitCode == EC_KEY_QUIT && !Close(EC_KEY_QUIT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_QUIT)");
    }
    // Must follow the merge, since the handling model is reached through this controller. It must
    // not be left out either: New would reopen the old editor, and Edit and Copy would find their
    // id taken.
    RemoveController(lCtrlId);
    SetActiveDialog(TMD_MainDialog);
    UpdateFunctionKeys();
}

// Merges one editor's result into the collection. The old entry is removed for an edit, then the
// template is inserted at its place by name, so a rename also moves it. With A, C, D and C renamed
// to B, C is erased, D is the first name greater than B, and the result is A, B, D. True also
// covers an unmodified editor, where nothing had to be done.
bool TemplatesManagementControllerC::UpdateTemplate(TemplateHandlingModelC* poTemplateHandlingModel)
{
    if (poTemplateHandlingModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poTemplateHandlingModel");
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!poTemplateHandlingModel->IsModified())
    {
        return true;
    }
    TemplateModelC* poModel = GetTemplateModel();
    if (poModel == nullptr || poModel->GetTemplateCollection() == nullptr)
    {
        return false;
    }
    // Set before the vector is touched; this is what makes OnControllerEvent or SelectTemplate
    // write the collection later.
    poModel->SetModified(true);
    const TemplateC* poEdited = poTemplateHandlingModel->GetTemplate();
    if (poEdited == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poTemplateHandlingModel->GetTemplate()");
        return true;
    }
    std::vector<TemplateC>& vecTemplates = poModel->GetTemplateCollection()->m_vecTemplates;
    switch (poTemplateHandlingModel->GetMode())
    {
    case TemplateHandlingModelC::MODE_Edit:
        // The match is on the name stored by EditTemplate, not on the edited one. If no entry has
        // it, nothing is erased and the template is just inserted.
        if (const auto it = std::find_if(vecTemplates.begin(), vecTemplates.end(),
                                         [&](const TemplateC& o) { return o.m_strName == poModel->GetTemplateName(); });
            it != vecTemplates.end())
        {
            vecTemplates.erase(it);
        }
        break;
    case TemplateHandlingModelC::MODE_New:
    case TemplateHandlingModelC::MODE_Copy: break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    // A template without elements is dropped; the editor asked before it closed so.
    if (!poEdited->m_vecElements.empty())
    {
        // The strict comparison puts the template behind entries of equal name, and at the end
        // when no name is greater. The order of the vector is kept only if it was sorted before.
        const auto itBefore = std::find_if(vecTemplates.begin(), vecTemplates.end(),
                                           [&](const TemplateC& o) { return poEdited->m_strName < o.m_strName; });
        vecTemplates.insert(itBefore, *poEdited);
    }
    if (TemplatesManagementDlgC* poDialog = GetListDialog())
    {
        poDialog->RefreshList(poEdited->m_strName);
    }
    // Comes last because poEdited was obtained from this handling model and its name is still
    // needed for the refresh above.
    poTemplateHandlingModel->DeleteTemplate();
    return true;
}
} // namespace SXS
