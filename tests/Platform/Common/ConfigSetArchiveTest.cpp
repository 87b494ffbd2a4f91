/*
 * Checks the settings archive, a file of typed values written in order and replaced as a whole by
 * each store. The fixture gives each test its own settings folder, and WriteSample stores a known
 * record there for others to read, damage or replace. Reading is covered for wrong types, cut or
 * altered files and things that are not files. Storing is covered for competing processes,
 * leftover temporaries and failures. Settings folder and failure handler are static, so they apply
 * to all archives in the process.
 */
#include "Common/ConfigSetArchiveC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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
        // Only old contents are removed. The folder itself is not created, so a first store also
        // has to make it.
        std::filesystem::remove_all(m_folder);
        ConfigSetArchiveC::SetSettingsFolder(m_folder.string());
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // Readers must ask for the values in this same order and with the same types. The ASSERT
    // leaves only this function, so a test goes on even when the store failed.
    static void WriteSample(unsigned long ulVersion)
    {
        ConfigSetArchiveC archive(10040, 9, ConfigSetArchiveC::MODE_Write);
        archive.SetVersionNumber(ulVersion);
        archive.WriteShort(-3);
        archive.WriteBool(true);
        archive.WriteDouble(-1.23456789012345e300);
        archive.WriteString(StringC(L"Maske Süd"));
        // 70000 does not fit 16 bits, so a long stored as a short would show.
        archive.WriteLong(70000);
        ASSERT_TRUE(archive.Store());
    }

    std::filesystem::path m_folder;
};
} // namespace

TEST_F(ConfigSetArchiveTest, ValuesComeBackInOrderWithTheirVersion)
{
    WriteSample(4);
    // Without a mode the archive is opened for reading.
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
    // The first value was written as a short. Asking for a bool is refused without moving on, so
    // the right call still gets it.
    EXPECT_FALSE(archive.ReadBool(b));
    EXPECT_TRUE(archive.ReadShort(n));
    EXPECT_EQ(n, -3);
}

// A reader that does not know the set takes every value in its order, whatever its type;
// a value that claims more bytes than the record holds ends the walk.
TEST_F(ConfigSetArchiveTest, AnyValueComesBackInOrderAsWholeNumberDoubleOrText)
{
    {
        // The values sit near the limits of their types: 65535 would come back as -1 if read as a
        // signed short, and 4000000000 does not fit a signed 32-bit number.
        ConfigSetArchiveC archive(10090, 1, ConfigSetArchiveC::MODE_Write);
        archive.WriteShort(-3);
        archive.WriteUShort(65535);
        archive.WriteLong(-70000);
        archive.WriteULong(4000000000ul);
        archive.WriteUChar(200);
        archive.WriteBool(true);
        archive.WriteDouble(0.01);
        archive.WriteString(StringC(L"Vorta Süd"));
        ASSERT_TRUE(archive.Store());
    }
    ConfigSetArchiveC archive(10090, 1);
    std::vector<ConfigSetArchiveC::AnyValueT> vValues;
    ConfigSetArchiveC::AnyValueT value;
    while (archive.ReadAny(value))
    {
        vValues.push_back(value);
    }
    // All whole numbers, and the bool as 1, come back as the same 64-bit signed kind. Double and
    // text keep their own, and the comparison covers kind as well as value.
    const std::vector<ConfigSetArchiveC::AnyValueT> vExpected = {
        -3LL, 65535LL, -70000LL, 4000000000LL, 200LL, 1LL, 0.01, StringC(L"Vorta Süd")};
    EXPECT_EQ(vValues, vExpected);

    {
        ConfigSetArchiveC oCut(10090, 2, ConfigSetArchiveC::MODE_Write);
        oCut.WriteLong(7);
        oCut.WriteString(StringC(L"abcdef"));
        ASSERT_TRUE(oCut.Store());
    }
    // The text's byte count raised past the record's end; the checksum made to fit.
    const std::string strPath = ConfigSetArchiveC::GetArchivePath(10090, 2);
    std::vector<char> vFile;
    {
        std::ifstream f(strPath, std::ios::binary);
        vFile.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    // Puts 64 into a byte of the text's count, far more than the six letters stored.
    vFile[12 + 5 + 1] = 0x40;
    {
        // This is the common CRC-32, worked bit by bit over everything except the last four bytes,
        // which hold the checksum itself. Writing the test as i + 4 < size avoids a wrap below
        // zero for a very short file.
        uint32_t crc = 0xFFFFFFFFu;
        for (size_t i = 0; i + 4 < vFile.size(); ++i)
        {
            crc ^= static_cast<uint8_t>(vFile[i]);
            for (int k = 0; k < 8; ++k)
            {
                // The term in brackets is all ones when the lowest bit is set and zero otherwise,
                // so the polynomial is applied only when a one is shifted out.
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
            }
        }
        crc = ~crc;
        for (int i = 0; i < 4; ++i)
        {
            // The checksum is stored with its lowest byte first.
            vFile[vFile.size() - 4 + i] = static_cast<char>(crc >> (8 * i));
        }
        std::ofstream f(strPath, std::ios::binary | std::ios::trunc);
        f.write(vFile.data(), static_cast<std::streamsize>(vFile.size()));
    }
    ConfigSetArchiveC oDamaged(10090, 2);
    // The archive opens because the checksum fits again. The refusal below must therefore come
    // from the length check on the value itself.
    ASSERT_TRUE(oDamaged.IsOpen());
    EXPECT_TRUE(oDamaged.ReadAny(value));
    EXPECT_EQ(value, ConfigSetArchiveC::AnyValueT(7LL));
    EXPECT_FALSE(oDamaged.ReadAny(value)) << "a text longer than the record";
    EXPECT_EQ(value, ConfigSetArchiveC::AnyValueT(7LL)) << "a failed read leaves the value";
}

TEST_F(ConfigSetArchiveTest, MissingTruncatedOrDamagedArchiveDoesNotOpen)
{
    EXPECT_FALSE(ConfigSetArchiveC(10040, 9).IsOpen());
    WriteSample(4);
    const std::string strPath = ConfigSetArchiveC::GetArchivePath(10040, 9);
    const auto nSize = std::filesystem::file_size(strPath);

    // Three bytes fewer cut into the checksum at the end of the file.
    std::filesystem::resize_file(strPath, nSize - 3);
    EXPECT_FALSE(ConfigSetArchiveC(10040, 9).IsOpen());

    WriteSample(4);
    {
        // Opening for both reading and writing keeps the contents, so a single byte changes and
        // the file size stays as it was.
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
    // A folder with something in it stands where the file should be.
    std::filesystem::create_directories(strPath);
    std::ofstream(strPath + "/inside") << "x";
    EXPECT_FALSE(ConfigSetArchiveC(10040, 9).IsOpen());
    std::filesystem::remove_all(strPath);
    // A device can be opened but is no regular file and yields no bytes.
    std::filesystem::create_symlink("/dev/null", strPath);
    EXPECT_FALSE(ConfigSetArchiveC(10040, 9).IsOpen());
    std::filesystem::remove(strPath);
    // The link exists, but what it points to does not.
    std::filesystem::create_symlink(strPath + ".nowhere", strPath);
    EXPECT_FALSE(ConfigSetArchiveC(10040, 9).IsOpen());
    // A pipe without a writer is refused at once, for reading and for the temporary of a store.
    std::filesystem::remove(strPath);
    // An ordinary open of a pipe for reading waits until a writer appears, so a careless open
    // would hang the test instead of failing.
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
    // The size counts the terminating null, so 255 of the 300 characters fit. Cutting the text
    // does not count as a failed read.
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
    // Any other extension would be a temporary left behind by one of the two stores.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
    {
        EXPECT_EQ(entry.path().extension(), ".csa");
    }
    // Ids 9 and 90 share their first digit and must still lead to different files.
    EXPECT_NE(ConfigSetArchiveC::GetArchivePath(10040, 9), ConfigSetArchiveC::GetArchivePath(10040, 90));
}

namespace
{
// One writer's record: its mark in every value, long enough that two writers' stores overlap.
std::wstring RecordOf(wchar_t cWriter) { return std::wstring(20000, cWriter); }

// A child that stores its record a hundred times; its exit code counts the stores that failed.
pid_t StartWriter(wchar_t cWriter)
{
    const pid_t nChild = ::fork();
    if (nChild == 0)
    {
        // The child leaves through _exit, which runs neither the fixture's TearDown nor the test
        // framework's end, so it cannot delete the folder the others still use. A failed store may
        // be counted twice, by the handler and by the result. The parent only asks whether the
        // count is 0.
        int nFailed = 0;
        ConfigSetArchiveC::SetStoreFailureHandler([&nFailed](const std::string&, int) { ++nFailed; });
        for (int n = 0; n < 100; ++n)
        {
            ConfigSetArchiveC archive(10040, 26, ConfigSetArchiveC::MODE_Write);
            archive.SetVersionNumber(1);
            if (!archive.WriteString(StringC(RecordOf(cWriter).c_str())) || !archive.Store())
                ++nFailed;
        }
        ::_exit(nFailed);
    }
    return nChild;
}
} // namespace

// Two hosts on one data folder store the same settings: neither removes the other's temporary,
// every store succeeds, and a reader always finds one writer's whole record.
TEST_F(ConfigSetArchiveTest, TwoProcessesStoringOneArchiveEachStoreWhole)
{
    // Made before the fork, so both writers find the folder there.
    std::filesystem::create_directories(m_folder);
    const pid_t anWriters[] = {StartWriter(L'a'), StartWriter(L'b')};
    int nReads = 0;
    int nTorn = 0;
    for (bool bRunning = true; bRunning;)
    {
        bRunning = false;
        for (const pid_t nWriter : anWriters)
        {
            siginfo_t oInfo{};
            // WNOHANG returns at once, and si_pid stays 0 while the child is still running.
            // WNOWAIT leaves an ended child to be collected, so waitpid below can still fetch its
            // exit code.
            bRunning = bRunning || (::waitid(P_PID, static_cast<id_t>(nWriter), &oInfo, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                                    oInfo.si_pid == 0);
        }
        // Once there, the archive never goes again: a read that fails is a torn file.
        if (!std::filesystem::exists(ConfigSetArchiveC::GetArchivePath(10040, 26)))
            continue;
        ConfigSetArchiveC archive(10040, 26);
        StringC strRecord;
        ++nReads;
        // Each record is one letter repeated 20000 times, so a mix of two stores equals neither of
        // the two expected texts.
        if (!archive.IsValid() || !archive.ReadString(strRecord) ||
            (strRecord.GetWStr() != RecordOf(L'a') && strRecord.GetWStr() != RecordOf(L'b')))
            ++nTorn;
    }
    for (const pid_t nWriter : anWriters)
    {
        int nStatus = -1;
        ASSERT_EQ(nWriter, ::waitpid(nWriter, &nStatus, 0));
        // A child killed by a signal has no exit code, so a normal end is checked first.
        EXPECT_TRUE(WIFEXITED(nStatus));
        EXPECT_EQ(0, WEXITSTATUS(nStatus)) << "stores failed";
    }
    EXPECT_EQ(0, nTorn) << "of " << nReads << " reads";
    RecordProperty("reads", nReads);
    ConfigSetArchiveC archive(10040, 26);
    StringC strRecord;
    ASSERT_TRUE(archive.ReadString(strRecord));
    EXPECT_TRUE(strRecord.GetWStr() == RecordOf(L'a') || strRecord.GetWStr() == RecordOf(L'b'));
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        EXPECT_EQ(entry.path().extension(), ".csa") << entry.path();
}

// What a writer that died left goes with the next store; a live writer's stays.
TEST_F(ConfigSetArchiveTest, AStoreRemovesTheTemporariesOfWritersThatDiedOnly)
{
    const pid_t nGone = ::fork();
    if (nGone == 0)
        ::_exit(0);
    // Until it is waited for, an ended child still holds its process number. After this call nGone
    // names no running process.
    ASSERT_EQ(nGone, ::waitpid(nGone, nullptr, 0));
    WriteSample(1);
    const std::string strArchive = ConfigSetArchiveC::GetArchivePath(10040, 9);
    // One name has no process number and the other has that of the ended child. Both must go.
    const std::vector<std::string> vecStale = {strArchive + ".part", strArchive + "." + std::to_string(nGone) + "-0.part"};
    // These must stay: process 1 is alive for as long as the system runs, the second name lacks
    // the part after the number, and x is no process number.
    const std::vector<std::string> vecKept = {strArchive + ".1-0.part", strArchive + "." + std::to_string(nGone) + ".part",
                                              strArchive + ".x-0.part"};
    for (const std::string& strFile : vecStale)
        std::ofstream(strFile) << "stale";
    for (const std::string& strFile : vecKept)
        std::ofstream(strFile) << "live or foreign";
    WriteSample(2);
    for (const std::string& strFile : vecStale)
        EXPECT_FALSE(std::filesystem::exists(strFile)) << strFile;
    for (const std::string& strFile : vecKept)
        EXPECT_TRUE(std::filesystem::exists(strFile)) << strFile;
}

// A store the medium refuses tells the handler why, with the archive's path.
TEST_F(ConfigSetArchiveTest, AFailedStoreTellsItsCause)
{
    std::filesystem::create_directories(m_folder);
    // A folder in the archive's place: nothing can replace it.
    std::filesystem::create_directories(ConfigSetArchiveC::GetArchivePath(10040, 19));
    std::vector<std::pair<std::string, int>> vecTold;
    // The handler is static and writes into a local vector, so it is taken off again before the
    // test ends.
    ConfigSetArchiveC::SetStoreFailureHandler(
        [&vecTold](const std::string& strPath, int nError) { vecTold.emplace_back(strPath, nError); });
    ConfigSetArchiveC archive(10040, 19, ConfigSetArchiveC::MODE_Write);
    archive.WriteBool(true);
    EXPECT_FALSE(archive.Store());
    ASSERT_EQ(1U, vecTold.size());
    EXPECT_EQ(ConfigSetArchiveC::GetArchivePath(10040, 19), vecTold[0].first);
    EXPECT_NE(0, vecTold[0].second);
    // The same cause again is not told twice in a row; after a store that succeeded it is.
    EXPECT_FALSE(archive.Store());
    EXPECT_EQ(1U, vecTold.size());
    // This stores a different archive, 9 instead of 19. Its success is enough for the next failure
    // of 19 to be told again, which brings the count to 2.
    WriteSample(1);
    EXPECT_FALSE(archive.Store());
    ConfigSetArchiveC::SetStoreFailureHandler(nullptr);
    EXPECT_EQ(2U, vecTold.size());
}
