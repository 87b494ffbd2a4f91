/*
 * Binds the job name and task name columns of the table CVDTMHeader to typed accessors, with
 * sample values that InitDefaults writes after the base class's.
 */
#include "CV_DTMHeaderAccessor.h"

namespace CV
{
namespace
{
// Indices into s_aFields; keep both lists in the same order.
enum FieldE
{
    F_DTMJobName,
    F_DTMTask,
};

const DBR::DbFieldS s_aFields[] = {
    DBR::WTextField("_DTMJobName", L"MyDTMJob"),
    DBR::WTextField("_DTMTask", L"DTMTask"),
};
} // namespace

DbDTMHeaderAccessorC::DbDTMHeaderAccessorC(ODM::DbDatabaseC* poDatabase) : DbHeaderAccessorC(poDatabase) {}

const char* DbDTMHeaderAccessorC::GetTableName() const { return "CVDTMHeader"; }

void DbDTMHeaderAccessorC::InitDefaults()
{
    DbHeaderAccessorC::InitDefaults();
    static const DBR::DbDefaultS<DbDTMHeaderAccessorC> s_aoDefaults[] = {
        {&DbDTMHeaderAccessorC::SetDTMJobName, &s_aFields[F_DTMJobName]},
        {&DbDTMHeaderAccessorC::SetDTMTask, &s_aFields[F_DTMTask]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

// RoadJobName has no row in s_aFields, so it is a stub and gets no sample value here.
DBR_WTEXT_SILENT_STUB(DbDTMHeaderAccessorC, RoadJobName)

DBR_WTEXT_PAIR(DbDTMHeaderAccessorC, DTMJobName, s_aFields[F_DTMJobName])
DBR_WTEXT_PAIR(DbDTMHeaderAccessorC, DTMTask, s_aFields[F_DTMTask])
} // namespace CV
