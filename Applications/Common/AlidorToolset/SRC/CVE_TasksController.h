#pragma once
#include "GUI/ControllerC.h"

namespace CVE
{
class CVEditorModelC;
class TasksDialogC;

// The task page's controller: F1 keeps the chosen task and goes on; leaving the page with
// back saves the settings.
class TasksControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Tasks = 1;

    explicit TasksControllerC(CVEditorModelC* poModel);

    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnF1Pressed() override;

private:
    TasksDialogC* m_poDialog = nullptr;
};
} // namespace CVE
