#pragma once
#include "GMP/Point3DC.h"
#include "GMP/RefCountPtrC.h"
#include "GMP/SpatialReferenceC.h"
#include "ODM/DbObjectC.h"
#include "SensorData/PositionC.h"

namespace ABL
{
// The framework's helpers between job points, sensor positions and geometry points.
class DBCommonFunctionsC
{
public:
    // The geometry point of a position, in the job's spatial reference (a height only when
    // the position has one); false, with the point emptied, without plan coordinates.
    static bool MapPosition2GeoPoint(const SensorData::PositionC& oPosition, GMP::Point3DC& oPoint);
    // The stored position of a job point; false for a reference that is no stored point.
    // Database errors are thrown as ODM::DbErrorC.
    static bool ReadPointPosition(const ODM::DbObjectC& oPoint, SensorData::PositionC& oPosition);
    // The spatial reference the job's geometry is given in.
    static GMP::RefCountPtrC<GMP::SpatialReferenceC> GetJobSpatialReference();
};
} // namespace ABL
