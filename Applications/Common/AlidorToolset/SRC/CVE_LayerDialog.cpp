/*
 * Holds the pages of the layer editor together and keeps title, list and function keys in step
 * with the model. The controller calls RefreshList after a change to the layer and
 * ValidateAndStore before it closes. In the other direction, a page change or a list rebuild calls
 * the controller's SetFunctionKeys with the id of the page shown.
 */
#include "CVE_LayerDialog.h"

#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_LayerController.h"
#include "CVE_LayerGeneralPage.h"
#include "CVE_MapViewDialog.h"
#include "CVE_VertexList.h"
#include "CVE_VertexListCtrl.h"
#include "CVE_VerticesPageDialog.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_NewLayer = 246;
constexpr unsigned long TOK_GeneralPage = 267;
constexpr unsigned long TOK_VerticesPage = 248;
} // namespace

LayerDialogC::LayerDialogC(CVEditorModelC* poModel, LayerControllerC* poController, MapViewDialogC* poMapDialog)
    : EditorPagesDialogC(poModel, poMapDialog), m_pController(poController)
{
    UpdateTitle();
    m_pGeneralPage = new LayerGeneralPageC(poModel);
    AddEditorPage(m_pGeneralPage, PAGE_General, TOK_GeneralPage);
    // The page gets F3's handler as its action, so both ways of editing a vertex run through the
    // same code.
    m_pVerticesPage = new VerticesPageDialogC(poModel, [poController]() { poController->OnF3Pressed(); });
    AddEditorPage(m_pVerticesPage, PAGE_Vertices, TOK_VerticesPage);
    AddMapPage(PAGE_Map);
}

void LayerDialogC::UpdateTitle()
{
    const auto* poModel = dynamic_cast<CVEditorModelC*>(GetModel());
    // A new layer keeps the general title even while its name is being typed.
    if (poModel == nullptr || poModel->m_bNewLayer || poModel->m_pLayerCopy == nullptr)
    {
        SetTitle(StringC(EDITOR_TEXTS, TOK_NewLayer));
        return;
    }
    const bool bSingleLayer = poModel->GetConfigModel() != nullptr && poModel->GetConfigModel()->m_bSingleLayer;
    SetTitle(bSingleLayer && poModel->m_pTemplateCopy != nullptr ? poModel->m_pTemplateCopy->m_strName
                                                                 : poModel->m_pLayerCopy->m_strName);
}

void LayerDialogC::UpdateCtrls()
{
    m_pGeneralPage->UpdateCtrls();
    m_pVerticesPage->UpdateCtrls();
    GUI::TabbedDialogC::UpdateCtrls();
}

void LayerDialogC::OnPageChanged(short nIndex)
{
    GUI::BaseDialogC* poPage = GetPage(nIndex);
    if (poPage == nullptr || m_pController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_pController->SetFunctionKeys(poPage->GetPageId());
}

void LayerDialogC::RefreshList(bool bRebuild)
{
    VertexListCtrlC* poListCtrl = m_pVerticesPage->GetListCtrl();
    VertexListIteratorC* poList = m_pVerticesPage->GetIterator();
    if (poListCtrl == nullptr || poList == nullptr)
    {
        return;
    }
    // Remembered before the update, which may move the selection.
    const unsigned short nIndex = poList->GetSelectedId();
    auto* poModel = dynamic_cast<CVEditorModelC*>(GetModel());
    if (poModel != nullptr && poModel->GetConfigModel() != nullptr)
    {
        // The column choice is saved first, so that the configuration matches the list being
        // shown.
        poModel->GetConfigModel()->m_nLayerChoice = static_cast<unsigned short>(poListCtrl->GetConfig());
    }
    poListCtrl->Update(bRebuild);
    // Redraws only when the old row could be selected again; if it no longer exists, the list's
    // own selection stands.
    if (poList->GetSelectedId() != nIndex && poList->SetSelectedId(nIndex))
    {
        poListCtrl->Redraw(0);
    }
    const GUI::BaseDialogC* poPage = GetActivePage();
    // Only a rebuild can change what the keys allow, such as mirroring once one side is empty.
    if (bRebuild && poPage != nullptr && m_pController != nullptr)
    {
        m_pController->SetFunctionKeys(poPage->GetPageId());
    }
}

bool LayerDialogC::ValidateAndStore()
{
    GUI::BaseCtrlC* poFocus = nullptr;
    if (m_pGeneralPage->CheckCtrls(poFocus) != 0)
    {
        // 0 is the position of the general page, not its id, which is 1. The page has to be in
        // front before one of its lines can take the focus.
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
    // Reached only when the check found nothing, so a refused name never gets into the model from
    // here.
    m_pGeneralPage->StoreCtrls();
    return true;
}
} // namespace CVE
