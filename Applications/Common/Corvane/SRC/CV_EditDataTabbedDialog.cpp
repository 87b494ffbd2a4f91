/*
 * Builds the edit-data pages on one shared model and keeps them in step. The layer page, when
 * shown, is added first and has index 0, which puts the chainage page at index 1; otherwise the
 * chainage page has index 0. Activation restores the page index saved at the last deactivation,
 * and each page change renews the title and refreshes the chainage page.
 */
#include "CV_EditDataTabbedDialog.h"

#include "CV_EditDataCentrelineDialog.h"
#include "CV_EditDataLayerDialog.h"
#include "CV_EditDataModel.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long TT_CV_ED_LAYER_TOK = 476;
constexpr unsigned long TOK_TITLE = 478;
} // namespace

unsigned char EditDataTabbedDialogC::s_ucLastPage = 0;

EditDataTabbedDialogC::EditDataTabbedDialogC(EditDataModelC* poModel)
{
    SetModel(poModel);
    if (poModel == nullptr)
    {
        return;
    }
    if (poModel->IsLayerPageShown() &&
        !AddPage(new EditDataLayerDialogC(poModel), StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_ED_LAYER_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(poDlg, StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_ED_LAYER_TOK))");
    }
    if (!AddPage(new EditDataCentrelineDialogC(poModel), poModel->GetChainagePageStr()))
    {
        UTL_ASSERT_TEXT("AddPage(poDlg, poEditDataModel->GetChainagePageStr())");
    }
}

EditDataTabbedDialogC::~EditDataTabbedDialogC() = default;

void EditDataTabbedDialogC::OnDialogActivated()
{
    // The saved index may come from a dialog with more pages: a saved 1 with one page now fails 1
    // < 1 and opens page 0.
    SetActivePage(s_ucLastPage < GetPageCount() ? s_ucLastPage : 0);
    GUI::TabbedDialogC::OnDialogActivated();
}

void EditDataTabbedDialogC::OnDialogDeactivated()
{
    // With no active page the earlier saved index is kept, as NO_PAGE is not an index to return
    // to.
    if (GetActivePageIndex() != NO_PAGE)
    {
        s_ucLastPage = static_cast<unsigned char>(GetActivePageIndex());
    }
    GUI::TabbedDialogC::OnDialogDeactivated();
}

void EditDataTabbedDialogC::OnPageChanged(short nIndex)
{
    auto* poModel = dynamic_cast<EditDataModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (const GMP::RefCountPtrC<KRT::LayerC> spLayer = poModel->GetLayer())
    {
        SetTitle(StringC(ODM::DbApplicationC::AT_Corvane, TOK_TITLE) + StringC(L" ") + StringC::FromUtf8(spLayer->GetName()));
    }
    // The chainage page shows the centreline the layer page chose.
    if (!poModel->IsLayerPageShown() || nIndex != 0)
    {
        GUI::BaseDialogC* poPage = GetPage(nIndex);
        // The cast also yields null for a missing page, so UpdateCtrls runs on an existing
        // chainage page only.
        if (dynamic_cast<EditDataCentrelineDialogC*>(poPage) != nullptr)
        {
            poPage->UpdateCtrls();
        }
    }
    GUI::TabbedDialogC::OnPageChanged(nIndex);
}
} // namespace CV
