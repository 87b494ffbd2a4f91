// The reference-line result of a staked point: the design it was staked to, where it was
// staked against the line and both positions, beside the framework's own stake-out result.
#include "REF_RefStakeoutController.h"

#include "REF_ConfigModel.h"
#include "REF_DbStakeoutResultAccessor.h"
#include "REF_RefLineModel.h"
#include "REF_RefLineUtil.h"
#include "REF_StakeoutModel.h"

#include "ABL/GpsSurveyModelAccessorI.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/SurveyModelC.h"
#include "SAO_SaoModel.h"
#include "SAO_StakeResultsTabbedController.h"
#include "STO_StakeoutController.h"
#include "UTL/Report.h"

#include <cmath>

namespace REF
{
namespace
{
constexpr long STAKE_APPL_ID = 10012;

// Calls the writer only for a value that is flagged valid, is not the undefined marker and is
// finite. Otherwise the field is not written at all, so a missing value cannot be mistaken for a
// measured 0.
template <typename FnT>
void WriteValid(const OptionalDoubleC& oValue, FnT fnWrite)
{
    if (oValue.m_bValid && !GMP::IsUndefined(oValue.m_dValue) && std::isfinite(oValue.m_dValue))
    {
        fnWrite(oValue.m_dValue);
    }
}
} // namespace

// Writes the framework's result first and then adds the reference-line values to the same point,
// all under one guard. Each early return leaves the guard uncommitted and the kept result null.
bool RefStakeoutControllerC::StoreStakeoutResult(const ODM::DbObjectC& oPoint)
{
    // Cleared before any check, so that after a failed store ShowStakeResults cannot show the
    // point before.
    m_oStoredResult = ODM::DbGenericResultC();
    if (oPoint.IsNull())
    {
        return false;
    }
    STO::StakeoutControllerC* poController = GetStakeoutController();
    StakeoutModelC* poStake = GetStakeoutModel();
    auto* poPositions = dynamic_cast<ABL::SurveyModelPositionI*>(GetSurveyModel());
    if (poController == nullptr || poStake == nullptr || poPositions == nullptr || m_poRefLineModel == nullptr)
    {
        return false;
    }
    // Inside the caller's transaction of the point: a job error leaves none of the point's
    // records, and the point goes with them.
    ABL::DbTransactionGuardC oTransaction(1, 0);
    // The framework's own result must succeed before the line's values are attached; on failure
    // the function ends without a commit.
    if (!poController->StorePointResult(oPoint))
    {
        return false;
    }
    RefLineModelC& oModel = *m_poRefLineModel;
    const bool bSlope = IsSlopeTask(oModel.GetTask());
    ACS::DbStakeoutResultAccessorC oResult;
    oResult.Attach(oPoint);
    long lType = 0;
    oModel.GetItemVal(RefLineModelC::MI_DESIGN_POINT_TYPE, lType);
    oResult.SetDesignPointType(lType, false);
    // Reset between the two reads, so that a vertical type that cannot be read is stored as 0 and
    // not as the horizontal type read before.
    lType = 0;
    oModel.GetItemVal(RefLineModelC::MI_DESIGN_POINT_VERT_TYPE, lType);
    oResult.SetDesignPointType(lType, true);
    WriteValid(poStake->GetDefinedOffset(), [&](double d) { oResult.SetDesignOffset(d); });
    WriteValid(poStake->GetDefinedDistAlongLine(), [&](double d) { oResult.SetDesignDistStart(d); });
    WriteValid(poStake->GetDefinedDistToEnd(), [&](double d) { oResult.SetDesignDistEnd(d); });
    WriteValid(poStake->GetDesignHtOffset(), [&](double d) { oResult.SetDesignHtOffset(d); });
    // The chainages as the model holds them last; one never computed is left out, not
    // stored as chainage 0.
    WriteValid(oModel.GetItemValue(RefLineModelC::MI_DEFINED_CHAINAGE), [&](double d) { oResult.SetChainage(d, true); });
    WriteValid(oModel.GetItemValue(RefLineModelC::MI_CHAINAGE), [&](double d) { oResult.SetChainage(d, false); });
    const OptionalDoubleC oOffset = poStake->GetLineOffset();
    WriteValid(oOffset, [&](double d) { oResult.SetStakedOffset(d); });
    if (bSlope)
    {
        // The staked offset is counted from the line, the stored value from the hinge: an offset
        // of 5.0 with the hinge at 3.0 gives 2.0.
        WriteValid(oOffset, [&](double d) { oResult.SetMeasuredHDHing(d - oModel.GetSlopeHingeHzOffset()); });
    }
    WriteValid(poStake->GetStakedDistStart(), [&](double d) { oResult.SetStakedDistStart(d); });
    WriteValid(poStake->GetStakedDistEnd(), [&](double d) { oResult.SetStakedDistEnd(d); });
    const OptionalDoubleC oDelta = poStake->GetDeltaHeight();
    WriteValid(oDelta, [&](double d) { oResult.SetDeltaHt(d); });
    // The same difference with its sign turned: a height difference of 0.15 is stored as a staked
    // height offset of -0.15. Both must come from the one value or the record contradicts itself.
    WriteValid(oDelta, [&](double d) { oResult.SetStakedHtOffset(-d); });
    if (bSlope)
    {
        // The height difference to the hinge is stored only while the point's own height
        // difference is valid, whatever the model still holds for the hinge.
        if (oDelta.m_bValid)
        {
            WriteValid(oModel.GetItemValue(RefLineModelC::MI_MEAS_HT_DIFF_TO_HINGE),
                       [&](double d) { oResult.SetMeasHtDiffHing(d); });
        }
        WriteValid(oModel.GetSlopeRatioMeasComplement(), [&](double d) { oResult.SetMeasuredSlope(d); });
        oResult.SetDesignSlope(oModel.GetSlopeRatioDefinedComplement());
        oResult.SetDesignHingeH(oModel.GetSlopeHingeHzOffset());
        oResult.SetDesignHingeV(oModel.GetSlopeHingeVtOffset());
        WriteValid(oModel.GetSlopeDistHinge(), [&](double d) { oResult.SetMeasuredSDHing(d); });
        // One value fills both the slope's height difference and its cut or fill, so the two agree
        // or are both absent.
        WriteValid(*oModel.GetDataBlock(), [&](double d) {
            oResult.SetDeltaHtSlope(d);
            oResult.SetSlopeCutFill(d);
        });
    }
    WriteValid(poStake->GetDeltaHtStart(), [&](double d) { oResult.SetDeltaHtStart(d); });
    oResult.SetEast(oModel.GetItemValue(RefLineModelC::MI_DESIGN_EASTING).m_dValue, true);
    oResult.SetNorth(oModel.GetItemValue(RefLineModelC::MI_DESIGN_NORTHING).m_dValue, true);
    WriteValid(poStake->GetDefinedHeight(), [&](double d) { oResult.SetRefOrthoHeight(d); });
    // The cast gives null when the survey model has no GPS accessor, so the position is then
    // stored without one.
    oResult.SetMeasuredPosition(poPositions->GetPositionRecord(), *oModel.GetGridConverter(),
                                dynamic_cast<const ABL::GpsSurveyModelAccessorI*>(poPositions));
    SAO::SaoModelC::WriteAnnotation(oPoint, STAKE_APPL_ID);
    oResult.SetBasePoint(oModel.GetBasePoint());
    oTransaction.Commit();
    // Kept only after the commit, so a commit that throws leaves nothing for ShowStakeResults to
    // open.
    m_oStoredResult = *oResult.GetResult();
    return true;
}

// Opens the results view for the point stored last. False means that no view was opened, whether
// by choice or by failure, and the caller has to carry on by itself.
bool RefStakeoutControllerC::ShowStakeResults()
{
    STO::StakeoutControllerC* poController = GetStakeoutController();
    const StakeoutModelC* poStake = GetStakeoutModel();
    const ConfigModelC* poConfig = GetConfigModel();
    if (poController == nullptr || poStake == nullptr || poConfig == nullptr || m_oStoredResult.IsNull())
    {
        return false;
    }
    // Shown once: a later call without a new store has nothing to show.
    const ODM::DbGenericResultC oStored = m_oStoredResult;
    // Cleared before the option is looked at, so a result skipped for a grid or by the option is
    // used up too and does not turn up later. The local copy serves the rest of the function.
    m_oStoredResult = ODM::DbGenericResultC();
    // General option 4 (0 = yes) skips the results view.
    if (poStake->IsGridStake() || poConfig->GetGeneralFlag4() == 0)
    {
        return false;
    }
    // A results controller left from an earlier point is given the new key instead of a second
    // controller being added under the same id.
    if (auto* poResults = dynamic_cast<SAO::SaoStakeResultsTabbedControllerC*>(poController->GetController(CTL_Results)))
    {
        poResults->SetResultKey(oStored);
    }
    else if (!poController->AddController(CTL_Results,
                                          new SAO::SaoStakeResultsTabbedControllerC(m_poRefLineModel, oStored, nullptr)))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Results, pCtrl)");
        return false;
    }
    // Reached with either the reused or the new controller, which must be registered before it can
    // be made active.
    if (!poController->SetActiveController(CTL_Results, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Results, true)");
        return false;
    }
    return true;
}
} // namespace REF
