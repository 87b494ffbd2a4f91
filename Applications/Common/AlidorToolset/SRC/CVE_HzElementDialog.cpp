/*
 * Joins the input, details and map pages in one dialog and guards the way out of the input page.
 * Both F1 in the controller and a page change go through StoreInputPage, so incomplete input
 * neither ends the editing nor reaches the other pages.
 */
#include "CVE_HzElementDialog.h"

#include "CVE_EditorModel.h"
#include "CVE_HzElementController.h"
#include "CVE_HzInputPage.h"
#include "CVE_MapViewDialog.h"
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
constexpr unsigned long TOK_LineNeeded = 5531;
} // namespace

HzElementDialogC::HzElementDialogC(CVEditorModelC* poModel, HzElementControllerC* poController,
                                   MapViewDialogC* poMapDialog, HzInputPageC* poInputPage, unsigned long ulTitle,
                                   ElementPageAbstractC* poDetailsPage)
    : EditorPagesDialogC(poModel, poMapDialog), m_pInputPage(poInputPage), m_pDetailsPage(poDetailsPage),
      m_pController(poController)
{
    SetTitle(StringC(EDITOR_TEXTS, ulTitle));
    // The input page must be added first: the code below takes index 0 for it.
    AddEditorPage(m_pInputPage, PAGE_Input, TOK_InputPage);
    AddEditorPage(m_pDetailsPage, PAGE_Details, TOK_DetailsPage);
    AddMapPage(PAGE_Map);
}

void HzElementDialogC::UpdateCtrls()
{
    m_pInputPage->UpdateCtrls();
    m_pDetailsPage->UpdateCtrls();
    GUI::TabbedDialogC::UpdateCtrls();
}

bool HzElementDialogC::StoreInputPage()
{
    if (GUI::ComboLineCtrlC* poMissing = m_pInputPage->FindMissingLine())
    {
        // A new element is never accepted without the values its method needs: the line is
        // named whichever page was shown.
        if (GetActivePageIndex() != 0)
        {
            SetActivePage(0);
        }
        GUI::ShowInfoMessage(0, TOK_LineNeeded);
        // The focus goes to the missing line after the message, so the user can type at once.
        m_pInputPage->SetFocus(poMissing->GetId());
        return false;
    }
    m_pInputPage->StoreCtrls();
    return m_pInputPage->IsStoreSucceeded();
}

void HzElementDialogC::OnPageChanged(short nIndex)
{
    // The index moves on first. Should SetActivePage(0) lead back in here, nLeft is no longer 0
    // and the store is not repeated.
    const short nLeft = m_nShownPage;
    m_nShownPage = nIndex;
    GUI::BaseDialogC* poPage = GetPage(nIndex);
    if (m_pController == nullptr || poPage == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The input page is left only with what it holds stored.
    if (nLeft == 0 && nIndex != 0)
    {
        if (!StoreInputPage())
        {
            SetActivePage(0);
            return;
        }
        // Shows the input as the model now holds it.
        m_pInputPage->UpdateCtrls();
    }
    m_pController->m_bRebuildGraphics = true;
    m_pController->SetFunctionKeys(poPage->GetPageId());
    // Comes after the store, so the details show the new values.
    m_pDetailsPage->UpdateCtrls();
}
} // namespace CVE
