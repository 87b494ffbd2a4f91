#pragma once
#include "GUI/ListDynCtrlC.h"
#include "GUI/ModelHandlerC.h"

namespace CV
{
class EditDataLayerIteratorC;
class EditDataModelC;

// The layer page's table: each stringline of the layer with its centreline mark and
// whether it is used.
class EditDataLayerDynCtrlC : public GUI::ListDynCtrlC, public GUI::ModelHandlerC
{
public:
    enum ColumnE : short
    {
        COL_StringlineName = 0,
        COL_CentrelineFlag = 1,
        COL_InclExclFlag = 2
    };

    explicit EditDataLayerDynCtrlC(EditDataModelC* poModel);
    ~EditDataLayerDynCtrlC() override;

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* CreateIterator() override;
    // The table opens on the row of the new centreline.
    void SelectInitialRow();
    // Null (reported) before the table made its iterator.
    EditDataLayerIteratorC* GetIterator() const;
};
} // namespace CV
