#pragma once
#include "GUI/TimerC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ComboLineCtrlC;
} // namespace GUI
namespace ABL
{
class DataManagementPointCtrlC;
} // namespace ABL

namespace STO
{
class StakeoutControllerC;
class StakeoutModelC;
class StakePageDialogC;

// What the stake page holds: its timer, its observers, its state flags, the controls the
// sensor's page hands over and the owning controller.
class StakePageDialogDataC
{
public:
    using NotifyT = void (StakePageDialogC::*)(long lEventId, long lArgument);

    StakePageDialogDataC(StakePageDialogC* poPage, NotifyT pfnTimer, NotifyT pfnKey, NotifyT pfnRefresh,
                         NotifyT pfnModel, NotifyT pfnPoint, NotifyT pfnDesignHeight);

    // Gives the survey model's point id the prefix or suffix the settings ask for; the
    // combined id keeps the end of a long id.
    void AppendPrefixSuffix(StakeoutModelC& oModel) const;

    GUI::TimerC oPageTimer;
    OBS::MemberCommandC<StakePageDialogC> oTimerObserver;
    OBS::MemberCommandC<StakePageDialogC> oKeyObserver;
    OBS::MemberCommandC<StakePageDialogC> oRefreshObserver;
    OBS::MemberCommandC<StakePageDialogC> oModelObserver;
    OBS::MemberCommandC<StakePageDialogC> oPointObserver;
    OBS::MemberCommandC<StakePageDialogC> oDesignHeightObserver;
    bool bPageActive = false;
    bool bBlinking = false;
    bool bManualPoint = false;
    bool bDesignHeightPending = false;
    // The last move to the next point ended on a point of its own, not on the point just
    // stored at the end of the list.
    bool bNextPointReached = false;
    ABL::DataManagementPointCtrlC* poPointCtrl = nullptr;
    GUI::ComboLineCtrlC* poHeightCtrl = nullptr;
    GUI::ComboLineCtrlC* poDesignHeightCtrl = nullptr;
    StakeoutControllerC* poStakeController = nullptr;
};
} // namespace STO
