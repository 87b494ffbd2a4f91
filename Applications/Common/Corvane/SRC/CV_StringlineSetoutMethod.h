#pragma once
#include "CV_RoadSetoutMethod.h"
#include "GMP/LineC.h"
#include "KRT/StringlineC.h"

namespace CV
{
// The common base of the stringline methods (a design line, or an individual line of the
// data job): the point at a defined offset from the task's reference stringline at a
// defined chainage, and where a measured position lies against the (shifted) stringline.
class StringlineSetoutMethodC : public RoadSetoutMethodI
{
public:
    // The family's methods share one kind of set-out model.
    StringlineSetoutMethodC();

    // The defined chainage and offset of the defined point (items 80 to 82).
    long ComputeFromDefinedPoint() override;
    // The defined point for the defined chainage; bReset when the surveyor set the
    // chainage anew. A chainage off the centreline leaves the defined point without a plan
    // position; the other failures leave it as it was.
    long OnChainageChanged(bool bReset) override;
    // A recomputation with a skew angle but no defined chainage resets the results in
    // the stake methods.
    void OnCommand(long lCommandId, long lParameter) override;
    void ShowSetoutErrors() override;
    void ComputeActualValues() override;

    // The crossings of the reference stringline with the task's second line into item
    // 196, in the order of their distance along the reference line: 0 some, 2 none (or
    // the second line is the reference line), 10 a second line that is not made of
    // straight pieces, 11 a collaborator is missing.
    long ComputeIntersections();
    // The crossings with one straight piece of the second line (shifted sideways by item
    // 270 while 272 is on), appended to the results; false when there are none.
    bool IntersectWithLine(const GMP::LineC& oPiece, KRT::InfoCollectionT& oInfos, KRT::IntersectCollectionT& oResults);
    // Stakes the crossing at index item 197; tells the surveyor when it cannot. Always 0.
    long ApplyIntersection();
    // The chainage on the layer's centreline that staking the crossing defines: where the
    // line along the second line through the crossing meets the centreline. False where
    // it does not.
    bool GetCrossingChainage(const KRT::Intersect3DResultC& oCrossing, KRT::ChainageC& oChainage);
    // The defined chainage, skew and offset at the crossing, then the defined point; true
    // when that was computed. bEarlyFailure stays true when nothing was changed and the
    // surveyor has not been told why.
    bool ComputeAtIntersection(bool& bEarlyFailure);

private:
    // The stake line's direction at the defined chainage; invalid when it cannot be formed.
    KRT::ValueC ComputeStakeDirection(bool bReset, const KRT::Compute3DResultC& oCentrelinePoint);
    // The design offset 51 and the side 91 of the measured position; a change of side in
    // the stake application moves the defined point at once.
    void ComputeDesignOffset();
    // The design height the surveyor chooses between the two lines' heights.
    void AskForDesignHeight(const KRT::ValueC& oStringlineHeight, const KRT::ValueC& oSecondLineHeight);
    // Where the stake line would run nearly along the reference line the converted offset
    // grows without bound: true (the surveyor told) when it is unusable.
    bool RefuseSkewedOffset(const KRT::ValueC& oSkew);

    // Ask for the tangent direction where a newly set chainage lies on a break.
    bool m_bAskTangentDirection = true;
};

class StakeStringlineSetoutMethodC : public StringlineSetoutMethodC
{
public:
    StakeStringlineSetoutMethodC();
};

class CheckStringlineSetoutMethodC : public StringlineSetoutMethodC
{
public:
    CheckStringlineSetoutMethodC();
};

class StakeIndivStringlineSetoutMethodC : public StringlineSetoutMethodC
{
public:
    StakeIndivStringlineSetoutMethodC();
};

class CheckIndivStringlineSetoutMethodC : public StringlineSetoutMethodC
{
public:
    CheckIndivStringlineSetoutMethodC();
};
} // namespace CV
