/*
 * Computes a new station for the instrument from targets with known coordinates and applies it
 * when both standard deviations are below the limit. SetMeasurement prepares the slots, AddTarget
 * fills them one by one, and Compute solves once all are filled. An applied station empties the
 * slots; a rejected solution keeps them and notes the target with the largest distance residual,
 * which the next AddTarget replaces, so that Compute can be tried again. Result codes go out over
 * the link.
 */
#include "FFX_TPS_CalcResection.h"

#include "FFX_TPS_Application.h"
#include "FFX_TPS_ComInterface.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

#include <cmath>

namespace FFX::TPS
{
namespace
{
constexpr UTL::LogLevelE nLOG_LEVEL = UTL::LOG_Debug;
// The free station's fixed options: two dimensions, no scale, one orientation, no height.
constexpr std::array<int, 4> anFREE_STATION_OPTIONS = {3, 0, 1, 1};
} // namespace

CalcResectionC::CalcResectionC() = default;

void CalcResectionC::SetMeasurement(const TPI::MeasDataC& oMeasurement)
{
    // Every slot gets the same copy, so this has to run before the first AddTarget: between two
    // targets it would overwrite the angles and slope distances already stored.
    for (ObservationS& oObservation : m_aoMeasurements)
    {
        oObservation.oMeasurement = oMeasurement;
    }
    const TPI::InstrumentSetupC oSetup;
    // Without a set-up the instrument height read earlier stays in use.
    if (oSetup.Get() != nullptr)
    {
        m_dInstrumentHeight = oSetup.GetInstrumentHeight();
    }
}

void CalcResectionC::AddTarget(const ResectionTargetS& oTarget)
{
    // While there is room the target takes the next free slot. Once full, with m_unWorstTarget at
    // 1, it replaces the second target and the count stays the same.
    uint16_t unSlot = m_unWorstTarget;
    if (m_unTargetCount < unTARGETS)
    {
        unSlot = m_unTargetCount++;
    }
    m_aoTargets[unSlot] = {oTarget.dNorth, oTarget.dEast, oTarget.dHeight};
    ObservationS& oObservation = m_aoMeasurements[unSlot];
    oObservation.oMeasurement.m_dV = oTarget.dV;
    oObservation.oMeasurement.m_dHz = oTarget.dHz;
    oObservation.oMeasurement.m_dSlopeDistance = oTarget.dSlopeDistance;
    // The vertical angle counts from the zenith, in radians. With pi/3, a slope distance of 10, an
    // instrument height of 1.5 and a reflector height of 1.3 the difference is 5 + 1.5 - 1.3 =
    // 5.2, and the horizontal distance below is about 8.66.
    oObservation.dHeightDifference = std::cos(oTarget.dV) * oTarget.dSlopeDistance + m_dInstrumentHeight -
                                     oObservation.oMeasurement.m_fReflectorHeight;
    oObservation.dHorizontalDistance = std::sin(oTarget.dV) * oTarget.dSlopeDistance;
}

void CalcResectionC::SetTargetAccuracy(double dPosition, double dHeight)
{
    m_dPositionAccuracy = dPosition;
    m_dHeightAccuracy = dHeight;
}

void CalcResectionC::Reset()
{
    // The old targets stay in their slots and are overwritten from slot 0 on; only the count makes
    // them invalid.
    m_unTargetCount = 0;
    m_unWorstTarget = 0;
    // -1.0 counts as not set. Once SetTargetAccuracy has stored another value, later resets no
    // longer ask for it.
    if (m_dPositionAccuracy == -1.0)
    {
        ComInterfaceC::Instance()->RequestResectionTargetAccuracy();
    }
}

void CalcResectionC::Report(uint8_t ucResult) const
{
    ComInterfaceC::Instance()->SendResectionResult(ucResult);
}

void CalcResectionC::Compute()
{
    if (m_unTargetCount < unTARGETS)
    {
        Report(RES_NotAccepted);
        return;
    }
    for (const TargetPointS& oTarget : m_aoTargets)
    {
        // A single target with a height is enough to refuse the whole computation.
        if (oTarget.dHeight != dNO_HEIGHT)
        {
            Report(RES_Height);
            UTL_LOG(UTL::LOG_Info, "NO RESECTION CALC: 3D resection on supported!!\n");
            return;
        }
    }
    TPI::InstrumentSetupC::DataS oStation;
    // The current station is needed twice: its plan position starts the solver, and its record is
    // the base of the new one.
    if (!TPI::InstrumentSetupC::LoadRecord(oStation))
    {
        Report(RES_NotAccepted);
        return;
    }
    std::array<MAT::FreeStationTargetS, unTARGETS> aoTargets{};
    for (uint16_t n = 0; n < unTARGETS; ++n)
    {
        // Only plan values go to the solver: the direction, the horizontal distance from AddTarget
        // and the target's east and north.
        aoTargets[n] = {m_aoMeasurements[n].oMeasurement.m_dHz, m_aoMeasurements[n].dHorizontalDistance,
                        m_aoTargets[n].dEast, m_aoTargets[n].dNorth};
    }
    MAT::FreeStationResultS oResult;
    const MAT::FreeStationE eResult =
        SolveFreeStation(aoTargets, oStation.oStation.GetEast(), oStation.oStation.GetNorth(), oResult);
    std::array<double, unTARGETS> adDistance{};
    std::array<double, unTARGETS> adEast{};
    std::array<double, unTARGETS> adNorth{};
    std::array<bool, unTARGETS> abOutlier{};
    for (uint16_t n = 0; n < unTARGETS; ++n)
    {
        adDistance[n] = oResult.aoResiduals[n].dDistance;
        adEast[n] = oResult.aoResiduals[n].dEast;
        adNorth[n] = oResult.aoResiduals[n].dNorth;
        abOutlier[n] = oResult.aoResiduals[n].bOutlier;
    }
    if (eResult == MAT::FS_NoSolution)
    {
        Report(RES_NoSolution);
        return;
    }
    // The solver ended with neither a solution nor FS_NoSolution: the residuals are still used to
    // choose the target to replace.
    if (eResult != MAT::FS_Solved)
    {
        NoteResiduals(adDistance, abOutlier, adEast, adNorth);
        Report(RES_NotAccepted);
        UTL_LOG(nLOG_LEVEL, "free station call return code: %d\n", static_cast<int>(eResult));
        return;
    }
    for (uint16_t n = 0; n < unTARGETS; ++n)
    {
        const TPI::MeasDataC& oMeas = m_aoMeasurements[n].oMeasurement;
        UTL_LOG(nLOG_LEVEL, "data: E: %f, N: %f, H: %f, Hz: %f, V: %f, SD: %f\n", m_aoTargets[n].dEast,
                m_aoTargets[n].dNorth, m_aoTargets[n].dHeight, oMeas.m_dHz, oMeas.m_dV, oMeas.m_dSlopeDistance);
    }
    const double dHeight = oStation.oStation.GetHeight();
    UTL_LOG(nLOG_LEVEL, "resection: new station: E: %f, N: %f, H: %f\n", oResult.dEast, oResult.dNorth, dHeight);
    UTL_LOG(nLOG_LEVEL, "sigma easting %f:\n", oResult.dSigmaEast);
    UTL_LOG(nLOG_LEVEL, "sigma northing %f:\n", oResult.dSigmaNorth);
    TpsFusionfixApplC* poAppl = GetAppl();
    // When the last station change was already a resection, this ends with no report, no new
    // station and no reset.
    if (poAppl == nullptr || poAppl->GetStationChangeReason() == FusionfixApplC::REASON_Resection)
    {
        return;
    }
    // Both values have to be below the limit; a good easting does not make up for a poor northing.
    if (oResult.dSigmaEast < dSIGMA_LIMIT && oResult.dSigmaNorth < dSIGMA_LIMIT)
    {
        // Starts as a copy of the current record, so the station height and whatever is not
        // assigned below are kept.
        TPI::InstrumentSetupC::DataS oNew = oStation;
        oNew.oStation.SetEast(oResult.dEast);
        oNew.oStation.SetNorth(oResult.dNorth);
        oNew.dOrientation = oResult.adOrientation[0];
        oNew.dScaleFactor = oResult.adOrientation[2];
        oNew.fStationValueA = static_cast<float>(oResult.dSigmaEast);
        oNew.fStationValueB = static_cast<float>(oResult.dSigmaNorth);
        // Comes before the change is recorded and sent, so a refused record leaves the reason as
        // it was and no station change is announced.
        if (!TPI::InstrumentSetupC::ApplyRecord(oNew))
        {
            UTL_ASSERT_TEXT("false");
            Report(RES_NotAccepted);
            return;
        }
        poAppl->SetStationChangeReason(FusionfixApplC::REASON_Resection);
        ComInterfaceC::Instance()->SendStationChanged(FusionfixApplC::REASON_Resection);
        Report(RES_Accepted);
        Reset();
        return;
    }
    NoteResiduals(adDistance, abOutlier, adEast, adNorth);
    Report(RES_NotAccepted);
    UTL_LOG(UTL::LOG_Info, "std dev out of range: > 0.05 - new station NOT applied\n");
}

MAT::FreeStationE CalcResectionC::SolveFreeStation(const std::array<MAT::FreeStationTargetS, unTARGETS>& aoTargets,
                                                  double dStartEast, double dStartNorth, MAT::FreeStationResultS& oResult)
{
    // Only the position accuracy goes in; the height accuracy has no part in a plan solution.
    return MAT::ComputeFreeStation(aoTargets, dStartEast, dStartNorth, m_dPositionAccuracy, anFREE_STATION_OPTIONS,
                                   oResult);
}

void CalcResectionC::NoteResiduals(const std::array<double, unTARGETS>& adDistance,
                                   const std::array<bool, unTARGETS>& abOutlier,
                                   const std::array<double, unTARGETS>& adEast,
                                   const std::array<double, unTARGETS>& adNorth)
{
    m_unWorstTarget = 0;
    for (uint16_t n = 0; n < unTARGETS; ++n)
    {
        UTL_LOG(nLOG_LEVEL, "residuals info: point: %d - ResE: %f, ResN: %f, ResDist: %f (dist %s)\n", n + 1, adEast[n],
                adNorth[n], adDistance[n], abOutlier[n] ? "OUTLIER" : "OK");
        // Compares sizes without the sign, and a tie keeps the earlier target: residuals of 0.01,
        // -0.04 and 0.04 give index 1, which the log shows as point 2.
        if (std::abs(adDistance[n]) > std::abs(adDistance[m_unWorstTarget]))
        {
            m_unWorstTarget = n;
        }
    }
    UTL_LOG(nLOG_LEVEL, "resection: count: %d. Biggest dist residual point nr: %d - %f\n", m_unTargetCount,
            m_unWorstTarget + 1, adDistance[m_unWorstTarget]);
}
} // namespace FFX::TPS
