#pragma once
#include "GMP/Point3DC.h"
#include "GUI/ModelC.h"
#include "GUI/ModelHandlerC.h"
#include "OBS/MemberCommandC.h"

namespace ABL
{
class BullsEyeDrawCtrlC;
class SurveyModelC;
}

namespace CV
{
class SetoutMethodI;
class SetoutModelC;

// The road model (model 1): measured positions enter the set-out framework through it.
// It holds the instrument's survey model, observes its positions, makes the active
// set-out method recompute for each, and paces continuous updates. The sensor builds
// derive from it; the order of its virtual operations is an interface between libraries.
class RoadModelC : public OBS::CommandC, public GUI::ModelC
{
public:
    RoadModelC();
    ~RoadModelC() override;
    RoadModelC(const RoadModelC&) = delete;
    RoadModelC& operator=(const RoadModelC&) = delete;

    // Notifications on the road model itself are not handled here.
    void Execute(long lEventId, long lArgument) override;
    // Attaches the position observer to the survey model's position subject.
    virtual void AttachPosition();
    virtual void OnPositionUpdate(long lEventId, long lArgument);
    // The instrument station.
    virtual bool GetStationPoint(GMP::Point3DC& oPoint) = 0;
    // The sensor build's bull's-eye; the caller owns it.
    virtual ABL::BullsEyeDrawCtrlC* CreateBullsEye() = 0;
    virtual int GetSensorValue() = 0;
    // The height of the target above the measured point: the reflector's, the antenna's.
    virtual float GetTargetHeight() = 0;

    bool SetSurveyModel(ABL::SurveyModelC* poSurveyModel);
    ABL::SurveyModelC* GetSurveyModel() const;
    void DetachPosition();
    // The position observer follows the survey model's positions (again), or no longer.
    void StartPositionUpdates();
    void StopPositionUpdates();
    // Recomputes at once from the survey model's latest position.
    virtual void UpdatePositionNow();
    // The last update's position was projected and computed.
    bool IsProjectionValid() const { return m_bProjectionValid; }
    // The subject the active set-out method observes.
    OBS::SubjectC& GetRoadSubject() { return m_oSubject; }

    // The current position comes from tracking, or distance-only updating is off.
    bool IsContinuousUpdate() const { return m_bContinuousUpdate; }
    // A recomputation of a continuous update is running.
    bool IsRecomputing() const { return m_bRecomputing; }
    bool IsPositioningPointAdjusted() const { return m_bPositioningPointAdjusted; }
    // The position handler is running.
    bool IsPositionUpdateBlocked() const { return m_bPositionUpdateBlocked; }
    // The share of a layer's lines one continuous update may recompute, 0 to 1.
    double GetUpdateLoadFactor() const { return m_dUpdateLoadFactor; }
    void ResetTimeStamp();
    // At least 0.25 s since the time stamp (across midnight too).
    bool IsUpdateIntervalElapsed() const;
    static long long GetTimeOfDayMs();
    // Adapts the load factor to an update that ran from start to end (ms of the day)
    // towards a duration of 250 ms.
    void UpdateLoadFactor(long long llStartMs, long long llEndMs);

protected:
    void OnConfigNotification(long lEventId, long lArgument);
    // A measured position of the job's grid goes to the set-out model: the one before moves
    // to items 99 and 13, the method may correct it, it becomes items 95 and 11, and the
    // method recomputes (5005) while updates are blocked.
    void UpdateSetoutPosition(SetoutMethodI& oMethod, SetoutModelC& oSetoutModel, GMP::Point3DC oPosition);
    void SetPositionObserver(OBS::ObserverC* poObserver) { m_poPositionObserver = poObserver; }
    bool HasPositionObserver() const { return m_poPositionObserver != nullptr; }
    void SetContinuousUpdate(bool bContinuous) { m_bContinuousUpdate = bContinuous; }
    void SetRecomputing(bool bRecomputing) { m_bRecomputing = bRecomputing; }
    void SetPositioningPointAdjusted(bool bAdjusted) { m_bPositioningPointAdjusted = bAdjusted; }
    void SetPositionUpdateBlocked(bool bBlocked) { m_bPositionUpdateBlocked = bBlocked; }
    void SetProjectionValid(bool bValid) { m_bProjectionValid = bValid; }

private:
    OBS::ObserverC* m_poPositionObserver = nullptr;
    OBS::MemberCommandC<RoadModelC> m_oConfigObserver;
    OBS::SubjectC m_oSubject;
    bool m_bContinuousUpdate = false;
    GUI::ModelHandlerC m_oSurveyModelHandler;
    double m_dUpdateLoadFactor = 1.0;
    bool m_bRecomputing = false;
    bool m_bPositioningPointAdjusted = false;
    bool m_bPositionUpdateBlocked = false;
    bool m_bProjectionValid = false;
    double m_dTimeStamp;
};
} // namespace CV
