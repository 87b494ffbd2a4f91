#pragma once
#include "GUI/ListDynCtrlC.h"

namespace EXP
{
class FileIteratorC;

// The table of the style sheets: each file's name without ".xsl", and its date.
class StyleSheetListDynCtrlC : public GUI::ListDynCtrlC
{
public:
    enum ColumnE : short
    {
        COL_Name = 0,
        COL_Size = 1 // shows the date
    };

    explicit StyleSheetListDynCtrlC(FileIteratorC* poIterator);

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
};
} // namespace EXP
