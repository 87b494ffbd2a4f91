#pragma once

namespace ABL
{
class MapDialogC;
}

namespace CV
{
// The COGO maps' layer ids beside the points layer (1).
constexpr long LAYERID_ALIGNLINES = 2;
constexpr long LAYERID_CTLLINES = 3;
constexpr long LAYERID_CAD = 4;

// Adds the road task's design to a COGO map: the alignment job's lines (layer 2) when the
// alignment job is used, the data job's lines and CAD data (layers 3 and 4) when the data
// job is used; the task's middle line is highlighted on the layer of the job it comes from.
void AddCogoDesignLayers(ABL::MapDialogC& oMap);
} // namespace CV
