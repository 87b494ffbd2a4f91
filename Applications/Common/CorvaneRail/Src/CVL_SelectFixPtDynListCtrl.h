#pragma once
#include "GUI/ListDynCtrlC.h"
#include "GUI/ModelHandlerC.h"

namespace ABL
{
class PointListIteratorC;
}

namespace CVL
{
class SelectFixPointModelC;

// The table of the rail job's fix points: id, offset and height difference in its first
// view, id and reference rail in its second. Each row is drawn by loading its fix point
// into the shared model, so that the model holds the last row drawn afterwards.
class SelectFixPtDynListCtrlC : public GUI::ListDynCtrlC, public GUI::ModelHandlerC
{
public:
    enum ColumnE : short
    {
        CI_PtId = 0,
        CI_Offset = 1,
        CI_HgtDiff = 2,
        CI_RefRail = 3
    };

    explicit SelectFixPtDynListCtrlC(SelectFixPointModelC* poModel);

    ABL::PointListIteratorC* GetPointListIterator() const;
    // Over the rail job's fix points, on the point the offsets page's box stands on.
    GUI::ListIteratorC* CreateIterator() override;
    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    // The text of a reference rail; empty for a value that names none.
    static StringC RefRailText(int nRail);

private:
    SelectFixPointModelC* GetFixPointModel() const;
};
} // namespace CVL
