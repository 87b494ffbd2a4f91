#include "GTK_RowDataListIterator.h"

namespace GTK
{
RowDataListIteratorC::RowDataListIteratorC() = default;

RowDataListIteratorC::~RowDataListIteratorC() = default;

bool RowDataListIteratorC::Next()
{
    if (IsAtLast())
    {
        return false;
    }
    ++m_nIndex;
    return true;
}

bool RowDataListIteratorC::Previous()
{
    if (IsAtFirst())
    {
        return false;
    }
    --m_nIndex;
    return true;
}

void RowDataListIteratorC::GoToEnd(bool bLast)
{
    m_nIndex = bLast && GetItemCount() > 0 ? static_cast<unsigned short>(GetItemCount() - 1) : 0;
}

bool RowDataListIteratorC::IsAtFirst() const
{
    return m_nIndex == 0;
}

bool RowDataListIteratorC::IsAtLast() const
{
    return GetItemCount() == 0 || m_nIndex + 1 >= GetItemCount();
}

bool RowDataListIteratorC::SetSelectedId(unsigned short nIndex)
{
    if (nIndex >= GetItemCount())
    {
        return false;
    }
    m_nIndex = nIndex;
    return true;
}

void RowDataListIteratorC::FreeAllRows()
{
    for (RowDataC* poRow : m_vecRowData)
    {
        delete poRow;
    }
    m_vecRowData.clear();
    m_nIndex = 0;
}

void RowDataListIteratorC::DeleteCurrentRow()
{
    const size_t nCount = m_vecRowData.size();
    delete m_vecRowData[m_nIndex];
    m_vecRowData.erase(m_vecRowData.begin() + m_nIndex);
    if (nCount < 2)
    {
        m_nIndex = 0;
    }
    else if (m_nIndex == nCount - 1)
    {
        --m_nIndex;
    }
}
} // namespace GTK
