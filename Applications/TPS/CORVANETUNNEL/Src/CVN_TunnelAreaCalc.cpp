#include "CVN_TunnelAreaCalc.h"

#include "CVN_TunnelCalc.h"
#include "GMP/CircularArcC.h"
#include "GMP/EnvelopeC.h"
#include "MAT/Angle.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace CVN
{
namespace
{
constexpr double PI = std::numbers::pi;
constexpr double ON_POINT = 0.001;
constexpr double NO_LENGTH = 1e-9;
// Below a square millimetre a region is the measuring noise of points on the lining.
constexpr double NO_AREA = 1e-6;

using PointPtrT = ProfileInfoC::PointPtrT;

// The point's measured and foot points in the plane; empty when it has none.
GMP::Point3DC MeasuredPoint(const PointPtrT& spPoint)
{
    GMP::Point3DC oPoint;
    if (spPoint && spPoint->m_oOffset.IsValid() && spPoint->m_oHeight.IsValid())
    {
        spPoint->GetMeasuredProfilePoint(oPoint, true, KRT::ValueC());
    }
    return oPoint;
}

GMP::Point3DC SectionPoint(const PointPtrT& spPoint)
{
    GMP::Point3DC oPoint;
    if (spPoint)
    {
        spPoint->GetSectionProfilePoint(oPoint, true, KRT::ValueC());
    }
    return oPoint;
}

double Delta(const PointPtrT& spPoint)
{
    return spPoint->m_oDeltaTunnelSurf.GetDbl();
}

// A profile measured round an open section, its points in their order round the tunnel,
// steps across the opening (the floor) between the two points next to the section's ends:
// no region has that step for a side. The walk starts after it, so that the points run
// from one end of the section to the other. Neighbours on the lining lie close along it; a
// step over more than half its length goes across the opening.
void StartAfterOpening(const TunnelAreaCalcC::SectionPtrT& spSection, std::vector<PointPtrT>& vecPoints)
{
    const GMP::RefCountPtrC<GMP::PolycurveC> spCurve = spSection ? TunnelCalcC::GetProfileCurve(*spSection) : nullptr;
    if (!spCurve)
    {
        return;
    }
    double dWidest = spCurve->GetLength() / 2.0;
    size_t nAfter = 0;
    for (size_t n = 1; n < vecPoints.size(); ++n)
    {
        const KRT::ValueC& oFrom = vecPoints[n - 1]->m_oDistAlongProfile;
        const KRT::ValueC& oTo = vecPoints[n]->m_oDistAlongProfile;
        if (oFrom.IsValid() && oTo.IsValid() && std::fabs(oTo.GetDbl() - oFrom.GetDbl()) > dWidest)
        {
            dWidest = std::fabs(oTo.GetDbl() - oFrom.GetDbl());
            nAfter = n;
        }
    }
    std::rotate(vecPoints.begin(), vecPoints.begin() + static_cast<std::ptrdiff_t>(nAfter), vecPoints.end());
}

// The points that pass both lower limits, in their order.
std::vector<PointPtrT> FilteredPoints(const ProfileInfoC& oProfile, const KRT::ValueC& oMinHeight,
                                      const KRT::ValueC& oMinDelta)
{
    std::vector<PointPtrT> vecPoints;
    for (unsigned int n = 0; n < oProfile.GetPointCount(); ++n)
    {
        if (const PointPtrT spPoint = oProfile.GetFilteredPoint(n, oMinHeight, oMinDelta))
        {
            vecPoints.push_back(spPoint);
        }
    }
    return vecPoints;
}

// Measured on the design surface, within the millimetre of a point on it.
bool IsOnLining(const PointPtrT& spPoint)
{
    return spPoint->m_oDeltaTunnelSurf.IsValid() && std::fabs(Delta(spPoint)) < ON_POINT &&
           spPoint->m_oDistAlongProfile.IsValid();
}

bool OppositeSides(double dA, double dB)
{
    return (dA < 0.0 && dB > 0.0) || (dA > 0.0 && dB < 0.0);
}

// The bearing from a point towards another, clockwise from the height axis, a quarter turn
// on: as the profile's points are ordered around their centroid.
double AngleAround(const GMP::Point3DC& oPoint, const GMP::Point3DC& oCentre)
{
    return MAT::AdjustAngle(std::atan2(oCentre.GetX() - oPoint.GetX(), oCentre.GetY() - oPoint.GetY()) + PI / 2.0);
}

GMP::Point3DC Plane(const GMP::Point3DC& oPoint)
{
    return GMP::Point3DC(oPoint.GetX(), oPoint.GetY());
}
} // namespace

GMP::RefCountPtrC<GMP::PolycurveC> TunnelAreaCalcC::CurveOf(const SectionPtrT& spSection) const
{
    if (!spSection || spSection->IsEmpty())
    {
        return nullptr;
    }
    if (m_spCurveSection.Get() != spSection.Get())
    {
        m_spCurve = TunnelCalcC::GetProfileCurve(*spSection);
        m_spCurveSection = spSection;
    }
    return m_spCurve;
}

GMP::ResultT TunnelAreaCalcC::AddSegmentToArea(GMP::Area2DC& oArea, const GMP::SegmentC& oSegment)
{
    return oArea.AddSegment(oSegment);
}

void TunnelAreaCalcC::AddLineToArea(GMP::Area2DC& oArea, const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo)
{
    if (oFrom.IsEmpty() || oTo.IsEmpty() || oFrom.GetDistance2D(oTo) < NO_LENGTH)
    {
        return;
    }
    GMP::LineC oLine;
    if (oLine.Create(Plane(oFrom), Plane(oTo)) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == oLine.Create(oFromPt, oToPt)");
        return;
    }
    if (AddSegmentToArea(oArea, oLine) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == AddSegmentToArea(oArea, oLine)");
    }
}

bool TunnelAreaCalcC::AddSectionToArea(SectionPtrT spSection, GMP::Area2DC& oArea)
{
    const GMP::RefCountPtrC<GMP::PolycurveC> spCurve = spSection ? TunnelCalcC::GetProfileCurve(*spSection) : nullptr;
    for (size_t n = 0; spCurve && n < spCurve->GetSegmentCount(); ++n)
    {
        if (AddSegmentToArea(oArea, *spCurve->GetSegment(n)) != GMP::GMP_S_OK)
        {
            UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == AddSegmentToArea(oArea, *spEdge->GetGeometry())");
        }
    }
    return !oArea.IsEmpty();
}

bool TunnelAreaCalcC::AddProfileToArea(ProfilePtrT spProfile, const KRT::ValueC& oMinHeight, const KRT::ValueC& oMinDelta,
                                       GMP::Area2DC& oArea)
{
    GMP::Point3DC oPrevious;
    for (unsigned int n = 0; spProfile && n < spProfile->GetPointCount(); ++n)
    {
        const PointPtrT spPoint = spProfile->GetFilteredPoint(n, oMinHeight, oMinDelta);
        if (!spPoint)
        {
            continue;
        }
        const GMP::Point3DC oPoint = MeasuredPoint(spPoint);
        AddLineToArea(oArea, oPrevious, oPoint);
        oPrevious = oPoint;
    }
    return !oArea.IsEmpty();
}

void TunnelAreaCalcC::AddCurveStretch(const GMP::PolycurveC& oCurve, double dFrom, double dTo, GMP::Area2DC& oArea)
{
    const bool bBackwards = dTo < dFrom;
    const double dLow = std::min(dFrom, dTo);
    const double dHigh = std::max(dFrom, dTo);
    const size_t nCount = oCurve.GetSegmentCount();
    std::vector<double> vecStarts(1, 0.0);
    for (size_t n = 0; n < nCount; ++n)
    {
        vecStarts.push_back(vecStarts.back() + oCurve.GetSegment(n)->GetLength());
    }
    for (size_t k = 0; k < nCount; ++k)
    {
        const size_t n = bBackwards ? nCount - 1 - k : k;
        const GMP::SegmentC& oSegment = *oCurve.GetSegment(n);
        const double dStart = std::max(dLow, vecStarts[n]) - vecStarts[n];
        const double dEnd = std::min(dHigh, vecStarts[n + 1]) - vecStarts[n];
        if (dEnd - dStart < NO_LENGTH)
        {
            continue;
        }
        const GMP::Point2DC oA = oSegment.EvaluatePoint(bBackwards ? dEnd : dStart);
        const GMP::Point2DC oB = oSegment.EvaluatePoint(bBackwards ? dStart : dEnd);
        const GMP::Point3DC oFrom(oA.GetX(), oA.GetY());
        const GMP::Point3DC oTo(oB.GetX(), oB.GetY());
        const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(&oSegment);
        GMP::CircularArcC oArc;
        if (poArc == nullptr)
        {
            AddLineToArea(oArea, oFrom, oTo);
        }
        else if (oArc.Create(oFrom, oTo, poArc->GetRadius(), poArc->IsClockwise() != bBackwards) != GMP::GMP_S_OK ||
                 AddSegmentToArea(oArea, oArc) != GMP::GMP_S_OK)
        {
            UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == AddSegmentToArea(oArea, oArc)");
        }
    }
}

GMP::Point3DC TunnelAreaCalcC::AddMeasuredChain(const GMP::RefCountPtrC<GMP::PolycurveC>& spCurve,
                                               const std::vector<GMP::Point3DC>& vecMeasured,
                                               const std::vector<GMP::Point3DC>& vecFeet,
                                               const std::vector<KRT::ValueC>& vecOnLining, GMP::Area2DC& oArea)
{
    GMP::Point3DC oFrom;
    for (size_t n = 0; n < vecMeasured.size(); ++n)
    {
        const KRT::ValueC& oBefore = n > 0 ? vecOnLining[n - 1] : KRT::ValueC();
        const KRT::ValueC& oAlong = vecOnLining[n];
        // Neighbours on the lining lie close along it; a longer step goes round a closed
        // section's start.
        if (spCurve && oBefore.IsValid() && oAlong.IsValid() &&
            std::fabs(oAlong.GetDbl() - oBefore.GetDbl()) < spCurve->GetLength() / 2.0)
        {
            AddLineToArea(oArea, oFrom, vecFeet[n - 1]);
            AddCurveStretch(*spCurve, oBefore.GetDbl(), oAlong.GetDbl(), oArea);
            AddLineToArea(oArea, vecFeet[n], vecMeasured[n]);
        }
        else
        {
            AddLineToArea(oArea, oFrom, vecMeasured[n]);
        }
        oFrom = vecMeasured[n];
    }
    return oFrom;
}

bool TunnelAreaCalcC::ComputeProfileArea(ProfilePtrT spProfile, const KRT::ValueC& oMinHeight,
                                         const KRT::ValueC& oMinDelta, double& dArea)
{
    GMP::Area2DC oArea;
    // Two corners enclose nothing: their chord and its way back.
    if (!AddProfileToArea(spProfile, oMinHeight, oMinDelta, oArea) || oArea.GetSegmentCount() < 2)
    {
        return false;
    }
    dArea = oArea.GetSurface();
    return true;
}

bool TunnelAreaCalcC::IsPointOnBoundary(const GMP::Area2DC& oArea, const GMP::Point3DC& oPoint)
{
    if (oPoint.IsEmpty())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    for (size_t n = 0; n < oArea.GetSegmentCount(); ++n)
    {
        GMP::Point3DC oFoot;
        double dAlong = 0.0;
        double dOffset = 0.0;
        if (oArea.GetSegment(n)->ProjectPoint(Plane(oPoint), oFoot, dAlong, dOffset) == GMP::GMP_S_OK &&
            std::fabs(dOffset) < ON_POINT)
        {
            return true;
        }
    }
    return false;
}

bool TunnelAreaCalcC::IntersectLineWithSection(SectionPtrT spSection, const GMP::LineC& oLine,
                                               GMP::Point3DC& oIntersectPt) const
{
    oIntersectPt.SetEmpty();
    const GMP::RefCountPtrC<GMP::PolycurveC> spCurve = CurveOf(spSection);
    if (!spCurve || oLine.IsEmpty())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const GMP::Point2DC oStart = oLine.GetFromPoint().Get2D();
    const double dLength = oLine.GetLength();
    double dNearest = 0.0;
    for (size_t n = 0; n < spCurve->GetSegmentCount(); ++n)
    {
        const GMP::SegmentC& oSegment = *spCurve->GetSegment(n);
        for (const double dS : oSegment.FindLineCrossings(oStart, oLine.GetDirection()))
        {
            const GMP::Point2DC oCrossing = oSegment.EvaluatePoint(dS);
            // Only what lies on the line from its start on, within its length.
            const double dAlong = (oCrossing.GetX() - oStart.GetX()) * std::cos(oLine.GetDirection()) +
                                  (oCrossing.GetY() - oStart.GetY()) * std::sin(oLine.GetDirection());
            if (dAlong <= 0.0 || dAlong > dLength + NO_LENGTH)
            {
                continue;
            }
            if (oIntersectPt.IsEmpty() || dAlong < dNearest)
            {
                oIntersectPt = GMP::Point3DC(oCrossing.GetX(), oCrossing.GetY());
                dNearest = dAlong;
            }
        }
    }
    if (oIntersectPt.IsEmpty())
    {
        return false;
    }
    if (oIntersectPt.GetDistance2D(oLine.GetToPoint()) < ON_POINT)
    {
        oIntersectPt.SetEmpty();
        return false;
    }
    return true;
}

bool TunnelAreaCalcC::CrossesAtItsEnd(SectionPtrT spSection, const GMP::LineC& oLine, GMP::Point3DC& oIntersectPt) const
{
    // Walked from its end, the crossing next to that end is the first one.
    GMP::LineC oBack;
    if (oBack.Create(oLine.GetToPoint(), oLine.GetFromPoint()) != GMP::GMP_S_OK ||
        !IntersectLineWithSection(spSection, oBack, oIntersectPt) ||
        oIntersectPt.GetDistance2D(oLine.GetToPoint()) >= ON_POINT)
    {
        oIntersectPt.SetEmpty();
        return false;
    }
    return true;
}

bool TunnelAreaCalcC::AddSectionPartToArea(SectionPtrT spSection, const KRT::ValueC& oCLineHeight,
                                           const GMP::Point3DC& oStart, const GMP::Point3DC& oEnd,
                                           const GMP::Point3DC& oCentroid, GMP::Area2DC& oArea) const
{
    const GMP::RefCountPtrC<GMP::PolycurveC> spCurve = CurveOf(spSection);
    if (!spCurve || !oCLineHeight.IsValid())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const TunnelCalcC& oCalc = m_oCalc;
    struct FootS
    {
        unsigned int nEdge = 0;
        double dAlong = 0.0;
        GMP::Point3DC oFoot;
    } aFeet[2];
    const GMP::Point3DC* apPoints[2] = {&oStart, &oEnd};
    for (int n = 0; n < 2; ++n)
    {
        double dPercentage = 0.0;
        double dOffset = 0.0;
        KRT::ValueC oFromTop;
        if (oCalc.ProjectMeasuredPoint(spSection, KRT::ValueC(0.0), KRT::ValueC(0.0), KRT::ValueC(apPoints[n]->GetX()),
                                       KRT::ValueC(apPoints[n]->GetY()) - oCLineHeight, true, aFeet[n].nEdge,
                                       dPercentage, dOffset, aFeet[n].dAlong, oFromTop,
                                       aFeet[n].oFoot) != TunnelCalcC::TC_Ok)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
    }
    const FootS& oA = aFeet[0];
    const FootS& oB = aFeet[1];
    const bool bClockwise = TunnelCalcC::IsProfileClockwise();
    double dAngleA = AngleAround(oA.oFoot, oCentroid);
    const double dAngleB = AngleAround(oB.oFoot, oCentroid);
    if (dAngleB > PI && dAngleA < PI)
    {
        dAngleA += 2.0 * PI;
    }
    // Along an open section the part runs from B's foot to A's the way the section does
    // between them; around a closed one the side of the centroid the points lie on says.
    const bool bForward = dAngleB <= dAngleA;
    const bool bBackwards = TunnelCalcC::IsCurveClosed(*spCurve) ? bClockwise == bForward : oB.dAlong > oA.dAlong;
    const int n = static_cast<int>(spCurve->GetSegmentCount());
    const int sA = static_cast<int>(oA.nEdge);
    const int sB = static_cast<int>(oB.nEdge);
    int m = 0;
    if (sA == sB)
    {
        m = (bBackwards ? oB.dAlong >= oA.dAlong : oA.dAlong >= oB.dAlong) ? 1 : n;
    }
    else if (bBackwards)
    {
        m = sB > sA ? sB - sA + 1 : n - sA + sB + 1;
    }
    else
    {
        m = sA > sB ? sA - sB + 1 : n - sB + sA + 1;
    }
    for (int k = 0; k < m; ++k)
    {
        int e = bBackwards ? sB - k : sB + k;
        e = ((e - 1) % n + n) % n + 1;
        const GMP::SegmentC* poEdge = spCurve->GetSegment(static_cast<size_t>(e - 1));
        if (poEdge == nullptr)
        {
            continue;
        }
        GMP::Point3DC oFrom = bBackwards ? poEdge->GetToPoint() : poEdge->GetFromPoint();
        GMP::Point3DC oTo = bBackwards ? poEdge->GetFromPoint() : poEdge->GetToPoint();
        if (m == 1)
        {
            oFrom = oB.oFoot;
            oTo = oA.oFoot;
        }
        else if (e == sB && k == 0)
        {
            oFrom = oB.oFoot;
        }
        else if (e == sA && k == m - 1)
        {
            oTo = oA.oFoot;
        }
        oFrom = Plane(oFrom);
        oTo = Plane(oTo);
        if (const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(poEdge))
        {
            // Walked backwards the arc turns the other way.
            GMP::CircularArcC oArc;
            if (oFrom.GetDistance2D(oTo) >= NO_LENGTH &&
                oArc.Create(oFrom, oTo, poArc->GetRadius(), bBackwards ? !poArc->IsClockwise() : poArc->IsClockwise()) ==
                    GMP::GMP_S_OK &&
                AddSegmentToArea(oArea, oArc) != GMP::GMP_S_OK)
            {
                UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == AddSegmentToArea(oArea, oArc)");
            }
        }
        else if (dynamic_cast<const GMP::LineC*>(poEdge) != nullptr)
        {
            AddLineToArea(oArea, oFrom, oTo);
        }
        else
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
    }
    return true;
}

bool TunnelAreaCalcC::CreateOneSidedArea(SectionPtrT spSection, ProfilePtrT spProfile,
                                         std::vector<TunnelAreaC>& vecAreas) const
{
    if (!spSection || !spProfile || spSection->IsEmpty() || spProfile->GetPointCount() == 0)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const bool bInside = Delta(spProfile->GetPoint(0)) < 0.0;
    GMP::Area2DC oSection;
    AddSectionToArea(spSection, oSection);
    GMP::Area2DC oProfile;
    AddProfileToArea(spProfile, KRT::ValueC(), KRT::ValueC(), oProfile);
    TunnelAreaC oRegion(bInside ? oSection : oProfile, bInside);
    oRegion.SetDeductedArea(bInside ? oProfile.GetSurface() : oSection.GetSurface());
    vecAreas.push_back(oRegion);
    return true;
}

bool TunnelAreaCalcC::CreateAreas(ProfilePtrT spProfile, SectionPtrT spTheoCrossSection, const KRT::ValueC& oCLineHeight,
                                  bool bClosedRing, const KRT::ValueC& oMinHeight, const KRT::ValueC& oMinDelta,
                                  std::vector<TunnelAreaC>& vecAreas) const
{
    if (!spProfile || !spTheoCrossSection)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    std::vector<PointPtrT> vecPoints = FilteredPoints(*spProfile, oMinHeight, oMinDelta);
    const GMP::RefCountPtrC<GMP::PolycurveC> spSectionCurve = CurveOf(spTheoCrossSection);
    const bool bSectionClosed = spSectionCurve && TunnelCalcC::IsCurveClosed(*spSectionCurve);
    if (!bSectionClosed)
    {
        StartAfterOpening(spTheoCrossSection, vecPoints);
    }
    const ProfilePtrT spWork(new ProfileInfoC());
    for (const PointPtrT& spPoint : vecPoints)
    {
        spWork->AddPoint(spPoint);
    }
    const bool bClosed = bClosedRing && bSectionClosed;
    if (bClosed && spWork->GetPointCount() > 0)
    {
        spWork->AddPoint(spWork->GetPoint(0));
    }
    // One side only: no two neighbours on opposite sides.
    bool bCrossing = false;
    double dPrevious = 0.0;
    for (unsigned int n = 0; n < spWork->GetPointCount() && !bCrossing; ++n)
    {
        const double dDelta = Delta(spWork->GetPoint(n));
        bCrossing = n > 0 && OppositeSides(dPrevious, dDelta);
        // A point on the design surface is on neither side: the one before it decides.
        if (!bCrossing && dDelta != 0.0)
        {
            dPrevious = dDelta;
        }
    }
    // The whole ring on one side of a closed section encloses it or lies within it. An open
    // section has no floor to close across: its one-sided band is walked like any stretch,
    // bounded by the profile, its end points' feet and the lining between them.
    if (!bCrossing && bClosed && spWork->GetPointCount() > 0)
    {
        if (dPrevious < 0.0)
        {
            return CreateOneSidedArea(spTheoCrossSection, spWork, vecAreas);
        }
        if (spWork->GetPointCount() > 3)
        {
            const GMP::Point3DC oFirst = MeasuredPoint(spWork->GetPoint(0));
            const GMP::Point3DC oLast = MeasuredPoint(spWork->GetPoint(spWork->GetPointCount() - 2));
            GMP::LineC oChord;
            GMP::Point3DC oCrossing;
            if (!oFirst.IsEmpty() && !oLast.IsEmpty() && oChord.Create(Plane(oFirst), Plane(oLast)) == GMP::GMP_S_OK &&
                !IntersectLineWithSection(spTheoCrossSection, oChord, oCrossing))
            {
                return CreateOneSidedArea(spTheoCrossSection, spWork, vecAreas);
            }
        }
    }
    std::vector<GMP::Point3DC> vecMeasured;
    std::vector<GMP::Point3DC> vecSection;
    std::vector<KRT::ValueC> vecOnLining;
    GMP::Point3DC oIntersectPt;
    // Where along the lining a region ended that the next one starts from: at a point's foot.
    KRT::ValueC oIntersectAlong;
    bool bSide = false;
    bool bChanged = false;
    // The side of the stretch walked so far: its last point off the design surface.
    double dStretchSide = 0.0;
    unsigned int unPasses = spWork->GetPointCount();
    for (unsigned int i = 0; i < unPasses; ++i)
    {
        const unsigned int unCount = spWork->GetPointCount();
        const PointPtrT spCur = spWork->GetPoint(i < unCount ? i : unCount - 1);
        if (!spCur)
        {
            continue;
        }
        const bool bLast = bClosed && i == unCount - 1 && bChanged;
        PointPtrT spNext;
        bChanged = false;
        if (i + 1 < unCount)
        {
            spNext = spWork->GetPoint(i + 1);
        }
        if (spNext && bClosed && i + 2 == unCount)
        {
            // The ring's last side: on which side it closes.
            GMP::EnvelopeC oBox;
            if (!TunnelCalcC::GetEnvelop(spTheoCrossSection, oBox))
            {
                UTL_ASSERT_TEXT("TunnelCalcC::GetEnvelop(spTheoCrossSection, oCrossSectionEnvelop)");
            }
            bSide = spCur->m_oHeight.GetDbl() >= oBox.GetYMin() || spNext->m_oHeight.GetDbl() >= oBox.GetYMin();
            const bool bS1 = Delta(spCur) < 0.0;
            const bool bS2 = Delta(spNext) < 0.0;
            if (bS1 != bS2 && unCount > 2 && !vecAreas.empty())
            {
                GMP::LineC oChord;
                GMP::Point3DC oCrossing;
                if (oChord.Create(Plane(MeasuredPoint(spWork->GetPoint(0))),
                                  Plane(MeasuredPoint(spWork->GetPoint(unCount - 2)))) == GMP::GMP_S_OK &&
                    IntersectLineWithSection(spTheoCrossSection, oChord, oCrossing) &&
                    !IsPointOnBoundary(vecAreas.front(), oCrossing))
                {
                    bSide = bS2;
                }
            }
            bChanged = bSide != bS1 || (!vecAreas.empty() && bSide != vecAreas.front().IsUndercut());
        }
        if (Delta(spCur) != 0.0)
        {
            dStretchSide = Delta(spCur);
        }
        const GMP::Point3DC oMeasured = MeasuredPoint(spCur);
        const GMP::Point3DC oFoot = SectionPoint(spCur);
        if (!oMeasured.IsEmpty() && !oFoot.IsEmpty())
        {
            if (!oIntersectPt.IsEmpty())
            {
                vecMeasured.push_back(oIntersectPt);
                vecSection.push_back(oIntersectPt);
                vecOnLining.push_back(oIntersectAlong);
                oIntersectPt.SetEmpty();
            }
            vecMeasured.push_back(oMeasured);
            vecSection.push_back(oFoot);
            vecOnLining.push_back(IsOnLining(spCur) ? spCur->m_oDistAlongProfile : KRT::ValueC());
        }
        if (spNext && !bChanged && !OppositeSides(Delta(spCur), Delta(spNext)))
        {
            continue;
        }
        // The region closes here.
        GMP::Area2DC oArea;
        GMP::Point3DC oFrom;
        if (!(bClosed && bLast))
        {
            oFrom = AddMeasuredChain(spSectionCurve, vecMeasured, vecSection, vecOnLining, oArea);
        }
        bool bCrossed = false;
        oIntersectPt.SetEmpty();
        oIntersectAlong.SetInvalid();
        GMP::LineC oLine;
        bool bLine = false;
        // A step between two points on the lining runs along it: it crosses nothing, and the
        // region ends at this point's foot.
        if (spNext && !(IsOnLining(spCur) && IsOnLining(spNext)))
        {
            bLine = oLine.Create(Plane(oFrom), Plane(MeasuredPoint(spNext))) == GMP::GMP_S_OK;
        }
        else if (bClosed && bLast)
        {
            if (vecMeasured.size() != 2)
            {
                UTL_ASSERT_TEXT("oMeasPoints.GetPointCount() == 2");
            }
            else
            {
                oFrom = vecMeasured[1];
                bLine = oLine.Create(Plane(oFrom), Plane(vecMeasured[0])) == GMP::GMP_S_OK;
            }
        }
        if (bLine && IntersectLineWithSection(spTheoCrossSection, oLine, oIntersectPt))
        {
            bCrossed = true;
            if (spNext)
            {
                AddLineToArea(oArea, oFrom, oIntersectPt);
            }
        }
        else if (bLine && spNext && CrossesAtItsEnd(spTheoCrossSection, oLine, oIntersectPt))
        {
            // The next point lies on the lining: the step reaches the section there, and the
            // region takes the whole step, not only the stretch up to this point's foot.
            bCrossed = true;
            AddLineToArea(oArea, oFrom, oIntersectPt);
        }
        if (!bCrossed && vecSection.size() > 1)
        {
            oIntersectPt = vecSection.back();
            oIntersectAlong = spCur->m_oDistAlongProfile;
            AddLineToArea(oArea, oFrom, oIntersectPt);
        }
        if (!vecSection.empty() && !vecSection.front().IsEmpty() && !oIntersectPt.IsEmpty())
        {
            AddSectionPartToArea(spTheoCrossSection, oCLineHeight, vecSection.front(), oIntersectPt,
                                 spProfile->GetCentroid(), oArea);
        }
        if (!(bClosed && bLast))
        {
            // A stretch that encloses less than a square millimetre (points on their own feet, a
            // single point) is no region: there is nothing to shade or to count.
            // A stretch that ends on the design surface keeps the side it ran on.
            if (oArea.GetSurface() > NO_AREA)
            {
                vecAreas.emplace_back(oArea, dStretchSide < 0.0);
            }
            dStretchSide = 0.0;
        }
        else
        {
            vecAreas.emplace_back(oArea, bSide);
            if (bCrossed && !IsPointOnBoundary(vecAreas.front(), oIntersectPt))
            {
                ++unPasses;
            }
        }
        vecMeasured.clear();
        vecSection.clear();
        vecOnLining.clear();
    }
    return !vecAreas.empty();
}
} // namespace CVN
