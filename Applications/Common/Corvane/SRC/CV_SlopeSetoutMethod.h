#pragma once
#include "CV_RoadSetoutMethod.h"
#include "KRT/ValueC.h"

namespace CV
{
class CrossSectionC;
class ElementIdentityC;
class SectionLineC;
class SetoutModelC;

// The common base of the slope methods. A batter runs from a hinge through a second
// point in the cross-section plane (offset, height); every position is evaluated
// against it, and the point to stake follows from where it meets the measured height.
// The design slope takes both points from two lines of the task; the manual family
// derives them from one line, the surveyor's hinge and slopes.
class SlopeSetoutMethodC : public RoadSetoutMethodI
{
public:
    // The family's methods share one kind of set-out model.
    SlopeSetoutMethodC();
    ~SlopeSetoutMethodC() override;

    void Reset() override;
    long OnChainageChanged(bool bReset) override;
    void OnCommand(long lCommandId, long lParameter) override;
    void ShowSetoutErrors() override;
    void ComputeActualValues() override;
    void UpdatePlotData() override;

    // The measured point lies on the road side of the hinge.
    bool IsInsideHinge() const;
    // Whether the measured point lies on the side of the hinge that a cut or fill batter
    // expects; 7 or 8 when it does not and the batter may not be extended.
    long CheckSlopeType();
    // Whether the batter may be extended to a point inside the hinge; 9 when not.
    long CheckSlopeExtension();
    // The slope from the hinge to the measured point becomes the slope in use.
    void TakeCurrentSlope();
    // The plan point at a chainage of the line and an offset (positive right); the stake
    // manual methods turn the offset along the stake line when a skew applies.
    bool ComputeStakePoint(const KRT::StringlineC* poLine, const KRT::ChainageC& oChainage, const KRT::ValueC& oOffset,
                           KRT::ValueC& oEasting, KRT::ValueC& oNorthing) const;

    const KRT::ValueC& GetHingeOffset() const { return m_oHingeOffset; }
    const KRT::ValueC& GetHingeHeight() const { return m_oHingeHeight; }
    const KRT::ValueC& GetSecOffset() const { return m_oSecOffset; }
    const KRT::ValueC& GetSecHeight() const { return m_oSecHeight; }

protected:
    // The cross section the plot draws; none (reported) without one.
    GMP::RefCountPtrC<CrossSectionC> GetPlotSection() const;
    static void AddBatterEdge(CrossSectionC& oSection, const KRT::ValueC& oFromOffset, const KRT::ValueC& oFromHeight,
                              const KRT::ValueC& oToOffset, const KRT::ValueC& oToHeight, bool bExtended = false);

    KRT::ValueC m_oHingeOffset;
    KRT::ValueC m_oHingeHeight;
    KRT::ValueC m_oSecOffset;
    KRT::ValueC m_oSecHeight;
    KRT::ValueC m_oPlotOffset;
    KRT::ValueC m_oPlotHeight;
    bool m_bExtensionWarned = false;
    bool m_bSlopeTypeWarned = false;

private:
    // What one position's computation works with.
    struct ContextS;

    // Steps of the position computation; false ends it for this position.
    bool ComputeManualHinge(const ContextS& oContext, const ElementIdentityC& oIdHng);
    void ComputeDesignHinge(const ContextS& oContext, const ElementIdentityC& oIdHng, const ElementIdentityC& oIdSec);
    void ComputeBatterValues(const ContextS& oContext, const SectionLineC& oBatter);
    // The point to stake; answers the rail or traveller height that the height above the
    // batter leaves out (undefined where none is known).
    KRT::ValueC ComputePointToStake(const ContextS& oContext, const SectionLineC& oBatter);
    void ComputeRelativeValues(const ContextS& oContext, const SectionLineC& oBatter, const KRT::ValueC& oRail);
    void StakeAt(const ContextS& oContext, const KRT::ValueC& oOffset, const KRT::ValueC& oHeight,
                 const KRT::ValueC& oToGo, const KRT::ValueC& oHeightToGo);
    void StakeCatchPoint(const ContextS& oContext, const SectionLineC& oBatter, bool bCatchPoint);
    void ClearPointToStake(SetoutModelC& oModel);
};
} // namespace CV

namespace CV
{
class StakeSlopeSetoutMethodC : public SlopeSetoutMethodC
{
public:
    StakeSlopeSetoutMethodC();
};

class CheckSlopeSetoutMethodC : public SlopeSetoutMethodC
{
public:
    CheckSlopeSetoutMethodC();
};
} // namespace CV
