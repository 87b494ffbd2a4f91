#pragma once
#include "FFX_TPS_TpsConfigModel.h"
#include "STW_TrackModel.h"

namespace FFX::TPS
{
// What the tracking screen shows and the tracking controller works with: the survey
// model's current measurement, station and position, and the machine system's settings.
class MainTrackModelC : public STW::TrackModelC<TpsConfigModelC>
{
public:
    using TrackModelC::TrackModelC;
};
} // namespace FFX::TPS
