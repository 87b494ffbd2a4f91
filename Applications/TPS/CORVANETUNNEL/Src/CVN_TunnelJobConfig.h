#pragma once
#include "CV_JobConfig.h"

namespace CVN
{
// The tunnel applications' job: a tunnel job (sub-kind 3), chosen in a line of the jobs of
// the tunnel's application type.
class TunnelJobConfig : public CV::JobConfigI
{
public:
    TunnelJobConfig() = default;
    ~TunnelJobConfig() override = default;

    // A new tunnel-job line labelled with text 759; null when it cannot be allocated.
    GUI::ComboLineCtrlC* CreateJobComboLine() override;
    long GetJobSubKind() const override { return TUNNEL_JOB_SUB_KIND; }

    static constexpr long TUNNEL_JOB_SUB_KIND = 3;
};
} // namespace CVN
