#pragma once
#include "TPI/InstrumentSetupC.h"

#include <memory>

namespace TBL
{
class SurveyModelC;
}

namespace STW
{
// Sets the measurement configuration for following a prism: infrared distances in the
// lockstep mode, the target locked. A setting the instrument refuses is reported; the
// others are made all the same.
void SetLockstepTracking(TPI::MeasConfigC& oMeasConfig);
// Whether the framework's measurement state is tracking: running in the lockstep mode.
bool IsTracking(int nMeasState);

// The instrument's measuring configuration of before tracking, kept while it tracks and
// given back when tracking ends.
class LockstepConfigC
{
public:
    // Keeps the instrument's configuration and sets the one given for tracking; false
    // (asserted) when the instrument gives none.
    bool Begin(TPI::MeasConfigC& oMeasConfig);
    // The kept configuration given back through the model with the reflectors defined while
    // tracking, and with bKeepChosen the reflector chosen meanwhile; with bKeepTarget also
    // the reflector height and the low-visibility mode set meanwhile. Nothing without one.
    void Restore(TBL::SurveyModelC* poModel, bool bKeepChosen, bool bKeepTarget = false);

private:
    std::unique_ptr<TPI::MeasConfigC> m_poSaved;
};
} // namespace STW
