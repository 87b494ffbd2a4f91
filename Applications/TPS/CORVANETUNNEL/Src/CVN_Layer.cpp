/*
 * Computes a tunnel's design cross section at a chainage from profiles stored as stringlines. The
 * section methods clear the section, add the centreline's node and read the profile type;
 * ComputeProfileSection then finds the profiles around the chainage, interpolates between them and
 * lets BuildSection add edges and nodes. The centreline's node, or an additional one, has to be in
 * the section before that, because the reference height is taken from it. Task, configuration and
 * setout models come from the active configuration container, and outcomes travel as PC codes.
 */
#include "CVN_Layer.h"

#include "CVN_ProfileRotation.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelData.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CVN_TunnelSetoutModel.h"
#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_RoadStringline.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GMP/UndefinedValue.h"
#include "KRT/RoadJobReaderC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace CVN
{
namespace
{
// Start and end candidates begin beyond any chainage a design has.
constexpr double FAR_CHAINAGE = 1e10;
// The flattest arc between a line and an arc: its squared curvature stays at least this.
constexpr double MIN_SQUARED_CURVATURE = 1e-10;

TunnelObjectWizardModelC* ActiveTask()
{
    // The cast gives null both when no model is active and when the active one is of another kind,
    // so one null check covers both cases here and in the next two functions.
    return dynamic_cast<TunnelObjectWizardModelC*>(CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel());
}

TunnelConfigModelC* ActiveTunnelConfig()
{
    return dynamic_cast<TunnelConfigModelC*>(CV::ConfigContainerC::Instance()->GetActiveRoadConfigModel());
}

TunnelSetoutModelC* ActiveTunnelSetout()
{
    return dynamic_cast<TunnelSetoutModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
}

GMP::Point3DC Between(const GMP::Point3DC& a, const GMP::Point3DC& b, double t)
{
    // Linear in x and y only: t 0 gives a and t 1 gives b. From (2, 4) to (4, 8) with t 0.25 the
    // result is (2.5, 5).
    return GMP::Point3DC(a.GetX() + (b.GetX() - a.GetX()) * t, a.GetY() + (b.GetY() - a.GetY()) * t);
}

bool IsLine(const GMP::SegmentC& oSegment)
{
    return oSegment.GetGeometryType() == GMP::GeometryBaseC::GT_LineSegment;
}

bool IsArc(const GMP::SegmentC& oSegment)
{
    return oSegment.GetGeometryType() == GMP::GeometryBaseC::GT_CircularArcSegment;
}

// The section edge's radius: its sign gives the turning, positive clockwise.
double EdgeRadius(const GMP::CircularArcC& oArc)
{
    return oArc.IsClockwise() ? oArc.GetRadius() : -oArc.GetRadius();
}

void Merge(const GMP::Point3DC& oPoint, GMP::EnvelopeC& oEnvelope)
{
    GMP::EnvelopeC oPart;
    if (!UTL_VERIFY(oPoint.GetEnvelope(oPart) == GMP::GMP_S_OK))
        return;
    // The first point becomes the envelope itself, so the result does not depend on how an empty
    // envelope unites with another.
    if (oEnvelope.IsEmpty())
        oEnvelope = oPart;
    else
        UTL_VERIFY(oEnvelope.Union(oPart) == GMP::GMP_S_OK);
}
} // namespace

TunnelLayerC::TunnelLayerC() = default;

TunnelLayerC::~TunnelLayerC() = default;

const ODM::DbRoadSuperElevationC* TunnelLayerC::GetSuperelevation(size_t nIndex) const
{
    // The pointer leads into the vector, so it is valid only until LoadSuperelevations fills the
    // vector again.
    return nIndex < m_vecSuperelevations.size() ? &m_vecSuperelevations[nIndex] : nullptr;
}

bool TunnelLayerC::GetProfileChainage(const KRT::StringlineC* poLine, KRT::ChainageC& oChainage)
{
    // A stringline is a profile only if it starts and ends at exactly the same chainage; a line
    // running along the tunnel is turned down. On false the caller's chainage stays untouched.
    KRT::ChainageInfoC oInfo;
    if (poLine == nullptr || !poLine->GetChainageInfo(oInfo) || !oInfo.oStartChainage.IsValid() ||
        oInfo.oStartChainage.GetDbl() != oInfo.oEndChainage.GetDbl())
        return false;
    oChainage = KRT::ChainageC(oInfo.oStartChainage.GetDbl());
    return true;
}

long TunnelLayerC::FindProfiles(const KRT::ChainageC& oChainage, GMP::RefCountPtrC<GMP::PolycurveC>& spStart,
                                GMP::RefCountPtrC<GMP::PolycurveC>& spEnd, KRT::ChainageC& oStart,
                                KRT::ChainageC& oEnd, bool& bBeyondLast) const
{
    // With profiles at 100, 110 and 120, chainage 110 or 115 gives 110 and 120, chainage 125 gives
    // 120 twice with bBeyondLast set, and chainage 95 gives PC_NoProfile.
    bBeyondLast = false;
    const double c = oChainage.GetDbl();
    // The profile at or before the chainage and the one after it, as a walk over every line
    // takes them (the first line of a chainage); the index spares the walk for each point.
    const std::vector<ProfileEntryS>& vecIndex = GetProfileIndex();
    // The search stops at the first profile strictly after the chainage, so a profile exactly at
    // it becomes the start and not the end.
    const auto itAfter = std::upper_bound(vecIndex.begin(), vecIndex.end(), c,
                                          [](double d, const ProfileEntryS& oEntry) { return d < oEntry.dChainage; });
    GMP::RefCountPtrC<KRT::StringlineC> spStartLine;
    GMP::RefCountPtrC<KRT::StringlineC> spEndLine;
    if (itAfter != vecIndex.begin() && std::prev(itAfter)->dChainage > -FAR_CHAINAGE)
    {
        const double dStart = std::prev(itAfter)->dChainage;
        // Several lines may share the start's chainage. This goes back to the first of them, which
        // is the one with the lowest line number because the index orders equal chainages that
        // way.
        const auto itFirst = std::lower_bound(vecIndex.begin(), itAfter, dStart,
                                              [](const ProfileEntryS& oEntry, double d) { return oEntry.dChainage < d; });
        spStartLine = GetStringline(itFirst->nLine);
        oStart = KRT::ChainageC(dStart);
    }
    if (itAfter != vecIndex.end() && itAfter->dChainage < FAR_CHAINAGE)
    {
        spEndLine = GetStringline(itAfter->nLine);
        oEnd = KRT::ChainageC(itAfter->dChainage);
    }
    // Before the first profile there is nothing to start from and the section fails, whereas
    // beyond the last one that profile is carried on.
    if (!spStartLine)
        return PC_NoProfile;
    if (!spEndLine)
    {
        bBeyondLast = true;
        spEndLine = spStartLine;
        oEnd = oStart;
    }
    spStart = spStartLine->GetPolyline().GetVerticalAlignment();
    spEnd = spEndLine->GetPolyline().GetVerticalAlignment();
    if (!spStart || !spEnd)
        return PC_NoProfile;
    return PC_Ok;
}

const std::vector<TunnelLayerC::ProfileEntryS>& TunnelLayerC::GetProfileIndex() const
{
    // Every stringline counts: a long tunnel profiled every metre has more than 65,535.
    const size_t nCount = GetStringlineCount();
    // The line count is the only sign of change looked at here, so the index relies on lines being
    // added at the end and on indexed lines keeping their place and chainage.
    if (m_nIndexedLines == nCount)
        return m_vecProfileIndex;
    // Only lines added since the last call are read. Those that are no profile are skipped but
    // still count as indexed.
    for (size_t i = m_nIndexedLines; i < nCount; ++i)
    {
        KRT::ChainageC oProfile;
        if (GetProfileChainage(GetStringline(i).Get(), oProfile) && !std::isnan(oProfile.GetDbl()))
            m_vecProfileIndex.push_back({oProfile.GetDbl(), i});
    }
    // New entries were put behind the older ones, so the whole index is sorted again; the binary
    // searches in FindProfiles need it in order.
    std::stable_sort(m_vecProfileIndex.begin(), m_vecProfileIndex.end(),
                     [](const ProfileEntryS& oA, const ProfileEntryS& oB) {
                         return oA.dChainage < oB.dChainage || (oA.dChainage == oB.dChainage && oA.nLine < oB.nLine);
                     });
    m_nIndexedLines = nCount;
    return m_vecProfileIndex;
}

long TunnelLayerC::InterpolateProfiles(const GMP::PolycurveC& oStart, const GMP::PolycurveC& oEnd, double t,
                                       GMP::PolycurveC& oProfile) const
{
    // Segment i of one profile is paired with segment i of the other, so both need the same number
    // of segments, which the caller checks. On a failure oProfile keeps the segments added so far
    // and must not be used.
    for (size_t i = 0; i < oStart.GetSegmentCount(); ++i)
    {
        const GMP::SegmentC* poS = oStart.GetSegment(i);
        const GMP::SegmentC* poE = oEnd.GetSegment(i);
        if (poS == nullptr || poE == nullptr)
            return PC_SegmentFailed;
        const GMP::Point3DC oFrom = Between(poS->GetFromPoint(), poE->GetFromPoint(), t);
        const GMP::Point3DC oTo = Between(poS->GetToPoint(), poE->GetToPoint(), t);
        if (IsLine(*poS) && IsLine(*poE))
        {
            if (oProfile.AddSegment(GMP::LineC(oFrom, oTo)) != GMP::GMP_S_OK)
                return PC_SegmentFailed;
            continue;
        }
        const auto* poArcS = IsArc(*poS) ? static_cast<const GMP::CircularArcC*>(poS) : nullptr;
        const auto* poArcE = IsArc(*poE) ? static_cast<const GMP::CircularArcC*>(poE) : nullptr;
        double dRadius = 0.0;
        bool bClockwise = false;
        if (poArcS != nullptr && poArcE != nullptr)
        {
            // Between two arcs the radius itself is linear: from 5 to 7 at t 0.25 it is 5.5. The
            // turning is taken from the start profile's arc.
            dRadius = poArcS->GetRadius() + (poArcE->GetRadius() - poArcS->GetRadius()) * t;
            bClockwise = poArcS->IsClockwise();
        }
        else if (IsLine(*poS) && poArcE != nullptr)
        {
            // Between a line and an arc the squared curvature grows linearly.
            const double k = std::max(t / (poArcE->GetRadius() * poArcE->GetRadius()), MIN_SQUARED_CURVATURE);
            // Towards an arc of radius 5, t 0.25 gives k = 0.25 / 25 = 0.01 and so a radius of 10.
            // At t 0 the lower limit gives a radius of 100,000 instead of a division by zero.
            dRadius = std::sqrt(1.0 / k);
            bClockwise = poArcE->IsClockwise();
        }
        else if (poArcS != nullptr && IsLine(*poE))
        {
            // The mirrored case: from an arc of radius 5, k0 is 0.04, and t 0.75 leaves 0.01,
            // again a radius of 10.
            const double k0 = 1.0 / (poArcS->GetRadius() * poArcS->GetRadius());
            const double k = std::max(k0 + (0.0 - k0) * t, MIN_SQUARED_CURVATURE);
            dRadius = std::sqrt(1.0 / k);
            bClockwise = poArcS->IsClockwise();
        }
        else
            return PC_SegmentKinds;
        GMP::CircularArcC oArc;
        if (oArc.Create(oFrom, oTo, dRadius, bClockwise) != GMP::GMP_S_OK || oProfile.AddSegment(oArc) != GMP::GMP_S_OK)
            return PC_SegmentFailed;
    }
    return PC_Ok;
}

long TunnelLayerC::ComputeProfileSection(const KRT::ChainageC& oChainage, CV::CrossSectionC& oSection,
                                         KRT::ValueC& oAngle)
{
    if (!oChainage.IsChainageValid())
        return PC_InvalidChainage;
    GMP::RefCountPtrC<GMP::PolycurveC> spStart;
    GMP::RefCountPtrC<GMP::PolycurveC> spEnd;
    KRT::ChainageC oStart;
    KRT::ChainageC oEnd;
    bool bBeyondLast = false;
    const long lCode = FindProfiles(oChainage, spStart, spEnd, oStart, oEnd, bBeyondLast);
    if (lCode != PC_Ok)
        return lCode;
    const size_t n = spStart->GetSegmentCount();
    // Segments are paired by index, so profiles with different segment counts cannot be
    // interpolated, even if their shapes are alike.
    if (spEnd->GetSegmentCount() != n)
        return PC_SegmentCountsDiffer;
    if (n == 0)
        return PC_NoSegments;
    // Start and end are the same profile here, so it is used as it stands, without interpolation.
    if (bBeyondLast)
        return BuildSection(oChainage, spStart.Get(), oSection, oAngle);
    const double dSpan = oEnd.GetDbl() - oStart.GetDbl();
    // The share of the way from start to end: chainage 102.5 between profiles at 100 and 110 gives
    // 0.25. A span of 0 takes the end profile rather than dividing by zero.
    const double t = dSpan == 0.0 ? 1.0 : (oChainage.GetDbl() - oStart.GetDbl()) / dSpan;
    GMP::RefCountPtrC<GMP::PolycurveC> spProfile(new GMP::Polyline2DC());
    const long lInterpolated = InterpolateProfiles(*spStart, *spEnd, t, *spProfile);
    if (lInterpolated != PC_Ok)
        return lInterpolated;
    return BuildSection(oChainage, spProfile.Get(), oSection, oAngle);
}

long TunnelLayerC::BuildSection(const KRT::ChainageC& oChainage, const GMP::PolycurveC* poCurve,
                                CV::CrossSectionC& oSection, KRT::ValueC& oAngle) const
{
    oAngle.SetInvalid();
    if (poCurve == nullptr || poCurve->GetSegmentCount() == 0)
        return PC_NoSegments;
    KRT::ValueC oReference;
    // Read before the loop adds its own nodes, while the section holds only what the caller put
    // there for the height.
    if (GetReferenceHeight(oSection, oReference) != PC_Ok)
        return PC_NoSegments;
    const double h = oReference.GetDbl();
    std::unique_ptr<ProfileRotationC> poRotation;
    if (m_bRotateProfiles)
        poRotation = std::make_unique<ProfileRotationC>(oChainage, this);
    // Points are turned in the profile's own coordinates, before the reference height is added.
    // Without a rotation, or if it fails for a point, the point is used unturned.
    auto Turned = [&](const GMP::Point3DC& oPoint) {
        GMP::Point3DC oTurned;
        return poRotation && poRotation->RotatePoint(oPoint, oTurned) ? oTurned : oPoint;
    };
    const size_t n = poCurve->GetSegmentCount();
    for (size_t i = 0; i < n; ++i)
    {
        const GMP::SegmentC* poSegment = poCurve->GetSegment(i);
        if (poSegment == nullptr)
            return PC_SegmentFailed;
        const GMP::Point3DC oFrom = Turned(GMP::Point3DC(poSegment->GetFromPoint().GetX(), poSegment->GetFromPoint().GetY()));
        const GMP::Point3DC oTo = Turned(GMP::Point3DC(poSegment->GetToPoint().GetX(), poSegment->GetToPoint().GetY()));
        // A straight edge keeps the undefined radius, which tells it from an arc. An arc's radius
        // needs no turning, since a rotation does not change it.
        double dRadius = GMP::UNDEFINED_DOUBLE;
        if (IsArc(*poSegment))
            dRadius = EdgeRadius(static_cast<const GMP::CircularArcC&>(*poSegment));
        else if (!IsLine(*poSegment))
            return PC_SegmentKinds;
        // The profile's y is relative to the reference height: with h 250, a y of 3.5 becomes a
        // height of 253.5.
        oSection.AddEdge(GMP::RefCountPtrC<KRT::SectionEdgeC>(new CV::CrossSectionEdgeC(
            oFrom.GetX(), h + oFrom.GetY(), oTo.GetX(), h + oTo.GetY(), CV::CrossSectionEdgeC::MARK_Normal, 0, dRadius)));
        oSection.AddNode(GMP::RefCountPtrC<KRT::SectionNodeC>(
            new CV::CrossSectionNodeC(nullptr, oFrom.GetX(), h + oFrom.GetY(), 0)));
        // Each segment adds the node at its start and only the last one adds its end too, so
        // joints are not doubled: 4 segments give 5 nodes.
        if (i + 1 == n)
            oSection.AddNode(GMP::RefCountPtrC<KRT::SectionNodeC>(
                new CV::CrossSectionNodeC(nullptr, oTo.GetX(), h + oTo.GetY(), 0)));
    }
    // If the profiles are not rotated, the angle stays invalid, as set at the top, which differs
    // from a rotation of 0.
    if (poRotation)
        oAngle = poRotation->GetAngle();
    return PC_Ok;
}

bool TunnelLayerC::ReadProfileType(short& nType)
{
    nType = 0;
    TunnelConfigModelC* poConfig = ActiveTunnelConfig();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // An item that cannot be read is reported but still answers true; false means only that no
    // tunnel configuration is active.
    if (!poConfig->GetItemVal(TunnelConfigModelC::MI_nTunnelProfileType, nType))
        UTL_ASSERT_TEXT("pCnfModel->GetItemVal(TunnelConfigModelC::MI_nTunnelProfileType,nValue)");
    return true;
}

long TunnelLayerC::GetReferenceHeight(const CV::CrossSectionC& oSection, KRT::ValueC& oHeight) const
{
    oHeight.SetInvalid();
    short nType = 0;
    if (!ReadProfileType(nType))
        return PC_NoReferenceHeight;
    GMP::RefCountPtrC<KRT::SectionNodeC> spAdditional;
    // For type 1 the first additional node comes before the centreline; ComputeCrossSection puts
    // the setout's projection height there. If there is none or its height is invalid, type 1 uses
    // the centreline's node like the other types.
    if (nType == 1 && oSection.GetAdditionalNodeCount() > 0 && oSection.GetAdditionalNode(0, spAdditional) &&
        spAdditional && spAdditional->GetHeight().IsValid())
    {
        oHeight = spAdditional->GetHeight();
        return PC_Ok;
    }
    if (dynamic_cast<CV::RoadStringlineC*>(GetCentreline().Get()) == nullptr)
    {
        UTL_ASSERT_TEXT("poSetoutStringline");
        return PC_NoReferenceHeight;
    }
    CV::NodeCollectionT oNodes;
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    // Exactly one centreline node is accepted, since two would leave the height ambiguous, and its
    // status must be EXT_None both horizontally and vertically.
    if (oSection.FindNodes(GetCentrelineIdentity(), oNodes) == 1 && oNodes.GetItem(0, spNode) && spNode &&
        spNode->GetExtStatus(KRT::ALN_Horizontal) == KRT::EXT_None &&
        spNode->GetExtStatus(KRT::ALN_Vertical) == KRT::EXT_None && spNode->GetHeight().IsValid())
    {
        oHeight = spNode->GetHeight();
        return PC_Ok;
    }
    return PC_NoReferenceHeight;
}

bool TunnelLayerC::AddCentrelineNode(const GMP::LineC& oNormalLine, CV::CrossSectionC& oSection) const
{
    auto* poCentreline = dynamic_cast<CV::RoadStringlineC*>(GetCentreline().Get());
    if (poCentreline == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GMP::RefCountPtrC<CV::CrossSectionNodeC> spNode;
    // The normal line may yield no node. The method still answers true then, and the gap shows
    // later, when GetReferenceHeight finds no centreline node.
    poCentreline->GetStationInfo(oNormalLine, spNode, true);
    if (spNode)
        oSection.AddNode(GMP::RefCountPtrC<KRT::SectionNodeC>(spNode.Get()));
    return true;
}

void TunnelLayerC::ComputeCrossSection(const GMP::LineC& oNormalLine, const KRT::ChainageC& oChainage,
                                       CV::CrossSectionC& oSection)
{
    TunnelObjectWizardModelC* poTask = ActiveTask();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Cleared only after the task is found, so without a task the caller's section keeps its
    // content.
    oSection.Clear();
    if (!oChainage.IsChainageValid())
    {
        // A layer without profiles has nothing that could fail, so the task's profile error is
        // left as it is.
        if (HasProfiles())
            poTask->SetProfileError(PC_InvalidChainage);
        return;
    }
    if (ActiveTunnelConfig() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!AddCentrelineNode(oNormalLine, oSection))
        return;
    short nType = 0;
    // The result can be ignored because the configuration was checked above.
    ReadProfileType(nType);
    if (nType != 0 && nType != 1)
    {
        // No profile on this plane, so none can be missing: an error of the plane before
        // would be told at the next position.
        if (HasProfiles())
            poTask->SetProfileError(PC_Ok);
        return;
    }
    KRT::ChainageC oWorking = oChainage;
    TunnelSetoutModelC* poSetout = nType == 1 ? ActiveTunnelSetout() : nullptr;
    if (poSetout != nullptr && poSetout->GetChainage(MVI_ProjectionChainage).IsChainageValid())
    {
        // For type 1 the profile is taken at the projection's chainage, while the centreline's
        // node added above still comes from the plane at oChainage.
        oWorking = poSetout->GetChainage(MVI_ProjectionChainage);
        const KRT::ValueC oHeight = poSetout->GetDouble(MVI_ProjectionHeight);
        // Has to be added before ComputeProfileSection runs, which reaches GetReferenceHeight and
        // looks for this node. An invalid height adds none, so the centreline decides.
        if (oHeight.IsValid())
            oSection.AddAdditionalNode(GMP::RefCountPtrC<KRT::SectionNodeC>(
                new CV::CrossSectionNodeC(nullptr, KRT::ValueC(0.0), oHeight, 1)));
    }
    KRT::ValueC oAngle;
    // PC_Ok is passed on as well, which clears the error of an earlier position. The angle is not
    // used on this path.
    poTask->SetProfileError(ComputeProfileSection(oWorking, oSection, oAngle));
}

bool TunnelLayerC::StartSetoutSection(const GMP::LineC& oNormalLine, const KRT::ChainageC& oChainage,
                                      CV::CrossSectionC& oSection, short& nType) const
{
    // Cleared before the checks, so a failed start leaves no section of an earlier position. For a
    // type other than 0 and 1 the centreline's node, if there is one, remains although the answer
    // is false.
    oSection.Clear();
    if (!oChainage.IsChainageValid() || ActiveTunnelConfig() == nullptr || ActiveTask() == nullptr ||
        ActiveTunnelSetout() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!AddCentrelineNode(oNormalLine, oSection))
        return false;
    ReadProfileType(nType);
    return nType == 0 || nType == 1;
}

void TunnelLayerC::ComputeSetoutSection(const GMP::LineC& oNormalLine, const KRT::ChainageC& oChainage,
                                        CV::CrossSectionC& oSection)
{
    short nType = 0;
    if (!StartSetoutSection(oNormalLine, oChainage, oSection, nType))
        return;
    KRT::ValueC oAngle;
    // Unlike ComputeCrossSection, this takes the profile at the given chainage, without the
    // projection, and leaves the task's profile error alone.
    ComputeProfileSection(oChainage, oSection, oAngle);
    // Set whatever the profile's outcome was, so once the section is started an earlier position's
    // rotation does not remain in the setout.
    ActiveTunnelSetout()->SetDouble(MVI_DesignRotation, oAngle);
}

bool TunnelLayerC::ComputeSectionWithAngle(const GMP::LineC& oNormalLine, const KRT::ChainageC& oChainage,
                                           CV::CrossSectionC& oSection, KRT::ValueC& oAngle)
{
    oAngle.SetInvalid();
    short nType = 0;
    // The angle goes to the caller and the setout's design rotation stays unchanged, yet an active
    // setout model is still needed, because StartSetoutSection asks for one.
    return StartSetoutSection(oNormalLine, oChainage, oSection, nType) &&
           ComputeProfileSection(oChainage, oSection, oAngle) == PC_Ok;
}

long TunnelLayerC::GetProfileEnvelope(const KRT::ChainageC& oFrom, const KRT::ChainageC& oTo,
                                      GMP::EnvelopeC& oEnvelope) const
{
    oEnvelope = GMP::EnvelopeC();
    for (size_t i = 0; i < GetStringlineCount(); ++i)
    {
        const GMP::RefCountPtrC<KRT::StringlineC> spLine = GetStringline(i);
        KRT::ChainageC oProfile;
        // Both ends of the range are included. The points are merged as the profiles hold them,
        // neither turned nor raised by a reference height.
        if (!GetProfileChainage(spLine.Get(), oProfile) || oProfile.GetDbl() < oFrom.GetDbl() ||
            oProfile.GetDbl() > oTo.GetDbl())
            continue;
        const GMP::RefCountPtrC<GMP::PolycurveC> spCurve = spLine->GetPolyline().GetVerticalAlignment();
        if (!spCurve)
            continue;
        for (size_t k = 0; k < spCurve->GetSegmentCount(); ++k)
        {
            const GMP::SegmentC* poSegment = spCurve->GetSegment(k);
            if (poSegment == nullptr)
                continue;
            Merge(poSegment->GetFromPoint(), oEnvelope);
            Merge(poSegment->GetToPoint(), oEnvelope);
            GMP::Point3DC oMiddle;
            // The end points alone miss an arc's bulge: a half circle from (-5, 0) over the top to
            // (5, 0) reaches y 5 only at its middle.
            if (IsArc(*poSegment) &&
                poSegment->ComputePointAlongCurve(poSegment->GetLength() / 2.0, 0.0, oMiddle) == GMP::GMP_S_OK)
                Merge(oMiddle, oEnvelope);
        }
    }
    return oEnvelope.IsEmpty() ? PC_NoSegments : PC_Ok;
}

bool TunnelLayerC::LoadSuperelevations(ODM::DbDatabaseC* poJob)
{
    // Emptied before the checks, so after a failed load no records of an earlier job remain.
    m_vecSuperelevations.clear();
    const GMP::RefCountPtrC<KRT::StringlineC> spCentreline = GetCentreline();
    if (poJob == nullptr || !spCentreline)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const double dShift = spCentreline->GetChainageShift();
    ODM::DbTransactionC oRead;
    oRead.Begin(0);
    // Each record is a copy, so the shift below changes only what this layer keeps.
    for (ODM::DbRoadSuperElevationC oRecord : KRT::RoadJobReaderC::ReadSuperelevations(*poJob))
    {
        if (oRecord.GetLayer().IsNull() || oRecord.GetLayer().GetId() != GetDbId())
            continue;
        // Moved by the centreline's chainage shift: with a shift of 1000, a record at 100 is kept
        // at 1100.
        oRecord.SetChainage(oRecord.GetChainage() + dShift);
        m_vecSuperelevations.push_back(oRecord);
    }
    oRead.Commit();
    // The rotation walks them by chainage; a design may give them in any order.
    std::stable_sort(m_vecSuperelevations.begin(), m_vecSuperelevations.end(),
                     [](const ODM::DbRoadSuperElevationC& a, const ODM::DbRoadSuperElevationC& b) {
                         return a.GetChainage() < b.GetChainage();
                     });
    // False also means that the job was read but has no superelevation for this layer, so it is
    // not by itself a sign of failure.
    return !m_vecSuperelevations.empty();
}
} // namespace CVN
