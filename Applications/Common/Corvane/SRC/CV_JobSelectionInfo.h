#pragma once

namespace ODM
{
class DbDatabaseC;
class JobInfoC;
}

namespace CV
{
struct JobSelectionInfoDataC
{
    bool m_bUseAlignJob = false;
    bool m_bUseDataJob = false;
    bool m_bUseDTMJob = false;
};

// Which optional jobs the user selected (road, data, DTM) and the way every part of the
// road library reaches the database, job information and device of each job. Emptied
// at the end of each application run (DeleteInstance), so that every run starts with no
// optional job selected.
class JobSelectionInfoC
{
public:
    static JobSelectionInfoC* Instance();
    static void DeleteInstance();
    ~JobSelectionInfoC();

    JobSelectionInfoDataC* GetData() const { return m_poData; }

    bool GetUseAlignJob() const { return m_poData->m_bUseAlignJob; }
    void SetUseAlignJob(bool bUse) { m_poData->m_bUseAlignJob = bUse; }
    bool GetUseDataJob() const { return m_poData->m_bUseDataJob; }
    void SetUseDataJob(bool bUse) { m_poData->m_bUseDataJob = bUse; }
    bool GetUseDTMJob() const { return m_poData->m_bUseDTMJob; }
    void SetUseDTMJob(bool bUse) { m_poData->m_bUseDTMJob = bUse; }

    ODM::DbDatabaseC* GetMeasJobDatabase() const;
    // Null for a job that is not used (the framework is not asked then).
    ODM::DbDatabaseC* GetDataJobDatabase() const;
    ODM::DbDatabaseC* GetDTMJobDatabase() const;
    ODM::DbDatabaseC* GetAlignJobDatabase() const;
    // The job whose points the surveyor chooses from: the data job when one is used, else
    // the measurement job.
    ODM::DbDatabaseC* GetPointJobDatabase() const;

    const ODM::JobInfoC& GetMeasJobInfo() const;
    // Reported when the job is not used; the framework's answer is returned anyway.
    const ODM::JobInfoC& GetDataJobInfo() const;
    const ODM::JobInfoC& GetDTMJobInfo() const;
    unsigned long GetMeasJobDevice() const;
    unsigned long GetDataJobDevice() const;
    unsigned long GetDTMJobDevice() const;

    JobSelectionInfoC(const JobSelectionInfoC&) = delete;
    JobSelectionInfoC& operator=(const JobSelectionInfoC&) = delete;

private:
    JobSelectionInfoC();

    JobSelectionInfoDataC* m_poData;
};
} // namespace CV
