#pragma once
#include "GMP/MultipointCurveC.h"
#include "GMP/Point3DC.h"
#include "GMP/RefCountPtrC.h"
#include <cstdint>
#include <memory>

namespace CNV
{
class AlignmentElmC;

// Builds an alignment from strings of points joined by straights, with the profile of their
// heights along the running length. Several strings of one alignment follow each other in
// chainage, the gaps between them included. Coordinates come in the file's unit.
class MultipointAlignmentBuilderC
{
public:
    MultipointAlignmentBuilderC(AlignmentElmC* pAlignment, int nLinearUnit);
    virtual ~MultipointAlignmentBuilderC();
    MultipointAlignmentBuilderC(const MultipointAlignmentBuilderC&) = delete;
    MultipointAlignmentBuilderC& operator=(const MultipointAlignmentBuilderC&) = delete;

    // Starts a string; a NaN chainage continues the running length.
    bool AddFirst(GMP::Point3DC& oPoint, bool bVertical, double dChainage);
    bool Add(GMP::Point3DC& oPoint);
    bool AddEnd(GMP::Point3DC& oPoint);
    // For a caller whose plan is its own: only the profile is built. The strings are still
    // cut where their plan curves would be, so the profile is the one built with the plan.
    void BuildProfileOnly() { m_bPlan = false; }

private:
    static constexpr uint32_t NO_PATH = 0xFFFFFFFFu;
    // A plan curve holds this many inner points before the next point closes it.
    static constexpr size_t MAX_POINTS = 23;

    static GMP::RefCountPtrC<GMP::MultipointCurveC> NewCurve();
    GMP::Point3DC ToMetres(const GMP::Point3DC& oPoint) const;
    // The profile height of a point as the file gives it; the null height stays as it is.
    double ProfileHeight(const GMP::Point3DC& oPoint) const;
    double StepTo(const GMP::Point3DC& oPoint) const;
    // The finished horizontal curve into the alignment, and the string's station record.
    bool EnterHorizontal(const GMP::Point3DC& oEnd);
    bool EnterStation();
    // The point into the plan curve, or only counted as that curve would take it, and the
    // step to it from the last point.
    bool TakePlanPoint(const GMP::Point3DC& oPoint, double& rdStep);
    bool MoveLastVerticalToEnd();
    bool EnterVertical();

    AlignmentElmC* m_pAlignment = nullptr;
    // The pieces being built; a finished piece goes itself into the alignment, and the
    // builder lets go of it. Without the plan there is no horizontal curve: m_nPlanPoints
    // counts the points it would hold.
    GMP::RefCountPtrC<GMP::MultipointCurveC> m_pMultipointHz;
    GMP::RefCountPtrC<GMP::MultipointCurveC> m_pMultipointVt;
    std::unique_ptr<GMP::Point3DC> m_pPointLast;
    double m_dLengthTotal = 0.0;
    uint32_t m_ulLastPathId = NO_PATH;
    double m_dStartChainage = 0.0;
    double m_dFactorConversion = 1.0;
    bool m_bVertical = false;
    bool m_bSplitting = false;
    bool m_bLastHeightNull = false;
    bool m_bPlan = true;
    size_t m_nPlanPoints = 0;
};
} // namespace CNV
