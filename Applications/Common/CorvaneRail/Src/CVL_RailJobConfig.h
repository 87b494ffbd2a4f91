#pragma once
#include "CV_JobConfig.h"

namespace CVL
{
// The rail applications' job: a rail job (sub-kind 2), chosen in a line of the rail jobs.
class RailJobConfig : public CV::JobConfigI
{
public:
    static constexpr long RAIL_JOB_SUB_KIND = 2;

    RailJobConfig() = default;

    // A new rail-job line labelled with text 659, its box switched on in the stake-out
    // and off in the check application; null when it cannot be allocated.
    GUI::ComboLineCtrlC* CreateJobComboLine() override;
    long GetJobSubKind() const override { return RAIL_JOB_SUB_KIND; }
};
} // namespace CVL
