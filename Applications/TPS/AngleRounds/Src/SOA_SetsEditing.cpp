// Adding, remeasuring and deleting sets and targets.
#include "SOA_SetsModel.h"

#include "UTL/Report.h"

namespace SOA
{
// Appends an empty set and lets UpdateNextTarget choose what comes next. While m_bLearning is on,
// a second set is refused.
bool SetsModelC::AddSet()
{
    if (m_bLearning && !m_vecSets.empty())
    {
        return false;
    }
    if (GetSetsToMeasure() > unMAX_SETS)
    {
        UTL_ASSERT_TEXT("unMAX_SETS >= GetSetsToMeasure()");
    }
    const size_t nSets = m_vecSets.size();
    const bool bUseLearned = GetUseLearnedAsSet();
    // With GetUseLearnedAsSet on, one set more may exist: with 3 sets to measure, the call is
    // refused at 4 sets instead of at 3. The test for nSets >= 1 keeps nSets - 1 from wrapping
    // around on an empty list.
    if ((bUseLearned && nSets >= 1 && nSets - 1 == GetSetsToMeasure()) || (!bUseLearned && nSets == GetSetsToMeasure()))
    {
        return false;
    }
    if (m_bRemeasureAllSets)
    {
        UTL_ASSERT_TEXT("!m_bRemeasureAllSets");
    }
    m_vecSets.emplace_back();
    if (!UpdateNextTarget())
    {
        UTL_ASSERT_TEXT("UpdateNextTarget()");
    }
    return true;
}

// Returns whether the mode is on afterwards, which need not be what bOn asked for: when nothing is
// missing from target 1 of set 1 on, the answer is false even for bOn true.
bool SetsModelC::RemeasureAllSets(bool bOn)
{
    unsigned short unTarget = 0;
    unsigned short unSet = 0;
    if (AreAllSetCompleted(unTarget, unSet, 1, 1))
    {
        if (m_bRemeasureAllSets)
        {
            UTL_ASSERT_TEXT("false");
            m_unRemeasureSet = 0;
            m_bRemeasureAllSets = false;
        }
        return m_bRemeasureAllSets;
    }
    if (bOn)
    {
        if (m_bRemeasureAllSets)
        {
            return true;
        }
        m_vNextTarget.m_bValid = false;
        m_bRemeasureAllSets = true;
        if (!UpdateNextTarget())
        {
            UTL_ASSERT_TEXT("UpdateNextTarget()");
        }
        return true;
    }
    m_bRemeasureAllSets = false;
    m_vNextTarget.m_bValid = false;
    m_vNextTarget.m_unTargetNumber = static_cast<unsigned short>(m_vecTargets.size());
    m_vNextTarget.m_unSetNumber = static_cast<unsigned short>(m_vecSets.size());
    return false;
}

bool SetsModelC::Delete(int eList, unsigned short unNumber)
{
    if (eList == LIST_Target)
    {
        return DeleteTarget(unNumber);
    }
    if (eList == LIST_Set)
    {
        return DeleteSet(unNumber);
    }
    UTL_ASSERT_TEXT("false");
    return false;
}

// Number 0 means the current target, and a number past the end gives true with nothing changed.
// Deleting the sole target resets the whole model, its sets included.
bool SetsModelC::DeleteTarget(unsigned short unNumber)
{
    const size_t c = unNumber == 0 ? m_unTargetIndex : static_cast<size_t>(unNumber - 1);
    if (c >= m_vecTargets.size())
    {
        return true;
    }
    if (m_vecTargets.size() == 1)
    {
        Reset();
        return true;
    }
    NextTargetS& oNext = m_vNextTarget;
    const size_t nNumber = c + 1;
    const bool bNextDeleted = nNumber == oNext.m_unTargetNumber;
    if (nNumber < oNext.m_unTargetNumber)
    {
        --oNext.m_unTargetNumber;
    }
    else if (bNextDeleted)
    {
        // Onto the face that ends the target before, so that the order goes on with the
        // target that follows.
        switch (GetMeasMethod())
        {
        case MM_A1A2B2B1:
            // In this order the faces alternate by target: target 1 ends on face 2, target 2 on
            // face 1. So deleting target 3 steps back to target 2 on face 1, and deleting target 2
            // to target 1 on face 2.
            oNext.m_eFace = nNumber % 2 == 1 ? TPI::MeasDataC::FK_Face1 : TPI::MeasDataC::FK_Face2;
            break;
        case MM_A1A2B1B2:
            oNext.m_eFace = TPI::MeasDataC::FK_Face2;
            break;
        case MM_A1B1A2B2:
        case MM_A1B1B2A2:
        case MM_A1B1C1D1:
        case MM_NONE:
            oNext.m_eFace = TPI::MeasDataC::FK_Face1;
            break;
        default:
            UTL_ASSERT_TEXT("false");
            return false;
        }
        --oNext.m_unTargetNumber;
    }
    m_vecTargets.erase(m_vecTargets.begin() + static_cast<std::ptrdiff_t>(c));
    // The current index keeps naming the same target when an earlier one goes: index 2 becomes 1
    // after c = 0 is erased. If the current target itself goes, the one before it becomes current.
    if (m_unTargetIndex != 0 && m_unTargetIndex >= c)
    {
        --m_unTargetIndex;
    }
    if (bNextDeleted)
    {
        UpdateNextTarget();
    }
    return true;
}

bool SetsModelC::DeleteSet(unsigned short unNumber)
{
    const size_t c = unNumber == 0 ? m_unSetIndex : static_cast<size_t>(unNumber - 1);
    // The first set is erased only if at least one set is complete. Otherwise, with further sets
    // the call fails, and a sole set stays while targets without a record for it get an empty one.
    if (c < m_vecSets.size() && (c != 0 || GetCompleteSetCount() > 0))
    {
        m_vecSets.erase(m_vecSets.begin() + static_cast<std::ptrdiff_t>(c));
        if (m_unSetIndex != 0 && m_unSetIndex >= c)
        {
            --m_unSetIndex;
        }
        // A set is one position shared by m_vecSets and the targets' measurement lists, so the
        // same index has to go from both, or later observations would fall into the wrong set.
        for (auto it = m_vecTargets.rbegin(); it != m_vecTargets.rend(); ++it)
        {
            // Only the record of that set goes: a target that never reached it keeps its own.
            if (c < it->m_vecMeasurements.size())
            {
                it->m_vecMeasurements.erase(it->m_vecMeasurements.begin() + static_cast<std::ptrdiff_t>(c));
            }
            if (it->m_nMeasCount != 0 && static_cast<size_t>(it->m_nMeasCount) >= c)
            {
                --it->m_nMeasCount;
            }
        }
    }
    else if (m_vecSets.size() > 1)
    {
        return false;
    }
    else
    {
        for (auto it = m_vecTargets.rbegin(); it != m_vecTargets.rend(); ++it)
        {
            if (it->m_vecMeasurements.size() < m_vecSets.size())
            {
                it->m_vecMeasurements.emplace_back();
            }
        }
    }
    PlaceOnLastObservation();
    SetNextTargetData();
    m_vNextTarget.m_bValid = false;
    return true;
}

bool SetsModelC::SetIfUsingResults()
{
    if (m_vecSets.empty() || m_vecTargets.empty())
    {
        return false;
    }
    if (m_unCalcMode == 2)
    {
        for (unsigned short n = 1; n <= m_vecTargets.size();)
        {
            // The number advances only past a target that stays. After a deletion the following
            // target has moved to n: with target 2 of 3 incomplete, the old target 3 is tested
            // next as number 2. SetRemoved runs for its effect, as the comma drops its result.
            if (IsTargetComplete(n) || !(SetRemoved(true, LIST_Target, n), Delete(LIST_Target, n)))
            {
                ++n;
            }
        }
    }
    else if (m_unCalcMode == 3)
    {
        for (unsigned short n = 1; n <= m_vecSets.size();)
        {
            if (IsSetComplete(n) || !(SetRemoved(true, LIST_Set, n), Delete(LIST_Set, n)))
            {
                ++n;
            }
        }
    }
    return true;
}

// Without sets the loop does not run and the answer is true. Number 0 asks about the current
// target.
bool SetsModelC::IsTargetComplete(unsigned short unTarget) const
{
    for (size_t nSet = 1; nSet <= m_vecSets.size(); ++nSet)
    {
        if (!IsMeasured(unTarget, static_cast<unsigned short>(nSet)))
        {
            return false;
        }
    }
    return true;
}

bool SetsModelC::IsSetComplete(unsigned short unSet) const
{
    for (size_t nTarget = 1; nTarget <= m_vecTargets.size(); ++nTarget)
    {
        if (!IsMeasured(static_cast<unsigned short>(nTarget), unSet))
        {
            return false;
        }
    }
    return true;
}
} // namespace SOA
