#pragma once
#include "GUI/ListDynCtrlC.h"

namespace CVN
{
class AngularLimitsIteratorC;
class AngularLimitsModelC;

// The table of the sectors: name, start and end angle, whether each is scanned and its
// point spacing; the shown configuration holds name, scan and spacing.
class AngularLimitsDynListCtrl : public GUI::ListDynCtrlC
{
public:
    enum ColumnE : short
    {
        COL_Name = 0,
        COL_AngleStart = 1,
        COL_AngleEnd = 2,
        COL_Active = 3,
        COL_DistIncrement = 4
    };

    explicit AngularLimitsDynListCtrl(AngularLimitsModelC* poModel);

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* CreateIterator() override;

    // The list's iterator, null while it has none.
    AngularLimitsIteratorC* GetIterator() const;
    // The row the iterator stands on, its place in the model's list.
    unsigned int GetSelectedId() const;

private:
    AngularLimitsModelC* m_poModel;
};
} // namespace CVN
