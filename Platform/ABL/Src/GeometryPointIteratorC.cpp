/*
 * Walks the points of a multipoint by index and ties each to its database point through the
 * attribute stored with it. InsertPoint writes the database id into that attribute; GetCurrentKey
 * reads it back, and GetCurrentPointRef makes an object reference of it. Moves, searches and edits
 * share the index m_nCurrent, and access to the current point is guarded by HasCurrent.
 */
#include "ABL/GeometryPointIteratorC.h"
#include "ABL/DBCommonFunctionsC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"

#include <cwchar>
#include <string>

namespace ABL
{
GeometryPointIteratorC::GeometryPointIteratorC(GMP::MultipointC* poMultipoint, ODM::DbDatabaseC* poDatabase)
    : m_poMultipoint(poMultipoint), m_poDatabase(poDatabase)
{
}

bool GeometryPointIteratorC::InsertPoint(const ODM::DbObjectC& oPoint)
{
    SensorData::PositionC oPosition;
    // Only the id is kept with the geometry, and it is later resolved against m_poDatabase. A
    // point of another database would then stand for the wrong record, so it is refused.
    if (m_poMultipoint == nullptr || oPoint.IsNull() || oPoint.GetDatabase() != m_poDatabase ||
        !DBCommonFunctionsC::ReadPointPosition(oPoint, oPosition))
    {
        return false;
    }
    GMP::Point3DC oGeometryPoint;
    DBCommonFunctionsC::MapPosition2GeoPoint(oPosition, oGeometryPoint);
    m_poMultipoint->AddPoint(oGeometryPoint, true, oPoint.GetId());
    // The added point is taken to be the last and becomes current: with three points before,
    // m_nCurrent is now 3.
    m_nCurrent = Count() - 1;
    return true;
}

bool GeometryPointIteratorC::Delete()
{
    if (!HasCurrent())
    {
        return false;
    }
    m_poMultipoint->RemovePoint(m_nCurrent);
    // After a removal the same index names the following point. Only when the last one went must
    // the index step back: removing index 4 of five points leaves four, so it becomes 3.
    if (m_nCurrent >= Count() && m_nCurrent > 0)
    {
        --m_nCurrent;
    }
    return true;
}

bool GeometryPointIteratorC::GoToEntry(size_t nIndex)
{
    if (nIndex >= Count())
    {
        return false;
    }
    m_nCurrent = nIndex;
    return true;
}

bool GeometryPointIteratorC::FindPoint(unsigned long ulKey)
{
    for (size_t k = 0; k < Count(); ++k)
    {
        // The first match wins should a key occur twice; without a match the current point stays.
        if (m_poMultipoint->GetAttribute(k) == ulKey)
        {
            m_nCurrent = k;
            return true;
        }
    }
    return false;
}

bool GeometryPointIteratorC::GetCurrentPointRef(ODM::DbObjectC& oPoint) const
{
    // Cleared first, so a caller that gets false is not left with an earlier reference.
    oPoint = ODM::DbObjectC();
    if (!HasCurrent() || m_poDatabase == nullptr)
    {
        return false;
    }
    oPoint = ODM::DbObjectC(m_poDatabase, ODM::OK_Point, GetCurrentKey());
    return true;
}

unsigned long GeometryPointIteratorC::GetCurrentKey() const
{
    // 0 stands for "no current point".
    return HasCurrent() ? m_poMultipoint->GetAttribute(m_nCurrent) : 0;
}

StringC GeometryPointIteratorC::GetCurrentPointId() const
{
    ODM::DbObjectC oPoint;
    ODM::DbPointS oStored;
    if (!GetCurrentPointRef(oPoint) || !m_poDatabase->LoadPoint(oPoint, oStored))
    {
        return StringC();
    }
    return oStored.m_strId;
}

bool GeometryPointIteratorC::GetCurrentGeometryPoint(GMP::Point3DC& oPoint) const
{
    if (!HasCurrent())
    {
        return false;
    }
    oPoint = m_poMultipoint->GetPoint(m_nCurrent);
    return true;
}

bool GeometryPointIteratorC::UpdateCurrentGeometryPoint(const GMP::Point3DC& oPoint)
{
    return HasCurrent() && m_poMultipoint->SetPoint(m_nCurrent, oPoint);
}

bool GeometryPointIteratorC::IsCurrentEnabled() const { return HasCurrent() && m_poMultipoint->IsEnabled(m_nCurrent); }

bool GeometryPointIteratorC::SetCurrentEnabled(bool bEnabled)
{
    return HasCurrent() && m_poMultipoint->SetEnabled(m_nCurrent, bEnabled);
}

bool GeometryPointIteratorC::Next()
{
    // Written as an addition because Count() - 1 would wrap around for an empty multipoint; here 0
    // + 1 >= 0 gives false as wanted.
    if (m_nCurrent + 1 >= Count())
    {
        return false;
    }
    ++m_nCurrent;
    return true;
}

bool GeometryPointIteratorC::Previous()
{
    if (m_nCurrent == 0)
    {
        return false;
    }
    --m_nCurrent;
    return true;
}

// An empty multipoint gives index 0 for either end, as Count() - 1 would wrap.
void GeometryPointIteratorC::GoToEnd(bool bLast) { m_nCurrent = bLast && Count() > 0 ? Count() - 1 : 0; }

bool GeometryPointIteratorC::SearchName(const StringC& strText, bool bNearest)
{
    // GetCurrentPointId reads at m_nCurrent, so the search has to move it. The old position is
    // kept to be restored when nothing matches.
    const size_t nStart = m_nCurrent;
    for (size_t k = 0; k < Count(); ++k)
    {
        m_nCurrent = k;
        const StringC strId = GetCurrentPointId();
        const bool bExact = strId == strText;
        // With bNearest a matching beginning is enough: "P1" finds "P10". The first hit in list
        // order counts, be it exact or not, and an empty text matches the first point.
        const bool bNear = bNearest && std::wcsncmp(strId.GetWStr(), strText.GetWStr(), strText.Length()) == 0;
        if (bExact || bNear)
        {
            return true;
        }
    }
    m_nCurrent = nStart;
    return false;
}

bool GeometryPointIteratorC::SearchDateTime(const StringC& strKey, bool /*bFlag*/)
{
    const std::wstring strText = strKey.GetWStr();
    // The key is the decimal number that GetDateTimeStr gives out. Anything but digits is refused
    // up front, since wcstoul would read "12a" as 12.
    if (strText.empty() || strText.find_first_not_of(L"0123456789") != std::wstring::npos)
    {
        return false;
    }
    return FindPoint(std::wcstoul(strText.c_str(), nullptr, 10));
}

const StringC& GeometryPointIteratorC::GetElementStr() const
{
    // GetDateTimeStr fills the same m_strText, so a reference returned here shows other text after
    // that call.
    m_strText = GetCurrentPointId();
    return m_strText;
}

const StringC& GeometryPointIteratorC::GetDateTimeStr() const
{
    m_strText = HasCurrent() ? StringC(std::to_wstring(GetCurrentKey()).c_str()) : StringC();
    return m_strText;
}

unsigned short GeometryPointIteratorC::GetItemCount() const { return CountOf(Count()); }
} // namespace ABL
