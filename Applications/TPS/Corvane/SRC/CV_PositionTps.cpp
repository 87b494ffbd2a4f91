/*
 * Turns the telescope onto the design point of the active set-out in a loop driven by events.
 * Activation takes a positioning step at once or, for the height type, measures first. A step
 * works out the directions and runs a nested positioning application, whose end returns through
 * the attached callback. For the measuring types a successful end starts a distance, and its
 * completion takes the next step, until the deviation is below the limit or the run is closed. The
 * callbacks share the positioning type and the step counter, which activation resets.
 */
#include "CV_PositionTps.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ModelManager.h"
#include "CV_RoadConfigModel.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_TpsInformation.h"
#include "CV_TpsRoadModel.h"
#include "GUI/AppC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/SingleControllerAppC.h"
#include "ODM/DbApplicationC.h"
#include "TBL/PositTelescopeControllerC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/MeasDataC.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

#include <cmath>

namespace CV
{
namespace
{
constexpr long CTL_ID_MEAS_START = 2025;
constexpr long CMD_NEW_DATA = 5006;
// DEF items hold the design point, ACT items the measured one; the height type compares the two.
constexpr long ITEM_DEF_EAST = 80;
constexpr long ITEM_DEF_NORTH = 81;
constexpr long ITEM_DEF_HEIGHT = 82;
constexpr long ITEM_ACT_EAST = 96;
constexpr long ITEM_ACT_NORTH = 97;
constexpr long ITEM_ACT_HEIGHT = 98;
constexpr unsigned long TOK_POSITIONED = 345;
constexpr unsigned long TOK_GO_ON = 325;
constexpr long MSG_GO_ON = 6610;
constexpr long BUTTONS_YES_NO = 48;
constexpr long ANSWER_YES = 16;
// Compared with the configured laser item; its default 0 matches neither value, so the laser is
// then not switched on.
constexpr short LASER_AfterMeasured = 1;
constexpr short LASER_WhilePositioning = 2;
constexpr unsigned long CAP_LASER_FIRST = 0x3000000;
constexpr unsigned long CAP_LASER_LAST = 0x3000006;
constexpr double PI = 3.141592653589793;

ConfigContainerC* Container()
{
    return ConfigContainerC::Instance();
}

// Asks for the first and the last capability of the range and needs both.
bool HasLaserPointer()
{
    return TPI::OrlaCoreFacade::HasCapability(CAP_LASER_FIRST) && TPI::OrlaCoreFacade::HasCapability(CAP_LASER_LAST);
}

// Falls back on the default, with an assertion, when no road configuration is active. T follows
// from the default, so short items name it explicitly: a plain 4 would make it int.
template <typename T> T ConfigItem(long lId, T defaultValue, const char* pszAssert)
{
    T value = defaultValue;
    RoadConfigModelC* poRoadCfgModel = Container()->GetActiveRoadConfigModel();
    if (poRoadCfgModel == nullptr || !poRoadCfgModel->GetItemVal(lId, value))
    {
        UTL_ASSERT_TEXT(pszAssert);
    }
    return value;
}
} // namespace

PositTelescopeControllerC::PositTelescopeControllerC(AutoPositionT eType)
    : m_oResultCallback(this, &PositTelescopeControllerC::OnPositioningEnded), m_eType(eType)
{
    // The model handler and the measurement are given the same survey model, so both work on one
    // object.
    auto* poSurveyModel = new TBL::SurveyModelC(0);
    if (!GUI::ModelHandlerC::SetModel(poSurveyModel))
    {
        UTL_ASSERT_TEXT("ModelHandlerC::SetModel(poSurveyModel)");
    }
    TBL::MeasurementC::SetSurveyModel(poSurveyModel);
    if (!AddGuardController(CTL_ID_MEAS_START, CreateMeasStartController()))
    {
        UTL_ASSERT_TEXT("AddGuardController( CTL_ID_MEAS_START, CreateMeasStartController() )");
    }
}

PositTelescopeControllerC::~PositTelescopeControllerC() = default;

void PositTelescopeControllerC::Execute(long lEventId, long lArgument)
{
    OnPositioningEnded(lEventId, lArgument);
}

// Fills in missing coordinates from the design point, raises the height by the reflector, takes
// off the method's correction and converts the difference to the station into angles. True
// promises a valid Hz; V stays invalid when no target height is known.
bool PositTelescopeControllerC::ComputeTargetDirections(KRT::ValueC& oHz, KRT::ValueC& oV, KRT::ValueC oEast,
                                                        KRT::ValueC oNorth, KRT::ValueC oHeight)
{
    // Cleared first, so every return with false leaves both directions invalid.
    oHz.SetInvalid();
    oV.SetInvalid();
    SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod();
    if (poSetoutModel == nullptr || poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    oEast = oEast.IsValid() ? oEast : poSetoutModel->GetDouble(ITEM_DEF_EAST);
    oNorth = oNorth.IsValid() ? oNorth : poSetoutModel->GetDouble(ITEM_DEF_NORTH);
    oHeight = oHeight.IsValid() ? oHeight : poSetoutModel->GetDouble(ITEM_DEF_HEIGHT);
    // A missing height is no failure: the telescope can still be turned horizontally.
    if (!oEast.IsValid() || !oNorth.IsValid())
    {
        return false;
    }
    TpsInformationC* poTps = TpsInformationC::Instance();
    if (oHeight.IsValid())
    {
        // The telescope aims at the reflector above the point; without a reflector height
        // that height is not known.
        const double dReflector = poTps->GetReflectorHeight();
        oHeight = GMP::IsUndefined(dReflector) ? KRT::ValueC() : KRT::ValueC(oHeight.GetDbl() + dReflector);
    }
    GMP::Point3DC oTarget(oEast.GetDbl(), oNorth.GetDbl(), oHeight.IsValid() ? oHeight.GetDbl() : GMP::UNDEFINED_DOUBLE);
    GMP::Point3DC oCorrection;
    // A measured reflector plus the method's correction is its plumb point on the design
    // (the road model adds it to each position), so the reflector to aim at is the point
    // less the correction.
    if (poMethod->AdjustPositioningPoint(oTarget, oCorrection))
    {
        // The height is marked undefined again rather than corrected, since subtracting from the
        // undefined mark could give a number that passes for a height.
        oTarget.Set(oTarget.GetX() - oCorrection.GetX(), oTarget.GetY() - oCorrection.GetY(),
                    oHeight.IsValid() ? oTarget.GetZ() - oCorrection.GetZ() : GMP::UNDEFINED_DOUBLE);
    }
    GMP::Point3DC oStation;
    if (!poTps->GetStationPoint(oStation))
    {
        return false;
    }
    const double dEast = oTarget.GetX() - oStation.GetX();
    const double dNorth = oTarget.GetY() - oStation.GetY();
    const double dDistance = std::hypot(dEast, dNorth);
    // At the station itself there is no direction to turn to; coordinates that are not finite end
    // here too.
    if (!std::isfinite(dDistance) || dDistance == 0.0)
    {
        return false;
    }
    // East comes first in atan2, which gives the angle clockwise from north. For 3 east and 4
    // north of the station it is 0.6435 rad, at a distance of 5; the conversion then makes it a
    // circle reading.
    oHz = KRT::ValueC(TBL::ConvertHzAngle(TBL::NormalizeDirection(std::atan2(dEast, dNorth))));
    if (!GMP::IsUndefined(oTarget.GetZ()))
    {
        // A station or an instrument without height leaves the difference unknown: the
        // telescope then looks level; summed with the undefined height it would look
        // straight up.
        const double dInstrument = poTps->GetInstrumentHeight();
        const bool bAxisKnown = !GMP::IsUndefined(oStation.GetZ()) && !GMP::IsUndefined(dInstrument);
        const double dUp = bAxisKnown ? oTarget.GetZ() - (oStation.GetZ() + dInstrument) : 0.0;
        // Zenith angle: at distance 5 a target 5 higher gives atan(1), a quarter of PI. The level
        // case is set apart because it would divide by zero.
        double dV = std::isfinite(dUp) && dUp != 0.0 ? std::atan(dDistance / dUp) : PI / 2.0;
        // A target below the axis gives a negative arc tangent: 5 lower at distance 5 is -PI/4,
        // which becomes 3/4 PI.
        if (dV < 0.0)
        {
            dV += PI;
        }
        oV = KRT::ValueC(dV);
    }
    return true;
}

// Writes to the survey model of the road model, not to the one created in the constructor. Without
// a complete measurement it returns quietly and leaves that model as it was.
void PositTelescopeControllerC::TakeInstrumentPosition(bool bRecompute)
{
    const std::optional<TPI::MeasDataC> oRecord = TPI::OrlaCoreFacade::GetCurrentRecord();
    const std::optional<SensorData::PositionC> oPosition = TPI::OrlaCoreFacade::GetCurrentPosition();
    if (!oRecord || !oPosition || !oRecord->HasPosition())
    {
        return;
    }
    auto* poRoadModel = dynamic_cast<TpsRoadModelC*>(ModelManagerC::Instance()->GetModel(MODEL_Road));
    auto* poSurveyModel = poRoadModel == nullptr ? nullptr : dynamic_cast<TBL::SurveyModelC*>(poRoadModel->GetSurveyModel());
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poSurveyModel->SetCurrentRecord(*oRecord);
    poSurveyModel->SetPositionRecord(*oPosition);
    SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod();
    if (poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (bRecompute)
    {
        // Sent after the record and position are set, so that the method computes from the new
        // measurement; the height type reads its ACT items right afterwards.
        poMethod->OnCommand(CMD_NEW_DATA, 0);
    }
}

// True hands back directions to turn to. False means that the run was closed here with its own
// exit code, or that no directions were found and PositionStep has to end it. The set-out model is
// used without a check because PositionStep has made sure of it.
bool PositTelescopeControllerC::PrepareStep(KRT::ValueC& oHz, KRT::ValueC& oV)
{
    SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    switch (m_eType)
    {
    case AUTOPOS_2D:
    case AUTOPOS_3D:
        return ComputeTargetDirections(oHz, oV) && oHz.IsValid();
    case AUTOPOS_2DMeas:
    {
        // Nothing has been measured in this run yet, so the first turn goes straight to the design
        // point.
        if (m_nCount == 0)
        {
            return ComputeTargetDirections(oHz, oV) && oHz.IsValid();
        }
        const std::optional<SensorData::PositionC> oPosition = TPI::OrlaCoreFacade::GetCurrentPosition();
        const KRT::ValueC oDefE = poSetoutModel->GetDouble(ITEM_DEF_EAST);
        const KRT::ValueC oDefN = poSetoutModel->GetDouble(ITEM_DEF_NORTH);
        if (!oDefE.IsValid() || !oDefN.IsValid() || !oPosition)
        {
            // No design point to reach (or no measured position to judge): the positioning
            // cannot go on. It ends as abandoned, not as continued, for a continued end
            // tells the surveyor the telescope is on the point and may switch the laser on.
            Close(GUI::EC_KEY_ESC);
            return false;
        }
        const double dLimit = ConfigItem(RoadConfigModelC::MI_dAutoPositLimit, 0.02,
                                         "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dAutoPositLimit,dAutoPositLimit)");
        // With the default limit 0.02, a point 0.012 off in east and 0.009 in north is 0.015 away
        // and ends the run; a deviation of exactly 0.02 goes on.
        if (std::hypot(oPosition->GetEast() - oDefE.GetDbl(), oPosition->GetNorth() - oDefN.GetDbl()) < dLimit)
        {
            Close(GUI::EC_KEY_CONT);
            return false;
        }
        // Design position with the height just measured: the design height may differ from the
        // ground, so each round aims at the latest ground height and closes in on the point.
        return ComputeTargetDirections(oHz, oV, oDefE, oDefN, KRT::ValueC(oPosition->GetHeight())) && oHz.IsValid();
    }
    case AUTOPOS_Height:
    {
        // Has to come before the ACT items are read, or the comparison would use the results of
        // the previous measurement.
        TakeInstrumentPosition(true);
        const KRT::ValueC oActE = poSetoutModel->GetDouble(ITEM_ACT_EAST);
        const KRT::ValueC oActN = poSetoutModel->GetDouble(ITEM_ACT_NORTH);
        const KRT::ValueC oActH = poSetoutModel->GetDouble(ITEM_ACT_HEIGHT);
        const KRT::ValueC oDefH = poSetoutModel->GetDouble(ITEM_DEF_HEIGHT);
        if (!oDefH.IsValid())
        {
            Close(GUI::EC_KEY_ESC);
            return false;
        }
        const double dLimit = ConfigItem(RoadConfigModelC::MI_dAutoPositHgtLimit, 0.005,
                                         "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dAutoPositHgtLimit,dAutoPositHgtLimit)");
        // With the default limit 0.005, a difference of 0.003 ends the run and 0.008 goes on. An
        // unknown measured height also goes on.
        if (oActH.IsValid() && std::fabs(oActH.GetDbl() - oDefH.GetDbl()) < dLimit)
        {
            Close(GUI::EC_KEY_CONT);
            return false;
        }
        // Keeps the measured plan position and changes the height alone, so the telescope tilts
        // towards the design height at the same spot.
        return ComputeTargetDirections(oHz, oV, oActE, oActN, oDefH) && oHz.IsValid();
    }
    default:
        UTL_ASSERT_TEXT("false");
        return false;
    }
}

void PositTelescopeControllerC::PositionStep()
{
    if (Container()->GetActiveSetoutModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    KRT::ValueC oHz;
    KRT::ValueC oV;
    if (PrepareStep(oHz, oV))
    {
        // The 2D type drops V, so the telescope turns horizontally and keeps its tilt.
        StartPositioning(oHz, m_eType == AUTOPOS_2D ? KRT::ValueC() : oV);
        return;
    }
    // PrepareStep may already have closed the run; the check keeps a successful end from being
    // followed by a second close with Esc.
    if (!IsClosing() && m_eType != AUTOPOS_Advanced)
    {
        if (!Close(GUI::EC_KEY_ESC))
        {
            UTL_ASSERT_TEXT("Close(EC_KEY_ESC)");
        }
    }
}

void PositTelescopeControllerC::StartPositioning(const KRT::ValueC& oHz, const KRT::ValueC& oV)
{
    auto* poPositioning = new TBL::PositTelescopeControllerC();
    if (oV.IsValid())
    {
        poPositioning->SetTargetHzV(oHz.GetDbl(), oV.GetDbl());
    }
    else
    {
        poPositioning->SetTargetHz(oHz.GetDbl());
    }
    if (!ConfigItem(RoadConfigModelC::MI_bUpdateOnlyIsDistance, true,
                    "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bUpdateOnlyIsDistance,bUpdateOnlyIsDistance)"))
    {
        poPositioning->SetUpdateMode(0);
    }
    const short nMax = ConfigItem<short>(RoadConfigModelC::MI_nAutoPositIterationsMax, 4,
                                         "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nAutoPositIterationsMax,nMax)");
    // The counter holds the positionings started so far. With the default maximum of 4 the
    // surveyor is asked once it reaches 6, before the seventh; a yes resets it and allows six
    // more, this one included.
    if (m_nCount >= nMax + 2)
    {
        GUI::MessageDialogC oBox(0);
        oBox.SetMessageId(1, MSG_GO_ON);
        oBox.SetText(StringC::Format(StringC(ODM::DbApplicationC::AT_Corvane, TOK_GO_ON).GetWStr(), static_cast<int>(m_nCount)));
        oBox.SetButtons(BUTTONS_YES_NO);
        if (oBox.Run() != ANSWER_YES)
        {
            // Not yet handed to an application, so it has to be freed here.
            delete poPositioning;
            Close(GUI::EC_KEY_ESC);
            return;
        }
        m_nCount = 0;
    }
    auto* poApplication = new GUI::SingleControllerAppC(poPositioning);
    // Attached before the run starts, so that its end cannot be missed.
    poApplication->GetEndSubject().Attach(&m_oResultCallback);
    poApplication->Run(GetApplicationId());
    ++m_nCount;
}

// The measuring types answer a successful positioning with a distance, which leads to the next
// step. Any other end closes this controller with the nested run's own result.
void PositTelescopeControllerC::OnPositioningEnded(long, long lResult)
{
    const bool bMeasuring = m_eType == AUTOPOS_2DMeas || m_eType == AUTOPOS_Height;
    if (bMeasuring && lResult == GUI::EC_KEY_CONT)
    {
        // Close is reached when the distance does not start, and the assertion when closing fails
        // as well.
        if (!StartDist() && !Close(GUI::EC_KEY_ESC))
        {
            UTL_ASSERT_TEXT("Close( EC_KEY_ESC )");
        }
        return;
    }
    if (!Close(lResult))
    {
        UTL_ASSERT_TEXT("Close( (int)ulExitCode )");
    }
}

// A completed measurement takes the next step and a single record changes nothing here; any other
// event ends the run with Esc.
void PositTelescopeControllerC::OnMeasurementEvent(long lEvent, long lParameter)
{
    TBL::MeasurementC::OnMeasurementEvent(lEvent, lParameter);
    if (lEvent == MEV_Completed)
    {
        PositionStep();
        return;
    }
    if (lEvent != MEV_Record && !Close(GUI::EC_KEY_ESC))
    {
        UTL_ASSERT_TEXT("Close( EC_KEY_ESC )");
    }
}

void PositTelescopeControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    m_nCount = 0;
    // Saved before the distance settings below are changed, because deactivation restores from
    // this copy.
    if (!m_oMeasConfigBackup.Get())
    {
        UTL_ASSERT_TEXT("m_oMeasConfigBackup.Get()");
    }
    const bool bMeasuring = m_eType == AUTOPOS_2DMeas || m_eType == AUTOPOS_Height;
    if (bMeasuring)
    {
        TPI::MeasConfigC oMeasConfig;
        if (!oMeasConfig.Get())
        {
            UTL_ASSERT_TEXT("oMeasConfig.Get()");
        }
        if (!oMeasConfig.SetEDMKind(TPI::MeasDataC::EK_RL))
        {
            UTL_ASSERT_TEXT("oMeasConfig.SetEDMKind( TPI::MeasDataC::EK_RL )");
        }
        if (!oMeasConfig.SetEDMMode(TPI::MeasDataC::EM_Standard))
        {
            UTL_ASSERT_TEXT("oMeasConfig.SetEDMMode( TPI::MeasDataC::EM_Standard )");
        }
        if (!oMeasConfig.Activate())
        {
            UTL_ASSERT_TEXT("oMeasConfig.Activate()");
        }
        if (Container()->GetActiveRoadConfigModel() == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        const short nLaser = ConfigItem<short>(RoadConfigModelC::MI_nAutoPositLayerOn, 0,
                                               "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nAutoPositLayerOn,nLaser)");
        // Called for every setting, so the pointer is also switched off when it is not wanted
        // during positioning.
        TPI::OrlaCoreFacade::SetLaserPointer(nLaser == LASER_WhilePositioning && HasLaserPointer());
    }
    // The plain 2D and 3D types turn the telescope without measuring, so their measurement is not
    // prepared.
    if (m_eType != AUTOPOS_2D && m_eType != AUTOPOS_3D)
    {
        TBL::MeasurementC::PrepareActivation();
    }
    // The height type needs a measured point before it can compare heights, so it starts with a
    // distance instead of a step.
    if (m_eType != AUTOPOS_Height)
    {
        PositionStep();
        return;
    }
    if (!StartDist() && !Close(GUI::EC_KEY_ESC))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_ESC)");
    }
}

void PositTelescopeControllerC::OnControllerDeactivated(long lExitCode)
{
    TBL::MeasurementC::Deactivate(1);
    if (lExitCode == GUI::EC_KEY_CONT)
    {
        GUI::AppC::ShowMessage(StringC(ODM::DbApplicationC::AT_Corvane, TOK_POSITIONED));
    }
    const bool bMeasuring = m_eType == AUTOPOS_2DMeas || m_eType == AUTOPOS_Height;
    // The other types left the distance settings alone and have nothing to restore.
    if (bMeasuring)
    {
        if (!m_oMeasConfigBackup.Activate())
        {
            UTL_ASSERT_TEXT("m_oMeasConfigBackup.Activate()");
        }
        const short nLaser = ConfigItem<short>(RoadConfigModelC::MI_nAutoPositLayerOn, 0,
                                               "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nAutoPositLayerOn,nLaser)");
        if (lExitCode == GUI::EC_KEY_CONT && nLaser == LASER_AfterMeasured && HasLaserPointer())
        {
            TPI::OrlaCoreFacade::SetLaserPointer(true);
        }
    }
    // The height type has passed on its position at every step; the 2D measuring type compares
    // with the instrument directly, so its last position reaches the road model here.
    if (m_eType == AUTOPOS_2DMeas && Container()->GetActiveSetoutModel() != nullptr)
    {
        const std::optional<SensorData::PositionC> oPosition = TPI::OrlaCoreFacade::GetCurrentPosition();
        // A measured position other than a stored one's (kind 50) becomes the road model's.
        if (oPosition && oPosition->GetCoordinateKind() != 50)
        {
            TakeInstrumentPosition(ConfigItem(RoadConfigModelC::MI_bUpdateOnlyIsDistance, true,
                                              "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bUpdateOnlyIsDistance,bUpdateOnlyIsDistance)"));
        }
    }
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
}
} // namespace CV
