#include "CVE_HzElementDialog.h"

#include "CVE_EditorModel.h"
#include "CVE_HzDetailsPage.h"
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
constexpr unsigned long TOK_MapPage = 5046;
constexpr unsigned long TOK_LineNeeded = 5531;
} // namespace

HzElementDialogC::HzElementDialogC(CVEditorModelC* poModel, HzElementControllerC* poController,
                                   MapViewDialogC* poMapDialog, HzInputPageC* poInputPage, unsigned long ulTitle,
                                   ElementPageAbstractC* poDetailsPage)
    : m_pInputPage(poInputPage), m_pDetailsPage(poDetailsPage), m_pMapDialog(poMapDialog), m_pController(poController)
{
    SetModel(poModel);
    SetTitle(StringC(EDITOR_TEXTS, ulTitle));
    SetHelpId(-1);
    m_pInputPage->SetPageId(PAGE_Input);
    AddPage(m_pInputPage, StringC(EDITOR_TEXTS, TOK_InputPage));
    if (m_pDetailsPage == nullptr)
    {
        m_pDetailsPage = new HzDetailsPageC(poModel);
    }
    m_pDetailsPage->SetPageId(PAGE_Details);
    AddPage(m_pDetailsPage, StringC(EDITOR_TEXTS, TOK_DetailsPage));
    if (m_pMapDialog != nullptr)
    {
        m_pMapDialog->SetPageId(PAGE_Map);
        AddPage(m_pMapDialog, StringC(0, TOK_MapPage));
    }
}

bool HzElementDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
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
        m_pInputPage->SetFocus(poMissing->GetId());
        return false;
    }
    m_pInputPage->StoreCtrls();
    return m_pInputPage->IsStoreSucceeded();
}

void HzElementDialogC::OnPageChanged(short nIndex)
{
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
        m_pInputPage->UpdateCtrls();
    }
    m_pController->m_bRebuildGraphics = true;
    m_pController->SetFunctionKeys(poPage->GetPageId());
    m_pDetailsPage->UpdateCtrls();
}
} // namespace CVE
