#pragma once
#include "CVL_RailSetoutModel.h"

namespace CVL
{
// The set-out model of checking the rails' position with the gauge device: the rail model with the second and the manual DTM.
class CheckRailsModelC : public RailSetoutModelC
{
public:
    CheckRailsModelC();

    // "Check Rails" as the task type.
    void SetMethodName(CV::DbHeaderAccessorC& oAccessor) override;
};
} // namespace CVL
