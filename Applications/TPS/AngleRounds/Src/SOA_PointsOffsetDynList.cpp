/*
 * Fills the table of computed points, one row per call of FillRow. The values are worked out from
 * the sets model each time a row is filled and are not kept here, so a refresh shows the model's
 * present state.
 */
#include "SOA_PointsOffsetDynList.h"

#include "GUI/EditDistanceCtrlC.h"
#include "SOA_PointsOffsetPageC.h"
#include "SOA_ResultDynList.h"
#include "SOA_ResultListIteratorC.h"
#include "SOA_ResultTexts.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

namespace SOA
{
PointsOffsetDynList::PointsOffsetDynList(SetsModelC* poSetsModel) { SetModel(poSetsModel); }

GUI::ListIteratorC* PointsOffsetDynList::CreateIterator()
{
    m_pPointsOffsetIterator = new ResultListIteratorC(dynamic_cast<SetsModelC*>(GetModel()));
    return m_pPointsOffsetIterator;
}

bool PointsOffsetDynList::FillRow(short nRowIndex, GUI::ListMultiColCtrlC&)
{
    auto* poModel = dynamic_cast<SetsModelC*>(GetModel());
    if (dynamic_cast<ResultListIteratorC*>(GetListIterator()) == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    using Page = PointsOffsetPageC;
    // The target comes from the model's current target, not from nRowIndex, which only says where
    // the cells go.
    const unsigned short unTarget = poModel->GetCurrentTarget();
    SetCellText(Page::C_PointID, nRowIndex, poModel->GetTargetId(0));
    double adValues[5] = {};
    bool bComputed = false;
    // A position needs a target whose angle and distance are both in use and which is not removed.
    // Otherwise bComputed stays false and the five value cells get the empty text.
    if (poModel->GetAngleUse(LIST_Target, unTarget) && poModel->IsDistUsed(LIST_Target, unTarget) &&
        !poModel->IsRemoved(LIST_Target, unTarget))
    {
        double dCorr = 0.0;
        StringC strRefId;
        if (poModel->GetUseOrientationCorrection() && !poModel->ComputeOrientationCorrection(dCorr, strRefId))
        {
            // Discards whatever a failed call may have left in dCorr, so the position is computed
            // without a correction.
            dCorr = 0.0;
        }
        bComputed = poModel->ComputeTargetPosition(unTarget, dCorr, adValues[0], adValues[1], adValues[2], adValues[3],
                                                   adValues[4]);
    }
    // The order must match adValues: index 0 is the east difference, index 4 the height.
    const short anColumns[] = {Page::C_DeltEast, Page::C_DeltNorth, Page::C_East, Page::C_North, Page::C_Height};
    for (size_t n = 0; n < 5; ++n)
    {
        SetCellText(anColumns[n], nRowIndex,
                    bComputed ? GUI::EditDistanceCtrlC::Value2String(adValues[n], true) : ResultDynList::EmptyText());
    }
    // A target without a position shows No even when its m_bComputePoint is true, which is its
    // initial value.
    const bool bAccepted = bComputed && poModel->GetTarget(unTarget)->m_bComputePoint;
    if (!SetCellText(Page::C_ACCEPT, nRowIndex,
                     StringC(0, bAccepted ? ResultTexts::V_YES_TOK : ResultTexts::V_NO_TOK)))
    {
        UTL_ASSERT_TEXT("poRow->SetItemText( (short)PointsOffsetPageC::C_ACCEPT, StringC(0, V_YES_TOK))");
    }
    return true;
}
} // namespace SOA
