#pragma once
#include "GUI/ListDynCtrlC.h"

namespace CVN
{
// The table of the drilling pattern's points: id, whether it is to be staked and its
// offsets from the tunnel axis; one row per point, read from the pattern when shown.
class ShotDiagramPointsDynCtrlC : public GUI::ListDynCtrlC
{
public:
    enum ColumnE : short
    {
        CI_PointId = 0,
        CI_OffsetHz = 1,
        CI_OffsetVt = 2,
        CI_Use = 3
    };

    ShotDiagramPointsDynCtrlC();

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* CreateIterator() override;
};
} // namespace CVN
