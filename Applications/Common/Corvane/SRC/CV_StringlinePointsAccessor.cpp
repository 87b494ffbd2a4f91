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

const DbFieldS s_aFields[] = {
    DoubleField("_HDiffStrline", 1, 12.45),
    DoubleField("_OffsetStrline", 1, 12.45),
    WTextField("_StrlineName", L"MyStringline"),
};
} // namespace

DbStringlinePointsAccessorC::DbStringlinePointsAccessorC(ODM::DbDatabaseC* poDatabase) : DbPointsAccessorC(poDatabase, false) {}

const char* DbStringlinePointsAccessorC::GetTableName() const { return "CVStringlinePoints"; }

void DbStringlinePointsAccessorC::InitDefaults()
{
    DbPointsAccessorC::InitDefaults();
    static const DbDefaultS<DbStringlinePointsAccessorC> s_aoDefaults[] = {
        {&DbStringlinePointsAccessorC::SetHDiffStrline, &s_aFields[F_HDiffStrline]},
        {&DbStringlinePointsAccessorC::SetOffsetStrline, &s_aFields[F_OffsetStrline]},
        {&DbStringlinePointsAccessorC::SetStrlineName, &s_aFields[F_StrlineName]},
    };
    DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

CV_DB_DOUBLE_PAIR(DbStringlinePointsAccessorC, HDiffStrline, s_aFields[F_HDiffStrline])
CV_DB_DOUBLE_PAIR(DbStringlinePointsAccessorC, OffsetStrline, s_aFields[F_OffsetStrline])
CV_DB_WTEXT_PAIR(DbStringlinePointsAccessorC, StrlineName, s_aFields[F_StrlineName])
} // namespace CV
