#pragma once
#include "GUI/ListDynCtrlC.h"
#include "GUI/ModelHandlerC.h"

namespace CV
{
class TaskMgmtIteratorC;

// The table of the road tasks of the job: name, date, time, creator and description, in
// four column views that each show the name with one of the others. It walks the tasks
// by name (sort order 1) or by last use (2 until the surveyor first turns it) through an
// iterator that it makes whenever the framework list reads the rows again; the list base
// owns that iterator. The order chosen is kept for the next opening.
class TaskMgmtListCtrlC : public GUI::ListDynCtrlC, public GUI::ModelHandlerC
{
public:
    enum ColumnE : short
    {
        COL_Name = 0,
        COL_Date = 1,
        COL_Time = 2,
        COL_Creator = 3,
        COL_Description = 4
    };
    enum SortOrderE : long
    {
        SORT_ByName = 1,
        SORT_ByLastUse = 2
    };
    static constexpr unsigned long CFG_SET_TaskList = 21;
    static constexpr unsigned long TASK_LIST_VERSION = 1;

    TaskMgmtListCtrlC();
    ~TaskMgmtListCtrlC() override;

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* CreateIterator() override;
    // The sort key: the current row's task becomes the selected task, the order turns
    // over and the rows are read again.
    virtual void OnShiftF5Pressed();

    long GetSortOrder() const { return m_lSortOrder; }
    // Null until the rows were first read.
    TaskMgmtIteratorC* GetTaskIterator() const { return m_poIterator; }
    // The current row's task becomes the selected task of the object wizard model.
    void SelectTask();
    // The row of the object wizard model's selected task becomes the current row; false
    // when the table does not list that task.
    bool SelectCurrentTask();

private:
    void LoadListSettings();
    void SaveListSettings() const;

    TaskMgmtIteratorC* m_poIterator = nullptr;
    long m_lSortOrder = SORT_ByLastUse;
};
} // namespace CV
