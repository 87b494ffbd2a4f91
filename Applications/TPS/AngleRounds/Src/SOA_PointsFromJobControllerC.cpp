/*
 * Lets the user mark points of the job, keeping the marks in the model's job point selection and
 * not in the list itself. Both keys read points through the list control's job iterator inside a
 * database transaction, then redraw the list. Database errors are caught here and reported. The
 * flag m_bSelectAll decides both the label of SHIFT F5 and what its next press does.
 */
#include "SOA_PointsFromJobControllerC.h"

#include "ABL/PointListIteratorC.h"
#include "ABL/ReportDbError.h"
#include "GUI/BusyScopeC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "SOA_Defs.h"
#include "SOA_PointGroupTexts.h"
#include "SOA_PointListFromJobDynCtrlC.h"
#include "SOA_PointListFromJobTableDialogC.h"
#include "SOA_PointListModel.h"
#include "UTL/Report.h"

namespace SOA
{
PointsFromJobControllerC::PointsFromJobControllerC(PointsListsModelC* pModel)
    : m_pModel(pModel), m_pPointListDlg(new PointListFromJobTableDialogC(pModel))
{
    UTL_VERIFY(pModel != nullptr);
    SetApplType(APPL_TYPE);
    SetModel(pModel);
    if (!AddDialog(DLG_Points, m_pPointListDlg, true))
    {
        UTL_ASSERT_TEXT("AddDialog( DLG_Points, m_pPointListDlg, true )");
    }
}

void PointsFromJobControllerC::Setup() { SetFunctionKeys(); }

void PointsFromJobControllerC::SetFunctionKeys()
{
    SetFunctionKey(GUI::FKEY_F4, {StringC(APPL_TYPE, PointGroupTexts::TXT_Mark), 0xFFFF, true, this});
    // The label names what the next press will do: mark all while m_bSelectAll is true, unmark all
    // while it is false.
    SetFunctionKey(GUI::FKEY_SHIFT_F5,
                   {m_bSelectAll ? StringC(0, PointGroupTexts::TOK_All) : StringC(APPL_TYPE, PointGroupTexts::TXT_UnmarkAll),
                    0xFFFF, true, this});
}

void PointsFromJobControllerC::OnF4Pressed()
{
    GUI::BusyScopeC oBusy(1);
    ABL::PointListIteratorC* poPointListItr = m_pPointListDlg->GetListCtrl()->GetJobIterator();
    if (poPointListItr == nullptr || m_pModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poPointListItr");
        return;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0, 0);
        ODM::DbPointS oPoint;
        if (!poPointListItr->GetCurrentObject(oPoint))
        {
            UTL_ASSERT_TEXT("0!=poPoint");
            return;
        }
        // The marks are touched only after the commit, so a database error up to here leaves them
        // as they were.
        oTransaction.Commit();
        std::vector<JobPointEntryC>& vecMarks = m_pModel->GetJobPointSelection();
        // A point with unique id 0 gets no mark; the list is still redrawn.
        if (oPoint.m_ulUniqueId != 0)
        {
            bool bKnown = false;
            for (JobPointEntryC& oEntry : vecMarks)
            {
                // Marks are matched by unique id. The first F4 on a point adds an entry with bUse
                // true, the second turns bUse to false but keeps the entry, the third turns it
                // back to true.
                if (oEntry.ulUniqueId == oPoint.m_ulUniqueId)
                {
                    oEntry.bUse = !oEntry.bUse;
                    bKnown = true;
                }
            }
            // The limit stops new entries only; a point already in the list can still be switched
            // when the list is full. Entries with bUse false count towards the size.
            if (!bKnown && vecMarks.size() >= PointsListsModelC::MAX_JOB_POINT_MARKS)
            {
                UTL_ASSERT_TEXT("false");
            }
            else if (!bKnown)
            {
                vecMarks.push_back({oPoint.m_strId, oPoint.m_ulUniqueId, true});
            }
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return;
    }
    m_pPointListDlg->GetListCtrl()->Redraw(0);
}

void PointsFromJobControllerC::OnShiftF5Pressed()
{
    GUI::BusyScopeC oBusy(1);
    if (m_pModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return;
    }
    std::vector<JobPointEntryC>& vecMarks = m_pModel->GetJobPointSelection();
    // Both turns start by emptying the list. Marking all can therefore append without searching
    // for entries already there.
    vecMarks.clear();
    ABL::PointListIteratorC* poPointListItr = m_pPointListDlg->GetListCtrl()->GetJobIterator();
    if (m_bSelectAll && poPointListItr != nullptr && !poPointListItr->IsEmpty())
    {
        try
        {
            ODM::DbTransactionC oTransaction;
            oTransaction.Begin(0, 0);
            ODM::DbPointS oPoint;
            // The walk below moves the list's own iterator, so the highlighted point is remembered
            // in order to return to it.
            const ODM::DbObjectC oHighlighted = poPointListItr->GetCurrentPointRef();
            poPointListItr->First();
            // The list is known not to be empty, so the first point is read before any step. The
            // size is tested before Advance, which ends the walk at the limit without a further
            // step.
            do
            {
                if (poPointListItr->GetCurrentObject(oPoint))
                {
                    vecMarks.push_back({oPoint.m_strId, oPoint.m_ulUniqueId, true});
                }
            } while (vecMarks.size() < PointsListsModelC::MAX_JOB_POINT_MARKS && poPointListItr->Advance());
            // Goes back to the highlighted point by stepping from the start; if it is not met, the
            // walk ends when Advance returns false.
            poPointListItr->First();
            while (!(poPointListItr->GetCurrentPointRef() == oHighlighted) && poPointListItr->Advance())
            {
            }
            oTransaction.Commit();
        }
        catch (const ODM::DbErrorC& oError)
        {
            ABL::ReportDbError(oError, true);
        }
    }
    // Turned only after the branch above has read it; SetFunctionKeys then shows the new label.
    m_bSelectAll = !m_bSelectAll;
    m_pPointListDlg->GetListCtrl()->Redraw(0);
    SetFunctionKeys();
}
} // namespace SOA
