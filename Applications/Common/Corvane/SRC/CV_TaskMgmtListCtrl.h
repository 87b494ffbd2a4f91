#pragma once
#include "GUI/ListDynCtrlC.h"
#include "GUI/ModelHandlerC.h"

namespace CV
{
class TaskMgmtIteratorC;

// The table of the road tasks of the job: name, date, time, creator and description, in
// four column views that each show the name with one of the others. It walks the tasks
// by name (sort order 1) or by last use (2, at start) through an iterator that it makes
// whenever the framework list reads the rows again; the list base owns that iterator.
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

private:
    TaskMgmtIteratorC* m_poIterator = nullptr;
    long m_lSortOrder = SORT_ByLastUse;
};
} // namespace CV
