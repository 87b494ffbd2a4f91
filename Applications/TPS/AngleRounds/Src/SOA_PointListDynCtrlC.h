#pragma once
#include "GUI/ListDynCtrlC.h"

namespace SOA
{
class PointsListsModelC;

// The table of a point group: each point with its job data and target settings, in five
// views of the point id with two more columns.
class PointListDynCtrlC : public GUI::ListDynCtrlC
{
public:
    enum ColumnE : short
    {
        COL_PointId = 0,
        COL_Date,
        COL_Time,
        COL_Quality,
        COL_Class,
        COL_Code,
        COL_Reflector,
        COL_TargetHeight,
        COL_Aiming,
        COL_TargetView,
        COL_AutoSurvey
    };

    explicit PointListDynCtrlC(PointsListsModelC* pModel);

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* CreateIterator() override;

private:
    PointsListsModelC* m_pModel;
};
} // namespace SOA
