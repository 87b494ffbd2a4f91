#include "ABL/PointListIteratorC.h"

namespace ABL
{
bool PointListIteratorC::Previous()
{
    if (m_nRow == 0)
    {
        return false;
    }
    --m_nRow;
    return true;
}

bool PointListIteratorC::Advance()
{
    if (IsAtLast())
    {
        return false;
    }
    ++m_nRow;
    return true;
}

ODM::DbObjectC PointListIteratorC::GetPoint() const
{
    return m_nRow < m_vecPoints.size() ? m_vecPoints[m_nRow] : ODM::DbObjectC();
}
} // namespace ABL
