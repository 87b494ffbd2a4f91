/*
 * Holds the vertex editor's pages and guards the way out of the input page. Both F1 and a page
 * change go through ValidateAndStore, which first looks for an empty line and then has the input
 * page compute the vertex copy. After a successful store the pages are filled from that copy, so
 * the details show the values just typed.
 */
#include "CVE_VertexDialog.h"

#include "CVE_EditorModel.h"
#include "CVE_MapViewDialog.h"
#include "CVE_VertexController.h"
#include "CVE_VertexInputPage.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/InfoMessage.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_InputPage = 49;
constexpr unsigned long TOK_DetailsPage = 50;
constexpr unsigned long TOK_Vertex = 282;
constexpr unsigned long TOK_NewVertex = 283;
constexpr unsigned long TOK_LineNeeded = 5531;
} // namespace

VertexDialogC::VertexDialogC(CVEditorModelC* poModel, VertexControllerC* poController, MapViewDialogC* poMapDialog)
    : EditorPagesDialogC(poModel, poMapDialog), m_pVertexController(poController)
{
    StringC strTitle(EDITOR_TEXTS, poModel != nullptr && poModel->m_bNewVertex ? TOK_NewVertex : TOK_Vertex);
    if (poModel != nullptr && poModel->m_pVertexCopy != nullptr && !poModel->m_pVertexCopy->m_strName.IsEmpty())
    {
        // The vertex by its place only: "R3", not "R3:Top".
        const StringC& strName = poModel->m_pVertexCopy->m_strName;
        const std::wstring strWide(strName.GetWStr());
        strTitle += StringC(L": ") + strName.Mid(0, strWide.find(L':'));
    }
    SetTitle(strTitle);
    // The input page must be added first: the code below addresses it by index 0, while
    // PAGE_Input, its page id, is 1.
    m_pInputPage = new VertexInputPageC(poModel);
    AddEditorPage(m_pInputPage, PAGE_Input, TOK_InputPage);
    m_pDetailsPage = new VertexDetailsPageC(poModel);
    AddEditorPage(m_pDetailsPage, PAGE_Details, TOK_DetailsPage);
    AddMapPage(PAGE_Map);
}

void VertexDialogC::UpdateCtrls()
{
    m_pInputPage->UpdateCtrls();
    m_pDetailsPage->UpdateCtrls();
    GUI::TabbedDialogC::UpdateCtrls();
}

bool VertexDialogC::ValidateAndStore()
{
    if (GUI::ComboLineCtrlC* poMissing = m_pInputPage->FindMissingLine())
    {
        // F1 can be pressed on another page, so the input page is brought forward before its empty
        // line gets the focus.
        if (GetActivePageIndex() != 0)
        {
            SetActivePage(0);
        }
        GUI::ShowInfoMessage(0, TOK_LineNeeded);
        m_pInputPage->SetFocus(poMissing->GetId());
        return false;
    }
    // StoreCtrls returns nothing, so its outcome is read from the page right afterwards.
    m_pInputPage->StoreCtrls();
    return m_pInputPage->IsStoreSucceeded();
}

void VertexDialogC::OnPageChanged(short nIndex)
{
    // The page left is remembered here. At the first showing it is NO_PAGE, so nothing is stored
    // then.
    const short nLeft = m_nShownPage;
    m_nShownPage = nIndex;
    GUI::BaseDialogC* poPage = GetPage(nIndex);
    if (m_pVertexController == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_pVertexController");
        return;
    }
    if (poPage == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (nLeft == 0 && nIndex != 0)
    {
        if (!ValidateAndStore())
        {
            // Set before SetActivePage, so that if this method is called again for the return, it
            // finds 0 as both the old and the new page and does not store a second time.
            m_nShownPage = 0;
            SetActivePage(0);
            return;
        }
        // The store cleared the modified flag, so this fills the lines with the computed vertex.
        m_pInputPage->UpdateCtrls();
    }
    m_pVertexController->m_bRebuildGraphics = true;
    m_pVertexController->SetFunctionKeys(poPage->GetPageId());
    m_pDetailsPage->UpdateCtrls();
}
} // namespace CVE
