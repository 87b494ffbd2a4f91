/*
 * Presents the scan points as one continuous sequence although they are computed in batches. The
 * batch vector is shared with the manager, which refills it on request, and an empty batch after a
 * request marks the end. A caller tests IsAtEnd, reads the current point and then calls Next.
 */
#include "REP_TPS_AreaPointsIterator.h"
#include "REP_TPS_ScanPointsManager.h"
#include "UTL/Report.h"

namespace REP::TPS
{
namespace
{
constexpr int LOG_LEVEL = UTL::LOG_Debug;
}

AreaPointsIteratorC::AreaPointsIteratorC(ScanPointsManagerC& oManager, const std::vector<ScanPointC>& vecBatch)
    : m_oManager(oManager), m_vecBatch(vecBatch)
{
    Init();
}

void AreaPointsIteratorC::Init()
{
    UTL_LOG(LOG_LEVEL, "AreaPointsIteratorC::Init()\n");
    m_bAtEnd = false;
    m_nCurrent = 0;
    // Points already in the batch are walked from the first one, without asking for more.
    if (m_vecBatch.empty())
    {
        m_oManager.ComputeNextPoints();
    }
    m_bAtEnd = m_vecBatch.empty();
}

void AreaPointsIteratorC::Reset()
{
    UTL_LOG(LOG_LEVEL, "AreaPointsIteratorC::Reset()\n");
    // The manager starts over before Init looks at the batch.
    m_oManager.RestartPoints();
    Init();
}

void AreaPointsIteratorC::Next()
{
    if (++m_nCurrent < m_vecBatch.size())
    {
        return;
    }
    m_oManager.ComputeNextPoints();
    m_nCurrent = 0;
    m_bAtEnd = m_vecBatch.empty();
}

const ScanPointC* AreaPointsIteratorC::GetCurrent() const
{
    // The pointer refers into the shared batch, so it must not be kept across Next or Reset.
    return m_nCurrent < m_vecBatch.size() ? &m_vecBatch[m_nCurrent] : nullptr;
}

bool AreaPointsIteratorC::GetPointDir(double& dHz, double& dV)
{
    const ScanPointC* poPoint = GetCurrent();
    if (poPoint == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    dHz = poPoint->m_dHz;
    dV = poPoint->m_dV;
    return true;
}

bool AreaPointsIteratorC::GetPointInfo(int& nColumn, int& nRow)
{
    const ScanPointC* poPoint = GetCurrent();
    if (poPoint == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    nColumn = poPoint->m_nColumn;
    nRow = poPoint->m_nRow;
    return true;
}
} // namespace REP::TPS
