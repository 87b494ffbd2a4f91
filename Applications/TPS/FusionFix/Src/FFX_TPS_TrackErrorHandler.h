#pragma once
#include "FFX_TPS_StandardErrorHandler.h"

namespace FFX::TPS
{
class MainTrackControllerC;

// The errors while the machine is tracked: a lost lock with the prism out of view starts
// the 360-degree prediction search towards where the machine went; searches that found
// nothing are told to the machine system, a failed wide search turns the telescope back.
// The rest goes to the standard table.
class TrackErrorHandlerC : public StandardErrorHandlerC
{
public:
    explicit TrackErrorHandlerC(MainTrackControllerC* poMeasController);
    ~TrackErrorHandlerC() override = default;

    using StandardErrorHandlerC::HandleMeasError;
    int HandleMeasError(unsigned unError, int nKind, long lParameter) override;

private:
    int OnLockLost();

    MainTrackControllerC* m_poMeasController;
};
} // namespace FFX::TPS
