#pragma once
#include "CVE_MapViewDialog.h"
#include "CVE_TemplateView.h"
#include "UTL/Report.h"

namespace CVE
{
// A cross-section editor over its own tabbed pages, the map page among them: ControllerT
// the editor, DialogT its pages, made with the editor model, the editor and the map page.
template <class ControllerT, class DialogT>
class TemplatePagesControllerT : public TemplateViewControllerC
{
public:
    ABL::MapDialogC* GetMapDialog() override { return m_poDialog != nullptr ? m_poDialog->GetMapDialog() : nullptr; }
    // Only pages with a list have one to show again.
    void UpdateListCtrl(bool bRebuild) override
    {
        if constexpr (requires(DialogT& oDialog) { oDialog.RefreshList(bRebuild); })
        {
            if (m_poDialog != nullptr)
            {
                m_poDialog->RefreshList(bRebuild);
            }
        }
        else
        {
            TemplateViewControllerC::UpdateListCtrl(bRebuild);
        }
    }

protected:
    // The pages made on the first set-up only; true then, for the editor to hook its pages.
    bool CreatePages(long lDialogId)
    {
        if (GetDialog(lDialogId) != nullptr)
        {
            return false;
        }
        MapViewDialogC* poMapDialog = CreateMapDialog(true);
        poMapDialog->SetHelpId(-1);
        m_poDialog = new DialogT(GetCVEModel(), static_cast<ControllerT*>(this), poMapDialog);
        if (!AddDialog(lDialogId, m_poDialog, false))
        {
            UTL_ASSERT_TEXT("AddDialog( lDialogId, m_poDialog, false )");
        }
        return true;
    }
    // The pages shown, then the drawing's set-up.
    void ShowPages(long lDialogId, bool bActivate)
    {
        if (!SetActiveDialog(lDialogId, bActivate))
        {
            UTL_ASSERT_TEXT("SetActiveDialog( lDialogId, bActivate )");
        }
        TemplateViewControllerC::Setup();
    }
    bool IsMapShown() const
    {
        const GUI::BaseDialogC* poPage = m_poDialog != nullptr ? m_poDialog->GetActivePage() : nullptr;
        return poPage != nullptr && poPage->GetPageId() == DialogT::PAGE_Map;
    }

    DialogT* m_poDialog = nullptr;
};
} // namespace CVE
