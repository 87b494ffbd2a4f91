#pragma once
#include "CV_ElementIdentity.h"
#include "CV_RoadSetoutMethod.h"

namespace CV
{
// The common base of the layer methods: positions on the surface of the task's layer,
// between the two stringlines that bound the surface edge under or over the point. The
// stake application defines the point at the set chainage: at the defined offset, or at
// the measured one.
class LayerSetoutMethodC : public RoadSetoutMethodI
{
public:
    // The family's methods share one kind of set-out model.
    LayerSetoutMethodC();
    ~LayerSetoutMethodC() override;

    void Reset() override;
    long OnChainageChanged(bool bReset) override;
    // The layer methods have no line of their own to tell of: the error texts are emptied.
    void ShowSetoutErrors() override;
    void ComputeActualValues() override;
    void UpdatePlotData() override;

    // The surface edge of the section at the point and its bounding lines: 0 the offset
    // lies on the edge, 4 and 5 beyond its left or right end, 2 no edge, 11 a collaborator
    // is missing.
    int FindLayerEdge(const CrossSectionC* poSection, const KRT::ValueC& oOffset, const KRT::ValueC& oHeight,
                      ElementIdentityC& oIdLft, ElementIdentityC& oIdRgt);

protected:
    ElementIdentityC m_oIdLft;
    ElementIdentityC m_oIdRgt;
    // The edge search's answer for the last position.
    int m_nEdgePosition = 0;

private:
    // The defined height at the defined offset on the section along the normal.
    long ComputeDefinedHeight(SetoutModelC& oModel, RoadLayerC& oLayer, const GMP::LineC& oNormal,
                              const KRT::ChainageC& oChainage);
    // The height at an offset of the edge between two lines of the section, the vertical
    // shift added.
    KRT::ValueC EdgeHeightAt(const CrossSectionC& oSection, const ElementIdentityC& oIdLft, const ElementIdentityC& oIdRgt,
                             const KRT::ValueC& oOffset, const KRT::ValueC& oShiftV) const;
};

class StakeLayerSetoutMethodC : public LayerSetoutMethodC
{
public:
    StakeLayerSetoutMethodC();
};

class CheckLayerSetoutMethodC : public LayerSetoutMethodC
{
public:
    CheckLayerSetoutMethodC();
};
} // namespace CV
