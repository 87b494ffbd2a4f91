#include "ABL/PointListIteratorC.h"

#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"

#include <string>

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

bool PointListIteratorC::GetCurrentObject(ODM::DbPointS& oPoint) const
{
    const ODM::DbObjectC oRef = GetPoint();
    return !oRef.IsNull() && oRef.GetDatabase() != nullptr && oRef.GetDatabase()->LoadPoint(oRef, oPoint);
}

const StringC& PointListIteratorC::GetElementStr() const
{
    ODM::DbPointS oPoint;
    m_strElement = GetPoint().IsNull() || !GetCurrentObject(oPoint) ? StringC() : oPoint.m_strId;
    return m_strElement;
}

const StringC& PointListIteratorC::GetDateTimeStr() const
{
    const ODM::DbObjectC oPoint = GetPoint();
    m_strKey = oPoint.IsNull() ? StringC() : StringC(std::to_wstring(oPoint.GetId()));
    return m_strKey;
}
} // namespace ABL
