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
constexpr unsigned long TOK_VtMapPage = 235;
constexpr unsigned long TOK_MapPage = 5046;
constexpr long HELP_HzList = 390;
constexpr long HELP_VtList = 394;
} // namespace

AlignmentDialogC::AlignmentDialogC(CVEditorModelC* poModel, AlignmentControllerC* poController,
                                   MapViewDialogC* poMapDialog)
    : m_pMapDialog(poMapDialog), m_pAlignmentController(poController)
{
    SetModel(poModel);
    AddPages();
}

bool AlignmentDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

CVEditorModelC* AlignmentDialogC::GetCVEModel() const
{
    auto* pCVEModel = dynamic_cast<CVEditorModelC*>(GetModel());
    if (pCVEModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pCVEModel");
    }
    return pCVEModel;
}

void AlignmentDialogC::AddPages()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr)
    {
        return;
    }
    m_pElementsPage = new ElementsPageDialogC(poModel);
    const bool bPlan = poModel->m_eDesignState == DES_Horizontal;
    m_pElementsPage->SetPageId(PAGE_Elements);
    m_pElementsPage->SetHelpId(bPlan ? HELP_HzList : HELP_VtList);
    AddPage(m_pElementsPage, StringC(EDITOR_TEXTS, TOK_ElementsPage));
    if (m_pMapDialog != nullptr)
    {
        m_pMapDialog->SetPageId(PAGE_Map);
        AddPage(m_pMapDialog, bPlan ? StringC(0, TOK_MapPage) : StringC(EDITOR_TEXTS, TOK_VtMapPage));
    }
}

void AlignmentDialogC::OnDialogActivated()
{
    const CVEditorModelC* poModel = GetCVEModel();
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
