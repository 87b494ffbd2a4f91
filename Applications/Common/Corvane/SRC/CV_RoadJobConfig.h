#pragma once
#include "CV_JobConfig.h"

namespace CV
{
// The road application's job configuration: the road job (sub-kind 1), chosen in a job
// line of the road jobs (application type 10040).
class RoadJobConfigC : public JobConfigI
{
public:
    RoadJobConfigC() = default;
    ~RoadJobConfigC() override = default;

    // A new road-job line labelled with text 269; null when it cannot be allocated.
    GUI::ComboLineCtrlC* CreateJobComboLine() override;
    long GetJobSubKind() const override { return ROAD_JOB_SUB_KIND; }

    static constexpr long ROAD_JOB_SUB_KIND = 1;
};
} // namespace CV
