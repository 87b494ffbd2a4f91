/*
 * Describes the slope task's header record: the text fields it adds to the common header, their
 * defaults and their accessors. The enum, the field table and the accessor pairs are tied together
 * by index, and InitDefaults writes the base class's defaults before its own.
 */
#include "CV_SlopeHeaderAccessor.h"

namespace CV
{
namespace
{
// Each value is an index into s_aFields, so both lists must keep one order: F_HingeName is 1 and
// must meet "_HingeName".
enum FieldE
{
    F_2ndLineName,
    F_HingeName,
    F_SlopeTask,
};

const DBR::DbFieldS s_aFields[] = {
    DBR::WTextField("_2ndLineName", L"2ndStringline"),
    DBR::WTextField("_HingeName", L"MyHingeStringline"),
    DBR::WTextField("_SlopeTask", L"MySlope"),
};
} // namespace

DbSlopeHeaderAccessorC::DbSlopeHeaderAccessorC(ODM::DbDatabaseC* poDatabase) : DbHeaderAccessorC(poDatabase) {}

const char* DbSlopeHeaderAccessorC::GetTableName() const { return "CVSlopeHeader"; }

void DbSlopeHeaderAccessorC::InitDefaults()
{
    DbHeaderAccessorC::InitDefaults();
    static const DBR::DbDefaultS<DbSlopeHeaderAccessorC> s_aoDefaults[] = {
        {&DbSlopeHeaderAccessorC::Set2ndLineName, &s_aFields[F_2ndLineName]},
        {&DbSlopeHeaderAccessorC::SetHingeName, &s_aFields[F_HingeName]},
        {&DbSlopeHeaderAccessorC::SetSlopeTask, &s_aFields[F_SlopeTask]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

DBR_WTEXT_PAIR(DbSlopeHeaderAccessorC, 2ndLineName, s_aFields[F_2ndLineName])
DBR_WTEXT_PAIR(DbSlopeHeaderAccessorC, HingeName, s_aFields[F_HingeName])
DBR_WTEXT_PAIR(DbSlopeHeaderAccessorC, SlopeTask, s_aFields[F_SlopeTask])
} // namespace CV
