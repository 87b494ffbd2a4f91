#pragma once
#include "ABL/JobHeaderC.h"
#include "GUI/EventCallbackC.h"
#include "GUI/ListDynCtrlC.h"
#include "ODM/JobInfoC.h"

namespace ABL
{
class DatabaseListIteratorC;

// The framework's job list control: the jobs of one storage device and job sub-kind
// (DatabaseListIteratorC) in two views, name with description and name with creator, with
// the none entry when switched on. It announces on its subject, with its id as argument,
// LE_Confirmed when a row is confirmed and LE_SelChanged when another row is chosen.
class DatabaseDynListC : public GUI::ListDynCtrlC
{
public:
    static constexpr long LE_Confirmed = 2;
    static constexpr long LE_SelChanged = 9;
    enum ColumnE : short
    {
        COL_Name = 0,
        COL_Description = 1,
        COL_Creator = 2
    };

    // The second argument is the framework's and has no meaning here.
    DatabaseDynListC(unsigned long ulDevice, long lReserved, long lSubKind);
    ~DatabaseDynListC() override;

    unsigned long GetDevice() const { return m_ulDevice; }
    // The job sub-kind the list shows.
    long GetJobKind() const { return m_lSubKind; }
    bool SetNoneRow(bool bNoneRow) override;
    bool HasNoneRow() const { return m_bNoneRow; }
    // The current row's name (the none text on the none row), whatever the view: empty
    // without a row. The argument is the framework's and names no column here.
    StringC GetSelectedText(int nColumn) const;
    // Makes the job of that name the current row; false when the list has none.
    bool SelectJob(const StringC& strName);
    // The current row's job; null on the none row or without a row.
    const ODM::JobInfoC* GetSelectedJobInfo() const;
    // The header texts of the current row's job; empty on the none row or without a row.
    JobHeaderC GetJobHeader() const;
    // Reads the device again, the current row staying when it is still there.
    void Reload() { Refresh(true); }
    // Deletes the current row's job file (DatabaseListIteratorC::DeleteSelected) and
    // shows the rest; false when it is not deleted.
    bool DeleteSelectedItem();

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* CreateIterator() override;

private:
    DatabaseListIteratorC* GetJobIterator() const;

    unsigned long m_ulDevice;
    long m_lSubKind;
    bool m_bNoneRow = false;
    GUI::EventCallbackC m_oEvents;
};
} // namespace ABL
