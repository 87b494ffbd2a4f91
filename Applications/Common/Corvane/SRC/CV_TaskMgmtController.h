#pragma once
#include "GUI/ControllerC.h"

namespace CV
{
class TaskItemC;

// Task management: the road tasks of the job in a table (dialog 28), read afresh from
// the task job when the controller is set up. F1 continues with the task of the current
// row (loaded into the model), F3 edits its texts, F4 deletes it after asking.
class TaskMgmtControllerC : public GUI::ControllerC
{
public:
    // The road module's message when a chosen task cannot be loaded.
    static constexpr long MSG_TASK_NOT_LOADED = 6712;

    TaskMgmtControllerC() = default;
    ~TaskMgmtControllerC() override = default;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Setup() override;
    void OnF1Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    // F1, and F4 while there is a task to delete.
    void SetFunctionKeys();

private:
    // The task of the table's current row; null when the table is empty.
    TaskItemC* GetSelectedTask() const;
};
} // namespace CV
