#pragma once
#include "GMP/RefCountPtrC.h"
#include "GMP/TerrainModelC.h"
#include "SensorData/PositionC.h"

#include <optional>

namespace STO
{
// The facet of the terrain model found last, kept by a caller between positions so that
// consecutive positions in one facet spare the search.
using DtmFacetCacheT = std::optional<GMP::Triangle3DC>;

// Gives the position the terrain model's height at its plan position (height kind 2);
// without a terrain model or a height there, height 0 of kind 0 and false.
bool ComputeDtmHeight(const GMP::RefCountPtrC<GMP::TerrainModelC>& spDtm, SensorData::PositionC& oPosition,
                      DtmFacetCacheT* poFacetCache);
} // namespace STO
