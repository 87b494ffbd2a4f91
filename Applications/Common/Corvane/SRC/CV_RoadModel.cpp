/*
 * Feeds measured positions into the active set-out method and measures how long each recomputation
 * takes. Positions arrive through an observer that a derived class supplies and that is attached
 * to the survey model's subject; the derived handler then calls UpdateSetoutPosition, which stores
 * the point, triggers the method and adapts the load factor. A second observer forwards recompute
 * requests from the road configuration to the same method.
 */
#include "CV_RoadModel.h"

#include "ABL/SurveyModelC.h"
#include "CV_ConfigContainer.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadGeneralMeasDialog.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ClockC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
// In milliseconds, as the measured durations are, while the interval below is in seconds like the
// time stamp.
constexpr double TARGET_UPDATE_MS = 250.0;
constexpr double UPDATE_INTERVAL_S = 0.25;
// A clock that went back (midnight) counts as the slowest update.
constexpr double BACKWARDS_DURATION_MS = 4294967295.0;
constexpr long EVT_RECOMPUTE_REQUESTED = 5018;
} // namespace

RoadModelC::RoadModelC() : m_oConfigObserver(this, &RoadModelC::OnConfigNotification), m_dTimeStamp(GetCurrentTimeSeconds())
{
    // The configuration model must be active before the road model is built. If it is not, the
    // observer stays unattached and recompute requests do not arrive.
    RoadConfigModelC* poRoadConfigModel = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    if (poRoadConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poRoadConfigModel->GetSubject()->Attach(&m_oConfigObserver);
}

RoadModelC::~RoadModelC()
{
    // The model owns the observer it was given through SetPositionObserver.
    delete m_poPositionObserver;
}

void RoadModelC::Execute(long, long)
{
}

void RoadModelC::OnPositionUpdate(long, long)
{
}

bool RoadModelC::SetSurveyModel(ABL::SurveyModelC* poSurveyModel)
{
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return m_oSurveyModelHandler.SetModel(poSurveyModel);
}

ABL::SurveyModelC* RoadModelC::GetSurveyModel() const
{
    return dynamic_cast<ABL::SurveyModelC*>(m_oSurveyModelHandler.GetModel());
}

void RoadModelC::AttachPosition()
{
    auto* poPosition = dynamic_cast<ABL::SurveyModelPositionI*>(GetSurveyModel());
    if (poPosition == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (m_poPositionObserver != nullptr)
    {
        poPosition->GetPositionSubject().Attach(m_poPositionObserver);
    }
}

void RoadModelC::DetachPosition()
{
    // A missing observer is reported here, whereas StopPositionUpdates accepts it silently and so
    // can be called at any time.
    if (m_poPositionObserver == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poPositionObserver->DetachAll();
}

void RoadModelC::StartPositionUpdates()
{
    // Attached once, however often the updates start.
    StopPositionUpdates();
    AttachPosition();
}

void RoadModelC::StopPositionUpdates()
{
    if (m_poPositionObserver != nullptr)
    {
        m_poPositionObserver->DetachAll();
    }
}

void RoadModelC::UpdatePositionNow()
{
    OnPositionUpdate(0, 0);
}

void RoadModelC::OnConfigNotification(long lEventId, long)
{
    if (lEventId != EVT_RECOMPUTE_REQUESTED)
    {
        return;
    }
    if (SetoutMethodI* poMethod = ConfigContainerC::Instance()->GetActiveSetoutMethod())
    {
        poMethod->OnCommand(CMD_RECOMPUTE, 0);
    }
}

void RoadModelC::UpdateSetoutPosition(SetoutMethodI& oMethod, SetoutModelC& oSetoutModel, GMP::Point3DC oPosition)
{
    SetPositionUpdateBlocked(true);
    // The current point and time must move to the previous items before they are overwritten
    // below.
    oSetoutModel.SetPoint(MVI_PrvPnt, oSetoutModel.GetPoint(MVI_ActPnt));
    oSetoutModel.SetDouble(MVI_BulTimPrv, oSetoutModel.GetDouble(MVI_BulTimAct));
    GMP::Point3DC oCorrection;
    SetPositioningPointAdjusted(oMethod.AdjustPositioningPoint(oPosition, oCorrection));
    if (IsPositioningPointAdjusted())
    {
        oPosition.Set(oPosition.GetX() + oCorrection.GetX(), oPosition.GetY() + oCorrection.GetY(),
                      oPosition.GetZ() + oCorrection.GetZ());
    }
    oSetoutModel.SetPoint(MVI_ActPnt, oPosition);
    oSetoutModel.SetDouble(MVI_BulTimAct, GetCurrentTimeSeconds());
    const long long llStart = GetTimeOfDayMs();
    // The flag is raised only for a continuous update, and is lowered right after the command.
    SetRecomputing(IsContinuousUpdate());
    oMethod.OnCommand(CMD_RECOMPUTE, 0);
    SetRecomputing(false);
    UpdateLoadFactor(llStart, GetTimeOfDayMs());
    SetProjectionValid(true);
    SetPositionUpdateBlocked(false);
}

void RoadModelC::ResetTimeStamp()
{
    m_dTimeStamp = GetCurrentTimeSeconds();
}

bool RoadModelC::IsUpdateIntervalElapsed() const
{
    return GetElapsedSeconds(GetCurrentTimeSeconds(), m_dTimeStamp) >= UPDATE_INTERVAL_S;
}

long long RoadModelC::GetTimeOfDayMs()
{
    return static_cast<long long>(GUI::ClockC::Instance().GetTimeOfDay() * 1000.0);
}

void RoadModelC::UpdateLoadFactor(long long llStartMs, long long llEndMs)
{
    // The backwards value yields a factor near 0, which the limits below turn into 2/3.
    const double dDuration = llEndMs >= llStartMs ? static_cast<double>(llEndMs - llStartMs) : BACKWARDS_DURATION_MS;
    // An update faster than the clock ticks counts as the fastest.
    double dFactor = dDuration > 0.0 ? TARGET_UPDATE_MS / dDuration : 1.5;
    // One update changes the load by a factor from 2/3 to 1.5, so a single odd duration cannot
    // upset it. From 1.0, 500 ms asks for 0.5 and gives 0.667; a following 200 ms gives 1.25 times
    // that, 0.833.
    if (dFactor > 1.5)
    {
        dFactor = 1.5;
    }
    else if (dFactor < 2.0 / 3.0)
    {
        dFactor = 2.0 / 3.0;
    }
    m_dUpdateLoadFactor *= dFactor;
    if (m_dUpdateLoadFactor > 1.0)
    {
        m_dUpdateLoadFactor = 1.0;
    }
    else if (m_dUpdateLoadFactor < 0.0)
    {
        m_dUpdateLoadFactor = 0.0;
    }
}
} // namespace CV
