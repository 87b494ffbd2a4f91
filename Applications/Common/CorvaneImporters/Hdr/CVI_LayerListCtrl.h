#pragma once
#include "CVI_ElementName.h"
#include "GUIEx_VectorListIterator.h"

#include "GUI/ListDynCtrlC.h"

namespace CVI
{
using LayerListIteratorC = GUIEx::VectorListIteratorC<CNV::LayerElmC, ElementName>;

// The table of the layers page: a layer's name as the job takes it, whether it is imported
// and how many of its lines are.
class LayerListCtrlC : public GUI::ListDynCtrlC
{
public:
    enum ColumnE : short
    {
        COL_Name = 0,
        COL_Select = 1,
        COL_LinesCount = 2
    };

    LayerListCtrlC(LayerListIteratorC* pListIterator, unsigned long ulAppId);
    ~LayerListCtrlC() override;

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* GetListIterator() const override;
    // Whether the table counts the lines: not for a design of cross-section layers.
    bool HasLinesCount() const { return m_bLinesCount; }

private:
    LayerListIteratorC* m_pListIter;
    bool m_bLinesCount = false;
};
} // namespace CVI
