#include "CV_HeaderAccessorBase.h"

namespace CV
{
namespace
{
enum FieldE
{
    F_DTM_JobName,
    F_ProjectName,
    F_RoadJobName,
    F_TunnelJobName,
    F_RailJobName,
    F_CtrlJobName,
};

const DbFieldS s_aFields[] = {
    WTextField("_DTM_JobName", L"MyDTMJob"),
    WTextField("_ProjectName", L"MyProject"),
    WTextField("_RoadJobName", L"MyRoadJob"),
    WTextField("_TunnelJobName", L"MyTunnelJob"),
    WTextField("_RailJobName", L"MyRailJob"),
    WTextField("_CtrlJobName", L"MyCtrlJob"),
};
} // namespace

DbHeaderAccessorBaseC::DbHeaderAccessorBaseC(ODM::DbDatabaseC* poDatabase) : ODM::DbGenericResultAccessorC(poDatabase) {}

const char* DbHeaderAccessorBaseC::GetTableName() const { return "RoadHeaderBase"; }

void DbHeaderAccessorBaseC::InitDefaults()
{
    static const DbDefaultS<DbHeaderAccessorBaseC> s_aoDefaults[] = {
        {&DbHeaderAccessorBaseC::SetDTM_JobName, &s_aFields[F_DTM_JobName]},
        {&DbHeaderAccessorBaseC::SetProjectName, &s_aFields[F_ProjectName]},
        {&DbHeaderAccessorBaseC::SetRoadJobName, &s_aFields[F_RoadJobName]},
        {&DbHeaderAccessorBaseC::SetTunnelJobName, &s_aFields[F_TunnelJobName]},
        {&DbHeaderAccessorBaseC::SetRailJobName, &s_aFields[F_RailJobName]},
        {&DbHeaderAccessorBaseC::SetCtrlJobName, &s_aFields[F_CtrlJobName]},
    };
    DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

CV_DB_WTEXT_PAIR(DbHeaderAccessorBaseC, DTM_JobName, s_aFields[F_DTM_JobName])
CV_DB_WTEXT_PAIR(DbHeaderAccessorBaseC, ProjectName, s_aFields[F_ProjectName])
CV_DB_WTEXT_PAIR(DbHeaderAccessorBaseC, RoadJobName, s_aFields[F_RoadJobName])
CV_DB_WTEXT_PAIR(DbHeaderAccessorBaseC, TunnelJobName, s_aFields[F_TunnelJobName])
CV_DB_WTEXT_PAIR(DbHeaderAccessorBaseC, RailJobName, s_aFields[F_RailJobName])
CV_DB_WTEXT_PAIR(DbHeaderAccessorBaseC, CtrlJobName, s_aFields[F_CtrlJobName])
} // namespace CV
