#pragma once
#include "ABL/GenericFeatureListCtrlC.h"

namespace REP
{
// The table of the planes stored in a job: name, date, time and the number of the points
// that define each, in three views.
class PlaneListCtrlC : public ABL::GenericFeatureListCtrlC
{
public:
    enum ColumnE : short
    {
        colName = 0,
        colDate = 1,
        colTime = 2,
        colNoPoints = 3,
    };

    explicit PlaneListCtrlC(ODM::DbDatabaseC* poDatabase, long lId = 1);

    void SetupColumns() override;
    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
};
} // namespace REP
