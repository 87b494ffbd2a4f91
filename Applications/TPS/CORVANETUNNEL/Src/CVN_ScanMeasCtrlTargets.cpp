// The profile scan's targets: where the telescope may sight, the spacing in force, the
// targets of a profile from its design section and the profiles between the limits.
#include "CVN_ScanMeasCtrl.h"

#include "CVN_ActiveModels.h"
#include "CVN_AngularLimitsModel.h"
#include "CVN_AngularSector.h"
#include "CVN_ComputeAnglesToPoint.h"
#include "CVN_Layer.h"
#include "CVN_MsgDef.h"
#include "CVN_ScanModel.h"
#include "CVN_ScanPhysicalLimits.h"
#include "CVN_ScanProfileMethod.h"
#include "CVN_ScannigKSController.h"
#include "CVN_TunnelCalc.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelData.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutValueItems.h"
#include "CV_TpsInformation.h"
#include "TPI/MeasDataC.h"
#include "TPI/SensorC.h"
#include "MAT/Angle.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace CVN
{
namespace
{
constexpr int MVI_ScanChainage = 303;
constexpr int MVI_ScanCurrentChainage = 304;
constexpr int MVI_ScanBackChainage = 305;
constexpr int MVI_ScanFwdChainage = 306;
constexpr int MVI_ScanBackInterval = 309;
constexpr int MVI_ScanFwdInterval = 312;
constexpr int MVI_ScanProfileCount = 314;
constexpr int MVI_ScanProfileAzimuth = 315;
constexpr int MVI_ScanLastDistance = 319;
constexpr int MVI_ScanCentreOffset = 316;
constexpr int MVI_ScanCentreHeight = 317;
constexpr int MVI_ScanUseTempInterval = 344;
constexpr int MVI_ScanTempInterval = 345;
constexpr long SCANTASK_AngularLimits = 1;
constexpr long MSG_NoScanChainage = 7014;
constexpr long MSG_BackChainageMissing = 7021;
constexpr long MSG_FwdChainageMissing = 7022;
constexpr long MSG_BackIntervalMissing = 7023;
constexpr long MSG_FwdIntervalMissing = 7024;
// 0.003 gon in radians, about 0.000047. It widens the end of a sector when an angle is looked up,
// and twice this value is used to step clear of an end.
constexpr double SECTOR_EndTolerance = 0.003 * std::numbers::pi / 200.0;
// Spacing used when the task is of an unhandled kind or when no sector applies to the angle.
constexpr double DEFAULT_Interval = 0.1;
// Spacing along the outline until the first computed point supplies the interval in force.
constexpr double FIRST_Spacing = 0.1;
// A stretch between two list points of this length or less ends the walk along the profile.
constexpr double SHORTEST_Segment = 0.001;
constexpr double CHAINAGE_Tolerance = 1e-9;
constexpr double BEARING_Reach = 10.0;
// Radius of the substitute profile used when there is no design. It also turns a spacing into an
// angle step there, so the spacing holds at this distance from the centre.
constexpr double CIRCLE_Radius = 10.0;
// Points measured at this slope distance or nearer do not become targets.
constexpr double SHORTEST_Distance = 0.15;
constexpr long MSG_JoinTargets = 7015;
constexpr long ANSWER_Yes = 4;

// The surveyor's answer.
long ShowMessage(long lNumber)
{
    return MsgDefC(lNumber, ODM::DbApplicationC::AT_Corvane, StringC(), StringC()).Show();
}

double Normalize(double dAngle)
{
    return AngularLimitsModelC::NormalizeAngle(dAngle);
}

// The zenith reading at which the instrument at the centre sees a point of the profile
// plane: face I towards positive offsets, face II towards negative ones.
double ZenithTo(double dX, double dY, double dCentreX, double dCentreY)
{
    // The horizontal difference is the first argument, so the angle counts from straight up. With
    // the centre at (0, 1.5), the point (2, 1.5) gives pi/2, the point (0, 4.5) gives 0, and (-2,
    // 1.5) gives -pi/2 before AdjustAngle.
    return MAT::AdjustAngle(std::atan2(dX - dCentreX, dY - dCentreY));
}

short ProfileType()
{
    const TunnelConfigModelC* poConfig = ActiveTunnelConfig();
    return poConfig == nullptr ? 0
                               : ReadShortItem(*poConfig, TunnelConfigModelC::MI_nTunnelProfileType,
                                               "pCnfModel->GetItemVal(TunnelConfigModelC::MI_nTunnelProfileType,nTunnelProfileType)");
}

// The layer is returned as a plain pointer, while spLayer holds the reference to it. The caller
// has to keep spLayer alive as long as it uses the result. Null means no active task or a selected
// layer of another type.
TunnelLayerC* SelectedTunnelLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer)
{
    TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    if (poTask == nullptr)
    {
        return nullptr;
    }
    poTask->GetSelectedLayer(spLayer);
    return dynamic_cast<TunnelLayerC*>(spLayer.Get());
}
} // namespace

// Angle that covers dSpacing at right angles to the sight at dDistance. A spacing of 0.1 at a
// distance of 5 gives atan(0.02), about 0.02 rad. Without a usable distance, 6.0 is assumed, which
// gives about 0.0167 rad and avoids a division by zero.
double ScanMeasCtrlC::ComputeAngleStep(double dDistance, double dSpacing)
{
    constexpr double ASSUMED_Distance = 6.0;
    return std::atan(dSpacing / (dDistance < 0.0001 ? ASSUMED_Distance : dDistance));
}

bool ScanMeasCtrlC::FindAngularLimit(double dV, AngularSectorC& oSector, bool& bNearest)
{
    bNearest = false;
    ScanModelC* poModel = GetScanModel();
    const AngularLimitsModelC* poLimits = poModel != nullptr ? poModel->GetAngularLimitsModel() : nullptr;
    if (poLimits == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const double dAngle = Normalize(dV);
    bool bFound = false;
    const AngularSectorC* poCandidate = nullptr;
    double dBestGap = 0.0;
    for (const AngularSectorC& oEach : poLimits->GetSectors())
    {
        const double dStart = Normalize(oEach.m_dAngleStart);
        const double dEnd = Normalize(oEach.m_dAngleEnd);
        // Remembers the sector whose start comes next in sweep direction, which is the one with
        // the smallest gap below the angle. It is used only if no sector contains the angle.
        if (dAngle > dStart && (poCandidate == nullptr || dAngle - dStart < dBestGap))
        {
            poCandidate = &oEach;
            dBestGap = dAngle - dStart;
        }
        const bool bContains = (dEnd <= dAngle && dAngle <= dStart) || std::fabs(dAngle - dEnd) <= SECTOR_EndTolerance;
        if (!bContains)
        {
            continue;
        }
        // An inactive sector blocks its whole range, so it wins at once over active sectors that
        // overlap it.
        if (!oEach.m_bActive)
        {
            oSector = oEach;
            return true;
        }
        // Where active sectors overlap, the densest spacing applies. bFound is tested first
        // because oSector holds no sector of this search before the first hit.
        if (!bFound || oEach.m_dDistIncrement < oSector.m_dDistIncrement)
        {
            oSector = oEach;
            bFound = true;
        }
    }
    // If the sector coming next is inactive, nothing is found; no search is made for an active one
    // behind it.
    if (!bFound && poCandidate != nullptr && poCandidate->m_bActive)
    {
        oSector = *poCandidate;
        bNearest = true;
        bFound = true;
    }
    return bFound;
}

// Tells whether a point of the profile plane must not be sighted, and hands back its zenith in dV.
// dV is set before the limits are tested, so a caller can look up the spacing at a rejected point
// too. bIgnoreGap leaves out the test of the zenith gap; the target planning below uses it that
// way.
bool ScanMeasCtrlC::IsTargetOutsideLimits(double dX, double dY, double dCentreX, double dCentreY, double& dV,
                                          bool bIgnoreGap)
{
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    if (poTask == nullptr || GetScanModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    dV = ZenithTo(dX, dY, dCentreX, dCentreY);
    const TunnelTaskDataS& oTask = poTask->GetTunnelTask();
    if (oTask.bScanHandleOn && !bIgnoreGap)
    {
        const double dAngle = Normalize(dV);
        if (Normalize(ScanPhysicalLimitsC::GetZenithGapEnd()) < dAngle &&
            dAngle < Normalize(ScanPhysicalLimitsC::GetZenithGapStart()))
        {
            return true;
        }
    }
    if (oTask.lScanTask == SCANTASK_AngularLimits)
    {
        AngularSectorC oSector;
        bool bNearest = false;
        // A sector that is merely the nearest one does not contain the target, so it counts as
        // outside, just as an inactive sector does.
        return !FindAngularLimit(dV, oSector, bNearest) || !oSector.m_bActive || bNearest;
    }
    return false;
}

// Spacing in force at a zenith. The temporary interval overrides the task and the sectors. For
// angular limits the sector's own increment is taken, even when that sector is only the nearest
// one. The result can be zero, for instance when a model is missing, so loops that advance by it
// must test it first.
double ScanMeasCtrlC::GetScanInterval(double dV)
{
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    ScanModelC* poModel = GetScanModel();
    if (poTask == nullptr || poModel == nullptr || poModel->GetAngularLimitsModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0.0;
    }
    if (poModel->GetBool(MVI_ScanUseTempInterval))
    {
        return poModel->GetDouble(MVI_ScanTempInterval).GetDbl();
    }
    switch (poTask->GetTunnelTask().lScanTask)
    {
    case 0: return poTask->GetTunnelTask().dScanInterval;
    case SCANTASK_AngularLimits:
    {
        AngularSectorC oSector;
        bool bNearest = false;
        if (FindAngularLimit(dV, oSector, bNearest))
        {
            return oSector.m_dDistIncrement;
        }
        return DEFAULT_Interval;
    }
    default: return DEFAULT_Interval;
    }
}

// Compares the reading as it is, without normalising it. A reading equal to the start zenith, or
// to the gap start when the handle is on, still counts as measurable.
bool ScanMeasCtrlC::IsZenithMeasurable(double dV)
{
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const ScanPhysicalLimitsC oLimits;
    if (dV > oLimits.GetStartZenith())
    {
        return false;
    }
    return !(poTask->GetTunnelTask().bScanHandleOn && dV < ScanPhysicalLimitsC::GetZenithGapStart());
}

// Moves a zenith that lies strictly inside the gap to just beyond the gap's end in sweep
// direction, and returns true only if it moved it. Without the handle there is no gap to avoid and
// dV stays as it is.
bool ScanMeasCtrlC::ClampZenithOutOfGap(double& dV)
{
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    ScanModelC* poModel = GetScanModel();
    if (poTask == nullptr || poModel == nullptr || poModel->GetAngularLimitsModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!poTask->GetTunnelTask().bScanHandleOn)
    {
        return false;
    }
    const double dGapStart = Normalize(ScanPhysicalLimitsC::GetZenithGapStart());
    const double dGapEnd = Normalize(ScanPhysicalLimitsC::GetZenithGapEnd());
    const double dAngle = Normalize(dV);
    if (dGapEnd < dAngle && dAngle < dGapStart)
    {
        dV = MAT::AdjustAngle(dGapEnd - 2.0 * SECTOR_EndTolerance);
        return true;
    }
    return false;
}

// Walks from oFrom along the straight stretches between list points until dSpacing is used up. The
// list's current point is the first vertex ahead, and the walk moves the list's position. With a
// spacing of 0.5 from (0, 0) and vertices (0.3, 0), (0.3, 1) and at least one more, the first
// stretch uses 0.3 and the target lies 0.2 into the second, at (0.3, 0.2).
bool ScanMeasCtrlC::FindNextTargetOnProfile(double dSpacing, const ScanProfilePointC& oFrom, ScanProfilePointC& oTarget)
{
    ScanModelC* poModel = GetScanModel();
    MeasPointsIteratorC* poList = poModel != nullptr ? poModel->GetMeasPointsIterator() : nullptr;
    if (poList == nullptr || poModel->GetAngularLimitsModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Written as a negation so that an undefined number that compares false is refused along with
    // zero and negative spacings.
    if (!(dSpacing > 0.0) || poList->GetCount() < 2 || poList->IsAtBegin() || poList->IsAtLast())
    {
        return false;
    }
    const double dCentreX = poModel->GetDouble(MVI_ScanCentreOffset).GetDbl();
    const double dCentreY = poModel->GetDouble(MVI_ScanCentreHeight).GetDbl();
    ScanProfilePointC oA = oFrom;
    double dLeft = dSpacing;
    do
    {
        const ScanProfilePointC oB = poList->GetCurrent();
        const double dLength = std::hypot(oB.dX - oA.dX, oB.dY - oA.dY);
        if (dLength <= SHORTEST_Segment)
        {
            return false;
        }
        if (dLeft <= dLength)
        {
            // Copying oB carries over the other data of the list point; only the two coordinates
            // are interpolated.
            ScanProfilePointC oPoint = oB;
            oPoint.dX = oA.dX + (oB.dX - oA.dX) * dLeft / dLength;
            oPoint.dY = oA.dY + (oB.dY - oA.dY) * dLeft / dLength;
            double dV = 0.0;
            if (!IsTargetOutsideLimits(oPoint.dX, oPoint.dY, dCentreX, dCentreY, dV, true))
            {
                // Steps back so that the list does not stay on the vertex ahead of the new target.
                poList->Prev();
                oTarget = oPoint;
                return true;
            }
        }
        else
        {
            // Only a stretch shorter than the remainder is deducted. After a target outside the
            // limits dLeft stays unchanged, and the next attempt lies that far beyond the vertex.
            dLeft -= dLength;
        }
        oA = oB;
        poList->Next();
    } while (!poList->IsAtLast());
    return false;
}

// Checks the chainages and intervals before a scan and shows a message for the first thing
// missing. The limits must be given both or not at all. No limits, or two equal ones, mean a
// single profile, which needs no interval.
bool ScanMeasCtrlC::CheckScanDefinition()
{
    ScanModelC* poModel = GetScanModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const KRT::ChainageC oScan = poModel->GetChainage(MVI_ScanChainage);
    const KRT::ChainageC oBack = poModel->GetChainage(MVI_ScanBackChainage);
    const KRT::ChainageC oFwd = poModel->GetChainage(MVI_ScanFwdChainage);
    if (!oScan.IsValid())
    {
        ShowMessage(MSG_NoScanChainage);
        return false;
    }
    if (oBack.IsValid() != oFwd.IsValid())
    {
        ShowMessage(oBack.IsValid() ? MSG_FwdChainageMissing : MSG_BackChainageMissing);
        return false;
    }
    if (!oBack.IsValid() || std::fabs(oBack.GetDbl() - oFwd.GetDbl()) < CHAINAGE_Tolerance)
    {
        return true;
    }
    const double dScan = oScan.GetDbl();
    // Each side of the scan chainage needs its interval only if a limit lies there. With the scan
    // at 100 and limits 90 and 120 both are required; with limits 100 and 120 only the forward
    // one. Both limits are tested on each side because they may be given in either order.
    const bool bBehind = oBack.GetDbl() < dScan || oFwd.GetDbl() < dScan;
    const bool bAhead = oBack.GetDbl() > dScan || oFwd.GetDbl() > dScan;
    if (bBehind && !poModel->GetDouble(MVI_ScanBackInterval).IsValid())
    {
        ShowMessage(MSG_BackIntervalMissing);
        return false;
    }
    if (bAhead && !poModel->GetDouble(MVI_ScanFwdInterval).IsValid())
    {
        ShowMessage(MSG_FwdIntervalMissing);
        return false;
    }
    return true;
}

// Decides whether the profile has to be scanned without planned targets. A scan that already has
// targets never needs it, and a missing or empty design section always does. Otherwise the profile
// type decides.
bool ScanMeasCtrlC::IsFreeScanRequired()
{
    ScanModelC* poModel = GetScanModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    const TunnelLayerC* poLayer = SelectedTunnelLayer(spLayer);
    if (poModel == nullptr || poLayer == nullptr || ActiveTunnelConfig() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (poModel->HasState(ScanModelC::SCAN_TargetProfile))
    {
        return false;
    }
    const GMP::RefCountPtrC<CV::CrossSectionC> spSection = poModel->GetCrossSection();
    if (!spSection || !poLayer->HasProfiles() || spSection->IsEmpty())
    {
        return true;
    }
    switch (ProfileType())
    {
    case 0:
        // Type 0 can use the design only when both limits are given.
        return !(poModel->GetChainage(MVI_ScanBackChainage).IsValid() && poModel->GetChainage(MVI_ScanFwdChainage).IsValid());
    case 1: return false;
    default: return true;
    }
}

// Fills the target list from the design section: first the points where the sector bounds meet the
// outline, then points along the outline at the spacing in force. On success the scan state
// changes from free to target profile.
bool ScanMeasCtrlC::CreateStationProfileFromXSection()
{
    const TunnelConfigModelC* poConfig = ActiveTunnelConfig();
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    auto* poMethod = dynamic_cast<ScanProfileMethodC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutMethod());
    ScanModelC* poModel = GetScanModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    const TunnelLayerC* poLayer = SelectedTunnelLayer(spLayer);
    MeasPointsIteratorC* poList = poModel != nullptr ? poModel->GetMeasPointsIterator() : nullptr;
    const AngularLimitsModelC* poLimits = poModel != nullptr ? poModel->GetAngularLimitsModel() : nullptr;
    if (poConfig == nullptr || poTask == nullptr || poMethod == nullptr || poLayer == nullptr || poList == nullptr ||
        poLimits == nullptr || !poLayer->HasProfiles())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The design section of the profile to plan, as the method computes it for its chainage.
    poMethod->OnChainageChanged(true);
    // Has to be read after OnChainageChanged, which brings the section to the chainage being
    // planned.
    const TunnelCalcC::SectionPtrT spSection = poModel->GetCrossSection();
    const GMP::RefCountPtrC<GMP::PolycurveC> spCurve = spSection && !spSection->IsEmpty()
                                                            ? TunnelCalcC::GetProfileCurve(*spSection)
                                                            : GMP::RefCountPtrC<GMP::PolycurveC>();
    if (!spCurve)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const TunnelCalcC oCalc(poModel->GetDouble(MVI_DesignRotation));
    const KRT::ValueC oCentreX = poModel->GetDouble(MVI_ScanCentreOffset);
    const KRT::ValueC oCentreY = poModel->GetDouble(MVI_ScanCentreHeight);
    const KRT::ChainageC oChainage = poModel->GetChainage(CV::MVI_DefSta);
    poList->Clear();
    if (poTask->GetTunnelTask().lScanTask == SCANTASK_AngularLimits)
    {
        for (const AngularSectorC& oSector : poLimits->GetSectors())
        {
            for (const double dZenith : {oSector.m_dAngleStart, oSector.m_dAngleEnd})
            {
                std::vector<GMP::Point3DC> vecPoints;
                // A zenith counts from straight up and the ray direction from the horizontal,
                // hence pi/2 minus the zenith. A zenith of pi/2 becomes direction 0, a horizontal
                // ray.
                const KRT::ValueC oDirection(MAT::AdjustAngle(std::numbers::pi / 2.0 - dZenith));
                oCalc.IntersectRayWithProfile(spSection, oCentreX, oCentreY, oDirection, vecPoints);
                for (const GMP::Point3DC& oPoint : vecPoints)
                {
                    poList->AddPoint(oChainage, KRT::ValueC(oPoint.GetX()), KRT::ValueC(oPoint.GetY()));
                }
            }
        }
    }
    const double dLength = spCurve->GetLength();
    const bool bForward = ReadShortItem(*poConfig, TunnelConfigModelC::MI_nProfileDirectionType,
                                        "pCnfModel->GetItemVal(TunnelConfigModelC::MI_nProfileDirectionType,nValue)") != 0;
    // The profile the task shifts is the one scanned: its targets lie on the shifted outline.
    const KRT::ValueC oShift(poMethod->GetTunnelShift(oChainage));
    // The outline is followed from its start or from its end, depending on the configured
    // direction.
    double dAlong = bForward ? 0.0 : dLength;
    double dSpacing = FIRST_Spacing;
    while (dAlong <= dLength)
    {
        double dX = 0.0;
        double dY = 0.0;
        if (oCalc.ComputePointAlongProfile(spSection, KRT::ValueC(dAlong), oShift, dX, dY) == TunnelCalcC::TC_Ok)
        {
            double dV = 0.0;
            if (!IsTargetOutsideLimits(dX, dY, oCentreX.GetDbl(), oCentreY.GetDbl(), dV, true))
            {
                poList->AddPoint(oChainage, KRT::ValueC(dX), KRT::ValueC(dY));
            }
            // Taken for rejected points as well, since the walk has to cross a blocked range. If
            // the point could not be computed, the previous spacing stays in force.
            dSpacing = GetScanInterval(dV);
        }
        // A spacing of nothing (a task or sector without one) would never leave this point.
        if (!(dSpacing > 0.0) || (bForward ? dAlong + dSpacing >= dLength : dAlong - dSpacing <= 0.0))
        {
            break;
        }
        dAlong += bForward ? dSpacing : -dSpacing;
    }
    // The hits on the sector bounds were added ahead of the outline points, so the list is not in
    // order along the profile.
    poList->SetSorted(false);
    poModel->SetState(ScanModelC::SCAN_TargetProfile, ScanModelC::SCAN_FreeProfile);
    return true;
}

// Works out the next profile without changing the model. With limits 90 and 120, scan chainage
// 100, intervals 5 and 10 and no station equation, successive calls with advances between them
// give 90, 95, 100, 110 and 120; the next would be 130 and returns false. False also covers
// missing input and failed conversions.
bool ScanMeasCtrlC::ComputeNextScanChainage(KRT::ChainageC& oNext)
{
    ScanModelC* poModel = GetScanModel();
    if (poModel == nullptr)
    {
        return false;
    }
    const KRT::ChainageC oScan = poModel->GetChainage(MVI_ScanChainage);
    const KRT::ChainageC oBack = poModel->GetChainage(MVI_ScanBackChainage);
    const KRT::ChainageC oFwd = poModel->GetChainage(MVI_ScanFwdChainage);
    const KRT::ChainageC oCurrent = poModel->GetChainage(MVI_ScanCurrentChainage);
    // A first sweep of type 1 without limits covers just the scan chainage itself.
    if (poModel->GetScanPhase() == 1 && ProfileType() == 1 && !oBack.IsValid() && !oFwd.IsValid())
    {
        oNext = oScan;
        return oScan.IsValid();
    }
    if (!oBack.IsValid() || !oFwd.IsValid() || !oCurrent.IsValid() || !oScan.IsValid())
    {
        return false;
    }
    // Before any profile is counted, the current chainage still equals the scan chainage, and the
    // series begins at the back limit. The count keeps a later profile at the scan chainage from
    // starting the series again.
    if (poModel->GetLong(MVI_ScanProfileCount) == 0 && std::fabs(oCurrent.GetDbl() - oScan.GetDbl()) < CHAINAGE_Tolerance)
    {
        oNext = oBack;
        return true;
    }
    // Profiles lie at distances along the centreline: across a station equation the shown
    // chainages jump, the tunnel does not.
    CV::RoadDesignS oDesign;
    const CV::RoadStringlineC* poCentreline =
        CV::GetRoadDesign(CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel(), oDesign) ? oDesign.poCentreline
                                                                                                   : nullptr;
    KRT::ValueC oBackAt;
    KRT::ValueC oFwdAt;
    KRT::ValueC oCurrentAt;
    KRT::ValueC oScanAt;
    if (poCentreline == nullptr || !poCentreline->GetDistance(oBack, oBackAt) || !poCentreline->GetDistance(oFwd, oFwdAt) ||
        !poCentreline->GetDistance(oCurrent, oCurrentAt) || !poCentreline->GetDistance(oScan, oScanAt))
    {
        return false;
    }
    // The position of the current profile selects the interval, not the direction of travel. A
    // step that starts below the scan chainage uses the back interval even if it ends beyond it:
    // from 98 with interval 4 and the scan at 100, the next profile is 102.
    const KRT::ValueC oInterval =
        poModel->GetDouble(oCurrentAt.GetDbl() < oScanAt.GetDbl() ? MVI_ScanBackInterval : MVI_ScanFwdInterval);
    // An interval of nothing would scan the same profile for ever.
    if (!oInterval.IsValid() || !(oInterval.GetDbl() > 0.0))
    {
        return false;
    }
    const bool bDescending = oBackAt.GetDbl() > oFwdAt.GetDbl();
    const double dNext = oCurrentAt.GetDbl() + (bDescending ? -oInterval.GetDbl() : oInterval.GetDbl());
    const double dLow = std::min(oBackAt.GetDbl(), oFwdAt.GetDbl());
    const double dHigh = std::max(oBackAt.GetDbl(), oFwdAt.GetDbl());
    // The tolerance lets a step that misses a limit through rounding still count; the clamp below
    // then puts it exactly on the limit.
    if (dNext < dLow - CHAINAGE_Tolerance || dNext > dHigh + CHAINAGE_Tolerance)
    {
        return false;
    }
    return poCentreline->GetChainage(KRT::ValueC(std::clamp(dNext, dLow, dHigh)), oNext);
}

// Takes the next chainage into the model and moves phase and count on. The computation runs first
// because it reads the phase, the count and the current chainage that are changed here. If there
// is no next profile, the model keeps its state.
bool ScanMeasCtrlC::AdvanceScanChainage()
{
    ScanModelC* poModel = GetScanModel();
    KRT::ChainageC oNext;
    if (poModel == nullptr || !ComputeNextScanChainage(oNext))
    {
        return false;
    }
    const long lPhase = poModel->GetScanPhase();
    // Phase 1 leads to phase 2 for profile type 1 and to phase 3 for the others; from then on it
    // is 3.
    poModel->SetScanPhase(lPhase == 1 ? (ProfileType() == 1 ? 2 : 3) : 3);
    poModel->SetLong(MVI_ScanProfileCount, poModel->GetLong(MVI_ScanProfileCount) + 1);
    poModel->SetChainage(CV::MVI_DefSta, oNext);
    poModel->SetChainage(MVI_ScanCurrentChainage, oNext);
    return true;
}
// Horizontal direction of the profile plane, found by aiming at an auxiliary point 10 units from
// the station along the stored azimuth. An azimuth of pi/2 puts that point 10 units east. The
// zenith that comes with it is dropped, as the point has no height.
bool ScanMeasCtrlC::ProfileHz(double& dHz)
{
    const ScanModelC* poModel = GetScanModel();
    GMP::Point3DC oStation;
    if (poModel == nullptr || !poModel->GetDouble(MVI_ScanProfileAzimuth).IsValid() ||
        !CV::TpsInformationC::Instance()->GetStationPoint(oStation))
    {
        return false;
    }
    const double dBearing = poModel->GetDouble(MVI_ScanProfileAzimuth).GetDbl();
    double dV = 0.0;
    return ComputeAnglesToPoint(dHz, dV, KRT::ValueC(oStation.GetX() + BEARING_Reach * std::sin(dBearing)),
                                KRT::ValueC(oStation.GetY() + BEARING_Reach * std::cos(dBearing)), KRT::ValueC());
}

// Turns a wanted zenith into a full target. If CheckFreeTarget accepts it, the zenith is kept and
// the direction comes from the profile plane. If it is refused but another target is proposed, the
// proposal is taken; without one there is no target.
bool ScanMeasCtrlC::TakeFreeTarget(double dV, double& dHz, double& dOutV)
{
    double dProposedHz = 0.0;
    double dProposedV = 0.0;
    if (CheckFreeTarget(dV, dProposedHz, dProposedV))
    {
        dOutV = dV;
        return ProfileHz(dHz);
    }
    if (GMP::IsUndefined(dProposedHz) || GMP::IsUndefined(dProposedV))
    {
        return false;
    }
    dHz = dProposedHz;
    dOutV = dProposedV;
    return true;
}

// Starts the sweep at its upper end: the physical start zenith or, with angular limits, the
// largest normalised start among the active sectors. If no sector is active, there is no first
// target.
bool ScanMeasCtrlC::ComputeFirstFreeTarget(double& dHz, double& dV)
{
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    ScanModelC* poModel = GetScanModel();
    if (poTask == nullptr || poModel == nullptr || poModel->GetAngularLimitsModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    std::optional<double> oStart;
    if (poTask->GetTunnelTask().lScanTask == SCANTASK_AngularLimits)
    {
        for (const AngularSectorC& oSector : poModel->GetAngularLimitsModel()->GetSectors())
        {
            if (oSector.m_bActive && (!oStart || Normalize(oSector.m_dAngleStart) > *oStart))
            {
                oStart = Normalize(oSector.m_dAngleStart);
            }
        }
    }
    else
    {
        oStart = ScanPhysicalLimitsC().GetStartZenith();
    }
    if (!oStart)
    {
        return false;
    }
    // One tolerance below the start puts the target inside the range instead of on its edge.
    return TakeFreeTarget(MAT::AdjustAngle(*oStart) - SECTOR_EndTolerance, dHz, dV);
}

// Reads the angles only, and leaves dV unchanged if the reading fails or has no valid vertical
// angle.
bool ScanMeasCtrlC::ReadTelescopeZenith(double& dV)
{
    TPI::MeasDataC oRecord;
    if (!TPI::Sensor()->MeasureAngles(oRecord) || !oRecord.IsVerticalAngleValid())
    {
        return false;
    }
    dV = oRecord.m_dV;
    return true;
}

// Relies on the current limit that CheckFreeTarget stored for the previous target, so with angular
// limits a first target has to be taken before this is called.
bool ScanMeasCtrlC::ComputeNextFreeTarget(double dTelescope, double& dHz, double& dV)
{
    ScanModelC* poModel = GetScanModel();
    double dNext = 0.0;
    if (poModel == nullptr || !ComputeNextFreeZenith(dTelescope, poModel->GetCurrentLimit(), dNext))
    {
        return false;
    }
    return TakeFreeTarget(dNext, dHz, dV);
}

// Steps the zenith on by one spacing. Without sectors, false marks the end of the sweep. With
// sectors the step goes past a sector's end, and whether anything follows is decided when the
// caller checks the new zenith.
bool ScanMeasCtrlC::ComputeNextFreeZenith(double dV, const AngularSectorC& oSector, double& dNext)
{
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    ScanModelC* poModel = GetScanModel();
    if (poTask == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const bool bSectors = poTask->GetTunnelTask().lScanTask == SCANTASK_AngularLimits;
    const double dAngle = Normalize(dV);
    const double dEnd = Normalize(oSector.m_dAngleEnd);
    if (bSectors && !oSector.m_bActive)
    {
        // An inactive sector is left in one step. Two tolerances are needed because
        // FindAngularLimit still counts an angle within one tolerance of the end as inside.
        dNext = MAT::AdjustAngle(dEnd - 2.0 * SECTOR_EndTolerance);
        ClampZenithOutOfGap(dNext);
        return true;
    }
    const double dSpacing = poModel->GetBool(MVI_ScanUseTempInterval) ? poModel->GetDouble(MVI_ScanTempInterval).GetDbl()
                            : bSectors                                ? oSector.m_dDistIncrement
                                                                      : poTask->GetTunnelTask().dScanInterval;
    // A spacing of nothing (a task or sector without one) would measure one zenith for ever.
    if (!(dSpacing > 0.0))
    {
        return false;
    }
    // The last measured distance sets the angle, so targets keep about the same spacing on the
    // wall whether it is near or far.
    const double dStep = ComputeAngleStep(poModel->GetDouble(MVI_ScanLastDistance).GetDbl(), dSpacing);
    const double dCandidate = dAngle - dStep;
    if (!bSectors)
    {
        if (dCandidate < Normalize(ScanPhysicalLimitsC().GetEndZenith()))
        {
            return false;
        }
        dNext = MAT::AdjustAngle(dCandidate);
    }
    else if (dCandidate >= dEnd)
    {
        dNext = MAT::AdjustAngle(dCandidate);
        AngularSectorC oFound;
        bool bNearest = false;
        if (FindAngularLimit(dNext, oFound, bNearest) && !oFound.m_bActive)
        {
            // The step landed in an inactive sector, so it jumps to that sector's end. This angle
            // still belongs to the sector, and CheckFreeTarget then proposes one just beyond it.
            dNext = oFound.m_dAngleEnd;
        }
    }
    else
    {
        dNext = MAT::AdjustAngle(dEnd - 2.0 * SECTOR_EndTolerance);
    }
    ClampZenithOutOfGap(dNext);
    return true;
}

// Tests a zenith for the free scan. True means it can be used as it is. False with defined
// proposals offers another target; false with undefined ones offers none, which without angular
// limits is the only kind of refusal. With angular limits it also stores the sector that
// ComputeNextFreeTarget reads.
bool ScanMeasCtrlC::CheckFreeTarget(double dV, double& dProposedHz, double& dProposedV)
{
    dProposedHz = GMP::UNDEFINED_DOUBLE;
    dProposedV = GMP::UNDEFINED_DOUBLE;
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    ScanModelC* poModel = GetScanModel();
    if (poTask == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const double dAngle = Normalize(dV);
    if (poTask->GetTunnelTask().lScanTask != SCANTASK_AngularLimits)
    {
        const ScanPhysicalLimitsC oLimits;
        // The start is widened by one tolerance so that a target right at the upper limit still
        // passes; the end itself is excluded.
        return dAngle < Normalize(MAT::AdjustAngle(oLimits.GetStartZenith() + SECTOR_EndTolerance)) &&
               dAngle > Normalize(oLimits.GetEndZenith());
    }
    AngularSectorC oSector;
    bool bNearest = false;
    if (!FindAngularLimit(dV, oSector, bNearest))
    {
        return false;
    }
    if (!bNearest && oSector.m_bActive)
    {
        poModel->SetCurrentLimit(oSector);
        return true;
    }
    // From above the nearest sector the proposal goes just inside its start; from within an
    // inactive sector it goes just past its end.
    const double dProposal = bNearest ? MAT::AdjustAngle(Normalize(oSector.m_dAngleStart) - SECTOR_EndTolerance)
                                      : MAT::AdjustAngle(Normalize(oSector.m_dAngleEnd) - 2.0 * SECTOR_EndTolerance);
    AngularSectorC oProposed = oSector;
    bool bProposedNearest = false;
    // For the nearest sector oProposed is already right and no search is made. Otherwise the
    // proposal may lie in another sector, which has to be looked up to become the current limit.
    if (bNearest || FindAngularLimit(dProposal, oProposed, bProposedNearest))
    {
        poModel->SetCurrentLimit(oProposed);
    }
    double dHz = 0.0;
    if (ProfileHz(dHz))
    {
        dProposedHz = dHz;
        dProposedV = dProposal;
    }
    return false;
}
// Builds targets on a circle around the scan centre for a layer without design profiles. The list
// is emptied first, so it is also empty when the centre is missing. Returns false if no direction
// lies within the limits.
bool ScanMeasCtrlC::CreateStationProfileCircle()
{
    ScanModelC* poModel = GetScanModel();
    MeasPointsIteratorC* poList = poModel != nullptr ? poModel->GetMeasPointsIterator() : nullptr;
    if (poList == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    poList->Clear();
    const ScanPhysicalLimitsC oLimits;
    const double dStart = Normalize(oLimits.GetStartZenith());
    const double dEnd = Normalize(oLimits.GetEndZenith());
    const KRT::ValueC oCentreX = poModel->GetDouble(MVI_ScanCentreOffset);
    const KRT::ValueC oCentreY = poModel->GetDouble(MVI_ScanCentreHeight);
    if (!oCentreX.IsValid() || !oCentreY.IsValid())
    {
        return false;
    }
    const KRT::ChainageC oChainage = poModel->GetChainage(CV::MVI_DefSta);
    double dAngle = 0.0;
    while (dAngle < 2.0 * std::numbers::pi)
    {
        // Sine for the offset and cosine for the height make dAngle the zenith itself, counted
        // from straight up.
        const double dX = oCentreX.GetDbl() + CIRCLE_Radius * std::sin(dAngle);
        const double dY = oCentreY.GetDbl() + CIRCLE_Radius * std::cos(dAngle);
        double dV = 0.0;
        const double dNormalized = Normalize(dAngle);
        if (!IsTargetOutsideLimits(dX, dY, oCentreX.GetDbl(), oCentreY.GetDbl(), dV, true) && dNormalized < dStart &&
            dNormalized > dEnd)
        {
            poList->AddPoint(oChainage, KRT::ValueC(dX), KRT::ValueC(dY));
        }
        const double dSpacing = GetScanInterval(dV);
        // A spacing of nothing would never leave the first direction.
        if (!(dSpacing > 0.0))
        {
            break;
        }
        // At a spacing of 0.1 the step is atan(0.01), about 0.01 rad, so a full turn tries 629
        // directions before the limits are applied.
        dAngle += std::atan(dSpacing / CIRCLE_Radius);
    }
    return !poList->IsEmpty();
}

// Prepares the targets for the next profile and hands over to the scanning controller. With design
// profiles the targets come from the section. Without them the first profile uses the circle as a
// free scan, and later profiles use the target list as it already stands.
bool ScanMeasCtrlC::StartProfileScanningKS()
{
    ScanModelC* poModel = GetScanModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    const TunnelLayerC* poLayer = SelectedTunnelLayer(spLayer);
    if (ActiveTunnelTask() == nullptr || poLayer == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    bool bDesign = true;
    poModel->GetSectionMeasured()->Clear();
    if (!poLayer->HasProfiles())
    {
        if (poModel->GetLong(MVI_ScanProfileCount) > 0)
        {
            if (poModel->HasState(ScanModelC::SCAN_FreeProfile))
            {
                // A profile has been counted already, so the points gathered in the list now serve
                // as targets.
                poModel->SetState(ScanModelC::SCAN_TargetProfile, ScanModelC::SCAN_FreeProfile);
            }
        }
        else
        {
            if (!CreateStationProfileCircle())
            {
                UTL_ASSERT_TEXT("CreateStationProfileCircle()");
                return false;
            }
            poModel->SetState(ScanModelC::SCAN_FreeProfile, ScanModelC::SCAN_Ready);
            bDesign = false;
        }
    }
    else
    {
        if (poModel->GetLong(MVI_ScanProfileCount) == 0)
        {
            // Before the first profile the chainage has to be set, because the section below is
            // built for it.
            AdvanceScanChainage();
        }
        if (!CreateStationProfileFromXSection())
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        poModel->SetState(ScanModelC::SCAN_TargetProfile, ScanModelC::SCAN_Ready);
    }
    // The controller is created only if it is not there yet; a later start just activates the
    // existing one.
    if (GetController(CVN_CTRL_SCANNING_INSTRUMENT) == nullptr &&
        !AddController(CVN_CTRL_SCANNING_INSTRUMENT, new ScannigKSControllerC(bDesign), false))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const bool bActive = SetActiveController(CVN_CTRL_SCANNING_INSTRUMENT, true);
    UpdateFunctionKeys();
    return bActive;
}
// Adds a measured point to the target list of a layer without design profiles, so that later
// profiles can follow the measured shape. Layers with profiles get their targets from the design
// and are left alone.
void ScanMeasCtrlC::JoinTargetList(double dSlopeDistance, bool bInJob)
{
    ScanModelC* poModel = GetScanModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    const TunnelLayerC* poLayer = SelectedTunnelLayer(spLayer);
    MeasPointsIteratorC* poList = poModel != nullptr ? poModel->GetMeasPointsIterator() : nullptr;
    if (poList == nullptr || poLayer == nullptr || poLayer->HasProfiles())
    {
        return;
    }
    if (bInJob)
    {
        // Comes before the tests below, so a stored first-sweep point is marked even if it does
        // not join the targets.
        MarkFirstSweepPoint();
    }
    if (poModel->HasState(ScanModelC::SCAN_TargetProfile))
    {
        // A point measured by hand during a run on the points measured so far joins them
        // only when the surveyor says so.
        if (!poModel->HasState(ScanModelC::SCAN_Manual) || ShowMessage(MSG_JoinTargets) != ANSWER_Yes)
        {
            return;
        }
        // A point measured by hand can lie anywhere on the profile, so the order of the list no
        // longer holds.
        poList->SetSorted(false);
    }
    if (!(dSlopeDistance > SHORTEST_Distance))
    {
        return;
    }
    // The shifts are taken off the measured offset and height before the point is listed: a
    // measured offset of 2.35 with a shift of 0.05 is entered as 2.30. Profile type 1 takes its
    // height from a different model item than the other types.
    poList->AddPoint(poModel->GetChainage(CV::MVI_DefSta),
                     poModel->GetDouble(CV::MVI_ActHosPntCtl) - poModel->GetDouble(CV::MVI_DesHosShf),
                     poModel->GetDouble(ProfileType() == 1 ? CV::MVI_ActSqrVosPntCtl : CV::MVI_ActVosPntCtl) -
                         poModel->GetDouble(CV::MVI_DesVosShf));
}

} // namespace CVN
