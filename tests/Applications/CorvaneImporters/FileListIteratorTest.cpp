/*
 * Checks the file list iterator against real files in a temporary folder: which names a pattern
 * finds, the order and texts of the rows, and where the selection goes on search, refresh and
 * delete. The fixture's Write makes the files, the iterator reads the folder, and Names turns its
 * rows back into plain texts for comparison. Files added or removed later are picked up by
 * Refresh, while DeleteSelected changes the rows alone.
 */
#include "GUIEx_FileListIterator.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
class FileListIteratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oFolder = std::filesystem::temp_directory_path() / ("file-list-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oFolder);
        // A folder whose name fits *.xml is there in every test, so a list that took folders for
        // files would show d.xml as an extra row.
        std::filesystem::create_directories(m_oFolder / "d.xml");
    }
    void TearDown() override { std::filesystem::remove_all(m_oFolder); }
    void Write(const std::string& strName, size_t nBytes = 1) const
    {
        // The stream is a temporary, so the file is closed with its full size before an iterator
        // reads the folder.
        std::ofstream(m_oFolder / strName, std::ios::binary) << std::string(nBytes, 'x');
    }
    StringC Folder() const { return StringC::FromUtf8(m_oFolder.string()); }
    static std::vector<std::string> Names(const GUIEx::FileListIteratorC& oList)
    {
        std::vector<std::string> vecNames;
        for (int i = 0; i < oList.GetItemCount(); ++i)
        {
            vecNames.push_back(oList.GetFileRowDataAt(i)->Filename.ToUtf8());
        }
        return vecNames;
    }
    std::filesystem::path m_oFolder;
};

TEST_F(FileListIteratorTest, FilesOfThePatternInNameOrderWithTheirSizes)
{
    const std::pair<const char*, size_t> aFiles[] = {
        {"c.xml", 0}, {"a.xml", 999}, {"B.xml", 1000}, {"b.xml", 1500000}, {"a.txt", 5}, {"road plan.v2.xml", 1}};
    for (const auto& [pszName, nBytes] : aFiles)
    {
        Write(pszName, nBytes);
    }
    GUIEx::FileListIteratorC oList(Folder(), L"*.xml");
    EXPECT_EQ(Names(oList), (std::vector<std::string>{"B.xml", "a.xml", "b.xml", "c.xml", "road plan.v2.xml"}));
    // The size is the bytes divided by 1000 without remainder, plus one: 999 gives 1 KB, 1000
    // gives 2 KB and an empty file still 1 KB. The order is that of the sorted names, capitals
    // first.
    const std::vector<std::string> vecSizes = {"2 KB", "1 KB", "1501 KB", "1 KB", "1 KB"};
    for (int i = 0; i < oList.GetItemCount(); ++i)
    {
        EXPECT_EQ(oList.GetFileRowDataAt(i)->Size.ToUtf8(), vecSizes[static_cast<size_t>(i)]);
        EXPECT_FALSE(oList.GetFileRowDataAt(i)->Date.IsEmpty());
        EXPECT_FALSE(oList.GetFileRowDataAt(i)->Time.IsEmpty());
    }
    EXPECT_EQ(oList.GetFileRowDataAt(5), nullptr);
    EXPECT_EQ(oList.GetFileRowDataAt(-1), nullptr);
    EXPECT_EQ(oList.GetFilePath(), Folder() + StringC(L"/B.xml"));
}

TEST_F(FileListIteratorTest, RefreshKeepsTheCurrentFileWhileItIsThere)
{
    for (const char* pszName : {"a.xml", "b.xml", "c.xml"})
    {
        Write(pszName);
    }
    GUIEx::FileListIteratorC oList(Folder(), L"*.xml");
    ASSERT_TRUE(oList.SearchName(L"b.xml", false));
    Write("aa.xml");
    oList.Refresh(true);
    EXPECT_EQ(oList.GetElementStr(), StringC(L"b.xml"));
    // The rows are now a, aa, b, c, so the selection followed its name from row 1 to row 2.
    EXPECT_EQ(oList.GetSelectedId(), 2);
    oList.Refresh(false);
    EXPECT_EQ(oList.GetElementStr(), StringC(L"b.xml"));
    std::filesystem::remove(m_oFolder / "b.xml");
    oList.Refresh(true);
    EXPECT_EQ(oList.GetElementStr(), StringC(L"a.xml"));
    oList.SetDirectory(Folder() + StringC(L"/missing"));
    oList.Refresh(true);
    EXPECT_TRUE(oList.IsEmpty());
    EXPECT_EQ(oList.GetElementStr(), StringC());
    EXPECT_EQ(oList.GetFilePath(), StringC());
}

TEST_F(FileListIteratorTest, SearchesAndDeletesOnTheRows)
{
    for (const char* pszName : {"Ca.xml", "ba.xml", "Bb.xml"})
    {
        Write(pszName);
    }
    GUIEx::FileListIteratorC oList(Folder(), L"*");
    ASSERT_EQ(Names(oList), (std::vector<std::string>{"Bb.xml", "Ca.xml", "ba.xml"}));
    EXPECT_TRUE(oList.SearchName(L"B", true));
    EXPECT_EQ(oList.GetElementStr(), StringC(L"Bb.xml"));
    // With true the start B was enough to find Bb.xml; with false the whole name has to match.
    EXPECT_FALSE(oList.SearchName(L"B", false));
    EXPECT_TRUE(oList.SearchName(L"x", true));
    EXPECT_EQ(oList.GetSelectedId(), 0);
    oList.SetSelectedId(2);
    EXPECT_TRUE(oList.DeleteSelected());
    // Row 2 was the last, so the selection moves up to row 1. Only the row is gone, the file stays
    // on disk.
    EXPECT_EQ(oList.GetElementStr(), StringC(L"Ca.xml"));
    EXPECT_TRUE(std::filesystem::exists(m_oFolder / "ba.xml"));
    EXPECT_TRUE(oList.DeleteSelected());
    EXPECT_TRUE(oList.DeleteSelected());
    EXPECT_TRUE(oList.IsEmpty());
    EXPECT_EQ(oList.GetSelectedId(), 0);
    EXPECT_FALSE(oList.SearchName(L"x", true));
}

TEST_F(FileListIteratorTest, AFolderBeyondTheRowsTakesTheFirstFilesInNameOrder)
{
    const size_t nFiles = GUIEx::FileListIteratorC::MAX_ROWS + 3;
    for (size_t i = 0; i < nFiles; ++i)
    {
        // The files are made in falling order, f165538 down to f100001, so the order of creation
        // cannot pass for the name order. Six digits throughout make text order equal number
        // order.
        std::ofstream(m_oFolder / ("f" + std::to_string(100000 + nFiles - i) + ".xml"));
    }
    GUIEx::FileListIteratorC oList(Folder(), L"*.xml");
    ASSERT_EQ(oList.GetItemCount(), GUIEx::FileListIteratorC::MAX_ROWS);
    EXPECT_EQ(oList.GetFileRowDataAt(0)->Filename, StringC(L"f100001.xml"));
    EXPECT_EQ(oList.GetFileRowDataAt(65534)->Filename, StringC(L"f165535.xml"));
    oList.Reset(false);
    // The count starts at one because Reset already stands on the first row.
    int nVisited = 1;
    while (oList.Advance())
    {
        ++nVisited;
    }
    EXPECT_EQ(nVisited, 65535);
}
} // namespace
