/*
 * Lays out a two-column table over a file iterator and fills a row from the file the iterator
 * stands on. The constructor registers the columns, then adds and selects the layout that places
 * them. FillRow() does not move the iterator, so it must already stand on the row's file.
 */
#include "EXP_StyleSheetListDynCtrl.h"

#include "EXP_FileIterator.h"
#include "GUI/ColumnDefsC.h"
#include "UTL/Report.h"

namespace EXP
{
namespace
{
constexpr unsigned long M_FILE_TOK = 6287;
constexpr unsigned long P_COL_DATE_TOK = 4057;
constexpr size_t EXTENSION_LENGTH = 4; // ".xsl"
} // namespace

StyleSheetListDynCtrlC::StyleSheetListDynCtrlC(FileIteratorC* poIterator) : GUI::ListDynCtrlC(poIterator)
{
    if (!AddCol(StringC(0, M_FILE_TOK), COL_Name) || !AddCol(StringC(0, P_COL_DATE_TOK), COL_Size))
    {
        UTL_ASSERT_TEXT("AddCol");
    }
    GUI::ColumnDefsC oLayout(0, M_FILE_TOK);
    oLayout.AddCol(AL_LEFT, COL_Name);
    oLayout.AddCol(AL_LEFT, COL_Size);
    AddConfig(oLayout);
    if (!SetConfig(0))
    {
        UTL_ASSERT_TEXT("SetConfig(0)");
    }
}

bool StyleSheetListDynCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    const auto* poIterator = dynamic_cast<const FileIteratorC*>(GetListIterator());
    if (poIterator == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMyIterator");
        return false;
    }
    const FileDataC oFile = poIterator->GetFileInfo();
    // The cut goes by length alone: "road.xsl" has 8 characters and keeps the first 4, "road".
    const std::wstring strName = oFile.strName.GetWStr();
    // A name too short to end in ".xsl" is shown whole.
    const std::wstring strShown = strName.size() >= EXTENSION_LENGTH ? strName.substr(0, strName.size() - EXTENSION_LENGTH) : strName;
    oRow.SetCellText(COL_Name, nRowIndex, StringC(strShown.c_str()));
    oRow.SetCellText(COL_Size, nRowIndex, oFile.strDate);
    return true;
}
} // namespace EXP
