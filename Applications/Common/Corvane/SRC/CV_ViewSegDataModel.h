#pragma once
#include "Common/StringC.h"
#include "GMP/Point3DC.h"
#include "GMP/RefCountPtrC.h"
#include "GUI/ModelC.h"
#include "KRT/ChainageC.h"
#include "KRT/Compute3DResultC.h"
#include "KRT/Polyline3DInfoI.h"
#include "KRT/StringlineC.h"
#include "KRT/ValueC.h"

#include <cstdint>

namespace CV
{
class ViewDataModelC;

// The alignment elements of the line selected in the view data, horizontal (0) and
// vertical (1): where each starts and ends, on the chainage line's chainage, and the
// element's values there. The steps go element by element; a jump between two paths of
// the line is shown as an element of its own (a gap). The view data are read once.
class ViewSegDataModelC : public GUI::ModelC
{
public:
    explicit ViewSegDataModelC(ViewDataModelC* poViewDataModel);
    ~ViewSegDataModelC() override;
    ViewSegDataModelC(const ViewSegDataModelC&) = delete;
    ViewSegDataModelC& operator=(const ViewSegDataModelC&) = delete;

    // Empty without a selected line.
    const StringC& GetStringlineName() const;
    // The chainage range of the chainage line the boundary chainages lie on; false without a
    // selected line.
    bool GetChainageInfo(KRT::ChainageInfoC& oInfo) const;
    int GetExtStatus(int nAlignment) const;
    bool IsBoundaryShown(int nAlignment, bool bStart) const;
    const GMP::RefCountPtrC<KRT::Compute3DResultC>& GetBoundaryResult(int nAlignment, bool bStart) const;
    const KRT::ChainageC& GetBoundaryChainage(int nAlignment, bool bStart) const;
    void GetBoundaryPoint(GMP::Point3DC& oPoint, int nAlignment, bool bStart) const;
    KRT::ValueC GetBoundaryDirection(int nAlignment, bool bStart) const;
    KRT::ValueC GetBoundaryRadius(int nAlignment, bool bStart) const;
    int GetSegmentType(int nAlignment, bool bStart) const;
    bool NextElement(int nAlignment);
    bool PrevElement(int nAlignment);

private:
    using ResultPtrT = GMP::RefCountPtrC<KRT::Compute3DResultC>;
    using InfoPtrT = GMP::RefCountPtrC<KRT::Polyline3DInfoI>;

    // An evaluation just inside an element and its distance.
    struct InsideS
    {
        double dDistance = 0.0;
        ResultPtrT spResult;
    };

    void ReadSelectedLine(const ViewDataModelC& oViewDataModel);
    void Evaluate(double dDistance, InfoPtrT& spInfo, ResultPtrT& spResult) const;
    // oKnown: an evaluation already made, taken when it is the one just inside.
    ResultPtrT ComputeBoundary(bool bStart, const InsideS& oKnown);
    void ComputeChainage(const ResultPtrT& spResult, KRT::ChainageC& oChainage) const;
    // oInfos: where the line's last search ended, so that a step's search starts beside it.
    bool ProjectedDistance(const KRT::StringlineC& oLine, KRT::InfoCollectionT& oInfos, const GMP::Point3DC& oPoint,
                           KRT::ValueC& oDistance, GMP::Point3DC& oFoot) const;
    bool CanStep(int nAlignment, bool bForward) const;
    void StepHorizontal(bool bForward);
    void StepVertical(bool bForward);
    void CarryChainages(const ResultPtrT& spNear, const ResultPtrT& spFar, KRT::ChainageC& oNear,
                        KRT::ChainageC& oFar) const;
    static void MarkAsGap(const ResultPtrT& spResult, KRT::AlignmentE eAlignment);
    bool HasResult(int nAlignment, bool bStart) const;

    GMP::RefCountPtrC<KRT::StringlineC> m_spChainageStringline;
    GMP::RefCountPtrC<KRT::StringlineC> m_spDesignCentreline;
    GMP::RefCountPtrC<KRT::StringlineC> m_spStringline;
    mutable KRT::InfoCollectionT m_oDesignCentrelineSearch;
    mutable KRT::InfoCollectionT m_oChainageStringlineSearch;
    InfoPtrT m_spPolyline3DInfoHz;
    InfoPtrT m_spPolyline3DInfoVt;
    ResultPtrT m_spHzStart;
    ResultPtrT m_spHzEnd;
    ResultPtrT m_spVtStart;
    ResultPtrT m_spVtEnd;
    KRT::ChainageC m_oHzStartChainage;
    KRT::ChainageC m_oHzEndChainage;
    KRT::ChainageC m_oVtStartChainage;
    KRT::ChainageC m_oVtEndChainage;
    double m_dBoundaryDelta = 1e-6;
    int m_eExtStatusHz = KRT::EXT_Invalid;
    std::uint32_t m_ulPathIndexHz = 0;
    int m_eExtStatusVt = KRT::EXT_Invalid;
    std::uint32_t m_ulPathIndexVt = 0;
};
} // namespace CV
