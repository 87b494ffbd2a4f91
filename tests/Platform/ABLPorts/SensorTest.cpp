// The folders of the storage devices by kind of file, and the free space a device reports.
#include "ABLPorts/SensorC.h"
#include "DataFolderFixture.h"

#include <filesystem>

namespace
{
namespace fs = std::filesystem;

using SensorTest = DataFolderFixture;

// Walks one kind of file on each of four devices. GetPath must succeed, give the exact folder and
// leave that folder on the disk.
TEST_F(SensorTest, EachKindOfFileHasItsFolderOnEveryDeviceWithAClosingSeparator)
{
    struct CaseS
    {
        unsigned long ulDevice;
        CPI::FileTypeE eType;
        fs::path oExpected;
    };
    // Expected folders are relative to the data folder. Databases and jobs lie directly in the
    // device's folder, user files and formats one level deeper.
    const CaseS aCases[] = {
        {Info::eLocalMemory, CPI::ftPointRelatedDB, "LocalMemory"},
        {Info::eSDCard, CPI::ftAddJobs, "SDCard"},
        {Info::eUSB, CPI::ftUserAscii, fs::path("USB") / "Data"},
        {Info::ePCCard, CPI::ftFormatFile, fs::path("PCCard") / "Format"},
    };
    for (const CaseS& oCase : aCases)
    {
        StringC strPath;
        ASSERT_TRUE(CPI::SensorC::GetInstance()->GetPath(oCase.ulDevice, oCase.eType, strPath));
        // Joining an empty path adds the closing separator, so the USB case ends in "USB/Data/"
        // and a file name can be appended as it is.
        EXPECT_EQ((m_oDir / oCase.oExpected / "").string(), strPath.ToUtf8());
        // The host makes the folders with the device's.
        EXPECT_TRUE(fs::is_directory(strPath.ToUtf8()));
    }
}

TEST_F(SensorTest, TheFurtherKindsAreFixedFoldersOfTheDeviceAndOnlyTheImportersIsMade)
{
    const struct
    {
        CPI::FileTypeE eType;
        const char* pszFolder;
    } aCases[] = {{CPI::ftImporterWork, "Importer"}, {CPI::ftCodeList, "Codes"}, {CPI::ftConvert, "Convert"},
                  {CPI::ftGsi, "GSI"}, {CPI::ftIdex, "IDEX"}, {CPI::ftSystem, "System"},
                  {CPI::ftProgram, "Programs"}};
    for (const auto& oCase : aCases)
    {
        StringC strPath;
        ASSERT_TRUE(CPI::SensorC::GetInstance()->GetPath(Info::eSDCard, oCase.eType, strPath));
        EXPECT_EQ((m_oDir / "SDCard" / oCase.pszFolder / "").string(), strPath.ToUtf8());
        // Only the importer's folder may exist afterwards. For the other kinds GetPath returns
        // true with a path whose folder is not there, so success alone does not mean a file can be
        // written.
        EXPECT_EQ(oCase.eType == CPI::ftImporterWork, fs::is_directory(strPath.ToUtf8())) << oCase.pszFolder;
    }
    // The string starts filled to show that a failed call empties it. The cast 11 is a kind
    // without a folder.
    StringC strPath(L"old");
    EXPECT_FALSE(CPI::SensorC::GetInstance()->GetPath(Info::eSDCard, static_cast<CPI::FileTypeE>(11), strPath));
    EXPECT_TRUE(strPath.IsEmpty());
}

TEST_F(SensorTest, ADeviceThatIsNotThereHasNoFolder)
{
    Info::Instance().SetAvailableDevices({Info::eLocalMemory});
    StringC strPath(L"old");
    EXPECT_FALSE(CPI::SensorC::GetInstance()->GetPath(Info::eSDCard, CPI::ftUserAscii, strPath));
    EXPECT_TRUE(strPath.IsEmpty());
    // 4 is no device's number, so even a kind that needs no subfolder gets no path.
    EXPECT_FALSE(CPI::SensorC::GetInstance()->GetPath(4, CPI::ftPointRelatedDB, strPath));
    // A card taken out takes its folder with it.
    Info::Instance().SetAvailableDevices({Info::eLocalMemory, Info::eUSB});
    // The USB device is still in the list just set; its missing folder alone makes GetPath fail.
    fs::remove_all(m_oDir / "USB");
    EXPECT_FALSE(CPI::SensorC::GetInstance()->GetPath(Info::eUSB, CPI::ftPointRelatedDB, strPath));
}

TEST_F(SensorTest, TheFreeSpaceIsWhatTheDeviceReportsElseItsFileSystems)
{
    // Nothing is reported for the local memory in this test, so the figure depends on the host's
    // disk and can only be checked to be above zero.
    EXPECT_GT(Info::Instance().GetFreeSpace(Info::eLocalMemory), 0u);
    // A reported 0 counts as a report and does not fall back to the file system. 1ull << 40 needs
    // more than 32 bits and must come back uncut.
    for (const unsigned long long ullBytes : {0ull, 999ull, 1000ull, 1ull << 40})
    {
        Info::Instance().SetReportedFreeSpace(Info::eSDCard, ullBytes);
        EXPECT_EQ(ullBytes, Info::Instance().GetFreeSpace(Info::eSDCard));
    }
    EXPECT_EQ(0u, Info::Instance().GetFreeSpace(4));
    // The last report, 1ull << 40, was never withdrawn, yet a device without its folder has no
    // free space.
    fs::remove_all(m_oDir / "SDCard");
    EXPECT_EQ(0u, Info::Instance().GetFreeSpace(Info::eSDCard));
}
} // namespace
