/*
 * Runs the page that lists the cut sheet's points and opens the results or the export from it. The
 * rows come from an iterator that the list dialog puts on the shared cut-sheet model, so there are
 * none to ask for until that dialog has been added. F3 turns the chosen row into a result key for
 * the results pages. When those close, the list is read from the job again and the keys are set to
 * match the rows now present.
 */
#include "SAO_CutSheetListController.h"

#include "REF_RefLineModel.h"
#include "SAO_CutSheetListDialog.h"
#include "SAO_ExportController.h"
#include "SAO_DeltaHeight.h"
#include "SAO_ResultRecord.h"
#include "SAO_SaoModel.h"
#include "SAO_StakeResultsTabbedController.h"
#include "SAO_StakedPointsListCtrl.h"
#include "SAO_StakedPointsListIterator.h"

#include "ABL/ReportDbError.h"
#include "GUI/AppC.h"
#include "GUI/FunctionKeyI.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

namespace SAO
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TOK_EDIT = 5539;
constexpr unsigned long TOK_EXPORT = 187;
} // namespace

SaoCutSheetListControllerC::SaoCutSheetListControllerC(GUI::ModelC* pModel)
{
    // A refused model leaves the controller without a dialog, which is why GetListDialog can
    // return null and UpdateList tests for it.
    if (!SetModel(pModel))
    {
        return;
    }
    AddDialog(CSC_Dialog, new SaoCutSheetListDialogC(pModel), true);
}

SaoCutSheetListControllerC::~SaoCutSheetListControllerC() = default;

bool SaoCutSheetListControllerC::SetModel(GUI::ModelC* pModel)
{
    // The type is tested first, so a model that is not a reference line model never reaches the
    // base class.
    if (dynamic_cast<REF::RefLineModelC*>(pModel) == nullptr || !GUI::ControllerC::SetModel(pModel))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return true;
}

SaoModelC* SaoCutSheetListControllerC::GetSaoModel() const
{
    return GetSaoModelOf(GetModel());
}

SaoCutSheetListDialogC* SaoCutSheetListControllerC::GetListDialog() const
{
    // CSC_Dialog and CSC_Results are both 1: dialogs and sub-controllers are looked up separately,
    // so the id has to go to the matching getter.
    return dynamic_cast<SaoCutSheetListDialogC*>(GetDialog(CSC_Dialog));
}

void SaoCutSheetListControllerC::UpdateList(bool bReload)
{
    SaoCutSheetListDialogC* poDialog = GetListDialog();
    if (poDialog != nullptr && poDialog->GetListCtrl() != nullptr)
    {
        poDialog->GetListCtrl()->UpdateList(bReload);
    }
}

void SaoCutSheetListControllerC::SetKeys()
{
    const SaoModelC* poSaoModel = GetSaoModel();
    // Both keys need at least one row; an empty or absent list shows them disabled.
    const bool bRows = poSaoModel != nullptr && poSaoModel->m_poStakedPointsListIter != nullptr &&
                       poSaoModel->m_poStakedPointsListIter->GetItemCount() > 0;
    GUI::FKeyDef oF3 = GUI::TextKey(0, TOK_EDIT);
    oF3.bEnabled = bRows;
    SetFunctionKey(GUI::FKEY_F3, oF3);
    GUI::FKeyDef oF4 = GUI::TextKey(REFLINE_TEXTS, TOK_EXPORT);
    oF4.bEnabled = bRows;
    SetFunctionKey(GUI::FKEY_F4, oF4);
    GUI::AppC::UpdateFunctionKeys();
}

void SaoCutSheetListControllerC::OnControllerActivated()
{
    if (GetDialog(CSC_Dialog) == nullptr)
    {
        UTL_ASSERT_TEXT("GetDialog(CSC_Dialog) != 0");
    }
    SetKeys();
    GUI::ControllerC::OnControllerActivated();
}

void SaoCutSheetListControllerC::OnF3Pressed()
{
    const SaoModelC* poSaoModel = GetSaoModel();
    const SaoStakedPointsRowDataC* poRow =
        poSaoModel != nullptr && poSaoModel->m_poStakedPointsListIter != nullptr
            ? poSaoModel->m_poStakedPointsListIter->GetRowData()
            : nullptr;
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ODM::DbGenericResultC oKey;
    try
    {
        // The lookup comes before anything is opened, so a database error leaves the page as it
        // was.
        oKey = FindResultRecord(poRow->m_oPointRef);
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowErrorReport(oError);
        return;
    }
    // A results controller that is still registered only gets the new key; otherwise one is made
    // for it.
    if (auto* poResults = dynamic_cast<SaoStakeResultsTabbedControllerC*>(GetController(CSC_Results)))
    {
        poResults->SetResultKey(oKey);
    }
    else if (!AddController(CSC_Results, new SaoStakeResultsTabbedControllerC(GetModel(), oKey, nullptr)))
    {
        UTL_ASSERT_TEXT("AddController(CSC_Results, pCtrl)");
        return;
    }
    if (!SetActiveController(CSC_Results, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CSC_Results, true)");
    }
}

void SaoCutSheetListControllerC::OnF4Pressed()
{
    if (GetController(CSC_Export) == nullptr)
    {
        m_pExportCtrl = new ExportControllerC(GetModel());
        if (!AddController(CSC_Export, m_pExportCtrl, false))
        {
            UTL_ASSERT_TEXT("AddController(CSC_Export, m_pExportCtrl)");
            // Forget the controller that could not be added; the next F4 finds none registered and
            // makes another.
            m_pExportCtrl = nullptr;
            return;
        }
    }
    if (!SetActiveController(CSC_Export, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CSC_Export, true)");
    }
}

void SaoCutSheetListControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    if (lCtrlId == CSC_Results)
    {
        // Reload before SetKeys, which counts the rows. Removing the controller makes the next F3
        // build a new one with its own key.
        UpdateList(true);
        RemoveController(CSC_Results);
        SetKeys();
    }
}
} // namespace SAO
