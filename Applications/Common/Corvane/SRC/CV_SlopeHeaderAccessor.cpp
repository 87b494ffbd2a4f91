#include "CV_SlopeHeaderAccessor.h"

namespace CV
{
namespace
{
enum FieldE
{
    F_2ndLineName,
    F_HingeName,
    F_SlopeTask,
};

const DbFieldS s_aFields[] = {
    WTextField("_2ndLineName", L"2ndStringline"),
    WTextField("_HingeName", L"MyHingeStringline"),
    WTextField("_SlopeTask", L"MySlope"),
};
} // namespace

DbSlopeHeaderAccessorC::DbSlopeHeaderAccessorC(ODM::DbDatabaseC* poDatabase) : DbHeaderAccessorC(poDatabase) {}

const char* DbSlopeHeaderAccessorC::GetTableName() const { return "CVSlopeHeader"; }

void DbSlopeHeaderAccessorC::InitDefaults()
{
    DbHeaderAccessorC::InitDefaults();
    static const DbDefaultS<DbSlopeHeaderAccessorC> s_aoDefaults[] = {
        {&DbSlopeHeaderAccessorC::Set2ndLineName, &s_aFields[F_2ndLineName]},
        {&DbSlopeHeaderAccessorC::SetHingeName, &s_aFields[F_HingeName]},
        {&DbSlopeHeaderAccessorC::SetSlopeTask, &s_aFields[F_SlopeTask]},
    };
    DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

CV_DB_WTEXT_PAIR(DbSlopeHeaderAccessorC, 2ndLineName, s_aFields[F_2ndLineName])
CV_DB_WTEXT_PAIR(DbSlopeHeaderAccessorC, HingeName, s_aFields[F_HingeName])
CV_DB_WTEXT_PAIR(DbSlopeHeaderAccessorC, SlopeTask, s_aFields[F_SlopeTask])
} // namespace CV
