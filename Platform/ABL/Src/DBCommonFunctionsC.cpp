/*
 * Reads job points as positions and map points, and copies or deletes them. A stored point becomes
 * a PositionC in StoredPosition, and MapPosition2GeoPoint then turns that into a Point3DC carrying
 * the job's shared spatial reference. MapTechPoint2GridPoint goes the same way but exchanges the
 * reference where the point's own kind calls for it. The mapping methods return false with an
 * empty point when there is nothing to map.
 */
#include "ABL/DBCommonFunctionsC.h"

#include "GMP/GeographicCoordinateSystemC.h"
#include "ODM/DbDatabaseC.h"

namespace ABL
{
namespace
{
// The job keeps its plane coordinates with its default coordinate kind 0: those are grid
// positions.
short SensorKindOf(short nDbKind)
{
    return nDbKind == 0 ? static_cast<short>(SensorData::PositionC::CK_Grid) : nDbKind;
}
} // namespace

bool DBCommonFunctionsC::MapPosition2GeoPoint(const SensorData::PositionC& oPosition, GMP::Point3DC& oPoint)
{
    // Emptied before the check, so a false result leaves no old coordinates behind.
    oPoint.SetEmpty();
    if (!oPosition.HasPlan())
    {
        return false;
    }
    // A position without height gets the undefined value, because 0 would pass for a real height.
    const double dHeight = oPosition.GetDimension() >= 3 ? oPosition.GetHeight() : GMP::UNDEFINED_DOUBLE;
    oPoint.Set(oPosition.GetEast(), oPosition.GetNorth(), dHeight);
    oPoint.SetSpatialReference(GetJobSpatialReference());
    return true;
}

// Writes oPosition only on success. The null and kind tests come first, as the object's database
// is used right after them.
bool DBCommonFunctionsC::ReadPointPosition(const ODM::DbObjectC& oPoint, SensorData::PositionC& oPosition)
{
    if (oPoint.IsNull() || oPoint.GetKind() != ODM::OK_Point)
    {
        return false;
    }
    ODM::DbPointS oStored;
    if (!oPoint.GetDatabase()->LoadPoint(oPoint, oStored))
    {
        return false;
    }
    oPosition = StoredPosition(oStored);
    return true;
}

bool DBCommonFunctionsC::MapTechPoint2GridPoint(const ODM::DbObjectC& oPoint, GMP::Point3DC& oGeoPoint,
                                                bool bLocalGrid, bool)
{
    oGeoPoint.SetEmpty();
    SensorData::PositionC oPosition;
    if (!ReadPointPosition(oPoint, oPosition))
    {
        return false;
    }
    const short nKind = oPosition.GetCoordinateKind();
    // With bLocalGrid only grid and local points pass, so the geodetic branch below is reached
    // only without it.
    if (bLocalGrid && nKind != SensorData::PositionC::CK_Grid && nKind != SensorData::PositionC::CK_Local)
    {
        return false;
    }
    if (!MapPosition2GeoPoint(oPosition, oGeoPoint))
    {
        return false;
    }
    // A point kept as latitude and longitude is given so, on the datum and with the height it
    // was kept with; a grid point whose height is of a kind of its own keeps that kind.
    if (nKind == SensorData::PositionC::CK_Geodetic)
    {
        GMP::RefCountPtrC<GMP::SpatialReferenceC> spGeographic(
            new GMP::GeographicCoordinateSystemC(oPosition.GetGeodeticDatum()));
        spGeographic->SetHeightKind(oPosition.GetHeightKind());
        oGeoPoint.SetSpatialReference(spGeographic);
    }
    else if (oPosition.GetHeightKind() != GetJobSpatialReference()->GetHeightKind())
    {
        // The job's reference is shared by the points mapped before, and setting the height kind
        // on it directly would change them all. The clone belongs to this point.
        GMP::RefCountPtrC<GMP::SpatialReferenceC> spOwn(GetJobSpatialReference()->Clone());
        spOwn->SetHeightKind(oPosition.GetHeightKind());
        oGeoPoint.SetSpatialReference(spOwn);
    }
    return true;
}

SensorData::PositionC DBCommonFunctionsC::StoredPosition(const ODM::DbPointS& oStored)
{
    // The stored kind 0 becomes the grid kind here, other kinds pass unchanged. Datum and height
    // kind are not constructor arguments and are set afterwards.
    SensorData::PositionC oPosition(oStored.m_dEast, oStored.m_dNorth, oStored.m_dHeight, oStored.m_nDimension,
                                    SensorKindOf(oStored.m_nCoordSystemKind));
    oPosition.SetGeodeticDatum(oStored.m_nDatumKind);
    oPosition.SetHeightKind(oStored.m_nHeightKind);
    return oPosition;
}

bool DBCommonFunctionsC::MapTechPoint2GeoPoint(const ODM::DbObjectC& oPoint, GMP::Point3DC& oGeoPoint)
{
    SensorData::PositionC oPosition;
    if (!ReadPointPosition(oPoint, oPosition))
    {
        oGeoPoint.SetEmpty();
        return false;
    }
    return MapPosition2GeoPoint(oPosition, oGeoPoint);
}

bool DBCommonFunctionsC::CopyTechPoint(ODM::DbDatabaseC* poSourceJob, const ODM::DbObjectC& oSourcePoint,
                                       ODM::DbDatabaseC* poDestJob, const StringC& strNewId,
                                       ODM::DbObjectC& oNewPoint)
{
    // Cleared first, so the caller never keeps an older object after a failure.
    oNewPoint = ODM::DbObjectC();
    if (poSourceJob == nullptr || poDestJob == nullptr || oSourcePoint.GetKind() != ODM::OK_Point)
    {
        return false;
    }
    ODM::DbPointS oPoint;
    // The object is rebuilt on the source job, so the id is looked up there whatever database the
    // given object refers to.
    if (!poSourceJob->LoadPoint(ODM::DbObjectC(poSourceJob, ODM::OK_Point, oSourcePoint.GetId()), oPoint))
    {
        return false;
    }
    oPoint.m_strId = strNewId;
    // The unique id, flags and times belong to the source point and are cleared; the other loaded
    // values go into the copy as they are.
    oPoint.m_ulUniqueId = 0;
    oPoint.m_ulFlags = 0;
    oPoint.m_dCreated = 0.0;
    oPoint.m_dModified = 0.0;
    oNewPoint = poDestJob->StorePoint(oPoint);
    return true;
}

DBCommonFunctionsC::DeleteResultE DBCommonFunctionsC::DeleteTechPoint(const ODM::DbObjectC& oPoint)
{
    ODM::DbPointS oStored;
    // The load only proves that the point exists; its content is not used. The tests run from left
    // to right, so a null object never reaches GetDatabase.
    if (oPoint.IsNull() || oPoint.GetKind() != ODM::OK_Point || !oPoint.GetDatabase()->LoadPoint(oPoint, oStored))
    {
        return OD_DeleteNotFound;
    }
    oPoint.GetDatabase()->DeletePoint(oPoint);
    return OD_DeleteSuccess;
}

// Each call returns the same object, so a caller that wants to alter it has to clone it first.
GMP::RefCountPtrC<GMP::SpatialReferenceC> DBCommonFunctionsC::GetJobSpatialReference()
{
    static const GMP::RefCountPtrC<GMP::SpatialReferenceC> s_spJob(new GMP::SpatialReferenceC("job grid"));
    return s_spJob;
}
} // namespace ABL
