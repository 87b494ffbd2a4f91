/*
 * Gives the road's set-out methods their shared steps: preparing a chainage change, building the
 * normal to the centreline, finding a line's node on it and shifting the reference point. A
 * derived method overrides OnChainageChanged and combines these helpers there. Results and error
 * names go into the set-out model, whose notifier tells observers about a changed defined point.
 */
#include "CV_RoadSetoutMethod.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_GeneralRoutines.h"
#include "CV_Layer.h"
#include "CV_Crosssection.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GMP/LineC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <numbers>
#include <vector>

namespace CV
{
namespace
{
constexpr long CV_OK = 0;
constexpr double NORMAL_LENGTH = 1000.0;
constexpr long MSG_REFERENCE_SHIFT = 6627;
constexpr unsigned long TOK_REFERENCE_SHIFT = 401;
constexpr long BUTTONS_STOP_OR_GO_ON = 12;
constexpr long KEY_STOP = 4;

// Where the plane lines A-B and C-D meet, the lines extended as far as needed.
bool IntersectPlaneLines(const KRT::ValueC& oAx, const KRT::ValueC& oAy, const KRT::ValueC& oBx, const KRT::ValueC& oBy,
                         const KRT::ValueC& oCx, const KRT::ValueC& oCy, const KRT::ValueC& oDx, const KRT::ValueC& oDy,
                         KRT::ValueC& oX, KRT::ValueC& oY)
{
    // All eight coordinates must be valid before any is read as a number; one missing value means
    // there is no intersection.
    for (const KRT::ValueC* poValue : {&oAx, &oAy, &oBx, &oBy, &oCx, &oCy, &oDx, &oDy})
    {
        if (!poValue->IsValid())
        {
            return false;
        }
    }
    GMP::LineC oFirst;
    GMP::LineC oSecond;
    std::vector<GMP::CurveIntersectionS> vecCrossings;
    // The conditions run in order, since both lines must exist before they are intersected.
    // Parallel lines have no single crossing and count as failure. The outputs are written only on
    // success.
    if (oFirst.Create(GMP::Point3DC(oAx.GetDbl(), oAy.GetDbl()), GMP::Point3DC(oBx.GetDbl(), oBy.GetDbl())) != GMP::GMP_S_OK ||
        oSecond.Create(GMP::Point3DC(oCx.GetDbl(), oCy.GetDbl()), GMP::Point3DC(oDx.GetDbl(), oDy.GetDbl())) != GMP::GMP_S_OK ||
        oFirst.Intersect(oSecond, GMP::CurveC::eExtendEmbedded, vecCrossings) != GMP::GMP_S_OK || vecCrossings.empty())
    {
        return false;
    }
    oX = vecCrossings.front().oPoint.GetX();
    oY = vecCrossings.front().oPoint.GetY();
    return true;
}
} // namespace

RoadSetoutMethodI::RoadSetoutMethodI() = default;

RoadSetoutMethodI::~RoadSetoutMethodI() = default;

bool RoadSetoutMethodI::StartChainageChange(bool bReset, const ObjectWizardModelC* poTask, RoadDesignS& oDesign)
{
    if (GetSetoutModel() == nullptr || !GetRoadDesign(poTask, oDesign))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (bReset)
    {
        // The layer's lines and the method's own state are reset together, so neither keeps
        // results of the earlier chainage.
        oDesign.poLayer->ResetStringlines();
        ResetState();
    }
    return true;
}

long RoadSetoutMethodI::OnChainageChanged(bool)
{
    // The base has nothing to compute and reports success, which also lets TurnStakedSide finish
    // without an error.
    return CV_OK;
}

void RoadSetoutMethodI::ComputeActualValues()
{
}

bool RoadSetoutMethodI::ComputeNormalAtChainage(const KRT::StringlineC& oCentreline, const KRT::ChainageC& oChainage,
                                                GMP::RefCountPtrC<KRT::Compute3DResultC>& spPoint, GMP::LineC& oNormal)
{
    KRT::ValueC oDistance;
    spPoint.Release();
    // Turns the chainage into a distance and computes the point there. The state must be EXT_None,
    // so a point on an extension of the centreline is refused.
    if (!oCentreline.GetDistance(oChainage, oDistance) || !oCentreline.ComputePoint(oDistance, 0.0, 0.0, spPoint) ||
        !spPoint || spPoint->GetState() != KRT::EXT_None)
    {
        return false;
    }
    // The normal starts at the centreline point, a quarter turn from the line's direction, and is
    // 1000 long.
    const KRT::ValueC oDirection = spPoint->GetDirection(KRT::ALN_Horizontal) - KRT::ValueC(0.5 * std::numbers::pi);
    return oDirection.IsValid() && oNormal.Create(spPoint->GetBasePt(), oDirection.GetDbl(), NORMAL_LENGTH) == GMP::GMP_S_OK;
}

GMP::RefCountPtrC<CrossSectionNodeC> RoadSetoutMethodI::CrossNormal(SetoutModelC& oModel, RoadStringlineC& oLine,
                                                                    const GMP::LineC& oNormal, int nErrorItem)
{
    GMP::RefCountPtrC<CrossSectionNodeC> spNode;
    oLine.GetStationInfo(oNormal, spNode, false);
    // An undefined node is released, so the caller receives null and finds the name of the failing
    // line in nErrorItem.
    if (IsLineUndefined(GMP::RefCountPtrC<KRT::SectionNodeC>(spNode.Get()), true))
    {
        oModel.SetStr(nErrorItem, oLine.GetName());
        spNode.Release();
    }
    return spNode;
}

bool RoadSetoutMethodI::CheckLineInSection(SetoutModelC& oModel, const CrossSectionC& oSection, const RoadStringlineC& oLine,
                                           int nErrorItem)
{
    // Unlike CrossNormal, this looks the line up by id and source in a section already computed.
    const GMP::RefCountPtrC<KRT::SectionNodeC> spNode =
        FindSingleNode(oSection, ElementIdentityC(oLine.GetUniqueId(), oLine.GetSource()));
    if (spNode && !IsLineUndefined(spNode, true))
    {
        return true;
    }
    oModel.SetStr(nErrorItem, oLine.GetName());
    return false;
}

GMP::Point3DC RoadSetoutMethodI::PointAlongNormal(const GMP::LineC& oNormal, const KRT::ValueC& oDistance,
                                                  const char* pszCallText)
{
    GMP::Point3DC oPoint;
    // The extension mode lets the distance run past either end of the normal. On failure the
    // caller gets a default point.
    if (oNormal.ComputePointAlongCurve(oDistance.GetDbl(), 0.0, oPoint, GMP::LineC::eProjAlongCurve,
                                       GMP::LineC::eExtendEmbedded) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT(pszCallText);
        oPoint = GMP::Point3DC();
    }
    return oPoint;
}

void RoadSetoutMethodI::ApplyReferenceShift(SetoutModelC& oModel, KRT::ValueC& oRefOffset, KRT::ValueC& oRefHeight,
                                            const KRT::ValueC& oOtherOffset, const KRT::ValueC& oOtherHeight)
{
    if (!oModel.GetBool(MVI_ApplyRefShf) || !ComputeXSlopeAdjustedPoints())
    {
        return;
    }
    KRT::ValueC oOffset;
    KRT::ValueC oHeight;
    // The new reference is where the shift line meets the line through the reference and the other
    // point. With a shift line from (0, 1) to (10, 1), reference (2, 0) and other point (6, 4), it
    // becomes (3, 1).
    if (IntersectPlaneLines(oModel.GetDouble(MVI_RefShfHosBeg), oModel.GetDouble(MVI_RefShfVosBeg),
                            oModel.GetDouble(MVI_RefShfHosEnd), oModel.GetDouble(MVI_RefShfVosEnd), oRefOffset, oRefHeight,
                            oOtherOffset, oOtherHeight, oOffset, oHeight))
    {
        oRefOffset = oOffset;
        oRefHeight = oHeight;
        return;
    }
    GUI::MessageDialogC oBox(0);
    oBox.SetMessageId(0, MSG_REFERENCE_SHIFT);
    oBox.SetText(StringC(ODM::DbApplicationC::AT_Corvane, TOK_REFERENCE_SHIFT));
    oBox.SetButtons(BUTTONS_STOP_OR_GO_ON);
    // Without an intersection the reference stays as it was. Stopping also switches the shift off,
    // so the question does not return at the next computation.
    if (oBox.Run() == KEY_STOP)
    {
        oModel.SetBool(MVI_ApplyRefShf, false);
    }
}

void RoadSetoutMethodI::TurnStakedSide(SetoutModelC& oModel, bool bRight, bool bRecompute)
{
    oModel.SetBool(MVI_DefSidRgt, bRight);
    if (bRecompute && OnChainageChanged(false) != CV_OK)
    {
        UTL_ASSERT_TEXT("CV_OK == OnChainageChanged(false)");
        // The point in these items belongs to the side staked before, so it is cleared and
        // observers are told.
        for (const int nId : {MVI_DefEst, MVI_DefNor, MVI_DefHgt})
        {
            oModel.ResetItem(nId);
        }
        AnnounceDefinedPoint(oModel);
    }
}

void RoadSetoutMethodI::AnnounceDefinedPoint(SetoutModelC& oModel)
{
    // Observers are notified item by item, after the caller has changed all three, so they do not
    // see a half-changed point.
    for (const int nId : {MVI_DefEst, MVI_DefNor, MVI_DefHgt})
    {
        oModel.GetNotifier().Notify(nId, 0);
    }
}
GMP::RefCountPtrC<CrossSectionC> RoadSetoutMethodI::GetPlotSection(const SetoutModelC* poModel)
{
    const GMP::RefCountPtrC<CrossSectionC> spSection =
        poModel == nullptr ? GMP::RefCountPtrC<CrossSectionC>() : poModel->GetSelectedCrossSection();
    if (!spSection)
    {
        UTL_ASSERT_TEXT("false");
    }
    // Can be null even after the report, so callers have to test it.
    return spSection;
}

RoadSetoutMethodI::PlotPointS RoadSetoutMethodI::GetPlotPoint(const SetoutModelC& oModel, int nOffsetItem,
                                                              int nHeightItem)
{
    // Both values are actual minus reference item: an actual offset of 5.2 against 5.0 gives 0.2.
    return {oModel.GetDouble(MVI_ActHosPntCtl) - oModel.GetDouble(nOffsetItem),
            oModel.GetDouble(MVI_ActHgt) - oModel.GetDouble(nHeightItem)};
}
} // namespace CV
