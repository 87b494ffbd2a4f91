/*
 * Keeps a combo box in step with the job's fix points and with the table opened from it. The box
 * owns a list iterator whose current row is the chosen fix point; the model holds a bare pointer
 * to it, through which the table's controller sees it too. Refresh fills the box from that
 * iterator, OnSelectionChanged moves it, and GetSelectedFixPoint loads its row into the model. The
 * table has an iterator of its own, so a confirmed row is carried over by its date-time string.
 */
#include "CVL_SelectFixPointComboBox.h"

#include "CVL_SelectFixPointCtrl.h"
#include "CVL_SelectFixPointModel.h"
#include "CVL_SelectFixPtDynListCtrl.h"
#include "CVL_SelectFixPtDynTableDlg.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/PointListIteratorC.h"
#include "ABL/ReportDbError.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

namespace CVL
{
SelectFixPointComboBoxC::SelectFixPointComboBoxC(ODM::DbDatabaseC* poDatabase)
{
    SetModel(new SelectFixPointModelC(poDatabase, nullptr));
}

SelectFixPointComboBoxC::~SelectFixPointComboBoxC()
{
    // The controllers go first, since they share the model and can read the iterator through it.
    // The model's pointer is then cleared because m_poIterator is destroyed before the base
    // classes, which hold the model.
    DeleteControllers();
    if (SelectFixPointModelC* poModel = GetFixPointModel())
    {
        poModel->SetPointListIterator(nullptr);
    }
}

SelectFixPointModelC* SelectFixPointComboBoxC::GetFixPointModel() const
{
    return dynamic_cast<SelectFixPointModelC*>(GetModel());
}

ABL::PointListIteratorC* SelectFixPointComboBoxC::GetPointListIterator()
{
    SelectFixPointModelC* poModel = GetFixPointModel();
    if (poModel == nullptr)
    {
        return nullptr;
    }
    if (poModel->GetPointListIterator() == nullptr)
    {
        if (poModel->GetDatabase() == nullptr)
        {
            UTL_ASSERT_TEXT("pDb");
            return nullptr;
        }
        m_poIterator.reset(SelectFixPointModelC::CreateFixPointIterator(poModel->GetDatabase()));
        // The model must have the iterator before Refresh, which finds it through
        // GetCurrentIterator and would otherwise leave the box empty.
        poModel->SetPointListIterator(m_poIterator.get());
        Refresh();
    }
    return poModel->GetPointListIterator();
}

GUI::ListIteratorC* SelectFixPointComboBoxC::GetListIterator()
{
    return GetPointListIterator();
}

ABL::PointListIteratorC* SelectFixPointComboBoxC::GetCurrentIterator() const
{
    const SelectFixPointModelC* poModel = GetFixPointModel();
    return poModel == nullptr ? nullptr : poModel->GetPointListIterator();
}

void SelectFixPointComboBoxC::Refresh()
{
    RemoveAll();
    ABL::PointListIteratorC* poIterator = GetCurrentIterator();
    if (poIterator == nullptr || poIterator->IsEmpty())
    {
        return;
    }
    const StringC strCurrent = poIterator->GetElementStr();
    // The walk uses a copy so that the box's own iterator stays on the current fix point. Each
    // entry gets its row number as id, for example 0, 1 and 2 for three fix points.
    ABL::PointListIteratorC oRows(*poIterator);
    oRows.First();
    for (unsigned short n = 0; n < oRows.GetItemCount(); ++n)
    {
        AddItem(oRows.GetElementStr(), static_cast<short>(n));
        oRows.Next();
    }
    SelectText(strCurrent);
}

void SelectFixPointComboBoxC::OnSelectionChanged()
{
    // The entries' ids are the iterator's rows.
    ABL::PointListIteratorC* poIterator = GetCurrentIterator();
    const short nId = GetSelectedId();
    if (poIterator == nullptr || nId < 0)
    {
        return;
    }
    // Id 2 means First and then two calls of Next, which ends on the third row.
    poIterator->First();
    for (short n = 0; n < nId && poIterator->Next(); ++n)
    {
    }
}

GUI::TableDialogC* SelectFixPointComboBoxC::OpenSelection()
{
    // The controller is made when the table is first opened and again after a close, as
    // OnActiveControllerClosed drops it.
    if (m_poSelectFixPtController == nullptr)
    {
        m_poSelectFixPtController = new SelectFixPointCtrlC(GetFixPointModel());
        if (!AddController(eSelectFixPointControllerID, m_poSelectFixPtController))
        {
            UTL_ASSERT_TEXT("true==AddController( eSelectFixPointControllerID, m_poSelectFixPtController )");
            m_poSelectFixPtController = nullptr;
            return nullptr;
        }
    }
    if (!SetActiveController(eSelectFixPointControllerID, true))
    {
        UTL_ASSERT_TEXT("true==SetActiveController( eSelectFixPointControllerID, true )");
    }
    SelectFixPtDynTableDlgC* poDialog = m_poSelectFixPtController->GetTableDlg();
    if (poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("m_pDynTableDlg");
        UTL_ASSERT_TEXT("false");
    }
    return poDialog;
}

void SelectFixPointComboBoxC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (m_poSelectFixPtController == nullptr || lCtrlId != eSelectFixPointControllerID)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The table's state is read before RemoveController, because the table belongs to the
    // controller being removed.
    const ABL::PointListIteratorC* poTable = m_poSelectFixPtController->GetTableDlg()->GetDynListCtrl()->GetPointListIterator();
    const bool bTableEmpty = poTable == nullptr || poTable->IsEmpty();
    m_strLastSelectedPointUnique = bTableEmpty ? StringC() : poTable->GetDateTimeStr();
    RemoveController(eSelectFixPointControllerID);
    m_poSelectFixPtController = nullptr;
    if (lExitCode != SelectFixPointCtrlC::EXIT_Confirmed)
    {
        return;
    }
    ABL::PointListIteratorC* poPointListItr = GetCurrentIterator();
    if (poPointListItr == nullptr)
    {
        UTL_ASSERT_TEXT("0!=pPointListItr");
        return;
    }
    // The table may have added, renamed or removed fix points, so the list is read again before
    // the row is searched.
    poPointListItr->RefreshList();
    if (bTableEmpty)
    {
        poPointListItr->SetEmptyFlag(true);
    }
    else
    {
        if (poPointListItr->IsEmpty())
        {
            poPointListItr->SetEmptyFlag(false);
        }
        if (!poPointListItr->SearchUnique(m_strLastSelectedPointUnique, true))
        {
            UTL_ASSERT_TEXT("pPointListItr->SearchUnique( m_strLastSelectedPointUnique )");
        }
    }
    Refresh();
    if (m_poLine != nullptr)
    {
        // The notice goes out last, when the box already stands on the new fix point, so a
        // listener that reads the values gets the new ones.
        m_poLine->GetSubject().Notify(GUI::BaseCtrlC::EVT_ChoiceChanged, m_poLine->GetId());
    }
}

bool SelectFixPointComboBoxC::GetCurrentPointRef(ODM::DbGenericResultC& oTpRef)
{
    ABL::PointListIteratorC* poPointListItr = GetCurrentIterator();
    if (poPointListItr == nullptr)
    {
        if (GetPointListIterator() == nullptr)
        {
            UTL_ASSERT_TEXT("0!=pPointListItr");
        }
        return true;
    }
    if (poPointListItr->IsEmpty())
    {
        return false;
    }
    try
    {
        ABL::DbTransactionC oTransaction(1, 0);
        oTpRef = poPointListItr->GetCurrentTechPointRef();
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
        return false;
    }
}

bool SelectFixPointComboBoxC::GetSelectedFixPoint(double& dOffset, double& dHgtDiff, int& nRefRail)
{
    SelectFixPointModelC* poModel = GetFixPointModel();
    if (GetCurrentIterator() == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pPointListIter");
        return false;
    }
    // Nothing is written to the outputs until the load has succeeded. The load also replaces the
    // values in the model, which the table's editor shares.
    ODM::DbGenericResultC oTpRef;
    if (!GetCurrentPointRef(oTpRef) || !poModel->LoadFromPoint(oTpRef))
    {
        return false;
    }
    dOffset = poModel->GetOffset();
    dHgtDiff = poModel->GetHgtDiff();
    nRefRail = poModel->GetRefRail();
    return true;
}
} // namespace CVL
