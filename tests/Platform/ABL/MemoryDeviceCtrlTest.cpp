// The memory-device line: the devices that are there, the default one chosen first.
#include "ABL/AppSystemInfoC.h"
#include "ABL/MemoryDeviceCtrlC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/ComboBoxDynCtrlC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
using Info = ABL::AppSystemInfoC;

class MemoryDeviceCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        // Process id and test name together make the folder unique, so tests running at the same
        // time do not remove each other's files.
        m_oDir = std::filesystem::temp_directory_path() /
                 ("abl-devices-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_TRUE(Info::Instance()->SetDataFolder(m_oDir.string()));
        m_vulSaved = Info::Instance()->GetAvailableDevices();
        m_ulSavedDefault = Info::Instance()->GetDefaultDevice();
    }
    void TearDown() override
    {
        // The device list and the default belong to a singleton and would otherwise carry over
        // into later tests.
        Info::Instance()->SetAvailableDevices(m_vulSaved);
        Info::Instance()->SetDefaultDevice(m_ulSavedDefault);
        std::filesystem::remove_all(m_oDir);
    }

    std::filesystem::path m_oDir;
    std::vector<unsigned long> m_vulSaved;
    unsigned long m_ulSavedDefault = 0;
};

TEST_F(MemoryDeviceCtrlTest, OffersTheDevicesThereWithTheDefaultChosen)
{
    // Devices and default are set before the line is constructed, since the checks that follow
    // look at what it offers and has chosen from the start, without any selection by the test.
    Info::Instance()->SetAvailableDevices({Info::eLocalMemory, Info::eSDCard});
    Info::Instance()->SetDefaultDevice(Info::eSDCard);
    ABL::MemoryDeviceCtrlC oLine;
    EXPECT_EQ(2u, oLine.GetComboBoxInputCtrl()->GetItemCount());
    EXPECT_EQ(Info::eSDCard, oLine.GetSelectedMemDevice());
    EXPECT_EQ("SD card", oLine.GetShownText().ToUtf8());
    // A device that is not offered is refused with false; the next call then selects one that is,
    // using the device value itself as the item's id.
    EXPECT_FALSE(oLine.SetSelectedMemDevice(Info::eUSB)) << "not there";
    EXPECT_TRUE(oLine.OnSelect(Info::eLocalMemory));
    EXPECT_EQ(Info::eLocalMemory, oLine.GetSelectedMemDevice());
}

TEST_F(MemoryDeviceCtrlTest, ACardWhoseFolderIsGoneIsNotOffered)
{
    Info::Instance()->SetAvailableDevices({Info::eLocalMemory, Info::ePCCard, Info::eSDCard, Info::eUSB});
    // USB stays in the list of available devices and only its folder goes, before the line is
    // built. Four devices less that one leave the three expected, and selecting USB is refused as
    // if it had never been listed.
    std::filesystem::remove_all(Info::Instance()->GetDevicePath(Info::eUSB));
    ABL::MemoryDeviceCtrlC oLine;
    EXPECT_EQ(3u, oLine.GetComboBoxInputCtrl()->GetItemCount());
    EXPECT_FALSE(oLine.SetSelectedMemDevice(Info::eUSB));
}
} // namespace
