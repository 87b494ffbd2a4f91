#pragma once
#include "REP_TPS_PointsIterator.h"
#include "REP_TPS_ScanPoint.h"
#include <cstddef>
#include <vector>

namespace REP::TPS
{
class ScanPointsManagerC;

// Walks the finished points of a scan batch after batch, the manager computing each batch
// when the walk runs past the one before. It must not outlive its manager.
class AreaPointsIteratorC : public PointsIteratorI
{
public:
    AreaPointsIteratorC(ScanPointsManagerC& oManager, const std::vector<ScanPointC>& vecBatch);
    void Reset() override;
    void Next() override;
    bool IsAtEnd() const override { return m_bAtEnd; }
    bool GetPointDir(double& dHz, double& dV) override;
    bool GetPointInfo(int& nColumn, int& nRow) override;

private:
    void Init();
    const ScanPointC* GetCurrent() const;

    ScanPointsManagerC& m_oManager;
    const std::vector<ScanPointC>& m_vecBatch;
    size_t m_nCurrent = 0;
    bool m_bAtEnd = false;
};
} // namespace REP::TPS
