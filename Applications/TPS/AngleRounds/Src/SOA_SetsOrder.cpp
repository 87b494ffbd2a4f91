// The measuring order of the sets model: the face order of the methods, the end of a
// set, the teach-in pass, skipping a target and the walk over what is still missing.
#include "SOA_SetsModel.h"

#include "UTL/Report.h"

namespace SOA
{
namespace
{
// Both constants are converted to int because m_eFace and the eMethod parameters are handled as
// plain int throughout the walk.
constexpr int FACE_1 = TPI::MeasDataC::FK_Face1;
constexpr int FACE_2 = TPI::MeasDataC::FK_Face2;
// A walk that wraps this often without finding what is missing has nothing it can find.
constexpr int MAX_WALK_WRAPS = 2;
} // namespace

// Only MM_A1A2B2B1 alternates the starting face: odd targets begin in face 1, even ones in face 2.
// Target 1 ends in face 2 and target 2 begins there, so no face change falls between two targets.
int SetsModelC::FirstFaceOf(unsigned short unTarget, int eMethod) const
{
    return eMethod == MM_A1A2B2B1 && unTarget % 2 == 0 ? FACE_2 : FACE_1;
}

// Steps m_vNextTarget on by one observation and tells whether there is one to measure. Set and
// target numbers count from 1. The first call after a reset only places the walk on its start.
// Outside the remeasure walk a false result clears m_bValid but leaves the position, so a later
// call continues from the same place.
bool SetsModelC::UpdateNextTarget()
{
    UTL_LOG(UTL::LOG_Debug, "\t\tSetsModelC::UpdateNextTarget\n");
    CheckCounts();
    if (m_vecTargets.empty())
    {
        m_vNextTarget.m_bValid = false;
        return false;
    }
    m_unAutoRemeasureState = 0;
    if (!m_bNextTargetInitialised)
    {
        m_vNextTarget.m_eFace = FACE_1;
        m_vNextTarget.m_unTargetNumber = 1;
        // With the taught set used as a set and further sets present, the set number stays as it
        // was, for instance the 2 that RestoreTeachInSet puts there. Otherwise the walk begins in
        // set 1.
        if (!GetUseLearnedAsSet() || m_vecSets.size() <= 1)
        {
            m_vNextTarget.m_unSetNumber = 1;
        }
        m_vNextTarget.m_bNewTarget = true;
        m_bNextTargetInitialised = true;
        SetNextTargetData();
        return true;
    }
    const int eMethod = GetMeasMethod();
    // The range test needs MM_A1A2B2B1 to be the lowest method value and MM_NONE the highest. A
    // method added between them passes this test, but AdvanceInSet would run it as a single pass
    // and SkipToNextTarget would refuse it until both get a case for it.
    if (eMethod < MM_A1A2B2B1 || eMethod > MM_NONE)
    {
        UTL_ASSERT_TEXT("false");
        m_vNextTarget.m_bValid = false;
        return false;
    }
    if (m_bRemeasureAllSets)
    {
        return RemeasureWalk(eMethod);
    }
    bool bEndOfSet = false;
    // A refused step leaves the position on the last target in face 1. Once m_bLearning is
    // cleared, the same step succeeds and goes into face 2.
    if (!AdvanceInSet(eMethod, bEndOfSet))
    {
        m_vNextTarget.m_bValid = false;
        return false;
    }
    if (bEndOfSet)
    {
        return EndOfSet(eMethod);
    }
    SetNextTargetData();
    return true;
}

// One step in the method's order within a set; bEndOfSet when the set is done. False when
// the step is refused: the change into face 2 while targets are still taught.
bool SetsModelC::AdvanceInSet(int eMethod, bool& bEndOfSet)
{
    NextTargetS& oNext = m_vNextTarget;
    const unsigned short unCount = static_cast<unsigned short>(m_vecTargets.size());
    // The two references alias the fields of m_vNextTarget, so each assignment to t or f below
    // moves the walk itself.
    unsigned short& t = oNext.m_unTargetNumber;
    int& f = oNext.m_eFace;
    bEndOfSet = false;
    if (t == 0)
    {
        // Just before the start of a set.
        t = 1;
        f = FACE_1;
        return true;
    }
    // The single-pass methods never look at the face, so they keep whatever value is there. For
    // the others an unknown face counts as face 2, because the branches below treat everything
    // that is not face 1 that way.
    if (f != FACE_1 && f != FACE_2 && eMethod != MM_A1B1C1D1 && eMethod != MM_NONE)
    {
        UTL_ASSERT_TEXT("TPI::MeasDataC::FK_Face2 == m_vNextTarget.m_eFace");
        f = FACE_2;
    }
    switch (eMethod)
    {
    // Three targets run 1/I, 1/II, 2/II, 2/I, 3/I, 3/II. Standing in the target's first face means
    // its other face is still due; standing in the other one means the target is done.
    case MM_A1A2B2B1:
        if (f == FirstFaceOf(t, eMethod))
        {
            f = f == FACE_1 ? FACE_2 : FACE_1;
        }
        else if (t < unCount)
        {
            ++t;
            f = FirstFaceOf(t, eMethod);
        }
        else
        {
            bEndOfSet = true;
        }
        return true;
    // Each target is finished in both faces before the next one starts in face 1: 1/I, 1/II, 2/I,
    // 2/II.
    case MM_A1A2B1B2:
        if (f == FACE_1)
        {
            f = FACE_2;
        }
        else if (t < unCount)
        {
            ++t;
            f = FACE_1;
        }
        else
        {
            bEndOfSet = true;
        }
        return true;
    // All targets in face 1, then all again from the first in face 2: 1/I, 2/I, 3/I, 1/II, 2/II,
    // 3/II. During teaching the list of targets can still grow, so the change into face 2 has to
    // wait.
    case MM_A1B1A2B2:
        if (t < unCount)
        {
            ++t;
        }
        else if (f == FACE_1)
        {
            if (m_bLearning)
            {
                return false;
            }
            t = 1;
            f = FACE_2;
        }
        else
        {
            bEndOfSet = true;
        }
        return true;
    // Out in face 1 and back in face 2: 1/I, 2/I, 3/I, 3/II, 2/II, 1/II. At the turning point only
    // the face changes, and the set ends on target 1, not on the last one.
    case MM_A1B1B2A2:
        if (f == FACE_1)
        {
            if (t < unCount)
            {
                ++t;
            }
            else if (m_bLearning)
            {
                return false;
            }
            else
            {
                f = FACE_2;
            }
        }
        else if (t > 1)
        {
            --t;
        }
        else
        {
            bEndOfSet = true;
        }
        return true;
    // MM_A1B1C1D1 and MM_NONE pass once over the targets and leave the face as it is.
    default:
        if (t < unCount)
        {
            ++t;
        }
        else
        {
            bEndOfSet = true;
        }
        return true;
    }
}

// Called when the position is on the last observation of a set. It goes to the start of the next
// set, or clears m_bValid and stays put when no set is left.
bool SetsModelC::EndOfSet(int eMethod)
{
    NextTargetS& oNext = m_vNextTarget;
    // With these methods the walk reaches the end of the set after every taught target. While
    // teaching goes on it must stop there and not enter another set, because AddTarget may still
    // append a target that belongs to this one.
    const bool bPassEndsHere = eMethod == MM_A1A2B2B1 || eMethod == MM_A1A2B1B2 || eMethod == MM_A1B1C1D1 ||
                               eMethod == MM_NONE;
    const size_t nSets = m_vecSets.size();
    const bool bNoFurtherSet = oNext.m_unSetNumber >= nSets;
    if ((bPassEndsHere && m_bLearning) || bNoFurtherSet)
    {
        oNext.m_bValid = false;
        return false;
    }
    ++oNext.m_unSetNumber;
    oNext.m_unTargetNumber = 1;
    // Face 1 suits every method here, since FirstFaceOf gives face 1 for target 1 in all of them.
    oNext.m_eFace = FACE_1;
    SetNextTargetData();
    return true;
}

// Has to agree with the point at which AdvanceInSet reports the end of a set, because
// RemeasureWalk uses it to decide when to begin again from set 1.
bool SetsModelC::IsLastObservation(int eMethod) const
{
    const NextTargetS& oNext = m_vNextTarget;
    const unsigned short unCount = static_cast<unsigned short>(m_vecTargets.size());
    if (oNext.m_unSetNumber != m_vecSets.size())
    {
        return false;
    }
    switch (eMethod)
    {
    // With 3 targets the alternating order ends on 3/II, with 4 targets on 4/I.
    case MM_A1A2B2B1:
        return oNext.m_unTargetNumber == unCount && oNext.m_eFace == (unCount % 2 == 1 ? FACE_2 : FACE_1);
    case MM_A1A2B1B2:
    case MM_A1B1A2B2:
        return oNext.m_unTargetNumber == unCount && oNext.m_eFace == FACE_2;
    case MM_A1B1B2A2:
        return oNext.m_unTargetNumber == 1 && oNext.m_eFace == FACE_2;
    default:
        return oNext.m_unTargetNumber == unCount;
    }
}

// Whether the observation at the walk's position still lacks what its face measures. An
// observation without a record lacks both faces, so that the walk reaches every one that
// the completion check reports.
bool SetsModelC::IsObservationMissing(int eMethod) const
{
    const NextTargetS& oNext = m_vNextTarget;
    const MeasInfoS* poMeas = FindMeasurement(oNext.m_unTargetNumber, oNext.m_unSetNumber);
    // Single-pass methods have no second face to wait for, so the measured flag decides and the
    // face bits are not read.
    if (eMethod == MM_A1B1C1D1 || eMethod == MM_NONE)
    {
        return poMeas == nullptr || !poMeas->m_bMeasured;
    }
    const unsigned long ulStatus = poMeas == nullptr ? MCS_FaceOneMissing | MCS_FaceTwoMissing
                                                     : poMeas->m_ulCompletionStatus;
    return (ulStatus & (oNext.m_eFace == FACE_1 ? MCS_FaceOneMissing : MCS_FaceTwoMissing)) != 0;
}

// Finds the next observation that still lacks something, going through all sets and wrapping to
// set 1. It steps before it tests, so the observation at the current position is passed over and
// comes up again only after a wrap. When nothing is missing it ends the remeasuring by clearing
// m_bRemeasureAllSets.
bool SetsModelC::RemeasureWalk(int eMethod)
{
    NextTargetS& oNext = m_vNextTarget;
    bool bFromStart = !oNext.m_bValid;
    if (!bFromStart && IsLastObservation(eMethod))
    {
        if (AreAllSetCompleted())
        {
            m_bRemeasureAllSets = false;
            oNext.m_bValid = false;
            return false;
        }
        bFromStart = true;
    }
    // The position counts as invalid while the walk is searching; SetNextTargetData makes it valid
    // again on a hit.
    oNext.m_bValid = false;
    if (bFromStart)
    {
        oNext.m_unSetNumber = 1;
        // Target 0 stands for the place just before a set, so the next AdvanceInSet lands on
        // target 1 in face 1 and that observation is tested too.
        oNext.m_unTargetNumber = 0;
    }
    int nWraps = 0;
    for (;;)
    {
        bool bEndOfSet = false;
        const bool bLearning = m_bLearning;
        // AdvanceInSet refuses the change into face 2 while teaching and then leaves the position
        // unchanged. Its result is not read here, so with the flag set this loop would test the
        // same observation without end. The flag is put back right after the step.
        m_bLearning = false;
        AdvanceInSet(eMethod, bEndOfSet);
        m_bLearning = bLearning;
        if (bEndOfSet)
        {
            if (oNext.m_unSetNumber >= m_vecSets.size())
            {
                if (AreAllSetCompleted())
                {
                    m_bRemeasureAllSets = false;
                    return false;
                }
                // The third wrap gives up. This bounds the loop when AreAllSetCompleted reports a
                // gap that IsObservationMissing does not find.
                if (++nWraps > MAX_WALK_WRAPS)
                {
                    UTL_ASSERT_TEXT("false");
                    m_bRemeasureAllSets = false;
                    return false;
                }
                m_unRemeasureSet = 1;
                oNext.m_unSetNumber = 1;
            }
            else
            {
                ++oNext.m_unSetNumber;
            }
            oNext.m_unTargetNumber = 0;
            continue;
        }
        if (IsObservationMissing(eMethod))
        {
            m_unRemeasureSet = oNext.m_unSetNumber;
            SetNextTargetData();
            return true;
        }
    }
}

// Leaves out what remains at the current position. Methods that finish a target in one go drop its
// second face as well; the two-pass methods drop only the observation in the current face, apart
// from the turning point of MM_A1B1B2A2. Unlike AdvanceInSet it does not look at m_bLearning.
bool SetsModelC::SkipToNextTarget(int eMethod, bool& bEndOfSet)
{
    NextTargetS& oNext = m_vNextTarget;
    const unsigned short unCount = static_cast<unsigned short>(m_vecTargets.size());
    unsigned short& t = oNext.m_unTargetNumber;
    int& f = oNext.m_eFace;
    bEndOfSet = false;
    switch (eMethod)
    {
    case MM_A1A2B2B1:
    case MM_A1A2B1B2:
    case MM_A1B1C1D1:
    case MM_NONE:
        if (t < unCount)
        {
            ++t;
            f = eMethod == MM_A1A2B2B1 ? FirstFaceOf(t, eMethod) : (eMethod == MM_A1A2B1B2 ? FACE_1 : f);
        }
        else
        {
            bEndOfSet = true;
        }
        return true;
    case MM_A1B1A2B2:
        if (t < unCount)
        {
            ++t;
        }
        else if (f == FACE_1)
        {
            t = 1;
            f = FACE_2;
        }
        else
        {
            bEndOfSet = true;
        }
        return true;
    case MM_A1B1B2A2:
        if (f == FACE_1)
        {
            // With 4 targets, skipping 4/I leads to 3/II. A single target has nothing else left,
            // so the set ends.
            if (t < unCount)
            {
                ++t;
            }
            else if (unCount > 1)
            {
                // The face 2 of the skipped last target goes with it.
                t = static_cast<unsigned short>(unCount - 1);
                f = FACE_2;
            }
            else
            {
                bEndOfSet = true;
            }
            return true;
        }
        if (f == FACE_2)
        {
            if (t > 1)
            {
                --t;
            }
            else
            {
                bEndOfSet = true;
            }
            return true;
        }
        UTL_ASSERT_TEXT("false");
        return false;
    default:
        return false;
    }
}

// Sets the position for which IsLastObservation holds, whatever the method. It changes neither
// m_bValid nor the target data held in m_vNextTarget.
void SetsModelC::PlaceOnLastObservation()
{
    const int eMethod = GetMeasMethod();
    const unsigned short unCount = static_cast<unsigned short>(m_vecTargets.size());
    m_vNextTarget.m_unSetNumber = static_cast<unsigned short>(m_vecSets.size());
    m_vNextTarget.m_unTargetNumber = eMethod == MM_A1B1B2A2 ? 1 : unCount;
    m_vNextTarget.m_eFace =
        eMethod == MM_A1B1C1D1 || (eMethod == MM_A1A2B2B1 && unCount % 2 == 0) ? FACE_1 : FACE_2;
}

// Passes over the current target and returns true when the skip was carried out, even if no target
// follows. The caller has to read m_bValid to learn whether there is a next one.
bool SetsModelC::SkipTarget()
{
    NextTargetS& oNext = m_vNextTarget;
    if (!oNext.m_bValid)
    {
        return false;
    }
    if (m_vecTargets.empty() && m_vecSets.size() < 2)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const int eMethod = GetMeasMethod();
    if (eMethod < MM_A1A2B2B1 || eMethod > MM_NONE)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // An empty record takes the place of the skipped observation, so the target keeps one record
    // per set. It is passed without advancing, because UpdateNextTarget would step by one
    // observation where the skip may have to step by a whole target. The result is ignored: a
    // record that already holds one face simply stays as it is.
    AddMeasurement(TPI::MeasDataC(), false);
    bool bEndOfSet = false;
    if (!SkipToNextTarget(eMethod, bEndOfSet))
    {
        return false;
    }
    // The position is left on the set's last observation. Skipping 3/I of three targets with
    // MM_A1A2B2B1 sets face 2, so the next UpdateNextTarget sees the set as finished and does not
    // offer 3/II.
    if (bEndOfSet && !m_bRemeasureAllSets)
    {
        const unsigned short unCount = static_cast<unsigned short>(m_vecTargets.size());
        if (eMethod == MM_A1A2B2B1)
        {
            oNext.m_eFace = unCount % 2 == 1 ? FACE_2 : FACE_1;
        }
        else if (eMethod == MM_A1A2B1B2)
        {
            oNext.m_eFace = FACE_2;
        }
        oNext.m_bValid = false;
        return true;
    }
    if (m_bRemeasureAllSets)
    {
        if (bEndOfSet)
        {
            oNext.m_unTargetNumber = 1;
            oNext.m_eFace = FACE_1;
            // The set number may now be one past the last set; SkipCompletedObservations takes
            // that as a wrap.
            ++oNext.m_unSetNumber;
        }
        if (!SkipCompletedObservations(eMethod))
        {
            oNext.m_bValid = false;
            m_bRemeasureAllSets = false;
            return true;
        }
        m_unRemeasureSet = oNext.m_unSetNumber;
    }
    SetNextTargetData();
    return true;
}

// From the position reached in the walk over what is missing: on past what needs nothing
// more, target by target through the sets; false when everything is complete.
bool SetsModelC::SkipCompletedObservations(int eMethod)
{
    NextTargetS& oNext = m_vNextTarget;
    int nWraps = 0;
    for (;;)
    {
        if (oNext.m_unSetNumber > m_vecSets.size())
        {
            // The wrap counter also ends the loop when sets are incomplete but no position in the
            // walk qualifies. SkipTarget then stops the remeasuring just as if all were complete.
            if (AreAllSetCompleted() || ++nWraps > MAX_WALK_WRAPS)
            {
                return false;
            }
            // When the taught set counts as a set, the walk returns to set 2 and leaves the taught
            // observations alone.
            oNext.m_unSetNumber = GetUseLearnedAsSet() ? 2 : 1;
            oNext.m_unTargetNumber = 1;
            oNext.m_eFace = FACE_1;
            m_unRemeasureSet = 1;
            continue;
        }
        const bool bTwoFacePass = eMethod == MM_A1B1A2B2 || eMethod == MM_A1B1B2A2;
        // The two-pass methods are judged face by face, the others by the target as a whole, since
        // SkipToNextTarget moves them on by whole targets.
        const bool bNeeded = bTwoFacePass ? IsObservationMissing(eMethod)
                                          : !IsMeasured(oNext.m_unTargetNumber, oNext.m_unSetNumber);
        if (bNeeded)
        {
            break;
        }
        bool bEndOfSet = false;
        SkipToNextTarget(eMethod, bEndOfSet);
        if (bEndOfSet)
        {
            ++oNext.m_unSetNumber;
            oNext.m_unTargetNumber = 1;
            oNext.m_eFace = FACE_1;
        }
    }
    // The loop found a target, not a face. The method's first face is taken if it is missing,
    // otherwise the other: for target 2 of MM_A1A2B2B1 with face 2 already stored, the result is
    // face 1.
    if (eMethod == MM_A1A2B2B1 || eMethod == MM_A1A2B1B2)
    {
        const MeasInfoS* poMeas = FindMeasurement(oNext.m_unTargetNumber, oNext.m_unSetNumber);
        const unsigned long ulStatus = poMeas == nullptr ? MCS_FaceOneMissing | MCS_FaceTwoMissing
                                                         : poMeas->m_ulCompletionStatus;
        const int eFirst = FirstFaceOf(oNext.m_unTargetNumber, eMethod);
        const unsigned long ulFirstBit = eFirst == FACE_1 ? MCS_FaceOneMissing : MCS_FaceTwoMissing;
        oNext.m_eFace = (ulStatus & ulFirstBit) != 0 ? eFirst : (eFirst == FACE_1 ? FACE_2 : FACE_1);
        const unsigned long ulBit = oNext.m_eFace == FACE_1 ? MCS_FaceOneMissing : MCS_FaceTwoMissing;
        if ((ulStatus & ulBit) == 0)
        {
            UTL_ASSERT_TEXT(ulBit == MCS_FaceOneMissing
                                ? "MCS_FaceOneMissing & GetMeasCompletionStatus(m_vNextTarget.m_unTargetNumber, "
                                  "m_vNextTarget.m_unSetNumber)"
                                : "MCS_FaceTwoMissing & GetMeasCompletionStatus(m_vNextTarget.m_unTargetNumber, "
                                  "m_vNextTarget.m_unSetNumber)");
        }
    }
    return true;
}

// Fills m_vNextTarget from the target at the current position and makes it valid. A number outside
// 1 to the target count changes nothing, m_bValid included.
void SetsModelC::SetNextTargetData()
{
    NextTargetS& oNext = m_vNextTarget;
    const unsigned short t = oNext.m_unTargetNumber;
    if (t == 0 || t > m_vecTargets.size())
    {
        return;
    }
    const TargetS& oTarget = m_vecTargets[t - 1];
    oNext.m_oOffset = oTarget.m_oOffset;
    oNext.m_oMeasConfig = oTarget.m_oMeasConfig;
    oNext.m_oPrismSearchConfig = oTarget.m_oPrismSearchConfig;
    oNext.m_strPointId = oTarget.m_strPointId;
    oNext.m_bAutoSurvey = oTarget.m_bAutoSurvey;
    oNext.m_bIsTargetFromDB = oTarget.m_bIsTargetFromDB;
    oNext.m_bNewTarget = oTarget.m_bNewTarget;
    ComputeNextTargetAngles();
    oNext.m_bValid = true;
}

// Appends the taught target to the list and steps the walk onto it. It works only during teaching
// and with at most one set, because further sets rely on a fixed list of targets. A full list or a
// point that is already a target gives false without any change.
bool SetsModelC::AddTarget()
{
    if (!m_bLearning || m_vecSets.size() > 1)
    {
        if (m_bLearning)
        {
            UTL_ASSERT_TEXT("!m_bLearning");
        }
        return false;
    }
    LearningTargetS& oTaught = GetLearningTarget();
    if (m_vecTargets.size() >= unMAX_TARGETS || FindTarget(oTaught.m_strPointId) != 0)
    {
        return false;
    }
    if (m_vecSets.empty())
    {
        m_vecSets.emplace_back();
    }
    // Only the TargetS part of the taught target goes into the list; what LearningTargetS adds to
    // it stays behind.
    m_vecTargets.push_back(static_cast<const TargetS&>(oTaught));
    if (!UpdateNextTarget())
    {
        UTL_ASSERT_TEXT("UpdateNextTarget()");
    }
    oTaught.m_bIsTargetFromDB = false;
    return true;
}

// Ending the teaching also steps the walk. The flag must be cleared first: with three targets
// taught by MM_A1B1A2B2 the walk waits on 3/I and can go on to 1/II only when m_bLearning is
// false.
void SetsModelC::SetLearning(bool bLearning)
{
    m_bLearning = bLearning;
    if (!bLearning)
    {
        m_vNextTarget.m_bNewTarget = false;
        UpdateNextTarget();
    }
}

bool SetsModelC::SetConfig(const TPI::MeasConfigC& oConfig, bool bActivate, bool bUser)
{
    const bool bSet = TBL::SurveyModelC::SetConfig(oConfig, bActivate, bUser);
    // A configuration chosen by the user while a new target is being taught also applies to that
    // target, whose angles are then computed anew. The result returned is that of the base class
    // alone.
    if (bUser && m_bLearning && m_vNextTarget.m_bNewTarget && m_vNextTarget.m_bValid)
    {
        m_vNextTarget.m_oMeasConfig = oConfig;
        ComputeNextTargetAngles();
    }
    return bSet;
}
} // namespace SOA
