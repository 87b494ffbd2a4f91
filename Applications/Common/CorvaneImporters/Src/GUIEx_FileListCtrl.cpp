/*
 * Shows the rows of a file list iterator as a table, in three views that pair the file name with
 * the date, the time or the size. The constructor defines the columns first and then the views
 * that refer to them. FillRow takes its texts from the iterator's current row, so the iterator
 * must stand on the row being filled.
 */
#include "GUIEx_FileListCtrl.h"
#include "GUIEx_FileListIterator.h"

#include "UTL/Report.h"

namespace GUIEx
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long P_DATE_TOK = 5567;
constexpr unsigned long P_TIME_TOK = 5562;
constexpr unsigned long P_DB_TABLE_SIZE_TOK = 6555;
constexpr unsigned long T_NAME_TOK = 4590;
} // namespace

FileListCtrlC::FileListCtrlC(FileListIteratorC* poFileListIter, long)
    : GUI::ListDynCtrlC(poFileListIter), m_pFileListIter(poFileListIter)
{
    UTL_VERIFY(0 != poFileListIter);
    // The column ids serve as indexes into this array further down, so its entries must stay in
    // the order of the ids.
    const struct
    {
        short nColumn;
        unsigned long ulToken;
    } aColumns[] = {{colDate, P_DATE_TOK}, {colTime, P_TIME_TOK}, {colSize, P_DB_TABLE_SIZE_TOK},
                    {colFilename, T_NAME_TOK}};
    for (const auto& oColumn : aColumns)
    {
        if (!AddCol(StringC(COMMON_TEXTS, oColumn.ulToken), oColumn.nColumn))
        {
            UTL_ASSERT_TEXT("FileListCtrlC::AddCol");
        }
    }
    // Each view is named by its second column.
    for (const auto& oSecond : {aColumns[colDate], aColumns[colTime], aColumns[colSize]})
    {
        ColumnConfigC oConfig;
        oConfig.SetTitle(StringC(COMMON_TEXTS, oSecond.ulToken));
        oConfig.AddCol(AL_LEFT, colFilename);
        oConfig.AddCol(AL_LEFT, oSecond.nColumn);
        AddConfig(oConfig);
    }
    // Starts with the view added first, name and date.
    if (!SetConfig(0))
    {
        UTL_ASSERT_TEXT("FileListCtrlC::SetConfig(0)");
    }
}

FileListCtrlC::~FileListCtrlC() { m_pFileListIter = nullptr; }

bool FileListCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    // nRowIndex only says where the cells go; it does not choose the file.
    const FileRowDataC* poRow = m_pFileListIter != nullptr ? m_pFileListIter->GetRowData() : nullptr;
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    oRow.SetCellText(colFilename, nRowIndex, poRow->Filename);
    oRow.SetCellText(colDate, nRowIndex, poRow->Date);
    oRow.SetCellText(colTime, nRowIndex, poRow->Time);
    oRow.SetCellText(colSize, nRowIndex, poRow->Size);
    return true;
}

GUI::ListIteratorC* FileListCtrlC::GetListIterator() const
{
    if (m_pFileListIter == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return m_pFileListIter;
}
} // namespace GUIEx
