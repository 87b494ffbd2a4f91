#pragma once
#include "GUI/ListDynCtrlC.h"

namespace CVE
{
class LayerListIteratorC;

// The table of the template's layers: name and number of vertices.
class LayerListCtrlC : public GUI::ListDynCtrlC
{
public:
    explicit LayerListCtrlC(LayerListIteratorC* poLayerListIter);
    ~LayerListCtrlC() override;

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* GetListIterator() const override;

private:
    LayerListIteratorC* m_poIterator;
};
} // namespace CVE
