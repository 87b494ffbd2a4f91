/*
 * Checks the drilling jumbo once its distance is measured, and computes and shows the two angles
 * that guide it. ComputeProfileValues starts the check on each run, but it acts only when the task
 * applies guidance and the model has both a pending request and a measured distance. The results
 * pass through the setout model: UpdateFaceChainage writes the station's chainage there,
 * CalcGuidanceJumboValues reads it and writes the angles, and ShowJumboGuidance displays what the
 * model then holds. The chainage must therefore be set before angles are computed.
 */
#include "CVN_StakeFaceMethod.h"

#include "CVN_ActiveModels.h"
#include "CVN_MsgDef.h"
#include "CVN_StakeModel.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelExtraMenuConfig.h"
#include "CVN_TunnelInfoLineConfig.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_SetoutValueItems.h"
#include "GMP/UndefinedValue.h"
#include "GUI/FormatValue.h"
#include "GUI/MessageDialogC.h"
#include "KRT/Compute3DResultC.h"
#include "MAT/Angle.h"
#include "ODM/DbApplicationC.h"
#include "TBL/PositTelescopeControllerC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SensorC.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>
#include <string>

namespace CVN
{
namespace
{
constexpr int ITEM_FaceChainage = 338;
constexpr int ITEM_Alpha = 339;
constexpr int ITEM_Beta = 340;
constexpr int ITEM_DrillHzCorrection = 346;
constexpr int ITEM_DrillVtCorrection = 347;
constexpr long MSG_JumboOutOfTolerance = 7019;
constexpr long MSG_JumboGuidance = 7020;
constexpr long KIND_JumboGuidance = 3;
constexpr long BUTTONS_Ok = 2;
constexpr unsigned long TOK_Chainage = 567;
constexpr unsigned long TOK_OffsetH = 13;
constexpr unsigned long TOK_OffsetV = 14;
constexpr unsigned long TOK_JumboGuidance = 836;
constexpr size_t LABEL_WIDTH = 13;
constexpr int ANGLE_DECIMALS = 2;

StringC RoadText(unsigned long ulToken) { return StringC(ODM::DbApplicationC::AT_Corvane, ulToken); }

std::string Label(const StringC& strLabel)
{
    std::string strPadded = strLabel.ToUtf8();
    // Padded by characters, not bytes: the Greek letters take two.
    const size_t nLength = strLabel.Length();
    // The one-character label α gets 12 spaces, so its colon lines up with that of a 13-character
    // label. A longer label is not cut; its colon just moves to the right.
    if (nLength < LABEL_WIDTH)
    {
        strPadded.append(LABEL_WIDTH - nLength, ' ');
    }
    return strPadded + " :";
}

std::string LengthLine(unsigned long ulToken, const KRT::ValueC& oValue)
{
    // A value that is not valid leaves the space after the colon blank, so it cannot be taken for
    // a length of zero.
    return Label(RoadText(ulToken)) + (oValue.IsValid() ? GUI::FormatLength(oValue.GetDbl(), 0).ToUtf8() : std::string());
}

// Degrees to the hundredth with the unit as the operator has always read them; a jumbo
// aimed straight at the hole reads 0.00, not -0.00.
std::string AngleLine(const wchar_t* pszLabel, const KRT::ValueC& oAngle)
{
    // The model keeps angles in radians: 0.0349 is shown as 2.00. An angle without value is shown
    // as 0.00.
    const double dDegrees = oAngle.IsValid() ? oAngle.GetDbl() * 180.0 / std::numbers::pi : 0.0;
    return Label(StringC(pszLabel)) + GUI::FormatFixed(dDegrees, ANGLE_DECIMALS).ToUtf8() + " º";
}

// The axis at a distance moved by the design shifts; false unless the axis is there.
bool AxisPoint(const KRT::StringlineC& oAxis, double dDistance, double dHzShift, double dVtShift, GMP::Point3DC& oPoint)
{
    GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
    if (!oAxis.ComputeAtDistance(dDistance, dHzShift, dVtShift, spResult) || !spResult ||
        spResult->GetExtStatus(KRT::ALN_Horizontal) != KRT::EXT_None)
    {
        return false;
    }
    oPoint = spResult->GetPoint();
    return true;
}

// A coordinate the model lacks becomes UNDEFINED_DOUBLE instead of 0, so that callers can tell a
// missing value from a real one. ComputeDirectionAngles can still use a point that lacks only its
// height.
GMP::Point3DC DesignPoint(const CV::SetoutModelC& oModel)
{
    const auto Coordinate = [&oModel](int nId) {
        const KRT::ValueC oValue = oModel.GetDouble(nId);
        return oValue.IsValid() ? oValue.GetDbl() : GMP::UNDEFINED_DOUBLE;
    };
    return GMP::Point3DC(Coordinate(CV::MVI_DefEst), Coordinate(CV::MVI_DefNor), Coordinate(CV::MVI_DefHgt));
}

// All three coordinates are required because the result guards a distance in space.
bool IsDefined(const GMP::Point3DC& oPoint)
{
    return !oPoint.IsEmpty() && !GMP::IsUndefined(oPoint.GetX()) && !GMP::IsUndefined(oPoint.GetY()) &&
           !GMP::IsUndefined(oPoint.GetZ());
}
} // namespace

StakeFaceMethodC::StakeFaceMethodC()
{
    SetInfoPageConfig(new StakeFaceInfoLineConfigC());
    SetExtrasMenuConfig(new StakeFaceExtraMenuConfigC());
    // CheckJumbo casts the model back to StakeModelC, so a model of another type here would end
    // every check at its first test.
    SetModel(new StakeModelC());
}

long StakeFaceMethodC::ComputeProfileValues()
{
    CheckJumbo();
    return TunnelSetoutMethodI::ComputeProfileValues();
}

// Two flags in the model steer the check. The request stays pending until a run finds it due with
// one of the two guidance types, while the measured flag is cleared at the end of every run. A
// distance measured before the request therefore does not count for it.
void StakeFaceMethodC::CheckJumbo()
{
    auto* poModel = dynamic_cast<StakeModelC*>(GetSetoutModel());
    const TunnelConfigModelC* poConfig = ActiveTunnelConfig();
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    if (poModel == nullptr || poConfig == nullptr || poTask == nullptr)
    {
        UTL_ASSERT_TEXT(poModel == nullptr ? "poSetoutModel" : poConfig == nullptr ? "pConfigModel" : "poObjWizModel");
        if (poModel != nullptr)
        {
            poModel->SetDistanceMeasured(false);
        }
        return;
    }
    const short nType = ReadShortItem(*poConfig, TunnelConfigModelC::MI_nJumboGuidanceType,
                                      "pConfigModel->GetItemVal((short)TunnelConfigModelC::MI_nJumboGuidanceType,nValue)");
    const TunnelTaskDataS& oTask = poTask->GetTunnelTask();
    const bool bDue = oTask.bApplyJumboGuidance && poModel->IsJumboCheckRequested() && poModel->IsDistanceMeasured();
    if (bDue && nType == TunnelConfigModelC::JQ_ParalellToAlign)
    {
        // Cleared before any message is shown, so that a computation started while the message is
        // open finds no request and does not repeat the check.
        poModel->SetJumboCheckRequested(false);
        const GMP::Point3DC oMeasured = poModel->GetPoint(CV::MVI_ActPnt);
        const GMP::Point3DC oDesign = DesignPoint(*poModel);
        // A missing point gives a distance of 0. With the position check on, a jumbo length of
        // 5.00 and a tolerance of 0.10, the deviation is then 5.00 and the jumbo is reported out
        // of tolerance.
        const double dDistance = IsDefined(oMeasured) && IsDefined(oDesign)
                                     ? std::sqrt(std::pow(oMeasured.GetX() - oDesign.GetX(), 2) +
                                                 std::pow(oMeasured.GetY() - oDesign.GetY(), 2) +
                                                 std::pow(oMeasured.GetZ() - oDesign.GetZ(), 2))
                                     : 0.0;
        // With length 5.00 and tolerance 0.10, a distance of 5.08 leads to the guidance and 5.12
        // to the message. If the task does not check the position, the guidance is shown at any
        // distance.
        if (oTask.bCheckJumboPosition && std::fabs(dDistance - oTask.dJumboLength) > oTask.dJumboLengthTolerance)
        {
            MsgDefC(MSG_JumboOutOfTolerance, ODM::DbApplicationC::AT_Corvane, StringC(), StringC()).Show();
        }
        else
        {
            ShowJumboGuidance();
        }
    }
    else if (bDue && nType == TunnelConfigModelC::JQ_DrillingPattern)
    {
        poModel->SetJumboCheckRequested(false);
        if (!CalcGuidanceJumboValues(true, TunnelConfigModelC::JQ_DrillingPattern))
        {
            UTL_ASSERT_TEXT("CalcGuidanceJumboValues(true,JQ_DrillingPattern)");
        }
    }
    // Clearing the flag for every outcome ties a check to a new measurement: a later recomputation
    // of the same position does not start another.
    poModel->SetDistanceMeasured(false);
}

bool StakeFaceMethodC::CalcGuidanceJumboValues(bool bShowMessage, short nGuidanceType)
{
    CV::SetoutModelC* poModel = GetSetoutModel();
    GMP::RefCountPtrC<KRT::StringlineC> spAxis;
    if (poModel == nullptr || !FetchTunnelAxis(spAxis))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    KRT::ValueC oStation;
    KRT::ValueC oFace;
    // ITEM_FaceChainage holds the station's projection as written by UpdateFaceChainage; the face
    // itself is taken from MVI_ActSta. Both are turned into distances along the axis because the
    // angle methods compare them and add the drill length.
    if (!spAxis->GetDistance(poModel->GetChainage(ITEM_FaceChainage), oStation) ||
        !spAxis->GetDistance(poModel->GetChainage(CV::MVI_ActSta), oFace) || !oStation.IsValid() || !oFace.IsValid())
    {
        return false;
    }
    KRT::ValueC oAlpha;
    KRT::ValueC oBeta;
    if (nGuidanceType == TunnelConfigModelC::JQ_ParalellToAlign)
    {
        if (!ComputeParallelAngles(oStation.GetDbl(), oFace.GetDbl(), oAlpha, oBeta))
        {
            return false;
        }
    }
    else if (nGuidanceType == TunnelConfigModelC::JQ_DrillingPattern &&
             !ComputePatternAngles(oStation.GetDbl(), oFace.GetDbl(), oAlpha, oBeta))
    {
        return false;
    }
    // A type that is neither passes the branches above with both angles empty; this test keeps
    // them from overwriting the stored ones.
    if (nGuidanceType == TunnelConfigModelC::JQ_ParalellToAlign || nGuidanceType == TunnelConfigModelC::JQ_DrillingPattern)
    {
        poModel->SetDouble(ITEM_Alpha, oAlpha);
        poModel->SetDouble(ITEM_Beta, oBeta);
    }
    if (bShowMessage)
    {
        ShowJumboGuidance();
    }
    return true;
}

// The drill runs along the axis, from the face away from the station; α and β turn the
// telescope's last sight onto that line.
bool StakeFaceMethodC::ComputeParallelAngles(double dStation, double dFace, KRT::ValueC& oAlpha, KRT::ValueC& oBeta)
{
    CV::SetoutModelC& oModel = *GetSetoutModel();
    GMP::RefCountPtrC<KRT::StringlineC> spAxis;
    if (!ComputeShifts(oModel.GetChainage(CV::MVI_ActSta)) || !FetchTunnelAxis(spAxis))
    {
        return false;
    }
    const double dHzShift = oModel.GetDouble(CV::MVI_DesHosShf).GetDbl();
    const double dVtShift = oModel.GetDouble(CV::MVI_DesVosShf).GetDbl();
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    const double dDrill = poTask == nullptr ? 0.0 : poTask->GetTunnelTask().dJumboDrillLength;
    // The order of the two distances gives the drilling direction. With a drill length of 4, a
    // station at 100 and a face at 120 end at 124; a station at 120 and a face at 100 end at 96.
    const double dEnd = dFace > dStation ? dFace + dDrill : dFace - dDrill;
    GMP::Point3DC oA;
    GMP::Point3DC oB;
    KRT::ValueC oHz;
    KRT::ValueC oZenith;
    if (!AxisPoint(*spAxis, dFace, dHzShift, dVtShift, oA) || !AxisPoint(*spAxis, dEnd, dHzShift, dVtShift, oB) ||
        !ComputeDirectionAngles(oA, oB, oHz, oZenith))
    {
        return false;
    }
    // Without the instrument's last sight there is nothing to turn: no guidance rather than
    // angles made up from an empty record.
    TPI::MeasDataC oMeasData;
    if (!TPI::SensorC::Instance()->GetMeasurement(TPI::SensorC::Instance()->GetMeasHandleLast(), oMeasData))
    {
        UTL_ASSERT_TEXT("TPI::SensorC::Instance()->GetMeasurement( TPI::SensorC::Instance()->GetMeasHandleLast() , "
                        "oMeasData)");
        return false;
    }
    // The telescope's sight comes first and the wanted line second. Zenith angles fall as a line
    // rises, so β keeps its sign here, while ComputePatternAngles works with elevations and
    // negates it.
    oAlpha = KRT::ValueC(-MAT::AngleDifference(oMeasData.m_dHz, oHz.GetDbl()));
    oBeta = KRT::ValueC(MAT::AngleDifference(oMeasData.m_dV, oZenith.GetDbl()));
    return true;
}

// The drill runs from the boom's prism to the design point of the hole; α and β turn the
// tangent of the axis (with the hole's own corrections where the offsets apply) onto it.
bool StakeFaceMethodC::ComputePatternAngles(double dStation, double dFace, KRT::ValueC& oAlpha, KRT::ValueC& oBeta)
{
    const CV::SetoutModelC& oModel = *GetSetoutModel();
    KRT::ValueC oHz;
    KRT::ValueC oZenith;
    if (!ComputeDirectionAngles(oModel.GetPoint(CV::MVI_ActPnt), DesignPoint(oModel), oHz, oZenith))
    {
        return false;
    }
    // Zenith angles count from straight up, elevations from the horizontal: a zenith angle of 80°
    // becomes +10°, one of 100° becomes -10°.
    double dElevation = std::numbers::pi / 2.0 - oZenith.GetDbl();
    MAT::AdjustAngle(dElevation, -std::numbers::pi, std::numbers::pi);
    double dTangent = MAT::ConvertAzimuthDirection(oModel.GetDouble(CV::MVI_DefTngCtl).GetDbl());
    // The tangent follows increasing distance along the axis. With the station at 120 and the face
    // at 100 the drill runs the other way, so half a circle is added.
    if (dFace < dStation)
    {
        dTangent += std::numbers::pi;
    }
    const bool bOffsets = oModel.GetBool(CV::MVI_ApplyDefOff);
    const KRT::ValueC oHzCorrection = oModel.GetDouble(ITEM_DrillHzCorrection);
    const KRT::ValueC oVtCorrection = oModel.GetDouble(ITEM_DrillVtCorrection);
    double dDirection = dTangent + (bOffsets && oHzCorrection.IsValid() ? oHzCorrection.GetDbl() : 0.0);
    // Half a turn and the correction can leave the circle: 350° plus 180° gives 530°, which is
    // brought back to 170°.
    MAT::AdjustAngle(dDirection, 0.0, 2.0 * std::numbers::pi);
    // The line from the boom comes as the instrument's circle reads it: the drilling
    // direction is read on the same circle, or the station's orientation would turn α.
    dDirection = TBL::ConvertHzAngle(dDirection);
    // Without an applied vertical correction the wanted elevation is 0, a level drill.
    const double dRequired = bOffsets && oVtCorrection.IsValid() ? oVtCorrection.GetDbl() : 0.0;
    oAlpha = KRT::ValueC(-MAT::AngleDifference(oHz.GetDbl(), dDirection));
    oBeta = KRT::ValueC(-MAT::AngleDifference(dElevation, dRequired));
    return true;
}

bool StakeFaceMethodC::ComputeDirectionAngles(const GMP::Point3DC& oA, const GMP::Point3DC& oB, KRT::ValueC& oHz,
                                              KRT::ValueC& oZenith)
{
    // Cleared first, so that a failed call cannot leave the caller with angles from an earlier
    // line.
    oHz = KRT::ValueC();
    oZenith = KRT::ValueC();
    if (oA.IsEmpty() || oB.IsEmpty() || GMP::IsUndefined(oA.GetX()) || GMP::IsUndefined(oA.GetY()) ||
        GMP::IsUndefined(oB.GetX()) || GMP::IsUndefined(oB.GetY()))
    {
        return false;
    }
    double dDirection = GMP::UNDEFINED_DOUBLE;
    double dDistance = 0.0;
    CV::GetDistance2D(oA.GetX(), oA.GetY(), oB.GetX(), oB.GetY(), &dDirection, &dDistance);
    // The direction starts as undefined, so a pair of points for which none is found gets 0
    // instead of passing the marker on into the angle conversions.
    if (GMP::IsUndefined(dDirection))
    {
        dDirection = 0.0;
    }
    oHz = KRT::ValueC(TBL::ConvertHzAngle(MAT::ConvertAzimuthDirection(dDirection)));
    const double dHeight = GMP::IsUndefined(oA.GetZ()) || GMP::IsUndefined(oB.GetZ()) ? 0.0 : oB.GetZ() - oA.GetZ();
    double dZenith = std::numbers::pi / 2.0;
    // A height difference of 0 keeps the level 90° and avoids the division. Otherwise, over a
    // distance of 10, a rise of 10 gives 45°; a fall of 10 gives -45°, which becomes 135° once
    // half a circle is added.
    if (dHeight != 0.0)
    {
        dZenith = std::atan(dDistance / dHeight);
        if (dZenith < 0.0)
        {
            dZenith += std::numbers::pi;
        }
    }
    oZenith = KRT::ValueC(dZenith);
    return true;
}

void StakeFaceMethodC::UpdateFaceChainage()
{
    CV::SetoutModelC* poModel = GetSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Without a set-up there is no station to project, which the projection would report.
    KRT::ChainageC oChainage;
    if (TPI::InstrumentSetupC().Get() != nullptr && GetStationChainage(oChainage) && oChainage.IsValid())
    {
        poModel->SetChainage(ITEM_FaceChainage, oChainage);
    }
    else
    {
        // The empty chainage replaces an earlier one, so that the projection of a previous set-up
        // is not used for new angles.
        poModel->SetChainage(ITEM_FaceChainage, KRT::ChainageC());
    }
}

void StakeFaceMethodC::ShowJumboGuidance()
{
    const CV::SetoutModelC* poModel = GetSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const KRT::ChainageC oChainage = poModel->GetChainage(CV::MVI_DefSta);
    // Chainage and offsets are those of the point being staked, not of the measured position. The
    // angles are read as stored, so they must have been computed before this call if they are to
    // belong to that point.
    const std::string strText =
        RoadText(TOK_JumboGuidance).ToUtf8() + "\n" +
        LengthLine(TOK_Chainage, oChainage.IsValid() ? KRT::ValueC(oChainage.GetDbl()) : KRT::ValueC()) + "\n" +
        LengthLine(TOK_OffsetH, poModel->GetDouble(CV::MVI_DefHosPntStk)) + "\n" +
        LengthLine(TOK_OffsetV, poModel->GetDouble(CV::MVI_DefVosPntStk)) + "\n\n" +
        AngleLine(L"α", poModel->GetDouble(ITEM_Alpha)) + "\n" + AngleLine(L"β", poModel->GetDouble(ITEM_Beta));
    GUI::MessageDialogC oBox(KIND_JumboGuidance);
    oBox.SetMessageId(KIND_JumboGuidance, MSG_JumboGuidance);
    oBox.SetText(StringC::FromUtf8(strText));
    oBox.SetButtons(BUTTONS_Ok);
    oBox.Run();
}
} // namespace CVN
