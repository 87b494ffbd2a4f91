/*
 * Shows a file list as a table of four columns, of which each layout displays the name and one
 * other. The constructor adds the columns, builds the layouts from their numbers and selects the
 * first layout. Rows are filled from the iterator's current row; the iterator is not owned here
 * and has to outlive its use by the table.
 */
#include "GTK_FileListCtrl.h"

#include "GTK_FileListIterator.h"

#include "GUI/ColumnDefsC.h"
#include "UTL/Report.h"

namespace GTK
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr long TOOLKIT_TEXTS = 10010;

long& LayoutTextModule()
{
    // A static inside the function is initialised at the first call, so the module can be set
    // during load whatever the order in which other statics are constructed.
    static long s_lTextModule = TOOLKIT_TEXTS;
    return s_lTextModule;
}
constexpr unsigned long P_DATE_TOK = 5567;
constexpr unsigned long P_TIME_TOK = 5562;
constexpr unsigned long P_DB_TABLE_SIZE_TOK = 6555;
constexpr unsigned long T_NAME_TOK = 4590;
} // namespace

// The constructor reads this value, so a change reaches only tables created afterwards.
void GtkFileListCtrlC::SetLayoutTextModule(long lTextModule)
{
    LayoutTextModule() = lTextModule;
}

long GtkFileListCtrlC::GetLayoutTextModule()
{
    return LayoutTextModule();
}

GtkFileListCtrlC::GtkFileListCtrlC(GtkFileListIteratorC* poFileListIter)
    : GUI::ListDynCtrlC(poFileListIter), m_poFileListIter(poFileListIter)
{
    UTL_VERIFY(0 != poFileListIter);
    const struct
    {
        short nColumn;
        unsigned long ulToken;
    } aColumns[] = {{colDate, P_DATE_TOK}, {colTime, P_TIME_TOK}, {colSize, P_DB_TABLE_SIZE_TOK},
                    {colFileName, T_NAME_TOK}};
    for (const auto& oColumn : aColumns)
    {
        // Column titles are taken from COMMON_TEXTS; the replaceable text module applies to the
        // layouts alone.
        if (!AddCol(StringC(COMMON_TEXTS, oColumn.ulToken), oColumn.nColumn))
        {
            UTL_ASSERT_TEXT("AddCol");
        }
    }
    const short anSecond[] = {colDate, colTime, colSize};
    // Layout i pairs the name with anSecond[i]: 101 shows the date, 102 the time and 103 the size.
    // The loop bound has to match the length of anSecond.
    for (unsigned long i = 0; i < 3; ++i)
    {
        GUI::ColumnDefsC oLayout(LayoutTextModule(), 101 + i);
        oLayout.AddCol(AL_LEFT, colFileName);
        oLayout.AddCol(AL_LEFT, anSecond[i]);
        AddConfig(oLayout);
    }
    if (!SetConfig(0))
    {
        UTL_ASSERT_TEXT("SetConfig(0)");
    }
    SetListOption(1);
}

GtkFileListCtrlC::~GtkFileListCtrlC()
{
    m_poFileListIter = nullptr;
}

bool GtkFileListCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    // nRowIndex only says where the cells go. The data is the iterator's current row, so the
    // iterator must already stand on the row being filled.
    const GtkFileRowDataC* poRow = m_poFileListIter != nullptr ? m_poFileListIter->GetRowData() : nullptr;
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    oRow.SetCellText(colFileName, nRowIndex, poRow->m_strName);
    oRow.SetCellText(colDate, nRowIndex, poRow->m_strDate);
    oRow.SetCellText(colTime, nRowIndex, poRow->m_strTime);
    oRow.SetCellText(colSize, nRowIndex, poRow->m_strSize);
    return true;
}

GUI::ListIteratorC* GtkFileListCtrlC::GetListIterator() const
{
    if (m_poFileListIter == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return m_poFileListIter;
}

void GtkFileListCtrlC::UpdateList(bool bReread)
{
    if (m_poFileListIter == nullptr)
    {
        return;
    }
    // The list is refreshed before the redraw so that the table shows the new rows.
    m_poFileListIter->Refresh(bReread);
    Redraw(0);
}
} // namespace GTK
