#pragma once
#include "CV_RoadModel.h"

namespace CV
{
// The total-station road model.
class TpsRoadModelC : public RoadModelC
{
public:
    TpsRoadModelC() = default;
    ~TpsRoadModelC() override = default;
};
} // namespace CV
