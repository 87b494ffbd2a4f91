/*
 * Maps the stringline task header to its database table. The field table holds names and default
 * texts, and both InitDefaults and the accessor pairs at the end pick their entries from it
 * through FieldE.
 */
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

// The entries must stand in the order of FieldE, which is used as the index.
const DBR::DbFieldS s_aFields[] = {
    DBR::WTextField("_StringlineName", L"MyStringline"),
    DBR::WTextField("_StringlineTask", L"MyStringline"),
};
} // namespace

DbStringlineHeaderAccessorC::DbStringlineHeaderAccessorC(ODM::DbDatabaseC* poDatabase) : DbHeaderAccessorC(poDatabase) {}

const char* DbStringlineHeaderAccessorC::GetTableName() const { return "CVStringlineHeader"; }

void DbStringlineHeaderAccessorC::InitDefaults()
{
    // The shared header fields get their defaults first, then the two stringline fields.
    DbHeaderAccessorC::InitDefaults();
    static const DBR::DbDefaultS<DbStringlineHeaderAccessorC> s_aoDefaults[] = {
        {&DbStringlineHeaderAccessorC::SetStringlineName, &s_aFields[F_StringlineName]},
        {&DbStringlineHeaderAccessorC::SetStringlineTask, &s_aFields[F_StringlineTask]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

DBR_WTEXT_PAIR(DbStringlineHeaderAccessorC, StringlineName, s_aFields[F_StringlineName])
DBR_WTEXT_PAIR(DbStringlineHeaderAccessorC, StringlineTask, s_aFields[F_StringlineTask])
} // namespace CV
