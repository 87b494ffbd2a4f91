#include "CV_HeaderAccessor.h"

namespace CV
{
namespace
{
enum FieldE
{
    F_TaskType,
    F_LayerName,
};

const DbFieldS s_aFields[] = {
    TextField("_TaskType", "Stake Centerline"),
    WTextField("_LayerName", L"MyLayer"),
};
} // namespace

DbHeaderAccessorC::DbHeaderAccessorC(ODM::DbDatabaseC* poDatabase) : DbHeaderAccessorBaseC(poDatabase) {}

const char* DbHeaderAccessorC::GetTableName() const { return "CVHeader"; }

void DbHeaderAccessorC::InitDefaults()
{
    DbHeaderAccessorBaseC::InitDefaults();
    static const DbDefaultS<DbHeaderAccessorC> s_aoDefaults[] = {
        {&DbHeaderAccessorC::SetTaskType, &s_aFields[F_TaskType]},
        {&DbHeaderAccessorC::SetLayerName, &s_aFields[F_LayerName]},
    };
    DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

CV_DB_TEXT_PAIR(DbHeaderAccessorC, TaskType, s_aFields[F_TaskType])
CV_DB_WTEXT_PAIR(DbHeaderAccessorC, LayerName, s_aFields[F_LayerName])
} // namespace CV
