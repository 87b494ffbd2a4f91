#pragma once
#include "GUI/ListDynCtrlC.h"

namespace CVE
{
class VertexListIteratorC;

// The table of the layer's vertices in the column set the configuration keeps: the sets
// with absolute heights exist only while the template has a reference height.
class VertexListCtrlC : public GUI::ListDynCtrlC
{
public:
    explicit VertexListCtrlC(VertexListIteratorC* poVertexListIter);
    ~VertexListCtrlC() override;

    // The configuration's column set shown, the rows read again with bRebuild, and drawn.
    void Update(bool bRebuild);
    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* GetListIterator() const override;

private:
    void AddColumns(bool bWithHeight);
    bool ShowsHeight() const;

    VertexListIteratorC* m_poVertexListIter;
};
} // namespace CVE
