/*
 * Holds the template assignment list on a tabbed page and keeps the controller's function keys in
 * step with the page on show. The controller handed to the constructor is used in two ways: the
 * page's callback runs its F3 action, and a page change passes it the page id. Refreshing works on
 * the iterator and list control of the page made in the constructor.
 */
#include "CVE_XSectionsDialog.h"

#include "CVE_AssignmentsPageDialog.h"
#include "CVE_EditorModel.h"
#include "CVE_RowListRefresh.h"
#include "CVE_XSectionList.h"
#include "CVE_XSectionListCtrl.h"
#include "CVE_XSectionsController.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_Title = 229;
constexpr unsigned long TOK_AssignmentsPage = 230;
} // namespace

XSectionsDialogC::XSectionsDialogC(CVEditorModelC* poModel, XSectionsControllerC* poController)
    : m_pXSectionsController(poController)
{
    SetModel(poModel);
    SetHelpId(-1);
    SetTitle(StringC(EDITOR_TEXTS, TOK_Title));
    // The callback holds the controller's bare pointer, so the controller has to outlive the page.
    m_pAssignmentsPage = new AssignmentsPageDialogC(poModel, [poController]() { poController->OnF3Pressed(); });
    m_pAssignmentsPage->SetPageId(PAGE_Assignments);
    AddPage(m_pAssignmentsPage, StringC(EDITOR_TEXTS, TOK_AssignmentsPage));
}

bool XSectionsDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

void XSectionsDialogC::OnPageChanged(short nIndex)
{
    if (m_pXSectionsController == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_pXSectionsController");
        return;
    }
    GUI::BaseDialogC* poPage = GetPage(nIndex);
    if (poPage == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The keys go by page id; nIndex serves just to find the page.
    m_pXSectionsController->SetFunctionKeys(poPage->GetPageId());
}

void XSectionsDialogC::RefreshList(bool bRebuild)
{
    RefreshRowList(m_pAssignmentsPage->GetIterator(), m_pAssignmentsPage->GetListCtrl(), bRebuild);
}
} // namespace CVE
