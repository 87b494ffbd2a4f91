#pragma once
#include "CVN_ProfileInfo.h"
#include "CVN_TunnelCalc.h"
#include "CVN_TunnelArea.h"
#include "CV_Crosssection.h"
#include "GMP/LineC.h"
#include "GMP/RefCountPtrC.h"
#include "KRT/ValueC.h"

#include <vector>

namespace CVN
{
// The overcut and undercut regions of a measured profile against the design section of its
// chainage: each stretch of the profile on one side of the design surface, outlined by its
// points, the crossings with the section and the section's own lines and arcs between them.
// Plane coordinates: offset and absolute height, metres. A calculator keeps what it worked
// out of the section it was last given: a section changed in place needs a new one.
class TunnelAreaCalcC
{
public:
    using SectionPtrT = GMP::RefCountPtrC<CV::CrossSectionC>;
    using ProfilePtrT = GMP::RefCountPtrC<ProfileInfoC>;

    // The regions of the profile's points that pass both lower limits (invalid: none),
    // appended in the order they close; with bClosedRing on a closed section the ring of
    // points returns to its start. False when none was made.
    bool CreateAreas(ProfilePtrT spProfile, SectionPtrT spTheoCrossSection, const KRT::ValueC& oCLineHeight,
                     bool bClosedRing, const KRT::ValueC& oMinHeight, const KRT::ValueC& oMinDelta,
                     std::vector<TunnelAreaC>& vecAreas) const;
    // The whole profile on one side: the section with the profile's chain as its inner area
    // (inside), or the profile's chain with the section's area deducted (outside).
    bool CreateOneSidedArea(SectionPtrT spSection, ProfilePtrT spProfile, std::vector<TunnelAreaC>& vecAreas) const;
    // The first crossing of the line with the section from the line's start, not within
    // 1 mm of its end.
    bool IntersectLineWithSection(SectionPtrT spSection, const GMP::LineC& oLine, GMP::Point3DC& oIntersectPt) const;
    // The crossing within 1 mm of the line's end (which the first crossing leaves out): a
    // step onto a point measured on the lining.
    bool CrossesAtItsEnd(SectionPtrT spSection, const GMP::LineC& oLine, GMP::Point3DC& oIntersectPt) const;
    // The section from the end point back to the start point, appended to the outline.
    bool AddSectionPartToArea(SectionPtrT spSection, const KRT::ValueC& oCLineHeight, const GMP::Point3DC& oStart,
                              const GMP::Point3DC& oEnd, const GMP::Point3DC& oCentroid, GMP::Area2DC& oArea) const;
    static bool AddSectionToArea(SectionPtrT spSection, GMP::Area2DC& oArea);
    // The chain through the points that pass both limits, not closed.
    static bool AddProfileToArea(ProfilePtrT spProfile, const KRT::ValueC& oMinHeight, const KRT::ValueC& oMinDelta,
                                 GMP::Area2DC& oArea);
    // The area the measured profile encloses, for the profile's export: the polygon through
    // the consecutive points that pass both limits, in offset and height, closed from the
    // last back to the first; false when fewer than three distinct points pass.
    static bool ComputeProfileArea(ProfilePtrT spProfile, const KRT::ValueC& oMinHeight, const KRT::ValueC& oMinDelta,
                                   double& dArea);
    static bool IsPointOnBoundary(const GMP::Area2DC& oArea, const GMP::Point3DC& oPoint);
    static GMP::ResultT AddSegmentToArea(GMP::Area2DC& oArea, const GMP::SegmentC& oSegment);

private:
    // The straight side between two points; a side of no length (coincident points) adds
    // nothing and is left out.
    static void AddLineToArea(GMP::Area2DC& oArea, const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo);
    // The curve between two distances along it, walked from the first to the second, with
    // its own lines and arcs.
    static void AddCurveStretch(const GMP::PolycurveC& oCurve, double dFrom, double dTo, GMP::Area2DC& oArea);
    // The measured side of a region through its points (and crossings): straight between
    // them, but between two points measured on the lining (their distances along it given,
    // else invalid) along the lining itself, as the excavation there is the design's. A
    // chord across the design's arcs or corners would cut off a sliver of no cut at all.
    // Gives the last point.
    static GMP::Point3DC AddMeasuredChain(const GMP::RefCountPtrC<GMP::PolycurveC>& spCurve,
                                          const std::vector<GMP::Point3DC>& vecMeasured,
                                          const std::vector<GMP::Point3DC>& vecFeet,
                                          const std::vector<KRT::ValueC>& vecOnLining, GMP::Area2DC& oArea);
    // The section's curve, made once for the section last asked about: every step of a
    // region asks for it. Null for an empty section.
    GMP::RefCountPtrC<GMP::PolycurveC> CurveOf(const SectionPtrT& spSection) const;

    mutable SectionPtrT m_spCurveSection;
    mutable GMP::RefCountPtrC<GMP::PolycurveC> m_spCurve;
    // The feet of the regions' ends, with the projection's own section kept between them.
    const TunnelCalcC m_oCalc{KRT::ValueC(0.0)};
};
} // namespace CVN
