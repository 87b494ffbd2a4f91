#pragma once
#include "GUI/ListDynCtrlC.h"

namespace SAO
{
class SaoModelC;
class SaoStakedPointsListIteratorC;

// The table of the staked points: station, offset, cut or fill, height, design height,
// point name and code, shown three columns at a time (station with offset and cut or
// fill; with the heights; with name and code), over the cut-sheet model's list.
class SaoStakedPointsListCtrlC : public GUI::ListDynCtrlC
{
public:
    enum ColumnE : short
    {
        COL_Station = 0,
        COL_Offset = 1,
        COL_CutFill = 2,
        COL_Height = 3,
        COL_DesignHeight = 4,
        COL_PointName = 5,
        COL_Code = 6
    };

    explicit SaoStakedPointsListCtrlC(SaoModelC* poSaoModel);
    ~SaoStakedPointsListCtrlC() override;

    // The cells of the list's current row.
    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* GetListIterator() const override;
    // Null while the cut-sheet model has no list.
    SaoStakedPointsListIteratorC* GetStakedPointsIterator() const { return m_poListIter; }
    // bReload reads the rows from the job again, otherwise the current station is only
    // found again; the table shows the rows anew either way.
    void UpdateList(bool bReload);

private:
    SaoStakedPointsListIteratorC* m_poListIter = nullptr;
    SaoModelC* m_poSaoModel = nullptr;
};
} // namespace SAO
