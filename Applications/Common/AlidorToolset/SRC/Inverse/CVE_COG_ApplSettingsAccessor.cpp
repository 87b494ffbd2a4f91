/*
 * Writes the settings of the inverse into the job table CogoInverseApplSettings, one field per
 * setter. A setter traces its call, wraps the value for its field and hands it to the shared field
 * table, which writes through this accessor, so the accessor has to be attached to a record first.
 */
#include "CVE_COG_ApplSettingsAccessor.h"

#include "DBR_FieldTable.h"

namespace CVE_COG
{
namespace
{
constexpr DBR::DbFieldS FIELD_PlanificatMode = DBR::LongField("_PlanificatMode");
constexpr DBR::DbFieldS FIELD_HeightRed = DBR::DoubleField("_HeightRed", 1);
constexpr DBR::DbFieldS FIELD_Task = DBR::WTextField("_Task");
} // namespace

DbCogoInverseApplSettingsAccessorC::DbCogoInverseApplSettingsAccessorC(ODM::DbDatabaseC* poDatabase)
    : ODM::DbGenericResultAccessorC(poDatabase)
{
}

const char* DbCogoInverseApplSettingsAccessorC::GetTableName() const
{
    return "CogoInverseApplSettings";
}

// The task is no default: the inverse writes it on each start.
void DbCogoInverseApplSettingsAccessorC::InitDefaults()
{
    // Running this on a record already in use would reset both values to zero, so the model calls
    // it for new settings alone.
    SetPlanificationMode(0);
    SetHeightReduction(0.0);
}

void DbCogoInverseApplSettingsAccessorC::SetPlanificationMode(long lMode)
{
    Trace("DbCogoInverseApplSettingsAccessorC::SetPlanificationMode()\n");
    DBR::DbFieldTableC::Write(*this, FIELD_PlanificatMode, DBR::DbFieldTableC::MakeLong(FIELD_PlanificatMode, lMode));
}

void DbCogoInverseApplSettingsAccessorC::SetHeightReduction(double dReduction)
{
    Trace("DbCogoInverseApplSettingsAccessorC::SetHeightReduction()\n");
    DBR::DbFieldTableC::Write(*this, FIELD_HeightRed, DBR::DbFieldTableC::MakeDouble(FIELD_HeightRed, dReduction));
}

void DbCogoInverseApplSettingsAccessorC::SetTask(const StringC& strTask)
{
    Trace("DbCogoInverseApplSettingsAccessorC::SetTask()\n");
    DBR::DbFieldTableC::Write(*this, FIELD_Task, DBR::DbFieldTableC::MakeString(FIELD_Task, strTask));
}
} // namespace CVE_COG
