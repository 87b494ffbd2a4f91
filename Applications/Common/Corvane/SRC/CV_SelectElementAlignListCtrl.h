#pragma once
#include "GUI/ListMultiColCtrlC.h"
#include "GUI/ModelHandlerC.h"

namespace CV
{
class SelectElementModelC;

// The table of the alignment page of the element selection: one row per candidate
// design line with its name, offset, height and height difference to the centreline.
// Behind the none row (id 0) every row id is the line's list id + 1.
class SelectElementAlignListCtrlC : public GUI::ListMultiColCtrlC, public GUI::ModelHandlerC
{
public:
    enum ColumnE : short
    {
        COL_Name = 0,
        COL_Offset = 1,
        COL_Height = 2,
        COL_HeightDiff = 3
    };

    explicit SelectElementAlignListCtrlC(SelectElementModelC* poModel);
    ~SelectElementAlignListCtrlC() override;

    // The none row names nothing; its values are empty, and a table of names only shows
    // its name alone.
    bool SetNoneRow(bool bNoneRow) override;
    bool IsNoneRowShown() const { return m_bNoneRow; }

private:
    bool m_bNoneRow = false;
};
} // namespace CV
