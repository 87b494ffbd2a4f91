/*
 * Writes the rows of the result table from the sets model. A row is read from the model's current
 * set and target, so these must already stand on the row's element when FillRow runs; the row
 * index only says where the text goes. The view mode picks the filler, and the filler fetches its
 * values into variables preset to -1.0. Each value then goes with a flag to the angle or distance
 * cell writer, which shows either the formatted value or the placeholder.
 */
#include "SOA_ResultDynList.h"

#include "GUI/EditAngleCtrlC.h"
#include "GUI/EditDistanceCtrlC.h"
#include "MAT/Angle.h"
#include "SOA_ResultListIteratorC.h"
#include "SOA_ResultTexts.h"
#include "SOA_SetsModel.h"
#include "SOA_ViewResultDialogC.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr double PI = 3.1415926535897932384626433832795;
using Dlg = ViewResultDialogC;
} // namespace

ResultDynList::ResultDynList(SetsModelC* poSetsModel)
{
    // A refused model is only reported and the table still comes into being; FillRow checks the
    // model again before it uses it.
    if (!SetModel(poSetsModel))
    {
        UTL_ASSERT_TEXT("ResultDynList::SetModel(poSetsModel)");
    }
}

GUI::ListIteratorC* ResultDynList::CreateIterator()
{
    // The iterator gets the table's own model. Its moves thus change the same current set and
    // target that the row fillers read; with another model every row would show the same element.
    m_pResultListIterator = new ResultListIteratorC(dynamic_cast<SetsModelC*>(GetModel()));
    return m_pResultListIterator;
}

void ResultDynList::SetCell(short nColumn, short nRow, const StringC& strText)
{
    // A cell that cannot be written is reported and skipped: the remaining cells are still filled
    // and FillRow still returns true.
    if (!SetCellText(nColumn, nRow, strText))
    {
        UTL_ASSERT_TEXT("poRow->SetItemText(nColumn, strText)");
    }
}

// The value is formatted only when bHas is true, so a caller may pass the -1.0 preset, or a
// difference made from it, as long as the flag is false.
void ResultDynList::SetAngleCell(short nColumn, short nRow, bool bHas, double dValue)
{
    SetCell(nColumn, nRow, bHas ? GUI::EditAngleCtrlC::Value2String(dValue, -1, true) : EmptyText());
}

void ResultDynList::SetDistCell(short nColumn, short nRow, bool bHas, double dValue)
{
    SetCell(nColumn, nRow, bHas ? GUI::EditDistanceCtrlC::Value2String(dValue, true) : EmptyText());
}

bool ResultDynList::FillRow(short nRowIndex, GUI::ListMultiColCtrlC&)
{
    auto* poModel = dynamic_cast<SetsModelC*>(GetModel());
    // The iterator is tested here because the two set fillers call GetElementStr on it without a
    // test of their own.
    if (dynamic_cast<ResultListIteratorC*>(GetListIterator()) == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The iterator also walks targets for modes 6 and 7, but this table has no filler for them:
    // they end in the default branch, which reports and leaves the row unwritten.
    switch (poModel->GetViewMode())
    {
    case 0: FillAngleSetRow(*poModel, nRowIndex); break;
    case 1: FillAngleTargetRow(*poModel, nRowIndex); break;
    case 2: FillDistSetRow(*poModel, nRowIndex); break;
    case 3: FillDistTargetRow(*poModel, nRowIndex); break;
    case 4:
    case 5: FillStdDevRow(*poModel, nRowIndex); break;
    default: UTL_ASSERT_TEXT("false"); return false;
    }
    return true;
}

// The use of a set or target: the placeholder for one removed, else no or yes.
static StringC UseText(bool bRemoved, bool bUsed)
{
    if (bRemoved)
    {
        return ResultDynList::EmptyText();
    }
    return StringC(0, bUsed ? ResultTexts::V_YES_TOK : ResultTexts::V_NO_TOK);
}

void ResultDynList::FillAngleSetRow(SetsModelC& oModel, short nRow)
{
    const unsigned short unSet = oModel.GetCurrentSet();
    SetCell(Dlg::COL_SetNumber, nRow, GetListIterator()->GetElementStr());
    const bool bRemoved = oModel.IsRemoved(LIST_Set, unSet);
    // Each question depends on the one before: a removed set is not asked for its use, and an
    // unused one not for its residuals. Both flags then stay false and the two residual cells show
    // the placeholder.
    const bool bUsed = !bRemoved && oModel.GetAngleUse(LIST_Set, unSet);
    SetCell(Dlg::COL_Use, nRow, UseText(bRemoved, bUsed));
    double dHz = -1.0;
    double dV = -1.0;
    const bool bHz = bUsed && oModel.GetSetResidualStat(dHz, OBS_HorizAngle, unSet);
    const bool bV = bUsed && oModel.GetSetResidualStat(dV, OBS_VertAngle, unSet);
    SetAngleCell(Dlg::COL_SumHzResidual, nRow, bHz, dHz);
    SetAngleCell(Dlg::COL_SumVResidual, nRow, bV, dV);
}

void ResultDynList::FillAngleTargetRow(SetsModelC& oModel, short nRow)
{
    const unsigned short unTarget = oModel.GetCurrentTarget();
    const unsigned short unSet = oModel.GetCurrentSet();
    // Number 0 asks for the id of the current target; targets themselves are numbered from 1.
    SetCell(Dlg::COL_TargetId, nRow, oModel.GetTargetId(0));
    const bool bRemoved = oModel.IsRemoved(LIST_Target, unTarget);
    if (bRemoved || !oModel.GetAngleUse(LIST_Target, unTarget))
    {
        SetCell(Dlg::COL_Use, nRow, UseText(bRemoved, false));
        // These are all the value columns that the normal path fills, so the early return leaves
        // no cell of the row unwritten. A column added below belongs in this list too.
        for (const short nColumn : {Dlg::COL_HzResidual, Dlg::COL_VResidual, Dlg::COL_HzAvg, Dlg::COL_VAvg,
                                    Dlg::COL_HzMean, Dlg::COL_VMean})
        {
            SetCell(nColumn, nRow, EmptyText());
        }
        return;
    }
    SetCell(Dlg::COL_Use, nRow, StringC(0, ResultTexts::V_YES_TOK));
    double dAvg = -1.0;
    double dValue = -1.0;
    double dRef = -1.0;
    // The results of these two calls are not looked at: a value that is still negative afterwards
    // counts as missing in the tests below.
    oModel.GetAvg(dAvg, OBS_HorizAngle, unTarget);
    oModel.GetHorizAngle(dValue, unTarget, unSet);
    const bool bRef = oModel.GetSetReference(dRef, unSet);
    // The reading is reduced by the set's reference direction before it is compared with the
    // average. The difference can be off by a full turn near zero: average 0.01, reading 6.28 and
    // reference 0 give -6.27, which brought into the range -PI to PI is about 0.013. With a value
    // missing the result is meaningless, and the flag on the next line hides it.
    double dResidual = dAvg - (dValue - dRef);
    MAT::AdjustAngle(dResidual, -PI, PI);
    SetAngleCell(Dlg::COL_HzResidual, nRow, dAvg >= 0.0 && dValue >= 0.0 && bRef, dResidual);
    SetAngleCell(Dlg::COL_HzAvg, nRow, dAvg >= 0.0, dAvg);
    // The mean column shows the direction as the model gives it, without the reference taken off.
    SetAngleCell(Dlg::COL_HzMean, nRow, dValue >= 0.0, dValue);
    // Both variables are used again for the vertical angle. Without the reset, a failed call below
    // could leave the horizontal values in place, and they would pass the tests for >= 0 as
    // vertical ones.
    dAvg = -1.0;
    dValue = -1.0;
    if (!oModel.GetAvg(dAvg, OBS_VertAngle, unTarget))
    {
        UTL_ASSERT_TEXT("poSetsModel->GetAvg(dAvg, OBS_VertAngle)");
    }
    if (!oModel.GetVertAngle(dValue, unTarget, unSet))
    {
        UTL_ASSERT_TEXT("poSetsModel->GetVertAngle(dValue)");
    }
    // A vertical residual is the plain difference: both angles lie within half a turn.
    SetAngleCell(Dlg::COL_VResidual, nRow, dAvg >= 0.0 && dValue >= 0.0, dAvg - dValue);
    SetAngleCell(Dlg::COL_VAvg, nRow, dAvg >= 0.0, dAvg);
    SetAngleCell(Dlg::COL_VMean, nRow, dValue >= 0.0, dValue);
}

void ResultDynList::FillDistSetRow(SetsModelC& oModel, short nRow)
{
    const unsigned short unSet = oModel.GetCurrentSet();
    SetCell(Dlg::COL_SetNumber, nRow, GetListIterator()->GetElementStr());
    const bool bRemoved = oModel.IsRemoved(LIST_Set, unSet);
    const bool bUsed = !bRemoved && oModel.IsDistUsed(LIST_Set, unSet);
    SetCell(Dlg::COL_Use, nRow, UseText(bRemoved, bUsed));
    double dMax = -1.0;
    // In this view the residual column holds the largest residual of the whole set, while the
    // target view puts the residual of one target there.
    const bool bMax = bUsed && oModel.GetSetMaxResidual(dMax, unSet);
    SetDistCell(Dlg::COL_DistResidual, nRow, bMax, dMax);
}

void ResultDynList::FillDistTargetRow(SetsModelC& oModel, short nRow)
{
    const unsigned short unTarget = oModel.GetCurrentTarget();
    const unsigned short unSet = oModel.GetCurrentSet();
    SetCell(Dlg::COL_TargetId, nRow, oModel.GetTargetId(0));
    const bool bRemoved = oModel.IsRemoved(LIST_Target, unTarget);
    if (bRemoved || !oModel.IsDistUsed(LIST_Target, unTarget))
    {
        if (!bRemoved || !oModel.HasDistance(unTarget))
        {
            SetCell(Dlg::COL_Use, nRow, StringC(0, ResultTexts::V_NO_TOK));
        }
        for (const short nColumn : {Dlg::COL_DistResidual, Dlg::COL_DistAvg, Dlg::COL_DistMean})
        {
            SetCell(nColumn, nRow, EmptyText());
        }
        return;
    }
    double dValue = -1.0;
    double dAvg = -1.0;
    // The average is asked for only when the set has a distance to the target. With a distance of
    // 25.310 and no average, the mean cell shows 25.310, the residual and average cells show the
    // placeholder and the use is no. With an average of 25.312 the residual is 0.002, average
    // minus measured.
    const bool bBoth = oModel.GetSlopeDist(dValue, unTarget, unSet) && oModel.GetAvg(dAvg, OBS_SlopeDist, unTarget);
    SetDistCell(Dlg::COL_DistResidual, nRow, dAvg >= 0.0 && dValue >= 0.0, dAvg - dValue);
    SetDistCell(Dlg::COL_DistAvg, nRow, dAvg >= 0.0 && bBoth, dAvg);
    SetDistCell(Dlg::COL_DistMean, nRow, dValue >= 0.0, dValue);
    SetCell(Dlg::COL_Use, nRow, StringC(0, bBoth ? ResultTexts::V_YES_TOK : ResultTexts::V_NO_TOK));
}

// Unlike the other target rows, this one neither asks whether the target is removed or used nor
// writes a use column; what the model can deliver decides alone.
void ResultDynList::FillStdDevRow(SetsModelC& oModel, short nRow)
{
    const unsigned short unTarget = oModel.GetCurrentTarget();
    SetCell(Dlg::COL_TargetId, nRow, oModel.GetTargetId(0));
    // Each entry ties an observation kind to its deviation and average columns, so a further kind
    // needs only an entry here and the right choice of formatter in the loop.
    const struct
    {
        short nStdDevColumn;
        short nAvgColumn;
        int eKind;
    } aColumns[] = {{Dlg::COL_StdDevHz, Dlg::COL_HzAvg, OBS_HorizAngle},
                    {Dlg::COL_StdDevV, Dlg::COL_VAvg, OBS_VertAngle},
                    {Dlg::COL_StdDevDist, Dlg::COL_DistAvg, OBS_SlopeDist}};
    for (const auto& oColumns : aColumns)
    {
        double dStdDev = -1.0;
        double dAvg = -1.0;
        const bool bStdDev = oModel.GetTargetStdDev(dStdDev, oColumns.eKind, unTarget);
        // An average must be both delivered and not negative, whereas a deviation is shown on the
        // model's word alone.
        const bool bAvg = oModel.GetAvg(dAvg, oColumns.eKind, unTarget) && dAvg >= 0.0;
        if (oColumns.eKind == OBS_SlopeDist)
        {
            SetDistCell(oColumns.nStdDevColumn, nRow, bStdDev, dStdDev);
            SetDistCell(oColumns.nAvgColumn, nRow, bAvg, dAvg);
        }
        else
        {
            SetAngleCell(oColumns.nStdDevColumn, nRow, bStdDev, dStdDev);
            SetAngleCell(oColumns.nAvgColumn, nRow, bAvg, dAvg);
        }
    }
}
} // namespace SOA
