/*
 * Collects free functions for panel titles, plane distances, chainage stepping, scaling,
 * auto-position settings and the choice among projection results. Settings are read again at each
 * call, so a changed one takes effect at the next call. Lengths pass through GetScaleFactor: the
 * Scale functions divide by the factor and the Unscale functions multiply by it, while a
 * configured working corridor and the chainage and offset limits of the auto-position settings are
 * returned already scaled. Where the configuration is missing, callers get a fallback such as a
 * factor of 1.0 or an empty title.
 */
#include "CV_ApiGeneralRoutines.h"

#include "ABL/SystemStateC.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_ControllerIds.h"
#include "CV_ModelManager.h"
#include "CV_PanelInfo.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadStringline.h"
#include "GUI/AppBaseC.h"
#include "GUI/BaseDialogC.h"
#include "GUI/ControllerC.h"
#include "KRT/Functions.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace CV
{
namespace
{
using RM = RoadConfigModelC;

// Used as the corridor when none is configured, so that callers get a valid number in that case
// too.
constexpr double NO_WORKING_CORRIDOR = 10000.0;
// A chainage this close behind a grid point counts as lying on it.
constexpr double GRID_TOLERANCE = 1e-6;

// Besides EXT_None, which passes in any case, one further status chosen by the caller counts as on
// the line.
bool IsOnLine(int nStatus, int nAccepted)
{
    return nStatus == KRT::EXT_None || nStatus == nAccepted;
}

// Each result the source can give as a new projection result, its horizontal offset the
// given offset with the sign reversed. True when the target holds some.
template <typename ResultT, typename OffsetT>
bool CopyWithOffsetReversed(const KRT::CollectionC<GMP::RefCountPtrC<ResultT>>& oSource, KRT::ProjectCollectionT& oTarget,
                            OffsetT fnOffset)
{
    // The target is emptied before the source is read, so the two must not be the same collection:
    // the source would be lost and the result empty.
    oTarget.Clear();
    for (size_t i = 0; i < oSource.GetItemCount(); ++i)
    {
        GMP::RefCountPtrC<ResultT> spSource;
        if (!oSource.GetItem(i, spSource) || !spSource)
        {
            continue;
        }
        // The sign is changed on a new object, so the source's results, which others may share,
        // keep their offsets.
        GMP::RefCountPtrC<KRT::Project3DResultC> spResult(new KRT::Project3DResultC(*spSource));
        for (int nPart = 0; nPart < KRT::Project3DResultC::PART_COUNT; ++nPart)
        {
            // Each part is reversed on its own: an offset of 2.5 becomes -2.5. It is read from the
            // source result, not from the copy.
            spResult->SetHorizontalOffset(-fnOffset(*spSource, nPart), nPart);
        }
        oTarget.AddItem(spResult);
    }
    return !oTarget.IsEmpty();
}
} // namespace

StringC GetPanelTitle(unsigned long ulPanelId)
{
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    PanelInfoC* poPanelInfo = poConfig == nullptr ? nullptr : poConfig->GetPanelInfo();
    if (poPanelInfo == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return StringC();
    }
    return poPanelInfo->GetTitle(ulPanelId);
}

void StoreDialogOnContinue(GUI::BaseDialogC* poDialog, long lExitCode)
{
    // Leaving the dialog with any other exit code stores nothing here.
    if (lExitCode == GUI::EC_KEY_CONT && poDialog != nullptr)
    {
        poDialog->StoreCtrls();
    }
}

// Both output pointers may be null. The distance is returned and, if asked for, written as well:
// from (0, 0) to (3, 4) both are 5.
double GetDistance2D(double dX1, double dY1, double dX2, double dY2, double* pdDirection, double* pdDistance)
{
    KRT::ValueC oDistance;
    KRT::ValueC oDirection;
    KRT::ComputeInverse(GMP::Point3DC(dX1, dY1), GMP::Point3DC(dX2, dY2), oDistance, oDirection);
    // Coinciding points have no direction; their distance is 0.
    const double dDistance = oDistance.IsValid() ? oDistance.GetDbl() : 0.0;
    if (pdDirection != nullptr)
    {
        *pdDirection = oDirection.GetDbl();
    }
    if (pdDistance != nullptr)
    {
        *pdDistance = dDistance;
    }
    return dDistance;
}

KRT::ValueC GetDistance2DValue(const KRT::ValueC& oX1, const KRT::ValueC& oY1, const KRT::ValueC& oX2,
                               const KRT::ValueC& oY2, KRT::ValueC* poDirection, KRT::ValueC* poDistance)
{
    // The outputs are made invalid first, so that a caller who passes an invalid coordinate
    // doesn't go on with values from an earlier call. For the same reason neither output may point
    // at one of the coordinates.
    for (KRT::ValueC* poOutput : {poDirection, poDistance})
    {
        if (poOutput != nullptr)
        {
            poOutput->SetInvalid();
        }
    }
    if (!oX1.IsValid() || !oY1.IsValid() || !oX2.IsValid() || !oY2.IsValid())
    {
        return KRT::ValueC();
    }
    double dDirection = GMP::UNDEFINED_DOUBLE;
    const KRT::ValueC oDistance(GetDistance2D(oX1.GetDbl(), oY1.GetDbl(), oX2.GetDbl(), oY2.GetDbl(), &dDirection));
    if (poDirection != nullptr)
    {
        *poDirection = KRT::ValueC(dDirection);
    }
    if (poDistance != nullptr)
    {
        *poDistance = oDistance;
    }
    return oDistance;
}

// Works in radians on angles from 0 to pi: 2.0 lies above pi/2 and becomes pi - 2.0, about 1.14,
// while 1.0 comes back as it is. An invalid value is returned unchanged after the check has
// reported it.
KRT::ValueC GetAcuteAngle(const KRT::ValueC& oValue)
{
    UTL_VERIFY(oValue.IsValid());
    if (oValue.IsValid() && oValue.GetDbl() > std::numbers::pi * 0.5)
    {
        return KRT::ValueC(std::numbers::pi - oValue.GetDbl());
    }
    return oValue;
}

double GetNextIncrementChainage(double dChainage, double dStart, double dIncrement)
{
    // Without an increment there is no grid to step along, and the division below would be by
    // zero.
    if (dIncrement == 0.0)
    {
        return dChainage;
    }
    // Counted in steps of the increment, the neighbouring grid point ahead is the floor
    // plus one, whichever way the increment points. A chainage within the tolerance of a
    // grid point counts as on it, so that stepping moves on to the next one. The count is
    // not truncated toward zero: that would step over the grid point just ahead before the
    // grid's start (from -25 to -10 past -20) and over the one just behind going back.
    const double dSteps = (dChainage - dStart + std::copysign(GRID_TOLERANCE, dIncrement)) / dIncrement;
    // With start 0 and increment 10, chainage 12 gives about 1.2 steps, floor 1, and so 20. With
    // increment -10 it gives about -1.2, floor -2, and so 10. From 20, which lies on the grid, the
    // two increments lead to 30 and 10.
    return dStart + (std::floor(dSteps) + 1.0) * dIncrement;
}

// The result is valid on each path, which is why the scaling functions below read it without a
// check. It differs from 1.0 only if the model can be read, scaling is switched on and a different
// factor is stored.
KRT::ValueC GetScaleFactor()
{
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    UTL_VERIFY(poConfig);
    // Scaling belongs to one application type; under any other the model isn't even looked up.
    if (poConfig != nullptr && poConfig->GetApplType() != ODM::DbApplicationC::AT_Corvane)
    {
        return KRT::ValueC(1.0);
    }
    auto* poRoadCfgModel = dynamic_cast<RoadConfigModelC*>(ModelManagerC::Instance()->GetModel(MODEL_RoadConfig));
    if (poRoadCfgModel == nullptr)
    {
        return KRT::ValueC(1.0);
    }
    bool bApplyScaleFactor = false;
    if (!poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bApplyScaleFactor, bApplyScaleFactor))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bApplyScaleFactor,bApplyScaleFactor)");
        return KRT::ValueC(1.0);
    }
    if (!bApplyScaleFactor)
    {
        return KRT::ValueC(1.0);
    }
    double dScaleFactor = 1.0;
    if (!poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dScaleFactor, dScaleFactor))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dScaleFactor,dScaleFactor)");
        return KRT::ValueC(1.0);
    }
    return KRT::ValueC(dScaleFactor);
}

// With a factor of 0.5 a length of 10 becomes 20, and UnscaleDistance turns 20 back into 10. An
// invalid value passes through, and a factor of exactly 1.0 skips the division, so the value stays
// free of rounding.
KRT::ValueC ScaleDistance(const KRT::ValueC& oValue)
{
    const KRT::ValueC oFactor = GetScaleFactor();
    return oValue.IsValid() && oFactor.GetDbl() != 1.0 ? oValue / oFactor : oValue;
}

KRT::ValueC UnscaleDistance(const KRT::ValueC& oValue)
{
    const KRT::ValueC oFactor = GetScaleFactor();
    return oValue.IsValid() && oFactor.GetDbl() != 1.0 ? oValue * oFactor : oValue;
}

// Only the stretch from the reference is scaled, so the reference chainage itself stays put. With
// reference 100 and factor 0.5, chainage 110 becomes 100 + 10 / 0.5 = 120. If either value is
// invalid, the chainage is returned unscaled.
KRT::ValueC ScaleChainage(const KRT::ValueC& oChainage, const KRT::ValueC& oReference)
{
    const KRT::ValueC oFactor = GetScaleFactor();
    if (!oChainage.IsValid() || !oReference.IsValid() || oFactor.GetDbl() == 1.0)
    {
        return oChainage;
    }
    return oReference + (oChainage - oReference) / oFactor;
}

// Undoes ScaleChainage only with the same reference and factor: 120 with reference 100 and factor
// 0.5 gives 100 + 20 * 0.5 = 110.
KRT::ValueC UnscaleChainage(const KRT::ValueC& oChainage, const KRT::ValueC& oReference)
{
    const KRT::ValueC oFactor = GetScaleFactor();
    if (!oChainage.IsValid() || !oReference.IsValid() || oFactor.GetDbl() == 1.0)
    {
        return oChainage;
    }
    return oReference + (oChainage - oReference) * oFactor;
}

KRT::ValueC GetWorkingCorridor()
{
    RoadConfigModelC* poRoadCfgModel = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    if (poRoadCfgModel == nullptr || poRoadCfgModel->IsItemEmpty(RoadConfigModelC::MI_dWorkingCorridor))
    {
        // The fallback is returned as it is, whereas a configured corridor is divided by the scale
        // factor below.
        return KRT::ValueC(NO_WORKING_CORRIDOR);
    }
    double dWorkingCorridor = NO_WORKING_CORRIDOR;
    if (!poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dWorkingCorridor, dWorkingCorridor))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dWorkingCorridor,dWorkingCorridor)");
    }
    return ScaleDistance(KRT::ValueC(dWorkingCorridor));
}

// Each setting is read on its own, so one that can't be read is reported without keeping the later
// ones from being filled in. Without a configuration model the default-constructed settings are
// returned.
AutoPositInfoC GetAutoPositionInfo()
{
    AutoPositInfoC vPositInfo;
    RoadConfigModelC* poRoadCfgModel = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    if (poRoadCfgModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return vPositInfo;
    }
    // Serves as the buffer for three settings held as short; each is copied to its long member
    // only after a successful read, so no value carries over from one setting to the next.
    short nValue = 0;
    if (poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nAutoPositionType, nValue))
    {
        vPositInfo.m_lAutoPositType = nValue;
    }
    else
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nAutoPositionType ,nValue)");
    }
    if (!poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dAutoPositLimit, vPositInfo.m_dPositTol))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dAutoPositLimit ,vPositInfo.m_dPositTol)");
    }
    if (!poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dAutoPositHgtLimit, vPositInfo.m_dHeightTol))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dAutoPositHgtLimit ,vPositInfo.m_dHeightTol)");
    }
    if (!poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dAutoPositChainLimit, vPositInfo.m_dChainageTol))
    {
        UTL_ASSERT_TEXT(
            "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dAutoPositChainLimit ,vPositInfo.m_dChainageTol)");
    }
    // Chainage and offset limits are scaled, so they compare with scaled lengths; the position and
    // height limits are handed on as read.
    vPositInfo.m_dChainageTol = ScaleDistance(KRT::ValueC(vPositInfo.m_dChainageTol)).GetDbl();
    if (!poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dAutoPositOffsetLimit, vPositInfo.m_dOffsetTol))
    {
        UTL_ASSERT_TEXT(
            "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dAutoPositOffsetLimit ,vPositInfo.m_dOffsetTol)");
    }
    vPositInfo.m_dOffsetTol = ScaleDistance(KRT::ValueC(vPositInfo.m_dOffsetTol)).GetDbl();
    if (poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nAutoPositLayerOn, nValue))
    {
        vPositInfo.m_lLaserState = nValue;
    }
    else
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nAutoPositLayerOn ,nValue)");
    }
    if (poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nAutoPositIterationsMax, nValue))
    {
        vPositInfo.m_lMaxIterations = nValue;
    }
    else
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nAutoPositIterationsMax ,nValue)");
    }
    return vPositInfo;
}

// Stricter than the stringline variant below: any horizontal status other than EXT_None makes the
// line undefined. The height and the vertical status count only if bVertical is set, so a node
// without a height can still be defined in plan.
bool IsLineUndefined(const GMP::RefCountPtrC<KRT::SectionNodeC>& spNode, bool bVertical)
{
    if (!spNode || !spNode->GetOffset().IsValid() || spNode->GetExtStatus(KRT::ALN_Horizontal) != KRT::EXT_None)
    {
        return true;
    }
    return bVertical && (!spNode->GetHeight().IsValid() || spNode->GetExtStatus(KRT::ALN_Vertical) != KRT::EXT_None);
}

// A node outside the line's normal range still counts as defined if its status equals the
// stringline's own range state, taken separately for horizontal and vertical. A null stringline
// makes the line undefined.
bool IsLineUndefinedForStringline(const GMP::RefCountPtrC<KRT::SectionNodeC>& spNode,
                                  const RoadStringlineC* poStringline, bool bVertical)
{
    if (poStringline == nullptr || !spNode || !spNode->GetOffset().IsValid() ||
        !IsOnLine(spNode->GetExtStatus(KRT::ALN_Horizontal), poStringline->GetHzRangeState()))
    {
        return true;
    }
    return bVertical && (!spNode->GetHeight().IsValid() ||
                         !IsOnLine(spNode->GetExtStatus(KRT::ALN_Vertical), poStringline->GetVtRangeState()));
}

// Reduces both collections to the one pair that fits best and returns how many pairs remain, 0 or
// 1. With a valid reference the horizontal distance closest to it wins, whatever the extension
// status; otherwise the smallest horizontal offset wins, with results on the alignment or in a gap
// going before those on an extension.
int SelectNearestProjection(KRT::InfoCollectionT& oPolyline3DInfoCollection, KRT::ProjectCollectionT& oResultCollection,
                            const KRT::ValueC* poReference)
{
    const size_t iInfoCount = oPolyline3DInfoCollection.GetItemCount();
    const size_t iResultCount = oResultCollection.GetItemCount();
    if (iInfoCount != iResultCount)
    {
        // Entries belong together by index, so with different counts no pairing can be relied on
        // and both collections are emptied.
        UTL_ASSERT_TEXT("iInfoCount == iResultCount");
        oPolyline3DInfoCollection.Clear();
        oResultCollection.Clear();
        return 0;
    }
    if (iResultCount < 2)
    {
        return static_cast<int>(iResultCount);
    }
    const bool bReference = poReference != nullptr && poReference->IsValid();
    KRT::ValueC oBest;
    // Stays 0 if no candidate has a usable value, so the first pair is kept then.
    size_t iResultIndex = 0;
    bool bOnAlignment = false;
    for (size_t i = 0; i < iResultCount; ++i)
    {
        GMP::RefCountPtrC<KRT::Project3DResultC> spCandidate;
        if (!oResultCollection.GetItem(i, spCandidate) || !spCandidate)
        {
            continue;
        }
        if (bReference)
        {
            const KRT::ValueC oCandidate = spCandidate->GetDistance(KRT::ALN_Horizontal);
            // With a reference of 100, distances 90 and 104 differ by 10 and 4, so 104 wins. On a
            // tie the earlier candidate stays, as the comparison is strict.
            if (oCandidate.IsValid() && (!oBest.IsValid() || (oCandidate - *poReference).Abs() < (oBest - *poReference).Abs()))
            {
                oBest = oCandidate;
                iResultIndex = i;
            }
            continue;
        }
        const KRT::ValueC oCandidate = spCandidate->GetOffset(KRT::ALN_Horizontal);
        if (!oCandidate.IsValid())
        {
            continue;
        }
        const bool bNearer = !oBest.IsValid() || oCandidate.Abs() < oBest.Abs();
        switch (spCandidate->GetExtStatus(KRT::ALN_Horizontal))
        {
        case KRT::EXT_Before:
        case KRT::EXT_After:
            // An extension result counts only until one on the alignment or in a gap has been
            // found.
            if (!bOnAlignment && bNearer)
            {
                oBest = oCandidate;
                iResultIndex = i;
            }
            break;
        case KRT::EXT_None:
        case KRT::EXT_InGap:
            // The first such result replaces an extension result even if it lies farther away:
            // offset 0.5 before the start loses to offset 3.0 on the alignment. After that only a
            // smaller offset wins.
            if (!bOnAlignment || bNearer)
            {
                oBest = oCandidate;
                iResultIndex = i;
                bOnAlignment = true;
            }
            break;
        default: break;
        }
    }
    // The chosen pair is held by these pointers before the collections are cleared, which keeps
    // both objects alive until they are added back.
    GMP::RefCountPtrC<KRT::Project3DResultC> spResult;
    GMP::RefCountPtrC<KRT::Polyline3DInfoI> spPolyline3DInfo;
    UTL_VERIFY(oResultCollection.GetItem(iResultIndex, spResult));
    UTL_VERIFY(oPolyline3DInfoCollection.GetItem(iResultIndex, spPolyline3DInfo));
    oResultCollection.Clear();
    oPolyline3DInfoCollection.Clear();
    oResultCollection.AddItem(spResult);
    oPolyline3DInfoCollection.AddItem(spPolyline3DInfo);
    UTL_VERIFY(oPolyline3DInfoCollection.GetItemCount() == oResultCollection.GetItemCount());
    return 1;
}

// Turns crossings into projection results with the offset's sign reversed for each part. Null
// entries are dropped, so the target can hold fewer items than the source; false means that it
// holds none.
bool GetProjectResultCollection(const KRT::IntersectCollectionT& oIntersections, KRT::ProjectCollectionT& oResults)
{
    return CopyWithOffsetReversed(oIntersections, oResults,
                                  [](const KRT::Intersect3DResultC& oCrossing, int nPart) { return oCrossing.GetOffset(nPart); });
}

// Source and target must be two different collections, since the target is cleared first.
bool CopyProjectionResultsMirrored(const KRT::ProjectCollectionT& oSource, KRT::ProjectCollectionT& oTarget)
{
    return CopyWithOffsetReversed(oSource, oTarget, [](const KRT::Project3DResultC& oResult, int nPart) {
        return oResult.GetOffset(KRT::ALN_Horizontal, nPart);
    });
}

bool QuerySystemState(int nQuery)
{
    const ABL::SystemStateC* poSystemState = ABL::SystemStateC::Instance();
    if (poSystemState == nullptr)
    {
        UTL_ASSERT_TEXT("systemState!=NULL");
        return false;
    }
    return poSystemState->IsMeasSysActive(nQuery);
}

void OpenConfigurationScreen(GUI::ControllerC& oController)
{
    // A configuration controller that is already there is left alone, so a repeated call doesn't
    // add a second one under the same id.
    if (oController.GetController(CTL_ID_CONFIGURATION) != nullptr)
    {
        return;
    }
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The controller has to be added before it can be made active, because activation finds it by
    // its id.
    UTL_VERIFY(oController.AddController(CTL_ID_CONFIGURATION, poConfig->CreateConfigurationController()));
    UTL_VERIFY(oController.SetActiveController(CTL_ID_CONFIGURATION, true));
}
} // namespace CV
