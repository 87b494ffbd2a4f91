/*
 * Binds the four text columns of the table CVCrownHeader, three line names and a task name, to
 * typed accessors, and gives each a sample value that InitDefaults writes after those of the base
 * class.
 */
#include "CV_CrownHeaderAccessor.h"

namespace CV
{
namespace
{
// Each enumerator is the index of its row in s_aFields, so both lists must keep the same order.
enum FieldE
{
    F_LStrlineName,
    F_RStrlineName,
    F_MStrlineName,
    F_CrownTask,
};

const DBR::DbFieldS s_aFields[] = {
    DBR::WTextField("_LStrlineName", L"MyLeftStringline"),
    DBR::WTextField("_RStrlineName", L"MyRightStringline"),
    DBR::WTextField("_MStrlineName", L"MyMiddleStringline"),
    DBR::WTextField("_CrownTask", L"MyCrown"),
};
} // namespace

DbCrownHeaderAccessorC::DbCrownHeaderAccessorC(ODM::DbDatabaseC* poDatabase) : DbHeaderAccessorC(poDatabase) {}

const char* DbCrownHeaderAccessorC::GetTableName() const { return "CVCrownHeader"; }

void DbCrownHeaderAccessorC::InitDefaults()
{
    DbHeaderAccessorC::InitDefaults();
    // Filled once, on the first call; its rows point into s_aFields, which lives as long as the
    // program.
    static const DBR::DbDefaultS<DbCrownHeaderAccessorC> s_aoDefaults[] = {
        {&DbCrownHeaderAccessorC::SetLStrlineName, &s_aFields[F_LStrlineName]},
        {&DbCrownHeaderAccessorC::SetRStrlineName, &s_aFields[F_RStrlineName]},
        {&DbCrownHeaderAccessorC::SetMStrlineName, &s_aFields[F_MStrlineName]},
        {&DbCrownHeaderAccessorC::SetCrownTask, &s_aFields[F_CrownTask]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

DBR_WTEXT_PAIR(DbCrownHeaderAccessorC, LStrlineName, s_aFields[F_LStrlineName])
DBR_WTEXT_PAIR(DbCrownHeaderAccessorC, RStrlineName, s_aFields[F_RStrlineName])
DBR_WTEXT_PAIR(DbCrownHeaderAccessorC, MStrlineName, s_aFields[F_MStrlineName])
DBR_WTEXT_PAIR(DbCrownHeaderAccessorC, CrownTask, s_aFields[F_CrownTask])
} // namespace CV
