// Recording the observations of the next target, and the teach-in target and set.
#include "SOA_SetsModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/PointStoreC.h"
#include "ABL/ReportDbError.h"
#include "MAT/Angle.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SOA
{
namespace
{
constexpr double TWO_PI = 2.0 * std::numbers::pi;

// The status of a face just stored: a zenith angle beyond pi was measured in face 2.
unsigned long StatusAfterOneFace(double dV)
{
    return dV >= std::numbers::pi ? MCS_FaceOneMissing : MCS_FaceTwoMissing;
}

// The height difference runs from the tilting axis to the reflector, as the predicted one
// does: the instrument and reflector heights come in once, when a point is computed from
// the means, so the facade's station-to-point height difference is not the one kept here.
void StoreDistances(MeasInfoS& oMeas, const TPI::MeasDataC& oRecord)
{
    oMeas.m_dSlopeDist = oRecord.m_dSlopeDistance;
    // In face 2 the sine is negative, hence the absolute value. The cosine is equal in both faces,
    // so the height difference needs no correction: 100 m at 60 or at 300 degrees gives 86.6 m and
    // 50 m.
    oMeas.m_dHorizDist = oRecord.m_dSlopeDistance * std::fabs(std::sin(oRecord.m_dV));
    oMeas.m_dHeightDiff = oRecord.m_dSlopeDistance * std::cos(oRecord.m_dV);
    oMeas.m_bHasDist = true;
}
} // namespace

// Stores a record at the walk's position: it fills an empty observation, joins a second face to
// the first, or appends a new observation. With bAdvance the walk then moves on, also after a
// record refused through fnReject. The two checks that return false directly leave the walk where
// it is.
bool SetsModelC::AddMeasurement(const TPI::MeasDataC& oRecord, bool bAdvance)
{
    NextTargetS& oNext = m_vNextTarget;
    const unsigned short t = oNext.m_unTargetNumber;
    const unsigned short s = oNext.m_unSetNumber;
    if (!oNext.m_bValid || t == 0 || t > m_vecTargets.size() || s == 0)
    {
        return false;
    }
    const bool bAngles = oRecord.HasAngles();
    const bool bDistance = oRecord.HasDistance();
    const int eMethod = GetMeasMethod();
    TargetS& oTarget = m_vecTargets[t - 1];
    auto fnReject = [&]() {
        if (bAdvance)
        {
            UpdateNextTarget();
        }
        return false;
    };
    // Observation s - 1 belongs to set s. If it exists, it was left by a skip, by the filling in
    // AppendObservation or by the first face.
    if (s <= oTarget.m_vecMeasurements.size())
    {
        MeasInfoS& oMeas = oTarget.m_vecMeasurements[s - 1];
        if (oMeas.m_bMeasured)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        if (!bAngles || oRecord.GetFace() != oNext.m_eFace)
        {
            return fnReject();
        }
        // Both bits set means that the record holds no face yet, so this one is stored as the
        // first. If the target has a distance, a record without one is refused.
        if (oMeas.m_ulCompletionStatus == (MCS_FaceOneMissing | MCS_FaceTwoMissing))
        {
            if (HasDistance(t) && !bDistance)
            {
                return fnReject();
            }
            if (bDistance)
            {
                StoreDistances(oMeas, oRecord);
            }
            oMeas.m_dHorizAngle = oRecord.m_dHz;
            oMeas.m_dVertAngle = oRecord.m_dV;
            // The flag can only fall: an observation once out of tolerance stays so, whatever the
            // second face brings.
            if (oMeas.m_bInTolerance)
            {
                oMeas.m_bInTolerance = m_bInTolerance;
            }
            // This method measures one face, so a single record completes the observation. With
            // the others the remaining bit makes the next record go to CombineFaces.
            if (eMethod == MM_A1B1C1D1)
            {
                oMeas.m_bMeasured = true;
                oMeas.m_ulCompletionStatus = 0;
            }
            else
            {
                oMeas.m_ulCompletionStatus = StatusAfterOneFace(oRecord.m_dV);
            }
        }
        else
        {
            CombineFaces(oTarget, oMeas, oRecord);
        }
    }
    else
    {
        AppendObservation(oTarget, s, oRecord);
    }
    if (bAdvance)
    {
        UpdateNextTarget();
    }
    return true;
}

// Joins the second face to the stored one and completes the observation. Both readings are first
// brought to the same face; the differences are then the stored reading minus the new one, so
// their sign depends on which face came first.
void SetsModelC::CombineFaces(const TargetS& oTarget, MeasInfoS& oMeas, const TPI::MeasDataC& oRecord) const
{
    if (GetMeasMethod() == MM_A1B1C1D1)
    {
        UTL_ASSERT_TEXT("MM_A1B1C1D1!=GetMeasMethod()");
    }
    if (oMeas.m_bInTolerance)
    {
        oMeas.m_bInTolerance = m_bInTolerance;
    }
    double dNewHz = oRecord.m_dHz;
    double dNewV = oRecord.m_dV;
    // Whichever reading was taken in face 2 is converted, so that the means are face 1 angles. If
    // the new record is in face 1, the stored reading is the one from face 2 and is converted in
    // place.
    if (oRecord.GetFace() == TPI::MeasDataC::FK_Face2)
    {
        TPI::MeasDataC::ChangeFace(dNewHz, dNewV);
    }
    else
    {
        TPI::MeasDataC::ChangeFace(oMeas.m_dHorizAngle, oMeas.m_dVertAngle);
    }
    // The difference has to be taken before the next line overwrites the stored angle with the
    // mean.
    oMeas.m_dDiffV = oMeas.m_dVertAngle - dNewV;
    oMeas.m_dVertAngle = (dNewV + oMeas.m_dVertAngle) / 2.0;
    // Readings on both sides of zero need a common turn before averaging. With 6.28 and 0.01 the
    // larger becomes about -0.0032 and the mean about 0.0034, where a plain mean would point the
    // opposite way at 3.145.
    if (std::fabs(oMeas.m_dHorizAngle - dNewHz) > std::numbers::pi)
    {
        (oMeas.m_dHorizAngle < dNewHz ? dNewHz : oMeas.m_dHorizAngle) -= TWO_PI;
    }
    double dHzMean = (oMeas.m_dHorizAngle + dNewHz) / 2.0;
    // The shifted readings can have a mean below zero, which has to come back into the full
    // circle.
    if (!MAT::AdjustAngle(dHzMean, 0.0, TWO_PI))
    {
        UTL_ASSERT_TEXT("MAT::AdjustAngle(dHzMean)");
    }
    // Uses the shifted readings, so the difference stays small across zero. It must come before
    // the mean replaces m_dHorizAngle.
    oMeas.m_dDiffHz = oMeas.m_dHorizAngle - dNewHz;
    oMeas.m_dHorizAngle = dHzMean;
    if (oTarget.m_bMeasureDist && oRecord.HasDistance())
    {
        // If only the second face has a distance, it is taken as it is and the difference is zero.
        // If only the first has one, its values stay unchanged.
        if (oMeas.m_dSlopeDist > 0.0)
        {
            // The new distances are reduced with their own zenith angle in a temporary, then
            // averaged one by one with the stored ones.
            MeasInfoS oNew;
            StoreDistances(oNew, oRecord);
            oMeas.m_dDiffDist = oMeas.m_dSlopeDist - oNew.m_dSlopeDist;
            oMeas.m_dSlopeDist = (oMeas.m_dSlopeDist + oNew.m_dSlopeDist) / 2.0;
            oMeas.m_dHorizDist = (oMeas.m_dHorizDist + oNew.m_dHorizDist) / 2.0;
            oMeas.m_dHeightDiff = (oMeas.m_dHeightDiff + oNew.m_dHeightDiff) / 2.0;
        }
        else
        {
            oMeas.m_dDiffDist = 0.0;
            StoreDistances(oMeas, oRecord);
        }
        oMeas.m_bHasDist = true;
    }
    oMeas.m_bMeasured = true;
    oMeas.m_ulCompletionStatus = 0;
}

// Adds the observation of set unSet to a target that has none for it yet. A record without angles
// is stored as an empty observation with both faces missing, which AddMeasurement can fill later.
void SetsModelC::AppendObservation(TargetS& oTarget, unsigned short unSet, const TPI::MeasDataC& oRecord)
{
    // A set the target has no record of yet (a walk that went past it) gets an empty one,
    // so that observation i stays the one of set i + 1.
    while (oTarget.m_vecMeasurements.size() + 1 < unSet)
    {
        oTarget.m_vecMeasurements.emplace_back();
    }
    const bool bAngles = oRecord.HasAngles();
    const bool bDistance = oRecord.HasDistance();
    MeasInfoS oMeas;
    if (bAngles)
    {
        oMeas.m_dHorizAngle = oRecord.m_dHz;
        oMeas.m_dVertAngle = oRecord.m_dV;
        oMeas.m_bInTolerance = m_bInTolerance;
        if (bDistance)
        {
            StoreDistances(oMeas, oRecord);
        }
    }
    if (m_bLearning)
    {
        GetLearningTarget().m_bTeachRequest = false;
        oTarget.m_bNewTarget = false;
        // The taught observation decides whether the target is measured with distance;
        // CombineFaces ignores the distances of a target taught without one.
        oTarget.m_bMeasureDist = bDistance;
        oTarget.m_bUseDist = bDistance;
        if (!oTarget.m_oOffset.Get())
        {
            UTL_ASSERT_TEXT("m_vecTargets[unTargetNumber-1].m_oOffset.Get()");
        }
        if (!oTarget.m_oMeasConfig.Get())
        {
            UTL_ASSERT_TEXT("m_vecTargets[unTargetNumber-1].m_oMeasConfig.Get()");
        }
        if (!oTarget.m_oPrismSearchConfig.Get())
        {
            UTL_ASSERT_TEXT("m_vecTargets[unTargetNumber-1].m_oPrismSearchConfig.Get()");
        }
    }
    else
    {
        // Observations made during teaching are not included in this count.
        ++oTarget.m_nMeasCount;
    }
    if (GetMeasMethod() == MM_A1B1C1D1)
    {
        oMeas.m_bMeasured = bAngles;
        oMeas.m_ulCompletionStatus = bAngles ? 0 : MCS_FaceOneMissing | MCS_FaceTwoMissing;
    }
    else
    {
        oMeas.m_ulCompletionStatus = bAngles ? StatusAfterOneFace(oRecord.m_dV) : MCS_FaceOneMissing | MCS_FaceTwoMissing;
    }
    oTarget.m_vecMeasurements.push_back(oMeas);
}

// Counts the sets in which a target is completely measured and, among these, the ones in
// tolerance. Target 0 means the current one, whose index counts from 0. Without sets or targets
// the result is false and both outputs keep their old values.
bool SetsModelC::GetMeasuredSetCount(unsigned short unTarget, unsigned short& unComplete,
                                     unsigned short& unInTolerance) const
{
    CheckCounts();
    if (m_vecSets.empty() || m_vecTargets.empty())
    {
        return false;
    }
    const unsigned short unNumber = unTarget == 0 ? static_cast<unsigned short>(m_unTargetIndex + 1) : unTarget;
    unComplete = 0;
    unInTolerance = 0;
    for (size_t n = 1; n <= m_vecSets.size(); ++n)
    {
        if (IsMeasured(unNumber, static_cast<unsigned short>(n)))
        {
            ++unComplete;
            unInTolerance += IsInTolerance(unNumber, static_cast<unsigned short>(n)) ? 1 : 0;
        }
    }
    return true;
}

// Creates the taught target on first use, so callers always get a valid reference. It remains
// owned by the model.
LearningTargetS& SetsModelC::GetLearningTarget()
{
    if (!m_pLearningTarget)
    {
        m_pLearningTarget = std::make_unique<LearningTargetS>();
    }
    return *m_pLearningTarget;
}

// Drops the saved set together with the observations collected over all teach-ins, which
// SaveTeachInSet by itself keeps.
void SetsModelC::ClearTeachInSet()
{
    m_oTeachInSet = SetS();
    m_vecTeachInMeasurements.clear();
}

// Keeps the first set and each target's first observation, so that they can be put back after the
// sets are gone. Without sets or targets only the saved set is reset; observations saved earlier
// remain.
void SetsModelC::SaveTeachInSet()
{
    m_oTeachInSet = SetS();
    if (m_vecSets.empty() || m_vecTargets.empty())
    {
        return;
    }
    m_oTeachInSet = m_vecSets.front();
    // The observations of the group's earlier teach-ins stay: their targets left the sets
    // when those teach-ins ended. A point observed again keeps only its newest observation,
    // which is the one that comes back to it.
    for (const TargetS& oTarget : m_vecTargets)
    {
        if (oTarget.m_vecMeasurements.empty())
        {
            continue;
        }
        const MeasInfoS& oTaught = oTarget.m_vecMeasurements.front();
        auto itSaved = std::find_if(m_vecTeachInMeasurements.begin(), m_vecTeachInMeasurements.end(),
                                    [&](const MeasInfoS& oSaved) { return oSaved.m_ulUniqueId == oTaught.m_ulUniqueId; });
        if (itSaved != m_vecTeachInMeasurements.end())
        {
            *itSaved = oTaught;
        }
        else
        {
            m_vecTeachInMeasurements.push_back(oTaught);
        }
    }
}

// Gives a target its taught observation back, found by unique id. The target should have no
// observations at this point, as the appended one belongs to set 1 only when it comes first. One
// match is enough, because SaveTeachInSet keeps a single observation per id.
void SetsModelC::RestoreTeachInObservation(TargetS& oTarget) const
{
    for (const MeasInfoS& oMeas : m_vecTeachInMeasurements)
    {
        if (oMeas.m_ulUniqueId == oTarget.m_ulUniqueId)
        {
            oTarget.m_vecMeasurements.push_back(oMeas);
            return;
        }
    }
}

// Puts the saved set back as set 1, but only when there are no sets. The use flags are set on the
// copy, so the saved set itself stays as it was.
void SetsModelC::RestoreTeachInSet()
{
    if (!m_vecSets.empty())
    {
        return;
    }
    SetS oSet = m_oTeachInSet;
    oSet.m_bSavedUseAngle = true;
    oSet.m_bSavedUseDist = true;
    m_vecSets.push_back(oSet);
    m_vNextTarget.m_vMeasInfo = MeasInfoS();
    if (!m_bNextTargetInitialised)
    {
        m_vNextTarget.m_unTargetNumber = 1;
        m_vNextTarget.m_eFace = TPI::MeasDataC::FK_Face1;
        // Measuring goes on after the taught set. m_bNextTargetInitialised stays false, so the
        // first UpdateNextTarget decides whether this 2 is kept or set back to 1.
        m_vNextTarget.m_unSetNumber = 2;
    }
}

// Reads the measuring settings stored with the taught target's point. Each of the two groups of
// outputs is written only if the point has it, so the caller must preset all of them; true can
// come back with none changed. On false no output has been touched.
bool SetsModelC::ReadPointMeasParams(double& dAddConst, long& lTargetAiming, long& lMeasureMode, float& fReflectorHeight,
                                     long& lEDMKind, unsigned char& ucPrecAim, long& lLowVisMode)
{
    try
    {
        ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0, 0);
        const ODM::DbObjectC oPoint =
            poJob == nullptr ? ODM::DbObjectC() : poJob->FindPointByUniqueId(GetLearningTarget().m_ulUniqueId);
        ODM::DbPointS oData;
        // A missing job database yields a null point, and the test for it comes first, so poJob is
        // not used when it is null.
        if (oPoint.IsNull() || !poJob->LoadPoint(oPoint, oData))
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        if (oData.m_nPointClass != ABL::PointStoreC::CLASS_Measured)
        {
            return false;
        }
        const ABL::PointStoreC::MeasSettingsS oSettings = ABL::PointStoreC::GetMeasSettings(*poJob, oPoint);
        if (oSettings.bMeasurement)
        {
            dAddConst = oSettings.fAddConst;
            lTargetAiming = oSettings.lATRMode;
            lMeasureMode = oSettings.lEDMMode;
            fReflectorHeight = oSettings.fReflectorHeight;
        }
        if (oSettings.bSettings)
        {
            lEDMKind = oSettings.lEDMKind;
            ucPrecAim = oSettings.ucPrecAim;
            lLowVisMode = oSettings.lLowVisMode;
        }
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        // Database errors are reported here and do not reach the caller, who sees only false.
        ABL::ReportDbError(oError, true);
        return false;
    }
}
} // namespace SOA

namespace SOA
{
// Takes a snapshot of the targets, the sets and the state of the walk for RestoreRecordingState.
// It cannot be const, because GetLearningTarget may have to create the taught target.
SetsModelC::RecordingStateS SetsModelC::SaveRecordingState()
{
    RecordingStateS oState;
    oState.vecTargets = m_vecTargets;
    oState.vecSets = m_vecSets;
    oState.vNextTarget = m_vNextTarget;
    oState.oLearningTarget = GetLearningTarget();
    oState.bNextTargetInitialised = m_bNextTargetInitialised;
    oState.unAutoRemeasureState = m_unAutoRemeasureState;
    oState.unRemeasureSet = m_unRemeasureSet;
    oState.bRemeasureAllSets = m_bRemeasureAllSets;
    oState.bInTolerance = m_bInTolerance;
    return oState;
}

// Puts back exactly what SaveRecordingState took; a field added to one must be added to the other.
// m_bLearning and the saved teach-in set are not part of the snapshot and keep their current
// values.
void SetsModelC::RestoreRecordingState(const RecordingStateS& oState)
{
    m_vecTargets = oState.vecTargets;
    m_vecSets = oState.vecSets;
    m_vNextTarget = oState.vNextTarget;
    GetLearningTarget() = oState.oLearningTarget;
    m_bNextTargetInitialised = oState.bNextTargetInitialised;
    m_unAutoRemeasureState = oState.unAutoRemeasureState;
    m_unRemeasureSet = oState.unRemeasureSet;
    m_bRemeasureAllSets = oState.bRemeasureAllSets;
    m_bInTolerance = oState.bInTolerance;
}
} // namespace SOA
