#pragma once
#include "CVN_ShotDiagramContainer.h"
#include "CVN_TunnelSetoutModel.h"

namespace CVN
{
// The set-out model of the face and the profile stake-out (methods 51 and 52): the tunnel
// values and the stake items, the jumbo-check request, whether a distance was measured and
// the drilling pattern of the face.
class StakeModelC : public TunnelSetoutModelC
{
public:
    StakeModelC();

    // The stake definition, the jumbo corrections and the design position of the stored
    // point with its tunnel and centreline values, in one transaction.
    bool StorePointResults(const ODM::DbObjectC& oPoint) override;
    // "Stake Face" or "Stake Profile" by the active method; nothing (reported) for another.
    void SetMethodName(CV::DbHeaderAccessorC& oAccessor) override;

    GMP::RefCountPtrC<ShotDiagramContainerC> GetShotDiagram() const { return m_spShotDiagram; }
    bool IsJumboCheckRequested() const { return m_bJumboCheckRequested; }
    void SetJumboCheckRequested(const bool& bRequested) { m_bJumboCheckRequested = bRequested; }
    bool IsDistanceMeasured() const { return m_bDistanceMeasured; }
    void SetDistanceMeasured(const bool& bMeasured) { m_bDistanceMeasured = bMeasured; }

private:
    bool m_bJumboCheckRequested = false;
    bool m_bDistanceMeasured = false;
    GMP::RefCountPtrC<ShotDiagramContainerC> m_spShotDiagram;
};
} // namespace CVN
