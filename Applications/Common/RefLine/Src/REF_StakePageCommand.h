#pragma once
#include "GUI/TimerC.h"
#include "OBS/SubjectC.h"

#include <functional>

namespace REF
{
// Holds the stake page's refresh back while the last one ran less than 500 ms ago: a
// tracking instrument gives positions faster than the page can be read. A refresh held
// back runs when the time is up, so that the page always ends on the last position.
class StakePageCommandC : public OBS::CommandC
{
public:
    static constexpr long THROTTLE_MS = 500;
    using RefreshT = std::function<void()>;

    explicit StakePageCommandC(RefreshT fnRefresh);
    ~StakePageCommandC() override;
    StakePageCommandC(const StakePageCommandC&) = delete;
    StakePageCommandC& operator=(const StakePageCommandC&) = delete;

    // The time is up: the refresh held back runs.
    void Execute(long lEventId, long lArgument) override;
    // While a refresh ran less than 500 ms ago.
    bool IsActive() const { return m_bActive; }
    // A refresh ran: the next is held back for 500 ms.
    void Start();
    // The refresh asked for while active, to run when the time is up.
    void Hold() { m_bHeld = true; }

private:
    void OnTimer();

    RefreshT m_fnRefresh;
    bool m_bActive = false;
    bool m_bHeld = false;
    GUI::TimerC m_oTimer;
};
} // namespace REF
