/*
 * Searches a temporary folder through CPI::FileIteratorC, by exact path and by pattern. FindFirst
 * starts a search and fills the info object with the first match, and FindNext continues until it
 * answers FS_NotFound. The fixture makes the folder anew for each test and removes it afterwards.
 */
#include "CPI/FileIteratorC.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

namespace
{
class FileOperationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Other test runs may share the temporary folder.
        m_oFolder = std::filesystem::temp_directory_path() / ("cpi-file-operations-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oFolder);
        std::filesystem::create_directories(m_oFolder);
    }
    void TearDown() override { std::filesystem::remove_all(m_oFolder); }
    StringC PathOf(const std::string& strName) const { return StringC::FromUtf8((m_oFolder / strName).string()); }
    std::filesystem::path m_oFolder;
};

TEST_F(FileOperationsTest, SearchFindsAPathOrTheMatchesOfAPattern)
{
    std::ofstream(m_oFolder / "a.xml") << "12345";
    std::ofstream(m_oFolder / "b.xml") << "1";
    std::ofstream(m_oFolder / "c.txt") << "1";
    // The folder's name fits the pattern too, and this search reports folders as well as files.
    std::filesystem::create_directory(m_oFolder / "sub.xml");
    CPI::FileIteratorC oSearch;
    CPI::FileInfoC oInfo;
    ASSERT_EQ(oSearch.FindFirst(PathOf("a.xml"), oInfo), CPI::FS_Ok);
    EXPECT_EQ(oInfo.GetName(), StringC(L"a.xml"));
    EXPECT_EQ(oInfo.GetSize(), 5u);
    // A path without a wildcard yields exactly one entry.
    EXPECT_EQ(oSearch.FindNext(oInfo), CPI::FS_NotFound);
    std::set<std::wstring> setFound;
    // Backslashes separate as well.
    const StringC strPattern = StringC::FromUtf8(m_oFolder.string() + "\\*.xml");
    for (CPI::FileStatusE e = oSearch.FindFirst(strPattern, oInfo); e == CPI::FS_Ok; e = oSearch.FindNext(oInfo))
    {
        // The added slash puts the kind of entry into the compared text. A set is used, so the
        // order of the matches is left open.
        setFound.insert(oInfo.GetName().Std() + (oInfo.IsFolder() ? L"/" : L""));
    }
    EXPECT_EQ(setFound, (std::set<std::wstring>{L"a.xml", L"b.xml", L"sub.xml/"}));
    EXPECT_EQ(oSearch.FindFirst(PathOf("none"), oInfo), CPI::FS_NotFound);
}

TEST_F(FileOperationsTest, APatternMatchesNamesInAnyLetterCaseWithBlanksAndUtf8)
{
    // "plain.xmlx" shows that the pattern has to match up to the end of the name.
    for (const char* pszName : {"ROAD.XML", "Mixed.Xml", "Stra\xc3\x9f" "e Nord.xml", "plain.xmlx", "other.txt"})
    {
        std::ofstream(m_oFolder / pszName) << "1";
    }
    CPI::FileIteratorC oSearch;
    CPI::FileInfoC oInfo;
    std::set<std::wstring> setFound;
    for (CPI::FileStatusE e = oSearch.FindFirst(PathOf("*.xml"), oInfo); e == CPI::FS_Ok; e = oSearch.FindNext(oInfo))
    {
        setFound.insert(oInfo.GetName().Std());
    }
    EXPECT_EQ(setFound, (std::set<std::wstring>{L"ROAD.XML", L"Mixed.Xml", L"Stra\u00dfe Nord.xml"}));
}
} // namespace
