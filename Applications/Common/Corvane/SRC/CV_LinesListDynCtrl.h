#pragma once
#include "GUI/ListDynCtrlC.h"
#include "GUI/ModelHandlerC.h"
#include "KRT/ValueC.h"

namespace CV
{
class LinesListIteratorC;
class ListItemC;
class ViewDataModelC;

// The table of the lines at the chainage: name, offset from the centreline and the height
// difference to it (first configuration) or the height (second).
class LinesListDynCtrlC : public GUI::ListDynCtrlC, public GUI::ModelHandlerC
{
public:
    enum ColumnE : short
    {
        COL_StringlineName = 0,
        COL_Offset = 1,
        COL_HtDiff = 2,
        COL_Height = 3
    };

    explicit LinesListDynCtrlC(ViewDataModelC* poModel);
    ~LinesListDynCtrlC() override;

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* CreateIterator() override;
    // The table stands on the model's selected line.
    void PositionIterator();

private:
    KRT::ValueC HeightDifference(const ListItemC& oItem) const;
};
} // namespace CV
