/*
 * Runs the table of fix points and the editor opened from it. The table, the editor and the
 * offsets page's box share one model: F2 resets it and F3 loads the selected row into it before
 * the editor opens. When the editor closes with EXIT_Confirmed, AfterNew or AfterEdit writes the
 * model's values to the job and rebuilds the list, whose rows come from the job. Removal sets a
 * flag on the technical point and deletes nothing.
 */
#include "CVL_SelectFixPointCtrl.h"

#include "CVL_EditFixPointTabCtrl.h"
#include "CVL_SelectFixPointModel.h"
#include "CVL_SelectFixPtDynListCtrl.h"
#include "CVL_SelectFixPtDynTableDlg.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/PointListIteratorC.h"
#include "ABL/ReportDbError.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbMeasurementRecords.h"
#include "UTL/Report.h"

namespace CVL
{
namespace
{
// TOK_None and the key captions other than TOK_New are read from module 0, the remaining texts
// from MODULE; a token means nothing without its module.
constexpr long MODULE = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long TOK_RailJob = 659;
// The framework's key texts hold no "new" caption (its 5107 is "2nd line"): the rail
// module's own.
constexpr unsigned long TOK_New = 1132;
constexpr unsigned long TOK_NothingToRemove = 690;
constexpr unsigned long TOK_NothingToEdit = 691;
constexpr unsigned long TOK_None = 5544;
constexpr unsigned long TOK_Cont = 5459;
constexpr unsigned long TOK_Edit = 5539;
constexpr unsigned long TOK_Delete = 5648;
// Has to be the same bit as FLAG_Removed in the model's code, whose IsRemoved skips the points
// marked here.
constexpr unsigned long FLAG_Removed = 1;
} // namespace

SelectFixPointCtrlC::SelectFixPointCtrlC(SelectFixPointModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("pModel");
        // The table pointer stays null after this return, which is why F3 and F4 check it.
        return;
    }
    SetTitle(StringC(MODULE, TOK_RailJob) + StringC(L": ") + SelectFixPointModelC::GetRailJobName());
    m_pDynTableDlg = new SelectFixPtDynTableDlgC(poModel);
    UTL_VERIFY(AddDialog(DLG_Table, m_pDynTableDlg, true));
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_Cont));
    SetFunctionKey(GUI::FKEY_F2, GUI::TextKey(MODULE, TOK_New));
    UpdateFunctionKeys();
}

SelectFixPointModelC* SelectFixPointCtrlC::GetDynTableModel() const
{
    auto* poModel = dynamic_cast<SelectFixPointModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
    }
    return poModel;
}

void SelectFixPointCtrlC::UpdateFunctionKeys()
{
    SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(0, TOK_Edit));
    SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(0, TOK_Delete));
}

void SelectFixPointCtrlC::ShowNoFixPoint(unsigned long ulToken) const
{
    GUI::ShowInfoText(StringC::InsertArguments(StringC(MODULE, ulToken), {StringC(0, TOK_None)}));
}

void SelectFixPointCtrlC::OnF1Pressed()
{
    Close(EXIT_Confirmed);
}

void SelectFixPointCtrlC::OnF2Pressed()
{
    SelectFixPointModelC* poModel = GetDynTableModel();
    if (poModel == nullptr)
    {
        return;
    }
    // The reset also drops the reference to a stored technical point, so the editor starts from
    // offset 0, height difference 0, the track centreline and a newly generated id.
    poModel->ResetForNewPoint();
    UTL_VERIFY(AddController(CTL_New, new EditFixPointTabCtrlC(poModel, true), true));
}

void SelectFixPointCtrlC::OnF3Pressed()
{
    SelectFixPointModelC* poModel = GetDynTableModel();
    ABL::PointListIteratorC* poIterator = m_pDynTableDlg == nullptr ? nullptr : m_pDynTableDlg->GetDynListCtrl()->GetPointListIterator();
    if (poIterator == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pPtListIter");
        return;
    }
    if (poIterator->IsEmpty())
    {
        ShowNoFixPoint(TOK_NothingToEdit);
        return;
    }
    try
    {
        ABL::DbTransactionC oTransaction(1, 0);
        const ODM::DbGenericResultC oTpRef = poIterator->GetCurrentTechPointRef();
        if (oTpRef.IsNull())
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        oTransaction.Commit();
        // The load also puts the technical point's reference into the model, and
        // RefreshJbxFromModel later writes the edited values through it.
        if (poModel->LoadFromPoint(oTpRef))
        {
            UTL_VERIFY(AddController(CTL_Edit, new EditFixPointTabCtrlC(poModel, false), true));
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, false);
    }
}

// The model's iterator is the box's, the list's is the table's; the date-time string identifies
// the fix point in both. A box that stands on no row uses nothing. The caller must have checked
// that the dialog and the table's iterator exist.
bool SelectFixPointCtrlC::IsSelectedInUse() const
{
    const SelectFixPointModelC* poModel = GetDynTableModel();
    const ABL::PointListIteratorC* poBox = poModel == nullptr ? nullptr : poModel->GetPointListIterator();
    const ABL::PointListIteratorC* poTable = m_pDynTableDlg->GetDynListCtrl()->GetPointListIterator();
    return poBox != nullptr && !poBox->IsEmpty() && poBox->GetDateTimeStr() == poTable->GetDateTimeStr();
}

void SelectFixPointCtrlC::OnF4Pressed()
{
    SelectFixPtDynListCtrlC* poList = m_pDynTableDlg == nullptr ? nullptr : m_pDynTableDlg->GetDynListCtrl();
    ABL::PointListIteratorC* poIterator = poList == nullptr ? nullptr : poList->GetPointListIterator();
    if (poIterator == nullptr)
    {
        UTL_ASSERT_TEXT("pPtListIter");
        return;
    }
    // Emptiness is tested first, so IsSelectedInUse reads a real row. An empty table and a fix
    // point in use get the same message.
    if (poIterator->IsEmpty() || IsSelectedInUse())
    {
        ShowNoFixPoint(TOK_NothingToRemove);
        return;
    }
    if (poList->GetSelectedId() == GUI::ListMultiColCtrlC::NO_ROW)
    {
        return;
    }
    // The job point stays: only its technical point stops being a fix point.
    try
    {
        ABL::DbTransactionC oTransaction(1, 0);
        const ODM::DbGenericResultC oTpRef = poIterator->GetCurrentTechPointRef();
        if (oTpRef.IsNull())
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        ODM::SetMeasurementFlag(*GetDynTableModel()->GetDatabase(), oTpRef, FLAG_Removed, 0);
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
    }
    poList->Refresh(true);
    UpdateFunctionKeys();
}

void SelectFixPointCtrlC::AfterEdit()
{
    SelectFixPointModelC* poModel = GetDynTableModel();
    SelectFixPtDynListCtrlC* poList = m_pDynTableDlg->GetDynListCtrl();
    const StringC strNewPtId = poModel->GetPointId();
    // Compared before the refresh, while the table still stands on the edited row: a row FP1 with
    // FP2 in the model gives true, and FP2 is selected once the list is rebuilt.
    const bool bPointIdChanged = strNewPtId != poList->GetPointListIterator()->GetElementStr();
    if (!poModel->RefreshJbxFromModel(bPointIdChanged))
    {
        UTL_ASSERT_TEXT("GetDynTableModel()->RefreshJbxFromModel( bPointIdChanged )");
    }
    // The rows are built anew also when the id stayed: they show the edited values.
    poList->Refresh(true);
    if (bPointIdChanged && !poList->SetSelectedStr(strNewPtId, false))
    {
        UTL_ASSERT_TEXT("GetTableDlg()->GetDynListCtrl()->SetSelectedStr( strNewPtId )");
    }
}

void SelectFixPointCtrlC::AfterNew()
{
    SelectFixPointModelC* poModel = GetDynTableModel();
    SelectFixPtDynListCtrlC* poList = m_pDynTableDlg->GetDynListCtrl();
    const bool bStored = poModel->StoreNewPtToRailJob();
    if (!bStored)
    {
        UTL_ASSERT_TEXT("GetDynTableModel()->StoreNewPtToRailJob()");
    }
    const StringC strPtId = poModel->GetPointId();
    poList->Refresh(true);
    // StoreNewPtToRailJob refuses an id that is taken; there is no new row to select then.
    if (bStored && !poList->SetSelectedStr(strPtId, false))
    {
        UTL_ASSERT_TEXT("GetTableDlg()->GetDynListCtrl()->SetSelectedStr( strPtId )");
    }
    UpdateFunctionKeys();
}

void SelectFixPointCtrlC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // The values are stored before the base class handles the close. With another exit code
    // nothing is written to the job here.
    if (lExitCode == EXIT_Confirmed && GetDynTableModel() != nullptr && m_pDynTableDlg != nullptr)
    {
        if (lCtrlId == CTL_Edit)
        {
            AfterEdit();
        }
        else if (lCtrlId == CTL_New)
        {
            AfterNew();
        }
    }
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
}
} // namespace CVL
