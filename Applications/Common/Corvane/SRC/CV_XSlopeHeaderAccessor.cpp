#include "CV_XSlopeHeaderAccessor.h"

namespace CV
{
namespace
{
enum FieldE
{
    F_LStrlineName,
    F_RStrlineName,
    F_XSlopeTask,
};

const DbFieldS s_aFields[] = {
    WTextField("_LStrlineName", L"MyLeftStringline"),
    WTextField("_RStrlineName", L"MyRightStringline"),
    WTextField("_XSlopeTask", L"MyXSlope"),
};
} // namespace

DbXSlopeHeaderAccessorC::DbXSlopeHeaderAccessorC(ODM::DbDatabaseC* poDatabase) : DbHeaderAccessorC(poDatabase) {}

const char* DbXSlopeHeaderAccessorC::GetTableName() const { return "CVXSlopeHeader"; }

void DbXSlopeHeaderAccessorC::InitDefaults()
{
    DbHeaderAccessorC::InitDefaults();
    static const DbDefaultS<DbXSlopeHeaderAccessorC> s_aoDefaults[] = {
        {&DbXSlopeHeaderAccessorC::SetLStrlineName, &s_aFields[F_LStrlineName]},
        {&DbXSlopeHeaderAccessorC::SetRStrlineName, &s_aFields[F_RStrlineName]},
        {&DbXSlopeHeaderAccessorC::SetXSlopeTask, &s_aFields[F_XSlopeTask]},
    };
    DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

CV_DB_WTEXT_PAIR(DbXSlopeHeaderAccessorC, LStrlineName, s_aFields[F_LStrlineName])
CV_DB_WTEXT_PAIR(DbXSlopeHeaderAccessorC, RStrlineName, s_aFields[F_RStrlineName])
CV_DB_WTEXT_PAIR(DbXSlopeHeaderAccessorC, XSlopeTask, s_aFields[F_XSlopeTask])
} // namespace CV
