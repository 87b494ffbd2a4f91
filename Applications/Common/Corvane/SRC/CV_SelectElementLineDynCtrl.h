#pragma once
#include "GUI/ListDynCtrlC.h"
#include "GUI/ModelHandlerC.h"
#include "ODM/DbFeatureRefC.h"

namespace CV
{
class SelectElementModelC;

// The list of the data job's lines on the lines page of the element selection: name,
// length, line code, start and end time, behind the none row, in three column views.
// A value that cannot be read shows the empty-cell text.
class SelectElementLineDynCtrlC : public GUI::ListDynCtrlC, public GUI::ModelHandlerC
{
public:
    enum ColumnE : short
    {
        COL_Name = 0,
        COL_Length = 1,
        COL_LineCode = 2,
        COL_StartTime = 3,
        COL_EndTime = 4
    };

    explicit SelectElementLineDynCtrlC(SelectElementModelC* poModel);
    ~SelectElementLineDynCtrlC() override;

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    // Over the data job's features while a data job is used; null otherwise.
    GUI::ListIteratorC* CreateIterator() override;

    // The feature of the current row; null without iterator.
    void GetCurrentFeature(ODM::DbFeatureRefC& oFeature) const;
    bool IsNoneEntrySelected() const;

private:
    void DefineColumns();
};
} // namespace CV
