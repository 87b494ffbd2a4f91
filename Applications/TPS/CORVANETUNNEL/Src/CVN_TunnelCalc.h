#pragma once
#include "CV_Crosssection.h"
#include "GMP/EnvelopeC.h"
#include "GMP/Point3DC.h"
#include "GMP/PolycurveC.h"
#include "GMP/RefCountPtrC.h"
#include "KRT/ValueC.h"

#include <vector>

namespace CVN
{
// The geometry of the tunnel profile of a design section: the profile curve is the chain of
// its edges in edge order, x the offset and y the height; heights passed in and out are
// relative to the section's reference height unless said otherwise. Element numbers count
// from 0 but for ProjectMeasuredPoint, which counts from 1. Built on the stack for one
// computation with the profile's rotation angle (invalid: upright).
class TunnelCalcC
{
public:
    using SectionPtrT = GMP::RefCountPtrC<CV::CrossSectionC>;
    // Result codes; 0 is success.
    enum CodeE : long
    {
        TC_Ok = 0,
        TC_PointNotOnCurve = 103,
        TC_NoSegment = 104,
        TC_ElementOutside = 105,
        TC_NoProfileForPoint = 107,
        TC_NoDistanceAlong = 108,
        TC_NoElementForPoint = 111,
        TC_NoProfile = 112,
        TC_NoTop = 113,
        TC_BeyondProfile = 114
    };

    explicit TunnelCalcC(KRT::ValueC oRotation) : m_oRotation(oRotation) {}

    static bool IsProfileClockwise();
    long GetReferenceHeight(const SectionPtrT& spSection, KRT::ValueC& oHeight) const;
    static bool IsProfileClosed(SectionPtrT spSection);
    // The same of the section's curve: its ends meet.
    static bool IsCurveClosed(const GMP::PolycurveC& oCurve);
    static void GetNearestElementEnd(const GMP::SegmentC& oSegment, const GMP::Point3DC& oPoint, GMP::Point3DC& oEnd,
                                     double& dDistance, double& dAlong);
    long ComputePointAlongProfile(const SectionPtrT& spSection, const KRT::ValueC& oAlong, const KRT::ValueC& oOffset,
                                  double& dX, double& dHeight) const;
    long ComputePointOnElement(const SectionPtrT& spSection, unsigned int nElement, double dPercentage, double dOffset,
                               double& dX, double& dHeight) const;
    long ProjectPointOnProfile(const SectionPtrT& spSection, double dX, double dHeight, double& dAlong,
                               double& dOffset, GMP::Point3DC& oFoot, const unsigned int* pnElement) const;
    long ProjectMeasuredPoint(const SectionPtrT& spSection, const KRT::ValueC& oHzShift, const KRT::ValueC& oVtShift,
                              const KRT::ValueC& oX, const KRT::ValueC& oHeight, bool bSearch, unsigned int& nElement,
                              double& dPercentage, double& dOffset, double& dAlong, KRT::ValueC& oFromTop,
                              GMP::Point3DC& oFoot) const;
    long IntersectAxisWithProfile(const SectionPtrT& spSection, const KRT::ValueC& oX, const KRT::ValueC& oY,
                                  GMP::Point3DC& oHighest, GMP::Point3DC& oLowest) const;
    long IntersectRayWithProfile(const SectionPtrT& spSection, const KRT::ValueC& oX, const KRT::ValueC& oHeight,
                                 const KRT::ValueC& oDirection, std::vector<GMP::Point3DC>& vecPoints) const;
    long GetTopPosition(const SectionPtrT& spSection, KRT::ValueC& oTop, KRT::ValueC& oBackward,
                        KRT::ValueC& oForward) const;
    bool IsDistanceFromTopOutOfRange(const SectionPtrT& spSection, double dFromTop, double& dLimit) const;
    long ComputePointFromTop(const SectionPtrT& spSection, const KRT::ValueC& oFromTop, const KRT::ValueC& oOffset,
                             double& dX, double& dHeight) const;
    long ComputeRotatedOffsets(const SectionPtrT& spSection, const KRT::ValueC& oHzShift, const KRT::ValueC& oVtShift,
                               const KRT::ValueC& oX, const KRT::ValueC& oHeight, KRT::ValueC& oAcross,
                               KRT::ValueC& oAlongAxis) const;
    static bool GetEnvelop(SectionPtrT spSection, GMP::EnvelopeC& oEnvelope);
    // The part of the section above a horizontal cut (its height relative to the reference
    // height) as edges of the new section from one crossing to the other along the profile,
    // closed by the cut; the section's nodes copied. False unless the cut crosses twice.
    bool CreatePartialSection(SectionPtrT spSection, const KRT::ValueC& oBaseHeight, const KRT::ValueC& oCutHeight,
                              SectionPtrT spNewSection) const;

    // The profile curve of a section: its edges' segments in edge order; null for a
    // section without edges or with an edge that gives none.
    static GMP::RefCountPtrC<GMP::PolycurveC> GetProfileCurve(const CV::CrossSectionC& oSection);

private:
    // A point of the profile curve as offset and height above the reference height.
    long ToProfileValues(const SectionPtrT& spSection, const GMP::Point3DC& oPoint, double& dX, double& dHeight) const;
    // The section's profile curve, built once for the section this computation last used
    // (a profile's points all project onto one section).
    bool HasCurve(const SectionPtrT& spSection, GMP::RefCountPtrC<GMP::PolycurveC>& spCurve) const;

    KRT::ValueC m_oRotation;
    // The section is held so that its curve and top cannot outlive it.
    mutable SectionPtrT m_spCurveSection;
    mutable GMP::RefCountPtrC<GMP::PolycurveC> m_spCurve;
    mutable SectionPtrT m_spTopSection;
    mutable KRT::ValueC m_oTop;
    mutable KRT::ValueC m_oTopBackward;
    mutable KRT::ValueC m_oTopForward;
    // The reference height found for the section this computation last used, once.
    mutable SectionPtrT m_spHeightSection;
    mutable KRT::ValueC m_oReferenceHeight;
};
} // namespace CVN
