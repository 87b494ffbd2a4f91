#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

namespace CV
{
class TaskMgmtListCtrlC;

// The task-management page: the road tasks of the job in one table. The table is made
// when the framework creates the dialog and handed to the framework, which owns it from
// then on; the dialog frees it itself only when no window took it.
class TaskMgmtDialogC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long HELP_TaskMgmt = 494;

    TaskMgmtDialogC();
    ~TaskMgmtDialogC() override;

    void OnDialogCreated() override;
    // The rows are read again before the framework's update.
    void UpdateCtrls() override;
    // The task of the current row becomes the selected task.
    void StoreCtrls() override;
    // The sort key.
    void OnShiftF5Pressed() override;

    // Null until the dialog was created.
    TaskMgmtListCtrlC* GetTaskList() const { return m_poTaskList; }

private:
    void ShowSortKey();

    TaskMgmtListCtrlC* m_poTaskList = nullptr;
};
} // namespace CV
