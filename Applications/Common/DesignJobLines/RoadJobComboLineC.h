#pragma once
#include "ABL/AppSystemInfoC.h"
#include "ABL/JobComboBoxC.h"
#include "ABL/JobComboLineC.h"
#include "ODM/DbJobC.h"

namespace ABL
{
// The line of the road jobs of a device.
class RoadJobComboLineC : public JobComboLineC
{
public:
    explicit RoadJobComboLineC(long lId)
        : JobComboLineC(lId, new JobComboBoxC(AppSystemInfoC::JM_RoadJob, ODM::DbJobC::JSK_Corvane_Road))
    {
    }
};
} // namespace ABL
