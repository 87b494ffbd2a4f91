#pragma once
#include "ABL/PointListIteratorC.h"
#include "GUI/ListMultiColCtrlC.h"

#include <memory>

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
class DMSettingsC;

// The framework's list of a job's points: one row per point (row id = position in the
// list, from 1) in the job's point order, with the columns an application defines out of
// the fixed set below. The custom yes/no column shows the application's point mark, bit
// 0x40 of the point's flags. The control walks the job with an iterator of its own,
// which the application may use to follow the points the list shows.
class PointListCtrlC : public GUI::ListMultiColCtrlC
{
public:
    enum ColumnE : short
    {
        colName = 0,
        colCode = 1,
        colNorthing = 2,
        colEasting = 3,
        colElevation = 4,
        col3DCQ = 5,
        colClass = 6,
        colTime = 7,
        colDate = 8,
        colCustomYesNo = 10
    };
    static constexpr unsigned long CUSTOM_FLAG = 0x40;

    // The job may be null (an empty list). The settings belong to the framework's form of
    // the call; the list reads nothing of them.
    PointListCtrlC(ODM::DbDatabaseC* poJob, DMSettingsC* poSettings, long lId = 0);

    // Binds the list to another job (or none) and reloads it.
    void SetJob(ODM::DbDatabaseC* poJob);
    ODM::DbDatabaseC* GetJob() const { return m_poJob; }
    // Reads the job's points anew; the iterator starts again at the first point. A
    // database error reaches the caller.
    void Reload();
    // The list's iterator; it lives as long as the list and is refilled by Reload.
    PointListIteratorC* GetIterator() const { return m_upIterator.get(); }

private:
    // The cell texts of the iterator's current point in the row.
    void FillRow(short nRowId, const ODM::DbObjectC& oPoint);

    ODM::DbDatabaseC* m_poJob;
    std::unique_ptr<PointListIteratorC> m_upIterator;
};
} // namespace ABL
