/*
 * Maps a point's stringline results to their table: height difference, offset and stringline name.
 * Defaults and accessor pairs share one field table, indexed by FieldE.
 */
#include "CV_StringlinePointsAccessor.h"

namespace CV
{
namespace
{
enum FieldE
{
    F_HDiffStrline,
    F_OffsetStrline,
    F_StrlineName,
};

// The order must match FieldE. A new field needs its entry at the same place in both, and also a
// default and an accessor pair below.
const DBR::DbFieldS s_aFields[] = {
    DBR::DoubleField("_HDiffStrline", 1, 12.45),
    DBR::DoubleField("_OffsetStrline", 1, 12.45),
    DBR::WTextField("_StrlineName", L"MyStringline"),
};
} // namespace

DbStringlinePointsAccessorC::DbStringlinePointsAccessorC(ODM::DbDatabaseC* poDatabase) : DbPointsAccessorC(poDatabase, false) {}

const char* DbStringlinePointsAccessorC::GetTableName() const { return "CVStringlinePoints"; }

void DbStringlinePointsAccessorC::InitDefaults()
{
    // The base class sets the defaults of the shared point fields before the three stringline
    // fields are added.
    DbPointsAccessorC::InitDefaults();
    static const DBR::DbDefaultS<DbStringlinePointsAccessorC> s_aoDefaults[] = {
        {&DbStringlinePointsAccessorC::SetHDiffStrline, &s_aFields[F_HDiffStrline]},
        {&DbStringlinePointsAccessorC::SetOffsetStrline, &s_aFields[F_OffsetStrline]},
        {&DbStringlinePointsAccessorC::SetStrlineName, &s_aFields[F_StrlineName]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

DBR_DOUBLE_PAIR(DbStringlinePointsAccessorC, HDiffStrline, s_aFields[F_HDiffStrline])
DBR_DOUBLE_PAIR(DbStringlinePointsAccessorC, OffsetStrline, s_aFields[F_OffsetStrline])
DBR_WTEXT_PAIR(DbStringlinePointsAccessorC, StrlineName, s_aFields[F_StrlineName])
} // namespace CV
