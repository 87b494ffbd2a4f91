#pragma once
#include "Common/StringC.h"
#include "ODM/DbObjectC.h"
#include "SensorData/PositionC.h"

namespace REP
{
// Brings a position with plan coordinates and height to the job's grid with its
// orthometric height (height kind 2); false, the position unchanged, when it cannot be.
bool EnsureGridPosition(SensorData::PositionC& oPosition);
// The same for the position of a named point that is to define a plane; a refusal says
// why in a message box, when asked to, naming the point.
bool ConvPlaneDefPoint(const StringC& strPointId, bool bShowMessage, SensorData::PositionC& oPosition);
// A job point's position, point id and key; false for a null reference, a point deleted
// in the job, or a read the job refuses (reported).
bool ReadDbPoint(const ODM::DbObjectC& oPoint, SensorData::PositionC& oPosition, StringC& strPointId,
                 unsigned long& ulKey);
} // namespace REP
