// The registry of the storage devices: their names and folders, the folders a data folder
// lacks, and the device new jobs go to when the chosen one is taken out.
#include "ABLPorts/MemoryDeviceCtrlC.h"
#include "Common/TextDatabaseC.h"
#include "DataFolderFixture.h"
#include "GUI/ComboBoxDynCtrlC.h"

#include <filesystem>
#include <fstream>

namespace
{
namespace fs = std::filesystem;

using StorageDevicesTest = DataFolderFixture;

// Follows each device from its command name to its number, and from the number to its folder name
// and full path.
TEST_F(StorageDevicesTest, EachDeviceHasItsCommandNameAndItsFolderUnderTheDataFolder)
{
    const struct
    {
        const char* pszName;
        unsigned long ulDevice;
        const char* pszFolder;
    } aCases[] = {{"local", Info::eLocalMemory, "LocalMemory"},
                  {"pccard", Info::ePCCard, "PCCard"},
                  {"sd", Info::eSDCard, "SDCard"},
                  {"usb", Info::eUSB, "USB"}};
    for (const auto& oCase : aCases)
    {
        unsigned long ulDevice = 0;
        // Stops the test on failure, since the checks below use the number found here.
        ASSERT_TRUE(Info::FindDeviceByName(oCase.pszName, ulDevice)) << oCase.pszName;
        EXPECT_EQ(oCase.ulDevice, ulDevice);
        EXPECT_STREQ(oCase.pszFolder, Info::GetDeviceFolderName(ulDevice));
        EXPECT_EQ((m_oDir / oCase.pszFolder).string(), Info::Instance().GetDevicePath(ulDevice));
        // SetUp removed the data folder before setting it, so these subfolders can only have been
        // made by SetDataFolder.
        EXPECT_TRUE(fs::is_directory(m_oDir / oCase.pszFolder / Info::USER_DATA_FOLDER)) << oCase.pszFolder;
        EXPECT_TRUE(fs::is_directory(m_oDir / oCase.pszFolder / Info::FORMAT_FOLDER)) << oCase.pszFolder;
    }
    // Names match exactly: other case, a trailing blank, an empty name or an unknown word finds
    // nothing.
    for (const char* pszName : {"SD", "Local", "", "card", "local "})
    {
        // Starts as a real device, so a failed search that wrote to it would show. GetPath of the
        // sensor differs here, as it empties its result on failure.
        unsigned long ulDevice = Info::eUSB;
        EXPECT_FALSE(Info::FindDeviceByName(pszName, ulDevice)) << pszName;
        EXPECT_EQ(Info::eUSB, ulDevice) << "left as it was";
    }
    // Numbers that are no device give a null folder name but an empty path, so a caller has to
    // test the name for null before using it.
    for (const unsigned long ulUnknown : {0ul, 4ul, 32ul})
    {
        EXPECT_EQ(nullptr, Info::GetDeviceFolderName(ulUnknown));
        EXPECT_TRUE(Info::Instance().GetDevicePath(ulUnknown).empty());
    }
}

TEST_F(StorageDevicesTest, AFolderTakenOutIsMissingAndItsDeviceNotThere)
{
    EXPECT_TRUE(Info::Instance().GetMissingDeviceFolders().empty());
    fs::remove_all(m_oDir / "PCCard");
    fs::remove_all(m_oDir / "USB");
    // The result holds bare folder names, not paths, with PCCard ahead of USB.
    EXPECT_EQ((std::vector<std::string>{"PCCard", "USB"}), Info::Instance().GetMissingDeviceFolders());
    // The device numbers are bits joined into one mask. No list is set in this test: removing the
    // two folders is enough to drop their bits.
    EXPECT_EQ(static_cast<unsigned long>(Info::eLocalMemory | Info::eSDCard),
              Info::Instance().GetAvailableDeviceMask());
    // Set again, the data folder gets its device folders back.
    ASSERT_TRUE(Info::Instance().SetDataFolder(m_oDir.string()));
    EXPECT_TRUE(Info::Instance().GetMissingDeviceFolders().empty());
}

TEST_F(StorageDevicesTest, ADataFolderThatIsAFileIsRefusedAndTheOldOneKept)
{
    // The file lies in a folder SetUp has made, so it can be created without further steps. The
    // inner block closes it before the call.
    const fs::path oFile = m_oDir / "LocalMemory" / "job.tdb";
    { std::ofstream(oFile) << "x"; }
    EXPECT_FALSE(Info::Instance().SetDataFolder(oFile.string()));
    EXPECT_EQ(m_oDir.string(), Info::Instance().GetDataFolder());
}

TEST_F(StorageDevicesTest, TheDefaultDeviceTakenOutStaysTheDefaultAndTheLineShowsTheFirstThere)
{
    ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
    // The default is set first and then left out of the list, as when the chosen card is pulled.
    Info::Instance().SetDefaultDevice(Info::eUSB);
    Info::Instance().SetAvailableDevices({Info::eSDCard, Info::eLocalMemory});
    // Setting the list does not rewrite the default, so the USB device can be the choice again
    // once it is back.
    EXPECT_EQ(Info::eUSB, Info::Instance().GetDefaultDevice());
    ABL::MemoryDeviceCtrlC oLine;
    EXPECT_EQ(2u, oLine.GetComboBoxInputCtrl()->GetItemCount());
    // The SD card is named first in the list above, and the line falls back to it rather than to
    // the local memory.
    EXPECT_EQ(Info::eSDCard, oLine.GetSelectedMemDevice());
}
} // namespace
