#include "CVE_TemplatesDialog.h"

#include "CVE_EditorModel.h"
#include "CVE_MapViewDialog.h"
#include "CVE_RowListRefresh.h"
#include "CVE_TemplateList.h"
#include "CVE_TemplateListCtrl.h"
#include "CVE_TemplatesController.h"
#include "CVE_TemplatesPageDialog.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_Title = 265;
constexpr unsigned long TOK_ListPage = 233;
} // namespace

TemplatesDialogC::TemplatesDialogC(CVEditorModelC* poModel, TemplatesControllerC* poController,
                                   MapViewDialogC* poMapDialog)
    : EditorPagesDialogC(poModel, poMapDialog), m_pTemplatesController(poController)
{
    SetTitle(StringC(EDITOR_TEXTS, TOK_Title));
    m_pListPage = new TemplatesPageDialogC(poModel, [poController]() { poController->OnF3Pressed(); });
    AddEditorPage(m_pListPage, PAGE_List, TOK_ListPage);
    AddMapPage(PAGE_Map);
}

void TemplatesDialogC::UpdateCtrls()
{
    RefreshList(true);
    GUI::TabbedDialogC::UpdateCtrls();
}

void TemplatesDialogC::OnPageChanged(short nIndex)
{
    if (m_pTemplatesController == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_pTemplatesController");
        return;
    }
    GUI::BaseDialogC* poPage = GetPage(nIndex);
    if (poPage == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_pTemplatesController->SetFunctionKeys(poPage->GetPageId());
}

void TemplatesDialogC::RefreshList(bool bRebuild)
{
    RefreshRowList(m_pListPage->GetIterator(), m_pListPage->GetListCtrl(), bRebuild);
}
} // namespace CVE
