/*
 * Compares two readings of a job's header: DbHeaderPagesC::Read, which works on the file's pages,
 * and an SQL query through SQLite. Job files are made by the library or by raw SQL in Exec, so
 * that many layouts occur. When Read returns true, its values must equal the engine's; when it
 * returns false, the file is left to the engine and nothing is compared. The last two tests
 * overwrite chosen bytes of a good file and expect false.
 */
#include <sqlite3.h>
#include <filesystem>
#include <fstream>
#include "DbHeaderPagesC.h"
#include "JobFixture.h"
#include "ODM/DbJobC.h"

namespace
{
// Makes the file if it is missing and runs several statements in one go. The ASSERT is possible
// because the function returns void.
void Exec(const std::string& strPath, const std::string& strSql)
{
    sqlite3* poSql = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(strPath.c_str(), &poSql, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr));
    char* pszError = nullptr;
    // EXPECT instead of ASSERT, so that after a failed statement the message is still freed and
    // the connection closed.
    EXPECT_EQ(SQLITE_OK, sqlite3_exec(poSql, strSql.c_str(), nullptr, nullptr, &pszError)) << (pszError ? pszError : "");
    sqlite3_free(pszError);
    sqlite3_close(poSql);
}

// A job as another program writes it: the header table alone, after what strBefore sets.
const char* const s_pszHeader =
    "CREATE TABLE job_header(id INTEGER PRIMARY KEY CHECK(id = 1), name TEXT NOT NULL, creator TEXT NOT NULL,"
    " description TEXT NOT NULL, sub_kind INTEGER NOT NULL, created REAL NOT NULL, modified REAL NOT NULL,"
    " format INTEGER NOT NULL);";
// strBefore has to come first, because page size and encoding are fixed once the first table is
// written. strValues fills the five columns from creator to modified; id, name and format are set
// here.
std::string ForeignJob(const std::string& strBefore, const std::string& strValues)
{
    return strBefore + s_pszHeader + "INSERT INTO job_header VALUES(1, 'Other', " + strValues + ", 1);";
}
// The doubled quotes are SQL escapes, so the creator reads Fieldbook 'Ridge'. 46001 is written
// without a fraction: SQLite keeps such a number as an integer on disk even in a REAL column, so a
// reader of the pages must accept an integer as a time.
const char* const s_pszValues = "'Fieldbook ''Ridge''', 'm\xC3\xA4rz\tline', 7, 46000.25, 46001";
} // namespace

class HeaderPagesTest : public JobFixture
{
protected:
    // Must match the file name CreateJob gives a job, since tests create by name and then read by
    // this path.
    std::string Path(const char* pszName) const { return m_oConnection.GetPath() + "/" + pszName + ".tdb"; }

    // The header as the engine reads it.
    static ODM::JobInfoC EngineReading(const std::string& strPath)
    {
        ODM::JobInfoC oInfo;
        sqlite3* poSql = nullptr;
        EXPECT_EQ(SQLITE_OK, sqlite3_open_v2(strPath.c_str(), &poSql, SQLITE_OPEN_READONLY, nullptr));
        sqlite3_stmt* poStmt = nullptr;
        // Columns are asked for by name, so this reading holds wherever they stand in the table.
        sqlite3_prepare_v2(poSql, "SELECT creator, description, sub_kind, created, modified FROM job_header", -1,
                           &poStmt, nullptr);
        EXPECT_EQ(SQLITE_ROW, sqlite3_step(poStmt));
        // Copies the text at once, because SQLite's pointer is no longer valid after the statement
        // is finalized.
        const auto Text = [poStmt](int nColumn) {
            return StringC::FromUtf8(std::string(reinterpret_cast<const char*>(sqlite3_column_text(poStmt, nColumn)),
                                                 sqlite3_column_bytes(poStmt, nColumn)));
        };
        oInfo.SetCreator(Text(0));
        oInfo.SetDescription(Text(1));
        oInfo.SetSubKind(static_cast<short>(sqlite3_column_int64(poStmt, 2)));
        oInfo.SetCreationTime(sqlite3_column_double(poStmt, 3));
        oInfo.SetModificationTime(sqlite3_column_double(poStmt, 4));
        sqlite3_finalize(poStmt);
        sqlite3_close(poSql);
        return oInfo;
    }
};

// Every job file read from its pages reads as the engine reads it; a file laid out
// otherwise, long rows among them, is left to the engine.
TEST_F(HeaderPagesTest, AJobReadFromItsPagesReadsAsTheEngineReadsItAndOthersAreLeftToTheEngine)
{
    struct CaseS
    {
        const char* pszName;
        std::function<void(const std::string&)> fnMake;
        bool bPages;
    };
    // Takes a job name instead of a path, so the name must equal the case's pszName or the test
    // would look for another file.
    const auto Ours = [this](const wchar_t* pszName, const std::wstring& strDescription) {
        ODM::JobInfoC oInfo(pszName, ODM::DEV_LocalMemory);
        oInfo.SetCreator(StringC(L"Vorta"));
        oInfo.SetDescription(StringC(strDescription.c_str()));
        oInfo.SetSubKind(3);
        m_oConnection.CreateJob(oInfo);
    };
    // The inner function keeps its own copy of strBefore, because it runs long after the argument
    // is gone.
    const auto Foreign = [](const std::string& strBefore) {
        return [strBefore](const std::string& strPath) { Exec(strPath, ForeignJob(strBefore, s_pszValues)); };
    };
    // True marks layouts the page reader must handle itself, false those it must decline. In
    // RealKind 2.5 stays a real, and in TextTime 'soon' stays text, because SQLite column types
    // convert a value only where nothing is lost. Large is an edge of its own: 65536 does not fit
    // the two-byte page size field, and the format stores 1 for it.
    const CaseS aCases[] = {
        {"Made", [&](const std::string&) { Ours(L"Made", L"Stra\u00dfe 12 \"Nord\""); }, true},
        {"Written",
         [&](const std::string&) {
             Ours(L"Written", L"before");
             ODM::DbDatabaseC oDatabase(&m_oConnection);
             oDatabase.OpenJob(StringC(L"Written"));
             // Makes the file grow well past its first state, with points P0 to P299, before the
             // header is changed again.
             for (int n = 0; n < 300; ++n)
             {
                 ODM::DbPointS oPoint;
                 oPoint.m_strId = StringC::Format(L"P%d", n);
                 oPoint.m_dEast = n;
                 oDatabase.StorePoint(oPoint);
             }
             // The header row is rewritten last, so a reader that picked up an outdated copy would
             // report "before" and differ from the engine.
             ODM::DbJobC(&oDatabase).SetDescription(StringC(L"after"));
         },
         true},
        {"Long", [&](const std::string&) { Ours(L"Long", std::wstring(5000, L'x')); }, false},
        {"Small", Foreign("PRAGMA page_size = 512;"), true},
        {"Large", Foreign("PRAGMA page_size = 65536;"), true},
        {"Vacuumed",
         [&](const std::string& strPath) {
             // The blob needs several pages at the usual size of 4096. Dropping its table leaves
             // them free, and VACUUM then rebuilds the file without them.
             Exec(strPath, ForeignJob("", s_pszValues) + "CREATE TABLE notes(text); INSERT INTO notes "
                                                         "VALUES(randomblob(9000)); DROP TABLE notes; VACUUM;");
         },
         true},
        {"AutoVacuum", Foreign("PRAGMA auto_vacuum = FULL;"), true},
        {"Logged", Foreign("PRAGMA journal_mode = WAL;"), true},
        {"Utf16", Foreign("PRAGMA encoding = 'UTF-16le';"), false},
        {"NotFirst",
         Foreign("CREATE TABLE old_header(id, name, creator, description, sub_kind, created, modified, format);"
                 "INSERT INTO old_header VALUES(1, 'Old', 'old', 'old', 1, 1.0, 1.0, 1);"),
         true},
        {"WithoutRowId",
         [](const std::string& strPath) {
             // WITHOUT ROWID keeps the rows in an index tree keyed by the primary key, so their
             // pages differ from those of an ordinary table.
             Exec(strPath, "CREATE TABLE job_header(id INTEGER PRIMARY KEY, name, creator, description, sub_kind,"
                           " created, modified, format) WITHOUT ROWID;"
                           "INSERT INTO job_header VALUES(1, 'a', 'b', 'c', 1, 1.0, 1.0, 1);");
         },
         false},
        {"Untyped",
         [](const std::string& strPath) {
             // Neither column types nor the last column, format, are needed for a page reading.
             // The nested parentheses in the CHECK belong to the id column and must not be taken
             // for the end of the column list.
             Exec(strPath, std::string("CREATE TABLE job_header(id INTEGER PRIMARY KEY CHECK(id IN (1)), name,"
                                       " creator, description, sub_kind, created, modified);"
                                       "INSERT INTO job_header VALUES(1, 'Other', ") + s_pszValues + ");");
         },
         true},
        // A header table with a column more before the header's own, or with its columns in
        // another order, holds the same names at other places.
        {"ColumnBefore",
         [](const std::string& strPath) {
             // The extra column moves the rest by one: a reader going by position would take
             // 'road' for the name and 'Other' for the creator.
             Exec(strPath, std::string("CREATE TABLE job_header(id INTEGER PRIMARY KEY, kind TEXT, name TEXT,"
                                       " creator TEXT, description TEXT, sub_kind INTEGER, created REAL, modified REAL);"
                                       "INSERT INTO job_header VALUES(1, 'road', 'Other', ") + s_pszValues + ");");
         },
         false},
        {"OtherOrder",
         [](const std::string& strPath) {
             // Creator and description are both text, so the row itself does not show the swap;
             // only the table's definition does.
             Exec(strPath, std::string("CREATE TABLE job_header(id INTEGER PRIMARY KEY, name TEXT, description TEXT,"
                                       " creator TEXT, sub_kind INTEGER, created REAL, modified REAL);"
                                       "INSERT INTO job_header VALUES(1, 'Other', ") + s_pszValues + ");");
         },
         false},
        {"RealKind",
         [](const std::string& strPath) { Exec(strPath, ForeignJob("", "'a', 'b', 2.5, 1.0, 2.0")); }, false},
        {"TextTime",
         [](const std::string& strPath) { Exec(strPath, ForeignJob("", "'a', 'b', 1, 'soon', 2.0")); }, false},
        {"NoRow", [](const std::string& strPath) { Exec(strPath, s_pszHeader); }, false},
        {"NoHeader", [](const std::string& strPath) { Exec(strPath, "CREATE TABLE notes(text);"); }, false},
        {"Text", [](const std::string& strPath) { std::ofstream(strPath) << "x\n"; }, false},
        {"Empty", [](const std::string& strPath) { std::ofstream{strPath}; }, false},
        {"Cut",
         [&](const std::string& strPath) {
             Ours(L"Cut", L"whole");
             // SQLite page sizes start at 512 and are powers of two. 6000 is a multiple of none of
             // them, so the file ends in the middle of a page.
             std::filesystem::resize_file(strPath, 6000);
         },
         false},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        const std::string strPath = Path(oCase.pszName);
        oCase.fnMake(strPath);
        // In WAL mode the newest pages may lie in the -wal file, which the page reader is not
        // given. SQLite removes that file when the last connection closes, so its absence shows
        // that the main file is complete.
        ASSERT_FALSE(std::filesystem::exists(strPath + "-wal"));
        // Name and path are set beforehand to check that Read leaves them alone: the name stays
        // Job although the stored row says otherwise.
        ODM::JobInfoC oPages(L"Job", ODM::DEV_LocalMemory);
        oPages.SetPath(strPath);
        EXPECT_EQ(oCase.bPages, ODM::DbHeaderPagesC::Read(strPath, oPages));
        if (!oCase.bPages)
        {
            continue;
        }
        const ODM::JobInfoC oEngine = EngineReading(strPath);
        EXPECT_EQ(StringC(L"Job"), oPages.GetName());
        EXPECT_EQ(strPath, oPages.GetPath());
        EXPECT_EQ(oEngine.GetCreator(), oPages.GetCreator());
        EXPECT_EQ(oEngine.GetDescription(), oPages.GetDescription());
        EXPECT_EQ(oEngine.GetSubKind(), oPages.GetSubKind());
        EXPECT_EQ(oEngine.GetCreationTime(), oPages.GetCreationTime());
        EXPECT_EQ(oEngine.GetModificationTime(), oPages.GetModificationTime());
    }
    // The values another program wrote, as they are.
    ODM::JobInfoC oSmall;
    // Relies on the file that the Small case left behind. Here the values are spelled out, so an
    // error shared by both readings would show as well.
    ASSERT_TRUE(ODM::DbHeaderPagesC::Read(Path("Small"), oSmall));
    EXPECT_EQ(StringC(L"Fieldbook 'Ridge'"), oSmall.GetCreator());
    EXPECT_EQ(StringC(L"m\u00e4rz\tline"), oSmall.GetDescription());
    EXPECT_EQ(7, oSmall.GetSubKind());
    EXPECT_EQ(46000.25, oSmall.GetCreationTime());
    EXPECT_EQ(46001.0, oSmall.GetModificationTime());
}

// Pages that point outside the file or at each other, as a damaged card leaves them.
TEST_F(HeaderPagesTest, DamagedPagesAreLeftToTheEngine)
{
    const std::string strPath = Path("Damaged");
    // Small pages keep the file to two, one for the schema and one for the header table, which
    // fixes the offsets used below.
    Exec(strPath, ForeignJob("PRAGMA page_size = 512;", s_pszValues));
    std::string strWhole;
    {
        std::ifstream oIn(strPath, std::ios::binary);
        strWhole.assign(std::istreambuf_iterator<char>(oIn), std::istreambuf_iterator<char>());
    }
    // Two pages of 512 bytes; another size would mean that the offsets no longer fit.
    ASSERT_EQ(1024u, strWhole.size());
    // Offsets on the first page: the schema's page kind, its first cell's place; the header
    // table's root in the schema's row lies 4 bytes into the row's values.
    const auto Damaged = [&](std::size_t nOffset, std::string strBytes) {
        std::string strFile = strWhole;
        strFile.replace(nOffset, strBytes.size(), strBytes);
        std::ofstream(strPath, std::ios::binary | std::ios::trunc) << strFile;
    };
    // A page's cell places follow its 8-byte leaf header, and page one starts with the 100-byte
    // file header, hence 108. The two bytes are big-endian: 0x01 0x20 would be 288. The casts stop
    // bytes from 0x80 up from turning negative.
    const std::size_t nCell = static_cast<unsigned char>(strWhole[108]) << 8 | static_cast<unsigned char>(strWhole[109]);
    // The lengths are given because several strings contain zero bytes, at which a plain literal
    // would end. In the second case the child number at offset 108 is 1, the page itself, so
    // following it without a limit would never finish. 0x0300 is 768, which is no power of two.
    const std::pair<std::size_t, std::string> aDamages[] = {
        {100, std::string("\x05", 1)},             // a leaf taken for a tree node
        {100, std::string("\x05\0\0\0\0\0\0\0\0\0\0\x01", 12)},  // a node whose only child is itself
        {108, std::string("\x01\xFF", 2)},         // the first cell beyond the page
        {108, std::string("\x00\x10", 2)},         // the first cell inside the page's header
        {28, std::string("\x00\x00\x00\x09", 4)},  // more pages than the file holds
        {16, std::string("\x03\x00", 2)},          // no page size
        {56, std::string("\x00\x00\x00\x02", 4)},  // UTF-16
        {nCell, std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 9)},  // a row as long as can be
    };
    for (const auto& [nOffset, strBytes] : aDamages)
    {
        SCOPED_TRACE(nOffset);
        Damaged(nOffset, strBytes);
        ODM::JobInfoC oInfo;
        EXPECT_FALSE(ODM::DbHeaderPagesC::Read(strPath, oInfo));
    }
    // Replaces nothing and so restores the file. Reading it again shows that the refusals above
    // came from the damage.
    Damaged(0, "");
    ODM::JobInfoC oInfo;
    EXPECT_TRUE(ODM::DbHeaderPagesC::Read(strPath, oInfo)) << "the file whole again";
}

// A job of ours, whose schema fills several pages: the header's pages may be whole while
// another page of the schema is not, and the engine would not read the job.
TEST_F(HeaderPagesTest, AJobWithADamagedSchemaPageIsLeftToTheEngine)
{
    m_oConnection.CreateJob(ODM::JobInfoC(L"Ours", ODM::DEV_LocalMemory));
    const std::string strPath = Path("Ours");
    ODM::JobInfoC oInfo;
    // The undamaged job must be readable first, or the later false would prove nothing.
    ASSERT_TRUE(ODM::DbHeaderPagesC::Read(strPath, oInfo));
    std::fstream oFile(strPath, std::ios::binary | std::ios::in | std::ios::out);
    // 100 bytes of file header and the 12-byte header of a tree node, whose last four bytes name
    // its last child.
    unsigned char aHeader[112];
    oFile.read(reinterpret_cast<char*>(aHeader), sizeof(aHeader));
    // On a leaf, bytes 108 to 111 would hold cell places and no child number, so the test stops
    // here if the schema fits one page.
    ASSERT_EQ(5, aHeader[100]) << "the schema's first page is a node";
    // The node's last child, its page zeroed as a damaged card leaves it.
    const unsigned nLast = static_cast<unsigned>(aHeader[108] << 24 | aHeader[109] << 16 | aHeader[110] << 8 | aHeader[111]);
    // Big-endian again: 0x10 0x00 gives 16 << 8, which is 4096.
    const unsigned nPageSize = static_cast<unsigned>(aHeader[16] << 8 | aHeader[17]);
    // Pages are numbered from 1, so page 3 of 4096 bytes starts at 8192. The seek is also required
    // between reading and writing on one fstream.
    oFile.seekp(static_cast<std::streamoff>(nLast - 1) * nPageSize);
    oFile << std::string(nPageSize, '\0');
    // Closing flushes the zeros to disk before Read opens the file.
    oFile.close();
    EXPECT_FALSE(ODM::DbHeaderPagesC::Read(strPath, oInfo));
    const std::vector<ODM::JobInfoC> vecJobs = m_oConnection.ListJobs();
    // The damaged job stays in the list beside the fixture's own, and carries the engine's message
    // as its damage instead of making the listing fail.
    ASSERT_EQ(2u, vecJobs.size());
    EXPECT_NE(std::string::npos, vecJobs[0].GetDamage().find("malformed")) << vecJobs[0].GetDamage();
}
