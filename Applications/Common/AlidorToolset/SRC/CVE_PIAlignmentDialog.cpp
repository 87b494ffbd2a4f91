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
constexpr unsigned long TOK_MapPage = 5046;
constexpr unsigned long TOK_VtMapPage = 235;
} // namespace

PIAlignmentDialogC::PIAlignmentDialogC(CVEditorModelC* poModel, PIAlignmentControllerC* poController,
                                       MapViewDialogC* poMapDialog)
    : m_pMapDialog(poMapDialog), m_pPIAlignmentController(poController)
{
    SetModel(poModel);
    CreatePages();
}

bool PIAlignmentDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

CVEditorModelC* PIAlignmentDialogC::GetCVEModel() const
{
    auto* pCVEModel = dynamic_cast<CVEditorModelC*>(GetModel());
    if (pCVEModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pCVEModel");
    }
    return pCVEModel;
}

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
    m_pListPage->SetPageId(PAGE_List);
    AddPage(m_pListPage, StringC(EDITOR_TEXTS, bVertical ? TOK_PVIListPage : TOK_PIListPage));
    if (m_pMapDialog != nullptr)
    {
        m_pMapDialog->SetPageId(PAGE_Map);
        AddPage(m_pMapDialog, bVertical ? StringC(EDITOR_TEXTS, TOK_VtMapPage) : StringC(0, TOK_MapPage));
    }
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
    if (m_pListPage == nullptr)
    {
        CreatePages();
    }
    GUI::TabbedDialogC::OnDialogActivated();
}

long PIAlignmentDialogC::GetActivePageId() const
{
    const GUI::BaseDialogC* poPage = GetActivePage();
    return poPage != nullptr ? poPage->GetPageId() : 0;
}

bool PIAlignmentDialogC::CanLeavePage(short nIndex)
{
    const GUI::BaseDialogC* poPage = GetPage(GetActivePageIndex());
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
    if (poList->GetSelectedId() != nBefore && nBefore < poList->GetItemCount())
    {
        poList->SetSelectedId(nBefore);
    }
    m_pListPage->GetListCtrl()->Redraw(0);
}
} // namespace CVE
