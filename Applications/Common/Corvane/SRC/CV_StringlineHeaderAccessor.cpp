#include "CV_StringlineHeaderAccessor.h"

namespace CV
{
namespace
{
enum FieldE
{
    F_StringlineName,
    F_StringlineTask,
};

const DbFieldS s_aFields[] = {
    WTextField("_StringlineName", L"MyStringline"),
    WTextField("_StringlineTask", L"MyStringline"),
};
} // namespace

DbStringlineHeaderAccessorC::DbStringlineHeaderAccessorC(ODM::DbDatabaseC* poDatabase) : DbHeaderAccessorC(poDatabase) {}

const char* DbStringlineHeaderAccessorC::GetTableName() const { return "CVStringlineHeader"; }

void DbStringlineHeaderAccessorC::InitDefaults()
{
    DbHeaderAccessorC::InitDefaults();
    static const DbDefaultS<DbStringlineHeaderAccessorC> s_aoDefaults[] = {
        {&DbStringlineHeaderAccessorC::SetStringlineName, &s_aFields[F_StringlineName]},
        {&DbStringlineHeaderAccessorC::SetStringlineTask, &s_aFields[F_StringlineTask]},
    };
    DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

CV_DB_WTEXT_PAIR(DbStringlineHeaderAccessorC, StringlineName, s_aFields[F_StringlineName])
CV_DB_WTEXT_PAIR(DbStringlineHeaderAccessorC, StringlineTask, s_aFields[F_StringlineTask])
} // namespace CV
