#include "CV_JobSelectionInfo.h"

#include "ABL/AppSystemInfoC.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_JobConfig.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
JobSelectionInfoC* s_poJobSelectionInfo = nullptr;

ABL::AppSystemInfoC* Framework()
{
    return ABL::AppSystemInfoC::Instance();
}
} // namespace

JobSelectionInfoC* JobSelectionInfoC::Instance()
{
    if (s_poJobSelectionInfo == nullptr)
    {
        s_poJobSelectionInfo = new JobSelectionInfoC();
    }
    return s_poJobSelectionInfo;
}

void JobSelectionInfoC::DeleteInstance()
{
    delete s_poJobSelectionInfo;
}

JobSelectionInfoC::JobSelectionInfoC() : m_poData(new JobSelectionInfoDataC())
{
}

JobSelectionInfoC::~JobSelectionInfoC()
{
    delete m_poData;
    if (s_poJobSelectionInfo == this)
    {
        s_poJobSelectionInfo = nullptr;
    }
}

ODM::DbDatabaseC* JobSelectionInfoC::GetMeasJobDatabase() const
{
    return Framework()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob, 0);
}

ODM::DbDatabaseC* JobSelectionInfoC::GetDataJobDatabase() const
{
    return m_poData->m_bUseDataJob ? Framework()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob, 0) : nullptr;
}

ODM::DbDatabaseC* JobSelectionInfoC::GetPointJobDatabase() const
{
    return m_poData->m_bUseDataJob ? GetDataJobDatabase() : GetMeasJobDatabase();
}

ODM::DbDatabaseC* JobSelectionInfoC::GetDTMJobDatabase() const
{
    return m_poData->m_bUseDTMJob ? Framework()->GetJobDatabase(ABL::AppSystemInfoC::JM_DtmJob, 0) : nullptr;
}

ODM::DbDatabaseC* JobSelectionInfoC::GetAlignJobDatabase() const
{
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    JobConfigI* poJobConfig = poConfig == nullptr ? nullptr : poConfig->GetJobConfig();
    if (poJobConfig == nullptr || !m_poData->m_bUseAlignJob || poJobConfig->IsNoJob())
    {
        return nullptr;
    }
    return poJobConfig->GetDatabase();
}

const ODM::JobInfoC& JobSelectionInfoC::GetMeasJobInfo() const
{
    return Framework()->GetJobInfo(ABL::AppSystemInfoC::JM_MeasJob);
}

const ODM::JobInfoC& JobSelectionInfoC::GetDataJobInfo() const
{
    UTL_VERIFY(GetData()->m_bUseDataJob);
    return Framework()->GetJobInfo(ABL::AppSystemInfoC::JM_DataJob);
}

const ODM::JobInfoC& JobSelectionInfoC::GetDTMJobInfo() const
{
    UTL_VERIFY(GetData()->m_bUseDTMJob);
    return Framework()->GetJobInfo(ABL::AppSystemInfoC::JM_DtmJob);
}

unsigned long JobSelectionInfoC::GetMeasJobDevice() const
{
    return Framework()->GetJobDevice(ABL::AppSystemInfoC::JM_MeasJob);
}

unsigned long JobSelectionInfoC::GetDataJobDevice() const
{
    UTL_VERIFY(GetData()->m_bUseDataJob);
    return Framework()->GetJobDevice(ABL::AppSystemInfoC::JM_DataJob);
}

unsigned long JobSelectionInfoC::GetDTMJobDevice() const
{
    UTL_VERIFY(GetData()->m_bUseDTMJob);
    return Framework()->GetJobDevice(ABL::AppSystemInfoC::JM_DtmJob);
}
} // namespace CV
