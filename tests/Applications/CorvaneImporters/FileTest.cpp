/*
 * Checks path texts, UTF-8 encoding, and work on files and folders. The path and encoding tests
 * are tables of inputs and expected results walked by one loop, and they need no prepared folder.
 * FileTest gives each test an empty temporary folder and registers it as the device folder, and
 * DirectoryTest adds a small source tree to it. Results on disk are compared with what
 * std::filesystem, stat or a plain stream reports, so the tested functions do not vouch for
 * themselves.
 */
#include "IO_Directory.h"
#include "IO_File.h"
#include "IO_FileEntry.h"
#include "IO_Path.h"
#include "IO_Utf8.h"
#include "CPI/FileInfoC.h"
#include "IO/FileServices.h"
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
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
    // Only the last dot of the name ends the stem, so road.v2.xml gives road.v2. The dot in
    // /data/x.y/road belongs to a folder and cuts nothing, and a path ending in a separator has no
    // name at all.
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

TEST(PathTest, CombineLeavesOneSeparatorBetweenTheParts)
{
    struct CaseS
    {
        const wchar_t* pszFolder;
        const wchar_t* pszName;
        const wchar_t* pszPath;
    };
    const CaseS aCases[] = {
        {L"C:\\Data\\", L"\\\\road.xml", L"C:\\Data\\road.xml"},
        {L"A", L"b", L"A\\b"},
        {L"/data/", L"/b", L"/data/b"},
        {L"/data/Importer", L"CVI.txt", L"/data/Importer/CVI.txt"},
        {L"", L"b", L"b"},
        {L"A", L"", L"A"},
        {L"A\\\\", L"b", L"A\\\\b"},
    };
    for (const CaseS& oCase : aCases)
    {
        EXPECT_EQ(IO::Path::Combine(oCase.pszFolder, oCase.pszName), StringC(oCase.pszPath)) << oCase.pszFolder;
    }
}

TEST(PathTest, ExtensionAndFolderStopAtEitherSeparator)
{
    struct CaseS
    {
        const wchar_t* pszPath;
        const wchar_t* pszExtension;
        const wchar_t* pszWithDot;
        const wchar_t* pszFolder;
    };
    // The flag asks for the dot in front of the extension, but a name ending in a dot has none
    // either way. A name that begins with its only dot is all extension. The folder comes without
    // its last separator, and it is empty when the path has none.
    const CaseS aCases[] = {
        {L"C:\\x.y\\road", L"", L"", L"C:\\x.y"},
        {L"/data/x.y/road", L"", L"", L"/data/x.y"},
        {L"road.", L"", L"", L""},
        {L"A\\road.txt", L"txt", L".txt", L"A"},
        {L"a/b\\c.v2.XML", L"XML", L".XML", L"a/b"},
        {L".hidden", L"hidden", L".hidden", L""},
        {L"road.xml", L"xml", L".xml", L""},
    };
    for (const CaseS& oCase : aCases)
    {
        EXPECT_EQ(IO::Path::GetExtension(oCase.pszPath, false), StringC(oCase.pszExtension)) << oCase.pszPath;
        EXPECT_EQ(IO::Path::GetExtension(oCase.pszPath, true), StringC(oCase.pszWithDot)) << oCase.pszPath;
        EXPECT_EQ(IO::Path::GetDirectoryName(oCase.pszPath), StringC(oCase.pszFolder)) << oCase.pszPath;
    }
}

TEST(PathTest, RootLengthOfDrivesRootsAndShares)
{
    // A drive counts two characters, and three with a separator after it, so C:Data has 2 and
    // C:\Data has 3. A share is counted up to the end of its second name, without the separator
    // that follows: 2 + 6 + 1 + 5 = 14 for \\server\share.
    const std::pair<const wchar_t*, int> aCases[] = {
        {L"C:\\Data", 3}, {L"C:/", 3}, {L"C:Data", 2}, {L"C:", 2}, {L"\\Data", 1}, {L"/", 1},
        {L"\\\\", 2}, {L"\\\\server\\share\\file", 14}, {L"//server/share", 14}, {L"road.xml", 0}, {L"C", 0}, {L"", 0},
    };
    for (const auto& [pszPath, nLength] : aCases)
    {
        EXPECT_EQ(IO::Path::GetRootLength(pszPath), nLength) << pszPath;
    }
}

// What reaches the bytes is checked by a strict decoder that is not ours.
bool IsStrictUtf8(const std::string& strBytes)
{
    // The bytes travel in a file because a command line could not carry all of them unchanged. The
    // process number in the name keeps test runs side by side apart.
    const std::string strPath = std::filesystem::temp_directory_path() / ("utf8-" + std::to_string(::getpid()));
    std::ofstream(strPath, std::ios::binary) << strBytes;
    const std::string strCommand = "/usr/bin/python3 -c \"import sys; open(sys.argv[1], 'rb').read().decode('utf-8', 'strict')\" '" +
                                   strPath + "' 2>/dev/null";
    // The decoder ends with zero only if no byte sequence was refused. A missing python3 also
    // counts as not strict, since its error text is discarded.
    const bool bStrict = std::system(strCommand.c_str()) == 0;
    std::filesystem::remove(strPath);
    return bStrict;
}

TEST(Utf8Test, UnitsEncodeUntilTheDestinationIsFull)
{
    // A, e acute, euro, G clef as a surrogate pair, a lone high surrogate.
    const wchar_t aSource[] = {L'A', 0xE9, 0x20AC, 0xD834, 0xDD1E, 0xD800};
    struct CaseS
    {
        int nLastSource;
        int nLastDestination;
        int nResult;
        std::string strBytes;
    };
    // Both limits are the last usable index, not a length, so -1 means empty. The result is the
    // index of the last unit encoded. With limit 5 the first three characters fill 1 + 2 + 3 = 6
    // bytes exactly and the result is 2. With limit 7 two bytes remain, too few for the four of
    // the pair: the result is -1, and the whole characters before it stay written. The lone
    // surrogate becomes the replacement character EF BF BD.
    const CaseS aCases[] = {
        {5, 63, 5, "A\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E\xEF\xBF\xBD"},
        {4, 9, 4, "A\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E"},
        {4, 5, 2, "A\xC3\xA9\xE2\x82\xAC"},
        {4, 7, -1, "A\xC3\xA9\xE2\x82\xAC"},
        {1, 1, -1, "A"},
        {1, -1, -1, ""},
        {-1, 9, -1, ""},
    };
    for (const CaseS& oCase : aCases)
    {
        // Zeroed for each case, so the comparison as a text ends behind the last byte written and
        // sees nothing of the case before.
        char aDestination[64] = {};
        const int nResult = IO::EncodeUtf8Units(aSource, oCase.nLastSource, aDestination, oCase.nLastDestination);
        EXPECT_EQ(nResult, oCase.nResult) << oCase.nLastSource << " " << oCase.nLastDestination;
        EXPECT_EQ(std::string(aDestination), oCase.strBytes) << oCase.nLastSource << " " << oCase.nLastDestination;
    }
    char aDestination[64] = {};
    IO::EncodeUtf8Units(aSource, 5, aDestination, 63);
    EXPECT_TRUE(IsStrictUtf8(aDestination));
}

// Owns one temporary folder per test and names it to the IO functions as the only device folder.
// That setting outlives a test, so TearDown clears it before the folder goes.
class FileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oFolder = std::filesystem::temp_directory_path() / ("io-file-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oFolder);
        std::filesystem::create_directories(m_oFolder);
        IO::SetDeviceFolders({m_oFolder.string()});
    }
    void TearDown() override
    {
        IO::SetDeviceFolders({});
        std::filesystem::remove_all(m_oFolder);
    }
    StringC PathOf(const std::string& strName) const { return StringC::FromUtf8((m_oFolder / strName).string()); }
    std::string Read(const std::string& strName) const
    {
        // A missing file reads as an empty text, so a comparison with "" does not prove that the
        // file exists.
        std::ifstream oIn(m_oFolder / strName);
        return std::string(std::istreambuf_iterator<char>(oIn), {});
    }
    std::filesystem::path m_oFolder;
};

TEST_F(FileTest, DeleteIsTrueForNothingToDelete)
{
    // The result tells whether nothing is left to delete, not whether something was deleted. An
    // empty path therefore counts as success.
    EXPECT_TRUE(IO::File::Delete(StringC()));
    EXPECT_TRUE(IO::File::Delete(PathOf("missing")));
    std::ofstream(m_oFolder / "a") << "a";
    EXPECT_TRUE(IO::File::Delete(PathOf("a")));
    EXPECT_FALSE(std::filesystem::exists(m_oFolder / "a"));
    std::filesystem::create_directory(m_oFolder / "d");
    // A folder is refused even when it is empty; those go through IO::Directory.
    EXPECT_FALSE(IO::File::Delete(PathOf("d")));
}

TEST_F(FileTest, CopyOverwritesOnlyWhenAsked)
{
    std::ofstream(m_oFolder / "src") << "new";
    std::ofstream(m_oFolder / "dst") << "old";
    // Without the overwrite flag an existing target is a failure, and its content is untouched.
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

TEST_F(FileTest, AFailedCopyLeavesTheFileItWasToReplace)
{
    std::filesystem::create_directory(m_oFolder / "folder");
    std::ofstream(m_oFolder / "dst") << "old";
    EXPECT_FALSE(IO::File::Copy(PathOf("folder"), PathOf("dst"), true));
    EXPECT_EQ(Read("dst"), "old");
    std::ofstream(m_oFolder / "src") << "new";
    std::filesystem::create_directory(m_oFolder / "in the way");
    EXPECT_FALSE(IO::File::Copy(PathOf("src"), PathOf("in the way"), true));
    EXPECT_TRUE(std::filesystem::is_directory(m_oFolder / "in the way"));
    // The four entries are folder, dst, src and "in the way". A fifth would be a partial or
    // temporary file left behind by one of the failed copies.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_oFolder), {}), 4);
}

TEST_F(FileTest, CreateMakesOrEmptiesAFile)
{
    EXPECT_FALSE(IO::File::Create(StringC()));
    EXPECT_TRUE(IO::File::Create(PathOf("new file.txt")));
    EXPECT_EQ(std::filesystem::file_size(m_oFolder / "new file.txt"), 0u);
    std::ofstream(m_oFolder / "Full.TXT") << "content";
    // An existing file is cut to zero length and still counts as created.
    EXPECT_TRUE(IO::File::Create(PathOf("Full.TXT")));
    EXPECT_EQ(Read("Full.TXT"), "");
    // The parent folder must exist; Create does not make it.
    EXPECT_FALSE(IO::File::Create(PathOf("missing/x.txt")));
    std::filesystem::create_directory(m_oFolder / "d");
    EXPECT_FALSE(IO::File::Create(PathOf("d")));
}

TEST_F(FileTest, FilesAndFoldersAreToldApart)
{
    std::ofstream(m_oFolder / "a.txt") << "a";
    std::filesystem::create_directory(m_oFolder / "Sub.Dir");
    CPI::FileInfoC oInfo;
    // File::Exists is also true for a folder. Only Directory::Exists tells the two apart, and its
    // second argument, which may be omitted, receives the entry's details.
    EXPECT_TRUE(IO::File::Exists(PathOf("Sub.Dir")));
    EXPECT_TRUE(IO::Directory::Exists(PathOf("Sub.Dir"), &oInfo));
    EXPECT_EQ(oInfo.GetName(), StringC(L"Sub.Dir"));
    EXPECT_FALSE(IO::Directory::Exists(PathOf("a.txt")));
    EXPECT_FALSE(IO::Directory::Exists(PathOf("missing")));
    EXPECT_FALSE(IO::Directory::Exists(StringC()));
    // The two parts make 401 characters, more than the classic path limit of 260, while each stays
    // below the 255 bytes a file name may have on common Linux file systems.
    const std::string strLong = std::string(200, 'L') + "/" + std::string(200, 'M');
    std::filesystem::create_directories(m_oFolder / strLong);
    EXPECT_TRUE(IO::Directory::Exists(PathOf(strLong)));
}

TEST_F(FileTest, EntryTimesAndSizesAreThePlatformsOnesFetchedOnce)
{
    struct CaseS
    {
        const char* pszName;
        size_t nSize;
    };
    const CaseS aCases[] = {{"empty.xml", 0}, {"Road Design.v2.XML", 999}, {"b.txt", 1500000}};
    for (const CaseS& oCase : aCases)
    {
        std::ofstream(m_oFolder / oCase.pszName, std::ios::binary) << std::string(oCase.nSize, 'x');
        struct stat oStat{};
        ASSERT_EQ(::stat((m_oFolder / oCase.pszName).c_str(), &oStat), 0);
        IO::FileEntry oEntry(PathOf(oCase.pszName));
        EXPECT_EQ(oEntry.GetName(), StringC::FromUtf8(oCase.pszName));
        EXPECT_EQ(oEntry.GetSize(), oCase.nSize);
        EXPECT_EQ(oEntry.GetLastWriteTime(), oStat.st_mtime);
        // The creation time is st_ctime, which on POSIX systems is the last change of the file's
        // status.
        EXPECT_EQ(oEntry.GetCreationTime(), oStat.st_ctime);
        // Kept until refreshed.
        std::ofstream(m_oFolder / oCase.pszName, std::ios::app) << "more";
        EXPECT_EQ(oEntry.GetSize(), oCase.nSize);
        EXPECT_TRUE(oEntry.Refresh());
        // The four added bytes appear only now: the file of 999 bytes still answered 999 before
        // Refresh and answers 1003 after it.
        EXPECT_EQ(oEntry.GetSize(), oCase.nSize + 4);
    }
    IO::FileEntry oMissing(PathOf("missing"));
    EXPECT_FALSE(oMissing.Refresh());
    // A file that is not there has size and times of zero, while the name comes from the path
    // alone. Only the result of Refresh tells it from an empty file.
    EXPECT_EQ(oMissing.GetSize(), 0u);
    EXPECT_EQ(oMissing.GetLastWriteTime(), 0);
    EXPECT_EQ(oMissing.GetCreationTime(), 0);
    EXPECT_EQ(oMissing.GetName(), StringC(L"missing"));
}

// The names below a folder as the operating system lists them.
std::set<std::string> Listing(const std::filesystem::path& oFolder)
{
    // Names are relative to the folder and include those of subfolders and those beginning with a
    // dot. The set removes any dependence on the order in which the system lists them.
    std::set<std::string> setNames;
    for (const auto& oEntry : std::filesystem::recursive_directory_iterator(oFolder))
    {
        setNames.insert(std::filesystem::relative(oEntry.path(), oFolder).generic_string());
    }
    return setNames;
}

// Adds a source folder with one example of each kind that copying and deleting treat differently:
// two names that differ in case and punctuation, an empty file, a name beginning with a dot, and a
// subfolder with a file in it.
class DirectoryTest : public FileTest
{
protected:
    void SetUp() override
    {
        FileTest::SetUp();
        std::filesystem::create_directories(m_oFolder / "src/Sub Folder");
        std::ofstream(m_oFolder / "src/Road A.xml") << "a";
        std::ofstream(m_oFolder / "src/road.a.XML") << "b";
        std::ofstream(m_oFolder / "src/empty") << "";
        std::ofstream(m_oFolder / "src/.hidden") << "h";
        std::ofstream(m_oFolder / "src/Sub Folder/inner.xml") << "i";
    }
};

TEST_F(DirectoryTest, CopyTakesTheFilesOfTheFolderOnly)
{
    EXPECT_TRUE(IO::Directory::Copy(PathOf("src"), PathOf("dst")));
    // The subfolder and .hidden are left out, and the copy still counts as complete.
    EXPECT_EQ(Listing(m_oFolder / "dst"), (std::set<std::string>{"Road A.xml", "empty", "road.a.XML"}));
    EXPECT_EQ(Read("dst/road.a.XML"), "b");
    // A file already there ends the copy; it keeps what it had.
    std::ofstream(m_oFolder / "dst/empty") << "kept";
    EXPECT_FALSE(IO::Directory::Copy(PathOf("src"), PathOf("dst")));
    EXPECT_EQ(Read("dst/empty"), "kept");
    EXPECT_FALSE(IO::Directory::Copy(PathOf("src/Road A.xml"), PathOf("other")));
    EXPECT_FALSE(IO::Directory::Copy(PathOf("missing"), PathOf("other")));
    // A source that is a file or is missing is refused before the target folder is made.
    EXPECT_FALSE(std::filesystem::exists(m_oFolder / "other"));
    std::filesystem::create_directory(m_oFolder / "void");
    EXPECT_TRUE(IO::Directory::Copy(PathOf("void"), PathOf("void copy")));
    EXPECT_TRUE(std::filesystem::is_directory(m_oFolder / "void copy"));
}

TEST_F(DirectoryTest, DeleteWithoutRecursionStopsAtASubFolder)
{
    EXPECT_FALSE(IO::Directory::Delete(StringC(), true));
    EXPECT_FALSE(IO::Directory::Delete(PathOf("src"), false));
    // The plain files were deleted before the subfolder stopped the call, so false does not mean
    // that nothing has changed.
    EXPECT_EQ(Listing(m_oFolder / "src"), (std::set<std::string>{".hidden", "Sub Folder", "Sub Folder/inner.xml"}));
    // Removed by other means, because Delete passes over names with a leading dot and the folder
    // could then not be removed.
    std::filesystem::remove(m_oFolder / "src/.hidden");
    EXPECT_TRUE(IO::Directory::Delete(PathOf("src"), true));
    EXPECT_FALSE(std::filesystem::exists(m_oFolder / "src"));
}

TEST_F(DirectoryTest, DeleteLeavesEntriesWhoseNamesBeginWithADot)
{
    // Everything else, the subfolder included, is deleted, but the folder still holds .hidden and
    // therefore stays, so the result is false.
    EXPECT_FALSE(IO::Directory::Delete(PathOf("src"), true));
    EXPECT_EQ(Listing(m_oFolder / "src"), (std::set<std::string>{".hidden"}));
    EXPECT_TRUE(IO::Directory::Create(PathOf("made")));
    // Unlike File::Create, a second call on the same name fails.
    EXPECT_FALSE(IO::Directory::Create(PathOf("made")));
    EXPECT_FALSE(IO::Directory::Create(StringC()));
    EXPECT_TRUE(IO::Directory::Remove(PathOf("made")));
    // Remove takes only an empty folder, and .hidden is still in this one.
    EXPECT_FALSE(IO::Directory::Remove(PathOf("src")));
    EXPECT_FALSE(IO::Directory::Remove(StringC()));
}
} // namespace
