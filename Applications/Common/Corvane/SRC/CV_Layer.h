#pragma once
#include "CV_ElementIdentity.h"
#include "GMP/LineC.h"
#include "GMP/Point3DC.h"
#include "GMP/RefCountPtrC.h"
#include "KRT/ChainageC.h"
#include "KRT/LayerC.h"
#include "KRT/ValueC.h"

namespace CV
{
class CrossSectionC;
class RoadStringlineC;
struct RoadLayerDataC;

// The road application's layer of a road design: the library layer with the road
// application's view of its centreline, the data-job lines added to it, its cross
// section at a position and the stepping of the defined chainage along its centreline.
// The add-ons derive their layers from it; the order of its virtual operations is an
// interface between libraries.
class RoadLayerC : public KRT::LayerC
{
public:
    RoadLayerC();
    RoadLayerC(const RoadLayerC& oOther);
    RoadLayerC& operator=(const RoadLayerC& oOther);
    ~RoadLayerC() override;

    // The stringline that carries chainages: the library's centreline, else (without
    // one) the centreline identity's line when the layer has data-job lines.
    virtual void GetCentrelineStringline(GMP::RefCountPtrC<KRT::StringlineC>& spStringline) const;
    // The layer's cross section along the normal line at a chainage: a node where each
    // stringline crosses it (the chainage is the add-ons'); an empty line clears it.
    virtual void ComputeCrossSection(const GMP::LineC& oNormalLine, const KRT::ChainageC& oChainage,
                                     CrossSectionC& oCrossSection);

    ElementIdentityC GetCentrelineIdentity() const;
    // Kept only when the layer has that line.
    void SetCentreline(const ElementIdentityC& oIdentity);
    // The stringline of the centreline identity.
    GMP::RefCountPtrC<KRT::StringlineC> GetCentreline() const override;

    using KRT::LayerC::GetStringline;
    GMP::RefCountPtrC<KRT::StringlineC> GetStringline(const ElementIdentityC& oIdentity) const;
    bool AddStringlineAdditional(const GMP::RefCountPtrC<RoadStringlineC>& spStringline);
    bool RemoveStringlineAdditional(const ElementIdentityC& oIdentity);
    void RemoveAllStringlinesAdditional();
    size_t GetStringlineAdditionalCount() const;
    GMP::RefCountPtrC<RoadStringlineC> GetStringlineAdditional(size_t nIndex) const;
    // Loads a line of the data job through the active configuration's road loader and
    // adds it.
    bool LoadStringlineFromDataJob(std::uint32_t ulUniqueId);
    // The next station queries project afresh.
    void ResetStringlines();

    // The next chainage on the increment grid in the increment's direction, stopping at
    // the tangent points the road configuration asks for.
    bool GetNextChainage(KRT::ChainageC& oChainage, const KRT::ValueC& oIncrement);
    // Steps the defined chainage by the increment; the active set-out method's answer, 11
    // when something needed is missing.
    long IncrementChainage();
    long DecrementChainage();
    // The defined chainage becomes the measured one.
    bool EqualiseChainage();
    // The candidate replaces the best value when it comes first in the stepping direction
    // (or is forced, or there is no best value yet).
    void KeepNearerStop(const KRT::ValueC& oIncrement, const KRT::ValueC& oCandidate, KRT::ValueC& oBest,
                    bool bForce) const;
    // Tells the surveyor the chainage range of the centreline (message 6603).
    void ShowOutOfRange(const KRT::StringlineC& oCentreline) const;

private:
    GMP::RefCountPtrC<class CrossSectionNodeC> ComputeNode(RoadStringlineC& oStringline, const GMP::LineC& oNormalLine) const;
    void UpdateNodes(const GMP::LineC& oNormalLine, CrossSectionC& oCrossSection, bool bPartial);

    RoadLayerDataC* m_poData;
};
} // namespace CV
