// The file services of the memory devices: confined to the device folders, copies that
// replace their target only when complete, searches of files without regard to case.
#include "IO/FileFindC.h"
#include "IO/FileServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

class DeviceFileServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = fs::temp_directory_path() / ("io-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_oDir);
        fs::create_directories(m_oDir / "SDCard");
        fs::create_directories(m_oDir / "LocalMemory");
        IO::SetDeviceFolders({(m_oDir / "SDCard").string(), (m_oDir / "LocalMemory").string()});
    }
    void TearDown() override
    {
        fs::permissions(m_oDir / "LocalMemory", fs::perms::owner_all, fs::perm_options::add);
        IO::SetDeviceFolders({});
        fs::remove_all(m_oDir);
    }
    StringC Path(const std::string& strRelative) const { return StringC::FromUtf8((m_oDir / strRelative).string()); }
    void Write(const std::string& strRelative, const std::string& strContent) const
    {
        std::ofstream(m_oDir / strRelative, std::ios::binary) << strContent;
    }
    std::string Read(const std::string& strRelative) const
    {
        std::ifstream oFile(m_oDir / strRelative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(oFile), {});
    }

    fs::path m_oDir;
};

TEST_F(DeviceFileServicesTest, PathsOutsideTheDevicesAreRefused)
{
    Write("outside.txt", "x");
    const std::string strRoot = (m_oDir / "SDCard").string();
    const StringC aRefused[] = {Path("outside.txt"), StringC::FromUtf8(strRoot + "/../outside.txt"),
                                StringC::FromUtf8(strRoot + "\\..\\outside.txt"), StringC(L"/etc/passwd"),
                                StringC(L"relative.txt"), StringC()};
    for (const StringC& strPath : aRefused)
    {
        SCOPED_TRACE(strPath.ToUtf8());
        EXPECT_EQ(IO::IO_Refused, IO::DeleteFile(strPath));
        EXPECT_EQ(IO::IO_Refused, IO::CreateDirectory(strPath));
        EXPECT_EQ(IO::IO_Refused, IO::CopyFile(Path("SDCard/a"), strPath));
    }
    EXPECT_TRUE(fs::exists(m_oDir / "outside.txt"));
    // The backslashes of the controller's paths become the host's separator.
    EXPECT_EQ(IO::IO_Ok, IO::CreateDirectory(StringC::FromUtf8(strRoot + "\\PWK\\SUB\\")));
    EXPECT_TRUE(fs::is_directory(m_oDir / "SDCard" / "PWK" / "SUB"));
}

TEST_F(DeviceFileServicesTest, CopiesReplaceTheirTargetOnlyWhole)
{
    Write("SDCard/ROAD.ALN", "new");
    Write("LocalMemory/ROAD.ALN", "old");
    EXPECT_EQ(IO::IO_Ok, IO::CopyFile(Path("SDCard/ROAD.ALN"), Path("LocalMemory/ROAD.ALN")));
    EXPECT_EQ("new", Read("LocalMemory/ROAD.ALN"));
    EXPECT_EQ(IO::IO_NotFound, IO::CopyFile(Path("SDCard/NONE.ALN"), Path("LocalMemory/ROAD.ALN")));
    EXPECT_EQ("new", Read("LocalMemory/ROAD.ALN"));
    if (::geteuid() != 0)
    {
        Write("SDCard/ROAD.ALN", "newer");
        fs::permissions(m_oDir / "LocalMemory", fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_EQ(IO::IO_Failed, IO::CopyFile(Path("SDCard/ROAD.ALN"), Path("LocalMemory/ROAD.ALN")));
        EXPECT_EQ("new", Read("LocalMemory/ROAD.ALN"));
    }
    // No temporary file is left behind.
    size_t nFiles = 0;
    for ([[maybe_unused]] const auto& oEntry : fs::directory_iterator(m_oDir / "LocalMemory"))
    {
        ++nFiles;
    }
    EXPECT_EQ(1U, nFiles);
    EXPECT_EQ(IO::IO_Ok, IO::DeleteFile(Path("SDCard/ROAD.ALN")));
    EXPECT_EQ(IO::IO_NotFound, IO::DeleteFile(Path("SDCard/ROAD.ALN")));
    fs::create_directories(m_oDir / "SDCard" / "FOLDER");
    EXPECT_EQ(IO::IO_NotFound, IO::DeleteFile(Path("SDCard/FOLDER")));
}

TEST_F(DeviceFileServicesTest, MovesReplaceOnlyWhenAskedAndLeaveTheTargetOnFailure)
{
    Write("SDCard/ROAD.xml.new", "new");
    Write("SDCard/ROAD.xml", "old");
    EXPECT_EQ(IO::IO_Failed, IO::MoveFile(Path("SDCard/ROAD.xml.new"), Path("SDCard/ROAD.xml"), false));
    EXPECT_EQ("old", Read("SDCard/ROAD.xml"));
    EXPECT_EQ(IO::IO_Ok, IO::MoveFile(Path("SDCard/ROAD.xml.new"), Path("SDCard/ROAD.xml"), true));
    EXPECT_EQ("new", Read("SDCard/ROAD.xml"));
    EXPECT_FALSE(fs::exists(m_oDir / "SDCard" / "ROAD.xml.new"));
    EXPECT_EQ(IO::IO_NotFound, IO::MoveFile(Path("SDCard/ROAD.xml.new"), Path("SDCard/ROAD.xml"), true));
    EXPECT_EQ(IO::IO_Refused, IO::MoveFile(Path("SDCard/ROAD.xml"), StringC(L"/tmp/outside.xml"), true));
    EXPECT_EQ("new", Read("SDCard/ROAD.xml"));
}

TEST_F(DeviceFileServicesTest, SearchesListFilesOnlyWithoutRegardToCase)
{
    fs::create_directories(m_oDir / "SDCard" / "PWK" / "ALN.DIR.pwk");
    for (const char* pszName : {"aln1.pwk", "ALN2.PWK", "PRF1.PWK", "ALN3.txt"})
    {
        Write(std::string("SDCard/PWK/") + pszName, std::string(1500, 'x'));
    }
    IO::FileFindC oFind;
    CPI::FileInfoC oEntry;
    std::vector<std::string> vecNames;
    for (int nResult = oFind.FindFirst(Path("SDCard\\PWK\\ALN*.PWK"), oEntry); nResult == 0;
         nResult = oFind.FindNext(oEntry))
    {
        vecNames.push_back(oEntry.GetName().ToUtf8());
        EXPECT_EQ(1500U, oEntry.GetSize());
        EXPECT_GT(oEntry.GetLastWriteTime(), 0);
    }
    EXPECT_EQ((std::vector<std::string>{"ALN2.PWK", "aln1.pwk"}), vecNames);
    EXPECT_NE(0, oFind.FindFirst(Path("SDCard/NONE/*.*"), oEntry));
    EXPECT_NE(0, oFind.FindFirst(Path("*.*"), oEntry));
}
} // namespace
