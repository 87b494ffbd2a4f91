#pragma once
#include "ABL/AppSystemInfoC.h"
#include "ABL/JobComboBoxC.h"
#include "ABL/JobComboLineC.h"

namespace ABL
{
// The framework's data-job line (line 62): the jobs of the data job's device, the current
// data job shown first.
class DataJobLineC : public JobComboLineC
{
public:
    static constexpr unsigned short LINE_ID = 62;
    static constexpr unsigned long LABEL_TOK = 8699;

    DataJobLineC() : JobComboLineC(LINE_ID, new JobComboBoxC(AppSystemInfoC::JM_DataJob)) {}
};
} // namespace ABL
