#pragma once
#include "GUI/TimerC.h"
#include "OBS/MemberCommandC.h"

#include <functional>

namespace STW
{
// The timer of a tracking controller that takes a lost prism up again while tracking
// waits to be restarted, and what each of its ticks does. The ticks go to the
// controller's own handler, which asks Resume with its ways of asking and acting.
class AutoTrackingC
{
public:
    struct ActionsS
    {
        std::function<bool()> fnIsTracking;
        std::function<bool()> fnIsSearching;
        // Whether the instrument could take the prism up now, and taking it up (false when
        // it is not where the telescope looks).
        std::function<bool()> fnCanTakeUp;
        std::function<bool()> fnTakeUp;
        std::function<void()> fnRestart;
        std::function<void()> fnSearch;
    };

    AutoTrackingC(long lPeriodMs, std::function<void()> fnTick);
    ~AutoTrackingC();
    AutoTrackingC(const AutoTrackingC&) = delete;
    AutoTrackingC& operator=(const AutoTrackingC&) = delete;

    // On: the first tick a period from now, then one every period; off: none.
    void Enable(bool bOn);
    // A tick: never while tracking runs (reported) nor while a search is on; locked on the
    // prism, tracking restarts; a prism the instrument takes up restarts it too, else the
    // prism is searched for.
    static void Resume(const ActionsS& oActions);

private:
    void OnTick(long lId, long lArgument);

    long m_lPeriodMs;
    std::function<void()> m_fnTick;
    GUI::TimerC m_oTimer;
    OBS::MemberCommandC<AutoTrackingC> m_oTickCommand{this, &AutoTrackingC::OnTick};
};
} // namespace STW
