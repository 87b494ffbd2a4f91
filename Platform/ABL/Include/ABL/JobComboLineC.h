#pragma once
#include "GUI/ComboLineCtrlC.h"

namespace ABL
{
class JobComboBoxC;

// A dialog line choosing a job from a job box, which the line owns.
class JobComboLineC : public GUI::ComboLineCtrlC
{
public:
    JobComboLineC(long lId, JobComboBoxC* poBox);

    JobComboBoxC* GetJobBox() const;
};
} // namespace ABL
