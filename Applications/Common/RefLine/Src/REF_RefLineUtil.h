#pragma once
#include "GMP/RefCountPtrC.h"

namespace GMP
{
class TerrainModelC;
}
namespace SensorData
{
class PositionC;
}

namespace REF
{
class RefLineModelC;

// The tasks that work on one segment of the line (the grid stake-out among them).
bool IsSegmentTask(long lTask);
// The tasks that measure or stake against a defined slope.
bool IsSlopeTask(long lTask);
// The stake-out tasks; the sensor builds run the point definition for these.
bool IsStakeTask(long lTask);

// Comparisons within 1e-10 of the values' unit (metres for distances and heights).
bool IsNearlyZero(double dValue);
// False when either value is undefined.
bool IsNearlyEqual(double dA, double dB);
// The bounds may come in either order.
bool IsBetween(double dValue, double dA, double dB);

// Gives the position the terrain's height under it (height kind 2); without a terrain model
// or outside it the height is 0 of kind none and the answer false.
bool ApplyTerrainHeight(const GMP::RefCountPtrC<GMP::TerrainModelC>& spTerrain, SensorData::PositionC& oPosition);

// The slope tasks' values from the line height difference and the line offset of the
// position reduced last: the measured slope, the height difference to the slope, the
// distances to the hinge and the line, and the differences to the hinge.
void UpdateSlopeItems(RefLineModelC& oModel);

// Tells the surveyor on the status line that the line is shifted, when it is.
void ShowShiftsNotice(RefLineModelC* poModel);

// The name of the application record measured and staked points belong to.
inline constexpr const wchar_t* APPL_RECORD_NAME = L"ApplRefLine";
// One number for each use of a line (line, task, segment): the derived number of the
// application record, so that each record keeps the description of the line its points
// were measured or staked against.
long GetLineUseNumber(const RefLineModelC& oModel);
} // namespace REF
