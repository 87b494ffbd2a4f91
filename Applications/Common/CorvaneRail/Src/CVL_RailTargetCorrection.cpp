/*
 * Computes the shift from a measured point to where the foot of a tilted pole or gauge device
 * really stands. Compute checks the settings, finds the selected layer and its track, and lets
 * FindFoot project the point onto that track. The tilt then comes from the design cant in
 * ComputeOnTrack or from the measured inclination in ComputeOnDevice. The steps share one InputS,
 * which must hold foot and direction before ComputeOnTrack runs. When the result is false, the
 * caller's vector has not been changed.
 */
#include "CVL_RailTargetCorrection.h"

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
#include "CV_RoadModel.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutValueItems.h"
#include "GMP/LineC.h"
#include "KRT/Functions.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace CVL
{
namespace
{
constexpr double NORMAL_LENGTH = 10.0;
// Rails closer in height than this are level: no cant to tilt the pole.
constexpr double LEVEL_CANT = 0.00001;

bool IsRuleMethod(long lMethodId)
{
    return lMethodId == 102 || lMethodId == 602 || lMethodId == 603;
}

template <typename T> T ReadConfig(const RailConfigModelC& oConfig, long lItem, const char* pszCall)
{
    // Starts from the type's zero value. A failed read is asserted but does not stop the
    // computation, which goes on with what is in here.
    T tValue{};
    if (!oConfig.GetItemVal(lItem, tValue))
    {
        UTL_ASSERT_TEXT(pszCall);
    }
    return tValue;
}

// The height of the reflector above the point of the last measurement.
double ReflectorHeight()
{
    auto* poRoadModel = dynamic_cast<CV::RoadModelC*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_Road));
    if (poRoadModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        // With 0 a track method gets no correction, while a rule method goes on with the height of
        // its device alone.
        return 0.0;
    }
    return static_cast<double>(poRoadModel->GetTargetHeight());
}

KRT::ValueC Across(const KRT::ValueC& oDirection)
{
    // The angle is not brought back into a full circle: a direction of 0.5 gives about -1.07
    // radians.
    return oDirection - KRT::ValueC(0.5 * std::numbers::pi);
}
} // namespace

// Working data of a single Compute call, filled step by step. The layer and track pointers are
// borrowed from reference-counted pointers local to Compute, so an InputS must not outlive that
// call.
struct RailTargetCorrectionC::InputS
{
    RailSetoutModelC* poModel = nullptr;
    const RailConfigModelC* poConfig = nullptr;
    const RailLayerC* poLayer = nullptr;
    CV::RoadStringlineC* poTrack = nullptr;
    GMP::Point3DC oPoint;
    double dReflectorHeight = 0.0;
    short nSem = 0;
    GMP::RefCountPtrC<KRT::Project3DResultC> spFoot;
    KRT::ValueC oDirection;
};

bool RailTargetCorrectionC::Compute(const GMP::Point3DC& oPoint, GMP::Point3DC& oVector)
{
    InputS oIn;
    oIn.oPoint = oPoint;
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    oIn.poConfig =
        dynamic_cast<const RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(RailConfigC::MODEL_RailConfiguration));
    oIn.poModel = dynamic_cast<RailSetoutModelC*>(poContainer->GetActiveSetoutModel());
    if (oIn.poConfig == nullptr || oIn.poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const bool bLocated = !oPoint.IsEmpty();
    const short nMode = ReadConfig<short>(*oIn.poConfig, RailConfigModelC::MI_nReflectorHeightMode,
                                          "pConfModel->GetItemVal(RailConfigModelC::MI_nReflectorHeightMode,nValue)");
    oIn.nSem = ReadConfig<short>(*oIn.poConfig, RailConfigModelC::MI_nSuperElevationMode,
                                 "pConfModel->GetItemVal(RailConfigModelC::MI_nSuperElevationMode,nValue)");
    const bool bRule = IsRuleMethod(m_lMethodId);
    // The height mode and superelevation mode 2 stop only the track methods: with RH_Vertical, 601
    // ends here and 602 goes on.
    if (!bLocated || (!bRule && (nMode == RailConfigModelC::RH_Vertical || oIn.nSem == 2)))
    {
        return false;
    }
    oIn.dReflectorHeight = ReflectorHeight();
    // A plumb and a tilted pole of no length end at the same point. Rule methods continue, since
    // the device adds a height of its own.
    if (!bRule && oIn.dReflectorHeight == 0.0)
    {
        return false;
    }
    const auto* poTask = dynamic_cast<const TaskObjectWizardModelC*>(poContainer->GetActiveObjectWizardModel());
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poTask != nullptr)
    {
        poTask->GetSelectedLayer(spLayer);
    }
    oIn.poLayer = dynamic_cast<const RailLayerC*>(spLayer.Get());
    if (oIn.poLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GMP::RefCountPtrC<KRT::StringlineC> spTrack;
    oIn.poLayer->GetCentrelineStringline(spTrack);
    oIn.poTrack = dynamic_cast<CV::RoadStringlineC*>(spTrack.Get());
    if (oIn.poTrack != nullptr)
    {
        FindFoot(oIn);
    }
    // A track method whose layer yields no usable track also takes the device way, where it gets a
    // correction only with a gauge reading and a valid inclination.
    return bRule || oIn.poTrack == nullptr ? ComputeOnDevice(oIn, oVector) : ComputeOnTrack(oIn, oVector);
}

void RailTargetCorrectionC::FindFoot(InputS& oIn) const
{
    const CV::RoadStringlineC& oTrack = *oIn.poTrack;
    // The defined chainage picks the foot where the track passes the point more than once;
    // the layer's check (the method's own) carries a chainage centreline's onto the track.
    KRT::ValueC oDefinedDistance;
    KRT::ChainageC oDefined = oIn.poModel->GetChainage(CV::MVI_DefSta);
    // The order matters: CheckChainage may change oDefined, and the distance must be taken from
    // the changed value. If any step fails, the distance stays unset and the foot is chosen
    // without it.
    if (oDefined.IsValid() && oIn.poLayer->CheckChainage(oDefined) && !oTrack.GetDistance(oDefined, oDefinedDistance))
    {
        UTL_ASSERT_TEXT("poCentreline->GetDistance(oDefSta, oDefStaDst)");
    }
    KRT::InfoCollectionT oInfos;
    KRT::ProjectCollectionT oResults;
    const int nResults = oTrack.ProjectPointToCurve(oIn.oPoint, oInfos, oResults);
    // With extensions in use, finding no foot is unexpected and asserted. Without them, a point
    // beyond the track's ends can have none.
    if (oTrack.AreExtensionsUsed() && nResults <= 0)
    {
        UTL_ASSERT_TEXT("!poCentreline->AreExtensionsUsed() || 0 < iResultCount");
    }
    if (nResults > 1)
    {
        // Whatever this leaves first in the results is the foot, because item 0 is read next.
        m_oMethod.SelectProjectionResult(oInfos, oResults, oDefinedDistance.IsValid() ? &oDefinedDistance : nullptr);
    }
    if (!oResults.GetItem(0, oIn.spFoot) || !oIn.spFoot)
    {
        if (oTrack.AreExtensionsUsed())
        {
            UTL_ASSERT_TEXT("!poCentreline->AreExtensionsUsed() || !bACTCRDVALID");
        }
        // An empty result spares the later steps a null test; they check the direction, and on the
        // track the base point too, before using them.
        oIn.spFoot = new KRT::Project3DResultC();
    }
    oIn.oDirection = oIn.spFoot->GetDirection(KRT::ALN_Horizontal);
}

bool RailTargetCorrectionC::ComputeOnTrack(const InputS& oIn, GMP::Point3DC& oVector) const
{
    const GMP::Point3DC oBase = oIn.spFoot->GetBasePt();
    if (!oIn.oDirection.IsValid() || oBase.IsEmpty())
    {
        return false;
    }
    KRT::ValueC oLeft;
    KRT::ValueC oRight;
    if (oIn.poLayer->HasFlags(RailLayerC::ST_RailsSorted) && oIn.nSem == 0)
    {
        // Mode 0 takes the heights from the rails' own stringlines and needs them sorted, since
        // the sign of the cant depends on which rail is left. If neither branch applies, both
        // heights stay empty and no correction follows.
        RailHeights(oIn, oLeft, oRight);
    }
    else if (oIn.nSem == 1)
    {
        const short nChm = ReadConfig<short>(*oIn.poConfig, RailConfigModelC::MI_nCentreLineHeightMethod,
                                       "pConfModel->GetItemVal(RailConfigModelC::MI_nCentreLineHeightMethod,nValue)");
        const KRT::ValueC oCentre = nChm == RailConfigModelC::CH_CentreLineGeometry
                                        ? (oBase.HasHeight() ? KRT::ValueC(oBase.GetZ()) : KRT::ValueC())
                                        : oIn.poModel->GetDouble(MVI_DefHgtLowerRail);
        // The centre height cancels out of the cant but must still be valid. A centre of 100.00
        // with defined cants 0.00 and 0.15 puts the rails at 100.00 and 100.15, so the cant is
        // 0.15.
        if (oCentre.IsValid())
        {
            oLeft = oCentre + oIn.poModel->GetDouble(MVI_DefSuperElvLeft);
            oRight = oCentre + oIn.poModel->GetDouble(MVI_DefSuperElvRight);
        }
    }
    const KRT::ValueC oCant = oRight - oLeft;
    // Only the test uses the absolute value. The cant keeps its sign, so that the angle can tell
    // which way the track leans.
    if (!oCant.IsValid() || std::abs(oCant.GetDbl()) < LEVEL_CANT)
    {
        return false;
    }
    const double dBase = ReadConfig<double>(*oIn.poConfig, RailConfigModelC::MI_dSuperElevationBase,
                                            "pConfModel->GetItemVal(RailConfigModelC::MI_dSuperElevationBase,dSuperElevBase)");
    const KRT::ValueC oAngle = RailDesignPointC::SlopeAngle(oCant, KRT::ValueC(dBase));
    if (!oAngle.IsValid())
    {
        return false;
    }
    const double dHeight = oIn.dReflectorHeight;
    // The point is taken to lie plumb below the reflector by the pole height. For a height of 2.0
    // and an angle of 0.1 the foot moves about 0.200 across the track and 0.010 up.
    const GMP::Point3DC oAcross =
        KRT::ComputePolarPoint(oIn.oPoint, Across(oIn.oDirection), KRT::ValueC(std::sin(oAngle.GetDbl()) * dHeight));
    oVector.Set(oAcross.GetX() - oIn.oPoint.GetX(), oAcross.GetY() - oIn.oPoint.GetY(),
                dHeight - dHeight * std::cos(oAngle.GetDbl()));
    return true;
}

void RailTargetCorrectionC::RailHeights(const InputS& oIn, KRT::ValueC& oLeft, KRT::ValueC& oRight) const
{
    GMP::LineC oNormal;
    // Both rails are cut by the same line, square to the track through the foot. If it cannot be
    // created, the heights stay empty and ComputeOnTrack gives no correction.
    if (oNormal.Create(oIn.spFoot->GetBasePt(), Across(oIn.oDirection).GetDbl(), NORMAL_LENGTH) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == oLineNormal.Create(oBasePt, oActTngCtl.GetDbl() - (0.5 * CVT::CVT_PI), 10.0)");
        return;
    }
    auto* poLeft = dynamic_cast<CV::RoadStringlineC*>(oIn.poLayer->GetStringlineById(oIn.poLayer->GetLeftRailId()).Get());
    auto* poRight = dynamic_cast<CV::RoadStringlineC*>(oIn.poLayer->GetStringlineById(oIn.poLayer->GetRightRailId()).Get());
    KRT::ValueC oOffset;
    if (poLeft != nullptr)
    {
        // Only the height is wanted. The offset is overwritten by the second call and then
        // dropped.
        RailDesignPointC::CrossRail(*poLeft, oNormal, oOffset, oLeft);
    }
    if (poRight != nullptr)
    {
        RailDesignPointC::CrossRail(*poRight, oNormal, oOffset, oRight);
    }
}

bool RailTargetCorrectionC::ComputeOnDevice(const InputS& oIn, GMP::Point3DC& oVector)
{
    if (!m_oMethod.HasGaugeReading())
    {
        return false;
    }
    const KRT::ValueC oInclination = oIn.poModel->GetDouble(MVI_ActMeasInclination);
    if (!oInclination.IsValid())
    {
        return false;
    }
    const double dDevice = ReadConfig<double>(*oIn.poConfig, RailConfigModelC::MI_dGaugeReflectorHeight,
                                              "pConfModel->GetItemVal(RailConfigModelC::MI_dGaugeReflectorHeight, dGaugeReflHeight)");
    // Pole and device tilt together as one lever, so their heights are added before the angle is
    // applied.
    const double dTotal = oIn.dReflectorHeight + dDevice;
    const double dAngle = oInclination.GetDbl();
    double dEast = 0.0;
    double dNorth = 0.0;
    // Without a track direction there is no way to orient the sideways part; it stays 0 and only
    // the height is corrected.
    if (oIn.poTrack != nullptr && oIn.oDirection.IsValid())
    {
        const GMP::Point3DC oAcross = KRT::ComputePolarPoint(oIn.oPoint, Across(oIn.oDirection), KRT::ValueC(dTotal * std::sin(dAngle)));
        dEast = oAcross.GetX() - oIn.oPoint.GetX();
        dNorth = oAcross.GetY() - oIn.oPoint.GetY();
    }
    // The bracket is the pole height. With pole 0.10, device 0.30 and inclination 0.1 the height
    // part is 0.10 - 0.40 * 0.995, about -0.298. At inclination 0 it is -0.30, so a level device
    // still gets a correction, unlike level rails in ComputeOnTrack.
    oVector.Set(dEast, dNorth, (dTotal - dDevice) - dTotal * std::cos(dAngle));
    return true;
}
} // namespace CVL
