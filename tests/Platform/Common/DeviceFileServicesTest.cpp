// The one file helper: the host-path operations and what each answers for files that are
// there, missing, in the way or out of reach; the services of the memory devices, confined
// to the device folders; searches of files without regard to case.
#include "IO/FileFindC.h"
#include "IO/FileServices.h"
#include "IO/WholeFileWriter.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// Each test works in its own folder tree with three folders: SDCard and LocalMemory are registered
// as device folders, Elsewhere is not. The same tree thus offers paths the device services accept
// and paths they must refuse.
class DeviceFileServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id separates runs that go on at the same time, the test name separates the
        // tests of one run.
        m_oDir = fs::temp_directory_path() / ("io-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers under the same name must go first, because several tests count the entries of
        // a folder.
        fs::remove_all(m_oDir);
        fs::create_directories(m_oDir / "SDCard");
        fs::create_directories(m_oDir / "LocalMemory");
        fs::create_directories(m_oDir / "Elsewhere");
        IO::SetDeviceFolders({(m_oDir / "SDCard").string(), (m_oDir / "LocalMemory").string()});
    }
    void TearDown() override
    {
        // A test may end with LocalMemory read-only, and remove_all could then not delete the
        // files in it.
        fs::permissions(m_oDir / "LocalMemory", fs::perms::owner_all, fs::perm_options::add);
        // The device folders are not held by the fixture, so they would outlast this test if they
        // were not cleared here.
        IO::SetDeviceFolders({});
        fs::remove_all(m_oDir);
    }
    // The path is joined but not normalised, so a backslash or a wildcard in strRelative arrives
    // unchanged. An absolute strRelative would replace m_oDir altogether. Path gives the StringC
    // form of the device services, Native the UTF-8 string of the host-path operations.
    StringC Path(const std::string& strRelative) const { return StringC::FromUtf8((m_oDir / strRelative).string()); }
    std::string Native(const std::string& strRelative) const { return (m_oDir / strRelative).string(); }
    void Write(const std::string& strRelative, const std::string& strContent) const
    {
        // Missing parents are made on the way, which the tests also use to put a folder where a
        // file is expected: writing "Elsewhere/to/ROAD.xml/keep" makes ROAD.xml a folder.
        fs::create_directories((m_oDir / strRelative).parent_path());
        std::ofstream(m_oDir / strRelative, std::ios::binary) << strContent;
    }
    std::string Read(const std::string& strRelative) const
    {
        // A file that cannot be opened reads as an empty string, so an expected content other than
        // "" also proves that the file is there.
        std::ifstream oFile(m_oDir / strRelative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(oFile), {});
    }
    size_t EntriesIn(const std::string& strRelative) const
    {
        size_t nEntries = 0;
        // Files and folders directly inside count alike, hidden ones included, so a forgotten
        // temporary file shows up whatever its name. A missing folder throws.
        for ([[maybe_unused]] const auto& oEntry : fs::directory_iterator(m_oDir / strRelative))
        {
            ++nEntries;
        }
        return nEntries;
    }

    fs::path m_oDir;
};

TEST_F(DeviceFileServicesTest, PathsOutsideTheDevicesAreRefused)
{
    // The file has to exist, or its survival at the end of the test would prove nothing.
    Write("outside.txt", "x");
    const std::string strRoot = (m_oDir / "SDCard").string();
    // The second and third path begin with the text of a device folder and still lead out of it:
    // ".../SDCard/../outside.txt" is ".../outside.txt". Comparing only the beginning of the path
    // would let them pass. An absolute, a relative and an empty path follow.
    const StringC aRefused[] = {Path("outside.txt"), StringC::FromUtf8(strRoot + "/../outside.txt"),
                                StringC::FromUtf8(strRoot + "\\..\\outside.txt"), StringC(L"/etc/passwd"),
                                StringC(L"relative.txt"), StringC()};
    for (const StringC& strPath : aRefused)
    {
        SCOPED_TRACE(strPath.ToUtf8());
        EXPECT_EQ(IO::IO_Refused, IO::DeleteFile(strPath));
        EXPECT_EQ(IO::IO_Refused, IO::CreateDirectory(strPath));
        // SDCard/a does not exist, yet the answer is IO_Refused and not IO_NotFound: a target
        // outside the devices outweighs a missing source.
        EXPECT_EQ(IO::IO_Refused, IO::CopyFile(Path("SDCard/a"), strPath));
    }
    EXPECT_TRUE(fs::exists(m_oDir / "outside.txt"));
    // The backslashes of the controller's paths become the host's separator.
    EXPECT_EQ(IO::IO_Ok, IO::CreateDirectory(StringC::FromUtf8(strRoot + "\\PWK\\SUB\\")));
    // PWK was missing as well, so one call makes both levels, and the separator at the end does no
    // harm.
    EXPECT_TRUE(fs::is_directory(m_oDir / "SDCard" / "PWK" / "SUB"));
}

TEST_F(DeviceFileServicesTest, CopiesReplaceTheirTargetOnlyWhole)
{
    Write("SDCard/ROAD.ALN", "new");
    Write("LocalMemory/ROAD.ALN", "old");
    // The device copy is called without a replace flag and overwrites an existing target.
    EXPECT_EQ(IO::IO_Ok, IO::CopyFile(Path("SDCard/ROAD.ALN"), Path("LocalMemory/ROAD.ALN")));
    EXPECT_EQ("new", Read("LocalMemory/ROAD.ALN"));
    EXPECT_EQ(IO::IO_NotFound, IO::CopyFile(Path("SDCard/NONE.ALN"), Path("LocalMemory/ROAD.ALN")));
    EXPECT_EQ("new", Read("LocalMemory/ROAD.ALN"));
    // Permission bits do not stop the superuser, so this part would fail for that user.
    if (::geteuid() != 0)
    {
        Write("SDCard/ROAD.ALN", "newer");
        // The folder loses its write right, the file in it keeps its own. A copy that wrote
        // straight into the old file would succeed here and leave "newer"; one that needs a new
        // entry in the folder fails and leaves "new". TearDown gives the right back.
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
    // Only ROAD.ALN may remain, after one copy that succeeded and the ones that failed.
    EXPECT_EQ(1U, nFiles);
    EXPECT_EQ(IO::IO_Ok, IO::DeleteFile(Path("SDCard/ROAD.ALN")));
    EXPECT_EQ(IO::IO_NotFound, IO::DeleteFile(Path("SDCard/ROAD.ALN")));
    fs::create_directories(m_oDir / "SDCard" / "FOLDER");
    // A folder is no file to delete, so the answer is the same as for a missing name.
    EXPECT_EQ(IO::IO_NotFound, IO::DeleteFile(Path("SDCard/FOLDER")));
}

TEST_F(DeviceFileServicesTest, MovesReplaceOnlyWhenAskedAndLeaveTheTargetOnFailure)
{
    Write("SDCard/ROAD.xml.new", "new");
    Write("SDCard/ROAD.xml", "old");
    // The device service reports the existing target as IO_Failed, where IO::Native::MoveFile
    // answers IO_Exists.
    EXPECT_EQ(IO::IO_Failed, IO::MoveFile(Path("SDCard/ROAD.xml.new"), Path("SDCard/ROAD.xml"), false));
    EXPECT_EQ("old", Read("SDCard/ROAD.xml"));
    EXPECT_EQ(IO::IO_Ok, IO::MoveFile(Path("SDCard/ROAD.xml.new"), Path("SDCard/ROAD.xml"), true));
    EXPECT_EQ("new", Read("SDCard/ROAD.xml"));
    EXPECT_FALSE(fs::exists(m_oDir / "SDCard" / "ROAD.xml.new"));
    // The source went away with the successful move, so the same call now finds nothing to move.
    EXPECT_EQ(IO::IO_NotFound, IO::MoveFile(Path("SDCard/ROAD.xml.new"), Path("SDCard/ROAD.xml"), true));
    // A refused move must leave its source in place, which the read below confirms.
    EXPECT_EQ(IO::IO_Refused, IO::MoveFile(Path("SDCard/ROAD.xml"), StringC(L"/tmp/outside.xml"), true));
    EXPECT_EQ("new", Read("SDCard/ROAD.xml"));
}

TEST_F(DeviceFileServicesTest, SearchesListFilesOnlyWithoutRegardToCase)
{
    // This folder's name fits the pattern ALN*.PWK, so it would be listed if the search did not
    // pass over folders.
    fs::create_directories(m_oDir / "SDCard" / "PWK" / "ALN.DIR.pwk");
    // Two of the four names fit the pattern: PRF1.PWK fails at its beginning and ALN3.txt at its
    // extension.
    for (const char* pszName : {"aln1.pwk", "ALN2.PWK", "PRF1.PWK", "ALN3.txt"})
    {
        Write(std::string("SDCard/PWK/") + pszName, std::string(1500, 'x'));
    }
    IO::FileFindC oFind;
    CPI::FileInfoC oEntry;
    std::vector<std::string> vecNames;
    // FindFirst already delivers the first entry, and 0 means that oEntry was filled. The body
    // therefore runs before the first FindNext.
    for (int nResult = oFind.FindFirst(Path("SDCard\\PWK\\ALN*.PWK"), oEntry); nResult == 0;
         nResult = oFind.FindNext(oEntry))
    {
        vecNames.push_back(oEntry.GetName().ToUtf8());
        EXPECT_EQ(1500U, oEntry.GetSize());
        EXPECT_GT(oEntry.GetLastWriteTime(), 0);
    }
    // Comparing vectors fixes the order too. "ALN2.PWK" comes before "aln1.pwk" because capital
    // letters have the lower character codes; an order without regard to case would turn the two
    // round.
    EXPECT_EQ((std::vector<std::string>{"ALN2.PWK", "aln1.pwk"}), vecNames);
    EXPECT_NE(0, oFind.FindFirst(Path("SDCard/NONE/*.*"), oEntry));
    // The root of the test tree lies above the device folders and holds nothing but folders, so no
    // file can be found.
    EXPECT_NE(0, oFind.FindFirst(Path("*.*"), oEntry));
}

TEST_F(DeviceFileServicesTest, CopiesAndMovesKeepTheTargetUnlessTheyComplete)
{
    // Each row runs twice, once as a copy and once as a move, with an expected result for each.
    struct CaseS
    {
        const char* pszName;
        const char* pszSource; // a file "new", a folder when it ends with '/', else missing
        bool bReplace;
        bool bReadOnlyTarget;
        int nCopy;
        int nMove;
        const char* pszTarget; // the target's content afterwards
    };
    // In all rows the target begins as "old", so only the first row, where the operation
    // completes, may end with "new".
    const CaseS aCases[] = {
        {"replaced", "src", true, false, IO::IO_Ok, IO::IO_Ok, "new"},
        {"kept without replace", "src", false, false, IO::IO_Exists, IO::IO_Exists, "old"},
        {"missing source", nullptr, true, false, IO::IO_NotFound, IO::IO_NotFound, "old"},
        {"source a folder", "src/", true, false, IO::IO_NotFound, IO::IO_NotFound, "old"},
        {"target folder read-only", "src", true, true, IO::IO_Failed, IO::IO_Failed, "old"},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        if (oCase.bReadOnlyTarget && ::geteuid() == 0)
        {
            continue;
        }
        for (const bool bMove : {false, true})
        {
            // Every pass starts afresh, because a move uses up its source and a successful pass
            // changes the target.
            fs::remove_all(m_oDir / "Elsewhere");
            fs::create_directories(m_oDir / "Elsewhere" / "to");
            // The ending slash only selects what is created. The operation is given the path
            // "Elsewhere/src" in every row, be it a file, a folder or nothing at all.
            if (oCase.pszSource != nullptr && std::string(oCase.pszSource).ends_with('/'))
            {
                fs::create_directories(m_oDir / "Elsewhere" / oCase.pszSource);
            }
            else if (oCase.pszSource != nullptr)
            {
                Write(std::string("Elsewhere/") + oCase.pszSource, "new");
            }
            Write("Elsewhere/to/ROAD.xml", "old");
            if (oCase.bReadOnlyTarget)
            {
                // Only the target's folder becomes read-only. The source's folder stays writable,
                // so a move could still delete its source if it did not heed the failure at the
                // target.
                fs::permissions(m_oDir / "Elsewhere" / "to", fs::perms::owner_write, fs::perm_options::remove);
            }
            const std::string strSource = Native("Elsewhere/src");
            const std::string strTarget = Native("Elsewhere/to/ROAD.xml");
            const int nResult = bMove ? IO::Native::MoveFile(strSource, strTarget, oCase.bReplace)
                                      : IO::Native::CopyFile(strSource, strTarget, oCase.bReplace);
            EXPECT_EQ(bMove ? oCase.nMove : oCase.nCopy, nResult) << (bMove ? "move" : "copy");
            EXPECT_EQ(oCase.pszTarget, Read("Elsewhere/to/ROAD.xml")) << (bMove ? "move" : "copy");
            // No temporary file is left beside the target.
            EXPECT_EQ(1U, EntriesIn("Elsewhere/to")) << (bMove ? "move" : "copy");
            // Without the write right the remove_all of the next pass could not empty this folder.
            fs::permissions(m_oDir / "Elsewhere" / "to", fs::perms::owner_all, fs::perm_options::add);
        }
    }
}

// Failures that hold for a privileged user too, whom no read-only folder stops.
TEST_F(DeviceFileServicesTest, CopiesAndMovesThatCannotCompleteLeaveTheTargetAndNoTemporary)
{
    Write("Elsewhere/src", "new");
    // Without the replace flag a copy still succeeds as long as the target does not exist. This
    // copy later serves as the old target for the write that runs out of space.
    EXPECT_EQ(IO::IO_Ok, IO::Native::CopyFile(Native("Elsewhere/src"), Native("Elsewhere/copy"), false));
    EXPECT_EQ("new", Read("Elsewhere/copy"));
    // A copy does not make the missing folder of its target, and the replace flag does not change
    // that.
    EXPECT_EQ(IO::IO_Failed, IO::Native::CopyFile(Native("Elsewhere/src"), Native("Elsewhere/none/copy"), true));
    EXPECT_FALSE(fs::exists(m_oDir / "Elsewhere" / "none"));
    // ROAD.xml becomes a folder with a file in it. No file can be renamed over that, whatever
    // rights the user has.
    Write("Elsewhere/to/ROAD.xml/keep", "old");
    for (const bool bMove : {false, true})
    {
        const std::string strTarget = Native("Elsewhere/to/ROAD.xml");
        EXPECT_EQ(IO::IO_Failed, bMove ? IO::Native::MoveFile(Native("Elsewhere/src"), strTarget, true)
                                       : IO::Native::CopyFile(Native("Elsewhere/src"), strTarget, true));
        EXPECT_EQ("old", Read("Elsewhere/to/ROAD.xml/keep"));
        EXPECT_EQ(1U, EntriesIn("Elsewhere/to"));
        // The failed move must not have removed the source, and the copy pass ran before it on the
        // same file.
        EXPECT_EQ("new", Read("Elsewhere/src"));
    }
    // A medium that fills up while the copy is written.
    Write("Elsewhere/big", std::string(200000, 'b'));
    rlimit oLimit{};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &oLimit));
    // Only the soft limit is lowered. An ordinary user could not raise a lowered hard limit again.
    // With 100000 bytes allowed, the copy of 200000 bytes breaks off half way.
    const rlimit oFull{100000, oLimit.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write returns an error that the copy can report.
    const auto fnOld = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &oFull));
    const int nCopied = IO::Native::CopyFile(Native("Elsewhere/big"), Native("Elsewhere/copy"), true);
    // The limit holds for the whole process, so it is lifted before any result is checked; a
    // failure report written to a file could otherwise hit it too.
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &oLimit));
    std::signal(SIGXFSZ, fnOld);
    EXPECT_EQ(IO::IO_Failed, nCopied);
    EXPECT_EQ("new", Read("Elsewhere/copy"));
    EXPECT_EQ(4U, EntriesIn("Elsewhere")) << "src, copy, to and big, no temporary";
}

TEST_F(DeviceFileServicesTest, ControllerPathsWithBackslashesAndNonAsciiNamesReachTheirFiles)
{
    const std::string strName = "Stra\xc3\x9f" "e Nord \xc3\xa9t\xc3\xa9.xml";
    EXPECT_EQ(Native("Elsewhere") + "/A/b.xml", IO::ToNativePath(StringC::FromUtf8(Native("Elsewhere") + "\\A\\b.xml")));
    const StringC strFolder = StringC::FromUtf8(Native("Elsewhere") + "\\\xc3\x84mter\\");
    // The path ends with a separator once it is converted, and CreateFolders has to accept that.
    EXPECT_EQ(IO::IO_Ok, IO::Native::CreateFolders(IO::ToNativePath(strFolder)));
    Write("Elsewhere/src", "new");
    // The separator at the end of strFolder is what allows the name to be appended directly.
    const std::string strTarget = IO::ToNativePath(strFolder + StringC::FromUtf8(strName));
    EXPECT_EQ(IO::IO_Ok, IO::Native::CopyFile(Native("Elsewhere/src"), strTarget, false));
    EXPECT_EQ("new", Read("Elsewhere/\xc3\x84mter/" + strName));
    EXPECT_EQ(3U, IO::Native::FileSize(strTarget));
    EXPECT_EQ(IO::IO_Ok, IO::Native::MoveFile(strTarget, strTarget + ".bak", false));
    EXPECT_EQ(IO::IO_Ok, IO::Native::RemoveFile(strTarget + ".bak"));
    // The folder can go only because its one file was moved to ".bak" and then removed; a folder
    // with content is not deleted.
    EXPECT_EQ(IO::IO_Ok, IO::Native::RemoveFolder(IO::ToNativePath(strFolder)));
}

TEST_F(DeviceFileServicesTest, FoldersAndFilesAnswerWhatTheyFound)
{
    using IO::Native::CopyFile;
    using IO::Native::CreateFolder;
    using IO::Native::RemoveFile;
    using IO::Native::RemoveFolder;
    EXPECT_EQ(IO::IO_Ok, CreateFolder(Native("d")));
    EXPECT_EQ(IO::IO_Exists, CreateFolder(Native("d")));
    // CreateFolder makes one level only, so a missing parent is an error here, unlike with
    // CreateFolders below.
    EXPECT_EQ(IO::IO_NotFound, CreateFolder(Native("none/d")));
    Write("d/f", "x");
    // A folder that is not empty is left alone, and the file in it is the source of the next
    // copies.
    EXPECT_EQ(IO::IO_Failed, RemoveFolder(Native("d")));
    EXPECT_EQ(IO::IO_Ok, CopyFile(Native("d/f"), Native("g"), false));
    EXPECT_EQ(IO::IO_Exists, CopyFile(Native("d/f"), Native("g"), false));
    EXPECT_EQ(IO::IO_NotFound, CopyFile(Native("none"), Native("h"), false));
    EXPECT_EQ(IO::IO_Ok, RemoveFile(Native("d/f")));
    EXPECT_EQ(IO::IO_NotFound, RemoveFile(Native("d/f")));
    // Each removal sees only its own kind: a folder is not found by RemoveFile, and further down
    // the file "g" is not found by RemoveFolder.
    EXPECT_EQ(IO::IO_NotFound, RemoveFile(Native("d")));
    EXPECT_TRUE(fs::is_directory(m_oDir / "d"));
    EXPECT_EQ(IO::IO_Ok, RemoveFolder(Native("d")));
    EXPECT_EQ(IO::IO_NotFound, RemoveFolder(Native("d")));
    EXPECT_EQ(IO::IO_NotFound, RemoveFolder(Native("g")));
    EXPECT_EQ("x", Read("g"));
    // Every missing folder on the way is made; a file in the way is not replaced.
    EXPECT_EQ(IO::IO_Ok, IO::Native::CreateFolders(Native("a/b/c")));
    // Folders that already exist count as success here, whereas CreateFolder answers IO_Exists.
    EXPECT_EQ(IO::IO_Ok, IO::Native::CreateFolders(Native("a/b/c")));
    EXPECT_EQ(IO::IO_Failed, IO::Native::CreateFolders(Native("g/c")));
    EXPECT_EQ("x", Read("g"));
}

TEST_F(DeviceFileServicesTest, FilesAreMadeEmptyMeasuredAndReadWhole)
{
    // The length has to be given, since a string built from the literal alone would end at the NUL
    // after 10 characters instead of 14.
    const std::string strBytes("CR\r\nLF\nNUL\0end", 14);
    Write("f", strBytes);
    EXPECT_EQ(14U, IO::Native::FileSize(Native("f")));
    // The old content shows that a read replaces the string and does not append to it.
    std::string strRead = "stale";
    EXPECT_TRUE(IO::Native::ReadWholeFile(Native("f"), strRead));
    EXPECT_EQ(strBytes, strRead);
    // Applied to an existing file, this cuts its 14 bytes down to none and still answers IO_Ok.
    EXPECT_EQ(IO::IO_Ok, IO::Native::CreateEmptyFile(Native("f")));
    EXPECT_EQ(0U, IO::Native::FileSize(Native("f")));
    EXPECT_TRUE(IO::Native::ReadWholeFile(Native("f"), strRead));
    EXPECT_EQ("", strRead);
    EXPECT_EQ(IO::IO_Failed, IO::Native::CreateEmptyFile(Native("none/f")));
    // A missing file measures 0 like an empty one, so the size alone does not tell the two apart.
    EXPECT_EQ(0U, IO::Native::FileSize(Native("none")));
    strRead = "stale";
    EXPECT_FALSE(IO::Native::ReadWholeFile(Native("none"), strRead));
    // A failed read clears the string, so a caller that ignores the result does not go on with old
    // content.
    EXPECT_EQ("", strRead);
    EXPECT_FALSE(IO::Native::ReadWholeFile(Native("SDCard"), strRead));
    // A pipe without a writer would hold a blocking read for ever.
    ASSERT_EQ(0, ::mkfifo(Native("pipe").c_str(), 0600));
    EXPECT_FALSE(IO::Native::ReadWholeFile(Native("pipe"), strRead));
}

TEST_F(DeviceFileServicesTest, TheDeviceServicesRefuseWhatTheHostPathOperationsReach)
{
    Write("SDCard/in", "in");
    Write("Elsewhere/out", "out");
    const std::string strRoot = Native("SDCard");
    struct CaseS
    {
        const char* pszName;
        std::function<int(const StringC&)> fnDevice;
    };
    const StringC strInside = Path("SDCard/in");
    // Each row puts the tested path in one role and gives the other role a valid file inside
    // SDCard, so a refusal can come only from the tested path. With the empty path the first row
    // asks for "/sub", which lies outside as well.
    const CaseS aCases[] = {
        {"create folder", [](const StringC& str) { return IO::CreateDirectory(str + StringC(L"/sub")); }},
        {"delete", [](const StringC& str) { return IO::DeleteFile(str); }},
        {"copy from", [&](const StringC& str) { return IO::CopyFile(str, strInside); }},
        {"copy to", [&](const StringC& str) { return IO::CopyFile(strInside, str); }},
        {"move from", [&](const StringC& str) { return IO::MoveFile(str, strInside, true); }},
        {"move to", [&](const StringC& str) { return IO::MoveFile(strInside, str, true); }},
    };
    const StringC aOutside[] = {Path("Elsewhere/out"), StringC::FromUtf8(strRoot + "\\..\\Elsewhere\\out"),
                                StringC::FromUtf8(strRoot + "/../Elsewhere/out"), StringC(L"out"), StringC()};
    for (const CaseS& oCase : aCases)
    {
        for (const StringC& strPath : aOutside)
        {
            SCOPED_TRACE(std::string(oCase.pszName) + " " + strPath.ToUtf8());
            EXPECT_EQ(IO::IO_Refused, oCase.fnDevice(strPath));
            // Both files are checked after every call, because a move or copy that got through
            // would change one of them and mislead the following cases.
            EXPECT_EQ("in", Read("SDCard/in"));
            EXPECT_EQ("out", Read("Elsewhere/out"));
            EXPECT_FALSE(fs::exists(m_oDir / "Elsewhere" / "out" / "sub"));
        }
    }
    // The host-path operations work on the very folder that was just refused. They come after the
    // loop because the second one removes the file the loop depends on.
    EXPECT_EQ(IO::IO_Ok, IO::Native::CopyFile(Native("SDCard/in"), Native("Elsewhere/copy"), false));
    EXPECT_EQ(IO::IO_Ok, IO::Native::RemoveFile(Native("Elsewhere/out")));
    // Inside, a target that was not to be replaced stays a failure to the device services.
    Write("SDCard/other", "other");
    EXPECT_EQ(IO::IO_Failed, IO::MoveFile(strInside, Path("SDCard/other"), false));
    // The copy replaces the file that the move had to leave, and the backslash path is accepted
    // since it stays inside the device folder.
    EXPECT_EQ(IO::IO_Ok, IO::CopyFile(strInside, StringC::FromUtf8(strRoot + "\\other")));
    EXPECT_EQ("in", Read("SDCard/other"));
}

// Whole-file writes: the target is the old file or the new one, nothing between, and nothing
// is left beside it.
TEST_F(DeviceFileServicesTest, WholeFileWritesReplaceTheTargetOnlyWhenComplete)
{
    // The explicit length of 21 keeps the NUL and what follows it. Together with the CR LF, the
    // single LF and the byte 0xff it shows that nothing is converted on the way to the file.
    const std::string strBytes("line 1\r\nline 2\n\0\xff end", 21);
    const auto fnWriteBytes = [&strBytes](std::ostream& oOut) {
        oOut.write(strBytes.data(), static_cast<std::streamsize>(strBytes.size()));
        // Formatted output through the same stream must follow the raw bytes as "1.5|42", with a
        // decimal point.
        oOut << 1.5 << '|' << 42;
        return true;
    };
    EXPECT_TRUE(IO::Native::WriteFileWhole(Native("Elsewhere/new.txt"), fnWriteBytes));
    EXPECT_EQ(strBytes + "1.5|42", Read("Elsewhere/new.txt"));
    // The old text has 34 characters and the new one 5, so a write over the old file without
    // shortening it would leave a visible rest.
    Write("Elsewhere/old.txt", "a longer old file than the new one");
    // What an interrupted write left beside it does not stand in the way.
    Write("Elsewhere/old.txt.part", "stale");
    EXPECT_TRUE(IO::Native::WriteFileWhole(Native("Elsewhere/old.txt"), [](std::ostream& oOut) {
        oOut << "short";
        return true;
    }));
    EXPECT_EQ("short", Read("Elsewhere/old.txt"));
    // By returning false the callback gives the write up, and the "half" already written must not
    // reach the target.
    EXPECT_FALSE(IO::Native::WriteFileWhole(Native("Elsewhere/old.txt"), [](std::ostream& oOut) {
        oOut << "half";
        return false;
    }));
    EXPECT_EQ("short", Read("Elsewhere/old.txt"));
    // A stream the callback failed without saying so fails the write too.
    EXPECT_FALSE(IO::Native::WriteFileWhole(Native("Elsewhere/old.txt"), [](std::ostream& oOut) {
        oOut << "half";
        oOut.setstate(std::ios::badbit);
        return true;
    }));
    EXPECT_EQ("short", Read("Elsewhere/old.txt"));
    // Only new.txt and old.txt remain, so the old ".part" file has gone as well.
    EXPECT_EQ(2U, EntriesIn("Elsewhere"));
}

TEST_F(DeviceFileServicesTest, WholeFileWritesThatCannotCompleteLeaveTheTargetAndNoTemporary)
{
    bool bCalled = false;
    const auto fnWrite = [&bCalled](std::ostream& oOut) {
        bCalled = true;
        oOut << "new";
        return true;
    };
    EXPECT_FALSE(IO::Native::WriteFileWhole(Native("Elsewhere/none/out.txt"), fnWrite));
    // The callback is not run when the file cannot be opened. This has to be checked before the
    // next calls, which share the flag.
    EXPECT_FALSE(bCalled);
    EXPECT_FALSE(fs::exists(m_oDir / "Elsewhere" / "none"));
    // A path that ends with a slash names no file to write.
    EXPECT_FALSE(IO::Native::WriteFileWhole(Native("Elsewhere") + "/", fnWrite));
    // A filled folder in place of the target makes the final replacement fail, after the new
    // content could be written.
    Write("Elsewhere/to/ROAD.xml/keep", "old");
    EXPECT_FALSE(IO::Native::WriteFileWhole(Native("Elsewhere/to/ROAD.xml"), fnWrite));
    EXPECT_EQ("old", Read("Elsewhere/to/ROAD.xml/keep"));
    EXPECT_EQ(1U, EntriesIn("Elsewhere/to"));
    EXPECT_EQ(1U, EntriesIn("Elsewhere"));
}

TEST_F(DeviceFileServicesTest, WholeFilesGetTheRightsOfANewFileAndNonAsciiNames)
{
    // A new file asks for the rights 0666, and the mask 027 takes away writing for the group and
    // everything for others: 0640, as checked below. A private temporary file that kept 0600 would
    // fail there.
    const mode_t nMask = ::umask(027);
    const std::string strName = "Stra\xc3\x9f" "e Nord \xc3\xa9t\xc3\xa9.xml";
    IO::WholeFileWriter oWriter(Native("Elsewhere/" + strName));
    // The answer is stored so that the process-wide mask is restored before an ASSERT can leave
    // the test.
    const bool bOpen = oWriter.IsOpen();
    ::umask(nMask);
    ASSERT_TRUE(bOpen);
    EXPECT_TRUE(oWriter.Write("<a/>", 4));
    // Until Commit the target's name does not exist, even though the bytes were accepted.
    EXPECT_FALSE(fs::exists(m_oDir / "Elsewhere" / strName));
    EXPECT_TRUE(oWriter.Commit());
    EXPECT_EQ("<a/>", Read("Elsewhere/" + strName));
    EXPECT_EQ(fs::perms(0640), fs::status(m_oDir / "Elsewhere" / strName).permissions());
    // A committed writer is finished: it takes no more bytes and cannot be committed again.
    EXPECT_FALSE(oWriter.Write("x", 1));
    EXPECT_FALSE(oWriter.Commit());
    {
        // This writer goes out of scope without a Commit, which discards "other" and leaves the
        // committed "<a/>" in place.
        IO::WholeFileWriter oAbandoned(Native("Elsewhere/" + strName));
        EXPECT_TRUE(oAbandoned.Write("other", 5));
    }
    // A C stream's writer may fail without the writer seeing it: a read of a stream open
    // only for writing is such a failure.
    {
        IO::WholeFileWriter oStreamed(Native("Elsewhere/" + strName));
        ASSERT_NE(nullptr, oStreamed.GetStream());
        std::fputs("other", oStreamed.GetStream());
        std::fgetc(oStreamed.GetStream());
        // The error mark of a C stream stays set until it is cleared, so Commit can still refuse
        // although the text itself was written.
        EXPECT_FALSE(oStreamed.Commit());
    }
    EXPECT_EQ("<a/>", Read("Elsewhere/" + strName));
    EXPECT_EQ(1U, EntriesIn("Elsewhere"));
}
} // namespace
