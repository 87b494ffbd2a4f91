/*
 * Holds the element list and the map as two pages of one dialog and keeps the list in step with
 * the alignment. A page change stores the page being left, then has the controller set the
 * function keys for the new one. Both refresh methods end in UpdateElementList, which refreshes
 * the model's row iterator first and redraws the list control after it, keeping the selected row
 * where possible.
 */
#include "CVE_AlignmentDialog.h"

#include "CVE_AlignmentController.h"
#include "CVE_EditorModel.h"
#include "CVE_ElementsPageDialog.h"
#include "CVE_MapViewDialog.h"
#include "CVE_SegmentListCtrl.h"
#include "CVE_SegmentListIterator.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_ElementsPage = 24;
constexpr unsigned long TOK_HzTitle = 15;
constexpr unsigned long TOK_VtTitle = 26;
constexpr long HELP_HzList = 390;
constexpr long HELP_VtList = 394;
} // namespace

AlignmentDialogC::AlignmentDialogC(CVEditorModelC* poModel, AlignmentControllerC* poController,
                                   MapViewDialogC* poMapDialog)
    : EditorPagesDialogC(poModel, poMapDialog), m_pAlignmentController(poController)
{
    AddPages();
}

// Without a model no page is created and m_pElementsPage stays null, which makes OnDialogActivated
// try again.
void AlignmentDialogC::AddPages()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr)
    {
        return;
    }
    m_pElementsPage = new ElementsPageDialogC(poModel);
    const bool bPlan = poModel->m_eDesignState == DES_Horizontal;
    m_pElementsPage->SetHelpId(bPlan ? HELP_HzList : HELP_VtList);
    AddEditorPage(m_pElementsPage, PAGE_Elements, TOK_ElementsPage);
    AddMapPage(PAGE_Map, !bPlan);
}

void AlignmentDialogC::OnDialogActivated()
{
    const CVEditorModelC* poModel = GetCVEModel();
    // A missing model counts as the plan, so the next test reads the design state only when there
    // is a model.
    const bool bPlan = poModel == nullptr || poModel->m_eDesignState == DES_Horizontal;
    if (!bPlan && poModel->m_eDesignState != DES_Vertical)
    {
        UTL_ASSERT_TEXT("CVE::CVEditorModelC::DES_Vertical == GetCVEModel()->m_eDesignState");
    }
    SetTitle(StringC(EDITOR_TEXTS, bPlan ? TOK_HzTitle : TOK_VtTitle));
    if (m_pElementsPage == nullptr)
    {
        AddPages();
    }
    GUI::TabbedDialogC::OnDialogActivated();
}

void AlignmentDialogC::OnPageChanged(short nIndex)
{
    if (m_pAlignmentController == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_pAlignmentController");
        return;
    }
    // Must be read before m_nShownPage is overwritten, or the page being left could not be stored.
    const short nLeft = m_nShownPage;
    m_nShownPage = nIndex;
    BaseDialogC* poPage = GetPage(nIndex);
    if (poPage == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (BaseDialogC* poLeft = GetPage(nLeft); poLeft != nullptr && nLeft != nIndex)
    {
        poLeft->StoreCtrls();
    }
    m_pAlignmentController->SetFunctionKeys(poPage->GetPageId());
    // Only a return from another page needs this; at the first showing nLeft is still NO_PAGE.
    if (poPage->GetPageId() == PAGE_Elements && nLeft != NO_PAGE && nLeft != nIndex)
    {
        RefreshElementList(false);
    }
}

void AlignmentDialogC::RefreshElementList(bool bReload)
{
    UpdateElementList(bReload, 0);
}

void AlignmentDialogC::RefreshElementListFrom(unsigned short nRow)
{
    UpdateElementList(true, nRow);
}

void AlignmentDialogC::UpdateElementList(bool bReload, unsigned short nFromRow)
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_poSegmentListIter == nullptr || m_pElementsPage == nullptr)
    {
        return;
    }
    SegmentListIteratorC* poList = poModel->m_poSegmentListIter;
    const unsigned short nBefore = poList->GetSelectedId();
    if (nFromRow == 0)
    {
        poList->Refresh(bReload);
    }
    else
    {
        poList->RefreshFrom(nFromRow);
    }
    // The refresh may move the selection, so the old row is selected again if it still exists.
    // When 7 rows shrink to 6, row 4 is restored, but row 6 is not and the iterator's own choice
    // stands.
    if (poList->GetSelectedId() != nBefore && nBefore < poList->GetItemCount())
    {
        poList->SetSelectedId(nBefore);
    }
    if (nFromRow == 0)
    {
        m_pElementsPage->GetListCtrl()->Redraw(0);
    }
    else
    {
        m_pElementsPage->GetListCtrl()->RedrawFrom(static_cast<short>(nFromRow));
    }
}
} // namespace CVE
