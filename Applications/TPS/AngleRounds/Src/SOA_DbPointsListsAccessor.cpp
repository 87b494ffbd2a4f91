/*
 * Reads and writes the name, the two flags and the point number of a group's record, passing each
 * call through FieldValues to a named field. Nothing is cached, so a getter sees what the record
 * holds at that moment.
 */
#include "SOA_DbPointsListsAccessor.h"

#include "SOA_DbFieldValues.h"

namespace SOA
{
DbPointsListsAccessor::DbPointsListsAccessor(ODM::DbDatabaseC* poDatabase) : ODM::DbGenericResultAccessorC(poDatabase)
{
}

const char* DbPointsListsAccessor::GetTableName() const { return "SetOfAnglesList"; }

// Writes the same values the getters fall back on. The name is left out: a new record needs
// SetName before it can be found by its name.
void DbPointsListsAccessor::InitDefaults()
{
    SetAutoSort(false);
    SetPts(0);
    SetAutoSurvey(false);
}

void DbPointsListsAccessor::GetName(StringC& strName) const { strName = FieldValues::ReadString(*this, "_Name"); }
void DbPointsListsAccessor::SetName(const StringC& strName) { FieldValues::WriteString(*this, "_Name", strName); }
bool DbPointsListsAccessor::GetAutoSort() const { return FieldValues::ReadBool(*this, "_AutoSort", false); }
void DbPointsListsAccessor::SetAutoSort(bool bValue) { FieldValues::WriteBool(*this, "_AutoSort", bValue); }
// A number stored by SetPts; it is not counted here from the group's links.
unsigned short DbPointsListsAccessor::GetPts() const { return FieldValues::ReadUShort(*this, "_Pts", 0); }
void DbPointsListsAccessor::SetPts(unsigned short unValue) { FieldValues::WriteUShort(*this, "_Pts", unValue); }
bool DbPointsListsAccessor::GetAutoSurvey() const { return FieldValues::ReadBool(*this, "_AutoSurvey", false); }
void DbPointsListsAccessor::SetAutoSurvey(bool bValue) { FieldValues::WriteBool(*this, "_AutoSurvey", bValue); }
} // namespace SOA
