#pragma once
// A job "Refs" in the local memory of a folder of its own, with the settings kept there too
// and the clock stopped: what every test of the reference table, entry and combo line needs.
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

class ReferenceJobFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GUI::ClockC::Instance().SetVirtual(true);
        char szTemplate[] = "/tmp/storef-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        m_strSettings = ConfigSetArchiveC::GetSettingsFolder();
        ConfigSetArchiveC::SetSettingsFolder(m_strRoot + "/settings");
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poDb = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDb->OpenJob(StringC(L"Refs"), ODM::DbDatabaseC::OM_OpenOrCreate);
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        ConfigSetArchiveC::SetSettingsFolder(m_strSettings);
        GUI::ClockC::Instance().SetVirtual(false);
        m_poDb.reset();
        std::filesystem::remove_all(m_strRoot);
    }

    std::string m_strRoot;
    std::string m_strSettings;
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDb;
};
