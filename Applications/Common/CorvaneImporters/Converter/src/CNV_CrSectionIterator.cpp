/*
 * Merges the cross sections of several layers into one sequence by rising chainage. Each layer has
 * its own iterator, kept on its next unread section; Advance first looks for more layers at the
 * current chainage, then moves to the smallest one left.
 */
#include "CNV_CrSectionIterator.h"
#include "UTL/Report.h"
#include <cmath>

namespace CNV
{
namespace
{
constexpr double NONE_LEFT = 1e22;
constexpr double SAME_STATION = 0.0001;
} // namespace

void CrSectionIterator::Init(const std::vector<CrLayerRef>& vecLayers)
{
    m_vecIterator.clear();
    m_vecLayerName.clear();
    for (const CrLayerRef& spLayer : vecLayers)
    {
        CrSectionIteratorT itr;
        spLayer->GetSections(itr);
        m_vecIterator.push_back(itr);
        m_vecLayerName.push_back(spLayer->GetName());
    }
    Reset();
    UTL_VERIFY(m_vecIterator.size() == m_vecLayerName.size());
}

bool CrSectionIterator::Step(int nIndex)
{
    const size_t n = static_cast<size_t>(nIndex);
    if (m_vecIterator[n].Advance())
    {
        return true;
    }
    // Iterators and names are parallel lists, so both lose the entry. Callers walk downwards, so
    // the entries that move up have already been visited.
    m_vecIterator.erase(m_vecIterator.begin() + nIndex);
    m_vecLayerName.erase(m_vecLayerName.begin() + nIndex);
    return false;
}

void CrSectionIterator::Reset()
{
    m_dChainage = NONE_LEFT;
    m_spSection.Reset();
    m_strLayerName.Empty();
    for (int i = static_cast<int>(m_vecIterator.size()) - 1; i >= 0; --i)
    {
        if (Step(i) && m_dChainage > m_vecIterator[static_cast<size_t>(i)].Current()->GetChainage())
        {
            m_dChainage = m_vecIterator[static_cast<size_t>(i)].Current()->GetChainage();
        }
    }
    m_Idx = static_cast<int>(m_vecIterator.size());
}

double CrSectionIterator::GetMinimumChainage() const
{
    double dMinimum = NONE_LEFT;
    for (int n = static_cast<int>(m_vecIterator.size()) - 1; n >= 0; --n)
    {
        const CrSectionRef spSection = m_vecIterator[static_cast<size_t>(n)].Current();
        if (!spSection)
        {
            UTL_ASSERT_TEXT("m_vecIterator[n].Current() != 0");
            continue;
        }
        if (spSection->GetChainage() < dMinimum)
        {
            dMinimum = spSection->GetChainage();
        }
    }
    return dMinimum;
}

bool CrSectionIterator::FindAt(double dChainage)
{
    while (m_Idx >= 0 && m_Idx < static_cast<int>(m_vecIterator.size()))
    {
        const CrSectionRef spSection = m_vecIterator[static_cast<size_t>(m_Idx)].Current();
        if (spSection && std::fabs(dChainage - spSection->GetChainage()) < SAME_STATION)
        {
            // Kept before Step, which moves the iterator on or removes it.
            m_spSection = spSection;
            m_strLayerName = m_vecLayerName[static_cast<size_t>(m_Idx)];
            Step(m_Idx);
            return true;
        }
        --m_Idx;
    }
    return false;
}

// With layers A (0, 10) and B (0, 20) the calls give B at 0, A at 0, A at 10 and B at 20. After
// that no iterator is left, the minimum is NONE_LEFT and the result is false.
bool CrSectionIterator::Advance()
{
    UTL_VERIFY(m_Idx <= (int)m_vecIterator.size());
    --m_Idx;
    if (FindAt(m_dChainage))
    {
        return true;
    }
    m_Idx = static_cast<int>(m_vecIterator.size()) - 1;
    m_dChainage = GetMinimumChainage();
    return FindAt(m_dChainage);
}
} // namespace CNV
