#include "CV_DTMHeaderAccessor.h"

namespace CV
{
namespace
{
enum FieldE
{
    F_DTMJobName,
    F_DTMTask,
};

const DbFieldS s_aFields[] = {
    WTextField("_DTMJobName", L"MyDTMJob"),
    WTextField("_DTMTask", L"DTMTask"),
};
} // namespace

DbDTMHeaderAccessorC::DbDTMHeaderAccessorC(ODM::DbDatabaseC* poDatabase) : DbHeaderAccessorC(poDatabase) {}

const char* DbDTMHeaderAccessorC::GetTableName() const { return "CVDTMHeader"; }

void DbDTMHeaderAccessorC::InitDefaults()
{
    DbHeaderAccessorC::InitDefaults();
    static const DbDefaultS<DbDTMHeaderAccessorC> s_aoDefaults[] = {
        {&DbDTMHeaderAccessorC::SetDTMJobName, &s_aFields[F_DTMJobName]},
        {&DbDTMHeaderAccessorC::SetDTMTask, &s_aFields[F_DTMTask]},
    };
    DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

CV_DB_WTEXT_SILENT_STUB(DbDTMHeaderAccessorC, RoadJobName)

CV_DB_WTEXT_PAIR(DbDTMHeaderAccessorC, DTMJobName, s_aFields[F_DTMJobName])
CV_DB_WTEXT_PAIR(DbDTMHeaderAccessorC, DTMTask, s_aFields[F_DTMTask])
} // namespace CV
