#pragma once
#include "CVL_RailSetoutModel.h"

namespace CVL
{
// The set-out model of checking a track: the rail model with the second and the manual DTM.
class CheckTrackModelC : public RailSetoutModelC
{
public:
    CheckTrackModelC();

    // "Check Track" as the task type.
    void SetMethodName(CV::DbHeaderAccessorC& oAccessor) override;
};
} // namespace CVL
