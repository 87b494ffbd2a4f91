/*
 * Shows the templates in a TemplateDynListC and forwards a confirmed row to a handler supplied
 * from outside. List events arrive through the callback member, pass OnListEvent and end in that
 * handler.
 */
#include "SXS_TemplateManagementDlg.h"

#include "ODM/DbApplicationC.h"
#include "SXS_TemplateDynList.h"
#include "UTL/Report.h"

namespace SXS
{
namespace
{
constexpr unsigned long TT_SXS_TEMPLATES_TOK = 21;
constexpr long DIALOG_NUMBER = 423;
} // namespace

TemplatesManagementDlgC::TemplatesManagementDlgC(TemplateListIteratorC* poTemplateListIterator,
                                                 TemplateCollectionC* poTemplateCollection)
    : m_poTemplateList(new TemplateDynListC(poTemplateListIterator, poTemplateCollection)),
      m_oListCallback([this](long lEvent) { OnListEvent(lEvent); })
{
    SetTable(m_poTemplateList);
    SetTitle(StringC(ODM::DbApplicationC::AT_XSection, TT_SXS_TEMPLATES_TOK));
    SetDialogNumber(DIALOG_NUMBER);
    // The list receives the address of a member, so it must not raise events once this dialog is
    // destroyed.
    m_poTemplateList->SetEventCallback(&m_oListCallback);
}

void TemplatesManagementDlgC::RefreshList(const StringC& strName)
{
    if (m_poTemplateList == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poTemplateList");
        return;
    }
    m_poTemplateList->Refresh(false);
    m_poTemplateList->Redraw(0);
    if (!strName.IsEmpty())
    {
        // Selecting comes after the rebuild, so that a template just added or renamed is among the
        // rows. An empty name skips this step.
        m_poTemplateList->SetSelectedStr(strName, false);
    }
}

void TemplatesManagementDlgC::OnListEvent(long lEvent)
{
    // Other events are ignored, as is a confirmation before SetConfirmHandler has been called.
    if (lEvent == GUI::EventCallbackC::EVT_Confirmed && m_fnConfirm)
    {
        m_fnConfirm();
    }
}
} // namespace SXS
