/*
 * Joins one tabbed dialog with the controllers whose dialogs serve as its pages. A page controller
 * is registered here under an id and its active dialog goes into the tabbed dialog; when a page is
 * chosen, the tabbed dialog calls back here so that the page's controller becomes the active one.
 * The constructor puts a tabbed dialog in place, so pages can be added at once.
 */
#include "GUI/TabbedControllerC.h"

#include "GUI/TabbedDialogC.h"

namespace GUI
{
TabbedControllerC::TabbedControllerC()
{
    AddDialog(DLG_TabbedDialog, new TabbedDialogC(), true);
}

bool TabbedControllerC::SetTabbedDialog(TabbedDialogC* poTabbedDialog)
{
    if (poTabbedDialog == nullptr)
    {
        return false;
    }
    RemoveDialog(DLG_TabbedDialog);
    return AddDialog(DLG_TabbedDialog, poTabbedDialog, true);
}

bool TabbedControllerC::AddPage(ControllerC* poController, const StringC& strTitle)
{
    TabbedDialogC* poTabbed = GetTabbedDialog();
    if (poController == nullptr || poTabbed == nullptr)
    {
        // The call takes ownership even when it fails. Deleting null does nothing, so one branch
        // serves both cases.
        delete poController;
        return false;
    }
    // With two pages in place the next controller gets CTL_ID_FIRST_PAGE + 2.
    const long lId = CTL_ID_FIRST_PAGE + poTabbed->GetPageCount();
    poController->MarkAsPage();
    if (!AddController(lId, poController))
    {
        return false;
    }
    BaseDialogC* poPage = poController->GetActiveDialog();
    if (poPage == nullptr || !poTabbed->AddControllerPage(poPage, poController, strTitle))
    {
        // Takes back the registration above, so that no controller without a page stays behind.
        RemoveController(lId);
        return false;
    }
    return true;
}

ControllerC* TabbedControllerC::GetPageController(short nIndex) const
{
    const TabbedDialogC* poTabbed = GetTabbedDialog();
    return poTabbed == nullptr ? nullptr : poTabbed->GetPageController(nIndex);
}

void TabbedControllerC::ShowPageController(short nIndex)
{
    ControllerC* poPageController = GetPageController(nIndex);
    if (poPageController != nullptr)
    {
        SetActiveController(poPageController->GetId(), IsActive());
    }
    else if (ControllerC* poShown = GetActiveController(); poShown != nullptr && poShown->IsPage())
    {
        // A page without a controller must not leave the previous page's controller active.
        ResetActiveController();
    }
}

void TabbedControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    (void)nPreviousPage;
    OnPageSelected(nNewPage);
}

bool TabbedControllerC::SelectPage(short nPageIndex)
{
    TabbedDialogC* poTabbed = GetTabbedDialog();
    return poTabbed != nullptr && poTabbed->SetActivePage(nPageIndex);
}

TabbedDialogC* TabbedControllerC::GetTabbedDialog() const
{
    return dynamic_cast<TabbedDialogC*>(GetDialog(DLG_TabbedDialog));
}
} // namespace GUI
