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
constexpr unsigned long TOK_MapPage = 5046;
} // namespace

TemplatesDialogC::TemplatesDialogC(CVEditorModelC* poModel, TemplatesControllerC* poController,
                                   MapViewDialogC* poMapDialog)
    : m_pMapDialog(poMapDialog), m_pTemplatesController(poController)
{
    SetModel(poModel);
    SetHelpId(-1);
    SetTitle(StringC(EDITOR_TEXTS, TOK_Title));
    m_pListPage = new TemplatesPageDialogC(poModel, [poController]() { poController->OnF3Pressed(); });
    m_pListPage->SetPageId(PAGE_List);
    AddPage(m_pListPage, StringC(EDITOR_TEXTS, TOK_ListPage));
    if (m_pMapDialog != nullptr)
    {
        m_pMapDialog->SetPageId(PAGE_Map);
        AddPage(m_pMapDialog, StringC(0, TOK_MapPage));
    }
}

bool TemplatesDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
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
