// The memory-device line: the devices that are there, the default one chosen first.
#include "ABLPorts/MemoryDeviceCtrlC.h"
#include "Common/TextDatabaseC.h"
#include "DataFolderFixture.h"
#include "GUI/ComboBoxDynCtrlC.h"

#include <filesystem>

namespace
{
// Builds on the data folder fixture and adds the texts, because a test here compares the line's
// shown text.
class MemoryDeviceCtrlTest : public DataFolderFixture
{
protected:
    // The base SetUp is called by hand, as this override replaces it. Without that call TearDown
    // would put back an empty device list.
    void SetUp() override
    {
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        DataFolderFixture::SetUp();
    }
};

TEST_F(MemoryDeviceCtrlTest, OffersTheDevicesThereWithTheDefaultChosen)
{
    // List and default are set before the line is made, since its choice is checked straight after
    // construction.
    Info::Instance().SetAvailableDevices({Info::eLocalMemory, Info::eSDCard});
    Info::Instance().SetDefaultDevice(Info::eSDCard);
    ABL::MemoryDeviceCtrlC oLine;
    EXPECT_EQ(2u, oLine.GetComboBoxInputCtrl()->GetItemCount());
    EXPECT_EQ(Info::eSDCard, oLine.GetSelectedMemDevice());
    EXPECT_EQ("SD card", oLine.GetShownText().ToUtf8());
    EXPECT_FALSE(oLine.SetSelectedMemDevice(Info::eUSB)) << "not there";
    EXPECT_TRUE(oLine.OnSelect(Info::eLocalMemory));
    EXPECT_EQ(Info::eLocalMemory, oLine.GetSelectedMemDevice());
}

TEST_F(MemoryDeviceCtrlTest, ACardWhoseFolderIsGoneIsNotOffered)
{
    Info::Instance().SetAvailableDevices({Info::eLocalMemory, Info::ePCCard, Info::eSDCard, Info::eUSB});
    // The USB device stays in the list of four and only its folder goes, so three items remain.
    std::filesystem::remove_all(Info::Instance().GetDevicePath(Info::eUSB));
    ABL::MemoryDeviceCtrlC oLine;
    EXPECT_EQ(3u, oLine.GetComboBoxInputCtrl()->GetItemCount());
    EXPECT_FALSE(oLine.SetSelectedMemDevice(Info::eUSB));
}
} // namespace
