/*
 * Walks the features of a job over a snapshot taken in the constructor: they are loaded, copied
 * into m_vecRows, sorted, and then visited through m_nRow. Later changes in the database do not
 * show. With no rows m_nRow is 0 and indexes nothing, which is why the getters test for an empty
 * list first.
 */
#include "ABL/FeatureListIteratorC.h"

#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"

#include <algorithm>

namespace ABL
{
FeatureListIteratorC::FeatureListIteratorC(long lFeatureType, ODM::DbDatabaseC* poDatabase, int nSortCriterion,
                                           long lStartIndex)
    : m_poDatabase(poDatabase)
{
    // Without a database the list simply stays empty.
    if (m_poDatabase == nullptr)
    {
        return;
    }
    ODM::DbFeatureC oFeature;
    // A feature type of 0 is handed to the query as -1; other values go through unchanged.
    for (const ODM::DbObjectC& oRef : m_poDatabase->FindFeatures(lFeatureType == 0 ? -1 : lFeatureType))
    {
        if (m_poDatabase->LoadFeature(oRef, oFeature))
        {
            // The id as decimal text, "42" for 42, is the row's key, since names may occur twice.
            m_vecRows.push_back({oRef, oFeature.GetName(), StringC::Format(L"%lu", oRef.GetId()), oFeature.GetModificationTime()});
        }
    }
    // A stable sort keeps rows with equal times or names in query order; other criteria leave that
    // order as it is.
    if (nSortCriterion == ODM::DbDatabaseC::SORT_NewestFirst)
    {
        std::stable_sort(m_vecRows.begin(), m_vecRows.end(), [](const RowS& oA, const RowS& oB) { return oA.dModified > oB.dModified; });
    }
    else if (nSortCriterion == SORT_Name)
    {
        std::stable_sort(m_vecRows.begin(), m_vecRows.end(), [](const RowS& oA, const RowS& oB) { return oA.strName < oB.strName; });
    }
    // The start index refers to the sorted rows, so it is applied last. With three rows 2 is
    // accepted, while 3 or -1 leaves the position at the first row.
    if (lStartIndex > 0 && static_cast<size_t>(lStartIndex) < m_vecRows.size())
    {
        m_nRow = static_cast<size_t>(lStartIndex);
    }
}

FeatureListIteratorC::~FeatureListIteratorC() = default;

bool FeatureListIteratorC::Next()
{
    if (IsAtLast())
    {
        return false;
    }
    ++m_nRow;
    return true;
}

bool FeatureListIteratorC::Previous()
{
    if (m_nRow == 0)
    {
        return false;
    }
    --m_nRow;
    return true;
}

void FeatureListIteratorC::GoToEnd(bool bLast)
{
    m_nRow = bLast && !m_vecRows.empty() ? m_vecRows.size() - 1 : 0;
}

bool FeatureListIteratorC::SearchName(const StringC& strText, bool bNearest)
{
    auto it = std::find_if(m_vecRows.begin(), m_vecRows.end(), [&](const RowS& oRow) { return oRow.strName == strText; });
    if (it == m_vecRows.end() && bNearest)
    {
        // Takes the first row whose name is greater, which is the nearest only if the rows are
        // sorted by name. With "A" and "C", "B" lands on "C"; "D" finds nothing and the position
        // stays.
        it = std::find_if(m_vecRows.begin(), m_vecRows.end(), [&](const RowS& oRow) { return strText < oRow.strName; });
    }
    if (it == m_vecRows.end())
    {
        return false;
    }
    m_nRow = static_cast<size_t>(it - m_vecRows.begin());
    return true;
}

bool FeatureListIteratorC::SearchDateTime(const StringC& strText, bool)
{
    // The key compared is the id text from GetDateTimeStr, so features of the same name can be
    // told apart.
    const auto it = std::find_if(m_vecRows.begin(), m_vecRows.end(), [&](const RowS& oRow) { return oRow.strKey == strText; });
    if (it == m_vecRows.end())
    {
        return false;
    }
    m_nRow = static_cast<size_t>(it - m_vecRows.begin());
    return true;
}

const StringC& FeatureListIteratorC::GetElementStr() const
{
    // A reference must be returned even with no rows, so the base class supplies it.
    return m_vecRows.empty() ? GUI::ListIteratorC::GetElementStr() : m_vecRows[m_nRow].strName;
}

const StringC& FeatureListIteratorC::GetDateTimeStr() const
{
    return m_vecRows.empty() ? GUI::ListIteratorC::GetDateTimeStr() : m_vecRows[m_nRow].strKey;
}

void FeatureListIteratorC::GetCurrentFeature(ODM::DbFeatureRefC& oFeature) const
{
    // With no rows the caller's reference is reset, not left at its old feature.
    oFeature = m_vecRows.empty() ? ODM::DbFeatureRefC() : ODM::DbFeatureRefC(m_vecRows[m_nRow].oFeature);
}
} // namespace ABL
