/*
 * Fills the task table from an iterator over the model's tasks and remembers the chosen sort order
 * in a configuration archive. The constructor sets up columns and views and loads the saved order,
 * which CreateIterator then applies to each new iterator. FillRow copies the iterator's current
 * task into a row. The selection passes between table and model in both directions: SelectTask
 * hands over the current row, and SelectCurrentTask looks up the row of the model's task.
 */
#include "CV_TaskMgmtListCtrl.h"

#include "CV_ConfigContainer.h"
#include "CV_LastUsedItemIterator.h"
#include "CV_ObjectWizardModel.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/ColumnDefsC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long TOK_NAME = 254;
constexpr unsigned long TOK_DESCRIPTION = 255;
constexpr unsigned long TOK_CREATOR = 256;
constexpr unsigned long TOK_DATE = 388;
constexpr unsigned long TOK_TIME = 389;

// Ties a column to the text token that serves both as its heading and as the name of its view.
struct ColumnS
{
    TaskMgmtListCtrlC::ColumnE eColumn;
    unsigned long ulToken;
};
// The views are added in this order with the name column skipped, so view 0, set in the
// constructor, shows name and date. Moving an entry changes the view the table opens with.
constexpr ColumnS COLUMNS[] = {{TaskMgmtListCtrlC::COL_Name, TOK_NAME},
                               {TaskMgmtListCtrlC::COL_Date, TOK_DATE},
                               {TaskMgmtListCtrlC::COL_Time, TOK_TIME},
                               {TaskMgmtListCtrlC::COL_Creator, TOK_CREATOR},
                               {TaskMgmtListCtrlC::COL_Description, TOK_DESCRIPTION}};

StringC Text(unsigned long ulToken)
{
    return StringC(ODM::DbApplicationC::AT_Corvane, ulToken);
}

// A cell that cannot be set is reported under the text in pszCall, and the remaining cells of the
// row are still filled.
void SetCell(GUI::ListMultiColCtrlC& oRow, short nColumn, short nRowIndex, const StringC& strText, const char* pszCall)
{
    if (!oRow.SetCellText(nColumn, nRowIndex, strText))
    {
        UTL_ASSERT_TEXT(pszCall);
    }
}
} // namespace

TaskMgmtListCtrlC::TaskMgmtListCtrlC()
{
    if (!ModelHandlerC::SetModel(ConfigContainerC::Instance()->GetActiveObjectWizardModel()))
    {
        UTL_ASSERT_TEXT("TaskMgmtListCtrlC::SetModel(ConfigContainerC::Instance()->GetActiveObjectWizardModel())");
    }
    // Each view shows the name and one more column, and is named by that column's heading:
    // texts 110 to 113 are the words of other pages and would name it wrongly.
    for (const ColumnS& oColumn : COLUMNS)
    {
        AddCol(Text(oColumn.ulToken), oColumn.eColumn);
        if (oColumn.eColumn == COL_Name)
        {
            continue;
        }
        GUI::ColumnDefsC oView(ODM::DbApplicationC::AT_Corvane, oColumn.ulToken);
        oView.AddCol(AL_LEFT, COL_Name);
        oView.AddCol(AL_LEFT, oColumn.eColumn);
        AddConfig(oView);
    }
    if (!SetConfig(0))
    {
        UTL_ASSERT_TEXT("TaskMgmtListCtrlC::SetConfig(0)");
    }
    // The order must be known before the rows are read, because CreateIterator takes it from
    // m_lSortOrder.
    LoadListSettings();
}

TaskMgmtListCtrlC::~TaskMgmtListCtrlC()
{
    // The iterator is the list base's to free.
    m_poIterator = nullptr;
}

GUI::ListIteratorC* TaskMgmtListCtrlC::CreateIterator()
{
    // The old pointer is simply overwritten, not deleted, since the list base owns the iterators.
    // Callers should fetch the iterator again after a refresh instead of keeping it.
    m_poIterator = new TaskMgmtIteratorC();
    // The order is set before the iterator is positioned, because it decides which task stands at
    // either end.
    m_poIterator->SetListKind(m_lSortOrder);
    if (!m_poIterator->IsEmpty())
    {
        m_poIterator->GoToEnd(false);
    }
    return m_poIterator;
}

// The task comes from the iterator's present position; nRowIndex only says which table row
// receives it. All five columns are filled whichever view is showing, and without an iterator
// nothing is written.
bool TaskMgmtListCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    const TaskMgmtIteratorC* poTaskMgmtIter = m_poIterator;
    if (poTaskMgmtIter == nullptr)
    {
        return false;
    }
    SetCell(oRow, COL_Name, nRowIndex, poTaskMgmtIter->GetElementStr(),
            "poRow->SetItemText(COL_Name, poTaskMgmtIter->GetElementStr())");
    SetCell(oRow, COL_Date, nRowIndex, poTaskMgmtIter->GetDateStr(),
            "poRow->SetItemText(COL_Date, poTaskMgmtIter->GetDateStr())");
    SetCell(oRow, COL_Time, nRowIndex, poTaskMgmtIter->GetTimeStr(),
            "poRow->SetItemText(COL_Time, poTaskMgmtIter->GetTimeStr())");
    SetCell(oRow, COL_Creator, nRowIndex, poTaskMgmtIter->GetCreator(),
            "poRow->SetItemText(COL_Creator, poTaskMgmtIter->GetCreator())");
    SetCell(oRow, COL_Description, nRowIndex, poTaskMgmtIter->GetDescription(),
            "poRow->SetItemText(COL_Description, poTaskMgmtIter->GetDescription())");
    return true;
}

void TaskMgmtListCtrlC::SelectTask()
{
    if (m_poIterator != nullptr)
    {
        m_poIterator->SelectTask();
    }
}

bool TaskMgmtListCtrlC::SelectCurrentTask()
{
    const ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poModel == nullptr || m_poIterator == nullptr)
    {
        return false;
    }
    const unsigned short unCount = poModel->GetTaskCount();
    for (unsigned short unIndex = 0; unIndex < unCount; ++unIndex)
    {
        // The task is recognised by its record id, so its position in the sort order does not
        // matter. An index that yields no item is skipped.
        const TaskItemC* poItem = poModel->GetTaskItem(unIndex, m_lSortOrder);
        if (poItem != nullptr && poItem->GetRecordId() == poModel->GetCurrentTaskId())
        {
            // The list finds a row by its key, the task's time stamp as the iterator gives it.
            if (!SearchUnique(LastUsedItemIteratorC::DateTimeKey(poItem->GetDateTime()), false))
            {
                UTL_ASSERT_TEXT("poIterator->SearchUnique(strUnique, false)");
                return false;
            }
            return true;
        }
    }
    return false;
}

void TaskMgmtListCtrlC::OnShiftF5Pressed()
{
    // The selection is stored first, while the iterator still stands on the current row; Refresh
    // below reads the rows through a new one.
    SelectTask();
    // Starting from 2 (last use), one press gives 1 (name) and the next gives 2 again. The new
    // value is saved and must be set before Refresh, which sorts by it.
    m_lSortOrder = m_lSortOrder == SORT_ByName ? SORT_ByLastUse : SORT_ByName;
    SaveListSettings();
    Refresh(true);
}

void TaskMgmtListCtrlC::LoadListSettings()
{
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, CFG_SET_TaskList);
    unsigned long ulVersion = 0;
    long lSortOrder = 0;
    // The order is taken over only if every check passes, including the range: a stored 3 would be
    // ignored and the present order, by last use at first, would stay.
    if (oArchive.IsOpen() && oArchive.GetVersionNumber(&ulVersion) && ulVersion == TASK_LIST_VERSION &&
        oArchive.ReadLong(lSortOrder) && (lSortOrder == SORT_ByName || lSortOrder == SORT_ByLastUse))
    {
        m_lSortOrder = lSortOrder;
    }
    oArchive.Close();
}

void TaskMgmtListCtrlC::SaveListSettings() const
{
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, CFG_SET_TaskList, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(TASK_LIST_VERSION);
    // If opening, writing or saving fails, the order still holds for this table but is not kept
    // for the next opening.
    const bool bStored = oArchive.IsOpen() && oArchive.WriteLong(m_lSortOrder) && oArchive.Save();
    oArchive.Close();
    if (!bStored)
    {
        UTL_ASSERT_TEXT("oCfgSetArchive.Store()");
    }
}
} // namespace CV
