/*
 * Creating the object makes a job named "Tun" in a temporary folder, opens it and hands its
 * pointer to the job data of the active configuration; destroying it takes the pointer back and
 * removes the folder. The configuration is looked up anew each time, so the same one must be
 * active at both ends, and two such objects must not overlap.
 */
#pragma once
// A tunnel job of its own as the job of the active (tunnel) configuration, as the job
// selection leaves it: a fresh job file in a data folder of the test's own.
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_JobConfig.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

class TunnelJobAsActive
{
public:
    explicit TunnelJobAsActive(const std::string& strTag)
    {
        // Process id and test name keep parallel runs apart.
        m_oDir = std::filesystem::temp_directory_path() /
                 (strTag + "-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Tun"), ODM::DEV_LocalMemory));
        m_poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poJob->OpenJob(StringC(L"Tun"));
        JobConfig()->GetData()->m_poDatabase = m_poJob.get();
        // m_poJob stays the owner; the flag goes with the pointer and is cleared with it.
        JobConfig()->GetData()->m_bBorrowed = true;
    }
    ~TunnelJobAsActive()
    {
        // The pointer is taken back before the database is freed, or the configuration would keep
        // a dangling one.
        JobConfig()->GetData()->m_poDatabase = nullptr;
        JobConfig()->GetData()->m_bBorrowed = false;
        m_poJob.reset();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }
    static CV::JobConfigI* JobConfig() { return CV::ConfigContainerC::Instance()->GetActiveConfig()->GetJobConfig(); }
    ODM::DbDatabaseC& Job() { return *m_poJob; }
    std::string Path() const { return m_poJob->GetJobPath(); }
    const std::filesystem::path& Dir() const { return m_oDir; }

private:
    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poJob;
};
