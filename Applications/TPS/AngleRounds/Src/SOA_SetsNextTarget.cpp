// The next target's instrument settings, its predicted angles and the check of each of
// its measurements against the prediction.
#include "SOA_SetsModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/PointStoreC.h"
#include "ABL/ReportDbError.h"
#include "GUI/FormatValue.h"
#include "MAT/Angle.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "SOA_ConfigModel.h"
#include "SOA_MeasErrorHandler.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace SOA
{
namespace
{
constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr unsigned long TOK_ToleranceExceeded = 67;
constexpr unsigned long TOK_LabelDist = 22;
constexpr unsigned long TOK_LabelHz = 23;
constexpr unsigned long TOK_LabelV = 24;
constexpr long MSG_KindQuestion = 2;
constexpr long MSG_Tolerance = 5907;
constexpr long ANSWER_Keep = 4;
// A tolerance message counts as one for the stop-for setting.
constexpr long KIND_ToleranceMessage = 1;
} // namespace

// Carries the next target's stored settings over to the instrument. It reads the current
// configuration, overwrites the fields that belong to a target and sets the result, so whatever is
// not copied here keeps its current value. A setter that refuses a value is only reported and the
// remaining fields are still transferred; false is returned when there is no valid next target, or
// when the configuration or the prism search cannot be handled.
bool SetsModelC::RestoreMeasurementParameter()
{
    const NextTargetS& oNext = m_vNextTarget;
    if (!oNext.m_bValid)
    {
        return false;
    }
    // The point id is set before the test for a new target, so a target being taught gets its id
    // although its settings are left alone.
    SetNextPointId(oNext.m_strPointId, 0);
    if (oNext.m_bNewTarget)
    {
        // While a target is taught the instrument keeps what the surveyor chooses.
        return true;
    }
    TPI::MeasConfigC oCurrConfig;
    if (!oCurrConfig.Get())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const TPI::MeasConfigC& oTargetConfig = oNext.m_oMeasConfig;
    if (!oCurrConfig.SetATRMode(oTargetConfig.GetATRMode()))
    {
        UTL_ASSERT_TEXT("oCurrConfig.SetATRMode(m_vNextTarget.m_oMeasConfig.GetATRMode())");
    }
    if (!oCurrConfig.SetEDMKind(oTargetConfig.GetEDMKind()))
    {
        UTL_ASSERT_TEXT("oCurrConfig.SetEDMKind(m_vNextTarget.m_oMeasConfig.GetEDMKind())");
    }
    if (!oCurrConfig.SetEDMMode(oTargetConfig.GetEDMMode()))
    {
        UTL_ASSERT_TEXT("oCurrConfig.SetEDMMode(m_vNextTarget.m_oMeasConfig.GetEDMMode())");
    }
    if (!oCurrConfig.SetReflector(oTargetConfig.GetReflector()))
    {
        UTL_ASSERT_TEXT("oCurrConfig.SetReflector(m_vNextTarget.m_oMeasConfig.GetReflector())");
    }
    oCurrConfig.SetReflectorHeight(oTargetConfig.GetReflectorHeight());
    oCurrConfig.SetReflectorHeightKind(oTargetConfig.GetReflectorHeightKind());
    oCurrConfig.SetLowVisMode(oTargetConfig.GetLowVisMode());
    oCurrConfig.SetPrecAim(oTargetConfig.GetPrecAim());
    SetOffsets(oNext.m_oOffset, 0, true);
    SetConfig(oCurrConfig, true, true);
    // The chain stops at the first failure, so the search is activated only after it was read and
    // took the target's view mode. The offsets and the configuration are already set by then and
    // are not taken back when this returns false.
    TPI::PrismSearchConfigC oPrismSearch;
    if (!oPrismSearch.Get() || !oPrismSearch.SetTargetViewMode(oNext.m_oPrismSearchConfig.GetTargetViewMode()) ||
        !oPrismSearch.Activate())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return true;
}

// Fills the next target's predicted values from one of two sources: the target's first measurement
// when the learned round counts as a set, otherwise the point in the job. If neither applies, the
// prediction is left as a fresh MeasInfoS, which means not predicted.
void SetsModelC::ComputeNextTargetAngles()
{
    NextTargetS& oNext = m_vNextTarget;
    // Target numbers start at 1 and the vector at 0, so number 3 reads index 2. Zero or a number
    // past the end leaves the earlier prediction untouched.
    const unsigned short t = oNext.m_unTargetNumber;
    if (t == 0 || t > m_vecTargets.size())
    {
        return;
    }
    const TargetS& oTarget = m_vecTargets[t - 1];
    // A negative horizontal angle marks a measurement without a direction, so such an entry does
    // not serve as a prediction.
    if (!oNext.m_bNewTarget && !oTarget.m_vecMeasurements.empty() &&
        oTarget.m_vecMeasurements.front().m_dHorizAngle >= 0.0 && GetUseLearnedAsSet())
    {
        oNext.m_vMeasInfo = oTarget.m_vecMeasurements.front();
        if (oNext.m_vMeasInfo.m_dHorizAngle < 0.0 || oNext.m_vMeasInfo.m_dVertAngle < 0.0)
        {
            UTL_ASSERT_TEXT("0.0 <= m_vNextTarget.m_vMeasInfo.m_dHorizAngle && 0.0 <= "
                            "m_vNextTarget.m_vMeasInfo.m_dVertAngle");
        }
        // The learned angles are brought to the face held in m_eFace, because the first
        // measurement need not have been taken in that face.
        TPI::MeasDataC::ConvertToFace(oNext.m_vMeasInfo.m_dHorizAngle, oNext.m_vMeasInfo.m_dVertAngle, oNext.m_eFace);
        return;
    }
    // Cleared before the job point is tried, because PredictJobPoint has several early returns and
    // would otherwise leave the values of the previous target standing.
    oNext.m_vMeasInfo = MeasInfoS();
    if (oNext.m_bIsTargetFromDB && TPI::InstrumentSetupC().Get() != nullptr)
    {
        PredictJobPoint(oTarget);
    }
}

// Predicts from the job: a point with coordinates goes through the polar inverse from the station,
// an angle-only point takes the angles of its first record. It relies on the caller having reset
// m_vMeasInfo, since a missing job, a missing point or a failed inverse simply returns.
void SetsModelC::PredictJobPoint(const TargetS& oTarget)
{
    NextTargetS& oNext = m_vNextTarget;
    MeasInfoS& oPredicted = oNext.m_vMeasInfo;
    const TPI::InstrumentSetupC oSetup;
    try
    {
        ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
        if (poJob == nullptr)
        {
            return;
        }
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0, 0);
        const ODM::DbObjectC oPoint = poJob->FindPointByUniqueId(oTarget.m_ulUniqueId);
        ODM::DbPointS oData;
        if (oPoint.IsNull() || !poJob->LoadPoint(oPoint, oData))
        {
            return;
        }
        // Only the reflector height is used from this configuration. The target's own
        // configuration counts when it is present and nothing is being learned; otherwise the
        // current one does.
        const TPI::MeasConfigC oConfig =
            oNext.m_oMeasConfig.IsPresent() && !m_bLearning ? oNext.m_oMeasConfig : GetConfig();
        const double dScaleFactor = oSetup.GetScaleFactor();
        // Such a point has no position to compute from, so the inverse is skipped and the
        // distances and height difference are set to zero.
        if (oData.m_nPointClass == ABL::PointStoreC::CLASS_AngleOnly)
        {
            int eFace = TPI::MeasDataC::FK_Face2;
            if (!GetAnglesForAngleOnlyPoint(oPredicted.m_dHorizAngle, oPredicted.m_dVertAngle, eFace, oPoint))
            {
                UTL_ASSERT_TEXT("GetAnglesForAngleOnlyPoint(m_vNextTarget.m_vMeasInfo.m_dHorizAngle,m_vNextTarget."
                                "m_vMeasInfo.m_dVertAngle,eFace,refTechPt)");
            }
            // Converted only when the record was taken in the other face; angles already in the
            // wanted face stay as they were recorded.
            if (eFace != oNext.m_eFace)
            {
                TPI::MeasDataC::ConvertToFace(oPredicted.m_dHorizAngle, oPredicted.m_dVertAngle, oNext.m_eFace);
            }
            oPredicted.m_dSlopeDist = 0.0;
            oPredicted.m_dHorizDist = 0.0;
            oPredicted.m_dHeightDiff = 0.0;
            return;
        }
        const SensorData::PositionC oTargetPosition(oData.m_dEast, oData.m_dNorth, oData.m_dHeight, oData.m_nDimension,
                                                    SensorData::PositionC::CK_Grid);
        TPI::OrlaCoreFacade::PolarS oPolar;
        const int nResult = TPI::OrlaCoreFacade::ComputePolarInverse(
            oSetup.GetStationPosition(), oSetup.GetInstrumentHeight(), oTargetPosition, oConfig.GetReflectorHeight(),
            oPolar);
        // PR_Horizontal yields a direction only, PR_Full also the zenith angle, the distances and
        // the height difference. With any other result nothing is predicted.
        if (nResult != TPI::OrlaCoreFacade::PR_Horizontal && nResult != TPI::OrlaCoreFacade::PR_Full)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        // A direction is predicted only inside one turn: azimuth minus orientation is
        // negative where the orientation is the larger, and negative means not predicted.
        double dHz = oPolar.dAzimuth - oSetup.GetOrientation();
        // Without a zenith angle there is no pair for ConvertToFace, so the second face is reached
        // by adding half a turn to the direction. This comes before the adjustment because the sum
        // can pass a full turn: 4.0 becomes 7.142 and is brought back to 0.858. The vertical angle
        // and distances keep their reset values.
        if (nResult == TPI::OrlaCoreFacade::PR_Horizontal)
        {
            if (oNext.m_eFace == TPI::MeasDataC::FK_Face2)
            {
                dHz += std::numbers::pi;
            }
            if (!MAT::AdjustAngle(dHz, 0.0, TWO_PI))
            {
                UTL_ASSERT_TEXT("MAT::AdjustAngle(m_vNextTarget.m_vMeasInfo.m_dHorizAngle)");
            }
            oPredicted.m_dHorizAngle = dHz;
            return;
        }
        // An azimuth of 0.5 with an orientation of 2.0 gives -1.5, which becomes 4.783 here.
        if (!MAT::AdjustAngle(dHz, 0.0, TWO_PI))
        {
            UTL_ASSERT_TEXT("MAT::AdjustAngle(m_vNextTarget.m_vMeasInfo.m_dHorizAngle)");
        }
        oPredicted.m_dHorizAngle = dHz;
        oPredicted.m_dVertAngle = oPolar.dZenith;
        // Only the slope distance is divided by the station's scale factor: 100.01 at a factor of
        // 1.0001 becomes 100.00. The horizontal distance and height difference are taken as
        // computed.
        oPredicted.m_dSlopeDist = oPolar.dSlopeDist / dScaleFactor;
        oPredicted.m_dHorizDist = oPolar.dHorizDist;
        oPredicted.m_dHeightDiff = oPolar.dHeightDiff;
        // Done last, as the conversion needs the direction and the zenith angle together.
        TPI::MeasDataC::ConvertToFace(oPredicted.m_dHorizAngle, oPredicted.m_dVertAngle, oNext.m_eFace);
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        // The error may have struck after some values were written, so the whole prediction is
        // dropped rather than left half filled.
        oPredicted = MeasInfoS();
    }
}

// Reads the angles from the first record stored for the point and reports the face they were
// measured in, so that the caller can convert them. When it returns false the three output
// arguments are unchanged.
bool SetsModelC::GetAnglesForAngleOnlyPoint(double& dHz, double& dV, int& eFace, const ODM::DbObjectC& oPoint) const
{
    const ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    if (poJob == nullptr)
    {
        return false;
    }
    const std::optional<TPI::MeasDataC> oRecord = ABL::PointStoreC::GetFirstRecord(*poJob, oPoint);
    if (!oRecord)
    {
        return false;
    }
    dHz = oRecord->m_dHz;
    dV = oRecord->m_dV;
    eFace = oRecord->GetFace();
    return true;
}

// Compares the three differences with the configured tolerances and asks the surveyor about each
// one exceeded. The return value says whether the measurement is kept, while m_bInTolerance says
// whether it was within tolerance; after a kept excess the method returns true with the flag
// false.
bool SetsModelC::CheckTolerance(double dDeltaHz, double dDeltaV, double dDeltaDist)
{
    // Brings the difference to within half a turn, so that directions on either side of zero
    // compare as close. Readings of 6.28 and 0.01 differ by 6.27, which becomes about -0.013;
    // unadjusted it would exceed any sensible tolerance.
    if (!MAT::AdjustAngle(dDeltaHz, -3.1415926535897932384626433832795, 3.1415926535897932384626433832795))
    {
        UTL_ASSERT_TEXT("MAT::AdjustAngle( dDeltaHz, -3.1415926535897932384626433832795, "
                        "3.1415926535897932384626433832795 )");
    }
    if (!MAT::AdjustAngle(dDeltaV, -3.1415926535897932384626433832795, 3.1415926535897932384626433832795))
    {
        UTL_ASSERT_TEXT("MAT::AdjustAngle( dDeltaV, -3.1415926535897932384626433832795, "
                        "3.1415926535897932384626433832795 )");
    }
    // Set before the configuration is looked at, so the flag is also true when tolerances are
    // switched off.
    m_bInTolerance = true;
    const ConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr || !poConfig->m_bUseTolerance)
    {
        return true;
    }
    struct CheckS
    {
        double dDelta;
        double dTolerance;
        unsigned long ulLabel;
        bool bDistance;
    };
    const CheckS aChecks[] = {{dDeltaHz, poConfig->m_dHzTolerance, TOK_LabelHz, false},
                              {dDeltaV, poConfig->m_dVTolerance, TOK_LabelV, false},
                              {dDeltaDist, poConfig->m_dDistTolerance, TOK_LabelDist, true}};
    for (const CheckS& oCheck : aChecks)
    {
        // The size of the difference counts, not its sign, and a value equal to the tolerance
        // passes: with 0.005 allowed, -0.005 passes and -0.006 does not.
        if (!(std::fabs(oCheck.dDelta) > oCheck.dTolerance))
        {
            continue;
        }
        m_bInTolerance = false;
        auto fnFormat = [&](double dValue) {
            return oCheck.bDistance ? GUI::FormatDistance(dValue, 0) : GUI::FormatAngle(dValue);
        };
        const StringC strText = StringC::InsertArguments(
            StringC(APPL_TYPE, TOK_ToleranceExceeded),
            {StringC(APPL_TYPE, oCheck.ulLabel), fnFormat(oCheck.dDelta), fnFormat(oCheck.dTolerance)});
        // Any answer other than keep ends the check at once, so later differences are neither
        // tested nor shown. If every answer is keep, up to three messages can follow one another.
        if (SoaMeasErrorHandlerC::ShowTimedMessage(this, KIND_ToleranceMessage, MSG_KindQuestion, MSG_Tolerance,
                                                   strText, ANSWER_Keep) != ANSWER_Keep)
        {
            return false;
        }
    }
    return true;
}

// The next target holds its own copy of the settings, so a change is written to that copy, which
// RestoreMeasurementParameter reads, and to the entry in the target list. Without a valid next
// target or a matching entry nothing changes.
void SetsModelC::SetNextTargetATRMode(int eMode)
{
    if (TargetS* poTarget = m_vNextTarget.m_bValid ? GetTarget(m_vNextTarget.m_unTargetNumber) : nullptr)
    {
        if (!m_vNextTarget.m_oMeasConfig.SetATRMode(eMode))
        {
            UTL_ASSERT_TEXT("m_vNextTarget.m_oMeasConfig.SetATRMode( eATRMode )");
        }
        // The whole configuration is copied, not just the mode, so both copies agree afterwards
        // even if the mode was refused.
        poTarget->m_oMeasConfig = m_vNextTarget.m_oMeasConfig;
    }
}

void SetsModelC::SetNextTargetLowVisMode(int eMode)
{
    if (TargetS* poTarget = m_vNextTarget.m_bValid ? GetTarget(m_vNextTarget.m_unTargetNumber) : nullptr)
    {
        if (!m_vNextTarget.m_oMeasConfig.SetLowVisMode(eMode))
        {
            UTL_ASSERT_TEXT("m_vNextTarget.m_oMeasConfig.SetLowVisMode( eLowVisMode )");
        }
        poTarget->m_oMeasConfig = m_vNextTarget.m_oMeasConfig;
    }
}

void SetsModelC::SetNextTargetPrecAim(bool bOn)
{
    if (TargetS* poTarget = m_vNextTarget.m_bValid ? GetTarget(m_vNextTarget.m_unTargetNumber) : nullptr)
    {
        m_vNextTarget.m_oMeasConfig.SetPrecAim(bOn);
        poTarget->m_oMeasConfig = m_vNextTarget.m_oMeasConfig;
    }
}

// The view mode belongs to the prism search configuration, so that is the part copied back to the
// target here; the measuring configuration is not touched.
void SetsModelC::SetNextTargetViewMode(int eMode)
{
    if (TargetS* poTarget = m_vNextTarget.m_bValid ? GetTarget(m_vNextTarget.m_unTargetNumber) : nullptr)
    {
        m_vNextTarget.m_oPrismSearchConfig.SetTargetViewMode(eMode);
        poTarget->m_oPrismSearchConfig = m_vNextTarget.m_oPrismSearchConfig;
    }
}

void SetsModelC::SetNextTargetAutoSurvey(bool bOn)
{
    if (TargetS* poTarget = m_vNextTarget.m_bValid ? GetTarget(m_vNextTarget.m_unTargetNumber) : nullptr)
    {
        m_vNextTarget.m_bAutoSurvey = bOn;
        poTarget->m_bAutoSurvey = bOn;
    }
}
} // namespace SOA
