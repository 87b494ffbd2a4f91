/*
 * Works out which string lines of a rail layer are the track centreline, a separate chainage line
 * and the two rails, and carries chainages from the chainage line over to the track.
 * CheckTrackDefinition has to run first: it sets the flags and ids in the track definition that
 * the layer owns, and the chainage checks go by its ST_ChainageCentreline flag. SortRails puts the
 * rails in left and right order by their offsets from the centreline. Throughout, an invalid value
 * means that no usable offset was found.
 */
#include "CVL_RailLayer.h"

#include "CVL_RailConfigModel.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_Crosssection.h"
#include "CV_GeneralRoutines.h"
#include "CV_ModelManager.h"
#include "CV_RoadStringline.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace CVL
{
namespace
{
constexpr unsigned long MODEL_RailConfiguration = 22;
constexpr double NORMAL_LENGTH = 1000.0;
// A rail farther than this from the track centreline is no rail of that track.
constexpr double MAX_RAIL_OFFSET = 2.0;
// How far before the start a foot on the start's extension may lie.
constexpr double MIN_EXTENSION_DISTANCE = -1.0;
constexpr int RAIL_PROBES = 10;
constexpr long MSG_BEGIN_OFF_TRACK = 154;
constexpr long MSG_END_OFF_TRACK = 155;
constexpr unsigned long TOK_BEGIN_OFF_TRACK = 1060;
constexpr unsigned long TOK_END_OFF_TRACK = 1061;
constexpr long BUTTONS_OK = 2;

// A foot on a rail's own element, or on the start's extension just before it, close
// enough to the track centreline.
KRT::ValueC AcceptableOffset(const KRT::ValueC& oOffset, int nStatus, const KRT::ValueC& oDistance)
{
    // Beyond the line's ends only the stretch just before the start counts: a distance of -0.4
    // passes, -1.0 and -3.0 do not, nor does a foot past the end. The offset must stay under 2.0
    // to either side, so 2.0 itself is refused.
    const bool bPlaced =
        nStatus == KRT::EXT_None ||
        (nStatus == KRT::EXT_Before && oDistance.IsValid() && oDistance.GetDbl() > MIN_EXTENSION_DISTANCE);
    if (oOffset.IsValid() && bPlaced && std::fabs(oOffset.GetDbl()) < MAX_RAIL_OFFSET)
    {
        return oOffset;
    }
    return KRT::ValueC();
}

// The normal to the left of a direction: the right-hand side of the line.
bool CreateNormal(const GMP::Point3DC& oFrom, double dDirection, GMP::LineC& oNormal)
{
    return oNormal.Create(oFrom, dDirection - 0.5 * std::numbers::pi, NORMAL_LENGTH) == GMP::GMP_S_OK;
}

const RailConfigModelC* GetRailConfigModel()
{
    // The cast gives null for a missing model as well as for one of another type, so callers need
    // one test only.
    return dynamic_cast<const RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(MODEL_RailConfiguration));
}
} // namespace

RailLayerC::RailLayerC() : m_poTrack(new TrackDefinitionS()) {}

// The copy starts without references of its own, as the road layer's copy does.
RailLayerC::RailLayerC(const RailLayerC& oOther)
    : GMP::RefCountC(), CV::RoadLayerC(oOther), m_poTrack(new TrackDefinitionS(*oOther.m_poTrack))
{
}

RailLayerC& RailLayerC::operator=(const RailLayerC& oOther)
{
    // Below, the definition's content is copied and not the pointer, so each layer keeps and
    // deletes its own.
    if (this != &oOther)
    {
        CV::RoadLayerC::operator=(oOther);
        *m_poTrack = *oOther.m_poTrack;
    }
    return *this;
}

RailLayerC::~RailLayerC()
{
    delete m_poTrack;
}

bool RailLayerC::CheckTrackDefinition(const GMP::RefCountPtrC<RailLayerC>& spLayer)
{
    if (!spLayer)
    {
        UTL_ASSERT_TEXT("spLayer");
        return false;
    }
    const RailConfigModelC* poConfigModel = GetRailConfigModel();
    if (poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("pConfModel");
        return false;
    }
    GMP::RefCountPtrC<KRT::StringlineC> spTrack;
    GetCentrelineStringline(spTrack);
    if (!spTrack)
    {
        m_poTrack->ulState = ST_Unchecked;
        UTL_ASSERT_TEXT("spTrackCL");
        return false;
    }
    // A plain assignment, which drops the flags of an earlier run; the steps after it only add
    // flags.
    m_poTrack->ulState = spTrack->HasVerticalAlignment() ? ST_TrackCentreline3D : ST_TrackCentreline;
    const std::uint32_t ulCentreline = GetCentrelineId();
    if (GetStringlineCount() == 1)
    {
        m_poTrack->ulChainageCentrelineId = ulCentreline;
        return true;
    }
    bool bDisableChainageLine = false;
    poConfigModel->GetItemVal(RailConfigModelC::MI_bDisableChainageCL, bDisableChainageLine);
    std::uint32_t aulRails[2] = {0, 0};
    size_t nRails = 0;
    std::uint32_t ulChainageLine = 0;
    // Lines in the layer surface are taken as rails, the first two in the layer's order and no
    // more. A line outside the surface is the chainage line; if there are several, the last one
    // counts.
    for (size_t n = 0; n < GetStringlineCount(); ++n)
    {
        const GMP::RefCountPtrC<KRT::StringlineC> spLine = GetStringline(n);
        if (!spLine || spLine->GetUniqueId() == ulCentreline)
        {
            continue;
        }
        if (dynamic_cast<const CV::RoadStringlineC*>(spLine.Get()) == nullptr)
        {
            UTL_ASSERT_TEXT("pStringline");
            continue;
        }
        if (spLine->IsInLayerSurface())
        {
            if (nRails < 2)
            {
                aulRails[nRails++] = spLine->GetUniqueId();
            }
        }
        else if (!bDisableChainageLine)
        {
            ulChainageLine = spLine->GetUniqueId();
            m_poTrack->ulState |= ST_ChainageCentreline;
        }
    }
    m_poTrack->ulChainageCentrelineId = ulChainageLine != 0 ? ulChainageLine : ulCentreline;
    // Fewer than two rails is accepted with nothing to sort, and ST_RailsSorted then stays off.
    return nRails < 2 || SortRails(aulRails[0], aulRails[1]);
}

// Both ids must belong to road string lines of this layer, since the rails are used below without
// a test; CheckTrackDefinition passes only such ids.
bool RailLayerC::SortRails(std::uint32_t ulRailA, std::uint32_t ulRailB)
{
    GMP::RefCountPtrC<KRT::StringlineC> spTrack;
    GetCentrelineStringline(spTrack);
    const auto* poTrack = dynamic_cast<const CV::RoadStringlineC*>(spTrack.Get());
    if (poTrack == nullptr)
    {
        UTL_ASSERT_TEXT("pTrackCL");
        return false;
    }
    const GMP::RefCountPtrC<KRT::StringlineC> spRailA = GetStringlineById(ulRailA);
    const GMP::RefCountPtrC<KRT::StringlineC> spRailB = GetStringlineById(ulRailB);
    auto* poRailA = dynamic_cast<CV::RoadStringlineC*>(spRailA.Get());
    auto* poRailB = dynamic_cast<CV::RoadStringlineC*>(spRailB.Get());
    const KRT::ValueC oOffsetA = ComputeRailOffset(*poTrack, *poRailA);
    const KRT::ValueC oOffsetB = ComputeRailOffset(*poTrack, *poRailB);
    if (!oOffsetA.IsValid() || !oOffsetB.IsValid())
    {
        // Rails off the centreline are the design's, not the program's fault: the define page
        // tells the surveyor when the track is staked.
        m_poTrack->ulState |= ST_RailSideUnknown;
        UTL_LOG(UTL::LOG_Debug, "rails %u and %u have no offset from the track centreline\n", unsigned(ulRailA),
                unsigned(ulRailB));
        return false;
    }
    // The smaller offset is the left rail: with -0.75 and 0.75 the rail at -0.75 is left, in
    // whichever order the two were found. Equal offsets make rail A the left one.
    const bool bAFirst = oOffsetA.GetDbl() <= oOffsetB.GetDbl();
    m_poTrack->ulLeftRailId = bAFirst ? ulRailA : ulRailB;
    m_poTrack->ulRightRailId = bAFirst ? ulRailB : ulRailA;
    m_poTrack->ulState |= ST_RailsSorted;
    return true;
}

// Tries three ways, each only when the one before gave nothing: the rail's first point projected
// on the track, the normal at the track's start cut with the rail, then points along the rail. A
// rail that starts 5.0 before the track fails the first, as the foot is too far ahead of the
// start, but may still be met by the normal.
KRT::ValueC RailLayerC::ComputeRailOffset(const CV::RoadStringlineC& oTrack, CV::RoadStringlineC& oRail) const
{
    KRT::ValueC oOffset;
    if (const GMP::SegmentC* poFirst = oRail.GetHorizontalElement(0))
    {
        oOffset = ProjectOnTrack(oTrack, poFirst->GetFromPoint());
    }
    if (!oOffset.IsValid())
    {
        oOffset = OffsetAtTrackStart(oTrack, oRail);
    }
    return oOffset.IsValid() ? oOffset : OffsetAlongRail(oTrack, oRail);
}

KRT::ValueC RailLayerC::ProjectOnTrack(const CV::RoadStringlineC& oTrack, const GMP::Point3DC& oPoint) const
{
    KRT::InfoCollectionT oInfos;
    KRT::ProjectCollectionT oResults;
    oTrack.ProjectPointToCurve(oPoint, oInfos, oResults);
    GMP::RefCountPtrC<KRT::Project3DResultC> spResult;
    // Item 0 is read as the nearest foot, so the selection has to run before it.
    if (CV::SelectNearestProjection(oInfos, oResults) < 1 || !oResults.GetItem(0, spResult) || !spResult)
    {
        return KRT::ValueC();
    }
    return AcceptableOffset(spResult->GetOffset(KRT::ALN_Horizontal), spResult->GetExtStatus(KRT::ALN_Horizontal),
                            spResult->GetDistance(KRT::ALN_Horizontal));
}

KRT::ValueC RailLayerC::OffsetAtTrackStart(const CV::RoadStringlineC& oTrack, CV::RoadStringlineC& oRail) const
{
    const GMP::SegmentC* poStart = oTrack.GetHorizontalElement(0);
    GMP::LineC oNormal;
    if (poStart == nullptr || !CreateNormal(poStart->GetFromPoint(), poStart->GetFromDir(), oNormal))
    {
        UTL_ASSERT_TEXT("oNormalLine.Create(...) == GMP_S_OK");
        return KRT::ValueC();
    }
    GMP::RefCountPtrC<CV::CrossSectionNodeC> spNode;
    oRail.GetStationInfo(oNormal, spNode, false);
    if (!spNode)
    {
        return KRT::ValueC();
    }
    return AcceptableOffset(spNode->GetOffset(), spNode->GetExtStatus(KRT::ALN_Horizontal),
                            spNode->GetDistance(KRT::ALN_Horizontal));
}

KRT::ValueC RailLayerC::OffsetAlongRail(const CV::RoadStringlineC& oTrack, const CV::RoadStringlineC& oRail) const
{
    const double dStep = oRail.GetLength() / RAIL_PROBES;
    // Starts at 1 because ComputeRailOffset has already tried the rail's first point. A rail 120.0
    // long is probed at 12.0, 24.0 and so on to 120.0, and the first usable offset ends the
    // search.
    for (int n = 1; n <= RAIL_PROBES; ++n)
    {
        GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
        if (oRail.ComputeAtDistance(dStep * n, 0.0, 0.0, spResult) && spResult && spResult->GetState() == KRT::EXT_None)
        {
            const KRT::ValueC oOffset = ProjectOnTrack(oTrack, spResult->GetPoint());
            if (oOffset.IsValid())
            {
                return oOffset;
            }
        }
    }
    return KRT::ValueC();
}

// With a separate chainage line, the chainage becomes a distance on that line, then a point, then
// the normal through it; where the normal meets the track, the track's own chainage is read.
// oChainage is replaced only at the end, so after a failure in these steps the caller still has
// the value passed in. Without such a line it is only tested for validity.
bool RailLayerC::CheckChainage(KRT::ChainageC& oChainage) const
{
    if (!HasFlags(ST_ChainageCentreline))
    {
        return oChainage.IsValid();
    }
    GMP::RefCountPtrC<KRT::StringlineC> spTrackLine;
    GetCentrelineStringline(spTrackLine);
    const GMP::RefCountPtrC<KRT::StringlineC> spChainageLine = GetCentreline();
    auto* poTrack = dynamic_cast<CV::RoadStringlineC*>(spTrackLine.Get());
    const auto* poChainage = dynamic_cast<const CV::RoadStringlineC*>(spChainageLine.Get());
    if (poTrack == nullptr || poChainage == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    KRT::ValueC oDistance;
    GMP::RefCountPtrC<KRT::Compute3DResultC> spAt;
    if (!poChainage->GetDistance(oChainage, oDistance) || !oDistance.IsValid() ||
        !poChainage->ComputeAtDistance(oDistance.GetDbl(), 0.0, 0.0, spAt) || !spAt ||
        spAt->GetState() != KRT::EXT_None)
    {
        return false;
    }
    const KRT::ValueC oDirection = spAt->GetDirection(KRT::ALN_Horizontal);
    GMP::LineC oNormal;
    if (!oDirection.IsValid() || !CreateNormal(spAt->GetPoint(), oDirection.GetDbl(), oNormal))
    {
        return false;
    }
    GMP::RefCountPtrC<CV::CrossSectionNodeC> spNode;
    poTrack->GetStationInfo(oNormal, spNode, true);
    KRT::ChainageC oTrackChainage;
    if (!spNode || spNode->GetExtStatus(KRT::ALN_Horizontal) != KRT::EXT_None || !spNode->GetOffset().IsValid() ||
        !poTrack->GetChainage(spNode->GetDistance(KRT::ALN_Horizontal), oTrackChainage))
    {
        return false;
    }
    oChainage = oTrackChainage;
    return oChainage.IsValid();
}

bool RailLayerC::CheckChainageRange(const KRT::ChainageC& oBegin, const KRT::ChainageC& oEnd, bool bShowMessages) const
{
    if (!HasFlags(ST_ChainageCentreline))
    {
        return true;
    }
    // A copy, because CheckChainage replaces its argument with the track's chainage. The begin is
    // tested first, and a failure there ends the check, so at most one message appears.
    KRT::ChainageC oBeginOnTrack = oBegin;
    if (!CheckChainage(oBeginOnTrack))
    {
        if (bShowMessages)
        {
            CV::ShowMessage(MSG_BEGIN_OFF_TRACK, TOK_BEGIN_OFF_TRACK, BUTTONS_OK, 0);
        }
        return false;
    }
    KRT::ChainageC oEndOnTrack = oEnd;
    if (!CheckChainage(oEndOnTrack))
    {
        if (bShowMessages)
        {
            CV::ShowMessage(MSG_END_OFF_TRACK, TOK_END_OFF_TRACK, BUTTONS_OK, 0);
        }
        return false;
    }
    return true;
}
} // namespace CVL
