#pragma once
#include "CV_SetoutMethod.h"
#include "KRT/ChainageC.h"
#include "KRT/Compute3DResultC.h"

namespace CV
{
class CrossSectionC;
class CrossSectionNodeC;

// The base of every road set-out method. A road method works on its own set-out model,
// which it holds from construction on.
class RoadSetoutMethodI : public SetoutMethodI
{
public:
    RoadSetoutMethodI();
    ~RoadSetoutMethodI() override;

    // A method family computes its design for a defined chainage and its own values for
    // a position; until the family's computation exists there is nothing more to do.
    long OnChainageChanged(bool bReset) override;
    void ComputeActualValues() override;

    // The centreline's point at the chainage (offset and height 0) and the normal there,
    // 1000 m to the right; false when the chainage is off the centreline or either cannot
    // be formed. The element selection builds its cross sections on the same normal.
    static bool ComputeNormalAtChainage(const KRT::StringlineC& oCentreline, const KRT::ChainageC& oChainage,
                                        GMP::RefCountPtrC<KRT::Compute3DResultC>& spPoint, GMP::LineC& oNormal);

protected:
    // The opening of a defined-chainage computation: the task's road design and, with
    // bReset, the layer's lines and the projection states afresh. False, reported,
    // without the set-out model or the design.
    bool StartChainageChange(bool bReset, const ObjectWizardModelC* poTask, RoadDesignS& oDesign);
    // Where the line crosses the normal; null, with the line's name in the error item,
    // where the line (its height too) is not defined there.
    static GMP::RefCountPtrC<CrossSectionNodeC> CrossNormal(SetoutModelC& oModel, RoadStringlineC& oLine,
                                                            const GMP::LineC& oNormal, int nErrorItem);
    // Whether the section holds exactly one node of the line and the line, its height too,
    // is defined there; else the line's name goes into the error item.
    static bool CheckLineInSection(SetoutModelC& oModel, const CrossSectionC& oSection, const RoadStringlineC& oLine,
                                   int nErrorItem);
    // The point at a distance along the normal; a failed computation is reported with its
    // call text and answers the empty point.
    static GMP::Point3DC PointAlongNormal(const GMP::LineC& oNormal, const KRT::ValueC& oDistance, const char* pszCallText);
    // With the reference shift on (item 219), the reference end of the line moves to where
    // the line meets the shifted reference line; where they do not meet, message 6627,
    // whose stop key turns the shift off.
    static void ApplyReferenceShift(SetoutModelC& oModel, KRT::ValueC& oRefOffset, KRT::ValueC& oRefHeight,
                                    const KRT::ValueC& oOtherOffset, const KRT::ValueC& oOtherHeight);
    // Item 91 turns to the side; with bRecompute the defined point follows it. After a
    // failed recomputation there is no defined point: the kept one is the other side's.
    void TurnStakedSide(SetoutModelC& oModel, bool bRight, bool bRecompute);
    // The defined point's items are announced together.
    static void AnnounceDefinedPoint(SetoutModelC& oModel);
    // Where a line lies in the plotted section, seen from the measured point.
    struct PlotPointS
    {
        KRT::ValueC oOffset;
        KRT::ValueC oHeight;
        bool IsValid() const { return oOffset.IsValid() && oHeight.IsValid(); }
    };
    // The model's selected cross section, which the plot adds its edges to; null, reported,
    // without a model or a section.
    static GMP::RefCountPtrC<CrossSectionC> GetPlotSection(const SetoutModelC* poModel);
    // The line whose offset and height from the measured point stand in the two items.
    static PlotPointS GetPlotPoint(const SetoutModelC& oModel, int nOffsetItem, int nHeightItem);
};
} // namespace CV
