#pragma once
#include "STW_ConfigModel.h"
#include "STW_TrackModel.h"

namespace STW
{
// What the tracking screen shows: the survey model's current measurement and measured
// position, and how many measurements a second arrive, which the controller works out.
class MainTrackModelC : public TrackModelC<ConfigModelC>
{
public:
    using TrackModelC::TrackModelC;

    double GetMeasFrequency() const { return m_dMeasFrequency; }
    // Nobody is told: the controller refreshes the screen itself.
    void SetMeasFrequency(double dFrequency) { m_dMeasFrequency = dFrequency; }

private:
    double m_dMeasFrequency = 0.0;
};
} // namespace STW
