/*
 * Answers for each kind of job which database, job information and device belong to it. Three use
 * flags in one shared data object gate the optional jobs, while the measurement job has no flag.
 * The measurement, data and DTM jobs are looked up in the framework on each call, and the align
 * job comes from the active configuration. No looked-up result is stored, so a job changed there
 * shows at the next call.
 */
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
ABL::AppSystemInfoC* Framework()
{
    return ABL::AppSystemInfoC::Instance();
}
} // namespace

JobSelectionInfoC* JobSelectionInfoC::Instance()
{
    // Kept for the library's life: a controller that stores its values while the
    // application is torn down, after the run's end emptied it, makes no second one.
    static JobSelectionInfoC s_oInstance;
    return &s_oInstance;
}

// The flags are overwritten in place and the data object itself stays, so pointers obtained from
// Instance() or GetData() remain valid after the reset.
void JobSelectionInfoC::DeleteInstance()
{
    *Instance()->m_poData = JobSelectionInfoDataC();
}

JobSelectionInfoC::JobSelectionInfoC() : m_poData(new JobSelectionInfoDataC())
{
}

JobSelectionInfoC::~JobSelectionInfoC()
{
    delete m_poData;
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
    // The flag decides, not the database found: with a data job in use whose database is null, the
    // result is null and not the measurement job's.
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
    // poJobConfig is tested first because IsNoJob() is called through it.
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
