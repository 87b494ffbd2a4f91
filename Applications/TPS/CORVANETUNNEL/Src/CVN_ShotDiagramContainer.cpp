#include "CVN_ShotDiagramContainer.h"

namespace CVN
{
bool ShotDiagramContainerC::MoveNext()
{
    if (m_nCurrent + 1 >= m_vecPoints.size())
    {
        return false;
    }
    ++m_nCurrent;
    return true;
}

bool ShotDiagramContainerC::MovePrevious()
{
    if (m_nCurrent == 0)
    {
        return false;
    }
    --m_nCurrent;
    return true;
}

void ShotDiagramContainerC::MoveTo(bool bLast)
{
    if (!m_vecPoints.empty())
    {
        m_nCurrent = bLast ? m_vecPoints.size() - 1 : 0;
    }
}

GMP::RefCountPtrC<ShotDiagramPointC> ShotDiagramContainerC::GetSelectedPoint() const
{
    return m_nCurrent < m_vecPoints.size() ? m_vecPoints[m_nCurrent] : GMP::RefCountPtrC<ShotDiagramPointC>();
}
} // namespace CVN
