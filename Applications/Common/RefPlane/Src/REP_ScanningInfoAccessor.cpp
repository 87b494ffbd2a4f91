/*
 * Maps one scan record of the table REPScanningInfo to typed getters and setters. FieldE gives
 * each column a position and s_aFields holds the column's name and type at that position; getters,
 * setters and the defaults table reach a column through this pair. Getters read through
 * DBR::DbFieldTableC with the accessor and the field entry, while the setters come from the macro
 * DBR_LABELLED_SETTER. InitDefaults hands those same setters to the table's WriteDefaults, so a
 * default is paired with the setter that later values go through. The second constructor binds the
 * accessor to an existing record through Attach.
 */
#include "REP_ScanningInfoAccessor.h"

namespace REP
{
namespace
{
// Each value is an index into s_aFields, so the two lists must keep the same order and length.
// F_Perimeter1X, for example, counts to 9, and s_aFields[9] is the column _Perimeter1X. A value
// added in the middle needs its entry at the same place in the table, or the getters and setters
// after it would work on a neighbour's column.
enum FieldE
{
    F_GridHzX,
    F_GridUpZ,
    F_SpacingDistHz,
    F_SpacingDistV,
    F_SpacingDistRange,
    F_SpacingHzAngle,
    F_SpacingVAngle,
    // This and the next are the two whole-number columns, read with ReadLong and written with
    // MakeLong; the others hold doubles.
    F_ScannedPntsCount,
    F_SkippedPntsCount,
    F_Perimeter1X,
    F_Perimeter1Y,
    F_Perimeter1Z,
    F_Perimeter1E,
    F_Perimeter1N,
    F_Perimeter1H,
    F_Perimeter2X,
    F_Perimeter2Y,
    F_Perimeter2Z,
    F_Perimeter2E,
    F_Perimeter2N,
    F_Perimeter2H,
    // The corner angles stand at 21 to 24, after the coordinates of both corners and not beside
    // their own corner. The table below follows the same order.
    F_Perimeter1HzAngle,
    F_Perimeter1VAngle,
    F_Perimeter2HzAngle,
    F_Perimeter2VAngle,
};

// The strings are the column names and differ in places from the method names: SetSpacingDistRange
// works on _SpacingRange, SetPerimeter1HzAngle on _PM1HzAngle. The number after a name goes with
// the kind of value: 1 for the grid and the distance spacings, 9 for angles, 0 for coordinates.
const DBR::DbFieldS s_aFields[] = {
    DBR::DoubleField("_HzXGrid", 1),       DBR::DoubleField("_UpZGrid", 1),      DBR::DoubleField("_SpacingDistHz", 1),
    DBR::DoubleField("_SpacingDistV", 1),  DBR::DoubleField("_SpacingRange", 1), DBR::DoubleField("_SpacingHzAngle", 9),
    DBR::DoubleField("_SpacingVAngle", 9), DBR::LongField("_NoPntsScanned"),     DBR::LongField("_NoPntsSkipped"),
    DBR::DoubleField("_Perimeter1X", 0),   DBR::DoubleField("_Perimeter1Y", 0),  DBR::DoubleField("_Perimeter1Z", 0),
    DBR::DoubleField("_Perimeter1E", 0),   DBR::DoubleField("_Perimeter1N", 0),  DBR::DoubleField("_Perimeter1H", 0),
    DBR::DoubleField("_Perimeter2X", 0),   DBR::DoubleField("_Perimeter2Y", 0),  DBR::DoubleField("_Perimeter2Z", 0),
    DBR::DoubleField("_Perimeter2E", 0),   DBR::DoubleField("_Perimeter2N", 0),  DBR::DoubleField("_Perimeter2H", 0),
    DBR::DoubleField("_PM1HzAngle", 9),    DBR::DoubleField("_PM1VAngle", 9),    DBR::DoubleField("_PM2HzAngle", 9),
    DBR::DoubleField("_PM2VAngle", 9),
};
using A = ScanningInfoAccessorC;
} // namespace

ScanningInfoAccessorC::ScanningInfoAccessorC(ODM::DbDatabaseC* poDatabase) : ODM::DbGenericResultAccessorC(poDatabase)
{
}

ScanningInfoAccessorC::ScanningInfoAccessorC(ODM::DbDatabaseC* poDatabase, const ODM::DbGenericResultC& oRecord)
    : ODM::DbGenericResultAccessorC(poDatabase)
{
    // The base received just the database, so the record is bound here, before GetResult is asked
    // for it.
    Attach(oRecord);
    // Without a result the trace line is left out and nothing else is reported, so a caller that
    // must know has to ask for the result itself.
    if (GetResult() != nullptr)
    {
        Trace("ScanningInfoAccessorC::ScanningInfoAccessorC()\n");
    }
}

// Identifies the table of these records; data stored under this name is found again only while the
// name stays the same.
const char* ScanningInfoAccessorC::GetTableName() const { return "REPScanningInfo"; }

// _NoPntsScanned, _NoPntsSkipped: no default.
void ScanningInfoAccessorC::InitDefaults()
{
    // Built once, on the first call, and shared by all accessors of this class. Each row carries
    // both its setter and its field, so the rows need not follow FieldE: the angle spacings come
    // before the distance spacings here. Both halves of a row must name the same column, as
    // SetGridHzX and F_GridHzX do, or a column would get the default of another.
    static const DBR::DbDefaultS<A> s_aoDefaults[] = {
        {&A::SetGridHzX, &s_aFields[F_GridHzX]},
        {&A::SetGridUpZ, &s_aFields[F_GridUpZ]},
        {&A::SetSpacingHzAngle, &s_aFields[F_SpacingHzAngle]},
        {&A::SetSpacingVAngle, &s_aFields[F_SpacingVAngle]},
        {&A::SetSpacingDistRange, &s_aFields[F_SpacingDistRange]},
        {&A::SetSpacingDistHz, &s_aFields[F_SpacingDistHz]},
        {&A::SetSpacingDistV, &s_aFields[F_SpacingDistV]},
        {&A::SetPerimeter1X, &s_aFields[F_Perimeter1X]},
        {&A::SetPerimeter1Y, &s_aFields[F_Perimeter1Y]},
        {&A::SetPerimeter1Z, &s_aFields[F_Perimeter1Z]},
        {&A::SetPerimeter1E, &s_aFields[F_Perimeter1E]},
        {&A::SetPerimeter1N, &s_aFields[F_Perimeter1N]},
        {&A::SetPerimeter1H, &s_aFields[F_Perimeter1H]},
        {&A::SetPerimeter1HzAngle, &s_aFields[F_Perimeter1HzAngle]},
        {&A::SetPerimeter1VAngle, &s_aFields[F_Perimeter1VAngle]},
        {&A::SetPerimeter2X, &s_aFields[F_Perimeter2X]},
        {&A::SetPerimeter2Y, &s_aFields[F_Perimeter2Y]},
        {&A::SetPerimeter2Z, &s_aFields[F_Perimeter2Z]},
        {&A::SetPerimeter2E, &s_aFields[F_Perimeter2E]},
        {&A::SetPerimeter2N, &s_aFields[F_Perimeter2N]},
        {&A::SetPerimeter2H, &s_aFields[F_Perimeter2H]},
        {&A::SetPerimeter2HzAngle, &s_aFields[F_Perimeter2HzAngle]},
        {&A::SetPerimeter2VAngle, &s_aFields[F_Perimeter2VAngle]},
    };
    // The accessor goes along with the table because the rows hold member pointers, which need an
    // object to be called on.
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

// The getters follow this pattern: the accessor supplies the record, the table entry says which
// column to read and how.
double ScanningInfoAccessorC::GetGridHzX() const { return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_GridHzX]); }
// Defines the setter declared in the header. The value type and the Make function must fit the
// entry in s_aFields: double with MakeDouble for a DoubleField, long with MakeLong for a
// LongField.
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetGridHzX, double, MakeDouble, s_aFields[F_GridHzX])
double ScanningInfoAccessorC::GetGridUpZ() const { return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_GridUpZ]); }
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetGridUpZ, double, MakeDouble, s_aFields[F_GridUpZ])
double ScanningInfoAccessorC::GetSpacingDistHz() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_SpacingDistHz]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetSpacingDistHz, double, MakeDouble, s_aFields[F_SpacingDistHz])
double ScanningInfoAccessorC::GetSpacingDistV() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_SpacingDistV]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetSpacingDistV, double, MakeDouble, s_aFields[F_SpacingDistV])
double ScanningInfoAccessorC::GetSpacingDistRange() const
{
    // The column is called _SpacingRange, without the Dist of the method name.
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_SpacingDistRange]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetSpacingDistRange, double, MakeDouble, s_aFields[F_SpacingDistRange])
double ScanningInfoAccessorC::GetSpacingHzAngle() const
{
    // An angle, kept in a column of its own beside the distance spacing _SpacingDistHz; reading
    // one says nothing about the other.
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_SpacingHzAngle]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetSpacingHzAngle, double, MakeDouble, s_aFields[F_SpacingHzAngle])
double ScanningInfoAccessorC::GetSpacingVAngle() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_SpacingVAngle]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetSpacingVAngle, double, MakeDouble, s_aFields[F_SpacingVAngle])
long ScanningInfoAccessorC::GetScannedPntsCount() const
{
    // Has no row in InitDefaults, so a new record needs SetScannedPntsCount before this count
    // means anything.
    return DBR::DbFieldTableC::ReadLong(*this, s_aFields[F_ScannedPntsCount]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetScannedPntsCount, long, MakeLong, s_aFields[F_ScannedPntsCount])
long ScanningInfoAccessorC::GetSkippedPntsCount() const
{
    return DBR::DbFieldTableC::ReadLong(*this, s_aFields[F_SkippedPntsCount]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetSkippedPntsCount, long, MakeLong, s_aFields[F_SkippedPntsCount])
double ScanningInfoAccessorC::GetPerimeter1X() const
{
    // Corner 1 as X, Y and Z. The same corner has separate columns for E, N and H and for its two
    // angles, and this getter does not derive its value from them.
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_Perimeter1X]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetPerimeter1X, double, MakeDouble, s_aFields[F_Perimeter1X])
double ScanningInfoAccessorC::GetPerimeter1Y() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_Perimeter1Y]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetPerimeter1Y, double, MakeDouble, s_aFields[F_Perimeter1Y])
double ScanningInfoAccessorC::GetPerimeter1Z() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_Perimeter1Z]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetPerimeter1Z, double, MakeDouble, s_aFields[F_Perimeter1Z])
double ScanningInfoAccessorC::GetPerimeter1E() const
{
    // E, N and H of corner 1 are stored values, not computed from X, Y and Z on reading.
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_Perimeter1E]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetPerimeter1E, double, MakeDouble, s_aFields[F_Perimeter1E])
double ScanningInfoAccessorC::GetPerimeter1N() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_Perimeter1N]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetPerimeter1N, double, MakeDouble, s_aFields[F_Perimeter1N])
double ScanningInfoAccessorC::GetPerimeter1H() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_Perimeter1H]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetPerimeter1H, double, MakeDouble, s_aFields[F_Perimeter1H])
double ScanningInfoAccessorC::GetPerimeter2X() const
{
    // Corner 2 repeats the set of corner 1, six places further on in the table: F_Perimeter1X is
    // 9, F_Perimeter2X is 15.
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_Perimeter2X]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetPerimeter2X, double, MakeDouble, s_aFields[F_Perimeter2X])
double ScanningInfoAccessorC::GetPerimeter2Y() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_Perimeter2Y]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetPerimeter2Y, double, MakeDouble, s_aFields[F_Perimeter2Y])
double ScanningInfoAccessorC::GetPerimeter2Z() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_Perimeter2Z]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetPerimeter2Z, double, MakeDouble, s_aFields[F_Perimeter2Z])
double ScanningInfoAccessorC::GetPerimeter2E() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_Perimeter2E]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetPerimeter2E, double, MakeDouble, s_aFields[F_Perimeter2E])
double ScanningInfoAccessorC::GetPerimeter2N() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_Perimeter2N]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetPerimeter2N, double, MakeDouble, s_aFields[F_Perimeter2N])
double ScanningInfoAccessorC::GetPerimeter2H() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_Perimeter2H]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetPerimeter2H, double, MakeDouble, s_aFields[F_Perimeter2H])
double ScanningInfoAccessorC::GetPerimeter1HzAngle() const
{
    // The angle columns shorten Perimeter to PM, so a search for the method name does not find the
    // column _PM1HzAngle.
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_Perimeter1HzAngle]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetPerimeter1HzAngle, double, MakeDouble, s_aFields[F_Perimeter1HzAngle])
double ScanningInfoAccessorC::GetPerimeter1VAngle() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_Perimeter1VAngle]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetPerimeter1VAngle, double, MakeDouble, s_aFields[F_Perimeter1VAngle])
double ScanningInfoAccessorC::GetPerimeter2HzAngle() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_Perimeter2HzAngle]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetPerimeter2HzAngle, double, MakeDouble, s_aFields[F_Perimeter2HzAngle])
double ScanningInfoAccessorC::GetPerimeter2VAngle() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_Perimeter2VAngle]);
}
DBR_LABELLED_SETTER(ScanningInfoAccessorC, SetPerimeter2VAngle, double, MakeDouble, s_aFields[F_Perimeter2VAngle])
} // namespace REP
