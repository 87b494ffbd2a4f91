#pragma once
#include "Common/StringC.h"
#include "GUI/TimerC.h"
#include "OBS/MemberCommandC.h"
#include "STO_DtmHeight.h"
#include "SensorData/PositionC.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace ABL
{
class SystemInfoObjectC;
} // namespace ABL

namespace STO
{
class StakeoutControllerC;

// The state of a stake-out controller beside its model: the flags the sensor controllers
// set and read, the orientation and last stored positions in the grid, the reminder
// timer and the observers that call the controller's own operations.
class StakeoutControllerDataC
{
public:
    using NotifyT = OBS::MemberCommandC<StakeoutControllerC>::MemberT;

    // The observers call the controller's handlers of the timer, the positions and the
    // settings' changes.
    StakeoutControllerDataC(StakeoutControllerC* poController, NotifyT pfnTimer, NotifyT pfnPosition,
                            NotifyT pfnChange, NotifyT pfnSurveyRecord);
    ~StakeoutControllerDataC();
    StakeoutControllerDataC(const StakeoutControllerDataC&) = delete;
    StakeoutControllerDataC& operator=(const StakeoutControllerDataC&) = delete;

    bool bNearestSearchAborted = false;
    // The info line's text while the nearest point is searched, with the revision of the
    // texts it was made from.
    StringC strSearchingText;
    std::optional<unsigned long> oSearchingRevision;
    bool bManualStake = false;
    bool bStorePending = false;
    bool bOutsideDtm = false;
    bool bDtmMissing = false;
    // Milliseconds between two beeps of the sound playing; -1 while silent.
    short nBeepLevel = -1;
    long lSensorUpdateInterval = 200;
    long lUpdatePeriod = 200;
    long lDtmStakeState = 0;
    StringC strSavedPointId;
    SensorData::PositionC oOrientationPos;
    SensorData::PositionC oLastStoredPos;
    GUI::TimerC oReminderTimer;
    OBS::MemberCommandC<StakeoutControllerC> oTimerObserver;
    OBS::MemberCommandC<StakeoutControllerC> oPositionObserver;
    OBS::MemberCommandC<StakeoutControllerC> oChangeObserver;
    OBS::MemberCommandC<StakeoutControllerC> oSurveyRecordObserver;
    // The framework clock's milliseconds at the last accepted position.
    int64_t llLastUpdateMs;
    std::unique_ptr<ABL::SystemInfoObjectC> poSurveyModelObject;
    DtmFacetCacheT oDtmFacetCache;
};
} // namespace STO
