/*
 * Reads the station shift from the _StaShift field of a database result; a field that cannot be
 * fetched counts as a shift of 0.0.
 */
#include "GTK_StationShiftAccessor.h"

namespace GTK
{
StationShiftAccessorC::StationShiftAccessorC(ODM::DbDatabaseC* poDatabase) : ODM::DbGenericResultAccessorC(poDatabase)
{
}

StationShiftAccessorC::~StationShiftAccessorC() = default;

const char* StationShiftAccessorC::GetTableName() const
{
    return "StationShiftAccessor";
}

double StationShiftAccessorC::GetStationShift() const
{
    ODM::DbVariantC oValue;
    return GetField("_StaShift", oValue) ? oValue.GetDouble() : 0.0;
}
} // namespace GTK
