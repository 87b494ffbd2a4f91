#pragma once
#include "GUI/TimerC.h"
#include "KRT/ChainageC.h"
#include "KRT/ValueC.h"
#include "OBS/MemberCommandC.h"

namespace CVN
{
class TunnelMeasControllerC;

// Where the point iteration and the automatic face run stand: the measurements of the
// iteration, whether one runs and whether the orientation check is due or open, the design
// values kept while the iteration corrects them, and the waiting and orientation timers
// with the observers that hand their ticks to the controller.
struct PointIterationDataC
{
    PointIterationDataC(TunnelMeasControllerC* poController, OBS::MemberCommandC<TunnelMeasControllerC>::MemberT pfnContinue,
                        OBS::MemberCommandC<TunnelMeasControllerC>::MemberT pfnOrientation)
        : m_oContinueObserver(poController, pfnContinue), m_oOrientationObserver(poController, pfnOrientation)
    {
    }

    short m_nIterations = 0;
    bool m_bIterating = false;
    bool m_bOrientationPending = false;
    bool m_bOrientationActive = false;
    // The run is done with its point: reached (and stored when the run stores) or given up.
    // A run paused while it waits goes on to the next point, not to this one again, and
    // after the last used point it ends.
    bool m_bPointDone = false;
    KRT::ChainageC m_oSavedChainage;
    KRT::ValueC m_oSavedProfileOffset;
    KRT::ValueC m_oSavedOffset;
    GUI::TimerC m_oContinueTimer;
    GUI::TimerC m_oOrientationTimer;
    OBS::MemberCommandC<TunnelMeasControllerC> m_oContinueObserver;
    OBS::MemberCommandC<TunnelMeasControllerC> m_oOrientationObserver;
};
} // namespace CVN
