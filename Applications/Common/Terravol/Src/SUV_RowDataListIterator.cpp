/*
 * Moves a position through the rows that a derived iterator supplies, without changing or freeing
 * them.
 */
#include "SUV_RowDataListIterator.h"

namespace SUV
{
bool RowDataListIteratorC::Next()
{
    // Adding 1 to the position avoids size() - 1, which would wrap on an empty list; there Next
    // gives false and IsAtLast true.
    if (m_nPosition + 1 >= m_vecRows.size())
    {
        return false;
    }
    ++m_nPosition;
    return true;
}

void RowDataListIteratorC::GoToEnd(bool bLast)
{
    m_nPosition = bLast && !m_vecRows.empty() ? m_vecRows.size() - 1 : 0;
}

bool RowDataListIteratorC::IsAtLast() const
{
    return m_nPosition + 1 >= m_vecRows.size();
}

unsigned short RowDataListIteratorC::GetItemCount() const
{
    return CountOf(m_vecRows.size());
}

RowDataC* RowDataListIteratorC::GetRowData(size_t nIndex) const
{
    return nIndex < m_vecRows.size() ? m_vecRows[nIndex] : nullptr;
}
} // namespace SUV
