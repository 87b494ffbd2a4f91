#pragma once
#include "GUI/ListDynCtrlC.h"

namespace SOA
{
class ManagePointListIteratorC;

// The table of the measurement job's point groups: name, point count, date and time of
// each group, in three views of the name with one other column.
class ManagePointListDynControlC : public GUI::ListDynCtrlC
{
public:
    enum ColumnE : short
    {
        COL_Name = 0,
        COL_Points = 1,
        COL_Date = 2,
        COL_Time = 3
    };

    ManagePointListDynControlC();

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    // A catalogue of the measurement job, which the table owns.
    GUI::ListIteratorC* CreateIterator() override;
    // The table's catalogue, made when it has none yet.
    ManagePointListIteratorC* GetIterator();
};
} // namespace SOA
