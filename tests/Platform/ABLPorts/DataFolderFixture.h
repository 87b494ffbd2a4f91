#pragma once
#include "ABLPorts/StorageDevicesC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

// A data folder of the test's own, made with its device folders; the devices that are there
// and the default device are put back after the test.
class DataFolderFixture : public ::testing::Test
{
protected:
    using Info = ABL::StorageDevicesC;

    void SetUp() override
    {
        m_oDir = std::filesystem::temp_directory_path() /
                 ("abl-devices-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oDir);
        ASSERT_TRUE(Info::Instance().SetDataFolder(m_oDir.string()));
        m_vulSaved = Info::Instance().GetAvailableDevices();
        m_ulSavedDefault = Info::Instance().GetDefaultDevice();
    }
    void TearDown() override
    {
        Info::Instance().SetAvailableDevices(m_vulSaved);
        Info::Instance().SetDefaultDevice(m_ulSavedDefault);
        std::filesystem::remove_all(m_oDir);
    }

    std::filesystem::path m_oDir;
    std::vector<unsigned long> m_vulSaved;
    unsigned long m_ulSavedDefault = 0;
};
