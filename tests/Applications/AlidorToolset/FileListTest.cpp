// The design folder's list: rows of the files whose header reads, in case-sensitive name
// order, their sizes, the foreign ones marked, the search; a listing never touches the
// header of the design held.
#include "EditorFilesFixture.h"

#include "CVE_FileListIterator.h"

#include <map>

namespace AlidorTest
{
namespace
{
using CVE::FileListIteratorC;

// Reads the names in display order, so a comparison with the result checks the order as well as
// the content.
std::vector<std::string> Names(const FileListIteratorC& oList)
{
    std::vector<std::string> vecNames;
    for (unsigned short i = 0; i < oList.GetItemCount(); ++i)
    {
        vecNames.push_back(oList.GetRowDataAt(i)->m_strName.ToUtf8());
    }
    return vecNames;
}

TEST_F(EditorFilesTest, TheListHoldsTheReadableDesignsInNameOrderWithTheirSizes)
{
    // A file's size: 999 bytes are 1 KB, 1000 bytes 2 KB.
    const std::string strSmall = Design();
    // The plain design is measured first, and the padding fills this file up to 999 bytes and the
    // next one to 1000, the two sides of the step from 1 KB to 2 KB.
    Write("b.xml", Design("Alidor Toolset", 999 - strSmall.size()));
    Write("A.xml", Design("Alidor Toolset", 1000 - strSmall.size()));
    // A.xml and a.xml have to exist side by side, so the test needs a file system that tells upper
    // from lower case.
    Write("a.xml", Design("RoadDesigner 7"));
    Write("broken.xml", "this is no design");
    Write("empty.xml", "");
    Write("c.xmb", Design());
    FileListIteratorC oList(Info::eLocalMemory);
    // Upper case sorts before lower case, so A precedes a. The assertion also guards the row
    // indexes used below.
    ASSERT_EQ((std::vector<std::string>{"A", "a", "b"}), Names(oList));
    EXPECT_EQ(StringC(L"2 KB"), oList.GetRowDataAt(0)->m_strSize);
    EXPECT_EQ(StringC(L"1 KB"), oList.GetRowDataAt(2)->m_strSize);
    EXPECT_FALSE(oList.GetRowDataAt(0)->m_bForeign);
    EXPECT_TRUE(oList.GetRowDataAt(1)->m_bForeign);
    EXPECT_EQ(CVE::FileRowDataC::FK_Design, oList.GetRowDataAt(1)->m_lKind);
    EXPECT_FALSE(oList.GetRowDataAt(0)->m_strDate.IsEmpty());

    oList.SetMode(FileListIteratorC::MODE_Backups);
    oList.Refresh(true);
    ASSERT_EQ((std::vector<std::string>{"c"}), Names(oList));
    EXPECT_EQ(CVE::FileRowDataC::FK_Backup, oList.GetKind());
}

// The list is filled by one sort of the folder's rows: the same rows in the same order as
// each row inserted in its place by name.
TEST_F(EditorFilesTest, AFilledListEqualsTheRowsInsertedOneByOne)
{
    for (int n = 0; n < 60; ++n)
    {
        // 37 and 60 share no factor, so this gives each number from 0 to 59 once (0, 37, 14, 51,
        // ...) and no file name repeats.
        const int nScrambled = (n * 37) % 60;
        const std::string strName = (nScrambled % 3 == 0 ? "Road" : nScrambled % 3 == 1 ? "road" : "R") + std::to_string(nScrambled);
        Write(strName + ".xml", Design(nScrambled % 4 == 0 ? "RoadDesigner 7" : "Alidor Toolset", nScrambled * 20));
    }
    Write("Road 7.xml", Design());
    Write("Road_7.xml", Design());
    const FileListIteratorC oFilled(Info::eLocalMemory);
    std::map<std::string, const CVE::FileRowDataC*> mapRows;
    for (unsigned short i = 0; i < oFilled.GetItemCount(); ++i)
    {
        mapRows[oFilled.GetRowDataAt(i)->m_strName.ToUtf8()] = oFilled.GetRowDataAt(i);
    }
    // No design was written to this device's folder, so the list starts empty and gets its rows
    // from AddRowData alone.
    FileListIteratorC oInserted(Info::eSDCard);
    for (const auto& oEntry : std::filesystem::directory_iterator(Folder("LocalMemory")))
    {
        // For a name missing from the map, operator[] below would add a null pointer and the copy
        // would dereference it, so the count is asserted first.
        ASSERT_EQ(1u, mapRows.count(oEntry.path().stem().string())) << oEntry.path();
        oInserted.AddRowData(new CVE::FileRowDataC(*mapRows[oEntry.path().stem().string()]));
    }
    ASSERT_EQ(62, oFilled.GetItemCount());
    ASSERT_EQ(Names(oInserted), Names(oFilled));
    for (unsigned short i = 0; i < oFilled.GetItemCount(); ++i)
    {
        EXPECT_EQ(oInserted.GetRowDataAt(i)->m_strSize, oFilled.GetRowDataAt(i)->m_strSize) << i;
        EXPECT_EQ(oInserted.GetRowDataAt(i)->m_bForeign, oFilled.GetRowDataAt(i)->m_bForeign) << i;
    }
    // Numbers with remainder 2 by 3 get the prefix R, and as text 11 is the first of them, before
    // 14 and 2. Remainder 1 gives road, where 7 comes last, after road58.
    EXPECT_EQ("R11", Names(oFilled).front());
    EXPECT_EQ("road7", Names(oFilled).back());
}

TEST_F(EditorFilesTest, TheSearchTakesTheNameOrTheNearestOneAfterIt)
{
    for (const char* pszName : {"a", "b", "d", "e"})
    {
        Write(std::string(pszName) + ".xml", Design());
    }
    FileListIteratorC oList(Info::eLocalMemory);
    // The cases share one list and build on each other: the failed search for c leaves b current
    // from the case before. Past the last name, z wraps to a, and the closing e is what the refill
    // below has to keep.
    struct
    {
        const wchar_t* pszKey;
        bool bNearest;
        bool bFound;
        const wchar_t* pszCurrent;
    } aCases[] = {{L"b", false, true, L"b"}, {L"c", false, false, L"b"}, {L"c", true, true, L"d"},
                  {L"z", true, true, L"a"},  {L"e", true, true, L"e"}};
    for (const auto& oCase : aCases)
    {
        EXPECT_EQ(oCase.bFound, oList.SearchName(StringC(oCase.pszKey), oCase.bNearest)) << oCase.pszKey;
        EXPECT_EQ(StringC(oCase.pszCurrent), oList.GetElementStr()) << oCase.pszKey;
    }
    // A refill keeps the current design current.
    Write("c.xml", Design());
    // The new c.xml moves e from index 3 to 4, so keeping the index instead of the name would make
    // d current.
    oList.Refresh(true);
    EXPECT_EQ(StringC(L"e"), oList.GetElementStr());
    EXPECT_EQ(5, oList.GetItemCount());
}

TEST_F(EditorFilesTest, AnEmptyFolderGivesAnEmptyList)
{
    FileListIteratorC oList(Info::eSDCard);
    EXPECT_TRUE(std::filesystem::is_directory(Folder("SDCard")));
    EXPECT_TRUE(oList.IsEmpty());
    EXPECT_EQ(StringC(), oList.GetElementStr());
    // With no rows there is nothing to wrap to, so even the nearest search fails.
    EXPECT_FALSE(oList.SearchName(StringC(L"a"), true));
    EXPECT_EQ(CVE::FileRowDataC::FK_None, oList.GetKind());
    EXPECT_FALSE(oList.IsForeign());
}

TEST_F(EditorFilesTest, ListingTheFolderKeepsTheHeaderOfTheDesignHeld)
{
    CVE::XMLManagerC* poManager = CVE::XMLManagerC::Instance();
    poManager->SetProjectName(L"Ring road");
    poManager->SetAuthor(L"Kim");
    poManager->SetAlignmentsName(L"Ring");
    Write("other.xml", Design("RoadDesigner 7"));
    const FileListIteratorC oList(Info::eLocalMemory);
    // The one row proves that other.xml was listed; without it the checks below would pass even if
    // no header had been read.
    ASSERT_EQ(1, oList.GetItemCount());
    EXPECT_EQ(StringC(L"Ring road"), poManager->GetProjectName());
    EXPECT_EQ(StringC(L"Kim"), poManager->GetAuthor());
    EXPECT_EQ(StringC(L"Ring"), poManager->GetAlignmentsName());
}
} // namespace
} // namespace AlidorTest
