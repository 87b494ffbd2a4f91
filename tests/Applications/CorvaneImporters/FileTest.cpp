#include "IO_File.h"
#include "IO_Path.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace
{
TEST(PathTest, FileNamesFollowTheLastSeparatorOfEitherKind)
{
    struct CaseS
    {
        const wchar_t* pszPath;
        const wchar_t* pszName;
        const wchar_t* pszStem;
    };
    const CaseS aCases[] = {
        {L"C:\\Designs\\road.v2.xml", L"road.v2.xml", L"road.v2"},
        {L"/data/x.y/road", L"road", L"road"},
        {L"road.xml", L"road.xml", L"road"},
        {L"dir/", L"", L""},
    };
    for (const CaseS& oCase : aCases)
    {
        EXPECT_EQ(IO::Path::GetFileName(oCase.pszPath), StringC(oCase.pszName));
        EXPECT_EQ(IO::Path::GetFileNameWithoutExtension(oCase.pszPath), StringC(oCase.pszStem));
    }
}

class FileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oFolder = std::filesystem::temp_directory_path() / ("io-file-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oFolder);
        std::filesystem::create_directories(m_oFolder);
    }
    void TearDown() override { std::filesystem::remove_all(m_oFolder); }
    StringC PathOf(const std::string& strName) const { return StringC::FromUtf8((m_oFolder / strName).string()); }
    std::string Read(const std::string& strName) const
    {
        std::ifstream oIn(m_oFolder / strName);
        return std::string(std::istreambuf_iterator<char>(oIn), {});
    }
    std::filesystem::path m_oFolder;
};

TEST_F(FileTest, DeleteIsTrueForNothingToDelete)
{
    EXPECT_TRUE(IO::File::Delete(StringC()));
    EXPECT_TRUE(IO::File::Delete(PathOf("missing")));
    std::ofstream(m_oFolder / "a") << "a";
    EXPECT_TRUE(IO::File::Delete(PathOf("a")));
    EXPECT_FALSE(std::filesystem::exists(m_oFolder / "a"));
    std::filesystem::create_directory(m_oFolder / "d");
    EXPECT_FALSE(IO::File::Delete(PathOf("d")));
}

TEST_F(FileTest, CopyOverwritesOnlyWhenAsked)
{
    std::ofstream(m_oFolder / "src") << "new";
    std::ofstream(m_oFolder / "dst") << "old";
    EXPECT_FALSE(IO::File::Copy(PathOf("src"), PathOf("dst"), false));
    EXPECT_EQ(Read("dst"), "old");
    EXPECT_TRUE(IO::File::Copy(PathOf("src"), PathOf("dst"), true));
    EXPECT_EQ(Read("dst"), "new");
    EXPECT_TRUE(IO::File::Copy(PathOf("src"), PathOf("fresh"), false));
    EXPECT_FALSE(IO::File::Copy(PathOf("missing"), PathOf("x"), true));
    EXPECT_FALSE(IO::File::Copy(StringC(), PathOf("x"), true));
    EXPECT_FALSE(IO::File::Copy(PathOf("src"), StringC(), true));
    EXPECT_TRUE(IO::File::Exists(PathOf("fresh")));
}
} // namespace
