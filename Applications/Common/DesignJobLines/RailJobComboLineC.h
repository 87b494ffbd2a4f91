#pragma once
#include "ABL/AppSystemInfoC.h"
#include "ABL/JobComboBoxC.h"
#include "ABL/JobComboLineC.h"
#include "ODM/DbJobC.h"

namespace ABL
{
// The line of the rail jobs of a device.
class RailJobComboLineC : public JobComboLineC
{
public:
    explicit RailJobComboLineC(long lId)
        : JobComboLineC(lId, new JobComboBoxC(AppSystemInfoC::JM_RoadJob, ODM::DbJobC::JSK_Corvane_Rail))
    {
    }
};
} // namespace ABL
