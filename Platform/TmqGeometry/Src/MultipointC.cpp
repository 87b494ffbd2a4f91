/*
 * Keeps a list of points, each with an enabled flag and an attribute, addressed by index. Changing
 * or removing at an index past the end returns false, and reading there gives an empty point,
 * false or 0. Moving, rotating and the envelope take in every entry, whether enabled or not.
 */
#include "GMP/MultipointC.h"
#include "GMP/EnvelopeC.h"

#include <algorithm>

namespace GMP
{
void MultipointC::AddPoint(const Point3DC& oPoint, bool bEnabled, unsigned long ulAttribute)
{
    // Attributes are held to 32 bits, since unsigned long is wider on some platforms: 0x100000001
    // is kept as 1. SetAttribute applies the same mask.
    m_aoEntries.push_back({oPoint, bEnabled, ulAttribute & 0xFFFFFFFFul});
}

bool MultipointC::RemovePoint(size_t nIndex)
{
    if (nIndex >= m_aoEntries.size())
    {
        return false;
    }
    // Later entries move down by one, so indices a caller holds beyond this one no longer fit.
    m_aoEntries.erase(m_aoEntries.begin() + static_cast<std::ptrdiff_t>(nIndex));
    return true;
}

bool MultipointC::SetPoint(size_t nIndex, const Point3DC& oPoint)
{
    if (nIndex >= m_aoEntries.size())
    {
        return false;
    }
    m_aoEntries[nIndex].oPoint = oPoint;
    return true;
}

bool MultipointC::SetEnabled(size_t nIndex, bool bEnabled)
{
    if (nIndex >= m_aoEntries.size())
    {
        return false;
    }
    m_aoEntries[nIndex].bEnabled = bEnabled;
    return true;
}

bool MultipointC::SetAttribute(size_t nIndex, unsigned long ulAttribute)
{
    if (nIndex >= m_aoEntries.size())
    {
        return false;
    }
    m_aoEntries[nIndex].ulAttribute = ulAttribute & 0xFFFFFFFFul;
    return true;
}

size_t MultipointC::GetEnabledCount() const
{
    return static_cast<size_t>(
        std::count_if(m_aoEntries.begin(), m_aoEntries.end(), [](const EntryS& oEntry) { return oEntry.bEnabled; }));
}

Point3DC MultipointC::GetPoint(size_t nIndex) const
{
    return nIndex < m_aoEntries.size() ? m_aoEntries[nIndex].oPoint : Point3DC();
}

bool MultipointC::IsEnabled(size_t nIndex) const { return nIndex < m_aoEntries.size() && m_aoEntries[nIndex].bEnabled; }

unsigned long MultipointC::GetAttribute(size_t nIndex) const
{
    // A 0 may also be a stored attribute, so it does not by itself show a bad index.
    return nIndex < m_aoEntries.size() ? m_aoEntries[nIndex].ulAttribute : 0;
}

void MultipointC::Move(double dTx, double dTy)
{
    for (EntryS& oEntry : m_aoEntries)
    {
        oEntry.oPoint.Move(dTx, dTy);
    }
}

void MultipointC::Rotate(double dAngle, const Point2DC& oCentre)
{
    for (EntryS& oEntry : m_aoEntries)
    {
        oEntry.oPoint.Rotate(dAngle, oCentre);
    }
}

// Entries whose point yields no envelope are passed over. It fails only when nothing is left to
// enclose, and then oEnvelope is not touched.
ResultT MultipointC::GetEnvelope(EnvelopeC& oEnvelope) const
{
    if (m_aoEntries.empty())
    {
        return GMP_E_FAIL;
    }
    EnvelopeC oBox;
    for (const EntryS& oEntry : m_aoEntries)
    {
        EnvelopeC oPointBox;
        if (oEntry.oPoint.GetEnvelope(oPointBox) == GMP_S_OK)
        {
            oBox.Union(oPointBox);
        }
    }
    if (oBox.IsEmpty())
    {
        return GMP_E_FAIL;
    }
    oEnvelope = oBox;
    return GMP_S_OK;
}
} // namespace GMP
