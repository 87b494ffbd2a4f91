// The file list of a folder on a memory device and the row-data list it is built on.
#include "GtkTestSupport.h"

#include "GTK_FileListIterator.h"

#include <fstream>

namespace
{
namespace fs = std::filesystem;

// Gives each test a data folder of its own with the device folders below it. Tests write files
// there and compare what the list makes of them.
class FileListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = fs::temp_directory_path() / ("gtk-files-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_oDir);
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oDir.string()));
    }
    void TearDown() override { fs::remove_all(m_oDir); }
    // The content is nSize bytes long, so the size column can be checked against a known number.
    void Write(const std::string& strName, size_t nSize, const char* pszDevice = "SDCard")
    {
        fs::create_directories(m_oDir / pszDevice / "PWK");
        std::ofstream(m_oDir / pszDevice / "PWK" / strName, std::ios::binary) << std::string(nSize, 'x');
    }
    // Keeps the order of the list, so comparing the result checks the sorting as well.
    static std::vector<std::string> Names(const GTK::GtkFileListIteratorC& oList)
    {
        std::vector<std::string> vecNames;
        for (unsigned short i = 0; i < oList.GetItemCount(); ++i)
        {
            vecNames.push_back(oList.GetRowDataAt(i)->m_strName.ToUtf8());
        }
        return vecNames;
    }

    fs::path m_oDir;
};

TEST_F(FileListTest, RowsShowNameSizeDateAndTimeInNameOrder)
{
    struct CaseS
    {
        const char* pszFile;
        size_t nSize;
        const char* pszShown;
        const char* pszSize;
    };
    // The size is whole thousands of bytes plus one: 0 and 999 give 1 KB, 1000 and 1999 give 2 KB.
    // PWK is cut from the shown name in either case, while the one-letter B and the four-character
    // PWK8 stay. ROAD.PWK and Road.PWK need a file system that tells upper from lower case.
    const CaseS aCases[] = {{"ROAD.PWK", 0, "ROAD", "1 KB"},     {"b.pwk", 999, "b", "1 KB"},
                            {"Road.PWK", 1000, "Road", "2 KB"},  {"A.B", 1999, "A.B", "2 KB"},
                            {"ROAD.PWK8", 5, "ROAD.PWK8", "1 KB"}};
    for (const CaseS& oCase : aCases)
    {
        Write(oCase.pszFile, oCase.nSize);
    }
    // A folder with a matching name must not turn up as a row.
    fs::create_directories(m_oDir / "SDCard" / "PWK" / "FOLDER.PWK");
    GTK::GtkFileListIteratorC oList(ABL::AppSystemInfoC::eSDCard, StringC(L"PWK\\"), StringC(L""), StringC(L" "), false);
    // Sorted by character code: capitals come before small letters, so ROAD stands before Road and
    // b comes last.
    EXPECT_EQ((std::vector<std::string>{"A.B", "ROAD", "ROAD.PWK8", "Road", "b"}), Names(oList));
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszFile);
        // A successful search makes the row current, which is why GetRowData answers that row
        // next.
        ASSERT_TRUE(oList.SearchName(StringC::FromUtf8(oCase.pszShown), false));
        const GTK::GtkFileRowDataC* poRow = oList.GetRowData();
        EXPECT_EQ(oCase.pszSize, poRow->m_strSize.ToUtf8());
        EXPECT_EQ(oCase.pszFile, poRow->m_strFileName.ToUtf8());
        // Date and time depend on when the test runs, so only their lengths are checked.
        EXPECT_EQ(10U, poRow->m_strDate.Length());
        EXPECT_EQ(5U, poRow->m_strTime.Length());
    }
    // The filters: extension PWK and names ALN*, shown with their extensions.
    Write("ALN1.PWK", 1);
    Write("aln2.pwk", 1);
    // The dot and the blank around the extension are dropped, and case does not matter: both
    // ALN1.PWK and aln2.pwk are found.
    GTK::GtkFileListIteratorC oFiltered(ABL::AppSystemInfoC::eSDCard, StringC(L"PWK\\"), StringC(L".pwk "),
                                        StringC(L"ALN*"), true);
    EXPECT_EQ((std::vector<std::string>{"ALN1.PWK", "aln2.pwk"}), Names(oFiltered));
    // A device folder is made when missing; an empty folder gives no rows.
    GTK::GtkFileListIteratorC oEmpty(ABL::AppSystemInfoC::eUSB, StringC(L"PWK\\"), StringC(L"PWK"), StringC(), false);
    EXPECT_TRUE(oEmpty.IsEmpty());
    EXPECT_TRUE(fs::is_directory(m_oDir / "USB" / "PWK"));
    EXPECT_EQ(GTK::GtkFileListIteratorC::GetDeviceRoot(ABL::AppSystemInfoC::eUSB) + StringC(L"PWK\\"),
              oEmpty.GetFolderPath());
}

TEST_F(FileListTest, NavigationSearchAndDeletionKeepAValidCurrentRow)
{
    for (const char* pszName : {"B.PWK", "D.PWK", "F.PWK"})
    {
        Write(pszName, 1);
    }
    GTK::GtkFileListIteratorC oList(ABL::AppSystemInfoC::eSDCard, StringC(L"PWK\\"), StringC(L"PWK"), StringC(), false);
    ASSERT_EQ(3, oList.GetItemCount());
    EXPECT_TRUE(oList.IsAtFirst());
    EXPECT_FALSE(oList.Previous());
    // True goes to the last row, false to the first.
    oList.GoToEnd(true);
    EXPECT_TRUE(oList.IsAtLast());
    EXPECT_FALSE(oList.Next());
    EXPECT_EQ(2, oList.GetSelectedId());
    // Valid rows are 0 to 2. A number beyond them is refused and leaves the cursor where it was.
    EXPECT_FALSE(oList.SetSelectedId(3));
    EXPECT_EQ(2, oList.GetSelectedId());

    struct CaseS
    {
        const wchar_t* pszKey;
        bool bNearest;
        bool bFound;
        const wchar_t* pszCurrent;
    };
    // With bNearest the first name not below the key is taken: C leads to D. Z lies beyond the
    // last name and leads to the first row, still reported as found. An exact search that fails
    // leaves the cursor, so the last case relies on D having been set by the one before.
    const CaseS aCases[] = {{L"C", true, true, L"D"}, {L"Z", true, true, L"B"}, {L"D", false, true, L"D"},
                            {L"C", false, false, L"D"}};
    for (const CaseS& oCase : aCases)
    {
        EXPECT_EQ(oCase.bFound, oList.SearchName(StringC(oCase.pszKey), oCase.bNearest));
        EXPECT_EQ(StringC(oCase.pszCurrent), oList.GetElementStr());
    }
    // A new file keeps D current across a re-read; a file gone leaves the first current.
    Write("A.PWK", 1);
    // The current row is found again by its name and not by its number: D moves from row 1 to row
    // 2 when A comes in.
    oList.Refresh(true);
    EXPECT_EQ(StringC(L"D"), oList.GetElementStr());
    fs::remove(m_oDir / "SDCard" / "PWK" / "D.PWK");
    oList.Refresh(true);
    EXPECT_EQ(StringC(L"A"), oList.GetElementStr());

    // Deleting the last row makes the new last one current; the only row leaves index 0.
    oList.GoToEnd(true);
    EXPECT_TRUE(oList.DeleteSelected());
    EXPECT_EQ(StringC(L"B"), oList.GetElementStr());
    oList.GoToEnd(false);
    EXPECT_TRUE(oList.DeleteSelected());
    EXPECT_EQ(StringC(L"B"), oList.GetElementStr());
    EXPECT_TRUE(oList.DeleteSelected());
    EXPECT_TRUE(oList.IsEmpty());
    EXPECT_EQ(0, oList.GetSelectedId());
    EXPECT_EQ(StringC(), oList.GetElementStr());
    EXPECT_EQ(nullptr, oList.GetCurrentRowData());
    // Deleting in an empty list and adding a null row are both refused with false and raise one
    // assertion each.
    GtkTest::AssertionCounter oAssertions;
    EXPECT_FALSE(oList.DeleteSelected());
    EXPECT_FALSE(oList.AddRowData(nullptr));
    EXPECT_EQ(2U, oAssertions.Count());
    // Even a nearest search finds nothing when there is no row to fall back to.
    EXPECT_FALSE(oList.SearchName(StringC(L"B"), true));

    // Equal names keep the order they came in.
    auto* poFirst = new GTK::GtkFileRowDataC;
    poFirst->m_strName = StringC(L"B");
    auto* poSecond = new GTK::GtkFileRowDataC;
    poSecond->m_strName = StringC(L"B");
    oList.AddRowData(poFirst);
    oList.AddRowData(poSecond);
    EXPECT_TRUE(oList.SearchName(StringC(L"A"), true));
    // Compares pointers, as the two names are equal: the search must stop at the row added first.
    EXPECT_EQ(poFirst, oList.GetRowData());
}

TEST_F(FileListTest, FiltersAreCleanedAsTheyAreSet)
{
    GTK::GtkFileListIteratorC oList(ABL::AppSystemInfoC::eSDCard, StringC(L"PWK\\"), StringC(L"PWK"), StringC(), false);
    // Written after the list was made, so the files appear only with the next re-read.
    Write("ALNPWK.X", 1);
    Write("ALN1.PWK", 1);
    // "ALN*.PWK" loses its dot: the pattern ALN*PWK.* finds the first file only.
    oList.SetNameFilter(StringC(L"ALN*.PWK"), false);
    oList.SetExtension(StringC(L"\t"), true);
    // ALN1.PWK is left out because the pattern wants PWK in front of the dot.
    EXPECT_EQ((std::vector<std::string>{"ALNPWK.X"}), Names(oList)); // a one-letter extension stays
    oList.SetNameFilter(StringC(L"./\\"), false);
    oList.SetExtension(StringC(L"PWK"), true);
    EXPECT_TRUE(oList.IsEmpty()); // an empty pattern after the dots went
    oList.SetNameFilter(StringC(L""), true);
    EXPECT_EQ((std::vector<std::string>{"ALN1"}), Names(oList));
    // The files were written to the card alone, so the same filters find nothing on the local
    // memory.
    oList.SetMemoryDevice(ABL::AppSystemInfoC::eLocalMemory, true);
    EXPECT_TRUE(oList.IsEmpty());
    EXPECT_EQ(static_cast<unsigned long>(ABL::AppSystemInfoC::eLocalMemory), oList.GetMemoryDevice());
}
} // namespace
