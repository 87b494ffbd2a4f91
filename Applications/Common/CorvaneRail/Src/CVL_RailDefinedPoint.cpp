/*
 * Turns the coordinates held in the active setout model into a chainage and an offset from the
 * selected rail, and writes both back to that model. The point is projected onto the layer's track
 * line, and the foot of that projection supplies track chainage, offset and the normal. The offset
 * is then moved from the track to the rail, and the chainage is recomputed where the layer has a
 * chainage centreline. The results are written only after the last failure exit, so a failed run
 * stores none of them.
 */
#include "CVL_RailDefinedPoint.h"

#include "CVL_RailCalculations.h"
#include "CVL_RailConfig.h"
#include "CVL_RailConfigModel.h"
#include "CVL_RailDesignPoint.h"
#include "CVL_RailLayer.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CVL_SetoutMethod.h"
#include "CVL_TaskOWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_ModelManager.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutValueItems.h"
#include "GMP/LineC.h"
#include "UTL/Report.h"

#include <numbers>

namespace CVL
{
namespace
{
constexpr double NORMAL_LENGTH = 1000.0;
// The centreline needs no constant here: a selected rail that is neither left nor right gets no
// gauge correction.
constexpr int RAIL_Left = 0;
constexpr int RAIL_Right = 2;

// An invalid item becomes the library's undefined number instead of 0.0, which would be a real
// coordinate.
double Coordinate(const CV::SetoutModelC& oModel, int nItem)
{
    const KRT::ValueC oValue = oModel.GetDouble(nItem);
    return oValue.IsValid() ? oValue.GetDbl() : GMP::UNDEFINED_DOUBLE;
}

// The point's offset from the track made its offset from the selected rail's stringline
// where the normal crosses it; false where the normal misses the rail, and so without the
// rail's stringline (bMissing).
bool OffsetToRailLine(const TaskObjectWizardModelC& oTask, const GMP::LineC& oNormal, KRT::ValueC& oOffset, bool& bMissing)
{
    const GMP::RefCountPtrC<KRT::StringlineC> spLine = oTask.GetSelectedRailLine();
    auto* poRail = dynamic_cast<CV::RoadStringlineC*>(spLine.Get());
    // A missing line and a line of another type both end here. bMissing is only ever set to true,
    // so the caller must start it with false.
    if (poRail == nullptr)
    {
        bMissing = true;
        return false;
    }
    KRT::ValueC oRailOffset;
    KRT::ValueC oRailHeight;
    if (!RailDesignPointC::CrossRail(*poRail, oNormal, oRailOffset, oRailHeight))
    {
        return false;
    }
    // Both offsets are measured from the track, so their difference is the offset from the rail: a
    // point at -0.90 and a rail at -0.75 give -0.15.
    oOffset -= oRailOffset;
    return true;
}
} // namespace

long RailDefinedPointC::Compute()
{
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    const auto* poTask = dynamic_cast<const TaskObjectWizardModelC*>(poContainer->GetActiveObjectWizardModel());
    const auto* poConfig =
        dynamic_cast<const RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(RailConfigC::MODEL_RailConfiguration));
    auto* poModel = dynamic_cast<RailSetoutModelC*>(poContainer->GetActiveSetoutModel());
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poTask != nullptr)
    {
        poTask->GetSelectedLayer(spLayer);
    }
    const auto* poLayer = dynamic_cast<const RailLayerC*>(spLayer.Get());
    GMP::RefCountPtrC<KRT::StringlineC> spTrack;
    if (poLayer != nullptr)
    {
        poLayer->GetCentrelineStringline(spTrack);
    }
    const auto* poTrack = dynamic_cast<const CV::RoadStringlineC*>(spTrack.Get());
    // The layer needs no test of its own, because poTrack can only be set when poLayer is.
    if (poTask == nullptr || poConfig == nullptr || poModel == nullptr || poTrack == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RESULT_MissingObject;
    }
    const GMP::Point3DC oPoint(Coordinate(*poModel, CV::MVI_DefEst), Coordinate(*poModel, CV::MVI_DefNor),
                               Coordinate(*poModel, CV::MVI_DefHgt));
    KRT::InfoCollectionT oInfos;
    KRT::ProjectCollectionT oResults;
    poTrack->ProjectPointToCurve(oPoint, oInfos, oResults);
    // A point can have several projections onto a curve. The selection has to run before item 0 is
    // read below as the foot to use.
    if (m_oMethod.SelectProjectionResult(oInfos, oResults, nullptr) <= 0)
    {
        return RESULT_NotOnTrack;
    }
    GMP::RefCountPtrC<KRT::Project3DResultC> spFoot;
    KRT::ChainageC oTrackChainage;
    // A foot on the extension beyond the track's ends is refused, as is one whose distance gives
    // no chainage.
    if (!oResults.GetItem(0, spFoot) || !spFoot || spFoot->GetExtStatus(KRT::ALN_Horizontal) != KRT::EXT_None ||
        !poTrack->GetChainage(spFoot->GetDistance(KRT::ALN_Horizontal), oTrackChainage))
    {
        return RESULT_NotOnTrack;
    }
    KRT::ValueC oOffset = spFoot->GetOffset(KRT::ALN_Horizontal);
    GMP::LineC oNormal;
    // Turns the track direction by a quarter circle, in radians, to get the direction of the
    // normal: a track direction of pi/2 gives 0.
    const KRT::ValueC oDirection = spFoot->GetDirection(KRT::ALN_Horizontal) - KRT::ValueC(0.5 * std::numbers::pi);
    if (!oDirection.IsValid() || oNormal.Create(spFoot->GetBasePt(), oDirection.GetDbl(), NORMAL_LENGTH) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == oNormal.Create(spTrackClResult->GetBasePt(), "
                        "spTrackClResult->GetDirection(KRT::ALN_Horizontal).GetDbl() - (0.5 * CVT::CVT_PI), 1000.0)");
    }
    // Sorted rails have known lines, so the real rail position is used. Otherwise the nominal
    // gauge has to stand in for it.
    if (poLayer->HasFlags(RailLayerC::ST_RailsSorted))
    {
        bool bMissing = false;
        if (!OffsetToRailLine(*poTask, oNormal, oOffset, bMissing))
        {
            if (bMissing)
            {
                UTL_ASSERT_TEXT("false");
                return RESULT_MissingObject;
            }
            return RESULT_NotOnTrack;
        }
    }
    else
    {
        double dGauge = 0.0;
        if (!poConfig->GetItemVal(RailConfigModelC::MI_dNominalGauge, dGauge))
        {
            UTL_ASSERT_TEXT("pConfModel->GetItemVal(RailConfigModelC::MI_dNominalGauge,dNominalGauge)");
        }
        const int nRail = poTask->GetSelectedRail();
        // Rails are taken to lie half a gauge either side of the track, left being negative. With
        // a gauge of 1.5, a point at -0.90 is at -0.90 + 0.75 = -0.15 from the left rail and at
        // -0.90 - 0.75 = -1.65 from the right one.
        oOffset += KRT::ValueC(nRail == RAIL_Left ? 0.5 * dGauge : nRail == RAIL_Right ? -0.5 * dGauge : 0.0);
    }
    KRT::ChainageC oChainage = oTrackChainage;
    if (poLayer->HasFlags(RailLayerC::ST_ChainageCentreline))
    {
        bool bDirect = false;
        if (!poConfig->GetItemVal(RailConfigModelC::MI_bCalcDirectChainage, bDirect))
        {
            UTL_ASSERT_TEXT("pConfModel->GetItemVal(RailConfigModelC::MI_bCalcDirectChainage,bCalcDirectChainage)");
        }
        // The setting decides whether the point itself or its foot on the track is used for the
        // chainage. A failure code is handed on unchanged, so callers can also receive result
        // codes of RailCalculationsC.
        const long lResult = RailCalculationsC().ComputeChainage(bDirect ? oPoint : spFoot->GetBasePt(), oChainage);
        if (lResult != RailCalculationsC::RESULT_Ok)
        {
            return lResult;
        }
    }
    poModel->SetChainageNotify(CV::MVI_DefSta, oChainage);
    poModel->SetDoubleNotify(CV::MVI_DefHosPntStk, oOffset);
    poModel->SetLongNotify(MVI_OffsetType, 0);
    poModel->SetBool(CV::MVI_ApplyDefOff, true);
    // Runs after all values are stored, so a listener called from here reads a chainage and an
    // offset that belong together.
    for (const int nItem : {CV::MVI_DefSta, CV::MVI_DefHosPntStk, CV::MVI_ApplyDefOff})
    {
        poModel->GetNotifier().Notify(nItem, 0);
    }
    return RESULT_Ok;
}
} // namespace CVL
