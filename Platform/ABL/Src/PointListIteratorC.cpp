#include "ABL/PointListIteratorC.h"

#include "ODM/DbDatabaseC.h"

namespace ABL
{
PointListIteratorC::PointListIteratorC(const ODM::DbDatabaseC* poJob)
{
    if (poJob != nullptr)
    {
        m_vecPoints = poJob->FindPoints(ODM::DbPointFilterS());
    }
}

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
