/*
 * Carries out the rail side of setting out: stepping the chainage, working out results for a
 * position, and turning gauge readings into rail positions. Larger calculations go to helper
 * objects such as RailActualValuesC and RailDesignPointC, made for the one call. The methods share
 * their data through the items of the setout model, so the order in which items are written,
 * computed and reset matters. The model, the task and the layer are fetched again on each call and
 * checked by cast, because the active ones may be of another kind.
 */
#include "CVL_SetoutMethod.h"

#include "CVL_CogoRailPointStorer.h"
#include "CVL_CogoRailUtils.h"
#include "CVL_MsgDef.h"
#include "CVL_RailCalculations.h"
#include "CVL_RailConfigModel.h"
#include "CVL_RailData.h"
#include "CVL_RailActualValues.h"
#include "CVL_RailDefinedPoint.h"
#include "CVL_RailDesignPoint.h"
#include "CVL_RailLayer.h"
#include "CVL_RailPlotData.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_RailTargetCorrection.h"
#include "CVL_RailValueItems.h"
#include "CVL_RailConfig.h"
#include "CVL_RulesConnector.h"
#include "CVL_TaskOWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_ModelManager.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutValueItems.h"
#include "GUI/FormatValue.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <cmath>
#include <new>

namespace CVL
{
namespace
{
constexpr unsigned long MODEL_RailConfiguration = 22;
constexpr long MSG_RailResultsReset = 7201;
constexpr long MSG_TrackValuesReset = 7203;
constexpr long MSG_ChainageOutOfRange = 7204;

// The chainage centreline's range told: no stop of the increment lies within it.
void ShowChainageRange(const KRT::StringlineC& oChainageLine)
{
    KRT::ChainageInfoC oInfo;
    if (!oChainageLine.GetChainageInfo(oInfo))
    {
        UTL_ASSERT_TEXT("poChainageCL->GetChainageInfo( oChainageInfo )");
    }
    MsgDefC(MSG_ChainageOutOfRange, ODM::DbApplicationC::AT_Corvane, GUI::FormatChainage(oInfo.GetStartChainage().GetDbl(), 1),
            GUI::FormatChainage(oInfo.GetEndChainage().GetDbl(), 1))
        .Show();
}

// The rail results of a position the track cannot place, in the order they go.
constexpr int s_anOffTrackItems[] = {CV::MVI_ActSta,          CV::MVI_DelSta,          MVI_ActStaChainCL,
                                     MVI_ActSuperElvDesign,   MVI_ActSuperElevation,   MVI_ActDiffHgtLowerRail,
                                     MVI_ActRailOffset,       MVI_ActRailHtDiff,       MVI_ActLeftRailOffset,
                                     MVI_ActLeftRailHtDiff,   MVI_ActRightRailOffset,  MVI_ActRightRailHtDiff,
                                     MVI_DelLeftRailOffset,   MVI_DelLeftRailHtDiff,   MVI_DelRightRailOffset,
                                     MVI_DelRightRailHtDiff,  MVI_ActCantOffset,       MVI_ActCantHtDiff,
                                     MVI_ActRuleLine,         MVI_ActCantDiff};
} // namespace

RailSetoutModelC* RailSetoutMethodI::GetRailSetoutModel()
{
    return dynamic_cast<RailSetoutModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
}

// Arms the off-track message again, so that the next position off the track is reported even if
// the last one before the reset was too.
void RailSetoutMethodI::Reset()
{
    CV::RoadSetoutMethodI::Reset();
    m_bWarnOffTrack = true;
}

// Moves MVI_DefSta by the increment in the model and has the design point computed there.
// MVI_DefStaPrv is the chainage to fall back to. True does not prove that the chainage moved: when
// there is no next stop, the range is shown and the previous chainage is computed again, which can
// succeed.
bool RailSetoutMethodI::StepChainageUp()
{
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    if (poContainer->IsCheckSetoutActive())
    {
        UTL_ASSERT_TEXT("false");
        return true;
    }
    const auto* poTask = dynamic_cast<const TaskObjectWizardModelC*>(poContainer->GetActiveObjectWizardModel());
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poTask != nullptr)
    {
        poTask->GetSelectedLayer(spLayer);
    }
    const auto* poLayer = dynamic_cast<const RailLayerC*>(spLayer.Get());
    RailSetoutModelC* poModel = GetRailSetoutModel();
    const GMP::RefCountPtrC<KRT::StringlineC> spChainageLine =
        poLayer == nullptr ? GMP::RefCountPtrC<KRT::StringlineC>() : poLayer->GetCentreline();
    // The flag is required besides the line itself, since the step runs along a separate chainage
    // centreline. A missing task or layer ends here too, because the casts pass a null on.
    if (poLayer == nullptr || !poLayer->HasFlags(RailLayerC::ST_ChainageCentreline) || poModel == nullptr || !spChainageLine)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    KRT::ChainageC oChainage = poModel->GetChainage(CV::MVI_DefSta);
    if (!RailCalculationsC().ComputeNextChainage(oChainage, poModel->GetDouble(CV::MVI_DefStaInc)))
    {
        ShowChainageRange(*spChainageLine);
        oChainage = poModel->GetChainage(CV::MVI_DefStaPrv);
    }
    // Has to be stored before OnChainageChanged, which is given only the reset flag and no
    // chainage.
    poModel->SetChainage(CV::MVI_DefSta, oChainage);
    if (OnChainageChanged(true) != RailDesignPointC::RESULT_Ok)
    {
        ShowChainageRange(*spChainageLine);
        poModel->SetChainage(CV::MVI_DefSta, poModel->GetChainage(CV::MVI_DefStaPrv));
        return false;
    }
    poModel->GetNotifier().Notify(CV::MVI_DefSta, 0);
    // Moved on only after the design point came out, so that a later step that fails does not fall
    // back to a chainage refused here. If 120 steps to 130 and 130 is computed, both items hold
    // 130; if 130 is refused, MVI_DefSta returns to the earlier value.
    poModel->SetChainage(CV::MVI_DefStaPrv, oChainage);
    return true;
}

bool RailSetoutMethodI::StepChainageDown()
{
    // Tested here as well as in StepChainageUp, so that the increment is not touched while check
    // setout is active.
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    if (poContainer->IsCheckSetoutActive())
    {
        UTL_ASSERT_TEXT("false");
        return true;
    }
    RailSetoutModelC* poModel = GetRailSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Down is up by the negated increment; the surveyor's increment stays.
    const KRT::ValueC oIncrement = poModel->GetDouble(CV::MVI_DefStaInc);
    // StepChainageUp reads the increment from the model, so the negated value must stand there
    // during the call. An increment of 5 becomes -5 and is put back as 5 whether the step returns
    // true or false.
    poModel->SetDouble(CV::MVI_DefStaInc, -oIncrement);
    const bool bStepped = StepChainageUp();
    poModel->SetDouble(CV::MVI_DefStaInc, oIncrement);
    return bStepped;
}

void RailSetoutMethodI::ComputeActualValues()
{
    RailActualValuesC(*this, GetSetoutMethodId()).Compute(GetRailSetoutModel());
}

// Computes the results of a given point into the caller's model, not the active one. The base
// class goes first; the rail values then replace or clear some of what the model holds.
void RailSetoutMethodI::ComputeForPoint(const GMP::Point3DC& oPoint, CV::SetoutModelC& oModel)
{
    CV::SetoutMethodI::ComputeForPoint(oPoint, oModel);
    oModel.SetPoint(CV::MVI_ActPntCmp, oPoint);
    CV::ObjectWizardModelC* poWizard = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poWizard != nullptr)
    {
        poWizard->GetSelectedLayer(spLayer);
    }
    const auto* poLayer = dynamic_cast<const RailLayerC*>(spLayer.Get());
    GMP::RefCountPtrC<KRT::StringlineC> spTrack;
    if (poLayer != nullptr)
    {
        poLayer->GetCentrelineStringline(spTrack);
    }
    // This one cast covers a missing wizard, layer or track as well as a track of another type.
    // The model then keeps the base class's results and the compared point.
    if (dynamic_cast<const CV::RoadStringlineC*>(spTrack.Get()) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    for (const int nItem : {int(CV::MVI_DefEst), int(CV::MVI_DefNor), int(CV::MVI_DefHgt)})
    {
        oModel.ResetItem(nItem);
    }
    // The shifts are set to zero before Compute runs, so that a shift left in the model does not
    // enter the comparison.
    oModel.SetDouble(CV::MVI_DesHosShf, KRT::ValueC(0.0));
    oModel.SetDouble(CV::MVI_DesVosShf, KRT::ValueC(0.0));
    // The point is set against the task's own rail, whichever the measuring follows now.
    auto* poTask = dynamic_cast<TaskObjectWizardModelC*>(poWizard);
    const int nFollowed = poTask != nullptr ? poTask->GetSelectedRail() : 0;
    if (poTask != nullptr)
    {
        poTask->SetSelectedRail(poTask->GetUserSelectedRail());
    }
    RailActualValuesC(*this, GetSetoutMethodId()).Compute(dynamic_cast<RailSetoutModelC*>(&oModel));
    for (const int nItem : {int(CV::MVI_DelHosPntStk), int(CV::MVI_DelVosPntStk), int(CV::MVI_DelSta),
                            int(MVI_ActDiffHgtLowerRail), int(MVI_ActHgtLowerRail)})
    {
        oModel.ResetItem(nItem);
    }
    // Read after Compute, so that the point's offset and height difference refer to the rail
    // selected for this call.
    oModel.SetDouble(CV::MVI_StlActHosPntRef, oModel.GetDouble(MVI_ActRailOffset));
    oModel.SetDouble(CV::MVI_StlActVosPntRef, oModel.GetDouble(MVI_ActRailHtDiff));
    if (poTask != nullptr)
    {
        // The selection belongs to the shared task, so the followed rail has to be put back. A
        // return added between the two SetSelectedRail calls would leave the measuring on the
        // user's rail.
        poTask->SetSelectedRail(nFollowed);
    }
}

// StepChainageUp takes any result other than RESULT_Ok as a chainage it cannot use.
long RailSetoutMethodI::OnChainageChanged(bool bReset)
{
    return RailDesignPointC(*this, GetSetoutMethodId()).Compute(bReset);
}

// A gauge reading first updates its difference from the nominal gauge; then the command goes on to
// the base class like the others. Without the model or the configuration, a gauge command stops
// here and the base class does not see it.
void RailSetoutMethodI::OnCommand(long lCommandId, long lParameter)
{
    if (lCommandId == CMD_GaugeReading)
    {
        RailSetoutModelC* poModel = GetRailSetoutModel();
        const auto* poConfig =
            dynamic_cast<const RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(MODEL_RailConfiguration));
        if (poModel == nullptr || poConfig == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        const KRT::ValueC oGauge = poModel->GetDouble(MVI_ActMeasGauge);
        if (oGauge.IsValid())
        {
            double dNominalGauge = 0.0;
            if (!poConfig->GetItemVal(RailConfigModelC::MI_dNominalGauge, dNominalGauge))
            {
                UTL_ASSERT_TEXT("pConfModel->GetItemVal(RailConfigModelC::MI_dNominalGauge, dNominalGauge)");
            }
            // Nominal minus measured: a nominal gauge of 1.435 and a reading of 1.438 give -0.003,
            // so a gauge that is too wide shows as negative.
            poModel->SetDoubleNotify(MVI_DelMeasGauge, KRT::ValueC(dNominalGauge - oGauge.GetDbl()));
        }
        else
        {
            // Without a valid reading the difference is cleared, so that the one from an earlier
            // reading does not stay on show.
            poModel->ResetItemNotify(MVI_DelMeasGauge);
        }
    }
    CV::RoadSetoutMethodI::OnCommand(lCommandId, lParameter);
}

long RailSetoutMethodI::ComputeFromDefinedPoint()
{
    return RailDefinedPointC(*this).Compute();
}

bool RailSetoutMethodI::AdjustPositioningPoint(const GMP::Point3DC& oDesignPoint, GMP::Point3DC& oCorrection)
{
    return RailTargetCorrectionC(*this, GetSetoutMethodId()).Compute(oDesignPoint, oCorrection);
}

void RailSetoutMethodI::UpdatePlotData()
{
    RailPlotDataC(*this).Update();
}

// Gives null when the allocation fails, as CreateCogoPointStorer and CreateCogoUtils do, so the
// caller has to test the pointer.
CV::SetoutDataI* RailSetoutMethodI::CreateSetoutModel()
{
    return new (std::nothrow) RailDataC();
}

void RailSetoutMethodI::RefineCentrelineValues(const GMP::Point3DC& oCentrelinePoint, CV::SetoutModelC& oModel)
{
    // The chainage on the track is kept, as for a measured position, before 49 goes over
    // to the chainage centreline.
    oModel.SetChainage(MVI_ActStaChainCL, oModel.GetChainage(CV::MVI_ActSta));
    KRT::ChainageC oChainage;
    // When the point has no chainage on that centreline, MVI_ActSta keeps the track's chainage,
    // and both items hold the same value.
    if (RailCalculationsC().ComputeChainage(oCentrelinePoint, oChainage) == RailCalculationsC::RESULT_Ok)
    {
        oModel.SetChainage(CV::MVI_ActSta, oChainage);
    }
}

CV::CogoPointStorerC* RailSetoutMethodI::CreateCogoPointStorer()
{
    return new (std::nothrow) CogoRailPointStorerC();
}

CV::CogoUtilsC* RailSetoutMethodI::CreateCogoUtils()
{
    return new (std::nothrow) CogoRailUtilsC();
}

// Replaces the chainage along the track by the one along the chainage centreline, if the layer has
// one, and works out the distance left to the defined chainage. The base class is called last and
// so finds the replaced values in the model.
void RailSetoutMethodI::CheckProjectionResult(const GMP::RefCountPtrC<KRT::Project3DResultC>& spResult)
{
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    CV::SetoutModelC* poModel = poContainer->GetActiveSetoutModel();
    const auto* poTask = dynamic_cast<const TaskObjectWizardModelC*>(poContainer->GetActiveObjectWizardModel());
    const auto* poConfig =
        dynamic_cast<const RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(MODEL_RailConfiguration));
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poTask != nullptr)
    {
        poTask->GetSelectedLayer(spLayer);
    }
    const auto* poLayer = dynamic_cast<const RailLayerC*>(spLayer.Get());
    if (poModel == nullptr || poTask == nullptr || poConfig == nullptr || poLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Copied before MVI_ActSta is overwritten below; afterwards the chainage on the track could no
    // longer be read from there.
    poModel->SetChainage(MVI_ActStaChainCL, poModel->GetChainage(CV::MVI_ActSta));
    if (poLayer->HasFlags(RailLayerC::ST_ChainageCentreline))
    {
        bool bDirect = false;
        if (!poConfig->GetItemVal(RailConfigModelC::MI_bCalcDirectChainage, bDirect))
        {
            UTL_ASSERT_TEXT("pConfModel->GetItemVal(RailConfigModelC::MI_bCalcDirectChainage,bValue)");
        }
        // Direct calculation uses the measured point itself, otherwise the foot point on the track
        // is used. The measured point also serves when there is no projection, and testing
        // spResult first keeps a null from being dereferenced.
        const GMP::Point3DC oPoint = bDirect || !spResult ? poModel->GetPoint(CV::MVI_ActPnt) : spResult->GetBasePt();
        KRT::ChainageC oChainage;
        KRT::ValueC oDifference;
        if (RailCalculationsC().ComputeChainage(oPoint, oChainage) == RailCalculationsC::RESULT_Ok)
        {
            m_bWarnOffTrack = true;
            const KRT::ChainageC oDefined = poModel->GetChainage(CV::MVI_DefSta);
            const GMP::RefCountPtrC<KRT::StringlineC> spChainageLine = poLayer->GetCentreline();
            if (!spChainageLine)
            {
                UTL_ASSERT_TEXT("false");
                return;
            }
            KRT::ValueC oDefinedDistance;
            KRT::ValueC oDistance;
            if (oDefined.IsValid() && spChainageLine->GetDistance(oDefined, oDefinedDistance) &&
                spChainageLine->GetDistance(oChainage, oDistance))
            {
                // Defined minus actual, taken between distances along the line and not between the
                // chainages themselves. With the defined chainage at distance 100 and the point at
                // 98 the result is 2, so a positive value means the point lies before the defined
                // chainage.
                oDifference = oDefinedDistance - oDistance;
            }
        }
        else
        {
            // The flag is cleared only after the event, because OnRailEvent reads it to decide on
            // the message. The first position off the track is thus reported and the following
            // ones only reset the results, until a position gets a chainage again or Reset is
            // called.
            OnRailEvent(RE_OffTrack);
            m_bWarnOffTrack = false;
        }
        poModel->SetChainage(CV::MVI_ActSta, oChainage);
        poModel->SetDouble(CV::MVI_DelSta, oDifference);
    }
    CV::RoadSetoutMethodI::CheckProjectionResult(spResult);
}

bool RailSetoutMethodI::IsValidChainage(const KRT::ChainageC& oChainage) const
{
    const CV::ObjectWizardModelC* poTask = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("pObjWizardModel");
        return false;
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    poTask->GetSelectedLayer(spLayer);
    const auto* poLayer = dynamic_cast<const RailLayerC*>(spLayer.Get());
    if (poLayer == nullptr)
    {
        UTL_ASSERT_TEXT("pLayer");
        return false;
    }
    // CheckChainage is given a copy, so the caller's chainage stays as it is whatever the check
    // does with its argument.
    KRT::ChainageC oOnTrack = oChainage;
    return poLayer->CheckChainage(oOnTrack);
}

// Returns 1 for RE_None and 0 for the other events, handled or not.
int RailSetoutMethodI::OnRailEvent(int nEvent)
{
    if (nEvent == RE_None)
    {
        return 1;
    }
    if (nEvent != RE_OffTrack && nEvent != RE_OutsideTrack)
    {
        return 0;
    }
    RailSetoutModelC* poModel = GetRailSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    // Leaving the track's range clears just the one chainage item and shows its message each time;
    // m_bWarnOffTrack has no say here.
    if (nEvent == RE_OutsideTrack)
    {
        MsgDefC(MSG_TrackValuesReset, ODM::DbApplicationC::AT_Corvane, StringC(), StringC()).Show();
        poModel->ResetItemNotify(MVI_ActStaTrackCL);
        return 0;
    }
    // The flag governs only the message. The reset below runs on each off-track event, so that
    // results of an earlier position do not remain beside the new one.
    if (m_bWarnOffTrack)
    {
        MsgDefC(MSG_RailResultsReset, ODM::DbApplicationC::AT_Corvane, StringC(), StringC()).Show();
    }
    for (const int nItem : s_anOffTrackItems)
    {
        poModel->ResetItemNotify(nItem);
    }
    return 0;
}

// Derives the offset and height of both rails from one prism position, the measured gauge and the
// inclination. The prism lies between the rails, and each rail is reached from it by its share of
// the gauge, tilted by the inclination.
void RailSetoutMethodI::ComputeMeasuredRailPositions()
{
    RailSetoutModelC* poModel = GetRailSetoutModel();
    const auto* poConfig =
        dynamic_cast<const RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(MODEL_RailConfiguration));
    const auto* poTask =
        dynamic_cast<const TaskObjectWizardModelC*>(CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel());
    if (poModel == nullptr || poConfig == nullptr || poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    double dBase = 0.0;
    double dNominal = 0.0;
    double dReflector = 0.0;
    if (!poConfig->GetItemVal(RailConfigModelC::MI_dSuperElevationBase, dBase))
    {
        UTL_ASSERT_TEXT("pConfModel->GetItemVal(RailConfigModelC::MI_dSuperElevationBase, dSEBase)");
    }
    if (!poConfig->GetItemVal(RailConfigModelC::MI_dNominalGauge, dNominal))
    {
        UTL_ASSERT_TEXT("pConfModel->GetItemVal(RailConfigModelC::MI_dNominalGauge, dNominalGauge)");
    }
    // An empty prism offset counts as the device's middle being its gauge point: 0.
    if (!poConfig->GetItemVal(RailConfigModelC::MI_dGaugeReflectorOffset, dReflector))
    {
        dReflector = 0.0;
    }
    const KRT::ValueC oGauge = poModel->GetDouble(MVI_ActMeasGauge);
    const KRT::ValueC oInclination = poModel->GetDouble(MVI_ActMeasInclination);
    const KRT::ValueC oOffset = poModel->GetDouble(CV::MVI_ActHosPntCtl);
    const KRT::ValueC oHeight = poModel->GetDouble(CV::MVI_ActHgt);
    // Half of what the superelevation base exceeds the nominal gauge by, added on each side for
    // the heights only. A base of 1.500 and a gauge of 1.435 give 0.0325.
    const double dHalfBase = (dBase - dNominal) * 0.5;
    // The prism's offset is counted from the left rail when the sensor and the chainage
    // direction say the device faces that way.
    const int nSensor = poTask->GetRuleSensorPosition();
    const int nDirection = poTask->GetChainageIncrement();
    // The two settings work together: sensor 1 with direction 0, or sensor 0 with direction 1,
    // counts from the left rail. Changing just one of them swaps the side.
    const bool bFromLeft = (nSensor == 1 && nDirection == 0) || (nSensor == 0 && nDirection == 1);
    const bool bValid = oGauge.IsValid() && oInclination.IsValid() && oOffset.IsValid() && oHeight.IsValid();
    // One missing value empties all four results, so that no rail position from an earlier reading
    // is left among them.
    if (!bValid)
    {
        for (const int nId : {MVI_ActMeasLftRailHosToCtl, MVI_ActMeasLftRailHgt, MVI_ActMeasRgtRailHosToCtl,
                              MVI_ActMeasRgtRailHgt})
        {
            poModel->SetDoubleNotify(nId, KRT::ValueC());
        }
        return;
    }
    const double dCos = std::cos(oInclination.GetDbl());
    const double dSin = std::sin(oInclination.GetDbl());
    // The two distances add up to the measured gauge. With a gauge of 1.435 and a prism offset of
    // 0.100 counted from the left rail, dLeft is 0.100 and dRight 1.335; counted from the right
    // rail they change places.
    const double dLeft = bFromLeft ? dReflector : oGauge.GetDbl() - dReflector;
    const double dRight = bFromLeft ? oGauge.GetDbl() - dReflector : dReflector;
    poModel->SetDoubleNotify(MVI_ActMeasLftRailHosToCtl, KRT::ValueC(oOffset.GetDbl() - dLeft * dCos));
    // A positive inclination, in radians, lowers the left rail and raises the right one. With a
    // sine of 0.1, a prism height of 50, distances of 0.100 and 1.335 and 0.0325 added to each,
    // the left rail is at 49.98675 and the right one at 50.13675. The difference of 0.15 is the
    // base of 1.500 times the sine.
    poModel->SetDoubleNotify(MVI_ActMeasLftRailHgt, KRT::ValueC(oHeight.GetDbl() - (dLeft + dHalfBase) * dSin));
    poModel->SetDoubleNotify(MVI_ActMeasRgtRailHosToCtl, KRT::ValueC(oOffset.GetDbl() + dRight * dCos));
    poModel->SetDoubleNotify(MVI_ActMeasRgtRailHgt, KRT::ValueC(oHeight.GetDbl() + (dRight + dHalfBase) * dSin));
}

// More than a query: an incomplete reading is also cleared from the model, and the items'
// observers are notified. If the model, the configuration or the rules connector is missing, it
// returns false and leaves the items alone.
bool RailSetoutMethodI::HasGaugeReading()
{
    RailSetoutModelC* poModel = GetRailSetoutModel();
    const auto* poConfig =
        dynamic_cast<const RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(MODEL_RailConfiguration));
    const auto* poRail = dynamic_cast<const RailConfigC*>(CV::ConfigContainerC::Instance()->GetActiveConfig());
    if (poModel == nullptr || poConfig == nullptr || poRail == nullptr || poRail->GetRulesConnector() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    short nDevice = 0;
    if (!poConfig->GetItemVal(RailConfigModelC::MI_nGaugeDeviceModel, nDevice))
    {
        UTL_ASSERT_TEXT("pConfModel->GetItemVal(RailConfigModelC::MI_nGaugeDeviceModel,nValue)");
    }
    const int aiReading[] = {MVI_ActMeasGauge, MVI_ActMeasInclination, MVI_ActMeasCant};
    // Valid values alone are not enough; the configured device must also have a connector. Without
    // one, the values in the model are discarded.
    bool bWhole = poRail->GetRulesConnector()->GetConnector(nDevice) != nullptr;
    for (const int nId : aiReading)
    {
        bWhole = bWhole && poModel->GetDouble(nId).IsValid();
    }
    // The three values count only together: a valid gauge and inclination without a cant are reset
    // as well, so that later calculations do not mix parts of different readings.
    if (!bWhole)
    {
        for (const int nId : aiReading)
        {
            poModel->ResetItemNotify(nId);
        }
    }
    return bWhole;
}
} // namespace CVL
