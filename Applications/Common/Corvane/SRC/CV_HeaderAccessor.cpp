/*
 * Adds the task type and layer name to the header fields of the base accessor, under its own table
 * name, with a default for both.
 */
#include "CV_HeaderAccessor.h"

namespace CV
{
namespace
{
// Indexes s_aFields, so both must keep the same order.
enum FieldE
{
    F_TaskType,
    F_LayerName,
};

const DBR::DbFieldS s_aFields[] = {
    DBR::TextField("_TaskType", "Stake Centerline"),
    DBR::WTextField("_LayerName", L"MyLayer"),
};
} // namespace

DbHeaderAccessorC::DbHeaderAccessorC(ODM::DbDatabaseC* poDatabase) : DbHeaderAccessorBaseC(poDatabase) {}

const char* DbHeaderAccessorC::GetTableName() const { return "CVHeader"; }

void DbHeaderAccessorC::InitDefaults()
{
    // The base call supplies defaults for the inherited fields, which the table below does not
    // list.
    DbHeaderAccessorBaseC::InitDefaults();
    static const DBR::DbDefaultS<DbHeaderAccessorC> s_aoDefaults[] = {
        {&DbHeaderAccessorC::SetTaskType, &s_aFields[F_TaskType]},
        {&DbHeaderAccessorC::SetLayerName, &s_aFields[F_LayerName]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

DBR_TEXT_PAIR(DbHeaderAccessorC, TaskType, s_aFields[F_TaskType])
DBR_WTEXT_PAIR(DbHeaderAccessorC, LayerName, s_aFields[F_LayerName])
} // namespace CV
