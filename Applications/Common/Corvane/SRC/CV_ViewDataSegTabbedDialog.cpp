/*
 * Shows two pages on one segment model and keeps the dialog's title and F4 key in step with the
 * page in view. ShowPageState does this after activation, a page change and each F4 press. The
 * page index is kept in a static variable, so it outlives the dialog.
 */
#include "CV_ViewDataSegTabbedDialog.h"

#include "CV_ViewSegDataDialog.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <cstdint>

namespace CV
{
namespace
{
// The page last shown, for every segment view of the run.
std::uint8_t s_unLastPage = 0;

constexpr unsigned long TT_CV_VD_HZ_ALIGNMENT_TOK = 512;
constexpr unsigned long TT_CV_VD_VT_ALIGNMENT_TOK = 513;
constexpr unsigned long TOK_TO_END = 505;
constexpr unsigned long TOK_TO_START = 506;
} // namespace

ViewDataSegTabbedDialogC::ViewDataSegTabbedDialogC(ViewSegDataModelC* poModel)
{
    // Both pages are of the same class; the second argument, 0 or 1, tells them apart.
    if (!AddPage(new ViewSegDataDialogC(poModel, 0), StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_VD_HZ_ALIGNMENT_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(pHzPage, StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_VD_HZ_ALIGNMENT_TOK))");
    }
    if (!AddPage(new ViewSegDataDialogC(poModel, 1), StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_VD_VT_ALIGNMENT_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(pVtPage, StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_VD_VT_ALIGNMENT_TOK))");
    }
}

ViewDataSegTabbedDialogC::~ViewDataSegTabbedDialogC() = default;

ViewSegDataDialogC* ViewDataSegTabbedDialogC::ActiveSegPage() const
{
    return dynamic_cast<ViewSegDataDialogC*>(GetActivePage());
}

void ViewDataSegTabbedDialogC::ShowPageState(const ViewSegDataDialogC& oPage)
{
    SetTitle(oPage.GetTitle());
    // The key names the end it leads to, not the one shown. The receiver is this dialog, which
    // passes the press on to the active page.
    GUI::FKeyDef oKey = GUI::TextKey(ODM::DbApplicationC::AT_Corvane, oPage.IsStartShown() ? TOK_TO_END : TOK_TO_START);
    oKey.poReceiver = this;
    SetFunctionKey(GUI::FKEY_F4, oKey);
}

void ViewDataSegTabbedDialogC::OnDialogActivated()
{
    // The page must be set first, since the title and key are taken from the active page.
    SetActivePage(static_cast<short>(s_unLastPage));
    if (const ViewSegDataDialogC* poPage = ActiveSegPage())
    {
        ShowPageState(*poPage);
    }
    GUI::TabbedDialogC::OnDialogActivated();
}

void ViewDataSegTabbedDialogC::OnDialogDeactivated()
{
    s_unLastPage = static_cast<std::uint8_t>(GetActivePageIndex() & 0xFF);
    GUI::TabbedDialogC::OnDialogDeactivated();
}

void ViewDataSegTabbedDialogC::OnPageChanged(short nIndex)
{
    // Goes by the index passed in, not by the active page.
    if (const auto* poPage = dynamic_cast<const ViewSegDataDialogC*>(GetPage(nIndex)))
    {
        ShowPageState(*poPage);
    }
    GUI::TabbedDialogC::OnPageChanged(nIndex);
}

void ViewDataSegTabbedDialogC::OnF4Pressed()
{
    if (ViewSegDataDialogC* poPage = ActiveSegPage())
    {
        // The page switches first; otherwise the key would keep the text for the end just reached.
        poPage->OnF4Pressed();
        ShowPageState(*poPage);
    }
}
} // namespace CV
