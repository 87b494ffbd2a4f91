/*
 * Maps one record of the table REPApplSettings to typed getters and setters. FieldE indexes
 * s_aFields, which gives each value its stored name and kind; a getter reads through DbFieldTableC
 * with that entry, and DBR_LABELLED_SETTER makes the matching setter from the same entry.
 * InitDefaults pairs the setters with these entries once more to write the defaults. The values
 * themselves are not cached here: the getters go back to the attached record at each call.
 */
#include "REP_ApplSettingsAccessor.h"

namespace REP
{
namespace
{
// The enumerators are positions in s_aFields, so both lists must keep the same order. F_PlaneId,
// for example, is 4, and entry 4, counted from 0, is "_PlaneID". A field added to only one list
// shifts those after it onto the wrong entries.
enum FieldE
{
    F_TaskName,
    F_StationX,
    F_StationY,
    F_StationZ,
    F_PlaneId,
    F_DeltaDLimit,
    F_DeltaDMax,
    F_StdDev,
    F_NoOfPoints,
    F_OriginPntId,
    F_OriginX,
    F_OriginY,
    F_OriginZ,
    F_OffsetPntRef,
    F_OffsetValue,
};

// These names identify the values in stored records and do not always match the method names:
// SetNoOfPoints writes "_NoOfPnts" and SetOriginX writes "_OriginPntX". Renaming an entry would
// cut off the values already stored under the old name.
const DBR::DbFieldS s_aFields[] = {
    DBR::TextField("_TaskName"),        DBR::DoubleField("_StationX", 0),    DBR::DoubleField("_StationY", 0),
    DBR::DoubleField("_StationZ", 0),   DBR::WTextField("_PlaneID"),         DBR::DoubleField("_DeltaDLimit", 1),
    DBR::DoubleField("_DeltaDMax", 1),  DBR::DoubleField("_StdDev", 1),      DBR::LongField("_NoOfPnts"),
    DBR::WTextField("_OriginPntID"),    DBR::DoubleField("_OriginPntX", 0),  DBR::DoubleField("_OriginPntY", 0),
    DBR::DoubleField("_OriginPntZ", 0), DBR::PointRefField("_OffsetPntRef"), DBR::DoubleField("_OffsetValue", 1),
};
using A = ApplSettingsAccessorC;
} // namespace

ApplSettingsAccessorC::ApplSettingsAccessorC(ODM::DbDatabaseC* poDatabase) : ODM::DbGenericResultAccessorC(poDatabase)
{
}

ApplSettingsAccessorC::ApplSettingsAccessorC(ODM::DbDatabaseC* poDatabase, const ODM::DbGenericResultC& oRecord)
    : ODM::DbGenericResultAccessorC(poDatabase)
{
    Attach(oRecord);
    // The trace is written only if attaching gave a result; without one the accessor is still
    // constructed, so a caller can test GetResult.
    if (GetResult() != nullptr)
    {
        Trace("ApplSettingsAccessorC::ApplSettingsAccessorC()\n");
    }
}

// Part of the storage format like the field names, so it has to stay as it is for existing records
// to be found.
const char* ApplSettingsAccessorC::GetTableName() const { return "REPApplSettings"; }

void ApplSettingsAccessorC::InitDefaults()
{
    // Each row must join a setter to the field which that setter writes; a mixed-up row would use
    // the wrong field's description for a default. A new field needs a row here too, or
    // WriteDefaults does not learn of it.
    static const DBR::DbDefaultS<A> s_aoDefaults[] = {
        {&A::SetTaskName, &s_aFields[F_TaskName]},       {&A::SetStationX, &s_aFields[F_StationX]},
        {&A::SetStationY, &s_aFields[F_StationY]},       {&A::SetStationZ, &s_aFields[F_StationZ]},
        {&A::SetPlaneId, &s_aFields[F_PlaneId]},         {&A::SetDeltaDLimit, &s_aFields[F_DeltaDLimit]},
        {&A::SetDeltaDMax, &s_aFields[F_DeltaDMax]},     {&A::SetStdDev, &s_aFields[F_StdDev]},
        {&A::SetNoOfPoints, &s_aFields[F_NoOfPoints]},   {&A::SetOriginPntId, &s_aFields[F_OriginPntId]},
        {&A::SetOriginX, &s_aFields[F_OriginX]},         {&A::SetOriginY, &s_aFields[F_OriginY]},
        {&A::SetOriginZ, &s_aFields[F_OriginZ]},         {&A::SetOffsetPntRef, &s_aFields[F_OffsetPntRef]},
        {&A::SetOffsetValue, &s_aFields[F_OffsetValue]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

const char* ApplSettingsAccessorC::GetTaskName() const
{
    // The holders are a member and not a local, so what is kept in them outlives the call. Treat
    // the returned pointer as valid no longer than this accessor, and copy the text if it is
    // needed for longer.
    return DBR::DbFieldTableC::ReadText(*this, s_aFields[F_TaskName], m_oTextHolders);
}
// Defines the setter declared in the header. The type must equal the declared parameter type, and
// the maker must suit the kind of the field: MakeText for a TextField, MakeDouble for a
// DoubleField.
DBR_LABELLED_SETTER(ApplSettingsAccessorC, SetTaskName, const char*, MakeText, s_aFields[F_TaskName])
double ApplSettingsAccessorC::GetStationX() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_StationX]);
}
DBR_LABELLED_SETTER(ApplSettingsAccessorC, SetStationX, double, MakeDouble, s_aFields[F_StationX])
double ApplSettingsAccessorC::GetStationY() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_StationY]);
}
DBR_LABELLED_SETTER(ApplSettingsAccessorC, SetStationY, double, MakeDouble, s_aFields[F_StationY])
double ApplSettingsAccessorC::GetStationZ() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_StationZ]);
}
DBR_LABELLED_SETTER(ApplSettingsAccessorC, SetStationZ, double, MakeDouble, s_aFields[F_StationZ])
const wchar_t* ApplSettingsAccessorC::GetPlaneId() const
{
    return DBR::DbFieldTableC::ReadWText(*this, s_aFields[F_PlaneId], m_oTextHolders);
}
// Point and plane ids are wide text, unlike the task name, so they take MakeWText and a
// WTextField; the two text kinds must not be mixed.
DBR_LABELLED_SETTER(ApplSettingsAccessorC, SetPlaneId, const wchar_t*, MakeWText, s_aFields[F_PlaneId])
double ApplSettingsAccessorC::GetDeltaDLimit() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_DeltaDLimit]);
}
DBR_LABELLED_SETTER(ApplSettingsAccessorC, SetDeltaDLimit, double, MakeDouble, s_aFields[F_DeltaDLimit])
double ApplSettingsAccessorC::GetDeltaDMax() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_DeltaDMax]);
}
DBR_LABELLED_SETTER(ApplSettingsAccessorC, SetDeltaDMax, double, MakeDouble, s_aFields[F_DeltaDMax])
double ApplSettingsAccessorC::GetStdDev() const { return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_StdDev]); }
DBR_LABELLED_SETTER(ApplSettingsAccessorC, SetStdDev, double, MakeDouble, s_aFields[F_StdDev])
long ApplSettingsAccessorC::GetNoOfPoints() const
{
    return DBR::DbFieldTableC::ReadLong(*this, s_aFields[F_NoOfPoints]);
}
DBR_LABELLED_SETTER(ApplSettingsAccessorC, SetNoOfPoints, long, MakeLong, s_aFields[F_NoOfPoints])
const wchar_t* ApplSettingsAccessorC::GetOriginPntId() const
{
    return DBR::DbFieldTableC::ReadWText(*this, s_aFields[F_OriginPntId], m_oTextHolders);
}
DBR_LABELLED_SETTER(ApplSettingsAccessorC, SetOriginPntId, const wchar_t*, MakeWText, s_aFields[F_OriginPntId])
double ApplSettingsAccessorC::GetOriginX() const { return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_OriginX]); }
DBR_LABELLED_SETTER(ApplSettingsAccessorC, SetOriginX, double, MakeDouble, s_aFields[F_OriginX])
double ApplSettingsAccessorC::GetOriginY() const { return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_OriginY]); }
DBR_LABELLED_SETTER(ApplSettingsAccessorC, SetOriginY, double, MakeDouble, s_aFields[F_OriginY])
double ApplSettingsAccessorC::GetOriginZ() const { return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_OriginZ]); }
DBR_LABELLED_SETTER(ApplSettingsAccessorC, SetOriginZ, double, MakeDouble, s_aFields[F_OriginZ])
ODM::DbObjectC ApplSettingsAccessorC::GetOffsetPntRef() const
{
    // Returned by value, so unlike the text getters the result does not depend on the accessor's
    // holders. If ReadPointRef leaves it untouched, the caller gets a default-constructed object.
    ODM::DbObjectC oPoint;
    DBR::DbFieldTableC::ReadPointRef(*this, s_aFields[F_OffsetPntRef], oPoint);
    return oPoint;
}
// Stores a reference to the point, not its coordinates, whereas the origin is kept as an id
// together with its own three coordinates.
DBR_LABELLED_SETTER(ApplSettingsAccessorC, SetOffsetPntRef, const ODM::DbObjectC&, MakePointRef,
                    s_aFields[F_OffsetPntRef])
double ApplSettingsAccessorC::GetOffsetValue() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_OffsetValue]);
}
DBR_LABELLED_SETTER(ApplSettingsAccessorC, SetOffsetValue, double, MakeDouble, s_aFields[F_OffsetValue])
} // namespace REP
