#pragma once
#include "GUI/TimerC.h"
#include "OBS/MemberCommandC.h"
#include "STW_StandardErrorHandler.h"

namespace STW
{
class MainTrackControllerC;

// The errors while the machine is tracked: a lost lock waits SearchDelay seconds and
// then, unless the prism is in view again, starts the prediction search; a small-field
// search that found nothing is followed by the area search; a failed wide search is told
// to the machine PC and turns the telescope back to where the search began. The rest goes
// to the standard handling.
class TrackErrorHandlerC : public StandardErrorHandlerC
{
public:
    explicit TrackErrorHandlerC(MainTrackControllerC* poMeasController);
    ~TrackErrorHandlerC() override;
    TrackErrorHandlerC(const TrackErrorHandlerC&) = delete;
    TrackErrorHandlerC& operator=(const TrackErrorHandlerC&) = delete;

    using StandardErrorHandlerC::HandleMeasError;
    int HandleMeasError(unsigned unError, int nKind, long lParameter) override;
    virtual void OnSearchTimer(long lId = 0, long lArgument = 0);

private:
    void OnLockLost();

    MainTrackControllerC* m_poMeasController;
    GUI::TimerC m_oSearchTimer;
    OBS::MemberCommandC<TrackErrorHandlerC> m_oTimerCommand;
};
} // namespace STW
