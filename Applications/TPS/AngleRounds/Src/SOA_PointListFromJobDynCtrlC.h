#pragma once
#include "GUI/ListDynCtrlC.h"

namespace ABL
{
class PointListIteratorC;
}

namespace SOA
{
class PointsListsModelC;

// The table of the data job's points that can be taken into a group: each point with its
// job data, grid coordinates and whether it is marked, in seven views of the point id,
// one more column and the mark. Building it empties the group's marks.
class PointListFromJobDynCtrlC : public GUI::ListDynCtrlC
{
public:
    enum ColumnE : short
    {
        COL_PointId = 0,
        COL_Date,
        COL_Time,
        COL_Quality,
        COL_Class,
        COL_First,
        COL_Second,
        COL_Height,
        COL_Selected
    };

    explicit PointListFromJobDynCtrlC(PointsListsModelC* pModel);

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    // The data job's points (opened for data-job use).
    GUI::ListIteratorC* CreateIterator() override;
    // The points the table shows, made when there is none yet.
    ABL::PointListIteratorC* GetJobIterator();

private:
    PointsListsModelC* m_pModel;
};
} // namespace SOA
