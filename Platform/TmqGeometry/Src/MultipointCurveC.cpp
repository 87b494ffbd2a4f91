#include "GMP/MultipointCurveC.h"
#include "GeometryMath.h"
#include <algorithm>
#include <cmath>

namespace GMP
{
ResultT MultipointCurveC::AddPoints(const std::vector<Point3DC>& vecPoints)
{
    for (const Point3DC& oPoint : vecPoints)
    {
        if (oPoint.IsEmpty())
        {
            return GMP_E_INVALIDARG;
        }
    }
    for (const Point3DC& oPoint : vecPoints)
    {
        if (m_vecPoints.empty() || m_vecPoints.back().GetDistance2D(oPoint) > 0.0)
        {
            m_vecPoints.push_back(oPoint);
        }
    }
    Rebuild();
    return GMP_S_OK;
}

ResultT MultipointCurveC::RemovePoints(size_t nFirst, size_t nCount)
{
    if (nFirst > m_vecPoints.size() || nCount > m_vecPoints.size() - nFirst)
    {
        return GMP_E_INVALIDARG;
    }
    m_vecPoints.erase(m_vecPoints.begin() + static_cast<std::ptrdiff_t>(nFirst),
                      m_vecPoints.begin() + static_cast<std::ptrdiff_t>(nFirst + nCount));
    Rebuild();
    return GMP_S_OK;
}

ResultT MultipointCurveC::GetPoint(size_t nIndex, Point3DC& oPoint) const
{
    if (nIndex >= m_vecPoints.size())
    {
        return GMP_E_INVALIDARG;
    }
    oPoint = m_vecPoints[nIndex];
    return GMP_S_OK;
}

void MultipointCurveC::SetFromPoint(const Point3DC& oPoint)
{
    m_oGivenFrom = oPoint;
    Rebuild();
}

void MultipointCurveC::SetToPoint(const Point3DC& oPoint)
{
    m_oGivenTo = oPoint;
    Rebuild();
}

void MultipointCurveC::SetEmpty()
{
    m_oGivenFrom.SetEmpty();
    m_oGivenTo.SetEmpty();
    m_vecPoints.clear();
    Rebuild();
}

void MultipointCurveC::Rebuild()
{
    m_vecAll.clear();
    const auto append = [this](const Point3DC& oPoint) {
        if (!oPoint.IsEmpty() && (m_vecAll.empty() || m_vecAll.back().GetDistance2D(oPoint) > 0.0))
        {
            m_vecAll.push_back(oPoint);
        }
    };
    append(m_oGivenFrom);
    for (const Point3DC& oPoint : m_vecPoints)
    {
        append(oPoint);
    }
    append(m_oGivenTo);
    m_vecStarts.assign(m_vecAll.empty() ? 0 : 1, 0.0);
    for (size_t i = 1; i < m_vecAll.size(); ++i)
    {
        m_vecStarts.push_back(m_vecStarts.back() + m_vecAll[i - 1].GetDistance2D(m_vecAll[i]));
    }
    if (m_vecAll.empty())
    {
        m_oFrom.SetEmpty();
        m_oTo.SetEmpty();
        return;
    }
    m_oFrom = m_vecAll.front();
    m_oTo = m_vecAll.back();
}

size_t MultipointCurveC::PieceAt(double dS) const
{
    const auto itAfter = std::upper_bound(m_vecStarts.begin(), m_vecStarts.end(), dS);
    const size_t nAfter = static_cast<size_t>(itAfter - m_vecStarts.begin());
    return std::clamp<size_t>(nAfter == 0 ? 0 : nAfter - 1, 0, m_vecAll.size() - 2);
}

Point2DC MultipointCurveC::EvaluatePoint(double dS) const
{
    const size_t nPiece = PieceAt(dS);
    const Point2DC oA = m_vecAll[nPiece].Get2D();
    const Point2DC oB = m_vecAll[nPiece + 1].Get2D();
    const double dPieceLength = m_vecStarts[nPiece + 1] - m_vecStarts[nPiece];
    return oA + (oB - oA) * ((dS - m_vecStarts[nPiece]) / dPieceLength);
}

double MultipointCurveC::EvaluateDirection(double dS) const
{
    const size_t nPiece = PieceAt(dS);
    const Point2DC oDelta = m_vecAll[nPiece + 1].Get2D() - m_vecAll[nPiece].Get2D();
    return Detail::NormalizeAngle(std::atan2(oDelta.GetY(), oDelta.GetX()));
}

ResultT MultipointCurveC::Reverse()
{
    if (IsEmpty())
    {
        return GMP_E_FAIL;
    }
    std::reverse(m_vecPoints.begin(), m_vecPoints.end());
    std::swap(m_oGivenFrom, m_oGivenTo);
    Rebuild();
    return GMP_S_OK;
}

void MultipointCurveC::TransformDefinition(double dAngle, const Point2DC& oCentre, double dTx, double dTy)
{
    for (Point3DC& oPoint : m_vecPoints)
    {
        TransformPoint(oPoint, dAngle, oCentre, dTx, dTy);
    }
    for (Point3DC* pEnd : {&m_oGivenFrom, &m_oGivenTo})
    {
        if (!pEnd->IsEmpty())
        {
            TransformPoint(*pEnd, dAngle, oCentre, dTx, dTy);
        }
    }
    Rebuild();
}
} // namespace GMP
