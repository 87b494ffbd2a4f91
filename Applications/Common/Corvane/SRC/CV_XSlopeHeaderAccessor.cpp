/*
 * Describes the three text columns of the cross-slope header table and supplies their defaults.
 * The enum indexes the field array, the default table pairs a setter with an array entry, and the
 * accessor macros at the end name the same entries, so each column is described in one place.
 */
#include "CV_XSlopeHeaderAccessor.h"

namespace CV
{
namespace
{
// The order must match s_aFields: F_RStrlineName is 1 and picks the second entry.
enum FieldE
{
    F_LStrlineName,
    F_RStrlineName,
    F_XSlopeTask,
};

const DBR::DbFieldS s_aFields[] = {
    DBR::WTextField("_LStrlineName", L"MyLeftStringline"),
    DBR::WTextField("_RStrlineName", L"MyRightStringline"),
    DBR::WTextField("_XSlopeTask", L"MyXSlope"),
};
} // namespace

DbXSlopeHeaderAccessorC::DbXSlopeHeaderAccessorC(ODM::DbDatabaseC* poDatabase) : DbHeaderAccessorC(poDatabase) {}

const char* DbXSlopeHeaderAccessorC::GetTableName() const { return "CVXSlopeHeader"; }

void DbXSlopeHeaderAccessorC::InitDefaults()
{
    DbHeaderAccessorC::InitDefaults();
    static const DBR::DbDefaultS<DbXSlopeHeaderAccessorC> s_aoDefaults[] = {
        {&DbXSlopeHeaderAccessorC::SetLStrlineName, &s_aFields[F_LStrlineName]},
        {&DbXSlopeHeaderAccessorC::SetRStrlineName, &s_aFields[F_RStrlineName]},
        {&DbXSlopeHeaderAccessorC::SetXSlopeTask, &s_aFields[F_XSlopeTask]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

DBR_WTEXT_PAIR(DbXSlopeHeaderAccessorC, LStrlineName, s_aFields[F_LStrlineName])
DBR_WTEXT_PAIR(DbXSlopeHeaderAccessorC, RStrlineName, s_aFields[F_RStrlineName])
DBR_WTEXT_PAIR(DbXSlopeHeaderAccessorC, XSlopeTask, s_aFields[F_XSlopeTask])
} // namespace CV
