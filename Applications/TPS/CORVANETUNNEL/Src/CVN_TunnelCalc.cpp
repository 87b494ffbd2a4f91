/*
 * Converts between plane positions in a tunnel cross-section and positions on its profile:
 * distance along it, offset from it, distance from its top. Each query first turns the section's
 * edges into a curve with one segment per edge, so an edge index also serves as a segment index.
 * Curve, reference height and top position are remembered for the section last asked about,
 * recognised by its pointer, so a section edited in place keeps its old values. Curves and section
 * edges hold absolute heights, while most queries take and give heights above the reference
 * height. The configured profile direction decides the sign of offsets and of distances from the
 * top. The top comes from crossing the profile's axis with the curve, and the calls that work from
 * the top build on that.
 */
#include "CVN_TunnelCalc.h"

#include "CVN_Layer.h"
#include "CVN_TunnelConfigModel.h"
#include "CV_ConfigContainer.h"
#include "CV_ObjectWizardModel.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/UndefinedValue.h"
#include "GMP/Polyline2DC.h"
#include "KRT/Functions.h"
#include "UTL/Numeric.h"
#include "UTL/Report.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <tuple>
#include <utility>

namespace CVN
{
namespace
{
// Ends closer than this make a closed curve; a gap of exactly 0.01 still counts as open.
constexpr double CLOSED_GAP = 0.01;
// Tolerance along the curve within which a point counts as standing at the start of its element.
constexpr double AT_ELEMENT_START = 1e-5;
// Half the length of the lines that stand for the profile's axis and rays.
constexpr double AXIS_REACH = 10000.0;
constexpr auto ALONG = GMP::CurveC::eProjAlongCurve;
constexpr auto NO_EXTENSION = GMP::CurveC::eExtendNone;

// The profile offset of the library's right-positive offset: a clockwise profile counts it
// the other way.
double ProfileSign() { return TunnelCalcC::IsProfileClockwise() ? -1.0 : 1.0; }

// Distance along the curve at which element nElement (from zero) begins. With elements of 4, 6 and
// 5, element 2 begins at 10. The index must not exceed the segment count; callers check it
// beforehand.
double LengthBefore(const GMP::PolycurveC& oCurve, size_t nElement)
{
    double dLength = 0.0;
    for (size_t i = 0; i < nElement; ++i)
        dLength += oCurve.GetSegment(i)->GetLength();
    return dLength;
}
} // namespace

// Gives the section's curve, building it only when another section is asked about. A failed build
// is remembered as well, so a section with an unusable edge gives false again without a new
// attempt. Holding the section by its counted pointer keeps its address from being reused by
// another section while it serves as the key.
bool TunnelCalcC::HasCurve(const SectionPtrT& spSection, GMP::RefCountPtrC<GMP::PolycurveC>& spCurve) const
{
    if (!spSection || spSection->IsEmpty())
        return false;
    if (m_spCurveSection.Get() != spSection.Get())
    {
        m_spCurve = GetProfileCurve(*spSection);
        m_spCurveSection = spSection;
    }
    spCurve = m_spCurve;
    return static_cast<bool>(spCurve);
}

// One bad edge voids the whole curve: leaving it out would shift the later segments against their
// edges, and callers use one index for both. An undefined radius means a straight line; otherwise
// the size is the arc's radius and the sign its turning direction, positive for clockwise.
GMP::RefCountPtrC<GMP::PolycurveC> TunnelCalcC::GetProfileCurve(const CV::CrossSectionC& oSection)
{
    if (oSection.GetEdgeCount() == 0)
        return nullptr;
    GMP::RefCountPtrC<GMP::PolycurveC> spCurve(new GMP::Polyline2DC());
    for (size_t i = 0; i < oSection.GetEdgeCount(); ++i)
    {
        GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
        const auto* poEdge = oSection.GetEdge(i, spEdge) ? dynamic_cast<const CV::CrossSectionEdgeC*>(spEdge.Get()) : nullptr;
        if (poEdge == nullptr || !poEdge->GetFromOffset().IsValid() || !poEdge->GetFromHeight().IsValid() ||
            !poEdge->GetToOffset().IsValid() || !poEdge->GetToHeight().IsValid())
            return nullptr;
        // The profile's edges run between points of their own, not between section nodes.
        const GMP::Point3DC oFrom(poEdge->GetFromOffset().GetDbl(), poEdge->GetFromHeight().GetDbl());
        const GMP::Point3DC oTo(poEdge->GetToOffset().GetDbl(), poEdge->GetToHeight().GetDbl());
        const double dRadius = poEdge->GetRadius();
        GMP::ResultT nResult = GMP::GMP_E_FAIL;
        if (GMP::IsUndefined(dRadius))
            nResult = spCurve->AddSegment(GMP::LineC(oFrom, oTo));
        else
        {
            GMP::CircularArcC oArc;
            if (oArc.Create(oFrom, oTo, std::fabs(dRadius), dRadius > 0.0) == GMP::GMP_S_OK)
                nResult = spCurve->AddSegment(oArc);
        }
        if (nResult != GMP::GMP_S_OK)
            return nullptr;
    }
    return spCurve;
}

// Only the value 1 means counter-clockwise. An unexpected value asserts but still counts as
// clockwise, while a missing configuration or item gives counter-clockwise.
bool TunnelCalcC::IsProfileClockwise()
{
    auto* poConfig = dynamic_cast<TunnelConfigModelC*>(CV::ConfigContainerC::Instance()->GetActiveRoadConfigModel());
    short nDirection = 0;
    if (poConfig == nullptr || !poConfig->GetItemVal(TunnelConfigModelC::MI_nProfileDirectionType, nDirection))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (nDirection != 0 && nDirection != 1)
        UTL_ASSERT_TEXT("false");
    return nDirection != 1;
}

// Gives the height that profile heights are counted from, asked of the selected tunnel layer. The
// remembered value is returned without looking at the layer again, so a different layer selected
// later has no effect while the section stays the same.
long TunnelCalcC::GetReferenceHeight(const SectionPtrT& spSection, KRT::ValueC& oHeight) const
{
    // A profile's points all ask about one section.
    if (spSection && m_spHeightSection.Get() == spSection.Get())
    {
        oHeight = m_oReferenceHeight;
        return TC_Ok;
    }
    oHeight.SetInvalid();
    CV::ObjectWizardModelC* poTask = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("poObjWizModel");
        return TC_NoProfile;
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    poTask->GetSelectedLayer(spLayer);
    const auto* poLayer = dynamic_cast<const TunnelLayerC*>(spLayer.Get());
    if (poLayer == nullptr || !spSection)
    {
        UTL_ASSERT_TEXT("false");
        return TC_NoProfile;
    }
    const long lCode = poLayer->GetReferenceHeight(*spSection, oHeight);
    // Only a success is remembered; after a failure the next call asks the layer again.
    if (lCode == TC_Ok)
    {
        m_spHeightSection = spSection;
        m_oReferenceHeight = oHeight;
    }
    return lCode;
}

// Being static, this cannot use the remembered curve and builds one on every call. A section whose
// curve cannot be made counts as open.
bool TunnelCalcC::IsProfileClosed(SectionPtrT spSection)
{
    if (!spSection)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const GMP::RefCountPtrC<GMP::PolycurveC> spCurve = GetProfileCurve(*spSection);
    return spCurve && IsCurveClosed(*spCurve);
}

// Compares the end of the last segment with the start of the first. One or two segments count as
// open even where their ends meet. Gaps between segments inside the curve are not looked at.
bool TunnelCalcC::IsCurveClosed(const GMP::PolycurveC& oCurve)
{
    if (oCurve.GetSegmentCount() <= 2)
        return false;
    const GMP::Point3DC oStart = oCurve.GetSegment(0)->GetFromPoint();
    const GMP::Point3DC oEnd = oCurve.GetSegment(oCurve.GetSegmentCount() - 1)->GetToPoint();
    return std::hypot(oEnd.GetX() - oStart.GetX(), oEnd.GetY() - oStart.GetY()) < CLOSED_GAP;
}

// dDistance goes in and out: on entry only its sign matters, on return it holds the distance to
// the nearer end under that same sign. Entering with -0.2 for a point 3 from the start and 1 from
// the finish gives -1, with dAlong at the element's length. At equal distances the finish wins.
void TunnelCalcC::GetNearestElementEnd(const GMP::SegmentC& oSegment, const GMP::Point3DC& oPoint, GMP::Point3DC& oEnd,
                                       double& dDistance, double& dAlong)
{
    const bool bNegative = dDistance < 0.0;
    const GMP::Point3DC oStart = oSegment.GetFromPoint();
    const GMP::Point3DC oFinish = oSegment.GetToPoint();
    const double dS = std::hypot(oPoint.GetX() - oStart.GetX(), oPoint.GetY() - oStart.GetY());
    const double dE = std::hypot(oPoint.GetX() - oFinish.GetX(), oPoint.GetY() - oFinish.GetY());
    if (dS < dE)
    {
        dDistance = dS;
        dAlong = 0.0;
        oEnd = oStart;
    }
    else
    {
        dDistance = dE;
        dAlong = oSegment.GetLength();
        oEnd = oFinish;
    }
    if (bNegative)
        dDistance = -dDistance;
}

// Turns a point in the curve's absolute heights into offset and height above the reference: y
// 105.2 with a reference of 100 gives height 5.2.
long TunnelCalcC::ToProfileValues(const SectionPtrT& spSection, const GMP::Point3DC& oPoint, double& dX,
                                   double& dHeight) const
{
    KRT::ValueC oReference;
    if (GetReferenceHeight(spSection, oReference) != TC_Ok)
    {
        UTL_ASSERT_TEXT("false");
        return TC_NoProfileForPoint;
    }
    dX = oPoint.GetX();
    dHeight = oPoint.GetY() - oReference.GetDbl();
    return TC_Ok;
}

// The inverse of ProjectPointOnProfile for points beside an element. Without extension, a distance
// outside the curve is refused with TC_PointNotOnCurve; wrapping round a closed profile is left to
// the caller, as ComputePointFromTop does.
long TunnelCalcC::ComputePointAlongProfile(const SectionPtrT& spSection, const KRT::ValueC& oAlong,
                                           const KRT::ValueC& oOffset, double& dX, double& dHeight) const
{
    GMP::RefCountPtrC<GMP::PolycurveC> spCurve;
    if (!HasCurve(spSection, spCurve) || spCurve->IsEmpty() || !oAlong.IsValid() || !oOffset.IsValid())
        return TC_NoProfileForPoint;
    GMP::Point3DC oPoint;
    if (spCurve->ComputePointAlongCurve(oAlong.GetDbl(), ProfileSign() * oOffset.GetDbl(), oPoint, ALONG,
                                        NO_EXTENSION) != GMP::GMP_S_OK)
        return TC_PointNotOnCurve;
    return ToProfileValues(spSection, oPoint, dX, dHeight);
}

// nElement counts from zero here, whereas ProjectMeasuredPoint takes and reports elements from
// one. The percentage is of the element's own length: 25 on an element of length 4 lies 1 from its
// start.
long TunnelCalcC::ComputePointOnElement(const SectionPtrT& spSection, unsigned int nElement, double dPercentage,
                                        double dOffset, double& dX, double& dHeight) const
{
    GMP::RefCountPtrC<GMP::PolycurveC> spCurve;
    if (!HasCurve(spSection, spCurve) || spCurve->IsEmpty())
        return TC_NoProfileForPoint;
    // An element past the last is the surveyor's entry, refused on the screen.
    if (nElement >= spCurve->GetSegmentCount())
    {
        return TC_ElementOutside;
    }
    const GMP::SegmentC* poSegment = spCurve->GetSegment(nElement);
    if (poSegment == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return TC_NoSegment;
    }
    GMP::Point3DC oPoint;
    if (poSegment->ComputePointAlongCurve(dPercentage / 100.0 * poSegment->GetLength(), ProfileSign() * dOffset, oPoint,
                                          ALONG, NO_EXTENSION) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("false");
        return TC_PointNotOnCurve;
    }
    return ToProfileValues(spSection, oPoint, dX, dHeight);
}

// Finds the foot of a point on one element and reports its distance along the whole curve. dHeight
// is above the reference, but oFoot comes back in absolute height. The element is the given one,
// counted from zero, or the one the section finds for the point when none is given or the index is
// too large.
long TunnelCalcC::ProjectPointOnProfile(const SectionPtrT& spSection, double dX, double dHeight, double& dAlong,
                                        double& dOffset, GMP::Point3DC& oFoot, const unsigned int* pnElement) const
{
    GMP::RefCountPtrC<GMP::PolycurveC> spCurve;
    if (!HasCurve(spSection, spCurve))
    {
        UTL_ASSERT_TEXT("false");
        return TC_NoProfile;
    }
    KRT::ValueC oReference;
    if (GetReferenceHeight(spSection, oReference) != TC_Ok)
    {
        UTL_ASSERT_TEXT("false");
        return TC_NoProfile;
    }
    const GMP::Point3DC oPoint(dX, oReference.GetDbl() + dHeight);
    int nElement = -1;
    if (pnElement != nullptr && *pnElement < spSection->GetEdgeCount())
        nElement = static_cast<int>(*pnElement);
    else
    {
        GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
        if (!spSection->FindEdgeAtPoint(oPoint, 1, spEdge, nElement) || !spEdge || nElement < 0)
            return TC_NoElementForPoint;
    }
    // The index is checked against the section, or found by it, while the curve may be the
    // remembered one. The two counts agree only as long as the section has not been edited in
    // place.
    if (static_cast<size_t>(nElement) >= spCurve->GetSegmentCount())
        return TC_NoDistanceAlong;
    // The projection measures from the element's own start, so the lengths before it are added: 2
    // into the third element after lengths 4 and 6 gives 12.
    const double dStart = LengthBefore(*spCurve, static_cast<size_t>(nElement));
    const GMP::SegmentC* poSegment = spCurve->GetSegment(static_cast<size_t>(nElement));
    double dOnSegment = 0.0;
    double dReported = 0.0;
    if (poSegment->ProjectPoint(oPoint, oFoot, dOnSegment, dReported, ALONG, NO_EXTENSION) == GMP::GMP_S_OK)
    {
        dAlong = dStart + dOnSegment;
        dOffset = ProfileSign() * dReported;
        return TC_Ok;
    }
    // Beyond the element's ends: the nearer end, at the distance to it. A projection that
    // fails reports no offset, so the side comes from the element's extension: a point beyond
    // a corner keeps counting outside as it does on the element.
    GMP::Point3DC oBeyond;
    double dBeyond = 0.0;
    poSegment->ProjectPoint(oPoint, oBeyond, dBeyond, dReported, ALONG, GMP::CurveC::eExtendEmbedded);
    double dDistance = dReported;
    GetNearestElementEnd(*poSegment, oPoint, oFoot, dDistance, dOnSegment);
    dAlong = dStart + dOnSegment;
    dOffset = ProfileSign() * dDistance;
    return TC_Ok;
}

// Projects a measured point after taking off the horizontal and vertical shifts; an invalid shift
// counts as zero. With bSearch the element is found and written to nElement, otherwise nElement is
// read as the element to use, counted from one in both cases. oFromTop stays invalid when the
// profile has no top position, and the call still succeeds.
long TunnelCalcC::ProjectMeasuredPoint(const SectionPtrT& spSection, const KRT::ValueC& oHzShift,
                                       const KRT::ValueC& oVtShift, const KRT::ValueC& oX, const KRT::ValueC& oHeight,
                                       bool bSearch, unsigned int& nElement, double& dPercentage, double& dOffset,
                                       double& dAlong, KRT::ValueC& oFromTop, GMP::Point3DC& oFoot) const
{
    oFromTop.SetInvalid();
    GMP::RefCountPtrC<GMP::PolycurveC> spCurve;
    if (!HasCurve(spSection, spCurve) || !oX.IsValid() || !oHeight.IsValid())
        return TC_NoProfile;
    const double dX = oX.GetDbl() - (oHzShift.IsValid() ? oHzShift.GetDbl() : 0.0);
    const double dH = oHeight.GetDbl() - (oVtShift.IsValid() ? oVtShift.GetDbl() : 0.0);
    // Back to counting from zero. An nElement of 0 wraps to the largest unsigned value, which the
    // segment count check further down refuses when no search is wanted.
    const unsigned int nGiven = nElement - 1;
    const long lCode = ProjectPointOnProfile(spSection, dX, dH, dAlong, dOffset, oFoot, bSearch ? nullptr : &nGiven);
    if (lCode != TC_Ok)
        return lCode;
    KRT::ValueC oTop, oBackward, oForward;
    if (GetTopPosition(spSection, oTop, oBackward, oForward) == TC_Ok)
    {
        // Takes the way round that does not pass the lowest point. On a ring of length 30 with the
        // top at 5 and 15 to either side, a point at 28 is first 23 ahead, more than 15, and
        // becomes -7.
        double d = dAlong - oTop.GetDbl();
        if (d <= 0.0 && -d > oBackward.GetDbl())
            d += spCurve->GetLength();
        else if (d > 0.0 && d > oForward.GetDbl())
            d -= spCurve->GetLength();
        // The sign is turned for a counter-clockwise profile, so a positive distance means the
        // same side of the top in either direction.
        oFromTop = KRT::ValueC(IsProfileClockwise() ? d : -d);
    }
    double dStart = 0.0;
    double dLength = 0.0;
    if (bSearch)
    {
        size_t nFound = 0;
        const GMP::SegmentC* poSegment = spCurve->GetSegmentAtDistance(dAlong, nFound, dStart);
        if (poSegment == nullptr)
            return TC_NoDistanceAlong;
        dLength = poSegment->GetLength();
        nElement = static_cast<unsigned int>(nFound) + 1;
    }
    else
    {
        if (nGiven >= spCurve->GetSegmentCount())
        {
            UTL_ASSERT_TEXT("false");
            return TC_NoDistanceAlong;
        }
        dStart = LengthBefore(*spCurve, nGiven);
        dLength = spCurve->GetSegment(nGiven)->GetLength();
    }
    // At the element's start the percentage is set to exactly 0, so rounding cannot leave a tiny
    // positive or negative value. Elsewhere, a point at 11 on an element of length 4 that begins
    // at 10 gives 25.
    dPercentage = std::fabs(dAlong - dStart) < AT_ELEMENT_START ? 0.0 : (dAlong - dStart) / dLength * 100.0;
    return TC_Ok;
}

// Crosses the profile with its axis through the given point and keeps the highest and lowest
// crossing. oY and both results are absolute heights, unlike in IntersectRayWithProfile. An
// invalid rotation leaves the axis vertical.
long TunnelCalcC::IntersectAxisWithProfile(const SectionPtrT& spSection, const KRT::ValueC& oX, const KRT::ValueC& oY,
                                           GMP::Point3DC& oHighest, GMP::Point3DC& oLowest) const
{
    oHighest.SetEmpty();
    oLowest.SetEmpty();
    GMP::RefCountPtrC<GMP::PolycurveC> spCurve;
    if (!HasCurve(spSection, spCurve) || !oX.IsValid() || !oY.IsValid())
    {
        UTL_ASSERT_TEXT("false");
        return TC_NoProfile;
    }
    const double dDirection =
        std::numbers::pi / 2.0 - (m_oRotation.IsValid() ? m_oRotation.GetDbl() : 0.0);
    const GMP::Point3DC oCentre(oX.GetDbl(), oY.GetDbl());
    const GMP::LineC oAxis(KRT::ComputePolarPoint(oCentre, dDirection, -AXIS_REACH),
                           KRT::ComputePolarPoint(oCentre, dDirection, AXIS_REACH));
    if (oAxis.IsEmpty())
    {
        UTL_ASSERT_TEXT("false");
        return TC_NoProfile;
    }
    for (size_t i = 0; i < spCurve->GetSegmentCount(); ++i)
    {
        std::vector<GMP::CurveIntersectionS> vecCrossings;
        const GMP::SegmentC* poSegment = spCurve->GetSegment(i);
        if (poSegment == nullptr || poSegment->Intersect(oAxis, NO_EXTENSION, vecCrossings) != GMP::GMP_S_OK)
            continue;
        for (const GMP::CurveIntersectionS& oCrossing : vecCrossings)
        {
            if (oHighest.IsEmpty() || oCrossing.oPoint.GetY() > oHighest.GetY())
                oHighest = oCrossing.oPoint;
            if (oLowest.IsEmpty() || oCrossing.oPoint.GetY() < oLowest.GetY())
                oLowest = oCrossing.oPoint;
        }
    }
    if (oHighest.IsEmpty())
        return TC_NoProfile;
    // A single crossing, or the same point met on two adjoining elements, would otherwise appear
    // as both top and bottom. An empty oLowest tells GetTopPosition that nothing divides the
    // profile below.
    if (UTL::IsEqual(oHighest.GetX(), oLowest.GetX()) && UTL::IsEqual(oHighest.GetY(), oLowest.GetY()))
        oLowest.SetEmpty();
    return TC_Ok;
}

// oHeight and the resulting heights are above the reference. Points come in the order of the
// profile's elements, not by distance from the start, and a crossing at a joint may be reported by
// both elements. The ray runs one way only, so nothing behind its start is found. Invalid
// arguments return before vecPoints is cleared.
long TunnelCalcC::IntersectRayWithProfile(const SectionPtrT& spSection, const KRT::ValueC& oX,
                                          const KRT::ValueC& oHeight, const KRT::ValueC& oDirection,
                                          std::vector<GMP::Point3DC>& vecPoints) const
{
    if (!spSection || spSection->IsEmpty() || !oX.IsValid() || !oHeight.IsValid() || !oDirection.IsValid())
    {
        UTL_ASSERT_TEXT("false");
        return TC_NoProfile;
    }
    vecPoints.clear();
    KRT::ValueC oReference;
    GMP::RefCountPtrC<GMP::PolycurveC> spCurve;
    if (GetReferenceHeight(spSection, oReference) != TC_Ok || !HasCurve(spSection, spCurve))
    {
        UTL_ASSERT_TEXT("false");
        return TC_NoProfile;
    }
    const GMP::Point3DC oStart(oX.GetDbl(), oReference.GetDbl() + oHeight.GetDbl());
    const GMP::LineC oRay(oStart, KRT::ComputePolarPoint(oStart, oDirection, AXIS_REACH));
    for (size_t i = 0; i < spCurve->GetSegmentCount(); ++i)
    {
        std::vector<GMP::CurveIntersectionS> vecCrossings;
        const GMP::SegmentC* poSegment = spCurve->GetSegment(i);
        if (poSegment == nullptr || poSegment->Intersect(oRay, NO_EXTENSION, vecCrossings) != GMP::GMP_S_OK)
            continue;
        for (const GMP::CurveIntersectionS& oCrossing : vecCrossings)
            vecPoints.emplace_back(oCrossing.oPoint.GetX(), oCrossing.oPoint.GetY() - oReference.GetDbl());
    }
    return vecPoints.empty() ? TC_NoProfile : TC_Ok;
}

// Gives the top's distance along the curve and how far one may go from it against and with the
// curve's direction. The two reaches add up to the curve's length.
long TunnelCalcC::GetTopPosition(const SectionPtrT& spSection, KRT::ValueC& oTop, KRT::ValueC& oBackward,
                                 KRT::ValueC& oForward) const
{
    if (spSection && m_spTopSection.Get() == spSection.Get())
    {
        oTop = m_oTop;
        oBackward = m_oTopBackward;
        oForward = m_oTopForward;
        return TC_Ok;
    }
    oTop.SetInvalid();
    oBackward.SetInvalid();
    oForward.SetInvalid();
    GMP::RefCountPtrC<GMP::PolycurveC> spCurve;
    KRT::ValueC oReference;
    if (!HasCurve(spSection, spCurve) || GetReferenceHeight(spSection, oReference) != TC_Ok)
    {
        UTL_ASSERT_TEXT("false");
        return TC_NoProfile;
    }
    GMP::Point3DC oHighest, oLowest;
    if (IntersectAxisWithProfile(spSection, KRT::ValueC(0.0), oReference, oHighest, oLowest) != TC_Ok)
        return TC_NoProfile;
    // Uses ProjectPointOnProfile because ProjectMeasuredPoint itself asks for the top position,
    // and nothing is remembered yet to end that recursion.
    auto AlongOf = [&](const GMP::Point3DC& oPoint, double& dAlong) {
        double dOffset = 0.0;
        GMP::Point3DC oFoot;
        if (ProjectPointOnProfile(spSection, oPoint.GetX(), oPoint.GetY() - oReference.GetDbl(), dAlong, dOffset,
                                  oFoot, nullptr) == TC_Ok)
            return true;
        UTL_ASSERT_TEXT("false");
        return false;
    };
    double t = 0.0;
    if (!AlongOf(oHighest, t))
        return TC_NoProfile;
    const double dLength = spCurve->GetLength();
    // Without a lowest crossing the reaches run to the curve's two ends.
    double dBackward = t;
    double dForward = dLength - t;
    if (!oLowest.IsEmpty())
    {
        double b = 0.0;
        if (!AlongOf(oLowest, b))
            return TC_NoProfile;
        // The lowest point divides the ring. With length 30, top at 5 and bottom at 20, forward is
        // 15 and backward the remaining 15, which passes the curve's start. With the top at 25 and
        // bottom at 10, the direct stretch is the backward one.
        if (t < b)
        {
            dForward = b - t;
            dBackward = dLength - dForward;
        }
        else
        {
            dBackward = t - b;
            dForward = dLength - dBackward;
        }
    }
    oTop = KRT::ValueC(t);
    oBackward = KRT::ValueC(dBackward);
    oForward = KRT::ValueC(dForward);
    m_spTopSection = spSection;
    m_oTop = oTop;
    m_oTopBackward = oBackward;
    m_oTopForward = oForward;
    return TC_Ok;
}

// On true, dLimit is the furthest allowed distance, with the same sign as dFromTop: with a reach
// of 15 either way, -16 gives -15 in both profile directions. A distance exactly at the limit is
// in range. False is also returned when no top position can be had, with dLimit 0.
bool TunnelCalcC::IsDistanceFromTopOutOfRange(const SectionPtrT& spSection, double dFromTop, double& dLimit) const
{
    dLimit = 0.0;
    GMP::RefCountPtrC<GMP::PolycurveC> spCurve;
    KRT::ValueC oTop, oBackward, oForward;
    if (!HasCurve(spSection, spCurve) || GetTopPosition(spSection, oTop, oBackward, oForward) != TC_Ok)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const bool bClockwise = IsProfileClockwise();
    const double s = bClockwise ? dFromTop : -dFromTop;
    if (s < 0.0 && std::fabs(s) > oBackward.GetDbl())
    {
        dLimit = bClockwise ? -oBackward.GetDbl() : oBackward.GetDbl();
        return true;
    }
    if (s > 0.0 && std::fabs(s) > oForward.GetDbl())
    {
        dLimit = bClockwise ? oForward.GetDbl() : -oForward.GetDbl();
        return true;
    }
    return false;
}

// Reverses the distance from the top that ProjectMeasuredPoint reports, under the same sign rule.
// Distances past the lowest point are refused, so one position is not reachable by two values.
long TunnelCalcC::ComputePointFromTop(const SectionPtrT& spSection, const KRT::ValueC& oFromTop,
                                      const KRT::ValueC& oOffset, double& dX, double& dHeight) const
{
    GMP::RefCountPtrC<GMP::PolycurveC> spCurve;
    if (!HasCurve(spSection, spCurve) || spCurve->IsEmpty() || !oFromTop.IsValid())
        return TC_NoProfileForPoint;
    KRT::ValueC oTop, oBackward, oForward;
    if (GetTopPosition(spSection, oTop, oBackward, oForward) != TC_Ok)
    {
        UTL_ASSERT_TEXT("false");
        return TC_NoTop;
    }
    const double s = IsProfileClockwise() ? oFromTop.GetDbl() : -oFromTop.GetDbl();
    if ((s < 0.0 && std::fabs(s) > oBackward.GetDbl()) || (s > 0.0 && std::fabs(s) > oForward.GetDbl()))
        return TC_BeyondProfile;
    // At most one turn is needed, as neither reach is longer than the curve. With length 30 and
    // the top at 5, going back 7 gives -2, which becomes 28.
    double a = oTop.GetDbl() + s;
    if (a < 0.0)
        a += spCurve->GetLength();
    else if (a > spCurve->GetLength())
        a -= spCurve->GetLength();
    return ComputePointAlongProfile(spSection, KRT::ValueC(a), oOffset, dX, dHeight);
}

// Splits a measured point into its distance across the rotated axis and along it, counted from
// offset 0 at the reference height. Unlike IntersectAxisWithProfile, it needs a valid rotation;
// without one both results stay invalid.
long TunnelCalcC::ComputeRotatedOffsets(const SectionPtrT& spSection, const KRT::ValueC& oHzShift,
                                        const KRT::ValueC& oVtShift, const KRT::ValueC& oX,
                                        const KRT::ValueC& oHeight, KRT::ValueC& oAcross,
                                        KRT::ValueC& oAlongAxis) const
{
    oAcross.SetInvalid();
    oAlongAxis.SetInvalid();
    if (!oX.IsValid() || !oHeight.IsValid())
        return TC_NoProfile;
    KRT::ValueC oReference;
    if (GetReferenceHeight(spSection, oReference) != TC_Ok)
    {
        UTL_ASSERT_TEXT("false");
        return TC_NoProfile;
    }
    const GMP::Point3DC oPoint(oX.GetDbl() - (oHzShift.IsValid() ? oHzShift.GetDbl() : 0.0),
                               oHeight.GetDbl() + oReference.GetDbl() - (oVtShift.IsValid() ? oVtShift.GetDbl() : 0.0));
    if (!m_oRotation.IsValid())
        return TC_NoProfile;
    const GMP::Point3DC oOrigin(0.0, oReference.GetDbl());
    const GMP::LineC oAxis(oOrigin,
                           KRT::ComputePolarPoint(oOrigin, std::numbers::pi / 2.0 - m_oRotation.GetDbl(), AXIS_REACH));
    GMP::Point3DC oFoot;
    double dAlong = 0.0;
    double dOffset = 0.0;
    // The axis line begins at the reference height, so the extension is what lets points below
    // that still project. The offset keeps the library's sign and is not turned by the profile
    // direction.
    if (oAxis.ProjectPoint(oPoint, oFoot, dAlong, dOffset, ALONG, GMP::CurveC::eExtendEmbedded) != GMP::GMP_S_OK)
        return TC_NoProfile;
    oAcross = KRT::ValueC(dOffset);
    oAlongAxis = KRT::ValueC(dAlong);
    return TC_Ok;
}

// The box is in absolute heights and comes back empty on failure.
bool TunnelCalcC::GetEnvelop(SectionPtrT spSection, GMP::EnvelopeC& oEnvelope)
{
    oEnvelope = GMP::EnvelopeC();
    GMP::RefCountPtrC<GMP::PolycurveC> spCurve;
    if (!spSection || !(spCurve = GetProfileCurve(*spSection)))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    auto Merge = [&](const GMP::Point3DC& oPoint) {
        GMP::EnvelopeC oPart;
        if (!UTL_VERIFY(oPoint.GetEnvelope(oPart) == GMP::GMP_S_OK))
            return;
        if (oEnvelope.IsEmpty())
            oEnvelope = oPart;
        else
            UTL_VERIFY(oEnvelope.Union(oPart) == GMP::GMP_S_OK);
    };
    for (size_t i = 0; i < spCurve->GetSegmentCount(); ++i)
    {
        const GMP::SegmentC* poSegment = spCurve->GetSegment(i);
        Merge(poSegment->GetFromPoint());
        Merge(poSegment->GetToPoint());
        GMP::Point3DC oMiddle;
        // The ends alone miss an arc's bulge: a half circle of radius 5 standing on its ends would
        // give a box of no height, and its middle raises that to 5.
        if (poSegment->GetGeometryType() == GMP::GeometryBaseC::GT_CircularArcSegment &&
            poSegment->ComputePointAlongCurve(poSegment->GetLength() / 2.0, 0.0, oMiddle) == GMP::GMP_S_OK)
            Merge(oMiddle);
    }
    return !oEnvelope.IsEmpty();
}
// Builds the part of the profile above a horizontal cut, closed along the cut by a straight edge.
// Edges are appended, so spNewSection should come in empty, and a failure part way can leave some
// in it. The cut must cross the profile at exactly two points to the right of offset -1000.
bool TunnelCalcC::CreatePartialSection(SectionPtrT spSection, const KRT::ValueC& oBaseHeight,
                                       const KRT::ValueC& oCutHeight, SectionPtrT spNewSection) const
{
    GMP::RefCountPtrC<GMP::PolycurveC> spCurve;
    if (!spNewSection || !HasCurve(spSection, spCurve) || !oBaseHeight.IsValid() || !oCutHeight.IsValid())
        return false;
    std::vector<GMP::Point3DC> vecCrossings;
    if (IntersectRayWithProfile(spSection, KRT::ValueC(-1000.0), oCutHeight, KRT::ValueC(0.0), vecCrossings) != TC_Ok ||
        vecCrossings.size() != 2)
        return false;
    const bool bFirstLeft = vecCrossings[0].GetX() < vecCrossings[1].GetX();
    // The crossings are above the reference and oBaseHeight lifts them to absolute heights. The
    // uncut elements bring the curve's own absolute heights, so the cut ends meet them only if
    // oBaseHeight equals the section's reference height.
    GMP::Point3DC oStart(vecCrossings[bFirstLeft ? 0 : 1].GetX(), vecCrossings[bFirstLeft ? 0 : 1].GetY() + oBaseHeight.GetDbl());
    GMP::Point3DC oEnd(vecCrossings[bFirstLeft ? 1 : 0].GetX(), vecCrossings[bFirstLeft ? 1 : 0].GetY() + oBaseHeight.GetDbl());
    // The walk follows the curve's direction, and the upper part lies ahead of the left crossing
    // on a clockwise profile and of the right one on a counter-clockwise profile. Without the swap
    // the lower part would be taken.
    if (!IsProfileClockwise())
        std::swap(oStart, oEnd);
    unsigned int nStart = 0, nEnd = 0;
    double dStartAlong = 0.0, dEndAlong = 0.0;
    for (auto [poPoint, pnElement, pdAlong] : {std::tuple{&oStart, &nStart, &dStartAlong}, std::tuple{&oEnd, &nEnd, &dEndAlong}})
    {
        double dPercentage = 0.0, dOffset = 0.0;
        KRT::ValueC oFromTop;
        GMP::Point3DC oFoot;
        if (ProjectMeasuredPoint(spSection, 0.0, 0.0, poPoint->GetX(), poPoint->GetY() - oBaseHeight.GetDbl(), true,
                                 *pnElement, dPercentage, dOffset, *pdAlong, oFromTop, oFoot) != TC_Ok)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
    }
    const unsigned int n = static_cast<unsigned int>(spCurve->GetSegmentCount());
    unsigned int k = 0;
    if (nStart == nEnd)
        k = dEndAlong >= dStartAlong ? 1 : n;
    else if (nEnd > nStart)
        k = nEnd - nStart + 1;
    else
        k = n - nStart + nEnd + 1;
    for (unsigned int i = 0; i < k; ++i)
    {
        // Elements count from one and wrap past the last. With 6 elements, start in 5 and end in
        // 2, k is 6 - 5 + 2 + 1 = 4 and the walk takes 5, 6, 1, 2.
        const unsigned int e = (nStart - 1 + i) % n + 1;
        const GMP::SegmentC* poSegment = spCurve->GetSegment(e - 1);
        if (poSegment == nullptr)
            continue;
        GMP::Point3DC oFrom = poSegment->GetFromPoint();
        GMP::Point3DC oTo = poSegment->GetToPoint();
        // A single element is cut at both ends; on a longer walk only the first and last elements
        // are cut, and those between go over whole.
        if (k == 1)
        {
            oFrom = oStart;
            oTo = oEnd;
        }
        else if (e == nEnd && i + 1 == k)
            oTo = oEnd;
        else if (e == nStart && i == 0)
            oFrom = oStart;
        double dRadius = GMP::UNDEFINED_DOUBLE;
        if (poSegment->GetGeometryType() == GMP::GeometryBaseC::GT_CircularArcSegment)
        {
            const auto* poArc = static_cast<const GMP::CircularArcC*>(poSegment);
            // The sign carries the turning direction in the form GetProfileCurve reads back; a
            // straight line keeps the undefined radius.
            dRadius = poArc->IsClockwise() ? poArc->GetRadius() : -poArc->GetRadius();
        }
        else if (poSegment->GetGeometryType() != GMP::GeometryBaseC::GT_LineSegment)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        spNewSection->AddEdge(GMP::RefCountPtrC<KRT::SectionEdgeC>(new CV::CrossSectionEdgeC(
            oFrom.GetX(), oFrom.GetY(), oTo.GetX(), oTo.GetY(), CV::CrossSectionEdgeC::MARK_Normal, 0, dRadius)));
    }
    if (spNewSection->GetEdgeCount() > 0)
        spNewSection->AddEdge(GMP::RefCountPtrC<KRT::SectionEdgeC>(new CV::CrossSectionEdgeC(
            oEnd.GetX(), oEnd.GetY(), oStart.GetX(), oStart.GetY(), CV::CrossSectionEdgeC::MARK_Normal, 0,
            GMP::UNDEFINED_DOUBLE)));
    // Nodes are handed over without regard to the cut, including those below it.
    for (size_t i = 0; i < spSection->GetNodeCount(); ++i)
    {
        GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
        if (spSection->GetNode(i, spNode))
            spNewSection->AddNode(spNode);
    }
    for (size_t i = 0; i < spSection->GetAdditionalNodeCount(); ++i)
    {
        GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
        if (spSection->GetAdditionalNode(i, spNode))
            spNewSection->AddAdditionalNode(spNode);
    }
    return spNewSection->GetEdgeCount() > 0;
}
} // namespace CVN
