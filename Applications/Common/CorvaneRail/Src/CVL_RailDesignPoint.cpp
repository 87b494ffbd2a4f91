/*
 * Works out the place and height to stake at the defined chainage and writes them into the set-out
 * model. Compute gathers the active model, task, configuration and layer into one InputS, which
 * ComputeWith then carries through the steps. The chainage becomes a distance along the track, and
 * either the rails' own stringlines or the track centreline gives the offset across it. ApplyCant
 * must run before the point is computed, because for rule methods the cant's angle moves the
 * offset and, later, the height. BaseHeight comes last, since it reads the heights the earlier
 * steps left behind.
 */
#include "CVL_RailDesignPoint.h"

#include "CVL_RailConfig.h"
#include "CVL_RailConfigModel.h"
#include "CVL_RailLayer.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CVL_SetoutMethod.h"
#include "CVL_TaskOWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_ModelManager.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutValueItems.h"
#include "GMP/LineC.h"
#include "KRT/Compute3DResultC.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace CVL
{
namespace
{
// Length of the line ComputeOnRails lays across the track to cross the rails with.
constexpr double NORMAL_LENGTH = 1000.0;
constexpr int RAIL_Left = 0;
constexpr int RAIL_Centreline = 1;
constexpr int RAIL_Right = 2;

// These methods have their point moved from the rail to the reflector: across in ApplyCant and in
// height in ComputeWith. RailGeneralMeasDialogDlgC::IsHeightAcrossTrack lists the same three
// numbers on its own, so a change here belongs there too.
bool IsRuleMethod(long lMethodId)
{
    return lMethodId == 102 || lMethodId == 602 || lMethodId == 603;
}

// A number the design adds: nothing while it is not given.
KRT::ValueC OrZero(const KRT::ValueC& oValue)
{
    return oValue.IsValid() ? oValue : KRT::ValueC(0.0);
}

// An item that cannot be read is reported and counts as zero. For the two modes zero is a regular
// choice; a zero base gives no slope angle and, on the centreline path, no offset for the left or
// right rail.
template <typename T> T ReadConfig(const RailConfigModelC& oConfig, long lItem, const char* pszCall)
{
    T tValue{};
    if (!oConfig.GetItemVal(lItem, tValue))
    {
        UTL_ASSERT_TEXT(pszCall);
        return T{};
    }
    return tValue;
}

} // namespace

// Lives for one call of Compute: the raw pointers are borrowed, the layer and stringlines are held
// by counted pointers. A KRT::ValueC nobody has filled is invalid, and the later steps take that
// as "not available".
struct RailDesignPointC::InputS
{
    RailSetoutModelC* poModel = nullptr;
    TaskObjectWizardModelC* poTask = nullptr;
    RailConfigModelC* poConfig = nullptr;
    GMP::RefCountPtrC<RailLayerC> spLayer;
    // The line the point is staked from; oDistance runs along it. Chainages are defined on
    // spChainageLine, which can be another line.
    GMP::RefCountPtrC<CV::RoadStringlineC> spTrack;
    GMP::RefCountPtrC<CV::RoadStringlineC> spChainageLine;
    KRT::ValueC oHz;
    KRT::ValueC oVt;
    short nSem = 0;
    short nChm = 0;
    KRT::ValueC oBase;
    KRT::ValueC oGauge;
    KRT::ValueC oReflectorOffset = KRT::ValueC(0.0);
    int nRail = RAIL_Centreline;
    KRT::ValueC oDistance;
    // Design height of the track centreline, of the rails, and the cant's angle.
    KRT::ValueC oDesignHeight;
    // Only ComputeOnRails fills the rails' heights, and BaseHeight reads them only under the
    // conditions that choose that path.
    KRT::ValueC oLeftHeight;
    KRT::ValueC oRightHeight;
    // Positive when the left rail is the higher one. It stays invalid without a cant, and
    // ComputeWith then leaves the height without the reflector's share.
    KRT::ValueC oAngle;
    KRT::ValueC oOffset;
};

RailDesignPointC::RailDesignPointC(RailSetoutMethodI& oMethod, long lMethodId) : m_oMethod(oMethod), m_lMethodId(lMethodId)
{
}

bool RailDesignPointC::CrossRail(CV::RoadStringlineC& oRail, const GMP::LineC& oNormal, KRT::ValueC& oOffset,
                                 KRT::ValueC& oHeight)
{
    GMP::RefCountPtrC<CV::CrossSectionNodeC> spNode;
    oRail.GetStationInfo(oNormal, spNode, true);
    // A crossing found only on the rail's extension beyond its ends counts as a miss, just like no
    // crossing.
    if (!spNode || spNode->GetExtStatus(KRT::ALN_Horizontal) != KRT::EXT_None || !spNode->GetOffset().IsValid())
    {
        return false;
    }
    oOffset = spNode->GetOffset();
    // Where the profile does not reach, oHeight is left as the caller passed it and the crossing
    // still counts. ComputeOnRails passes an invalid height, so the gap shows up later as a
    // missing cant.
    if (spNode->GetExtStatus(KRT::ALN_Vertical) == KRT::EXT_None)
    {
        oHeight = spNode->GetHeight();
    }
    return true;
}

KRT::ValueC RailDesignPointC::SlopeAngle(const KRT::ValueC& oRise, const KRT::ValueC& oBase)
{
    // A rise of 0.15 over a base of 1.5 gives 0.1 and an angle of about 0.1002 rad; a rise of 1.6
    // gives more than 1, for which asin has no result.
    const KRT::ValueC oSine = oRise / oBase;
    if (!oSine.IsValid() || std::abs(oSine.GetDbl()) > 1.0)
    {
        return KRT::ValueC();
    }
    return KRT::ValueC(std::asin(oSine.GetDbl()));
}

bool RailDesignPointC::ComputePendulumValues(const KRT::ValueC& oA, const KRT::ValueC& oB, const KRT::ValueC& oC,
                                             const KRT::ValueC& oD, KRT::ValueC& oDisplacement, KRT::ValueC& oAngle)
{
    // Cleared first, because the callers announce both values even after a failure and must not
    // pass on old ones.
    oDisplacement = KRT::ValueC();
    oAngle = KRT::ValueC();
    if (!oA.IsValid() || oA.GetDbl() == 0.0 || !oB.IsValid() || oB.GetDbl() == 0.0 || !oC.IsValid() || !oD.IsValid())
    {
        return false;
    }
    // Towards the lower rail: the rise from left to right over the base.
    const KRT::ValueC oRise = oD - oC;
    // With A = 2.0, B = 1.5, C = 0 and D = 0.15 the rise is 0.15, the angle about 0.1002 rad and
    // the displacement 0.15 * 2.0 / 1.5 = 0.2. The rise is right minus left, the opposite sign to
    // the cant handed to ApplyCant.
    const KRT::ValueC oAngleOfRise = SlopeAngle(oRise, oB);
    if (!oAngleOfRise.IsValid())
    {
        return false;
    }
    oAngle = oAngleOfRise;
    oDisplacement = oRise * oA / oB;
    return true;
}

// True when the reflector's share is added to the offset and its lift taken from the height; false
// turns both signs round. Sensor position and chainage direction each flip the side, so changing
// both leaves it as it was.
bool RailDesignPointC::IsReflectorOutward(const InputS& oIn) const
{
    const int nSensor = oIn.poTask->GetRuleSensorPosition();
    const int nDirection = oIn.poTask->GetChainageIncrement();
    return (nSensor == 1 && nDirection == 0) || (nSensor == 0 && nDirection == 1);
}

long RailDesignPointC::Compute(bool bReset)
{
    InputS oIn;
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    oIn.poModel = dynamic_cast<RailSetoutModelC*>(poContainer->GetActiveSetoutModel());
    oIn.poTask = dynamic_cast<TaskObjectWizardModelC*>(poContainer->GetActiveObjectWizardModel());
    oIn.poConfig = dynamic_cast<RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(RailConfigC::MODEL_RailConfiguration));
    const auto* poRailConfig = dynamic_cast<const RailConfigC*>(poContainer->GetActiveConfig());
    if (oIn.poModel == nullptr || oIn.poTask == nullptr || oIn.poConfig == nullptr || poRailConfig == nullptr ||
        poRailConfig->GetRulesConnector() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RESULT_MissingObject;
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    oIn.poTask->GetSelectedLayer(spLayer);
    oIn.spLayer = GMP::RefCountPtrC<RailLayerC>(dynamic_cast<RailLayerC*>(spLayer.Get()));
    if (!oIn.spLayer)
    {
        UTL_ASSERT_TEXT("false");
        return RESULT_MissingObject;
    }
    GMP::RefCountPtrC<KRT::StringlineC> spTrack;
    // The names are close but the lines are not interchangeable: GetCentrelineStringline gives the
    // track to stake from, GetCentreline the line that carries the chainages.
    oIn.spLayer->GetCentrelineStringline(spTrack);
    oIn.spTrack = GMP::RefCountPtrC<CV::RoadStringlineC>(dynamic_cast<CV::RoadStringlineC*>(spTrack.Get()));
    const GMP::RefCountPtrC<KRT::StringlineC> spChainageLine = oIn.spLayer->GetCentreline();
    oIn.spChainageLine = GMP::RefCountPtrC<CV::RoadStringlineC>(dynamic_cast<CV::RoadStringlineC*>(spChainageLine.Get()));
    if (!oIn.spTrack || !oIn.spChainageLine)
    {
        UTL_ASSERT_TEXT("false");
        return RESULT_MissingObject;
    }
    return ComputeWith(oIn, bReset);
}

long RailDesignPointC::ComputeWith(InputS& oIn, bool bReset)
{
    RailSetoutModelC& oModel = *oIn.poModel;
    if (bReset)
    {
        oIn.spLayer->ResetStringlines();
        m_oMethod.ResetState();
    }
    KRT::ChainageC oChainage = oModel.GetChainage(CV::MVI_DefSta);
    KRT::ValueC oDistance;
    // Only the success counts here: the distance is not used further, and the one along the track
    // is computed below into oIn.oDistance.
    if (!oIn.spChainageLine->GetDistance(oChainage, oDistance))
    {
        return RESULT_NoPoint;
    }
    if (!m_oMethod.ComputeShifts(oChainage))
    {
        m_oMethod.WarnOnce(false);
        return RESULT_NoPoint;
    }
    // An item not given counts as zero, since one invalid part would make the whole sum invalid
    // and lose the other part with it.
    oIn.oHz = OrZero(oModel.GetDouble(CV::MVI_DefHosPntStk)) + OrZero(oModel.GetDouble(CV::MVI_DesHosShf));
    oIn.oVt = OrZero(oModel.GetDouble(CV::MVI_DesVosShf)) + OrZero(oModel.GetDouble(CV::MVI_DefVosPntStk));
    const RailConfigModelC& oConfig = *oIn.poConfig;
    oIn.nSem = ReadConfig<short>(oConfig, RailConfigModelC::MI_nSuperElevationMode,
                                 "pConfModel->GetItemVal(RailConfigModelC::MI_nSuperElevationMode,nValue)");
    oIn.nChm = ReadConfig<short>(oConfig, RailConfigModelC::MI_nCentreLineHeightMethod,
                                 "pConfModel->GetItemVal(RailConfigModelC::MI_nCentreLineHeightMethod,nCentreLineMethod)");
    oIn.oBase = ReadConfig<double>(oConfig, RailConfigModelC::MI_dSuperElevationBase,
                                   "pConfModel->GetItemVal(RailConfigModelC::MI_dSuperElevationBase,dSuperElevBase)");
    oIn.oGauge = ReadConfig<double>(oConfig, RailConfigModelC::MI_dNominalGauge,
                                    "pConfModel->GetItemVal(RailConfigModelC::MI_dNominalGauge,dNominalGauge)");
    // Other methods keep the offset at 0.
    if (IsRuleMethod(m_lMethodId))
    {
        oIn.oReflectorOffset = ReadConfig<double>(oConfig, RailConfigModelC::MI_dGaugeReflectorOffset,
                                                  "pConfModel->GetItemVal(RailConfigModelC::MI_dGaugeReflectorOffset, dRuleHosFix)");
    }
    oIn.nRail = oIn.poTask->GetSelectedRail();
    // With a chainage line of its own, the layer must accept the chainage before it is announced
    // as the track's and looked up on the track. A refusal is told to the method as an event and
    // ends with its own result code.
    if (oIn.spLayer->HasFlags(RailLayerC::ST_ChainageCentreline))
    {
        if (!oIn.spLayer->CheckChainage(oChainage))
        {
            m_oMethod.OnRailEvent(RailSetoutMethodI::RE_OutsideTrack);
            return RESULT_OffTrack;
        }
        oModel.SetChainageNotify(MVI_ActStaTrackCL, oChainage);
    }
    if (!oIn.spTrack->GetDistance(oChainage, oIn.oDistance))
    {
        return RESULT_NoPoint;
    }
    // The rails' own geometry is used only in super-elevation mode 0 and when the layer knows
    // which rail is left and which is right. Otherwise the rails are placed from the centreline by
    // gauge and cant.
    const bool bOnRails = oIn.spLayer->HasFlags(RailLayerC::ST_RailsSorted) && oIn.nSem == 0;
    const long lResult = bOnRails ? ComputeOnRails(oIn) : ComputeOnCentreline(oIn);
    if (lResult != RESULT_Ok)
    {
        return lResult;
    }
    // With this item set the height in MVI_DefHgt is left alone; only the place is computed.
    if (!oModel.GetBool(CV::MVI_ApplyDefHgt))
    {
        KRT::ValueC oVt = oIn.oVt;
        if (IsRuleMethod(m_lMethodId) && oIn.oAngle.IsValid())
        {
            // The height's part of the shift made in ApplyCant. With a sine of 0.1 and a reflector
            // offset of 0.5 the lift is 0.05, against 0.4975 across. The signs are opposite
            // because a positive cant falls towards larger offsets.
            const KRT::ValueC oLift = KRT::ValueC(std::sin(oIn.oAngle.GetDbl())) * oIn.oReflectorOffset;
            oVt = IsReflectorOutward(oIn) ? oVt - oLift : oVt + oLift;
        }
        oModel.SetDouble(CV::MVI_DefHgt, BaseHeight(oIn) + oVt);
    }
    // The coordinates were set without notice, so that listeners hear of them only once all three
    // belong to the same point.
    for (int nItem : {CV::MVI_DefEst, CV::MVI_DefNor, CV::MVI_DefHgt})
    {
        oModel.GetNotifier().Notify(nItem, 0);
    }
    return RESULT_Ok;
}

long RailDesignPointC::ComputeOnRails(InputS& oIn)
{
    RailSetoutModelC& oModel = *oIn.poModel;
    GMP::RefCountPtrC<KRT::Compute3DResultC> spPoint;
    if (!oIn.spTrack->ComputePoint(oIn.oDistance, 0.0, 0.0, spPoint) || !spPoint || spPoint->GetState() != KRT::EXT_None)
    {
        return RESULT_NoPoint;
    }
    if (spPoint->GetExtStatus(KRT::ALN_Vertical) == KRT::EXT_None)
    {
        oIn.oDesignHeight = spPoint->GetPoint().GetHeight();
    }
    // A quarter turn from the track's direction gives the line across it.
    const KRT::ValueC oDirection = spPoint->GetDirection(KRT::ALN_Horizontal) - KRT::ValueC(0.5 * std::numbers::pi);
    GMP::LineC oNormal;
    if (!oDirection.IsValid() || oNormal.Create(spPoint->GetBasePt(), oDirection.GetDbl(), NORMAL_LENGTH) != GMP::GMP_S_OK)
    {
        return RESULT_NoPoint;
    }
    auto* poLeft = dynamic_cast<CV::RoadStringlineC*>(oIn.spLayer->GetStringlineById(oIn.spLayer->GetLeftRailId()).Get());
    auto* poRight = dynamic_cast<CV::RoadStringlineC*>(oIn.spLayer->GetStringlineById(oIn.spLayer->GetRightRailId()).Get());
    if (poLeft == nullptr || poRight == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RESULT_MissingObject;
    }
    KRT::ValueC oLeftOffset;
    KRT::ValueC oRightOffset;
    // CrossRail has to stand first in the condition: both rails must be crossed whichever is
    // chosen, because cant and pendulum need both heights. Missing the rail that is not chosen is
    // no failure; its height just stays invalid.
    if (!CrossRail(*poLeft, oNormal, oLeftOffset, oIn.oLeftHeight) && oIn.nRail == RAIL_Left)
    {
        // The name goes out through this item for the message the measuring page shows on
        // RESULT_RailMissed.
        oModel.SetStrNotify(CV::MVI_ErrTxt1, poLeft->GetName());
        return RESULT_RailMissed;
    }
    if (!CrossRail(*poRight, oNormal, oRightOffset, oIn.oRightHeight) && oIn.nRail == RAIL_Right)
    {
        oModel.SetStrNotify(CV::MVI_ErrTxt1, poRight->GetName());
        return RESULT_RailMissed;
    }
    switch (oIn.nRail)
    {
    case RAIL_Centreline: oIn.oOffset = oIn.oHz; break;
    case RAIL_Left: oIn.oOffset = oLeftOffset + oIn.oHz; break;
    case RAIL_Right: oIn.oOffset = oRightOffset + oIn.oHz; break;
    default: UTL_ASSERT_TEXT("false"); return RESULT_NoPoint;
    }
    if (oModel.GetBool(MVI_UsePendulum))
    {
        KRT::ValueC oDisplacement;
        KRT::ValueC oAngle;
        if (ComputePendulumValues(oModel.GetDouble(MVI_DefPendLength), oIn.oBase, oIn.oLeftHeight, oIn.oRightHeight,
                                  oDisplacement, oAngle))
        {
            oIn.oOffset += oDisplacement;
        }
        // Announced after a failure too, so that invalid values replace those of an earlier
        // chainage.
        oModel.SetDoubleNotify(MVI_DefPendHzOffset, oDisplacement);
        oModel.SetDoubleNotify(MVI_DefPendAngle, oAngle);
    }
    else
    {
        oModel.ResetItemNotify(MVI_DefPendHzOffset);
        oModel.ResetItemNotify(MVI_DefPendAngle);
    }
    const KRT::ValueC oCant = oIn.oLeftHeight - oIn.oRightHeight;
    if (!ApplyCant(oIn, oCant))
    {
        return RESULT_NoPoint;
    }
    GMP::Point3DC oDesign;
    // The offset counts from the track point where the line starts; eExtendEmbedded is there for
    // offsets that fall outside the line.
    if (oNormal.ComputePointAlongCurve(oIn.oOffset.GetDbl(), 0.0, oDesign, GMP::LineC::eProjAlongCurve,
                                       GMP::LineC::eExtendEmbedded) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == oLine.ComputePointAlongCurve(dHzOffsetRail, 0.0, oDefPt, "
                        "GMP::LineC::eProjAlongCurve, GMP::LineC::eExtendEmbedded)");
    }
    oModel.SetDouble(CV::MVI_DefEst, oDesign.GetX());
    oModel.SetDouble(CV::MVI_DefNor, oDesign.GetY());
    return RESULT_Ok;
}

long RailDesignPointC::ComputeOnCentreline(InputS& oIn)
{
    RailSetoutModelC& oModel = *oIn.poModel;
    const KRT::ValueC oLeftCant = oModel.GetDouble(MVI_DefSuperElvLeft);
    const KRT::ValueC oRightCant = oModel.GetDouble(MVI_DefSuperElvRight);
    const KRT::ValueC oCantRise = oLeftCant - oRightCant;
    // The rails' half distance across on a track canted by c.
    const KRT::ValueC oSquare = oIn.oBase * oIn.oBase - oCantRise * oCantRise;
    // The cant shortens the distance seen from above. With base 1.5, gauge 1.435 and cant 0.15 the
    // root is 1.4925, and half of it scaled by gauge over base gives 0.714 instead of the level
    // 0.7175.
    const KRT::ValueC oHalf = oSquare.IsValid() ? KRT::ValueC(std::sqrt(std::abs(oSquare.GetDbl()))) * KRT::ValueC(0.5) * oIn.oGauge / oIn.oBase
                                                : KRT::ValueC();
    switch (oIn.nRail)
    {
    case RAIL_Centreline: oIn.oOffset = oIn.oHz; break;
    case RAIL_Left: oIn.oOffset = oIn.oHz - oHalf; break;
    case RAIL_Right: oIn.oOffset = oHalf + oIn.oHz; break;
    default: oIn.oOffset = KRT::ValueC(0.0); break;
    }
    // The typed cants serve as the heights of the base's ends, which makes sense only in mode 1,
    // where they are the source of the cant.
    if (oModel.GetBool(MVI_UsePendulum) && oIn.nSem == 1)
    {
        KRT::ValueC oDisplacement;
        KRT::ValueC oAngle;
        if (ComputePendulumValues(oModel.GetDouble(MVI_DefPendLength), oIn.oBase, oLeftCant, oRightCant, oDisplacement, oAngle))
        {
            oIn.oOffset += oDisplacement;
        }
        oModel.SetDoubleNotify(MVI_DefPendHzOffset, oDisplacement);
        oModel.SetDoubleNotify(MVI_DefPendAngle, oAngle);
    }
    else
    {
        oModel.ResetItemNotify(MVI_DefPendHzOffset);
        oModel.ResetItemNotify(MVI_DefPendAngle);
    }
    // In the other modes an invalid cant is passed on purpose: the design cant is emptied and the
    // offset stays without a reflector share.
    if (!ApplyCant(oIn, oIn.nSem == 1 ? oCantRise : KRT::ValueC()))
    {
        return RESULT_NoPoint;
    }
    GMP::RefCountPtrC<KRT::Compute3DResultC> spPoint;
    // The offset is invalid for the left or right rail when the base is zero, as no half distance
    // can be formed then.
    if (!oIn.oOffset.IsValid() || !oIn.spTrack->ComputePoint(oIn.oDistance, oIn.oOffset.GetDbl(), 0.0, spPoint) || !spPoint ||
        spPoint->GetState() != KRT::EXT_None)
    {
        return RESULT_NoPoint;
    }
    oModel.SetDouble(CV::MVI_DefEst, spPoint->GetPoint().GetX());
    oModel.SetDouble(CV::MVI_DefNor, spPoint->GetPoint().GetY());
    if (spPoint->GetExtStatus(KRT::ALN_Vertical) == KRT::EXT_None)
    {
        oIn.oDesignHeight = spPoint->GetPoint().GetHeight();
    }
    return RESULT_Ok;
}

bool RailDesignPointC::ApplyCant(InputS& oIn, const KRT::ValueC& oCant)
{
    RailSetoutModelC& oModel = *oIn.poModel;
    if (oCant.IsValid())
    {
        oModel.SetDoubleNotify(MVI_DefSuperElvDesign, oCant);
        oIn.oAngle = SlopeAngle(oCant, oIn.oBase);
    }
    else
    {
        oModel.ResetItemNotify(MVI_DefSuperElvDesign);
    }
    // Without a cant a rule method still gets its point, only without the reflector's correction.
    if (!IsRuleMethod(m_lMethodId) || !oCant.IsValid())
    {
        return true;
    }
    // The device's reflector lies along the canted device: without the cant's angle
    // there is no place to stake it at.
    if (!oIn.oAngle.IsValid())
    {
        return false;
    }
    const KRT::ValueC oAcross = KRT::ValueC(std::cos(oIn.oAngle.GetDbl())) * oIn.oReflectorOffset;
    oIn.oOffset = IsReflectorOutward(oIn) ? oIn.oOffset + oAcross : oIn.oOffset - oAcross;
    return true;
}

// The height before the vertical shifts. Mode 1 builds it from the lower rail's typed height and
// the cants, mode 0 from the rails' profiles, mode 2 from the track's design height. An invalid
// part gives an invalid result, which the caller writes as it is.
KRT::ValueC RailDesignPointC::BaseHeight(const InputS& oIn) const
{
    const RailSetoutModelC& oModel = *oIn.poModel;
    const KRT::ValueC oLeftCant = oModel.GetDouble(MVI_DefSuperElvLeft);
    const KRT::ValueC oRightCant = oModel.GetDouble(MVI_DefSuperElvRight);
    const KRT::ValueC oLowerRail = oModel.GetDouble(MVI_DefHgtLowerRail);
    // With the lower rail at 100.00, a left cant of 0.15 and a right cant of 0, the rails lie at
    // 100.15 and 100.00: method 1 gives 100.075, method 2 gives 100.00. If only the left height is
    // missing, method 2 answers with the right one.
    const auto fnCentre = [&oIn](const KRT::ValueC& oLeft, const KRT::ValueC& oRight) {
        switch (oIn.nChm)
        {
        case 0: return oIn.oDesignHeight;
        case 1: return (oLeft + oRight) * KRT::ValueC(0.5);
        case 2: return oLeft.IsValid() && oRight.IsValid() && oLeft.GetDbl() < oRight.GetDbl() ? oLeft : oRight;
        default: UTL_ASSERT_TEXT("false"); return KRT::ValueC();
        }
    };
    switch (oIn.nSem)
    {
    case 1:
        switch (oIn.nRail)
        {
        case RAIL_Centreline:
            return oIn.nChm == 0 ? oIn.oDesignHeight : fnCentre(oLowerRail + oLeftCant, oLowerRail + oRightCant);
        case RAIL_Left: return oLowerRail + oLeftCant;
        case RAIL_Right: return oLowerRail + oRightCant;
        default: return oLowerRail;
        }
    case 0:
        // The same condition that sent ComputeWith to the centreline, where no rail heights were
        // filled.
        if (!oIn.spLayer->HasFlags(RailLayerC::ST_RailsSorted))
        {
            return oIn.oDesignHeight;
        }
        switch (oIn.nRail)
        {
        case RAIL_Centreline: return fnCentre(oIn.oLeftHeight, oIn.oRightHeight);
        case RAIL_Left: return oIn.oLeftHeight;
        case RAIL_Right: return oIn.oRightHeight;
        default: return KRT::ValueC();
        }
    case 2: return oIn.oDesignHeight;
    default: return KRT::ValueC();
    }
}
} // namespace CVL
