#pragma once
#include "GMP/Point3DC.h"
#include "GMP/RefCountPtrC.h"
#include "GMP/SpatialReferenceC.h"
#include "Common/StringC.h"
#include "ODM/DbObjectC.h"
#include "ODM/DbPointS.h"
#include "SensorData/PositionC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// The framework's helpers between job points, sensor positions and geometry points.
class DBCommonFunctionsC
{
public:
    // Answers of DeleteTechPoint.
    enum DeleteResultE : short { OD_DeleteSuccess = 0, OD_DeleteNotFound = 1 };

    // The geometry point of a position, in the job's spatial reference (a height only when
    // the position has one); false, with the point emptied, without plan coordinates.
    static bool MapPosition2GeoPoint(const SensorData::PositionC& oPosition, GMP::Point3DC& oPoint);
    // The stored position of a job point; false for a reference that is no stored point.
    // Database errors are thrown as ODM::DbErrorC.
    static bool ReadPointPosition(const ODM::DbObjectC& oPoint, SensorData::PositionC& oPosition);
    // The same of a point read already.
    static SensorData::PositionC StoredPosition(const ODM::DbPointS& oStored);
    // The geometry point of a job point's own (technical) position: its stored position, a
    // height only when it has one; false, with the point emptied, for a reference that is no
    // stored point or a position without plan coordinates. Database errors are thrown as
    // ODM::DbErrorC.
    static bool MapTechPoint2GeoPoint(const ODM::DbObjectC& oPoint, GMP::Point3DC& oGeoPoint);
    // The geometry point of a job point: with bLocalGrid only a point kept in the job's
    // plane coordinates, otherwise in the form it is kept in. False, the point emptied, for
    // a reference that is no stored point or a point without plan position. The last
    // argument is the framework's (whether a failure may ask the user) and unused here.
    // Database errors are thrown as ODM::DbErrorC.
    static bool MapTechPoint2GridPoint(const ODM::DbObjectC& oPoint, GMP::Point3DC& oGeoPoint, bool bLocalGrid,
                                       bool bInteractive);
    // Copies a point of one job into another (or the same) job under a new id: position,
    // class, code and annotation, with its flags cleared (no use or removed mark travels
    // along). False, oNewPoint null, when the source is no stored point of poSourceJob.
    // Database errors are thrown as ODM::DbErrorC.
    static bool CopyTechPoint(ODM::DbDatabaseC* poSourceJob, const ODM::DbObjectC& oSourcePoint,
                              ODM::DbDatabaseC* poDestJob, const StringC& strNewId, ODM::DbObjectC& oNewPoint);
    // Deletes a job point with its records. Database errors are thrown as ODM::DbErrorC.
    static DeleteResultE DeleteTechPoint(const ODM::DbObjectC& oPoint);
    // The spatial reference the job's geometry is given in.
    static GMP::RefCountPtrC<GMP::SpatialReferenceC> GetJobSpatialReference();
};
} // namespace ABL
