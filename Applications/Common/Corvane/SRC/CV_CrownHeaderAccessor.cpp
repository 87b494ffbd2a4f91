#include "CV_CrownHeaderAccessor.h"

namespace CV
{
namespace
{
enum FieldE
{
    F_LStrlineName,
    F_RStrlineName,
    F_MStrlineName,
    F_CrownTask,
};

const DbFieldS s_aFields[] = {
    WTextField("_LStrlineName", L"MyLeftStringline"),
    WTextField("_RStrlineName", L"MyRightStringline"),
    WTextField("_MStrlineName", L"MyMiddleStringline"),
    WTextField("_CrownTask", L"MyCrown"),
};
} // namespace

DbCrownHeaderAccessorC::DbCrownHeaderAccessorC(ODM::DbDatabaseC* poDatabase) : DbHeaderAccessorC(poDatabase) {}

const char* DbCrownHeaderAccessorC::GetTableName() const { return "CVCrownHeader"; }

void DbCrownHeaderAccessorC::InitDefaults()
{
    DbHeaderAccessorC::InitDefaults();
    static const DbDefaultS<DbCrownHeaderAccessorC> s_aoDefaults[] = {
        {&DbCrownHeaderAccessorC::SetLStrlineName, &s_aFields[F_LStrlineName]},
        {&DbCrownHeaderAccessorC::SetRStrlineName, &s_aFields[F_RStrlineName]},
        {&DbCrownHeaderAccessorC::SetMStrlineName, &s_aFields[F_MStrlineName]},
        {&DbCrownHeaderAccessorC::SetCrownTask, &s_aFields[F_CrownTask]},
    };
    DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

CV_DB_WTEXT_PAIR(DbCrownHeaderAccessorC, LStrlineName, s_aFields[F_LStrlineName])
CV_DB_WTEXT_PAIR(DbCrownHeaderAccessorC, RStrlineName, s_aFields[F_RStrlineName])
CV_DB_WTEXT_PAIR(DbCrownHeaderAccessorC, MStrlineName, s_aFields[F_MStrlineName])
CV_DB_WTEXT_PAIR(DbCrownHeaderAccessorC, CrownTask, s_aFields[F_CrownTask])
} // namespace CV
