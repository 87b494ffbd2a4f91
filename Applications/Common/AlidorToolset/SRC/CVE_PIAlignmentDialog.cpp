/*
 * Holds the list page and the map page together and ties a change of page to the state of the
 * computation. Leaving the list runs a trial computation in the controller, and a failure keeps
 * the list in front. Arriving on a page sets its function keys, which on the list page also ends
 * the trial. Refreshing the list goes through here as well, so that the selection survives it.
 */
#include "CVE_PIAlignmentDialog.h"

#include "CVE_EditorModel.h"
#include "CVE_MapViewDialog.h"
#include "CVE_PIAlignment.h"
#include "CVE_PIAlignmentPage.h"
#include "CVE_PIList.h"
#include "CVE_PIListCtrl.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_HzTitle = 15;
constexpr unsigned long TOK_VtTitle = 26;
constexpr unsigned long TOK_PIListPage = 360;
constexpr unsigned long TOK_PVIListPage = 359;
} // namespace

PIAlignmentDialogC::PIAlignmentDialogC(CVEditorModelC* poModel, PIAlignmentControllerC* poController,
                                       MapViewDialogC* poMapDialog)
    : EditorPagesDialogC(poModel, poMapDialog), m_pPIAlignmentController(poController)
{
    CreatePages();
}

// Needs the working copy, whose kind decides between plan and profile titles. Creating the list
// page also creates the list and lends it to the model.
void PIAlignmentDialogC::CreatePages()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_pAlignmentCopy == nullptr)
    {
        UTL_ASSERT_TEXT("0!=pModel->m_pAlignmentCopy");
        return;
    }
    const bool bVertical = poModel->m_pAlignmentCopy->IsVerticalAlignment();
    m_pListPage = new PIAlignmentPageDialogC(poModel);
    AddEditorPage(m_pListPage, PAGE_List, bVertical ? TOK_PVIListPage : TOK_PIListPage);
    AddMapPage(PAGE_Map, bVertical);
}

void PIAlignmentDialogC::OnDialogActivated()
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_pAlignmentCopy == nullptr)
    {
        UTL_ASSERT_TEXT("0!=pModel->m_pAlignmentCopy");
        return;
    }
    SetTitle(StringC(EDITOR_TEXTS, poModel->m_pAlignmentCopy->IsVerticalAlignment() ? TOK_VtTitle : TOK_HzTitle));
    // Makes up for a constructor call that found no working copy and so created no pages.
    if (m_pListPage == nullptr)
    {
        CreatePages();
    }
    GUI::TabbedDialogC::OnDialogActivated();
}

// Zero stands for no active page; it cannot be mistaken for a page, as the ids start at 1.
long PIAlignmentDialogC::GetActivePageId() const
{
    const GUI::BaseDialogC* poPage = GetActivePage();
    return poPage != nullptr ? poPage->GetPageId() : 0;
}

bool PIAlignmentDialogC::CanLeavePage(short nIndex)
{
    const GUI::BaseDialogC* poPage = GetPage(GetActivePageIndex());
    // Only a real move away from the list needs a computation. Leaving the map, or choosing the
    // page already shown, passes freely.
    if (poPage == nullptr || poPage->GetPageId() != PAGE_List || nIndex == GetActivePageIndex() ||
        m_pPIAlignmentController == nullptr)
    {
        return true;
    }
    return m_pPIAlignmentController->ComputeAlignment(true);
}

void PIAlignmentDialogC::OnPageChanged(short nIndex)
{
    if (m_pPIAlignmentController == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_pPIAlignmentController");
        return;
    }
    const short nLeft = m_nShownPage;
    m_nShownPage = nIndex;
    const GUI::BaseDialogC* poPage = GetPage(nIndex);
    if (poPage == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // This comes before the refresh below, because it restores a last row that the trial had made
    // plain; the redraw then shows its curve again. On the first showing nothing was left, and the
    // rows need no refresh.
    m_pPIAlignmentController->SetupFunctionKeys(poPage->GetPageId());
    if (poPage->GetPageId() == PAGE_List && nLeft != NO_PAGE && nLeft != nIndex)
    {
        UpdateList(false);
    }
}

void PIAlignmentDialogC::UpdateList(bool bReload)
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_poPIListIter == nullptr || m_pListPage == nullptr)
    {
        return;
    }
    PIListIteratorC* poList = poModel->m_poPIListIter;
    const unsigned short nBefore = poList->GetSelectedId();
    poList->Refresh(bReload);
    // Refresh finds the row again by its key text, which may lead to another row with the same
    // text, so the old position is put back. If five rows shrink to three while index 4 was
    // selected, that position is gone and the choice made by Refresh stands.
    if (poList->GetSelectedId() != nBefore && nBefore < poList->GetItemCount())
    {
        poList->SetSelectedId(nBefore);
    }
    m_pListPage->GetListCtrl()->Redraw(0);
}
} // namespace CVE
