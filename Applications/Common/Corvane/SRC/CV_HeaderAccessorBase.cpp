/*
 * Describes the job and project names held in a road header table and gives access to them. One
 * field description per name carries the column name and default text; the accessor pairs at the
 * end and InitDefaults both use it, so the two cannot disagree about a column.
 */
#include "CV_HeaderAccessorBase.h"

namespace CV
{
namespace
{
// The values index s_aFields, so a new field must be entered at the same position in both.
enum FieldE
{
    F_DTM_JobName,
    F_ProjectName,
    F_RoadJobName,
    F_TunnelJobName,
    F_RailJobName,
    F_CtrlJobName,
};

const DBR::DbFieldS s_aFields[] = {
    DBR::WTextField("_DTM_JobName", L"MyDTMJob"),
    DBR::WTextField("_ProjectName", L"MyProject"),
    DBR::WTextField("_RoadJobName", L"MyRoadJob"),
    DBR::WTextField("_TunnelJobName", L"MyTunnelJob"),
    DBR::WTextField("_RailJobName", L"MyRailJob"),
    DBR::WTextField("_CtrlJobName", L"MyCtrlJob"),
};
} // namespace

DbHeaderAccessorBaseC::DbHeaderAccessorBaseC(ODM::DbDatabaseC* poDatabase) : ODM::DbGenericResultAccessorC(poDatabase) {}

const char* DbHeaderAccessorBaseC::GetTableName() const { return "RoadHeaderBase"; }

void DbHeaderAccessorBaseC::InitDefaults()
{
    // Pairs each setter with the field whose default it writes. A new field needs a row here too,
    // or InitDefaults will leave it out.
    static const DBR::DbDefaultS<DbHeaderAccessorBaseC> s_aoDefaults[] = {
        {&DbHeaderAccessorBaseC::SetDTM_JobName, &s_aFields[F_DTM_JobName]},
        {&DbHeaderAccessorBaseC::SetProjectName, &s_aFields[F_ProjectName]},
        {&DbHeaderAccessorBaseC::SetRoadJobName, &s_aFields[F_RoadJobName]},
        {&DbHeaderAccessorBaseC::SetTunnelJobName, &s_aFields[F_TunnelJobName]},
        {&DbHeaderAccessorBaseC::SetRailJobName, &s_aFields[F_RailJobName]},
        {&DbHeaderAccessorBaseC::SetCtrlJobName, &s_aFields[F_CtrlJobName]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

DBR_WTEXT_PAIR(DbHeaderAccessorBaseC, DTM_JobName, s_aFields[F_DTM_JobName])
DBR_WTEXT_PAIR(DbHeaderAccessorBaseC, ProjectName, s_aFields[F_ProjectName])
DBR_WTEXT_PAIR(DbHeaderAccessorBaseC, RoadJobName, s_aFields[F_RoadJobName])
DBR_WTEXT_PAIR(DbHeaderAccessorBaseC, TunnelJobName, s_aFields[F_TunnelJobName])
DBR_WTEXT_PAIR(DbHeaderAccessorBaseC, RailJobName, s_aFields[F_RailJobName])
DBR_WTEXT_PAIR(DbHeaderAccessorBaseC, CtrlJobName, s_aFields[F_CtrlJobName])
} // namespace CV
