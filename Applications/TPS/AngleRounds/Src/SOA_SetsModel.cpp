/*
 * Keeps the sets and targets of the measuring and answers for their counts, completeness, values,
 * use flags and current position. The lists run in parallel: the n-th record in a target's
 * measurements belongs to the n-th set, and a target may have fewer records than there are sets.
 * Callers pass numbers from 1, which TargetIndex and SetIndex turn into indexes; 0 stands for the
 * current entry unless a method refuses it. Means, deviations and reference directions are stored
 * ready-made, a negative one meaning that there is none. Configuration values are read from the
 * configuration model at the time of the call.
 */
#include "SOA_SetsModel.h"

#include "SOA_ConfigModel.h"
#include "UTL/Report.h"

#include <cmath>
#include <cwctype>

namespace SOA
{
namespace
{
// Compares character by character after std::towlower, so the result for letters outside ASCII
// depends on the C locale in force. Strings of different length are never equal.
bool EqualNoCase(const StringC& strA, const StringC& strB)
{
    const std::wstring& a = strA.Std();
    const std::wstring& b = strB.Std();
    if (a.size() != b.size())
    {
        return false;
    }
    for (size_t n = 0; n < a.size(); ++n)
    {
        if (std::towlower(a[n]) != std::towlower(b[n]))
        {
            return false;
        }
    }
    return true;
}
} // namespace

SetsModelC::SetsModelC(ConfigModelC* poConfigModel) : TBL::SurveyModelC(0)
{
    if (!m_oConfigModelHandler.SetModel(poConfigModel))
    {
        UTL_ASSERT_TEXT("m_oConfigModelHandler.SetModel(poConfigModel)");
    }
    ClearTeachInSet();
}

SetsModelC::~SetsModelC() = default;

// Returns to an empty model that is learning, with one set to measure. The configuration model
// stays attached. DeleteTarget relies on this when the last target goes.
void SetsModelC::Reset()
{
    m_vNextTarget = NextTargetS();
    // A negative deviation means not computed; GetStdDev refuses it, so 0.0 here would pass as a
    // real result.
    m_dStdDevHz = -1.0;
    m_dStdDevV = -1.0;
    m_dStdDevDist = -1.0;
    m_unSetsToMeasure = 1;
    m_unSetIndex = 0;
    m_unTargetIndex = 0;
    m_bLearning = true;
    m_bTargetSettingsEditable = false;
    m_bRemeasureAllSets = false;
    m_unRemeasureSet = 0;
    m_bNextTargetInitialised = false;
    m_bHasJobPoints = false;
    m_bAffixFlag = true;
    m_strPointIdAffix = StringC();
    m_vecSets.clear();
    m_vecTargets.clear();
}

// Checks the limits without changing anything. GetTargetCount and GetSetCount call it before they
// count in an unsigned short.
void SetsModelC::CheckCounts() const
{
    const size_t unTargetCount = m_vecTargets.size();
    const size_t unSetCount = m_vecSets.size();
    if (unTargetCount > unMAX_TARGETS)
    {
        UTL_ASSERT_TEXT("unMAX_TARGETS >= unTargetCount");
    }
    if (unSetCount > unMAX_SETS)
    {
        UTL_ASSERT_TEXT("unMAX_SETS >= unSetCount");
    }
}

// Turns a number into an index: 3 gives index 2, and 0 gives the current target. An empty list
// fails even for 0, since index 0 is not below size 0. nIndex is written on failure too, so it may
// be used only after true.
bool SetsModelC::TargetIndex(unsigned short unTarget, size_t& nIndex) const
{
    nIndex = unTarget == 0 ? m_unTargetIndex : static_cast<size_t>(unTarget - 1);
    return nIndex < m_vecTargets.size();
}

bool SetsModelC::SetIndex(unsigned short unSet, size_t& nIndex) const
{
    nIndex = unSet == 0 ? m_unSetIndex : static_cast<size_t>(unSet - 1);
    return nIndex < m_vecSets.size();
}

// The shared way to one observation. A record can be missing although the set exists, because a
// target's list grows separately from m_vecSets. A record that is found may still be unmeasured,
// so callers that care test m_bMeasured. The pointer leads into the vector and ends with a change
// to it.
const MeasInfoS* SetsModelC::FindMeasurement(unsigned short unTarget, unsigned short unSet) const
{
    size_t nTarget = 0;
    size_t nSet = 0;
    if (!TargetIndex(unTarget, nTarget) || !SetIndex(unSet, nSet))
    {
        return nullptr;
    }
    const std::vector<MeasInfoS>& vecMeas = m_vecTargets[nTarget].m_vecMeasurements;
    return nSet < vecMeas.size() ? &vecMeas[nSet] : nullptr;
}

bool SetsModelC::TargetHasDistObservation(const TargetS& oTarget) const
{
    // The smaller size bounds the loop: a target may lack records for the newest sets, and records
    // beyond the existing sets do not count.
    const size_t nSets = std::min(oTarget.m_vecMeasurements.size(), m_vecSets.size());
    for (size_t n = 0; n < nSets; ++n)
    {
        if (oTarget.m_vecMeasurements[n].m_bHasDist)
        {
            return true;
        }
    }
    return false;
}

// Takes an index, not a number, so 0 is the first set here and not the current one.
bool SetsModelC::SetHasDistObservation(size_t nSet) const
{
    for (const TargetS& oTarget : m_vecTargets)
    {
        if (nSet < oTarget.m_vecMeasurements.size() && oTarget.m_vecMeasurements[nSet].m_bHasDist)
        {
            return true;
        }
    }
    return false;
}

unsigned short SetsModelC::GetTargetCount(int eKind) const
{
    CheckCounts();
    unsigned short unCount = 0;
    for (const TargetS& oTarget : m_vecTargets)
    {
        // A distance counts as used when it is to be measured, is switched on and at least one set
        // really holds one. The flag alone would count targets whose distance was never observed.
        const bool bDistUsed = oTarget.m_bMeasureDist && oTarget.m_bUseDist && TargetHasDistObservation(oTarget);
        switch (eKind)
        {
        case TK_All:
            ++unCount;
            break;
        case TK_AngleUsed:
            unCount += oTarget.m_bUseAngle ? 1 : 0;
            break;
        case TK_DistUsed:
            unCount += bDistUsed ? 1 : 0;
            break;
        case TK_NoDist:
            unCount += oTarget.m_bMeasureDist ? 0 : 1;
            break;
        case TK_AngleAndDistUsed:
            // The conditional operator binds more loosely than &&, so both conditions must hold
            // before 1 is added.
            unCount += oTarget.m_bUseAngle && bDistUsed ? 1 : 0;
            break;
        default:
            UTL_ASSERT_TEXT("false");
            return 0;
        }
    }
    return unCount;
}

unsigned short SetsModelC::GetSetCount(int eKind) const
{
    CheckCounts();
    unsigned short unCount = 0;
    for (size_t n = 0; n < m_vecSets.size(); ++n)
    {
        switch (eKind)
        {
        case SK_All:
            ++unCount;
            break;
        case SK_AngleUsed:
            unCount += m_vecSets[n].m_bUseAngle ? 1 : 0;
            break;
        case SK_DistUsed:
            // A set switched on for distances is still left out when none of its targets has one,
            // in line with IsDistUsed. With 3 sets switched on and distances in 2 of them, the
            // count is 2.
            unCount += m_vecSets[n].m_bUseDist && SetHasDistObservation(n) ? 1 : 0;
            break;
        default:
            UTL_ASSERT_TEXT("false");
            return 0;
        }
    }
    return unCount;
}

unsigned short SetsModelC::GetCompleteSetCount() const
{
    // Without this, the inner loop would not run for a set and an empty target list would make it
    // look complete.
    if (m_vecTargets.empty())
    {
        return 0;
    }
    unsigned short unCount = 0;
    for (size_t nSet = 0; nSet < m_vecSets.size(); ++nSet)
    {
        bool bComplete = true;
        for (size_t nTarget = 0; nTarget < m_vecTargets.size() && bComplete; ++nTarget)
        {
            // IsMeasured takes numbers, hence the + 1: index 0 passed as it is would ask for the
            // current target or set. The loop stops at the first gap, as bComplete is part of its
            // condition.
            bComplete = IsMeasured(static_cast<unsigned short>(nTarget + 1), static_cast<unsigned short>(nSet + 1));
        }
        unCount += bComplete ? 1 : 0;
    }
    return unCount;
}

// The counterpart of GetCompleteSetCount with the loops exchanged: a target counts when it is
// measured in each set. With 2 targets and 2 sets where only target 2 lacks set 2, this gives 1,
// and so does the count of sets.
unsigned short SetsModelC::GetCompleteTargetCount() const
{
    if (m_vecSets.empty())
    {
        return 0;
    }
    unsigned short unCount = 0;
    for (size_t nTarget = 0; nTarget < m_vecTargets.size(); ++nTarget)
    {
        bool bComplete = true;
        for (size_t nSet = 0; nSet < m_vecSets.size() && bComplete; ++nSet)
        {
            bComplete = IsMeasured(static_cast<unsigned short>(nTarget + 1), static_cast<unsigned short>(nSet + 1));
        }
        unCount += bComplete ? 1 : 0;
    }
    return unCount;
}

// Looks at the number of records only, not at whether they are measured: a target with an empty
// record for the last set is not reported. 0 means that no target is short of records.
unsigned short SetsModelC::GetFirstIncompleteTarget() const
{
    for (size_t n = 0; n < m_vecTargets.size(); ++n)
    {
        if (m_vecTargets[n].m_vecMeasurements.size() < m_vecSets.size())
        {
            return static_cast<unsigned short>(n + 1);
        }
    }
    return 0;
}

// Measuring order is set by set, with the targets in turn inside a set. This tests the same range
// as the walk in AreAllSetCompleted but goes target by target, reading each list directly.
bool SetsModelC::AreAllMeasuredFrom(unsigned short unFromTarget, unsigned short unFromSet) const
{
    // Numbers of 0 name the current target or set: only the walk by numbers knows them.
    if (unFromTarget == 0 || unFromSet == 0)
    {
        return false;
    }
    const size_t nSets = m_vecSets.size();
    for (size_t nTarget = 0; nTarget < m_vecTargets.size(); ++nTarget)
    {
        // A target before the first one asked for counts from the next set on.
        const size_t nFirst = nTarget + 1 < unFromTarget ? unFromSet : unFromSet - 1u;
        const std::vector<MeasInfoS>& vecMeas = m_vecTargets[nTarget].m_vecMeasurements;
        // A short list means a gap, and leaving here also keeps the loop below inside the vector.
        // If nFirst is already past the last set, nothing is asked of this target and a short list
        // does not matter.
        if (nFirst < nSets && vecMeas.size() < nSets)
        {
            return false;
        }
        for (size_t nSet = nFirst; nSet < nSets; ++nSet)
        {
            if (!vecMeas[nSet].m_bMeasured)
            {
                return false;
            }
        }
    }
    return true;
}

bool SetsModelC::AreAllSetCompleted(unsigned short& unTargetNumber, unsigned short& unSetNumber,
                                    unsigned short unFromTarget, unsigned short unFromSet) const
{
    // Complete sets, as every reduction finds them, are told by one pass along each target's
    // observations; only a gap needs the walk set by set for the first one missing.
    if (AreAllMeasuredFrom(unFromTarget, unFromSet))
    {
        unTargetNumber = 0;
        unSetNumber = 0;
        return true;
    }
    for (size_t nSet = unFromSet; nSet <= m_vecSets.size(); ++nSet)
    {
        // The starting target applies to the first set only; later sets begin at target 1. With 3
        // targets and 2 sets, starting from target 2 in set 1, the walk is targets 2 and 3, then
        // 1, 2 and 3.
        const size_t nFirst = nSet == unFromSet ? unFromTarget : 1;
        for (size_t nTarget = nFirst; nTarget <= m_vecTargets.size(); ++nTarget)
        {
            if (!IsMeasured(static_cast<unsigned short>(nTarget), static_cast<unsigned short>(nSet)))
            {
                // The gap reported is the first in measuring order, so the caller can go on
                // measuring there. When nothing is missing, both numbers are 0.
                unTargetNumber = static_cast<unsigned short>(nTarget);
                unSetNumber = static_cast<unsigned short>(nSet);
                return false;
            }
        }
    }
    unTargetNumber = 0;
    unSetNumber = 0;
    return true;
}

bool SetsModelC::AreAllSetCompleted() const
{
    unsigned short unTarget = 0;
    unsigned short unSet = 0;
    // With GetUseLearnedAsSet on, the test begins at set 2 and gaps in set 1 are ignored. If set 1
    // is then the sole set, the answer is true without a look at any observation.
    return AreAllSetCompleted(unTarget, unSet, 1, GetUseLearnedAsSet() ? 2 : 1);
}

// Answers by intention while the target still has a set to be measured, and by fact afterwards:
// once its sets are measured, at least one distance must really have been observed.
bool SetsModelC::HasDistance(unsigned short unTarget) const
{
    size_t nTarget = 0;
    if (!TargetIndex(unTarget, nTarget))
    {
        return false;
    }
    const TargetS& oTarget = m_vecTargets[nTarget];
    for (size_t nSet = 0; nSet < m_vecSets.size(); ++nSet)
    {
        if (nSet >= oTarget.m_vecMeasurements.size() || !oTarget.m_vecMeasurements[nSet].m_bMeasured)
        {
            return oTarget.m_bMeasureDist;
        }
    }
    return oTarget.m_bMeasureDist && TargetHasDistObservation(oTarget);
}

// Success means that a record exists, not that it has been measured; IsMeasured tells that. On
// failure dAngle keeps its value.
bool SetsModelC::GetHorizAngle(double& dAngle, unsigned short unTarget, unsigned short unSet) const
{
    const MeasInfoS* poMeas = FindMeasurement(unTarget, unSet);
    if (poMeas == nullptr)
    {
        return false;
    }
    dAngle = poMeas->m_dHorizAngle;
    return true;
}

bool SetsModelC::GetVertAngle(double& dAngle, unsigned short unTarget, unsigned short unSet) const
{
    const MeasInfoS* poMeas = FindMeasurement(unTarget, unSet);
    if (poMeas == nullptr)
    {
        return false;
    }
    dAngle = poMeas->m_dVertAngle;
    return true;
}

bool SetsModelC::GetSlopeDist(double& dDist, unsigned short unTarget, unsigned short unSet) const
{
    const MeasInfoS* poMeas = FindMeasurement(unTarget, unSet);
    size_t nTarget = 0;
    // Stricter than the angles: the target must be set to measure distances and this record must
    // hold one, since angles can be observed without a distance.
    if (poMeas == nullptr || !TargetIndex(unTarget, nTarget) || !m_vecTargets[nTarget].m_bMeasureDist ||
        !poMeas->m_bHasDist)
    {
        return false;
    }
    dDist = poMeas->m_dSlopeDist;
    return true;
}

bool SetsModelC::GetMeasurement(MeasInfoS& oMeas, unsigned short unTarget, unsigned short unSet) const
{
    const MeasInfoS* poMeas = FindMeasurement(unTarget, unSet);
    if (poMeas == nullptr)
    {
        return false;
    }
    oMeas = *poMeas;
    return true;
}

bool SetsModelC::IsMeasured(unsigned short unTarget, unsigned short unSet) const
{
    const MeasInfoS* poMeas = FindMeasurement(unTarget, unSet);
    return poMeas != nullptr && poMeas->m_bMeasured;
}

// Unlike most queries here, target 0 does not mean the current target but gives 0. The result 0
// also stands for a missing record, so it does not tell the two apart.
unsigned long SetsModelC::GetMeasCompletionStatus(unsigned short unTarget, unsigned short unSet) const
{
    if (unTarget == 0 || m_vecSets.empty())
    {
        return 0;
    }
    const unsigned short unNumber = unSet == SET_Last ? static_cast<unsigned short>(m_vecSets.size()) : unSet;
    // After SET_Last has been replaced, a set number of 0 gives no record; without this test
    // FindMeasurement would take it for the current set.
    const MeasInfoS* poMeas = unNumber == 0 ? nullptr : FindMeasurement(unTarget, unNumber);
    return poMeas == nullptr ? 0 : poMeas->m_ulCompletionStatus;
}

bool SetsModelC::IsInTolerance(unsigned short unTarget, unsigned short unSet) const
{
    const MeasInfoS* poMeas = FindMeasurement(unTarget, unSet);
    return poMeas != nullptr && poMeas->m_bInTolerance;
}

// Set number 0 addresses the id of the target itself, other numbers the id of its observation in
// that set. Target 0 is refused instead of meaning the current one.
bool SetsModelC::SetUniqueId(unsigned long ulUniqueId, unsigned short unTargetNumber, unsigned short unSetNumber)
{
    if (unTargetNumber == 0 || unTargetNumber > m_vecTargets.size())
    {
        UTL_ASSERT_TEXT("m_vecTargets.size() >= unTargetNumber && 0 < unTargetNumber");
        return false;
    }
    TargetS& oTarget = m_vecTargets[unTargetNumber - 1];
    if (unSetNumber == 0)
    {
        oTarget.m_ulUniqueId = ulUniqueId;
        return true;
    }
    if (ulUniqueId == 0)
    {
        UTL_ASSERT_TEXT("ulUniqueId > 0");
    }
    // The bound is the target's own list, not m_vecSets, because the target may have no record yet
    // for an existing set.
    if (unSetNumber > oTarget.m_vecMeasurements.size())
    {
        UTL_ASSERT_TEXT("unSetNumber <= m_vecTargets[unTargetNumber-1].m_vecMeasurements.size()");
        return false;
    }
    oTarget.m_vecMeasurements[unSetNumber - 1].m_ulUniqueId = ulUniqueId;
    return true;
}

unsigned long SetsModelC::GetUniqueId(unsigned short unTarget, unsigned short unSet) const
{
    if (unTarget == 0 || unTarget > m_vecTargets.size())
    {
        UTL_ASSERT_TEXT("m_vecTargets.size() >= unTargetNumber && 0 < unTargetNumber");
        return 0;
    }
    const TargetS& oTarget = m_vecTargets[unTarget - 1];
    if (unSet == 0)
    {
        return oTarget.m_ulUniqueId;
    }
    // A missing record gives 0 without a report, whereas a wrong target number is reported above.
    return unSet <= oTarget.m_vecMeasurements.size() ? oTarget.m_vecMeasurements[unSet - 1].m_ulUniqueId : 0;
}

bool SetsModelC::GetTargetNumber(unsigned long ulUniqueId, unsigned short& unNumber) const
{
    if (m_vecTargets.empty())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // If several targets carry the same id, the lowest number wins.
    for (size_t n = 0; n < m_vecTargets.size(); ++n)
    {
        if (m_vecTargets[n].m_ulUniqueId == ulUniqueId)
        {
            unNumber = static_cast<unsigned short>(n + 1);
            break;
        }
    }
    return true;
}

const StringC& SetsModelC::GetTargetId(unsigned short unTarget) const
{
    // The result is a reference, so the empty answer needs a string that outlives the call. A
    // reference to a target's id holds only as long as that target stays in place.
    static const StringC s_strEmpty;
    size_t nTarget = 0;
    return TargetIndex(unTarget, nTarget) ? m_vecTargets[nTarget].m_strPointId : s_strEmpty;
}

// Ignores case, so "p1" finds "P1". Check the result for 0 before passing it on: most methods here
// would read 0 as the current target.
unsigned short SetsModelC::FindTarget(const StringC& strPointId) const
{
    for (size_t n = 0; n < m_vecTargets.size(); ++n)
    {
        if (EqualNoCase(m_vecTargets[n].m_strPointId, strPointId))
        {
            return static_cast<unsigned short>(n + 1);
        }
    }
    return 0;
}

bool SetsModelC::GetAvg(double& dAvg, int eKind, unsigned short unTarget) const
{
    size_t nTarget = 0;
    if (!TargetIndex(unTarget, nTarget))
    {
        return false;
    }
    const TargetS& oTarget = m_vecTargets[nTarget];
    switch (eKind)
    {
    case OBS_HorizAngle:
        dAvg = oTarget.m_dAvgHorizAngle;
        break;
    case OBS_VertAngle:
        dAvg = oTarget.m_dAvgVertAngle;
        break;
    case OBS_SlopeDist:
        dAvg = oTarget.m_dAvgSlopeDist;
        break;
    case OBS_HorizDist:
        dAvg = oTarget.m_dAvgHorizDist;
        break;
    default:
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // A negative mean marks one that has not been computed. It has been copied to dAvg by then, so
    // the value counts only when true is returned.
    return dAvg >= 0.0;
}

bool SetsModelC::GetTargetStdDev(double& dStdDev, int eKind, unsigned short unTarget) const
{
    size_t nTarget = 0;
    if (!TargetIndex(unTarget, nTarget))
    {
        UTL_ASSERT_TEXT("m_vecTargets.size() >= unTargetNumber && 0 < unTargetNumber");
        return false;
    }
    const TargetS& oTarget = m_vecTargets[nTarget];
    switch (eKind)
    {
    case OBS_HorizAngle:
        dStdDev = oTarget.m_dStdDevHz;
        break;
    case OBS_VertAngle:
        dStdDev = oTarget.m_dStdDevV;
        break;
    case OBS_SlopeDist:
        dStdDev = oTarget.m_dStdDevDist;
        break;
    // OBS_HorizDist ends up here, although GetAvg and GetStdDev accept it: a target keeps a
    // deviation for the slope distance only.
    default:
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return dStdDev >= 0.0;
}

bool SetsModelC::GetAutoSurvey(unsigned short unTarget) const
{
    size_t nTarget = 0;
    // An unknown target answers true, the opposite of the other yes-or-no queries on a target.
    return !TargetIndex(unTarget, nTarget) || m_vecTargets[nTarget].m_bAutoSurvey;
}

bool SetsModelC::IsTargetFromDB(unsigned short unTarget) const
{
    size_t nTarget = 0;
    return TargetIndex(unTarget, nTarget) && m_vecTargets[nTarget].m_bIsTargetFromDB;
}

// Gives write access to the stored target. The pointer leads into m_vecTargets, so adding or
// deleting targets can invalidate it; fetch it again afterwards.
TargetS* SetsModelC::GetTarget(unsigned short unTarget)
{
    size_t nTarget = 0;
    return TargetIndex(unTarget, nTarget) ? &m_vecTargets[nTarget] : nullptr;
}

// Gives the deviation over the whole model, as opposed to GetTargetStdDev. Both angle kinds take
// the sets used for angles as their count, both distance kinds those used for distances.
bool SetsModelC::GetStdDev(double& dStdDev, int eKind, bool bOfMean) const
{
    unsigned short unSets = 0;
    switch (eKind)
    {
    case OBS_HorizAngle:
        dStdDev = m_dStdDevHz;
        unSets = GetSetCount(SK_AngleUsed);
        break;
    case OBS_VertAngle:
        dStdDev = m_dStdDevV;
        unSets = GetSetCount(SK_AngleUsed);
        break;
    case OBS_SlopeDist:
    case OBS_HorizDist:
        dStdDev = m_dStdDevDist;
        unSets = GetSetCount(SK_DistUsed);
        break;
    default:
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Besides refusing an absent deviation, this keeps the division below from dividing by the
    // root of 0.
    if (unSets == 0 || dStdDev < 0.0)
    {
        return false;
    }
    if (bOfMean)
    {
        // The deviation of a mean shrinks with the root of the number of sets: 0.0008 over 4 used
        // sets becomes 0.0004.
        dStdDev /= std::sqrt(static_cast<double>(unSets));
    }
    return true;
}

bool SetsModelC::GetSetReference(double& dRef, unsigned short unSet) const
{
    size_t nSet = 0;
    if (!SetIndex(unSet, nSet))
    {
        return false;
    }
    dRef = m_vecSets[nSet].m_dRefDirection;
    // Direction 0.0 is valid; a negative value means that the set has no reference yet.
    return dRef >= 0.0;
}

bool SetsModelC::GetSetResidualStat(double& dValue, int eKind, unsigned short unSet) const
{
    size_t nSet = 0;
    // The set must be named here: SetIndex alone would accept 0 as the current set.
    if (unSet == 0 || !SetIndex(unSet, nSet))
    {
        return false;
    }
    switch (eKind)
    {
    case OBS_HorizAngle:
        dValue = m_vecSets[nSet].m_dResidualSumHz;
        return true;
    case OBS_VertAngle:
        dValue = m_vecSets[nSet].m_dResidualSumV;
        return true;
    case OBS_SlopeDist:
        dValue = m_vecSets[nSet].m_dResidualSumDist;
        return true;
    default:
        UTL_ASSERT_TEXT("false");
        return false;
    }
}

bool SetsModelC::GetSetMaxResidual(double& dValue, unsigned short unSet) const
{
    size_t nSet = 0;
    if (unSet == 0 || !SetIndex(unSet, nSet))
    {
        return false;
    }
    dValue = m_vecSets[nSet].m_dMaxResidual;
    return true;
}

// The number is looked up in the list that eList names, with 0 for its current entry. A flag is
// switched without recomputing any mean or deviation here.
bool SetsModelC::SetAngleUse(bool bUse, int eList, unsigned short unNumber)
{
    size_t nIndex = 0;
    if (eList == LIST_Target)
    {
        if (!TargetIndex(unNumber, nIndex))
        {
            return false;
        }
        m_vecTargets[nIndex].m_bUseAngle = bUse;
        return true;
    }
    if (eList == LIST_Set)
    {
        if (!SetIndex(unNumber, nIndex))
        {
            return false;
        }
        m_vecSets[nIndex].m_bUseAngle = bUse;
        return true;
    }
    UTL_ASSERT_TEXT("false");
    return false;
}

bool SetsModelC::GetAngleUse(int eList, unsigned short unNumber) const
{
    size_t nIndex = 0;
    if (eList == LIST_Target)
    {
        return TargetIndex(unNumber, nIndex) && m_vecTargets[nIndex].m_bUseAngle;
    }
    if (eList == LIST_Set)
    {
        return SetIndex(unNumber, nIndex) && m_vecSets[nIndex].m_bUseAngle;
    }
    UTL_ASSERT_TEXT("false");
    return false;
}

bool SetsModelC::SetDistUse(bool bUse, int eList, unsigned short unNumber)
{
    size_t nIndex = 0;
    if (eList == LIST_Target)
    {
        // Distances can always be switched off, but switched on only for a target that measures
        // them. Sets have no such condition.
        if (!TargetIndex(unNumber, nIndex) || (bUse && !m_vecTargets[nIndex].m_bMeasureDist))
        {
            return false;
        }
        m_vecTargets[nIndex].m_bUseDist = bUse;
        return true;
    }
    if (eList == LIST_Set)
    {
        if (!SetIndex(unNumber, nIndex))
        {
            return false;
        }
        m_vecSets[nIndex].m_bUseDist = bUse;
        return true;
    }
    UTL_ASSERT_TEXT("false");
    return false;
}

// Tells whether distances really take part, not just how the flag stands: after SetDistUse(true)
// this stays false until a distance has been observed.
bool SetsModelC::IsDistUsed(int eList, unsigned short unNumber) const
{
    size_t nIndex = 0;
    if (eList == LIST_Target)
    {
        if (!TargetIndex(unNumber, nIndex))
        {
            return false;
        }
        const TargetS& oTarget = m_vecTargets[nIndex];
        return oTarget.m_bUseDist && oTarget.m_bMeasureDist && TargetHasDistObservation(oTarget);
    }
    if (eList == LIST_Set)
    {
        return SetIndex(unNumber, nIndex) && m_vecSets[nIndex].m_bUseDist && SetHasDistObservation(nIndex);
    }
    UTL_ASSERT_TEXT("false");
    return false;
}

// Marks an entry as removed but keeps its data; Delete is what erases it. Taking the mark back
// switches the uses on again and does not bring back how they stood before.
bool SetsModelC::SetRemoved(bool bRemoved, int eList, unsigned short unNumber)
{
    if (eList != LIST_Target && eList != LIST_Set)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // This also checks the number, so the lookups below succeed for the list asked for.
    if (!SetAngleUse(!bRemoved, eList, unNumber))
    {
        return false;
    }
    // A target without distances keeps its distance use off.
    SetDistUse(!bRemoved, eList, unNumber);
    size_t nIndex = 0;
    // For a target the lookup has already succeeded in SetAngleUse, so the second branch is
    // reached for sets only.
    if (eList == LIST_Target && TargetIndex(unNumber, nIndex))
    {
        m_vecTargets[nIndex].m_bRemoved = bRemoved;
    }
    else if (SetIndex(unNumber, nIndex))
    {
        m_vecSets[nIndex].m_bRemoved = bRemoved;
    }
    return true;
}

bool SetsModelC::IsRemoved(int eList, unsigned short unNumber) const
{
    size_t nIndex = 0;
    if (eList == LIST_Target)
    {
        return TargetIndex(unNumber, nIndex) && m_vecTargets[nIndex].m_bRemoved;
    }
    if (eList == LIST_Set)
    {
        return SetIndex(unNumber, nIndex) && m_vecSets[nIndex].m_bRemoved;
    }
    UTL_ASSERT_TEXT("false");
    return false;
}

// Keeps one saved state, inside the targets and sets themselves, so a later call overwrites it and
// deleting an entry takes its saved flags along. The removed marks are not saved.
void SetsModelC::SaveUseFlags()
{
    if (m_vecTargets.empty() || m_vecSets.empty())
    {
        return;
    }
    for (TargetS& oTarget : m_vecTargets)
    {
        oTarget.m_bSavedUseAngle = oTarget.m_bUseAngle;
        oTarget.m_bSavedUseDist = oTarget.m_bUseDist;
    }
    for (SetS& oSet : m_vecSets)
    {
        oSet.m_bSavedUseAngle = oSet.m_bUseAngle;
        oSet.m_bSavedUseDist = oSet.m_bUseDist;
    }
}

// Must follow SaveUseFlags: an entry added since then gets whatever saved flags it was created
// with.
void SetsModelC::RestoreUseFlags()
{
    if (m_vecTargets.empty() || m_vecSets.empty())
    {
        return;
    }
    for (TargetS& oTarget : m_vecTargets)
    {
        oTarget.m_bUseAngle = oTarget.m_bSavedUseAngle;
        oTarget.m_bUseDist = oTarget.m_bSavedUseDist;
    }
    for (SetS& oSet : m_vecSets)
    {
        oSet.m_bUseAngle = oSet.m_bSavedUseAngle;
        oSet.m_bUseDist = oSet.m_bSavedUseDist;
    }
}

unsigned short SetsModelC::GetCurrentTarget() const
{
    // The index is 0 both for an empty list and for the first target; the number tells them apart
    // as 0 and 1.
    return m_vecTargets.empty() ? 0 : static_cast<unsigned short>(m_unTargetIndex + 1);
}

unsigned short SetsModelC::GetCurrentSet() const
{
    return m_vecSets.empty() ? 0 : static_cast<unsigned short>(m_unSetIndex + 1);
}

// Number 0 is refused, as it would only name the target that is already current. On failure the
// position stays.
bool SetsModelC::SetCurrentTarget(unsigned short unTarget)
{
    if (unTarget == 0 || unTarget > m_vecTargets.size())
    {
        return false;
    }
    m_unTargetIndex = static_cast<unsigned short>(unTarget - 1);
    return true;
}

bool SetsModelC::SetCurrentSet(unsigned short unSet)
{
    if (unSet == 0 || unSet > m_vecSets.size())
    {
        return false;
    }
    m_unSetIndex = static_cast<unsigned short>(unSet - 1);
    return true;
}

bool SetsModelC::IsEmpty(int eList) const
{
    if (eList == LIST_Target)
    {
        return m_vecTargets.empty();
    }
    if (eList == LIST_Set)
    {
        return m_vecSets.empty();
    }
    UTL_ASSERT_TEXT("false");
    // An unknown list counts as empty, so a caller does not go on to read from it.
    return true;
}

bool SetsModelC::IsFirst(int eList) const
{
    return (eList == LIST_Target ? m_unTargetIndex : m_unSetIndex) == 0;
}

bool SetsModelC::IsLast(int eList) const
{
    const size_t nCount = eList == LIST_Target ? m_vecTargets.size() : m_vecSets.size();
    const size_t nIndex = eList == LIST_Target ? m_unTargetIndex : m_unSetIndex;
    // An empty list counts as being at its end, which makes MoveNext refuse to leave index 0.
    return nCount == 0 || nIndex + 1 >= nCount;
}

bool SetsModelC::IsLastSet(int eList, unsigned short unSet) const
{
    if (eList == LIST_Target || m_vecSets.empty())
    {
        return true;
    }
    const size_t nIndex = unSet == 0 ? m_unSetIndex : static_cast<size_t>(unSet - 1);
    // Tests for equality, unlike IsLast: with 3 sets, number 3 is the last one, while 4 gives
    // false.
    return nIndex + 1 == m_vecSets.size();
}

void SetsModelC::MoveFirstLast(bool bLast, int eList)
{
    const size_t nCount = eList == LIST_Target ? m_vecTargets.size() : m_vecSets.size();
    unsigned short& unIndex = eList == LIST_Target ? m_unTargetIndex : m_unSetIndex;
    // The count is tested first because nCount - 1 would wrap around on an empty list; the index
    // becomes 0 then.
    unIndex = bLast && nCount > 0 ? static_cast<unsigned short>(nCount - 1) : 0;
}

bool SetsModelC::MoveNext(int eList)
{
    if (IsLast(eList))
    {
        return false;
    }
    // Both members have the same type, so the conditional yields the member itself and the
    // increment changes it in place.
    ++(eList == LIST_Target ? m_unTargetIndex : m_unSetIndex);
    return true;
}

bool SetsModelC::MovePrevious(int eList)
{
    if (IsFirst(eList))
    {
        return false;
    }
    --(eList == LIST_Target ? m_unTargetIndex : m_unSetIndex);
    return true;
}

// Accepts 1 to unMAX_SETS; other values leave the model unchanged. An accepted number also clears
// m_unRemeasureSet, even if it equals the old one.
bool SetsModelC::SetSetsToMeasure(unsigned short unSets)
{
    if (unSets < 1 || unSets > unMAX_SETS)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    m_unSetsToMeasure = unSets;
    m_unRemeasureSet = 0;
    return true;
}

ConfigModelC* SetsModelC::GetConfigModel() const
{
    // The cast gives null both when no model is attached and when it is of another type, so
    // callers test for null only.
    return dynamic_cast<ConfigModelC*>(m_oConfigModelHandler.GetModel());
}

int SetsModelC::GetMeasMethod() const
{
    const ConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    return poConfig->m_eMeasMethod;
}

bool SetsModelC::IsToleranceCheckOn() const
{
    const ConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return poConfig->m_bUseTolerance;
}

double SetsModelC::GetTolerance(int eKind) const
{
    const ConfigModelC* poConfig = GetConfigModel();
    if (poConfig != nullptr)
    {
        switch (eKind)
        {
        case OBS_HorizAngle:
            return poConfig->m_dHzTolerance;
        case OBS_VertAngle:
            return poConfig->m_dVTolerance;
        case OBS_SlopeDist:
        case OBS_HorizDist:
            return poConfig->m_dDistTolerance;
        default:
            break;
        }
    }
    // Reached without a configuration as well as for an unknown kind; both answer 1.0 after the
    // report.
    UTL_ASSERT_TEXT("false");
    return 1.0;
}

// The other configuration values are read only while the model has its configuration;
// without one they answer the values of a new configuration.
int SetsModelC::GetStopFor() const
{
    const ConfigModelC* poConfig = GetConfigModel();
    return poConfig != nullptr ? poConfig->m_eStopFor : SF_AllMessages;
}

int SetsModelC::GetReMeasure() const
{
    const ConfigModelC* poConfig = GetConfigModel();
    return poConfig != nullptr ? poConfig->m_eReMeasure : RM_Never;
}

int SetsModelC::GetTimeOut() const
{
    const ConfigModelC* poConfig = GetConfigModel();
    // Learning has no time-out, whatever the configuration says; the configured value applies once
    // m_bLearning is off.
    return m_bLearning || poConfig == nullptr ? TO_NoTimeOut : poConfig->m_eTimeOut;
}

bool SetsModelC::GetSortByAngle() const
{
    const ConfigModelC* poConfig = GetConfigModel();
    return poConfig != nullptr && poConfig->m_bSortByAngle;
}

bool SetsModelC::GetUseLearnedAsSet() const
{
    const ConfigModelC* poConfig = GetConfigModel();
    return poConfig != nullptr && poConfig->m_bUseLearnedAsSet;
}

bool SetsModelC::GetTimerMonitor() const
{
    const ConfigModelC* poConfig = GetConfigModel();
    return poConfig != nullptr && poConfig->m_bTimerMonitor;
}

void SetsModelC::SetTimerMonitor(bool bOn)
{
    // Writes into the configuration model itself, so others who use that model see the change.
    // Without one the value is dropped and GetTimerMonitor goes on answering false.
    if (ConfigModelC* poConfig = GetConfigModel())
    {
        poConfig->m_bTimerMonitor = bOn;
    }
}
} // namespace SOA
