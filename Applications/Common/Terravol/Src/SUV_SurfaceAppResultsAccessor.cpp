/*
 * Reads and writes the fields of a surface's result record. One table describes the fields, an
 * enum gives their places in it, and getters, setters and defaults all go through the same
 * entries, so each label and type is stated once. The getters read through DbFieldTableC, while
 * the setters come from a macro. Values are only carried to and from the record: keeping the total
 * in step with the counts, or the statistics in step with the points, is up to the callers.
 */
#include "SUV_SurfaceAppResultsAccessor.h"
#include "DBR_FieldTable.h"

namespace SUV::ACS
{
namespace
{
// Positions in s_aFields: F_TotalPts has the value 2 and so picks the third entry,
// "_S_V_TotalPts". A new name must go to the same place in both lists, or the getters and setters
// behind it reach the wrong field.
enum FieldE
{
    F_EngineVer,
    F_SurfaceName,
    F_TotalPts,
    F_SurfacePts,
    F_BoundaryPts,
    F_LastPtID,
    F_LastPtTime,
    F_DTMIsValid,
    F_NoTriangles,
    F_Area2D,
    F_Area3D,
    F_Perimeter2D,
    F_Perimeter3D,
    F_LongSide2D,
    F_LongSide3D,
    F_MinEast,
    F_MaxEast,
    F_MinNorth,
    F_MaxNorth,
    F_MinElev,
    F_MaxElev,
    F_VolToZeroHt,
    F_FirstBndPt,
    F_LastBndPt,
};

// Must keep the order of FieldE. Two entries stand on each line, so F_LastPtTime, value 6, is the
// first entry of the fourth line. The counts use the unique id type, which is read back as
// unsigned long.
const DBR::DbFieldS s_aFields[] = {
    DBR::WTextField("_S_V_EngineVer"),       DBR::WTextField("_S_V_SurfaceName"),
    DBR::UniqueIdField("_S_V_TotalPts"),     DBR::UniqueIdField("_S_V_SurfacePts"),
    DBR::UniqueIdField("_S_V_BoundaryPts"),  DBR::WTextField("_S_V_LastPtID"),
    DBR::DoubleField("_S_V_LastPtTime", 0),  DBR::BoolField("_S_V_DTMIsValid"),
    DBR::UniqueIdField("_S_V_NoTriangles"),  DBR::DoubleField("_S_V_Area2D", 0),
    DBR::DoubleField("_S_V_Area3D", 0),      DBR::DoubleField("_S_V_Perimeter2D", 0),
    DBR::DoubleField("_S_V_Perimeter3D", 0), DBR::DoubleField("_S_V_LongSide2D", 0),
    DBR::DoubleField("_S_V_LongSide3D", 0),  DBR::DoubleField("_S_V_MinEast", 0),
    DBR::DoubleField("_S_V_MaxEast", 0),     DBR::DoubleField("_S_V_MinNorth", 0),
    DBR::DoubleField("_S_V_MaxNorth", 0),    DBR::DoubleField("_S_V_MinElev", 0),
    DBR::DoubleField("_S_V_MaxElev", 0),     DBR::DoubleField("_S_V_VolToZeroHt", 0),
    DBR::PointRefField("_S_V_FirstBndPt"),   DBR::PointRefField("_S_V_LastBndPt"),
};
} // namespace

// StoreAddedCounts and AddSurface pass no database and bind the accessor to a record with Attach
// before they use it.
SurfaceAppResultsAccessorC::SurfaceAppResultsAccessorC(ODM::DbDatabaseC* poDatabase)
    : ODM::DbGenericResultAccessorC(poDatabase)
{
}

const char* SurfaceAppResultsAccessorC::GetTableName() const { return "SurfaceAppResultsAccessorC"; }

// Pairs each field with its setter and leaves the writing to WriteDefaults. A field added to the
// table needs a line here too if it is to have a default.
void SurfaceAppResultsAccessorC::InitDefaults()
{
    // Built once, on the first call. It can hold pointers into s_aFields because that array lives
    // as long as the program.
    static const DBR::DbDefaultS<SurfaceAppResultsAccessorC> s_aoDefaults[] = {
        {&SurfaceAppResultsAccessorC::SetDTMEngineVersion, &s_aFields[F_EngineVer]},
        {&SurfaceAppResultsAccessorC::SetSurfaceName, &s_aFields[F_SurfaceName]},
        {&SurfaceAppResultsAccessorC::SetNoTotalPoints, &s_aFields[F_TotalPts]},
        {&SurfaceAppResultsAccessorC::SetNoSurfacePoints, &s_aFields[F_SurfacePts]},
        {&SurfaceAppResultsAccessorC::SetNoBoundaryPoints, &s_aFields[F_BoundaryPts]},
        {&SurfaceAppResultsAccessorC::SetLastAddedPointID, &s_aFields[F_LastPtID]},
        {&SurfaceAppResultsAccessorC::SetLastAddedPointDateTime, &s_aFields[F_LastPtTime]},
        {&SurfaceAppResultsAccessorC::TriangulationIsValid, &s_aFields[F_DTMIsValid]},
        {&SurfaceAppResultsAccessorC::SetNoTriangles, &s_aFields[F_NoTriangles]},
        {&SurfaceAppResultsAccessorC::SetArea2D, &s_aFields[F_Area2D]},
        {&SurfaceAppResultsAccessorC::SetArea3D, &s_aFields[F_Area3D]},
        {&SurfaceAppResultsAccessorC::SetPerimeter2D, &s_aFields[F_Perimeter2D]},
        {&SurfaceAppResultsAccessorC::SetPerimeter3D, &s_aFields[F_Perimeter3D]},
        {&SurfaceAppResultsAccessorC::SetLongestTriangleSide2D, &s_aFields[F_LongSide2D]},
        {&SurfaceAppResultsAccessorC::SetLongestTriangleSide3D, &s_aFields[F_LongSide3D]},
        {&SurfaceAppResultsAccessorC::SetEastMin, &s_aFields[F_MinEast]},
        {&SurfaceAppResultsAccessorC::SetEastMax, &s_aFields[F_MaxEast]},
        {&SurfaceAppResultsAccessorC::SetNorthMin, &s_aFields[F_MinNorth]},
        {&SurfaceAppResultsAccessorC::SetNorthMax, &s_aFields[F_MaxNorth]},
        {&SurfaceAppResultsAccessorC::SetElevationMin, &s_aFields[F_MinElev]},
        {&SurfaceAppResultsAccessorC::SetElevationMax, &s_aFields[F_MaxElev]},
        {&SurfaceAppResultsAccessorC::SetVolumeToZeroHeight, &s_aFields[F_VolToZeroHt]},
        {&SurfaceAppResultsAccessorC::SetFirstBoundaryPoint, &s_aFields[F_FirstBndPt]},
        {&SurfaceAppResultsAccessorC::SetLastBoundaryPoint, &s_aFields[F_LastBndPt]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

// The macro supplies the body of a setter declared in the class. Its arguments are the class, the
// setter, the value type, the maker for that type and the field. The maker has to fit the table
// entry, here MakeString with a WTextField.
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetDTMEngineVersion, const StringC&, MakeString, s_aFields[F_EngineVer])
void SurfaceAppResultsAccessorC::GetSurfaceName(StringC& strOut) const
{
    DBR::DbFieldTableC::ReadString(*this, s_aFields[F_SurfaceName], strOut);
}
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetSurfaceName, const StringC&, MakeString, s_aFields[F_SurfaceName])
unsigned long SurfaceAppResultsAccessorC::GetNoTotalPoints() const
{
    // Returns the stored number; no sum is made here.
    return DBR::DbFieldTableC::ReadUniqueId(*this, s_aFields[F_TotalPts]);
}
// Whoever changes the surface or boundary count must write the total as well, as StoreAddedCounts
// does: 15 and 4 points need a total of 19.
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetNoTotalPoints, unsigned long, MakeUniqueId, s_aFields[F_TotalPts])
unsigned long SurfaceAppResultsAccessorC::GetNoSurfacePoints() const
{
    return DBR::DbFieldTableC::ReadUniqueId(*this, s_aFields[F_SurfacePts]);
}
// Takes the new count, not an increase, so a caller that adds points reads the old value first.
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetNoSurfacePoints, unsigned long, MakeUniqueId,
                    s_aFields[F_SurfacePts])
unsigned long SurfaceAppResultsAccessorC::GetNoBoundaryPoints() const
{
    return DBR::DbFieldTableC::ReadUniqueId(*this, s_aFields[F_BoundaryPts]);
}
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetNoBoundaryPoints, unsigned long, MakeUniqueId,
                    s_aFields[F_BoundaryPts])
void SurfaceAppResultsAccessorC::GetLastAddedPointID(StringC& strOut) const
{
    // Texts and point references are filled into the caller's object, while numbers and flags are
    // returned.
    DBR::DbFieldTableC::ReadString(*this, s_aFields[F_LastPtID], strOut);
}
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetLastAddedPointID, const StringC&, MakeString, s_aFields[F_LastPtID])
double SurfaceAppResultsAccessorC::GetLastAddedPointDateTime() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_LastPtTime]);
}
// StoreAddedCounts writes this time even when it leaves the last point id alone, so the two need
// not belong to the same addition.
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetLastAddedPointDateTime, double, MakeDouble, s_aFields[F_LastPtTime])
bool SurfaceAppResultsAccessorC::IsTriangulationValid() const
{
    return DBR::DbFieldTableC::ReadBool(*this, s_aFields[F_DTMIsValid]);
}
// This is the setter; IsTriangulationValid is the getter. StoreAddedCounts passes false here and
// leaves the triangle count, areas and bounds as they were, so those figures describe the present
// points only while the flag is true.
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, TriangulationIsValid, bool, MakeBool, s_aFields[F_DTMIsValid])
unsigned long SurfaceAppResultsAccessorC::GetNoTriangles() const
{
    return DBR::DbFieldTableC::ReadUniqueId(*this, s_aFields[F_NoTriangles]);
}
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetNoTriangles, unsigned long, MakeUniqueId, s_aFields[F_NoTriangles])
double SurfaceAppResultsAccessorC::GetArea2D() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_Area2D]);
}
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetArea2D, double, MakeDouble, s_aFields[F_Area2D])
double SurfaceAppResultsAccessorC::GetArea3D() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_Area3D]);
}
// The 2D and 3D figures are separate fields, and neither is worked out from the other here. The
// same holds for the perimeters and the longest sides.
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetArea3D, double, MakeDouble, s_aFields[F_Area3D])
double SurfaceAppResultsAccessorC::GetPerimeter2D() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_Perimeter2D]);
}
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetPerimeter2D, double, MakeDouble, s_aFields[F_Perimeter2D])
double SurfaceAppResultsAccessorC::GetPerimeter3D() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_Perimeter3D]);
}
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetPerimeter3D, double, MakeDouble, s_aFields[F_Perimeter3D])
double SurfaceAppResultsAccessorC::GetLongestTriangleSide2D() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_LongSide2D]);
}
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetLongestTriangleSide2D, double, MakeDouble, s_aFields[F_LongSide2D])
double SurfaceAppResultsAccessorC::GetLongestTriangleSide3D() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_LongSide3D]);
}
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetLongestTriangleSide3D, double, MakeDouble, s_aFields[F_LongSide3D])
double SurfaceAppResultsAccessorC::GetEastMin() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_MinEast]);
}
// First of six bounds, each stored in a field of its own. A caller that updates the extent has to
// write all six, or old and new limits are mixed.
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetEastMin, double, MakeDouble, s_aFields[F_MinEast])
double SurfaceAppResultsAccessorC::GetEastMax() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_MaxEast]);
}
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetEastMax, double, MakeDouble, s_aFields[F_MaxEast])
double SurfaceAppResultsAccessorC::GetNorthMin() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_MinNorth]);
}
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetNorthMin, double, MakeDouble, s_aFields[F_MinNorth])
double SurfaceAppResultsAccessorC::GetNorthMax() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_MaxNorth]);
}
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetNorthMax, double, MakeDouble, s_aFields[F_MaxNorth])
double SurfaceAppResultsAccessorC::GetElevationMin() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_MinElev]);
}
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetElevationMin, double, MakeDouble, s_aFields[F_MinElev])
double SurfaceAppResultsAccessorC::GetElevationMax() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_MaxElev]);
}
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetElevationMax, double, MakeDouble, s_aFields[F_MaxElev])
double SurfaceAppResultsAccessorC::GetVolumeToZeroHeight() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_VolToZeroHt]);
}
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetVolumeToZeroHeight, double, MakeDouble, s_aFields[F_VolToZeroHt])
void SurfaceAppResultsAccessorC::GetFirstBoundaryPoint(ODM::DbObjectC& oOut) const
{
    DBR::DbFieldTableC::ReadPointRef(*this, s_aFields[F_FirstBndPt], oOut);
}
// Keeps a reference to a database object, unlike the point added last, which is kept as an id
// text.
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetFirstBoundaryPoint, const ODM::DbObjectC&, MakePointRef,
                    s_aFields[F_FirstBndPt])
void SurfaceAppResultsAccessorC::GetLastBoundaryPoint(ODM::DbObjectC& oOut) const
{
    DBR::DbFieldTableC::ReadPointRef(*this, s_aFields[F_LastBndPt], oOut);
}
// Separate from the first point's field, so a change that moves both ends of the chain needs both
// setters.
DBR_LABELLED_SETTER(SurfaceAppResultsAccessorC, SetLastBoundaryPoint, const ODM::DbObjectC&, MakePointRef,
                    s_aFields[F_LastBndPt])
} // namespace SUV::ACS
