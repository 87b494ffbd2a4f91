#pragma once
#include "GUI/ControllerC.h"

namespace CV
{
// Task management: the road tasks of the job in a table (dialog 28), read afresh from
// the task job when the controller is set up.
class TaskMgmtControllerC : public GUI::ControllerC
{
public:
    TaskMgmtControllerC() = default;
    ~TaskMgmtControllerC() override = default;

    void Setup() override;
};
} // namespace CV
