/*
 * Keeps the targets of one scanned profile in a vector and walks them by an index. A point is
 * appended or, while the scan model's state has the target-profile bit set, slipped in before the
 * current one. SortByAngle orders the list around the scan centre read from the model, and Next,
 * Prev and GetCurrent step through the result. They all share the one index, so adding and sorting
 * move the position as well.
 */
#include "CVN_MeasPointsIterator.h"

#include "CVN_ScanModel.h"
#include "MAT/Angle.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace CVN
{
namespace
{
constexpr int MVI_ScanCentreOffset = 316;
constexpr int MVI_ScanCentreHeight = 317;
} // namespace

bool MeasPointsIteratorC::AddPoint(const KRT::ChainageC& oChainage, const KRT::ValueC& oX, const KRT::ValueC& oY)
{
    if (m_poScanModel == nullptr)
    {
        UTL_ASSERT_TEXT("m_pScanModel");
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!oChainage.IsChainageValid() || !oX.IsValid() || !oY.IsValid())
    {
        return false;
    }
    const ScanProfilePointC oPoint{oChainage.GetDbl(), oX.GetDbl(), oY.GetDbl(), 0.0};
    if ((m_poScanModel->GetScanState() & ScanModelC::SCAN_TargetProfile) != 0)
    {
        if (m_vPoints.empty())
        {
            m_nCurrent = 0;
        }
        // With A, B, C and the position on B (1), P goes in at 1 and Next steps to 2, which is B
        // again; without that step the walk would stand on P. The min keeps the insert position
        // inside the vector.
        m_vPoints.insert(m_vPoints.begin() + static_cast<std::ptrdiff_t>(std::min(m_nCurrent, m_vPoints.size())), oPoint);
        Next();
        return true;
    }
    m_vPoints.push_back(oPoint);
    m_nCurrent = m_vPoints.size() - 1;
    return true;
}

bool MeasPointsIteratorC::SortByAngle()
{
    if (m_poScanModel == nullptr)
    {
        UTL_ASSERT_TEXT("m_pScanModel");
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const KRT::ValueC oCentreX = m_poScanModel->GetDouble(MVI_ScanCentreOffset);
    const KRT::ValueC oCentreY = m_poScanModel->GetDouble(MVI_ScanCentreHeight);
    if (!oCentreX.IsValid() || !oCentreY.IsValid() || m_vPoints.empty())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    for (ScanProfilePointC& oPoint : m_vPoints)
    {
        const double dDirection = std::atan2(oPoint.dY - oCentreY.GetDbl(), oPoint.dX - oCentreX.GetDbl());
        // atan2 gives -90 degrees straight below the centre, so the quarter turn makes that 0,
        // level towards larger offsets 90 and straight above 180. Below the centre on the side of
        // smaller offsets the sum is negative, hence AdjustAngle.
        oPoint.dAngle = MAT::AdjustAngle(dDirection + std::numbers::pi / 2.0);
    }
    std::sort(m_vPoints.begin(), m_vPoints.end(),
              [](const ScanProfilePointC& oA, const ScanProfilePointC& oB) { return oA.dAngle < oB.dAngle; });
    m_bSorted = true;
    m_nCurrent = 0;
    return true;
}

void MeasPointsIteratorC::SetToStart(bool bToLast)
{
    m_nCurrent = bToLast && !m_vPoints.empty() ? m_vPoints.size() - 1 : 0;
}

bool MeasPointsIteratorC::IsAtBegin() const
{
    return m_vPoints.empty() || m_nCurrent == 0;
}

bool MeasPointsIteratorC::IsAtLast() const
{
    if (m_poScanModel == nullptr)
    {
        UTL_ASSERT_TEXT("m_pScanModel");
    }
    return m_vPoints.empty() || m_nCurrent + 1 >= m_vPoints.size();
}

bool MeasPointsIteratorC::Next()
{
    if (IsAtLast())
    {
        return false;
    }
    ++m_nCurrent;
    return true;
}

bool MeasPointsIteratorC::Prev()
{
    if (IsAtBegin())
    {
        return false;
    }
    --m_nCurrent;
    return true;
}

ScanProfilePointC MeasPointsIteratorC::GetCurrent() const
{
    // An empty list yields a default point, all zeros.
    return m_nCurrent < m_vPoints.size() ? m_vPoints[m_nCurrent] : ScanProfilePointC();
}

void MeasPointsIteratorC::Clear()
{
    m_vPoints.clear();
    m_nCurrent = 0;
    m_bSorted = false;
}
} // namespace CVN
