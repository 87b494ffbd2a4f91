/*
 * Shows the points of a job as rows of a multi-column list. Reload refills the iterator from the
 * job, adds a row for each point and has FillRow load the point and write its cells. Row ids start
 * at 1 and follow the iterator's order. The constructor reads nothing, so rows appear only after
 * SetJob or Reload.
 */
#include "ABL/PointListCtrlC.h"

#include "Common/StringC.h"
#include "GUI/DateTime.h"
#include "GUI/FormatValue.h"
#include "ODM/DbDatabaseC.h"

#include <algorithm>
#include <limits>
#include <string>

namespace ABL
{
namespace
{
// The common texts "Yes" and "No".
constexpr short YES_TOK = 5587;
constexpr short NO_TOK = 5588;

StringC NumberText(long lValue)
{
    return StringC(std::to_wstring(lValue).c_str());
}
} // namespace

PointListCtrlC::PointListCtrlC(ODM::DbDatabaseC* poJob, DMSettingsC*, long lId)
    : GUI::ListMultiColCtrlC(lId), m_poJob(poJob),
      m_upIterator(std::make_unique<PointListIteratorC>(std::vector<ODM::DbObjectC>()))
{
}

void PointListCtrlC::SetJob(ODM::DbDatabaseC* poJob)
{
    m_poJob = poJob;
    Reload();
}

void PointListCtrlC::Reload()
{
    // Taken before the rows go and set again at the end. It is a row number, so after a change in
    // the job it may stand for another point.
    const short nSelected = GetSelectedId();
    ClearRows();
    // Refilled in place: users of the iterator keep it across reloads.
    *m_upIterator = PointListIteratorC(m_poJob);
    // A copy does the walking, so the position of the shared iterator does not move.
    PointListIteratorC oWalk(*m_upIterator);
    // Rows are numbered by a short: a longer list shows as many rows as can be numbered.
    const size_t nRows = std::min<size_t>(oWalk.GetItemCount(), std::numeric_limits<short>::max());
    for (size_t n = 1; n <= nRows; ++n, oWalk.Advance())
    {
        const auto nRow = static_cast<short>(n);
        AddRow(nRow);
        FillRow(nRow, oWalk.GetCurrentPointRef());
    }
    SetSelectedId(nSelected);
}

// A null job gives an empty iterator and so no call from Reload, which is why m_poJob is not
// checked here.
void PointListCtrlC::FillRow(short nRowId, const ODM::DbObjectC& oPoint)
{
    ODM::DbPointS oStored;
    if (!m_poJob->LoadPoint(oPoint, oStored))
    {
        // The row stays without texts, which keeps row numbers in step with the iterator.
        return;
    }
    const int64_t llCreated = static_cast<int64_t>(oStored.m_dCreated);
    SetCellText(colName, nRowId, oStored.m_strId);
    SetCellText(colCode, nRowId, oStored.m_strCode);
    SetCellText(colNorthing, nRowId, GUI::FormatDistance(oStored.m_dNorth, 0));
    SetCellText(colEasting, nRowId, GUI::FormatDistance(oStored.m_dEast, 0));
    SetCellText(colElevation, nRowId, GUI::FormatDistance(oStored.m_dHeight, 0));
    SetCellText(colClass, nRowId, NumberText(oStored.m_nPointClass));
    SetCellText(colTime, nRowId, GUI::TimeText(llCreated, 0));
    SetCellText(colDate, nRowId, GUI::DateText(llCreated, 0));
    SetCellText(colCustomYesNo, nRowId, StringC(0, (oStored.m_ulFlags & CUSTOM_FLAG) != 0 ? YES_TOK : NO_TOK));
}
} // namespace ABL
