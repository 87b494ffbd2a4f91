#pragma once
#include "GUI/ControllerC.h"

namespace CV
{
// Saving the task being defined as a road task of the task job, or (update mode) the
// changed texts of a stored task. F1 stores and ends with exit 1; a store that fails
// leaves the screen open so that nothing typed is lost.
class SaveTaskControllerC : public GUI::ControllerC
{
public:
    // The road module's message for a task that could not be stored without a database
    // error (no task job, no record to write).
    static constexpr long MSG_TASK_NOT_SAVED = 6713;
    static constexpr unsigned long TOK_TASK_NOT_SAVED = 2601;

    explicit SaveTaskControllerC(bool bUpdate);
    ~SaveTaskControllerC() override;

    void OnF1Pressed() override;
};
} // namespace CV
