#pragma once
#include <string>
#include <vector>
#include "Common/StringC.h"
#include "ODM/JobInfoC.h"

namespace ODM
{
// The store of one memory device: lists, creates, deletes and renames its jobs, and is
// what a DbDatabaseC opens a job through. Job names are checked names, looked up only
// among the files of the device's folder.
class DbConnectionC
{
public:
    DbConnectionC() = default;
    DbConnectionC(const DbConnectionC&) = delete;
    DbConnectionC& operator=(const DbConnectionC&) = delete;

    // The one storage type of this store is "Vorta_Strata4"; others are refused (false).
    bool SetStorageType(const char* pszType);
    // A connection string of DbStorageC::GetConnectionString ("device=<id>").
    void Open(const char* pszConnectionString);
    void Open(unsigned long ulDevice);
    void Close();
    bool IsOpen() const { return m_bOpen; }
    unsigned long GetDevice() const { return m_ulDevice; }
    // The device folder (UTF-8).
    const std::string& GetPath() const { return m_strFolder; }

    bool JobExists(const StringC& strName) const;
    // The jobs of the device, by name. A job file that holds no readable job is listed as
    // damaged; one that cannot be read for another reason is left out.
    std::vector<JobInfoC> ListJobs() const;
    // The job's information from its header, read read-only and kept while the job file
    // keeps its time and size; throws DBE_JobNotFound.
    JobInfoC GetJobInfo(const StringC& strName) const;
    // Forgets every header kept, so that the next lists read every job again.
    static void RefreshJobs();
    // Keeps the headers read in strFile from one run to the next, starting from what it
    // holds; the host names a file of its data folder.
    static void KeepHeadersIn(const std::string& strFile);
    // A new empty job with the name, creator, description and sub-kind of the info; made
    // whole before it appears (DbNewJobC), DBE_JobExists when the name is taken.
    JobInfoC CreateJob(const JobInfoC& oInfo);
    // Refused while the job is open in this process or open for writing in another one;
    // both take turns with the creations of the device, and a rename never replaces a
    // file (DBE_JobExists for a name taken in any letter case).
    void DeleteJob(const StringC& strName);
    void RenameJob(const StringC& strName, const StringC& strNewName);

    // The job file of a name, when that name is a file of the device's folder; empty
    // otherwise.
    std::string FindJobFile(const StringC& strName) const;

private:
    void RequireOpen() const;
    // DBE_JobBusy while another program has the job open for writing.
    static void RequireNotWrittenElsewhere(const StringC& strName, const std::string& strPath);
    // bLogListed: the folder's listing holds the job's log, or was not looked at.
    JobInfoC ReadJobInfo(const StringC& strName, const std::string& strPath, bool bLogListed = true) const;

    bool m_bOpen = false;
    unsigned long m_ulDevice = 0;
    std::string m_strFolder;
};
} // namespace ODM
