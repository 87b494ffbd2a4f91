/*
 * Keeps an alignment's station equations in order and derives the dependent stations. Entries read
 * from a file come with internal stations: InsertByInternal places them and ComputeBackStations
 * must follow. Edited entries come with back stations, and the editing methods call
 * ComputeInternalStations themselves.
 */
#include "CVE_StationEquationList.h"
#include "CTT/Compare.h"
#include <algorithm>

namespace CVE
{
bool StationEquationListC::InsertByInternal(const StationEquationS& oEntry)
{
    // The binary search relies on entries in ascending internal order.
    const auto it = std::lower_bound(m_vecEntries.begin(), m_vecEntries.end(), oEntry.m_dStaInternal,
                                     [](const StationEquationS& o, double d) { return o.m_dStaInternal < d; });
    if (it != m_vecEntries.end() && CTT::IsEqual(it->m_dStaInternal, oEntry.m_dStaInternal))
    {
        return false;
    }
    // The search compares exactly, so an entry slightly smaller that still counts as equal would
    // stand just before the position found.
    if (it != m_vecEntries.begin() && CTT::IsEqual((it - 1)->m_dStaInternal, oEntry.m_dStaInternal))
    {
        return false;
    }
    m_vecEntries.insert(it, oEntry);
    return true;
}

void StationEquationListC::ComputeBackStations()
{
    // dShift is the difference between shown and internal station after the equations so far.
    // Internal 100 with ahead 150 gives back 100 and shift 50; internal 300 with ahead 320 then
    // gives back 350 and shift 20.
    double dShift = 0.0;
    for (size_t k = 0; k < m_vecEntries.size(); ++k)
    {
        StationEquationS& oEntry = m_vecEntries[k];
        oEntry.m_nIndex = static_cast<std::uint16_t>(k);
        oEntry.m_dStaBack = oEntry.m_dStaInternal + dShift;
        dShift += oEntry.m_dStaAhead - oEntry.m_dStaBack;
    }
}

void StationEquationListC::ComputeInternalStations()
{
    for (size_t k = 0; k < m_vecEntries.size(); ++k)
    {
        StationEquationS& oEntry = m_vecEntries[k];
        oEntry.m_nIndex = static_cast<std::uint16_t>(k);
        if (k == 0)
        {
            oEntry.m_dStaInternal = oEntry.m_dStaBack;
            continue;
        }
        const StationEquationS& oBefore = m_vecEntries[k - 1];
        // The distance from the previous ahead station is added to the previous internal one: back
        // 350 after ahead 150 at internal 100 gives 300.
        oEntry.m_dStaInternal = (oEntry.m_dStaBack - oBefore.m_dStaAhead) + oBefore.m_dStaInternal;
    }
}

void StationEquationListC::InsertEquation(double dBack, double dAhead)
{
    StationEquationS oEntry{dAhead, dBack, dBack, 0};
    size_t nPosition = 0;
    // Searching from the end finds the last entry with a smaller back station, and the new one
    // goes right behind it. If there is none it goes to the front, where internal and back station
    // are equal.
    for (size_t k = m_vecEntries.size(); k > 0; --k)
    {
        const StationEquationS& oBefore = m_vecEntries[k - 1];
        if (oBefore.m_dStaBack < dBack)
        {
            oEntry.m_dStaInternal = (dBack - oBefore.m_dStaAhead) + oBefore.m_dStaInternal;
            nPosition = k;
            break;
        }
    }
    m_vecEntries.insert(m_vecEntries.begin() + static_cast<std::ptrdiff_t>(nPosition), oEntry);
    ComputeInternalStations();
}

void StationEquationListC::ReplaceEquation(unsigned nIndex, double dBack, double dAhead)
{
    // Removed first, because a changed back station may belong at another place; the index can
    // therefore change.
    DeleteEquation(nIndex);
    InsertEquation(dBack, dAhead);
}

void StationEquationListC::DeleteEquation(unsigned nIndex)
{
    if (nIndex < m_vecEntries.size())
    {
        m_vecEntries.erase(m_vecEntries.begin() + nIndex);
        ComputeInternalStations();
    }
}

bool StationEquationListC::RemoveInvalidEquations()
{
    if (m_vecEntries.size() < 2)
    {
        return false;
    }
    bool bRemoved = false;
    for (size_t k = 1; k < m_vecEntries.size();)
    {
        const double dBack = m_vecEntries[k].m_dStaBack;
        // The earlier entry wins: after an equation from 100 to 150, one with back station 120
        // falls into the jump and is removed. The index k stays after erasing, as the next entry
        // has moved there.
        const bool bClash = std::any_of(m_vecEntries.begin(), m_vecEntries.begin() + static_cast<std::ptrdiff_t>(k),
                                        [dBack](const StationEquationS& o) {
                                            return CTT::IsEqual(dBack, o.m_dStaBack) ||
                                                   (CTT::IsGreaterEqual(dBack, o.m_dStaBack) &&
                                                    CTT::IsLessEqual(dBack, o.m_dStaAhead));
                                        });
        if (bClash)
        {
            m_vecEntries.erase(m_vecEntries.begin() + static_cast<std::ptrdiff_t>(k));
            bRemoved = true;
            continue;
        }
        ++k;
    }
    if (bRemoved)
    {
        ComputeInternalStations();
    }
    return bRemoved;
}

StationEquationListC StationEquationListC::GetEquationsInRange(double dFrom, double dTo) const
{
    StationEquationListC oRange;
    for (const StationEquationS& oEntry : m_vecEntries)
    {
        // The upper bound is excluded, so an equation at 300 belongs to the range starting there,
        // not to the one ending there. The copies keep their index in the full list.
        if (dFrom <= oEntry.m_dStaInternal && oEntry.m_dStaInternal < dTo)
        {
            oRange.Append(oEntry);
        }
    }
    return oRange;
}
} // namespace CVE
