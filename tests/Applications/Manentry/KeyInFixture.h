/*
 * Gives each test a temporary folder with its own settings and database, and leaves nothing of it
 * behind. SetUp points the global system info at that folder before the job is opened; TearDown
 * undoes this in reverse, from the applications down to the files.
 */
#pragma once
// The key-in on a data job "KeyIn" in a data folder of its own, with the settings kept
// there too.
#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

class KeyInFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemplate[] = "/tmp/keyin-XXXXXX";
        // mkdtemp writes the name it made into the array, so this cannot be a string constant.
        m_oRoot = mkdtemp(szTemplate);
        ASSERT_TRUE(Info()->SetDataFolder(m_oRoot.string()));
        ConfigSetArchiveC::SetSettingsFolder((m_oRoot / "Settings").string());
        m_oConnection.Open(ABL::AppSystemInfoC::eLocalMemory);
        m_poDb = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDb->OpenJob(StringC(L"KeyIn"), ODM::DbDatabaseC::OM_OpenOrCreate);
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        // The system info was given a raw pointer to the database, so both jobs are unset before
        // m_poDb is destroyed.
        for (long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob})
            Info()->SetJob(lKind, nullptr, ODM::JobInfoC(), ABL::AppSystemInfoC::eLocalMemory);
        m_poDb.reset();
        std::filesystem::remove_all(m_oRoot);
    }
    static ABL::AppSystemInfoC* Info() { return ABL::AppSystemInfoC::Instance(); }
    void UseAsJob(long lKind, ODM::DbDatabaseC* poJob) const
    {
        Info()->SetJob(lKind, poJob, poJob == nullptr ? ODM::JobInfoC() : poJob->GetJobInfo(),
                       ABL::AppSystemInfoC::eLocalMemory);
    }
    static void Press(const GUI::KeyC& oKey)
    {
        GUI::AppManagerC::Instance().PressKey(oKey);
        // Handles the events the key left queued, so the caller sees the finished result.
        GUI::AppManagerC::Instance().DispatchEvents();
    }

    std::filesystem::path m_oRoot;
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDb;
};
