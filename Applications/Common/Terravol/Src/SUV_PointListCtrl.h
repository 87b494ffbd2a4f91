#pragma once
#include "GUI/ListDynCtrlC.h"

namespace GUI
{
class ControllerC;
} // namespace GUI

namespace SUV
{
class PointListIteratorC;
class SurVolModelC;

// The table of a points page: point id, its use in the surface (not in a boundary list),
// its height and code, one row per row of the iterator, which the list never frees.
class PointListCtrlC : public GUI::ListDynCtrlC
{
public:
    enum ColumnE : short
    {
        colPointId = 0,
        colPointUse = 1,
        colPointHeight = 2,
        colPointCode = 3
    };

    explicit PointListCtrlC(PointListIteratorC* poIterator, long lId = 1);
    ~PointListCtrlC() override;

    // The list of a points page over an iterator of its own, which the model knows as the
    // points list while the page lives.
    static PointListCtrlC* CreateForPage(SurVolModelC& oModel, bool bBoundaryOnly);
    // The page's end: the model forgets the iterator, the page's dialog (which holds the
    // list) goes, then the iterator.
    static void ReleaseForPage(GUI::ControllerC& oPage, long lDialogId, PointListCtrlC* poList);

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    virtual PointListIteratorC* GetRowIterator() const;

    PointListIteratorC* GetIterator() const { return m_poIterator; }
    // The rows read again from the surface (bRebuild) or as they are, and shown anew.
    void Refresh(bool bRebuild);

private:
    void DefineColumns();

    PointListIteratorC* m_poIterator;
};
} // namespace SUV
