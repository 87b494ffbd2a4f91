#include "Common/ConfigSetArchiveC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
class ConfigSetArchiveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() /
                   ("csa_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        ConfigSetArchiveC::SetSettingsFolder(m_folder.string());
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    static void WriteSample(unsigned long ulVersion)
    {
        ConfigSetArchiveC archive(10040, 9, ConfigSetArchiveC::MODE_Write);
        archive.SetVersionNumber(ulVersion);
        archive.WriteShort(-3);
        archive.WriteBool(true);
        archive.WriteDouble(-1.23456789012345e300);
        archive.WriteString(StringC(L"Maske Süd"));
        archive.WriteLong(70000);
        ASSERT_TRUE(archive.Store());
    }

    std::filesystem::path m_folder;
};
} // namespace

TEST_F(ConfigSetArchiveTest, ValuesComeBackInOrderWithTheirVersion)
{
    WriteSample(4);
    ConfigSetArchiveC archive(10040, 9);
    ASSERT_TRUE(archive.IsOpen());
    unsigned long ulVersion = 0;
    ASSERT_TRUE(archive.GetVersionNumber(&ulVersion));
    EXPECT_EQ(ulVersion, 4u);
    short n = 0;
    bool b = false;
    double d = 0;
    StringC str;
    long l = 0;
    EXPECT_TRUE(archive.ReadShort(n));
    EXPECT_TRUE(archive.ReadBool(b));
    EXPECT_TRUE(archive.ReadDouble(d));
    EXPECT_TRUE(archive.ReadString(str));
    EXPECT_TRUE(archive.ReadLong(l));
    EXPECT_EQ(n, -3);
    EXPECT_TRUE(b);
    EXPECT_EQ(d, -1.23456789012345e300);
    EXPECT_EQ(str, StringC(L"Maske Süd"));
    EXPECT_EQ(l, 70000);
    EXPECT_FALSE(archive.ReadShort(n)) << "a read past the end must fail";
    EXPECT_EQ(n, -3) << "a failed read leaves the value";
}

TEST_F(ConfigSetArchiveTest, ReadOfAnotherTypeFailsAndKeepsThePlace)
{
    WriteSample(4);
    ConfigSetArchiveC archive(10040, 9);
    bool b = false;
    short n = 0;
    EXPECT_FALSE(archive.ReadBool(b));
    EXPECT_TRUE(archive.ReadShort(n));
    EXPECT_EQ(n, -3);
}

TEST_F(ConfigSetArchiveTest, MissingTruncatedOrDamagedArchiveDoesNotOpen)
{
    EXPECT_FALSE(ConfigSetArchiveC(10040, 9).IsOpen());
    WriteSample(4);
    const std::string strPath = ConfigSetArchiveC::GetArchivePath(10040, 9);
    const auto nSize = std::filesystem::file_size(strPath);

    std::filesystem::resize_file(strPath, nSize - 3);
    EXPECT_FALSE(ConfigSetArchiveC(10040, 9).IsOpen());

    WriteSample(4);
    {
        std::fstream f(strPath, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(14);
        f.put('\x7f');
    }
    ConfigSetArchiveC damaged(10040, 9);
    EXPECT_FALSE(damaged.IsOpen());
    EXPECT_FALSE(damaged.IsValid());
}

// Whatever stands where the archive should be, reading it fails and throws nothing.
TEST_F(ConfigSetArchiveTest, UnreadableArchiveDoesNotOpen)
{
    const std::string strPath = ConfigSetArchiveC::GetArchivePath(10040, 9);
    std::filesystem::create_directories(strPath);
    std::ofstream(strPath + "/inside") << "x";
    EXPECT_FALSE(ConfigSetArchiveC(10040, 9).IsOpen());
    std::filesystem::remove_all(strPath);
    std::filesystem::create_symlink("/dev/null", strPath);
    EXPECT_FALSE(ConfigSetArchiveC(10040, 9).IsOpen());
    std::filesystem::remove(strPath);
    std::filesystem::create_symlink(strPath + ".nowhere", strPath);
    EXPECT_FALSE(ConfigSetArchiveC(10040, 9).IsOpen());
    // A pipe without a writer is refused at once, for reading and for the temporary of a store.
    std::filesystem::remove(strPath);
    ASSERT_EQ(0, mkfifo(strPath.c_str(), 0644));
    EXPECT_FALSE(ConfigSetArchiveC(10040, 9).IsOpen());
    ASSERT_EQ(0, mkfifo((strPath + ".tmp").c_str(), 0644));
    ConfigSetArchiveC oStore(10040, 9, ConfigSetArchiveC::MODE_Write);
    oStore.WriteShort(1);
    EXPECT_FALSE(oStore.Store());
}

TEST_F(ConfigSetArchiveTest, BoundedTextReadCutsLongText)
{
    {
        ConfigSetArchiveC archive(10040, 1, ConfigSetArchiveC::MODE_Write);
        archive.WriteString(StringC(std::wstring(300, L'x')));
        ASSERT_TRUE(archive.Store());
    }
    ConfigSetArchiveC archive(10040, 1);
    wchar_t szBuffer[256];
    ASSERT_TRUE(archive.ReadString(szBuffer, 256));
    EXPECT_EQ(std::wstring(szBuffer).size(), 255u);
}

TEST_F(ConfigSetArchiveTest, StoreReplacesWholeArchiveAndLeavesNoTemporary)
{
    WriteSample(3);
    WriteSample(4);
    ConfigSetArchiveC archive(10040, 9);
    unsigned long ulVersion = 0;
    archive.GetVersionNumber(&ulVersion);
    EXPECT_EQ(ulVersion, 4u);
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
    {
        EXPECT_EQ(entry.path().extension(), ".csa");
    }
    EXPECT_NE(ConfigSetArchiveC::GetArchivePath(10040, 9), ConfigSetArchiveC::GetArchivePath(10040, 90));
}
