/*
 * Turns the model's set counts into the cells of the summary table. CreateIterator supplies the
 * iterator the list walks with, and FillRow insists on that iterator type before it fills
 * anything. The row index only says where the text goes: the counts are those of the model's
 * current target, which must match the row being filled.
 */
#include "SOA_MeasureSummaryDynList.h"

#include "SOA_MeasuredSummaryTableDialogC.h"
#include "SOA_ResultListIteratorC.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

namespace SOA
{
MeasureSummaryDynList::MeasureSummaryDynList(SetsModelC* poSetsModel) { SetModel(poSetsModel); }

GUI::ListIteratorC* MeasureSummaryDynList::CreateIterator()
{
    m_pMeasureSummaryIterator = new ResultListIteratorC(dynamic_cast<SetsModelC*>(GetModel()));
    return m_pMeasureSummaryIterator;
}

bool MeasureSummaryDynList::FillRow(short nRowIndex, GUI::ListMultiColCtrlC&)
{
    const auto* poModel = dynamic_cast<SetsModelC*>(GetModel());
    if (dynamic_cast<ResultListIteratorC*>(GetListIterator()) == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const unsigned nSets = poModel->GetSetCount(SK_All);
    unsigned short unMeasured = 0;
    unsigned short unInTolerance = 0;
    // Without counts for the current target the row is refused; unlike a missing model, this
    // raises no assertion.
    if (!poModel->GetMeasuredSetCount(poModel->GetCurrentTarget(), unMeasured, unInTolerance))
    {
        return false;
    }
    using Dlg = MeasuredSummaryTableDialogC;
    // Each count is set against the number of all sets: with 5 sets, 3 measuring the target and 2
    // of those within tolerance, the cells read 3/5 and 2/5, not 2/3.
    const struct
    {
        short nColumn;
        StringC strText;
    } aCells[] = {
        {Dlg::C_Point, poModel->GetTargetId(0)},
        {Dlg::C_MeasuredSets, StringC::Format(L"%u/%u", static_cast<unsigned>(unMeasured), nSets)},
        {Dlg::C_WithinTol, StringC::Format(L"%u/%u", static_cast<unsigned>(unInTolerance), nSets)},
        {Dlg::C_CompletedSets, StringC::Format(L"%u/%u", static_cast<unsigned>(poModel->GetCompleteSetCount()), nSets)},
    };
    // A cell that can't be set is reported, but the row still counts as filled.
    for (const auto& oCell : aCells)
    {
        if (!SetCellText(oCell.nColumn, nRowIndex, oCell.strText))
        {
            UTL_ASSERT_TEXT("poRow->SetItemText( nColumn, strTemp )");
        }
    }
    return true;
}
} // namespace SOA
