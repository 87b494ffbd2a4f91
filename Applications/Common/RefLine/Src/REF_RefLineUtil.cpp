/*
 * Answers what kind of work a task is and holds the shared comparisons, terrain heights, shift
 * notice, slope values and record number. The task predicates all read one table, so a task's kind
 * is set in a single place. UpdateSlopeItems reads the line differences from the model and writes
 * its results back as items, so those differences must be set before it runs.
 */
#include "REF_RefLineUtil.h"

#include "REF_ConfigModel.h"
#include "REF_RefLineModel.h"

#include "GMP/Point3DC.h"
#include "GMP/TerrainModelC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/AppC.h"
#include "SensorData/PositionC.h"
#include "UTL/Report.h"

#include <cmath>

namespace REF
{
namespace
{
constexpr double TOLERANCE = 1e-10;
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TXT_SHIFTS_APPLIED = 335;

struct TaskKindS
{
    bool m_bSegment;
    bool m_bSlope;
    bool m_bStake;
};

// An unknown task is reported once, wherever it is asked about, and is of no kind.
TaskKindS KindOfTask(long lTask)
{
    // Each row gives segment, slope and stake in that order: the grid stake-out is {true, false,
    // true}, a segment and stake task without a slope.
    switch (lTask)
    {
    case ConfigModelC::TSK_MEAS_TO_LINE: return {false, false, false};
    case ConfigModelC::TSK_STAKE_TO_LINE: return {false, false, true};
    case ConfigModelC::TSK_GRIDSTAKE_LINE: return {true, false, true};
    case ConfigModelC::TSK_MEAS_LINE_SLOPE: return {false, true, false};
    case ConfigModelC::TSK_MEAS_SEGMENT: return {true, false, false};
    case ConfigModelC::TSK_MEAS_SEGMENT_SLOPE: return {true, true, false};
    case ConfigModelC::TSK_STAKE_LINE_SLOPE: return {false, true, true};
    case ConfigModelC::TSK_STAKE_SEGMENT: return {true, false, true};
    case ConfigModelC::TSK_STAKE_SEGMENT_SLOPE: return {true, true, true};
    case ConfigModelC::TSK_STAKE_QUICKLINE: return {false, false, true};
    case ConfigModelC::TSK_MEAS_QUICKLINE: return {false, false, false};
    default: UTL_ASSERT_TEXT("false"); return {false, false, false};
    }
}

bool IsShift(const OptionalDoubleC& oValue)
{
    return oValue.m_bValid && std::fabs(oValue.m_dValue) >= TOLERANCE;
}
} // namespace

bool IsSegmentTask(long lTask)
{
    return KindOfTask(lTask).m_bSegment;
}

bool IsSlopeTask(long lTask)
{
    return KindOfTask(lTask).m_bSlope;
}

bool IsStakeTask(long lTask)
{
    return KindOfTask(lTask).m_bStake;
}

bool IsNearlyZero(double dValue)
{
    return std::fabs(dValue) < TOLERANCE;
}

bool IsNearlyEqual(double dA, double dB)
{
    if (GMP::IsUndefined(dA) || GMP::IsUndefined(dB))
    {
        return false;
    }
    return std::fabs(dA - dB) < TOLERANCE;
}

// Both ends count as inside, widened by the tolerance: 5 lies between 10 and 0 through the second
// branch. Equal bounds leave a single point.
bool IsBetween(double dValue, double dA, double dB)
{
    if (dB > dA)
    {
        return dValue + TOLERANCE >= dA && dB + TOLERANCE >= dValue;
    }
    if (dA > dB)
    {
        return dValue + TOLERANCE >= dB && dA + TOLERANCE >= dValue;
    }
    return IsNearlyEqual(dValue, dA);
}

bool ApplyTerrainHeight(const GMP::RefCountPtrC<GMP::TerrainModelC>& spTerrain, SensorData::PositionC& oPosition)
{
    bool bFound = false;
    double dHeight = 0.0;
    if (spTerrain)
    {
        const GMP::Point3DC oPlan(oPosition.GetEast(), oPosition.GetNorth(), 0.0);
        bFound = spTerrain->GetHeight(oPlan, dHeight) >= 0;
    }
    // Height and kind are written on failure too, so the position does not keep an earlier height;
    // a negative result from GetHeight counts as not found.
    oPosition.SetHeight(bFound ? dHeight : 0.0);
    oPosition.SetHeightKind(bFound ? SensorData::PositionC::HK_Orthometric : SensorData::PositionC::HK_None);
    return bFound;
}

void ShowShiftsNotice(RefLineModelC* poModel)
{
    if (poModel == nullptr || !poModel->GetApplyShifts())
    {
        return;
    }
    // An empty shift or one below 1e-10 is no shift, so applying zero shifts shows nothing.
    if (IsShift(poModel->GetItemValue(RefLineModelC::MI_LEFTRIGHT_SHIFT)) ||
        IsShift(poModel->GetItemValue(RefLineModelC::MI_VERTICAL_SHIFT)))
    {
        GUI::AppC::ShowStatusText(StringC(REFLINE_TEXTS, TXT_SHIFTS_APPLIED));
    }
}
long GetLineUseNumber(const RefLineModelC& oModel)
{
    constexpr long USE_FACTOR = 1000;
    long lLineId = 0;
    long lSegment = 0;
    oModel.GetItemVal(RefLineModelC::MI_LINE_INDEX, lLineId);
    if (IsSegmentTask(oModel.GetTask()))
    {
        oModel.GetItemVal(RefLineModelC::MI_SEGMENT_INDEX, lSegment);
    }
    return (lLineId * USE_FACTOR + oModel.GetTask()) * USE_FACTOR + lSegment;
}

void UpdateSlopeItems(RefLineModelC& oModel)
{
    // Undefined, infinite and not-a-number results become empty; the arithmetic below may run on
    // empty inputs because its result is then dropped here.
    auto fnOptional = [](bool bValid, double dValue) {
        return bValid && !GMP::IsUndefined(dValue) && std::isfinite(dValue) ? OptionalDoubleC{true, dValue}
                                                                             : OptionalDoubleC();
    };
    const OptionalDoubleC oDh = oModel.GetItemValue(RefLineModelC::MI_LINE_HEIGHT_DIFF);
    const OptionalDoubleC oOffset = oModel.GetItemValue(RefLineModelC::MI_LINE_OFFSET);
    const OptionalDoubleC oDv = fnOptional(oDh.m_bValid, oDh.m_dValue - oModel.GetSlopeHingeVtOffset());
    const OptionalDoubleC oDho = fnOptional(oOffset.m_bValid, oOffset.m_dValue - oModel.GetSlopeHingeHzOffset());
    // The slope's values need both the height difference and the offset.
    const bool bBoth = oDh.m_bValid && oOffset.m_bValid;
    // With height difference 1.5, offset 3 and hinge offsets of 0.5 vertical and 1 horizontal, the
    // position is 1 above and 2 beside the hinge, and the complement is atan2(1, 2), about 0.464
    // rad. Straight above or below the hinge the ratio is emptied.
    if (bBoth && !IsNearlyZero(oDho.m_dValue))
    {
        oModel.SetSlopeRatioMeasComplement(
            OptionalDoubleC{true, std::atan2(std::fabs(oDv.m_dValue), std::fabs(oDho.m_dValue))});
    }
    else
    {
        oModel.SetSlopeRatioMeas(OptionalDoubleC());
    }
    // The rise of the defined slope from the hinge to the position's offset. At 1 above the hinge
    // a rise of 1 leaves a height difference of 0; types 1 and 2 turn the sign and give 2.
    double dRise = std::tan(oModel.GetSlopeRatioDefinedComplement()) * oDho.m_dValue;
    if (oModel.GetSlopeType() == 1 || oModel.GetSlopeType() == 2)
    {
        dRise = -dRise;
    }
    oModel.SetItemValue(RefLineModelC::MI_SLOPE_HEIGHT_DIFF, fnOptional(bBoth, oDv.m_dValue - dRise));
    oModel.SetItemValue(RefLineModelC::MI_SLOPE_DIST_HINGE, fnOptional(bBoth, std::hypot(oDv.m_dValue, oDho.m_dValue)));
    oModel.SetItemValue(RefLineModelC::MI_SLOPE_DIST_LINE, fnOptional(bBoth, std::hypot(oDh.m_dValue, oOffset.m_dValue)));
    oModel.SetItemValue(RefLineModelC::MI_MEAS_HT_DIFF_TO_HINGE, oDv);
    oModel.SetItemValue(RefLineModelC::MI_MEAS_OFFSET_TO_HINGE, oDho);
}
} // namespace REF
