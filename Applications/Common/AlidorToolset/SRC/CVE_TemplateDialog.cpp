/*
 * Holds the template editor's three pages and connects them to the controller. A page change is
 * passed on by page id so that the controller can set the function keys, and the layers page calls
 * back into the controller's F3 handling. ValidateAndStore is the gate before the editor closes
 * with F1. The title is read from the model's template copy, so it has to be updated after that
 * copy's name changes.
 */
#include "CVE_TemplateDialog.h"

#include "CVE_EditorModel.h"
#include "CVE_LayerList.h"
#include "CVE_LayerListCtrl.h"
#include "CVE_LayersPageDialog.h"
#include "CVE_MapViewDialog.h"
#include "CVE_RowListRefresh.h"
#include "CVE_TemplateController.h"
#include "CVE_TemplateGeneralPage.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_NewTemplate = 242;
constexpr unsigned long TOK_GeneralPage = 267;
constexpr unsigned long TOK_LayersPage = 244;
} // namespace

TemplateDialogC::TemplateDialogC(CVEditorModelC* poModel, TemplateControllerC* poController,
                                 MapViewDialogC* poMapDialog)
    : EditorPagesDialogC(poModel, poMapDialog), m_pTemplateController(poController)
{
    UpdateTitle();
    m_pGeneralPage = new TemplateGeneralPageC(poModel);
    AddEditorPage(m_pGeneralPage, PAGE_General, TOK_GeneralPage);
    // The layers page's callback does the same as F3, so both ways of opening a layer share one
    // path.
    m_pLayersPage = new LayersPageDialogC(poModel, [poController]() { poController->OnF3Pressed(); });
    AddEditorPage(m_pLayersPage, PAGE_Layers, TOK_LayersPage);
    AddMapPage(PAGE_Map);
}

void TemplateDialogC::UpdateTitle()
{
    const auto* poModel = dynamic_cast<CVEditorModelC*>(GetModel());
    // A new template keeps the fixed title even once a name has been typed for it.
    if (poModel == nullptr || poModel->m_bNewTemplate || poModel->m_pTemplateCopy == nullptr)
    {
        SetTitle(StringC(EDITOR_TEXTS, TOK_NewTemplate));
        return;
    }
    SetTitle(poModel->m_pTemplateCopy->m_strName);
}

void TemplateDialogC::UpdateCtrls()
{
    m_pGeneralPage->UpdateCtrls();
    m_pLayersPage->UpdateCtrls();
    GUI::TabbedDialogC::UpdateCtrls();
}

void TemplateDialogC::OnPageChanged(short nIndex)
{
    GUI::BaseDialogC* poPage = GetPage(nIndex);
    if (m_pTemplateController == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_pTemplateController");
        return;
    }
    if (poPage == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_pTemplateController->SetFunctionKeys(poPage->GetPageId());
}

void TemplateDialogC::RefreshList(bool bRebuild)
{
    RefreshRowList(m_pLayersPage->GetIterator(), m_pLayersPage->GetListCtrl(), bRebuild);
}

bool TemplateDialogC::ValidateAndStore()
{
    GUI::BaseCtrlC* poFocus = nullptr;
    // CheckCtrls returns 0 when the name is accepted; otherwise it has shown its message and set
    // poFocus to the line to correct.
    if (m_pGeneralPage->CheckCtrls(poFocus) != 0)
    {
        // This is the page index, not the page id: the general page has index 0 but id
        // PAGE_General, which is 1. It is brought to the front before its line gets the focus.
        if (GetActivePageIndex() != 0)
        {
            SetActivePage(0);
        }
        if (poFocus != nullptr)
        {
            m_pGeneralPage->SetFocus(poFocus->GetId());
        }
        return false;
    }
    m_pGeneralPage->StoreCtrls();
    return true;
}
} // namespace CVE
