/*
 * Shows the rows of a file list iterator in a table with the name beside the date, the time or the
 * size. The constructor registers the columns first and then the layouts that refer to them by
 * number. FillRow copies the iterator's current row into the cells, and UpdateList refreshes the
 * iterator before it redraws. The iterator is held by pointer and not deleted here.
 */
#include "CVE_FileListCtrl.h"

#include "CVE_FileListIterator.h"
#include "GUI/ColumnDefsC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long P_CVE_NAME_TOK = 83;
constexpr unsigned long P_CVE_DATE_TOK = 122;
constexpr unsigned long P_CVE_TIME_TOK = 123;
constexpr unsigned long P_CVE_SIZE_TOK = 124;
constexpr unsigned long TOK_FirstLayout = 111;
} // namespace

FileListCtrlC::FileListCtrlC(FileListIteratorC* poFileListIter)
    : GUI::ListDynCtrlC(poFileListIter), m_poFileListIter(poFileListIter)
{
    if (poFileListIter == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poFileListIter");
    }
    const struct
    {
        short nColumn;
        unsigned long ulToken;
    } aColumns[] = {{colFileName, P_CVE_NAME_TOK},
                    {colDate, P_CVE_DATE_TOK},
                    {colTime, P_CVE_TIME_TOK},
                    {colSize, P_CVE_SIZE_TOK}};
    for (const auto& oColumn : aColumns)
    {
        if (!AddCol(StringC(EDITOR_TEXTS, oColumn.ulToken), oColumn.nColumn))
        {
            UTL_ASSERT_TEXT("AddCol");
        }
    }
    // Layout i pairs the name with entry i and takes token 111 + i, so the time has 112. A further
    // entry needs the next token in that sequence and a larger loop bound.
    const short anSecond[] = {colDate, colTime, colSize};
    for (unsigned long i = 0; i < 3; ++i)
    {
        GUI::ColumnDefsC oLayout(EDITOR_TEXTS, TOK_FirstLayout + i);
        oLayout.AddCol(AL_LEFT, colFileName);
        oLayout.AddCol(AL_LEFT, anSecond[i]);
        AddConfig(oLayout);
    }
    // The table starts with the first layout added, name and date.
    if (!SetConfig(0))
    {
        UTL_ASSERT_TEXT("SetConfig(0)");
    }
}

FileListCtrlC::~FileListCtrlC()
{
    m_poFileListIter = nullptr;
}

bool FileListCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    // The data comes from the iterator's current row; nRowIndex only says which table row is
    // written. The iterator must therefore stand on the matching row before the call.
    const FileRowDataC* poRow = m_poFileListIter != nullptr ? m_poFileListIter->GetRowData() : nullptr;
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

GUI::ListIteratorC* FileListCtrlC::GetListIterator() const
{
    if (m_poFileListIter == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poFileListIter");
    }
    return m_poFileListIter;
}

void FileListCtrlC::UpdateList(bool bReread)
{
    if (m_poFileListIter == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poFileListIter");
        return;
    }
    m_poFileListIter->Refresh(bReread);
    Redraw(0);
}
} // namespace CVE
