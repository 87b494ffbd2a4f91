#pragma once
#include "ABL/AppSystemInfoC.h"
#include "ABL/JobComboBoxC.h"
#include "ABL/JobComboLineC.h"

namespace ABL
{
// The framework's job line (line 64): the plain jobs (sub-kind 0) of the measurement job's
// device, the current measurement job shown first; the chosen job comes with its device.
class JobSelectLineC : public JobComboLineC
{
public:
    static constexpr unsigned short LINE_ID = 64;
    static constexpr unsigned long LABEL_TOK = 8699;

    JobSelectLineC() : JobComboLineC(LINE_ID, new JobComboBoxC(AppSystemInfoC::JM_MeasJob, 0)) {}
};
} // namespace ABL
