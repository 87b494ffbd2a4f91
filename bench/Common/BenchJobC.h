#pragma once
// The bench job: a data folder of this process's own under the temporary folder, made anew, the local
// device's connection open on it, the jobs opened or made in it and, where asked, set as the
// framework's measurement or data job; at the end the jobs cleared from the framework and
// closed, the connection closed and the folder removed. The set-up of the benchmarks that
// work on a job.
#include "ABL/AppSystemInfoC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

class BenchJobC
{
public:
    enum FolderE
    {
        // Only the job storage's root.
        F_Storage,
        // The framework's data folder, with its device and settings folders.
        F_Framework
    };

    // The folder is named strFolder and the process id, so that runs side by side keep apart.
    explicit BenchJobC(const std::string& strFolder, FolderE eFolder = F_Storage)
        : m_oRoot(std::filesystem::temp_directory_path() / (strFolder + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_oRoot);
        if (eFolder == F_Framework)
        {
            ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oRoot.string());
        }
        else
        {
            ODM::DbStorageC::SetDataRoot(m_oRoot.string());
        }
        m_oConnection.Open(ODM::DEV_LocalMemory);
    }
    ~BenchJobC()
    {
        for (const long lKind : m_vecAppJobs)
        {
            ABL::AppSystemInfoC::Instance()->ClearJob(lKind);
        }
        for (auto it = m_vecJobs.rbegin(); it != m_vecJobs.rend(); ++it)
        {
            (*it)->Close();
        }
        m_oConnection.Close();
        std::filesystem::remove_all(m_oRoot);
    }
    BenchJobC(const BenchJobC&) = delete;
    BenchJobC& operator=(const BenchJobC&) = delete;

    const std::filesystem::path& GetRoot() const { return m_oRoot; }
    ODM::DbConnectionC& GetConnection() { return m_oConnection; }

    // The job of that name, made where it is not there yet; open until the end.
    ODM::DbDatabaseC& OpenJob(const wchar_t* pszName)
    {
        m_vecJobs.push_back(std::make_unique<ODM::DbDatabaseC>(&m_oConnection));
        m_vecJobs.back()->OpenJob(StringC(pszName), ODM::DbDatabaseC::OM_OpenOrCreate);
        return *m_vecJobs.back();
    }

    // The job as the framework's job of that kind (ABL::AppSystemInfoC::JM_…) until the end,
    // known to it by its own job info or by the one given.
    void SetAppJob(long lKind, ODM::DbDatabaseC& oJob) { SetAppJob(lKind, oJob, oJob.GetJobInfo()); }
    void SetAppJob(long lKind, ODM::DbDatabaseC& oJob, const ODM::JobInfoC& oInfo)
    {
        ABL::AppSystemInfoC::Instance()->SetJob(lKind, &oJob, oInfo, ODM::DEV_LocalMemory);
        m_vecAppJobs.push_back(lKind);
    }

private:
    std::filesystem::path m_oRoot;
    ODM::DbConnectionC m_oConnection;
    std::vector<std::unique_ptr<ODM::DbDatabaseC>> m_vecJobs;
    std::vector<long> m_vecAppJobs;
};
