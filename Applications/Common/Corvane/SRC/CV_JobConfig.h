#pragma once
#include "ODM/JobInfoC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace ODM
{
class DbConnectionC;
class DbDatabaseC;
}

namespace CV
{
struct JobConfigDataS
{
    // Open database of the job; null while closed.
    ODM::DbDatabaseC* m_poDatabase = nullptr;
    // The chosen job: name, and path once the job was found.
    ODM::JobInfoC m_oJobInfo;
    ODM::DbConnectionC* m_poJobConnection = nullptr;
    unsigned long m_ulDevice = 0;
    // The user chose explicitly not to use a job.
    bool m_bNoJob = false;
    // Name, device or no-job flag changed since the last ClearModified.
    bool m_bModified = false;
    // The database is the framework's (preselected-task start) and is not closed here.
    bool m_bBorrowed = false;
};

// The one job that a road-type application keeps open for its own design data (the road
// job of the road application, the jobs of the tunnel and rail add-ons): which job was
// chosen, its database while open, and whether the choice changed since it was confirmed.
// Virtual operations: 0 destructor, 1 CreateJobComboLine, 2 GetJobSubKind.
class JobConfigI
{
public:
    JobConfigI();
    // Closes the job.
    virtual ~JobConfigI();
    // A new line for choosing this kind of job; the caller owns it.
    virtual GUI::ComboLineCtrlC* CreateJobComboLine() = 0;
    // The job's sub-kind (road 1); the framework's job kind of the job is the sub-kind + 2.
    virtual long GetJobSubKind() const = 0;

    JobConfigDataS* GetData() const { return m_poData; }

    // Null while closed.
    ODM::DbDatabaseC* GetDatabase() const { return m_poData->m_poDatabase; }
    const ODM::JobInfoC& GetJobInfo() const { return m_poData->m_oJobInfo; }
    unsigned long GetDevice() const { return m_poData->m_ulDevice; }
    // Each setter raises the modified flag when the value changes.
    void SetDevice(unsigned long ulDevice);
    void SetJobName(const StringC& strName);
    bool IsNoJob() const { return m_poData->m_bNoJob; }
    void SetNoJob(bool bNoJob);
    bool IsModified() const { return m_poData->m_bModified; }
    void ClearModified() { m_poData->m_bModified = false; }

    // Opens the chosen job (closing the one open before). True without opening anything
    // when no job is named; false when the job is not on its device (no message) or
    // cannot be opened (the user is told). The modified flag is not touched.
    bool Open();
    // False when closing the database failed; the database and the connection are gone
    // in every case.
    bool Close();

    JobConfigI(const JobConfigI&) = delete;
    JobConfigI& operator=(const JobConfigI&) = delete;

private:
    bool OpenConnection();
    bool OpenDatabase();

    JobConfigDataS* m_poData;
};
} // namespace CV
