#pragma once
#include "ABL/AppSystemInfoC.h"
#include "ABL/JobComboBoxC.h"
#include "ABL/JobComboLineC.h"
#include "ODM/DbJobC.h"

namespace ABL
{
// The line of the tunnel jobs of a device.
class TunnelJobComboLineC : public JobComboLineC
{
public:
    explicit TunnelJobComboLineC(long lId)
        : JobComboLineC(lId, new JobComboBoxC(AppSystemInfoC::JM_RoadJob, ODM::DbJobC::JSK_Corvane_Tunnel))
    {
    }
};
} // namespace ABL
