/*
 * Holds one job as one SQLite database and gives typed access to its points, features, application
 * objects, attachments and generic records. Opening runs from OpenJob or OpenHeader through
 * OpenFile and OpenEngine, which settle the effective mode, the writer lock, the schema upgrades
 * and the job info; Close takes the same things down in a fixed order. Writing methods begin a
 * DbOperationC, check the object they change and call Done last, and reading ones begin with
 * BeginRead or CheckRead, directly or through a method they call. Active transactions map to
 * nested savepoints in m_vecJoined. Statement caches, kept reads and the in-memory places belong
 * to the connection and end with it.
 */
#include "ODM/DbDatabaseC.h"
#include <sqlite3.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include "DbDeviceLockC.h"
#include "DbHeaderCacheC.h"
#include "DbOperationC.h"
#include "DbPlaceIndexC.h"
#include "DbShapeCodec.h"
#include "DbStatementC.h"
#include "DbWalHeaderC.h"
#include "DbWriterLockC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbErrorC.h"
#include "DbIoError.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

namespace ODM
{
namespace
{
// The fixed schema. Table names and field keys of the generic records are column
// values; nothing an application names ever becomes SQL.
const char* const s_pszSchema = R"SQL(
CREATE TABLE job_header(id INTEGER PRIMARY KEY CHECK(id = 1), name TEXT NOT NULL, creator TEXT NOT NULL,
    description TEXT NOT NULL, sub_kind INTEGER NOT NULL, created REAL NOT NULL, modified REAL NOT NULL,
    format INTEGER NOT NULL);
CREATE TABLE points(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, east REAL, north REAL, height REAL,
    dimension INTEGER NOT NULL, coord_kind INTEGER NOT NULL, datum_kind INTEGER NOT NULL,
    height_kind INTEGER NOT NULL, flags INTEGER NOT NULL, point_class INTEGER NOT NULL, created REAL NOT NULL,
    modified REAL NOT NULL, code TEXT NOT NULL, annotation TEXT NOT NULL);
CREATE INDEX points_by_name ON points(name, created);
CREATE TABLE features(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, type INTEGER NOT NULL,
    geometry_kind INTEGER NOT NULL, date REAL NOT NULL);
CREATE TABLE vertices(feature_id INTEGER NOT NULL, seq INTEGER NOT NULL, east REAL, north REAL, height REAL,
    PRIMARY KEY(feature_id, seq)) WITHOUT ROWID;
CREATE TABLE applications(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, version INTEGER NOT NULL,
    type INTEGER NOT NULL, created REAL NOT NULL, modified REAL NOT NULL, flags INTEGER NOT NULL DEFAULT 0,
    system_info TEXT NOT NULL DEFAULT '');
CREATE TABLE attachments(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE, created REAL NOT NULL);
CREATE TABLE records(id INTEGER PRIMARY KEY AUTOINCREMENT, owner_kind INTEGER NOT NULL, owner_id INTEGER NOT NULL,
    table_name TEXT NOT NULL, code TEXT NOT NULL, time_stamp REAL NOT NULL, application_id INTEGER NOT NULL DEFAULT 0,
    result_type TEXT NOT NULL DEFAULT '', status_kind INTEGER NOT NULL DEFAULT 0,
    status_value INTEGER NOT NULL DEFAULT 0);
CREATE INDEX records_by_table ON records(owner_kind, owner_id, table_name);
CREATE INDEX records_by_code ON records(owner_kind, owner_id, code);
CREATE TABLE fields(record_id INTEGER NOT NULL, key TEXT NOT NULL, kind INTEGER NOT NULL, unit INTEGER NOT NULL,
    value, PRIMARY KEY(record_id, key)) WITHOUT ROWID;
CREATE TRIGGER points_gone AFTER DELETE ON points BEGIN
    DELETE FROM records WHERE owner_kind = 1 AND owner_id = old.id; END;
CREATE TRIGGER features_gone AFTER DELETE ON features BEGIN
    DELETE FROM vertices WHERE feature_id = old.id;
    DELETE FROM records WHERE owner_kind = 2 AND owner_id = old.id; END;
CREATE TRIGGER applications_gone AFTER DELETE ON applications BEGIN
    DELETE FROM records WHERE owner_kind = 3 AND owner_id = old.id; END;
CREATE TRIGGER attachments_gone AFTER DELETE ON attachments BEGIN
    DELETE FROM records WHERE owner_kind = 5 AND owner_id = old.id; END;
CREATE TRIGGER records_gone AFTER DELETE ON records BEGIN
    DELETE FROM fields WHERE record_id = old.id;
    DELETE FROM records WHERE owner_kind = 4 AND owner_id = old.id; END;
)SQL";

// The points' plan places in a spatial index (single precision, rounded outwards), kept
// by the triggers; the nearest-point search reads the index instead of every point.
const char* const s_pszPlaceIndex = R"SQL(
CREATE VIRTUAL TABLE IF NOT EXISTS point_places USING rtree(id, min_e, max_e, min_n, max_n);
CREATE TRIGGER IF NOT EXISTS point_placed AFTER INSERT ON points
    WHEN new.east IS NOT NULL AND new.north IS NOT NULL BEGIN
    INSERT INTO point_places VALUES(new.id, new.east, new.east, new.north, new.north); END;
CREATE TRIGGER IF NOT EXISTS point_moved AFTER UPDATE OF east, north ON points BEGIN
    DELETE FROM point_places WHERE id = old.id;
    INSERT INTO point_places SELECT new.id, new.east, new.east, new.north, new.north
        WHERE new.east IS NOT NULL AND new.north IS NOT NULL; END;
CREATE TRIGGER IF NOT EXISTS point_unplaced AFTER DELETE ON points BEGIN
    DELETE FROM point_places WHERE id = old.id; END;
)SQL";
// The nearest-point search starts with a box of this half side and doubles it; beyond the
// last one it reads every point.
constexpr double FIRST_HALF_SIDE = 1.0;
// Doubling from 1.0 the sides run 1, 2, 4 and so on up to 134217728; the next, 268435456, lies
// beyond this limit. A search that finds too little therefore runs 28 box queries before it gives
// up.
constexpr double LAST_HALF_SIDE = 2.0e8;

// Goes into the format column when OpenFile writes a new job's header row. A job keeps the number
// it was made with: the upgrades add their columns and tables without changing it.
const int s_nFormat = 1;
// How long a statement waits for a job another connection holds busy before it fails.
const int BUSY_TIMEOUT_MS = 2000;
// The table name of the record that holds an attachment's fields. CreateAttachment stores the
// record under it and CopyAttachment gives the same name to its detached copy, so the two must
// stay alike.
const char* const s_pszAttachmentTable = "JobAttachment";

// The job files open in this process, so that no open job is deleted or renamed.
std::map<std::string, int>& OpenFiles()
{
    // One count per path, shared by all job objects of the process. The key is the path as text,
    // so a file counts as the same only when its path is spelled the same way. OpenFile adds one
    // after everything has succeeded; Close takes it off and erases the entry at zero, which lets
    // IsJobFileOpen test for mere presence.
    static std::map<std::string, int> s_mapOpen;
    return s_mapOpen;
}

using Detail::FEATURE_ATTRIBUTES;

// A time of 0.0 stands for "not given" in the records handed in, so exactly 0.0 can't be stored
// through this helper.
double TimeOrNow(double dTime) { return dTime != 0.0 ? dTime : DbStorageC::Now(); }

// The file and its folder, where the engine keeps its log.
bool CanWrite(const std::string& strPath)
{
    // A bare "Site.tdb" has an empty parent path, and access on an empty name fails; "." asks for
    // the current folder instead. Both tests must pass: a writable file in a folder without write
    // access gives false, because the log could not be made there.
    const std::string strFolder = std::filesystem::path(strPath).parent_path().string();
    return access(strPath.c_str(), W_OK) == 0 && access(strFolder.empty() ? "." : strFolder.c_str(), W_OK) == 0;
}

// The answer decides in OpenEngine whether a read-only file may be opened as immutable, and so
// whether commits still waiting in a log are seen.
bool HasLog(const std::string& strPath)
{
    return DbHeaderCacheC::HasLog(strPath);
}

// A path inside a URI: every byte but the unreserved ones and "/" written as %XX, so that
// no character of a job name can add a parameter.
std::string UriPath(const std::string& strPath)
{
    static const char* const s_pszHex = "0123456789ABCDEF";
    std::string strOut;
    // For example "/jobs/a b?.tdb" becomes "/jobs/a%20b%3F.tdb": without this the "?" would end
    // the path and start the parameters.
    for (const char c : strPath)
    {
        // Bytes of a UTF-8 name from 0x80 up are negative where char is signed; isalnum is
        // undefined for them, and the shift below would give a wrong index. As unsigned, 0xC3
        // splits into 0xC and 0x3 and is written "%C3".
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/')
        {
            strOut += c;
        }
        else
        {
            strOut += '%';
            strOut += s_pszHex[u >> 4];
            strOut += s_pszHex[u & 0x0F];
        }
    }
    return strOut;
}

// Every row this connection writes into the points table, whatever the statement, reaches
// the places held in memory.
void OnRowWritten(void* pvPlaces, int, const char* pszDatabase, const char* pszTable, sqlite3_int64 llRow)
{
    // SQLite calls this while the statement is still running, when the connection must not be used
    // for another one. So the row's id is merely noted here, and ReadPlaces reads the row later.
    // Insert, update and delete need no telling apart: the later read finds the row or doesn't.
    // The database name keeps out a table "points" of any other schema on the connection.
    if (std::strcmp(pszTable, "points") == 0 && std::strcmp(pszDatabase, "main") == 0)
    {
        static_cast<DbPlaceIndexC*>(pvPlaces)->Touch(static_cast<unsigned long>(llRow));
    }
}

// The engine's own rollbacks (a full disk, an I/O error) as well as those asked for.
void OnRolledBack(void* pvPlaces) { static_cast<DbPlaceIndexC*>(pvPlaces)->RolledBack(); }
} // namespace

// Opens made for a header read count too, as they also pass through OpenFile. DeleteJob and
// RenameJob of the connection ask here with the path FindJobFile gave, which is how the paths in
// the map were spelled when the job was opened by name.
bool DbDatabaseC::IsJobFileOpen(const std::string& strPath) { return OpenFiles().count(strPath) > 0; }

DbDatabaseC::DbDatabaseC() = default;

DbDatabaseC::DbDatabaseC(DbConnectionC* poConnection) : m_poConnection(poConnection) {}

// Close can throw, and an exception that left a destructor would end the program, so it is logged
// here instead. A caller that must learn of a failed close has to call Close itself before the
// object goes.
DbDatabaseC::~DbDatabaseC()
{
    try
    {
        Close();
    }
    catch (const std::exception& e)
    {
        UTL_LOG(UTL::LOG_Error, "closing job database failed: %s\n", e.what());
    }
}

void DbDatabaseC::Attach(DbConnectionC* poConnection) { m_poConnection = poConnection; }

// Without a connection the device number is 0, which goes no further: the overload called next
// refuses to open without an open connection.
void DbDatabaseC::OpenJob(const StringC& strName, short nMode)
{
    JobInfoC oInfo(strName, m_poConnection ? m_poConnection->GetDevice() : 0);
    OpenJob(oInfo, nMode);
}

// Finds the job's file, makes it first when the mode allows that, and hands the path to OpenFile.
// The connection, mode and name are checked before Close, so a call refused for one of these
// leaves the job open before as it was. A job that isn't found is discovered later, when the
// earlier one is closed already.
void DbDatabaseC::OpenJob(const JobInfoC& oInfo, short nMode)
{
    DbFaultC::Check("OpenJob");
    if (m_poConnection == nullptr || !m_poConnection->IsOpen())
    {
        throw DbErrorC(DBE_NotConnected, "job database opened without an open connection");
    }
    if (nMode != OM_Read && nMode != OM_ReadWrite && nMode != OM_OpenOrCreate)
    {
        throw DbErrorC(DBE_InvalidArgument, "unknown open mode " + std::to_string(nMode));
    }
    DbStorageC::CheckJobName(oInfo.GetName());
    // One object holds one job. Closing also undoes what is still uncommitted in the earlier job,
    // since Close leaves every joined transaction by rolling back.
    Close();
    std::string strPath = m_poConnection->FindJobFile(oInfo.GetName());
    if (strPath.empty() && nMode == OM_OpenOrCreate)
    {
        // CreateJob makes and publishes the whole file, and this object then opens it like any
        // existing one. That is why OpenFile is called below with bCreate false also for a job
        // that was just made.
        try
        {
            strPath = m_poConnection->CreateJob(oInfo).GetPath();
        }
        catch (const DbErrorC& e)
        {
            // Another writer made it first: open theirs.
            if (e.GetCode() != DBE_JobExists)
            {
                throw;
            }
            // Between the failed creation and this look-up the other job may have been deleted
            // again. The path is then empty once more, and the test below reports the job as not
            // found.
            strPath = m_poConnection->FindJobFile(oInfo.GetName());
        }
    }
    if (strPath.empty())
    {
        throw DbErrorC(DBE_JobNotFound, "no job \"" + oInfo.GetName().ToUtf8() + "\" on this device");
    }
    // A name found in another letter case is the job's own name.
    JobInfoC oFound = oInfo;
    // A request for "site" that finds "Site.tdb" goes on under the name "Site". The rest of oInfo
    // is of no use from here on, because OpenFile reads creator, description and times from the
    // header.
    oFound.SetName(StringC::FromUtf8(std::filesystem::path(strPath).stem().string()));
    OpenFile(strPath, oFound, nMode, false);
}

// Opens a job just far enough to fill the job info: read-only, without the writer lock, the switch
// to the write-ahead log or the upgrades. Close doesn't clear m_bHeaderOnly, so an object used
// this way stays a header reader; the connection's ReadJobInfo makes a new one for each header.
void DbDatabaseC::OpenHeader(const std::string& strPath, const JobInfoC& oInfo)
{
    Close();
    m_bHeaderOnly = true;
    OpenFile(strPath, oInfo, OM_Read, false);
}

// Opens the SQLite connection and connects the in-memory places to it. It settles
// m_bWriteProtected, on which OpenFile, the upgrades and RequireWritable rely, so it has to run
// before them.
void DbDatabaseC::OpenEngine(const std::string& strPath, bool bCreate)
{
    // A job about to be made has no file yet, and access on its path would fail; bCreate therefore
    // skips the test, and an unwritable folder shows itself as an open error instead.
    m_bWriteProtected = !bCreate && !CanWrite(strPath);
    // Without write access the engine can keep no log and no shared index beside the
    // file: a job closed cleanly is read as it stands, one with a log left by a crash
    // only while the engine can still read that log.
    const bool bReadOnly = m_bWriteProtected || m_bHeaderOnly;
    // "/jobs/Site A.tdb" without a log becomes "file:/jobs/Site%20A.tdb?mode=ro&immutable=1".
    // Immutable tells SQLite that the file can't change, so it takes no locks and looks for no
    // changes. With a log beside the file that would be untrue, as commits may be in the log
    // alone, so the parameter is left out.
    const std::string strName =
        bReadOnly ? "file:" + UriPath(strPath) + "?mode=ro" + (HasLog(strPath) ? "" : "&immutable=1") : strPath;
    // A job is used from the framework's one thread: the engine need not lock the
    // connection for every value it hands out.
    const int nFlags = SQLITE_OPEN_NOMUTEX | (bReadOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI
                                                        : SQLITE_OPEN_READWRITE | (bCreate ? SQLITE_OPEN_CREATE : 0));
    sqlite3* poSql = nullptr;
    const int nResult = sqlite3_open_v2(strName.c_str(), &poSql, nFlags, nullptr);
    if (nResult != SQLITE_OK)
    {
        // SQLite usually gives a handle even when opening fails, except when it has no memory for
        // one; hence the two sources of the text. The message belongs to the handle and must be
        // copied before the close, which in turn accepts a null handle.
        const std::string strError = poSql ? sqlite3_errmsg(poSql) : sqlite3_errstr(nResult);
        sqlite3_close(poSql);
        // The mask brings an extended result down to its primary code: 526 & 0xff is 14. Callers
        // thus get one error number for a kind of failure, however finely SQLite divides it.
        throw DbErrorC(DBE_Sqlite + (nResult & 0xff), "cannot open job file " + strPath + ": " + strError);
    }
    m_poSql = poSql;
    // The hooks hold a bare pointer to this object. It must exist before they are set and live
    // until the connection is closed, which is why Close resets m_poPlaces after sqlite3_close and
    // not before.
    m_poPlaces = std::make_unique<DbPlaceIndexC>();
    sqlite3_update_hook(m_poSql, OnRowWritten, m_poPlaces.get());
    sqlite3_rollback_hook(m_poSql, OnRolledBack, m_poPlaces.get());
}

// Jobs written before application objects kept flags and system information lack the two
// columns; a writable job gets them with their defaults, so its objects stay readable.
void DbDatabaseC::UpgradeApplicationColumns()
{
    // The column "flags" answers for "system_info" as well: both are added in one transaction
    // below, so a job has either both or neither.
    DbStatementC oColumns(m_poSql, "SELECT count(*) FROM pragma_table_info('applications') WHERE name = 'flags'");
    m_bApplicationColumns = oColumns.Step() && oColumns.Int(0) == 1;
    // The mode isn't asked here: a job opened for reading on a writable medium is upgraded too.
    // Where the upgrade can't be made the member stays false, and LoadApplication then selects
    // constants in place of the two columns.
    if (m_bApplicationColumns || m_bWriteProtected || m_bHeaderOnly || m_bOpenElsewhere)
    {
        return;
    }
    // IMMEDIATE takes the write lock at once, waiting up to the busy timeout, instead of failing
    // at the first change. If a step throws, OpenFile closes the connection, and SQLite then rolls
    // the unfinished transaction back, so no job is left with one of the two columns.
    Exec("BEGIN IMMEDIATE");
    Exec("ALTER TABLE applications ADD COLUMN flags INTEGER NOT NULL DEFAULT 0");
    Exec("ALTER TABLE applications ADD COLUMN system_info TEXT NOT NULL DEFAULT ''");
    Exec("COMMIT");
    m_bApplicationColumns = true;
}

// Jobs written before records kept their application, result type and status lack those
// columns; a writable job gets them with their defaults, a read-only one answers those.
void DbDatabaseC::UpgradeRecordColumns()
{
    // "application_id" stands for all four columns, which come in one transaction. ReadRecordLink,
    // ListApplicationRecords and CopyRecord look at the member set here before they touch any of
    // them.
    DbStatementC oColumns(m_poSql, "SELECT count(*) FROM pragma_table_info('records') WHERE name = 'application_id'");
    m_bRecordColumns = oColumns.Step() && oColumns.Int(0) == 1;
    if (m_bRecordColumns || m_bWriteProtected || m_bHeaderOnly || m_bOpenElsewhere)
    {
        return;
    }
    Exec("BEGIN IMMEDIATE");
    Exec("ALTER TABLE records ADD COLUMN application_id INTEGER NOT NULL DEFAULT 0");
    Exec("ALTER TABLE records ADD COLUMN result_type TEXT NOT NULL DEFAULT ''");
    Exec("ALTER TABLE records ADD COLUMN status_kind INTEGER NOT NULL DEFAULT 0");
    Exec("ALTER TABLE records ADD COLUMN status_value INTEGER NOT NULL DEFAULT 0");
    Exec("COMMIT");
    m_bRecordColumns = true;
}

// Gives an older job the spatial table and its triggers. A job that can't be written goes without,
// and FindPoints then reads such a job by the plain query over all points.
void DbDatabaseC::UpgradePlaceIndex()
{
    DbStatementC oTable(m_poSql, "SELECT count(*) FROM sqlite_master WHERE name = 'point_places'");
    m_bPlaceIndex = oTable.Step() && oTable.Int(0) == 1;
    if (m_bPlaceIndex || m_bWriteProtected || m_bHeaderOnly || m_bOpenElsewhere)
    {
        return;
    }
    Exec("BEGIN IMMEDIATE");
    Exec(s_pszPlaceIndex);
    // The triggers see changes made from now on, so the points already stored must be entered
    // here, in the same transaction, or a box search would miss them. A point is a box without
    // extent: its east is both min_e and max_e, its north both min_n and max_n. Points lacking
    // either coordinate stay out, as they do in the triggers.
    Exec("INSERT INTO point_places SELECT id, east, east, north, north FROM points "
         "WHERE east IS NOT NULL AND north IS NOT NULL");
    Exec("COMMIT");
    m_bPlaceIndex = true;
}

// Takes a path to an open job, or throws and leaves the object closed with any lock given back.
// The order matters: the engine tells whether the file can be written, that limits the mode, the
// mode decides on the writer lock, and the lock decides whether upgrades may run. bCreate builds
// the schema in the same pass.
void DbDatabaseC::OpenFile(const std::string& strPath, const JobInfoC& oInfo, short nMode, bool bCreate)
{
    OpenEngine(strPath, bCreate);
    // The caller's wish gives way to what is possible: on a protected medium, or for a header, the
    // job is open for reading whatever mode was asked. No error comes of it here; RequireWritable
    // raises one at the first write.
    m_nMode = m_bWriteProtected || m_bHeaderOnly ? static_cast<short>(OM_Read) : nMode;
    if (m_nMode != OM_Read)
    {
        // A writer will change the header, so the copy in the cache is dropped as soon as writing
        // becomes possible, and once more in Close.
        DbHeaderCacheC::Instance().Drop(strPath);
    }
    // A job in the making is locked by its maker already. A job another program writes
    // into is only read here.
    m_bOpenElsewhere = false;
    m_bWriteAheadLog = false;
    try
    {
        // The test stops at the first false part, so Take isn't called for readers or for a job
        // being made. A false m_bWriterLock alone therefore doesn't mean that another program
        // holds the job.
        m_bWriterLock = m_nMode != OM_Read && !bCreate && DbWriterLockC::Take(strPath);
        // Being second is no failure to open. The job becomes readable with m_bOpenElsewhere set,
        // which blocks the upgrades and lets RequireWritable name the true reason.
        if (m_nMode != OM_Read && !bCreate && !m_bWriterLock)
        {
            m_nMode = OM_Read;
            m_bOpenElsewhere = true;
        }
        // Comes before the first statement: the journal switch below can already meet a lock held
        // by another connection.
        sqlite3_busy_timeout(m_poSql, BUSY_TIMEOUT_MS);
        if (!m_bWriteProtected && !m_bHeaderOnly)
        {
            // Durability: every commit is in the write-ahead log on disk before it returns.
            DbStatementC oJournal(m_poSql, "PRAGMA journal_mode = WAL");
            m_bWriteAheadLog = oJournal.Step() && oJournal.Text(0) == "wal";
            Exec("PRAGMA synchronous = FULL");
            // A point's insert fills the place index through its trigger, so that every insert
            // inside a transaction keeps a statement journal; once one outgrows the engine's
            // spill threshold the journal stays a temporary file, written to on every insert.
            // Kept in memory it is emptied after each statement.
            Exec("PRAGMA temp_store = MEMORY");
        }
        // The trigger records_gone deletes from the table it watches. Without this setting it
        // would not fire for the records it deletes itself: the fields of a sub-record, and any
        // records below that, would remain when the upper record goes.
        Exec("PRAGMA recursive_triggers = ON");
        if (bCreate)
        {
            // Schema, place index and header row become visible together. A failure or a crash
            // before COMMIT leaves none of them behind, so no reader meets a job with tables but
            // no header.
            Exec("BEGIN IMMEDIATE");
            Exec(s_pszSchema);
            Exec(s_pszPlaceIndex);
            // Parameter 5 is used twice, so a new job's modification time starts equal to its
            // creation time. The fixed id 1, with the table's CHECK, keeps the header to a single
            // row.
            DbStatementC oInsert(m_poSql, "INSERT INTO job_header VALUES(1, ?1, ?2, ?3, ?4, ?5, ?5, ?6)");
            oInsert.BindText(1, oInfo.GetName().ToUtf8()).BindText(2, oInfo.GetCreator().ToUtf8());
            oInsert.BindText(3, oInfo.GetDescription().ToUtf8()).BindInt(4, oInfo.GetSubKind());
            oInsert.BindReal(5, TimeOrNow(oInfo.GetCreationTime())).BindInt(6, s_nFormat).Run();
            Exec("COMMIT");
        }
        // Any SQLite database would open up to this point; the table job_header is what makes it a
        // job. The header query can be prepared only once the table is known to be there.
        DbStatementC oCheck(m_poSql, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'job_header'");
        if (!oCheck.Step() || oCheck.Int(0) != 1)
        {
            throw DbErrorC(DBE_NotAJob, strPath + " is no job database");
        }
        DbStatementC oHeader(m_poSql, "SELECT creator, description, sub_kind, created, modified FROM job_header");
        if (!oHeader.Step())
        {
            throw DbErrorC(DBE_NotAJob, strPath + " has no job header");
        }
        // A job list reads the header alone, of every job and at every start: what the
        // columns and the place index give matters only to a job opened for its contents.
        if (!m_bHeaderOnly)
        {
            UpgradeApplicationColumns();
            UpgradeRecordColumns();
            UpgradePlaceIndex();
        }
        // The name comes from oInfo and not from the header's own name column, which the query
        // above leaves out: the file's name is the job's name. The device likewise comes from the
        // connection if there is one.
        m_oJobInfo = JobInfoC(oInfo.GetName(), m_poConnection ? m_poConnection->GetDevice() : oInfo.GetDevice());
        m_oJobInfo.SetPath(strPath);
        m_oJobInfo.SetCreator(StringC::FromUtf8(oHeader.Text(0)));
        m_oJobInfo.SetDescription(StringC::FromUtf8(oHeader.Text(1)));
        m_oJobInfo.SetSubKind(static_cast<short>(oHeader.Int(2)));
        m_oJobInfo.SetCreationTime(oHeader.Real(3));
        m_oJobInfo.SetModificationTime(oHeader.Real(4));
    }
    catch (...)
    {
        // Cached statements have to go first, because sqlite3_close refuses to close while any is
        // unfinalized. Setting m_poSql to null afterwards makes a later Close do nothing, so the
        // lock and the open count can't be given back twice.
        FinalizeStatements();
        sqlite3_close(m_poSql);
        m_poSql = nullptr;
        if (m_bWriterLock)
        {
            DbWriterLockC::Release(strPath);
            m_bWriterLock = false;
        }
        if (m_bOpenElsewhere)
        {
            DbWriterLockC::Forget(strPath);
            m_bOpenElsewhere = false;
        }
        throw;
    }
    // The last step, reached only by a complete opening. The failure path above therefore has no
    // count to take back, and each count has its one Close.
    ++OpenFiles()[strPath];
}

// Undoes OpenFile: uncommitted work is rolled back, statements finalized, the connection closed,
// kept data dropped, locks released and the open count lowered. A second call returns at once, so
// callers, the destructor and the open methods may call it freely.
void DbDatabaseC::Close()
{
    if (m_poSql == nullptr)
    {
        return;
    }
    DbFaultC::Check("CloseJob");
    // The innermost transaction goes first, the one order LeaveTransaction accepts. Called with
    // false it takes the entry off the list in every pass, which ends the loop. Forget then makes
    // the transaction drop this database, so that its own end doesn't reach a closed job.
    while (!m_vecJoined.empty())
    {
        DbTransactionC* poTransaction = const_cast<DbTransactionC*>(m_vecJoined.back());
        LeaveTransaction(poTransaction, false);
        poTransaction->Forget(this);
    }
    FinalizeStatements();
    // The result is kept and judged at the very end. If the error were thrown here, the writer
    // lock and the open count would stay taken for a job this object no longer holds.
    const int nResult = sqlite3_close(m_poSql);
    m_poSql = nullptr;
    // The kept reads are guarded by numbers that count per connection. The next connection starts
    // counting anew and could reach the same numbers with another job's content, so nothing kept
    // may outlive this one.
    m_oAllPoints = KeptReadS<std::vector<DbPointS>>();
    m_oAllFeatures = KeptReadS<std::vector<FeatureGeometryS>>();
    m_oCoordSystem = KeptReadS<DbJobC::CoordSystemS>();
    m_poPlaces.reset();
    if (m_nMode != OM_Read)
    {
        // Closing folds the log into the file, which may keep its time on a card.
        DbHeaderCacheC::Instance().Drop(m_oJobInfo.GetPath());
    }
    // Released after the connection is closed: another program that gets the lock then doesn't
    // start writing while this one is still folding its log into the file.
    if (m_bWriterLock)
    {
        DbWriterLockC::Release(m_oJobInfo.GetPath());
        m_bWriterLock = false;
    }
    if (m_bOpenElsewhere)
    {
        DbWriterLockC::Forget(m_oJobInfo.GetPath());
        m_bOpenElsewhere = false;
    }
    auto& mapOpen = OpenFiles();
    const auto it = mapOpen.find(m_oJobInfo.GetPath());
    // With two objects open on one path the first Close lowers the count from 2 to 1, and the
    // second brings it to 0 and erases the entry, after which the file may be deleted or renamed.
    if (it != mapOpen.end() && --it->second == 0)
    {
        mapOpen.erase(it);
    }
    if (nResult != SQLITE_OK)
    {
        ThrowSqlError(nullptr, nResult, "close");
    }
}

// Both caches own their statements, and this is the one place that ends them. It has to run before
// sqlite3_close, both in Close and in the failure path of OpenFile. A pointer got from Prepare is
// dead afterwards.
void DbDatabaseC::FinalizeStatements()
{
    for (auto& oEntry : m_mapStatements)
    {
        sqlite3_finalize(oEntry.second);
    }
    m_mapStatements.clear();
    for (auto& oEntry : m_mapComposed)
    {
        sqlite3_finalize(oEntry.second);
    }
    m_mapComposed.clear();
}

void DbDatabaseC::RequireOpen() const
{
    if (m_poSql == nullptr)
    {
        throw DbErrorC(DBE_NotOpen, "job database not open");
    }
}

// The order of the tests picks the message. On a protected medium and for a job open elsewhere
// m_nMode is OM_Read as well, so asking for the mode first would hide the real cause behind the
// general text.
void DbDatabaseC::RequireWritable() const
{
    RequireOpen();
    if (m_bWriteProtected)
    {
        throw DbErrorC(DBE_ReadOnly, "the job \"" + m_oJobInfo.GetName().ToUtf8() +
                                         "\" is on a medium that cannot be written");
    }
    if (m_bOpenElsewhere)
    {
        throw DbWriterLockC::OpenElsewhere(m_oJobInfo.GetName(), m_oJobInfo.GetPath());
    }
    if (m_nMode == OM_Read)
    {
        throw DbErrorC(DBE_ReadOnly, "job opened for reading only");
    }
    // This looks at the innermost active transaction, whether or not this job has joined it yet. A
    // write is thus refused inside a read transaction even when it would be the job's first access
    // there.
    const DbTransactionC* poTransaction = DbTransactionC::CurrentActive();
    if (poTransaction && poTransaction->IsReadOnly())
    {
        throw DbErrorC(DBE_ReadOnly, "write inside a read transaction");
    }
}

namespace
{
// Compiles the first statement of the text; texts with several, such as the schema, go through
// Exec instead. On an error SQLite leaves the pointer null, so there is nothing to finalize before
// the throw.
sqlite3_stmt* PrepareStatement(sqlite3* poSql, const char* pszSql)
{
    sqlite3_stmt* poStmt = nullptr;
    const int nResult = sqlite3_prepare_v2(poSql, pszSql, -1, &poStmt, nullptr);
    if (nResult != SQLITE_OK)
    {
        ThrowSqlError(poSql, nResult, "prepare");
    }
    return poStmt;
}
} // namespace

// Compiles a text at its first use and gives out the same statement from then on. Two users of one
// text at the same time would share one cursor, so code that hands control to a caller between
// rows makes a statement of its own from m_poSql, as ReadPointRows does.
sqlite3_stmt* DbDatabaseC::Prepare(const char* pszSql) const
{
    RequireOpen();
    const auto it = m_mapStatements.find(pszSql);
    if (it != m_mapStatements.end())
    {
        return it->second;
    }
    sqlite3_stmt* poStmt = PrepareStatement(m_poSql, pszSql);
    m_mapStatements[pszSql] = poStmt;
    return poStmt;
}

// The cache for texts put together at run time, which keeps its own copy of each text as the key.
// Texts with values written into them would fill it without end; here they differ by fragments and
// row counts alone, and the values are bound.
sqlite3_stmt* DbDatabaseC::Prepare(const std::string& strComposedSql) const
{
    RequireOpen();
    const auto it = m_mapComposed.find(strComposedSql);
    if (it != m_mapComposed.end())
    {
        return it->second;
    }
    sqlite3_stmt* poStmt = PrepareStatement(m_poSql, strComposedSql.c_str());
    m_mapComposed.emplace(strComposedSql, poStmt);
    return poStmt;
}

// Runs a whole script, statement by statement, and ignores any rows. It compiles anew at each
// call, which suits the steps of opening; what repeats with every transaction goes through
// ExecCached.
void DbDatabaseC::Exec(const char* pszSql) const
{
    RequireOpen();
    const int nResult = sqlite3_exec(m_poSql, pszSql, nullptr, nullptr, nullptr);
    if (nResult != SQLITE_OK)
    {
        ThrowSqlError(m_poSql, nResult, "exec");
    }
}

void DbDatabaseC::ExecCached(const char* pszSql) const
{
    DbStatementC(*this, pszSql).Run();
}

// Brings the job into every active transaction it hasn't joined, from the outermost inwards.
// m_vecJoined mirrors the beginning of the active list: with A, B and C active and A joined, A is
// passed over and B and C get a savepoint each. A job thus pays for a transaction only when it is
// used inside it.
void DbDatabaseC::JoinTransactions()
{
    const std::vector<DbTransactionC*> vecActive = DbTransactionC::GetActive();
    for (size_t n = 0; n < vecActive.size(); ++n)
    {
        if (n < m_vecJoined.size() && m_vecJoined[n] == vecActive[n])
        {
            continue;
        }
        // One name for every transaction's savepoint, so that its statements are prepared
        // once: a transaction only ever leaves the innermost one, which the name finds.
        ExecCached("SAVEPOINT tx");
        // Noted after the savepoint stands: if SAVEPOINT throws, the list holds no transaction
        // without one. Enlisting makes the transaction know this job, so that its end can reach
        // LeaveTransaction.
        m_vecJoined.push_back(vecActive[n]);
        vecActive[n]->Enlist(this);
    }
}

// Ends the innermost joined transaction in this job, by releasing its savepoint or by undoing it.
// A job that joined nothing has nothing to do. It also carries a waiting job rename along: inwards
// to outwards on commit, dropped on the rollback of the level it was made in.
void DbDatabaseC::LeaveTransaction(const DbTransactionC* poTransaction, bool bCommit)
{
    if (m_vecJoined.empty())
    {
        return;
    }
    // Every savepoint has the same name, so the SQL would hit the innermost one whatever
    // transaction was meant. Leaving in another order would commit or undo the wrong work, and the
    // call changes nothing instead.
    if (m_vecJoined.back() != poTransaction)
    {
        UTL_ASSERT_TEXT("m_vecJoined.back() == poTransaction");
        return;
    }
    // The engine may have rolled everything back by itself (disk full, I/O error):
    // committing then must not look like success.
    const bool bEngineRolledBack = sqlite3_get_autocommit(m_poSql) != 0;
    // Autocommit being on while savepoints should stand means that SQLite has already ended the
    // whole transaction. The commit branch turns that into an error, while the rollback branch
    // finds its work done.
    if (bCommit)
    {
        if (bEngineRolledBack)
        {
            // The engine's rollback took all savepoints at once and not just the innermost, so no
            // entry of the list has anything behind it any more.
            m_vecJoined.clear();
            throw DbErrorC(DBE_Transaction, "the job database rolled the transaction back; nothing was stored");
        }
        // Releasing an inner savepoint merely hands its changes to the one around it; releasing
        // the outermost is the commit that reaches the disk.
        ExecCached("RELEASE tx");
        m_vecJoined.pop_back();
        // A rename made at depth 2 belongs to depth 1 once the inner transaction commits. The
        // lowered depth makes a later rollback of the outer one, which brings the size to 0,
        // cancel the rename as well.
        m_nPendingDepth = std::min(m_nPendingDepth, m_vecJoined.size());
        // The file is moved when nothing is left that could undo the new name in the header.
        // RenameFile closes the connection, which could not be done while a savepoint stands.
        if (m_bRenamePending && m_vecJoined.empty())
        {
            RenameFile();
        }
        return;
    }
    m_vecJoined.pop_back();
    // A rename made at depth 1 survives the rollback of a transaction at depth 2, because the size
    // is then 1 and not below 1. When depth 1 itself rolls back the size falls to 0, and the name
    // waiting for the file is given up along with the header's.
    if (m_vecJoined.size() < m_nPendingDepth)
    {
        m_bRenamePending = false;
    }
    if (bEngineRolledBack)
    {
        return;
    }
    // SQLite calls the rollback hook for the end of a whole transaction but not for ROLLBACK TO,
    // so the places in memory are told here. When the engine rolled back by itself the hook has
    // done it, and the return above skips this.
    PlacesRolledBack();
    try
    {
        DbFaultC::Check("Rollback");
        // ROLLBACK TO undoes the changes but leaves the savepoint standing; the RELEASE after it
        // takes it away. Without the second step the next transaction's end would meet this one's
        // savepoint.
        ExecCached("ROLLBACK TO tx");
        ExecCached("RELEASE tx");
    }
    catch (const DbErrorC& e)
    {
        // A savepoint left standing would hold everything after it in a transaction that is
        // never committed: what follows would look stored and be lost. The whole transaction
        // goes back instead, and a transaction around this one then refuses its commit.
        UTL_LOG(UTL::LOG_Error, "rollback failed: %s\n", e.GetText());
        // Called on the engine directly and not through Exec, which would throw: a rollback often
        // runs while another error is on its way, so a second failure is logged and no more.
        if (sqlite3_exec(m_poSql, "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK)
        {
            UTL_LOG(UTL::LOG_Error, "rollback of the transaction failed: %s\n", sqlite3_errmsg(m_poSql));
        }
    }
}

// Gives the first line of SQLite's answer: "ok" for a sound file, otherwise the first problem
// found. The check reads the whole database and takes time in a large job.
std::string DbDatabaseC::CheckIntegrity() const
{
    DbOperationC::BeginRead(*this, "CheckIntegrity");
    DbStatementC oCheck(m_poSql, "PRAGMA integrity_check");
    return oCheck.Step() ? oCheck.Text(0) : std::string("no answer");
}

// Says whether a row is stored, for any kind of object; a kind it doesn't know, OK_None included,
// gives false. It begins no read of its own, so the methods that call it do that first.
bool DbDatabaseC::ObjectExists(short nKind, unsigned long ulId) const
{
    const char* pszSql = nullptr;
    switch (nKind)
    {
    case OK_Point: pszSql = "SELECT 1 FROM points WHERE id = ?1"; break;
    case OK_Feature: pszSql = "SELECT 1 FROM features WHERE id = ?1"; break;
    case OK_Application: pszSql = "SELECT 1 FROM applications WHERE id = ?1"; break;
    case OK_Record: pszSql = "SELECT 1 FROM records WHERE id = ?1"; break;
    case OK_Attachment: pszSql = "SELECT 1 FROM attachments WHERE id = ?1"; break;
    default: return false;
    }
    DbStatementC oQuery(*this, pszSql);
    oQuery.BindInt(1, static_cast<long long>(ulId));
    return oQuery.Step();
}

// The guard before changes to a referenced object. It's needed because an UPDATE or DELETE that
// matches no row succeeds in SQL: without it, a change to a deleted object would look done.
// OK_None as nKind accepts an object of any kind, as CreateRecord needs for owners.
void DbDatabaseC::RequireObject(const DbObjectC& oRef, short nKind) const
{
    if (oRef.GetDatabase() != this || oRef.IsNull() || (nKind != OK_None && oRef.GetKind() != nKind)
        || !ObjectExists(oRef.GetKind(), oRef.GetId()))
    {
        throw DbErrorC(DBE_NotFound, "the object reference designates nothing in this job");
    }
}

// ---- Points -------------------------------------------------------------------------

namespace
{
// The point's fourteen columns bound from parameter nFirst on.
void BindPoint(DbStatementC& oStatement, const DbPointS& oPoint, double dCreated, double dModified, int nFirst = 1)
{
    // Numbers below count from n: with nFirst 15, the second row of a multi-row insert, n is 14,
    // the name goes to ?15 and the annotation to ?28. The order must match POINT_INSERT and, for
    // nFirst 1, the SET list in UpdatePoint.
    const int n = nFirst - 1;
    oStatement.BindText(n + 1, oPoint.m_strId.ToUtf8()).BindCoordinate(n + 2, oPoint.m_dEast);
    oStatement.BindCoordinate(n + 3, oPoint.m_dNorth).BindCoordinate(n + 4, oPoint.m_dHeight);
    oStatement.BindInt(n + 5, oPoint.m_nDimension).BindInt(n + 6, oPoint.m_nCoordSystemKind);
    oStatement.BindInt(n + 7, oPoint.m_nDatumKind).BindInt(n + 8, oPoint.m_nHeightKind);
    oStatement.BindInt(n + 9, static_cast<long long>(oPoint.m_ulFlags)).BindInt(n + 10, oPoint.m_nPointClass);
    oStatement.BindReal(n + 11, dCreated).BindReal(n + 12, dModified);
    oStatement.BindText(n + 13, oPoint.m_strCode.ToUtf8()).BindText(n + 14, oPoint.m_strAnnotation.ToUtf8());
}

// Must equal both the number of columns in POINT_INSERT and the number BindPoint binds. With 64
// rows to a statement it makes 896 parameters.
constexpr int POINT_PARAMETERS = 14;
// Rows a statement of StorePoints inserts: fewer statements, each within the engine's
// limit of parameters.
constexpr size_t POINTS_A_STATEMENT = 64;
const char* const POINT_INSERT = "INSERT INTO points(name, east, north, height, dimension, coord_kind, datum_kind, "
                                 "height_kind, flags, point_class, created, modified, code, annotation) VALUES";

// A new point's columns from parameter nFirst on: made now unless it says when, and last
// changed when made unless it says otherwise.
void BindNewPoint(DbStatementC& oStatement, const DbPointS& oPoint, int nFirst = 1)
{
    // Without times both become the same moment, as "now" is asked for once. A point with a
    // creation time alone gets that time as its modification time too, so an imported old point
    // doesn't appear freshly changed.
    const double dCreated = TimeOrNow(oPoint.m_dCreated);
    BindPoint(oStatement, oPoint, dCreated, oPoint.m_dModified != 0.0 ? oPoint.m_dModified : dCreated, nFirst);
}

// The insert of that many points, their parameters numbered on from row to row.
std::string PointInsert(size_t nRows)
{
    // Two rows give "(?1, ?2, ... ?14),(?15, ... ?28)": the parameter number runs on while the
    // inner loop starts again for each row, which is the numbering BindPoint expects from its
    // nFirst. Zero rows would give no valid SQL; both callers ask for at least one.
    std::string strSql = POINT_INSERT;
    int nParameter = 1;
    for (size_t nRow = 0; nRow < nRows; ++nRow)
    {
        strSql += nRow == 0 ? "(" : ",(";
        for (int n = 0; n < POINT_PARAMETERS; ++n, ++nParameter)
        {
            strSql += (n == 0 ? "?" : ", ?") + std::to_string(nParameter);
        }
        strSql += ")";
    }
    return strSql;
}
} // namespace

// Stores one point and returns a reference to it. No check for a name already in use is made:
// points may share one, and the table has no rule against it.
DbObjectC DbDatabaseC::StorePoint(const DbPointS& oPoint)
{
    DbOperationC oOperation(*this, "StorePoint", DbOperationC::OS_OneStatement);
    static const std::string s_strInsert = PointInsert(1);
    DbStatementC oInsert(*this, s_strInsert);
    BindNewPoint(oInsert, oPoint);
    oInsert.Run();
    // The insert also fires the trigger that fills point_places. SQLite puts the last row id back
    // when a trigger ends, so this is the id of the point.
    const DbObjectC oRef(this, OK_Point, static_cast<unsigned long>(sqlite3_last_insert_rowid(m_poSql)));
    oOperation.Done();
    return oRef;
}

// Stores many points with few statements and returns their references in the order given. 150
// points go in as 64, 64 and 22 rows. An empty list runs no insert and gives an empty result. If a
// statement fails the exception skips Done, and no references are returned.
std::vector<DbObjectC> DbDatabaseC::StorePoints(const std::vector<DbPointS>& vecPoints)
{
    DbOperationC oOperation(*this, "StorePoints", DbOperationC::OS_OneStatement);
    std::vector<DbObjectC> vecStored;
    vecStored.reserve(vecPoints.size());
    for (size_t nFirst = 0; nFirst < vecPoints.size(); nFirst += POINTS_A_STATEMENT)
    {
        static const std::string s_strFull = PointInsert(POINTS_A_STATEMENT);
        const size_t nRows = std::min(POINTS_A_STATEMENT, vecPoints.size() - nFirst);
        // Full batches share one text and so one cached statement; the shorter last batch composes
        // its own. All parameters have to be bound before the single Run.
        DbStatementC oInsert(*this, nRows == POINTS_A_STATEMENT ? s_strFull : PointInsert(nRows));
        for (size_t nRow = 0; nRow < nRows; ++nRow)
        {
            // Each point is a store of its own to the checks of failures.
            DbFaultC::Check("StorePoint");
            BindNewPoint(oInsert, vecPoints[nFirst + nRow], static_cast<int>(nRow) * POINT_PARAMETERS + 1);
        }
        oInsert.Run();
        // The rows of one statement are numbered on one by one in the order of its values:
        // AUTOINCREMENT takes the next number above every one the table used.
        const auto ulLast = static_cast<unsigned long>(sqlite3_last_insert_rowid(m_poSql));
        for (size_t nRow = 0; nRow < nRows; ++nRow)
        {
            // Counts back from the last id: with 64 rows and a last id of 200, row 0 gets 200 - 63
            // = 137 and row 63 gets 200.
            vecStored.emplace_back(this, OK_Point, ulLast - (nRows - 1 - nRow));
        }
    }
    oOperation.Done();
    return vecStored;
}

// Replaces the whole row with oPoint's values, so a caller that wants to change one of them loads
// the point first. The modification time in oPoint is ignored and set to now, while a creation
// time of 0.0 would be replaced by now: keep the loaded one to preserve it.
void DbDatabaseC::UpdatePoint(const DbObjectC& oRef, const DbPointS& oPoint)
{
    DbOperationC oOperation(*this, "UpdatePoint");
    RequireObject(oRef, OK_Point);
    DbStatementC oUpdate(*this, "UPDATE points SET name = ?1, east = ?2, north = ?3, height = ?4, dimension = ?5, "
                                "coord_kind = ?6, datum_kind = ?7, height_kind = ?8, flags = ?9, point_class = ?10, "
                                "created = ?11, modified = ?12, code = ?13, annotation = ?14 WHERE id = ?15");
    BindPoint(oUpdate, oPoint, TimeOrNow(oPoint.m_dCreated), DbStorageC::Now());
    oUpdate.BindInt(15, static_cast<long long>(oRef.GetId())).Run();
    oOperation.Done();
}

namespace
{
// The readers below take columns by number, so the order here is a contract: a column inserted in
// the middle shifts all later ones. LoadPoint spells out the same list in its own query.
const char* const POINT_COLUMNS = "id, name, east, north, height, dimension, coord_kind, datum_kind, height_kind, "
                                  "flags, point_class, created, modified, code, annotation";

// The columns of a point's id, place and state: POINT_COLUMNS without its times and texts
// but the id.
const char* const POSITION_COLUMNS =
    "id, name, east, north, height, dimension, coord_kind, datum_kind, height_kind, flags, point_class";

// The unique id, place and state of a row of POSITION_COLUMNS or POINT_COLUMNS, which begin
// alike.
void ReadPlaceColumns(const DbStatementC& oQuery, DbPointS& oPoint)
{
    // Column 1, the name, is passed over on purpose: ReadPositionRow turns it into a StringC,
    // while ReadPlaceRow hands its UTF-8 text on as it is.
    oPoint.m_ulUniqueId = static_cast<unsigned long>(oQuery.Int(0));
    oPoint.m_dEast = oQuery.Coordinate(2);
    oPoint.m_dNorth = oQuery.Coordinate(3);
    oPoint.m_dHeight = oQuery.Coordinate(4);
    oPoint.m_nDimension = static_cast<short>(oQuery.Int(5));
    oPoint.m_nCoordSystemKind = static_cast<short>(oQuery.Int(6));
    oPoint.m_nDatumKind = static_cast<short>(oQuery.Int(7));
    oPoint.m_nHeightKind = static_cast<short>(oQuery.Int(8));
    oPoint.m_ulFlags = static_cast<unsigned long>(oQuery.Int(9));
    oPoint.m_nPointClass = static_cast<short>(oQuery.Int(10));
}

// A row of POSITION_COLUMNS.
void ReadPositionRow(const DbStatementC& oQuery, DbPointS& oPoint)
{
    ReadPlaceColumns(oQuery, oPoint);
    oPoint.m_strId = StringC::FromUtf8(oQuery.Text(1));
}

// A row of POINT_COLUMNS.
void ReadPointRow(const DbStatementC& oQuery, DbPointS& oPoint)
{
    ReadPositionRow(oQuery, oPoint);
    oPoint.m_dCreated = oQuery.Real(11);
    oPoint.m_dModified = oQuery.Real(12);
    oPoint.m_strCode = StringC::FromUtf8(oQuery.Text(13));
    oPoint.m_strAnnotation = StringC::FromUtf8(oQuery.Text(14));
}

// The columns of a point's row (DbPointRowS): the fewer, the quicker a large job's rows are
// read; the annotation, the last, only where it is asked for.
const char* const ROW_COLUMNS = "id, name, east, north, height, dimension, coord_kind, flags, code, annotation";
// Equal to ROW_COLUMNS but for the last column, so numbers 0 to 8 mean the same in both lists and
// one reader serves them.
const char* const ROW_COLUMNS_WITHOUT_ANNOTATION = "id, name, east, north, height, dimension, coord_kind, flags, code";

// A row of ROW_COLUMNS, or of ROW_COLUMNS_WITHOUT_ANNOTATION with its annotation left empty,
// as the statement holds it.
void ReadPointRowView(const DbStatementC& oQuery, bool bAnnotation, DbPointRowS& oRow)
{
    // The two or three texts are views into memory of the statement and become invalid with its
    // next Step. Whoever keeps a row must copy them.
    oRow.m_ulUniqueId = static_cast<unsigned long>(oQuery.Int(0));
    oRow.m_strId = oQuery.TextView(1);
    oRow.m_dEast = oQuery.Coordinate(2);
    oRow.m_dNorth = oQuery.Coordinate(3);
    oRow.m_dHeight = oQuery.Coordinate(4);
    oRow.m_nDimension = static_cast<short>(oQuery.Int(5));
    oRow.m_nCoordSystemKind = static_cast<short>(oQuery.Int(6));
    oRow.m_ulFlags = static_cast<unsigned long>(oQuery.Int(7));
    oRow.m_strCode = oQuery.TextView(8);
    if (bAnnotation)
    {
        oRow.m_strAnnotation = oQuery.TextView(9);
    }
}
} // namespace

// Answers false for a reference of another job, another kind or a point that is gone, and leaves
// oPoint untouched then. The changing methods throw in the same cases, so a caller of this one has
// to look at the result.
bool DbDatabaseC::LoadPoint(const DbObjectC& oRef, DbPointS& oPoint) const
{
    DbOperationC::BeginRead(*this, "LoadPoint");
    if (oRef.GetDatabase() != this || oRef.GetKind() != OK_Point)
    {
        return false;
    }
    DbStatementC oQuery(*this, "SELECT id, name, east, north, height, dimension, coord_kind, datum_kind, height_kind, "
                               "flags, point_class, created, modified, code, annotation FROM points WHERE id = ?1");
    oQuery.BindInt(1, static_cast<long long>(oRef.GetId()));
    if (!oQuery.Step())
    {
        return false;
    }
    ReadPointRow(oQuery, oPoint);
    return true;
}

// Changes the name and the modification time alone. The new name may be in use by other points;
// FindPoint then gives the newest of them.
void DbDatabaseC::RenamePoint(const DbObjectC& oRef, const StringC& strId)
{
    DbOperationC oOperation(*this, "RenamePoint");
    RequireObject(oRef, OK_Point);
    DbStatementC oUpdate(*this, "UPDATE points SET name = ?1, modified = ?2 WHERE id = ?3");
    oUpdate.BindText(1, strId.ToUtf8()).BindReal(2, DbStorageC::Now());
    oUpdate.BindInt(3, static_cast<long long>(oRef.GetId())).Run();
    oOperation.Done();
}

// Copies a point together with its measurements and its technical record under a new name. The
// steps run inside this method's own operation, so an error in a later one keeps Done from being
// reached for the copy as a whole.
DbObjectC DbDatabaseC::CopyPoint(const DbObjectC& oRef, const StringC& strId)
{
    DbOperationC oOperation(*this, "CopyPoint");
    RequireObject(oRef, OK_Point);
    DbPointS oPoint;
    LoadPoint(oRef, oPoint);
    oPoint.m_strId = strId;
    // With both times at 0.0 StorePoint stamps the copy as made now; otherwise it would carry the
    // original's times, and a search for the newest point could not tell them apart by date.
    oPoint.m_dCreated = 0.0;
    oPoint.m_dModified = 0.0;
    const DbObjectC oCopy = StorePoint(oPoint);
    for (const DbGenericResultC& oMeasurement : ListMeasurements(oRef))
    {
        CopyRecord(oMeasurement, oCopy);
    }
    // The point's further annotations go with it.
    const DbGenericResultC oTechnical = FindRecord(oRef, TECHNICAL_TABLE);
    if (!oTechnical.IsNull())
    {
        CopyRecord(oTechnical, oCopy);
    }
    oOperation.Done();
    return oCopy;
}

// Replaces all flags at once, including any set by others since the caller read them. To change
// single bits, ModifyPointFlags is the one to use.
void DbDatabaseC::SetPointFlags(const DbObjectC& oRef, unsigned long ulFlags)
{
    DbOperationC oOperation(*this, "SetPointFlags");
    RequireObject(oRef, OK_Point);
    DbStatementC oUpdate(*this, "UPDATE points SET flags = ?1, modified = ?2 WHERE id = ?3");
    oUpdate.BindInt(1, static_cast<long long>(ulFlags)).BindReal(2, DbStorageC::Now());
    oUpdate.BindInt(3, static_cast<long long>(oRef.GetId())).Run();
    oOperation.Done();
}

void DbDatabaseC::ModifyPointFlags(const DbObjectC& oRef, unsigned long ulSet, unsigned long ulClear)
{
    DbOperationC oOperation(*this, "ModifyPointFlags");
    RequireObject(oRef, OK_Point);
    // The bits to clear go first, so a bit named in both sets ends up set. Flags 6 with 2 to clear
    // and 1 to set give (6 & ~2) | 1 = 5. Because the engine computes it within one statement, no
    // other change can slip in between reading and writing.
    DbStatementC oUpdate(*this, "UPDATE points SET flags = (flags & ~?1) | ?2, modified = ?3 WHERE id = ?4");
    oUpdate.BindInt(1, static_cast<long long>(ulClear)).BindInt(2, static_cast<long long>(ulSet));
    oUpdate.BindReal(3, DbStorageC::Now()).BindInt(4, static_cast<long long>(oRef.GetId())).Run();
    oOperation.Done();
}

// Deletes the row for good. The triggers take along the point's entry in the place index and the
// records it owns, with their fields and sub-records.
void DbDatabaseC::DeletePoint(const DbObjectC& oRef)
{
    DbOperationC oOperation(*this, "DeletePoint");
    RequireObject(oRef, OK_Point);
    DbStatementC oDelete(*this, "DELETE FROM points WHERE id = ?1");
    oDelete.BindInt(1, static_cast<long long>(oRef.GetId())).Run();
    oOperation.Done();
}

// Gives a null reference when no such point is stored. The const_cast here and in the other
// searches is due to references holding a changeable database pointer.
DbObjectC DbDatabaseC::FindPointByUniqueId(unsigned long ulUniqueId) const
{
    DbOperationC::BeginRead(*this, "FindPoint");
    return ObjectExists(OK_Point, ulUniqueId) ? DbObjectC(const_cast<DbDatabaseC*>(this), OK_Point, ulUniqueId)
                                              : DbObjectC();
}

// Gives the newest of the points with this name, by creation time and then by id. The filter's
// rules apply to the text: "P*" finds the newest point whose name begins with "P", and an empty
// name sets no condition on the name at all.
DbObjectC DbDatabaseC::FindPoint(const StringC& strId) const
{
    DbPointFilterS oFilter;
    oFilter.m_strId = strId;
    oFilter.m_eSort = DbPointFilterS::SORT_NewestFirst;
    oFilter.m_ulMaxCount = 1;
    const std::vector<DbObjectC> vecFound = FindPoints(oFilter);
    return vecFound.empty() ? DbObjectC() : vecFound.front();
}

namespace
{
// The query of the points a filter selects, with those columns. It is composed of fixed
// fragments only; every criterion is a bound value (BindPointFilter).
std::string ComposePointQuery(const DbPointFilterS& oFilter, const char* pszColumns, bool bInBox = false)
{
    // "WHERE 1" lets every criterion be added with AND, whichever comes first. Each criterion has
    // a fixed parameter number, so BindPointFilter needn't know the composed text. Equal sets of
    // criteria give equal texts, and so the same cached statement.
    std::string strSql = std::string("SELECT ") + pszColumns + " FROM points WHERE 1";
    if (bInBox)
    {
        // Asks which stored places overlap the box. As the index rounds its bounds outwards it may
        // name a point just outside, but it can't miss one inside.
        strSql += " AND id IN (SELECT id FROM point_places WHERE max_e >= ?8 AND min_e <= ?9 AND max_n >= ?10"
                  " AND min_n <= ?11)";
    }
    const std::wstring& strId = oFilter.m_strId.Std();
    const bool bPrefix = !strId.empty() && strId.back() == L'*';
    if (bPrefix)
    {
        // The range lets the query walk the index of names; no byte of a UTF-8 text is 0xFF,
        // so every id that begins with the prefix lies below ?12.
        strSql += " AND name >= ?1 AND name < ?12 AND substr(name, 1, length(?1)) = ?1";
    }
    else if (!strId.empty())
    {
        strSql += " AND name = ?1";
    }
    if (oFilter.m_nPointClass >= 0)
    {
        strSql += " AND point_class = ?2";
    }
    if (oFilter.m_nExceptClass >= 0)
    {
        strSql += " AND point_class <> ?14";
    }
    // A point passes only if none of the bits is set: with a mask of 6, flags 1 passes and flags 2
    // does not.
    if (oFilter.m_ulFlagsUnset != 0)
    {
        strSql += " AND (flags & ?13) = 0";
    }
    // 0.0 leaves this end of the time span open, so creation times can be bounded on one side
    // alone. A bound that is set is itself included.
    if (oFilter.m_dFrom != 0.0)
    {
        strSql += " AND created >= ?3";
    }
    if (oFilter.m_dTo != 0.0)
    {
        strSql += " AND created <= ?4";
    }
    if (!oFilter.m_bIncludeRemoved)
    {
        strSql += " AND (flags & 1) = 0";
    }
    switch (oFilter.m_eSort)
    {
    case DbPointFilterS::SORT_NewestFirst: strSql += " ORDER BY created DESC, id DESC"; break;
    case DbPointFilterS::SORT_Nearest:
        // The squared distance gives the same order as the distance and saves the root. Points
        // without a place must be left out: their distance is NULL, which SQLite sorts before
        // every number, so they would come out as the nearest. The id settles equal distances, so
        // repeated searches agree.
        strSql += " AND east IS NOT NULL AND north IS NOT NULL"
                  " ORDER BY (east - ?5) * (east - ?5) + (north - ?6) * (north - ?6), id";
        break;
    default: strSql += " ORDER BY id"; break;
    }
    // The limit is part of every query, which makes 7 the least highest parameter number. SQLite
    // accepts a value for any number up to the highest in the text, so ?2 to ?6 may be bound even
    // where no criterion uses them; numbers above 7 need the same condition as in the text.
    return strSql + " LIMIT ?7";
}

void BindPointFilter(DbStatementC& oQuery, const DbPointFilterS& oFilter)
{
    const std::wstring& strId = oFilter.m_strId.Std();
    const bool bPrefix = !strId.empty() && strId.back() == L'*';
    if (!strId.empty())
    {
        // The star is a mark and no part of the name, so it's cut off before binding. A star
        // elsewhere, as in "A*1", is an ordinary character.
        oQuery.BindText(1, StringC(bPrefix ? strId.substr(0, strId.size() - 1) : strId).ToUtf8());
    }
    if (bPrefix)
    {
        oQuery.BindText(12, StringC(strId.substr(0, strId.size() - 1)).ToUtf8() + '\xFF');
    }
    // The query holds these two only where they select.
    if (oFilter.m_ulFlagsUnset != 0)
    {
        oQuery.BindInt(13, static_cast<long long>(oFilter.m_ulFlagsUnset));
    }
    if (oFilter.m_nExceptClass >= 0)
    {
        oQuery.BindInt(14, oFilter.m_nExceptClass);
    }
    oQuery.BindInt(2, oFilter.m_nPointClass).BindReal(3, oFilter.m_dFrom).BindReal(4, oFilter.m_dTo);
    oQuery.BindReal(5, oFilter.m_dEast).BindReal(6, oFilter.m_dNorth);
    // SQLite takes a negative LIMIT as none, while 0 would return no row. A count of 0 in the
    // filter, meaning all points, is therefore bound as -1.
    oQuery.BindInt(7, oFilter.m_ulMaxCount ? static_cast<long long>(oFilter.m_ulMaxCount) : -1);
}

// The nearest points through the place index: the points inside a box around the position,
// nearest first, are the nearest of the job once the last one wanted lies within the box's
// half side, as no point outside the box can be nearer; else the box doubles. Empty when
// the boxes grew past the survey area without finding enough.
std::optional<std::vector<unsigned long>> FindNearestInBoxes(const DbDatabaseC& oJob, const DbPointFilterS& oFilter)
{
    const std::string strSql =
        ComposePointQuery(oFilter, "id, (east - ?5) * (east - ?5) + (north - ?6) * (north - ?6)", true);
    // The statement's text is the same in every round, so the cache gives it back and just the box
    // values change. The other criteria hold inside the box too; points they leave out don't count
    // towards the number wanted.
    for (double dHalf = FIRST_HALF_SIDE; dHalf <= LAST_HALF_SIDE; dHalf *= 2.0)
    {
        DbStatementC oQuery(oJob, strSql);
        BindPointFilter(oQuery, oFilter);
        oQuery.BindReal(8, oFilter.m_dEast - dHalf).BindReal(9, oFilter.m_dEast + dHalf);
        oQuery.BindReal(10, oFilter.m_dNorth - dHalf).BindReal(11, oFilter.m_dNorth + dHalf);
        std::vector<unsigned long> vecIds;
        double dLastSquared = 0.0;
        while (oQuery.Step())
        {
            vecIds.push_back(static_cast<unsigned long>(oQuery.Int(0)));
            dLastSquared = oQuery.Real(1);
        }
        // Rows come nearest first, so the last distance is the largest. Take half side 4 and a
        // last point at (3, 4) from the position: 25 is more than 16, and a point at (4.5, 0),
        // outside the box, would be nearer. The next box has half side 8, and 25 is within 64. A
        // wanted count of 0 would be met at once by an empty box, so the caller must not ask with
        // it.
        if (vecIds.size() >= oFilter.m_ulMaxCount && dLastSquared <= dHalf * dHalf)
        {
            return vecIds;
        }
    }
    // Also reached when the job has fewer fitting points than wanted, however near they are. The
    // caller then runs the plain query, which returns those there are.
    return std::nullopt;
}
} // namespace

// Tries the quickest way first: the places in memory if they can answer such a filter, then the
// spatial index for a nearest search with a limit, then the plain query. All three give references
// in the filter's order, so callers needn't know which one answered.
std::vector<DbObjectC> DbDatabaseC::FindPoints(const DbPointFilterS& oFilter) const
{
    DbOperationC::BeginRead(*this, "FindPoints");
    std::vector<DbObjectC> vecFound;
    if (DbPlaceIndexC::CanAnswer(oFilter))
    {
        // The places have to be brought up to date before each search, or it would miss points
        // written or rolled back since the last one.
        FollowPlaces();
        for (const DbPointS& oPoint : m_poPlaces->FindNearest(oFilter))
        {
            vecFound.emplace_back(const_cast<DbDatabaseC*>(this), OK_Point, oPoint.m_ulUniqueId);
        }
        return vecFound;
    }
    if (m_bPlaceIndex && oFilter.m_eSort == DbPointFilterS::SORT_Nearest && oFilter.m_ulMaxCount != 0)
    {
        if (const std::optional<std::vector<unsigned long>> oIds = FindNearestInBoxes(*this, oFilter))
        {
            for (const unsigned long ulId : *oIds)
            {
                vecFound.emplace_back(const_cast<DbDatabaseC*>(this), OK_Point, ulId);
            }
            return vecFound;
        }
    }
    DbStatementC oQuery(*this, ComposePointQuery(oFilter, "id"));
    BindPointFilter(oQuery, oFilter);
    while (oQuery.Step())
    {
        vecFound.emplace_back(const_cast<DbDatabaseC*>(this), OK_Point, static_cast<unsigned long>(oQuery.Int(0)));
    }
    return vecFound;
}

namespace
{
// The points a filter selects, each row of those columns read by the reader.
std::vector<DbPointS> ReadPoints(sqlite3* poSql, const DbPointFilterS& oFilter, const char* pszColumns,
                                 void (*fnRead)(const DbStatementC&, DbPointS&))
{
    DbStatementC oQuery(poSql, ComposePointQuery(oFilter, pszColumns));
    BindPointFilter(oQuery, oFilter);
    std::vector<DbPointS> vecFound;
    // A filter that takes every point gets the room for all at once: grown by doubling, the
    // list moved each of a large job's points, hundreds of bytes, again and again.
    if (oFilter.m_strId.Std().empty() && oFilter.m_nPointClass < 0 && oFilter.m_nExceptClass < 0 &&
        oFilter.m_ulFlagsUnset == 0 && oFilter.m_dFrom == 0.0 && oFilter.m_dTo == 0.0 && oFilter.m_ulMaxCount == 0)
    {
        // Counts all rows, also those the query leaves out as removed. It is just the room to
        // reserve, where too much does no harm.
        DbStatementC oCount(poSql, "SELECT count(*) FROM points");
        if (oCount.Step())
        {
            vecFound.reserve(static_cast<size_t>(oCount.Int(0)));
        }
    }
    while (oQuery.Step())
    {
        // The point is made in its place in the list and filled there, so a row costs no copy of
        // the finished point.
        fnRead(oQuery, vecFound.emplace_back());
    }
    return vecFound;
}
} // namespace

std::vector<DbPointS> DbDatabaseC::LoadPoints(const DbPointFilterS& oFilter) const
{
    DbOperationC::BeginRead(*this, "LoadPoints");
    return ReadPoints(m_poSql, oFilter, POINT_COLUMNS, ReadPointRow);
}

// Hands the points over one at a time without building a list, which suits jobs too large to copy.
// The row object is used again for each point and its texts are views into the statement, so they
// hold during the call of fnRow and no longer.
void DbDatabaseC::ReadPointRows(const DbPointFilterS& oFilter, const std::function<void(const DbPointRowS&)>& fnRow,
                                bool bAnnotations) const
{
    DbOperationC::BeginRead(*this, "ReadPointRows");
    // A statement of its own, not one of the caches: the caller may read the job while a
    // row is handed over.
    DbStatementC oQuery(m_poSql,
                        ComposePointQuery(oFilter, bAnnotations ? ROW_COLUMNS : ROW_COLUMNS_WITHOUT_ANNOTATION));
    BindPointFilter(oQuery, oFilter);
    DbPointRowS oRow;
    while (oQuery.Step())
    {
        ReadPointRowView(oQuery, bAnnotations, oRow);
        fnRow(oRow);
    }
}

// Like LoadPoints, but the query path leaves out times, code and annotation, and a nearest search
// may be answered from memory. Use LoadPoints where those fields matter.
std::vector<DbPointS> DbDatabaseC::LoadPointPositions(const DbPointFilterS& oFilter) const
{
    if (DbPlaceIndexC::CanAnswer(oFilter))
    {
        // An index that holds what the job holds answers without a word to the engine: a
        // savepoint begun and released for it would cost more than the search.
        DbOperationC::CheckRead(*this, "LoadPointPositions");
        FollowPlaces();
        return m_poPlaces->FindNearest(oFilter);
    }
    DbOperationC::BeginRead(*this, "LoadPointPositions");
    return ReadPoints(m_poSql, oFilter, POSITION_COLUMNS, ReadPositionRow);
}

DbDatabaseC::ChangeStampS DbDatabaseC::ReadChangeStamp() const
{
    // Inside a transaction the content may still be rolled back, so there is no lasting state to
    // put a stamp on. KeepRead takes the stamp returned here as a sign not to keep what it reads.
    if (sqlite3_get_autocommit(m_poSql) == 0)
    {
        return ChangeStampS();
    }
    // Both numbers are needed. The first rises with this connection's own changes, which don't
    // alter its data_version; the second alters when another connection commits, which the first
    // doesn't count.
    return ChangeStampS{sqlite3_total_changes64(m_poSql), ReadDataVersion()};
}

template <typename T, typename ReaderT>
std::shared_ptr<const T> DbDatabaseC::KeepRead(KeptReadS<T>& oKept, ReaderT fnRead) const
{
    // Taken before the data is read: if another connection commits in between, the older stamp
    // goes with the newer data, and the next call merely reads once too often. Taken afterwards,
    // it could pass off old data as current.
    const ChangeStampS oStamp = ReadChangeStamp();
    if (oKept.spRead && oKept.oStamp == oStamp)
    {
        return oKept.spRead;
    }
    // Callers share the list and can't change it. One who still holds it when the cache takes a
    // newer read keeps the old list unharmed, since the pointer owns it.
    auto spRead = std::make_shared<const T>(fnRead());
    if (oStamp.llDataVersion >= 0)
    {
        oKept = KeptReadS<T>{oStamp, spRead};
    }
    return spRead;
}

// The whole of the points, kept until the job changes. A caller in a loop pays for the stamp
// alone; inside a transaction every call reads anew.
std::shared_ptr<const std::vector<DbPointS>> DbDatabaseC::LoadAllPoints() const
{
    DbOperationC::BeginRead(*this, "LoadPoints");
    return KeepRead(m_oAllPoints, [this] { return LoadPoints(DbPointFilterS()); });
}

// Returns a copy of the kept value, so the caller may change it without touching what the next
// caller gets.
DbJobC::CoordSystemS DbDatabaseC::GetCoordSystem() const
{
    DbOperationC::BeginRead(*this, "GetCoordSystem");
    return *KeepRead(m_oCoordSystem, [this] { return DbJobC::ReadCoordSystem(*this); });
}

long long DbDatabaseC::ReadDataVersion() const
{
    DbStatementC oVersion(*this, "PRAGMA data_version");
    // A real version is never negative, so -1 can't be mistaken for one. KeepRead doesn't keep
    // anything read under it.
    return oVersion.Step() ? static_cast<long long>(oVersion.Int(0)) : -1;
}

namespace
{
// The columns of a point the places in memory keep, read by ReadPlaceRow.
const char* const PLACE_COLUMNS = "id, name, east, north, height, dimension, coord_kind, datum_kind, height_kind, "
                                  "flags, point_class, created";

// Column 1 is the name and column 11 the creation time; both go to the place beside the point,
// since ReadPlaceColumns reads neither.
DbPlaceIndexC::PlaceS ReadPlaceRow(const DbStatementC& oQuery)
{
    DbPointS oPoint;
    ReadPlaceColumns(oQuery, oPoint);
    return DbPlaceIndexC::PlaceS(oPoint, oQuery.Text(1), oQuery.Real(11));
}
} // namespace

void DbDatabaseC::FollowPlaces() const
{
    // Outside a read of its own the connection may take the log's header for the job: a
    // commit after it changes it, and a read begun after it holds all that was committed.
    // Inside one, what the job holds is that read's, whatever was committed since.
    const std::optional<DbWalHeaderC> oHeader =
        m_bWriteAheadLog && sqlite3_txn_state(m_poSql, "main") == SQLITE_TXN_NONE ? DbWalHeaderC::Read(m_poSql)
                                                                                 : std::nullopt;
    // The usual case while nothing is written: the log's header is the one of the last visit, so
    // the places hold what the job holds and no SQL runs. Without a header, inside a read or
    // without the write-ahead log, the longer way below is taken.
    if (oHeader && m_poPlaces->IsCurrentAt(*oHeader))
    {
        return;
    }
    // What is read of the job now is read within the active transactions.
    const_cast<DbDatabaseC*>(this)->JoinTransactions();
    // The mark is taken off before reading. If ReadPlaces throws halfway, the places don't pass
    // for current at the next call.
    m_poPlaces->FollowedAt(std::nullopt);
    ReadPlaces();
    // The header was read before the rows. A commit that came in between leaves a header here that
    // is already out of date, so the next call looks again instead of missing it.
    m_poPlaces->FollowedAt(oHeader);
}

// Brings the places in memory level with the job: built anew when they are stale at this data
// version, otherwise by reading again the rows noted by OnRowWritten. bSettled says that no
// transaction is open, so what is read can no longer be rolled back.
void DbDatabaseC::ReadPlaces() const
{
    const long long llDataVersion = ReadDataVersion();
    const bool bSettled = sqlite3_get_autocommit(m_poSql) != 0;
    if (m_poPlaces->IsStale(llDataVersion))
    {
        DbStatementC oQuery(*this, std::string("SELECT ") + PLACE_COLUMNS +
                                       " FROM points WHERE east IS NOT NULL AND north IS NOT NULL");
        std::vector<DbPlaceIndexC::PlaceS> vecPlaces;
        while (oQuery.Step())
        {
            vecPlaces.push_back(ReadPlaceRow(oQuery));
        }
        m_poPlaces->Build(std::move(vecPlaces), llDataVersion, bSettled);
        return;
    }
    // After a single stored point this is one look-up by id instead of a pass over the whole
    // table, which keeps a search after each store cheap in a large job.
    for (const unsigned long ulId : m_poPlaces->TakeTouched(bSettled))
    {
        DbStatementC oQuery(*this, std::string("SELECT ") + PLACE_COLUMNS +
                                       " FROM points WHERE id = ?1 AND east IS NOT NULL AND north IS NOT NULL");
        oQuery.BindInt(1, static_cast<long long>(ulId));
        if (oQuery.Step())
        {
            m_poPlaces->Replace(ReadPlaceRow(oQuery));
        }
        else
        {
            // No row means that the point was deleted or has lost its east or north. Either way it
            // has no place any more and must not be found as a neighbour.
            m_poPlaces->Remove(ulId);
        }
    }
}

void DbDatabaseC::PlacesRolledBack() const
{
    if (m_poPlaces)
    {
        m_poPlaces->RolledBack();
    }
}

// Counts every stored row, including points marked as removed, which a filter leaves out by
// default of its own setting; the two numbers can differ.
unsigned long DbDatabaseC::GetPointCount() const
{
    DbOperationC::BeginRead(*this, "GetPointCount");
    DbStatementC oQuery(*this, "SELECT count(*) FROM points");
    return oQuery.Step() ? static_cast<unsigned long>(oQuery.Int(0)) : 0;
}

// ---- Features -----------------------------------------------------------------------

DbObjectC DbDatabaseC::InsertFeature(DbFeatureC& oFeature)
{
    // Stores the feature's row and leaves vertices and attributes to UpdateFeature, so both ways
    // of writing share one code. Then a generic record is added in any case, under the table name
    // "Feature" if the feature brings none, so that a stored feature has a record of its own from
    // the start.
    DbOperationC oOperation(*this, "InsertFeature");
    DbStatementC oInsert(*this, "INSERT INTO features(name, type, geometry_kind, date) VALUES(?1, ?2, ?3, ?4)");
    oInsert.BindText(1, oFeature.m_strName.ToUtf8()).BindInt(2, oFeature.m_lType);
    oInsert.BindInt(3, oFeature.m_nGeometryKind).BindReal(4, TimeOrNow(oFeature.m_dDate)).Run();
    const DbObjectC oRef(this, OK_Feature, static_cast<unsigned long>(sqlite3_last_insert_rowid(m_poSql)));
    UpdateFeature(oRef, oFeature);
    const DbGenericResultC& oSource = oFeature.m_oRecord;
    const std::string strTable = oSource.IsNull() ? std::string("Feature") : oSource.GetTableName();
    const unsigned long ulRecord =
        InsertRecord(OK_Feature, oRef.GetId(), strTable.c_str(), oSource.IsNull() ? "" : oSource.GetCode().c_str(),
                     oSource.IsNull() ? 0.0 : oSource.GetTimeStamp());
    if (!oSource.IsNull())
    {
        // Copies the source's fields into the new record. The source record itself isn't moved or
        // changed, and may belong to another job or to none.
        InsertFields(ulRecord, oSource);
    }
    oOperation.Done();
    // Set last, after Done: oSource above is a reference to this very member, so setting it
    // earlier would turn the source into the new record. A failed insert also leaves the caller's
    // feature as it was.
    oFeature.m_oRecord = DbGenericResultC(this, ulRecord);
    return oRef;
}

// Replaces the feature's row, its vertices and its attributes. The generic record in m_oRecord
// isn't written here; its fields are changed through the record.
void DbDatabaseC::UpdateFeature(const DbObjectC& oRef, const DbFeatureC& oFeature)
{
    DbOperationC oOperation(*this, "UpdateFeature");
    RequireObject(oRef, OK_Feature);
    const long long llId = static_cast<long long>(oRef.GetId());
    DbStatementC oUpdate(*this, "UPDATE features SET name = ?1, type = ?2, geometry_kind = ?3, date = ?4 WHERE id = ?5");
    oUpdate.BindText(1, oFeature.m_strName.ToUtf8()).BindInt(2, oFeature.m_lType).BindInt(3, oFeature.m_nGeometryKind);
    oUpdate.BindReal(4, TimeOrNow(oFeature.m_dDate)).BindInt(5, llId).Run();
    // Vertices have no identity beyond their order, so all are removed and written again, numbered
    // from 0. A line cut from five vertices to three thus keeps no leftover of the longer one.
    DbStatementC oClear(*this, "DELETE FROM vertices WHERE feature_id = ?1");
    oClear.BindInt(1, llId).Run();
    long long llSeq = 0;
    for (const DbVertexS& oVertex : oFeature.m_vecVertices)
    {
        DbStatementC oVertexInsert(*this, "INSERT INTO vertices VALUES(?1, ?2, ?3, ?4, ?5)");
        oVertexInsert.BindInt(1, llId).BindInt(2, llSeq++).BindCoordinate(3, oVertex.m_dEast);
        oVertexInsert.BindCoordinate(4, oVertex.m_dNorth).BindCoordinate(5, oVertex.m_dHeight).Run();
    }
    WriteFeatureAttributes(oRef, oFeature);
    oOperation.Done();
}

void DbDatabaseC::WriteFeatureAttributes(const DbObjectC& oRef, const DbFeatureC& oFeature)
{
    // The attributes live in a record of their own, told apart from the feature's generic record
    // by the table name FEATURE_ATTRIBUTES.
    DbStatementC oFind(*this, "SELECT id FROM records WHERE owner_kind = 2 AND owner_id = ?1 AND table_name = ?2 LIMIT 1");
    oFind.BindInt(1, static_cast<long long>(oRef.GetId())).BindText(2, FEATURE_ATTRIBUTES);
    const bool bStored = oFind.Step();
    const bool bAttributes = oFeature.m_nShapeType != 0 || oFeature.m_lLineType != 0 || oFeature.m_dCreated != 0.0 ||
                             oFeature.m_dModified != 0.0 || oFeature.m_lState != 0;
    // A plain feature costs no attribute record. Once there is one, it's written even when
    // everything is zero, because the old values would otherwise stay and come back at the next
    // load.
    if (!bStored && !bAttributes)
    {
        return;
    }
    const unsigned long ulRecord = bStored ? static_cast<unsigned long>(oFind.Int(0))
                                           : InsertRecord(OK_Feature, oRef.GetId(), FEATURE_ATTRIBUTES, "", 0.0);
    WriteField(ulRecord, "_ShapeType", DbVariantC(VT_Long, static_cast<long>(oFeature.m_nShapeType), 0));
    WriteField(ulRecord, "_Plan", DbVariantC(VT_Text, oFeature.m_strShapePlan.c_str(), -1));
    WriteField(ulRecord, "_Profile", DbVariantC(VT_Text, oFeature.m_strShapeProfile.c_str(), -1));
    WriteField(ulRecord, "_SpatialRef", DbVariantC(VT_Text, oFeature.m_strShapeReference.c_str(), -1));
    WriteField(ulRecord, "_LineType", DbVariantC(VT_Long, oFeature.m_lLineType, 0));
    WriteField(ulRecord, "_Created", DbVariantC(VT_Double, oFeature.m_dCreated, UK_None));
    WriteField(ulRecord, "_Modified", DbVariantC(VT_Double, oFeature.m_dModified, UK_None));
    WriteField(ulRecord, "_State", DbVariantC(VT_Long, oFeature.m_lState, 0));
}

namespace
{
void BindValue(DbStatementC& oStatement, int nIndex, const DbVariantC& oValue)
{
    // The kind decides how the value is stored, and the kind is kept in a column beside it,
    // because the value column has no type. ReadValueInto must treat each kind in the matching
    // way. Kinds not named here are stored as integers.
    switch (oValue.GetKind())
    {
    case VT_Empty: oStatement.BindNull(nIndex); break;
    case VT_Double: oStatement.BindReal(nIndex, oValue.GetDouble()); break;
    case VT_WText: oStatement.BindText(nIndex, StringC(oValue.GetWText()).ToUtf8()); break;
    case VT_Text:
    {
        long lLength = 0;
        const char* pszText = oValue.GetText(&lLength);
        // The text is bound with its length, so one with a zero byte inside is stored whole.
        oStatement.BindText(nIndex, std::string(pszText, static_cast<size_t>(lLength)));
        break;
    }
    default: oStatement.BindInt(nIndex, oValue.GetLongLong()); break;
    }
}

// The value of a field of that kind and unit, from the statement's column, into oValue, whose
// texts keep their room: a reader of many fields makes no value of its own for each.
void ReadValueInto(const DbStatementC& oStatement, short nKind, short nUnit, int nColumn, DbVariantC& oValue)
{
    switch (nKind)
    {
    case VT_Empty: oValue.Clear(); break;
    case VT_Double:
    {
        // NaN has no SQL form and comes back as NULL, which reads as 0: only a 0 asks the
        // column's type.
        const double dValue = oStatement.Real(nColumn);
        // The test for NULL costs another call to the engine and is made just for zeros: a stored
        // 0 stays 0, a NULL becomes NaN again, and any other number passes straight through.
        oValue.SetDouble(dValue == 0.0 && oStatement.IsNull(nColumn) ? std::numeric_limits<double>::quiet_NaN() : dValue,
                         nUnit);
        break;
    }
    case VT_WText: oValue.SetWText(StringC::FromUtf8(oStatement.Text(nColumn)).GetWStr()); break;
    case VT_Text:
    {
        const std::string strText = oStatement.Text(nColumn);
        oValue.SetText(strText.data(), static_cast<long>(strText.size()));
        break;
    }
    default: oValue.SetInteger(nKind, oStatement.Int(nColumn)); break;
    }
}

// The convenient form for single values. Loops over many fields call ReadValueInto with one value
// they keep.
DbVariantC ReadValue(const DbStatementC& oStatement, short nKind, short nUnit, int nColumn)
{
    DbVariantC oValue;
    ReadValueInto(oStatement, nKind, nUnit, nColumn, oValue);
    return oValue;
}
} // namespace

namespace
{
// The keys of a feature's attribute record.
constexpr const char* FEATURE_ATTRIBUTE_KEYS[] = {"_ShapeType", "_Plan",     "_Profile", "_SpatialRef",
                                                  "_LineType",  "_Created", "_Modified", "_State"};
} // namespace

void DbDatabaseC::SetFeatureAttribute(DbFeatureC& oFeature, std::string_view strKey, const DbVariantC& oValue)
{
    // The one place that ties a stored key to its member. LoadFeature and LoadFeatures both go
    // through it, so a feature comes out the same either way. A key it doesn't know is ignored; a
    // new attribute needs a line here, in WriteFeatureAttributes and in the list of keys.
    if (strKey == "_ShapeType")
    {
        oFeature.m_nShapeType = static_cast<int>(oValue.GetLong());
    }
    else if (strKey == "_Plan")
    {
        oFeature.m_strShapePlan = oValue.GetText();
    }
    else if (strKey == "_Profile")
    {
        oFeature.m_strShapeProfile = oValue.GetText();
    }
    else if (strKey == "_SpatialRef")
    {
        oFeature.m_strShapeReference = oValue.GetText();
    }
    else if (strKey == "_LineType")
    {
        oFeature.m_lLineType = oValue.GetLong();
    }
    else if (strKey == "_Created")
    {
        oFeature.m_dCreated = oValue.GetDouble();
    }
    else if (strKey == "_Modified")
    {
        oFeature.m_dModified = oValue.GetDouble();
    }
    else if (strKey == "_State")
    {
        oFeature.m_lState = oValue.GetLong();
    }
}

void DbDatabaseC::ReadFeatureAttributes(const DbObjectC& oRef, DbFeatureC& oFeature) const
{
    const DbVariantC oNone;
    // Puts every attribute back to what an empty value gives before anything is read. Callers
    // reuse one feature for many loads, as FindLines does, and a feature without an attribute
    // record would otherwise show the attributes of the one before.
    for (const char* pszKey : FEATURE_ATTRIBUTE_KEYS)
    {
        SetFeatureAttribute(oFeature, pszKey, oNone);
    }
    DbStatementC oFind(*this, "SELECT id FROM records WHERE owner_kind = 2 AND owner_id = ?1 AND table_name = ?2 LIMIT 1");
    oFind.BindInt(1, static_cast<long long>(oRef.GetId())).BindText(2, FEATURE_ATTRIBUTES);
    if (!oFind.Step())
    {
        return;
    }
    const unsigned long ulRecord = static_cast<unsigned long>(oFind.Int(0));
    DbVariantC oValue;
    for (const char* pszKey : FEATURE_ATTRIBUTE_KEYS)
    {
        // ReadField leaves the value alone when the key isn't stored. Without the clearing, a
        // missing "_Profile" would take over the text just read for "_Plan".
        oValue.Clear();
        ReadField(ulRecord, pszKey, oValue);
        SetFeatureAttribute(oFeature, pszKey, oValue);
    }
}

// Fills oFeature with the row, the vertices in their order, the attributes and a reference to the
// generic record. It returns false for a foreign reference or a feature that is gone, before
// anything in oFeature is changed.
bool DbDatabaseC::LoadFeature(const DbObjectC& oRef, DbFeatureC& oFeature) const
{
    DbOperationC::BeginRead(*this, "LoadFeature");
    if (oRef.GetDatabase() != this || oRef.GetKind() != OK_Feature)
    {
        return false;
    }
    const long long llId = static_cast<long long>(oRef.GetId());
    DbStatementC oQuery(*this, "SELECT name, type, geometry_kind, date FROM features WHERE id = ?1");
    oQuery.BindInt(1, llId);
    if (!oQuery.Step())
    {
        return false;
    }
    oFeature.m_strName = StringC::FromUtf8(oQuery.Text(0));
    oFeature.m_lType = static_cast<long>(oQuery.Int(1));
    oFeature.m_nGeometryKind = static_cast<short>(oQuery.Int(2));
    oFeature.m_dDate = oQuery.Real(3);
    oFeature.m_vecVertices.clear();
    DbStatementC oVertices(*this, "SELECT east, north, height FROM vertices WHERE feature_id = ?1 ORDER BY seq");
    oVertices.BindInt(1, llId);
    while (oVertices.Step())
    {
        oFeature.m_vecVertices.push_back({oVertices.Coordinate(0), oVertices.Coordinate(1), oVertices.Coordinate(2)});
    }
    ReadFeatureAttributes(oRef, oFeature);
    // The generic record is the oldest one that isn't the attribute record. If there is none, the
    // member becomes null, so that no record of an earlier load stays in it.
    DbStatementC oRecord(*this, "SELECT id FROM records WHERE owner_kind = 2 AND owner_id = ?1 AND table_name != ?2 "
                                "ORDER BY id LIMIT 1");
    oRecord.BindInt(1, llId).BindText(2, FEATURE_ATTRIBUTES);
    oFeature.m_oRecord = oRecord.Step() ? DbGenericResultC(const_cast<DbDatabaseC*>(this),
                                                           static_cast<unsigned long>(oRecord.Int(0)))
                                        : DbGenericResultC();
    return true;
}

// The trigger on features removes the vertices and all records of the feature, the attribute
// record included.
void DbDatabaseC::DeleteFeature(const DbObjectC& oRef)
{
    DbOperationC oOperation(*this, "DeleteFeature");
    RequireObject(oRef, OK_Feature);
    DbStatementC oDelete(*this, "DELETE FROM features WHERE id = ?1");
    oDelete.BindInt(1, static_cast<long long>(oRef.GetId())).Run();
    oOperation.Done();
}

// A negative type selects every feature. The order by id is relied on by FindLines, which keeps it
// when no sorting is asked for.
std::vector<DbObjectC> DbDatabaseC::FindFeatures(long lType) const
{
    DbOperationC::BeginRead(*this, "FindFeatures");
    DbStatementC oQuery(*this, "SELECT id FROM features WHERE ?1 < 0 OR type = ?1 ORDER BY id");
    oQuery.BindInt(1, lType);
    std::vector<DbObjectC> vecFound;
    while (oQuery.Step())
    {
        vecFound.emplace_back(const_cast<DbDatabaseC*>(this), OK_Feature, static_cast<unsigned long>(oQuery.Int(0)));
    }
    return vecFound;
}

// Gives what LoadFeature would for each feature, but with four queries in all instead of several
// for each one. The features come first, sorted by id; the rows of the other three queries arrive
// in the same order and are matched to them in one pass.
std::vector<DbDatabaseC::LoadedFeatureS> DbDatabaseC::LoadFeatures(long lType) const
{
    DbOperationC::BeginRead(*this, "LoadFeature");
    std::vector<LoadedFeatureS> vecFeatures;
    DbStatementC oFeatures(*this, "SELECT id, name, type, geometry_kind, date FROM features WHERE ?1 < 0 OR type = ?1 "
                                  "ORDER BY id");
    oFeatures.BindInt(1, lType);
    while (oFeatures.Step())
    {
        LoadedFeatureS& oLoaded = vecFeatures.emplace_back();
        oLoaded.oRef = DbObjectC(const_cast<DbDatabaseC*>(this), OK_Feature, static_cast<unsigned long>(oFeatures.Int(0)));
        DbFeatureC& oFeature = oLoaded.oFeature;
        oFeature.m_strName = StringC::FromUtf8(oFeatures.Text(1));
        oFeature.m_lType = static_cast<long>(oFeatures.Int(2));
        oFeature.m_nGeometryKind = static_cast<short>(oFeatures.Int(3));
        oFeature.m_dDate = oFeatures.Real(4);
        oFeature.m_oRecord = DbGenericResultC();
    }
    // Each of the statements below reads the rows of every feature in the order of their ids:
    // the feature of a row is found where the one of the row before was.
    const auto fnFeatureOf = [&vecFeatures, itFeature = vecFeatures.begin()](long long llId) mutable -> DbFeatureC* {
        // The position never moves back, so this works for rows with ascending feature ids alone.
        // With features 2 and 5, rows for 2, 2, 3, 5 find 2 twice, nothing for 3, then 5. Rows of
        // features left out by the type get a null pointer.
        const auto ulId = static_cast<unsigned long>(llId);
        while (itFeature != vecFeatures.end() && itFeature->oRef.GetId() < ulId)
        {
            ++itFeature;
        }
        return itFeature != vecFeatures.end() && itFeature->oRef.GetId() == ulId ? &itFeature->oFeature : nullptr;
    };
    DbStatementC oVertices(*this, "SELECT feature_id, east, north, height FROM vertices ORDER BY feature_id, seq");
    // Each query takes a fresh copy of the function, whose position starts at the first feature;
    // fnFeatureOf itself is never called, so its position stays there. The copies are made after
    // the list is complete, as growing it would invalidate the position.
    auto fnVertexOwner = fnFeatureOf;
    while (oVertices.Step())
    {
        if (DbFeatureC* poFeature = fnVertexOwner(oVertices.Int(0)))
        {
            poFeature->m_vecVertices.push_back({oVertices.Coordinate(1), oVertices.Coordinate(2), oVertices.Coordinate(3)});
        }
    }
    // As ReadFeatureAttributes reads them: the fields of each feature's first attribute record.
    DbStatementC oAttributes(*this, "SELECT r.owner_id, r.id, f.key, f.kind, f.unit, f.value FROM records r "
                                    "LEFT JOIN fields f ON f.record_id = r.id WHERE r.owner_kind = 2 AND "
                                    "r.table_name = ?1 ORDER BY r.owner_id, r.id");
    oAttributes.BindText(1, FEATURE_ATTRIBUTES);
    auto fnAttributeOwner = fnFeatureOf;
    long long llOwner = 0;
    long long llFirstRecord = 0;
    while (oAttributes.Step())
    {
        // Rows are sorted by owner and record, so the first row of a new owner names its lowest
        // record id. Rows of any further attribute record fail the comparison below. 0 serves as
        // the start value because ids count from 1.
        if (oAttributes.Int(0) != llOwner)
        {
            llOwner = oAttributes.Int(0);
            llFirstRecord = oAttributes.Int(1);
        }
        DbFeatureC* poFeature = fnAttributeOwner(llOwner);
        // A record without fields yields one row with a null key because of the outer join; there
        // is nothing to set from it.
        if (poFeature != nullptr && oAttributes.Int(1) == llFirstRecord && !oAttributes.IsNull(2))
        {
            SetFeatureAttribute(*poFeature, oAttributes.TextView(2),
                                ReadValue(oAttributes, static_cast<short>(oAttributes.Int(3)),
                                          static_cast<short>(oAttributes.Int(4)), 5));
        }
    }
    // The lowest id of each owner is the same choice LoadFeature makes with ORDER BY id LIMIT 1.
    DbStatementC oRecords(*this, "SELECT owner_id, min(id) FROM records WHERE owner_kind = 2 AND table_name != ?1 "
                                 "GROUP BY owner_id ORDER BY owner_id");
    oRecords.BindText(1, FEATURE_ATTRIBUTES);
    auto fnRecordOwner = fnFeatureOf;
    while (oRecords.Step())
    {
        if (DbFeatureC* poFeature = fnRecordOwner(oRecords.Int(0)))
        {
            poFeature->m_oRecord =
                DbGenericResultC(const_cast<DbDatabaseC*>(this), static_cast<unsigned long>(oRecords.Int(1)));
        }
    }
    return vecFeatures;
}

// Names, kinds and vertices of all features, kept until the job changes and shared by the callers.
// Attributes and records aren't part of it; LoadFeatures gives those.
std::shared_ptr<const std::vector<DbDatabaseC::FeatureGeometryS>> DbDatabaseC::LoadAllFeatureGeometries() const
{
    DbOperationC::BeginRead(*this, "LoadAllFeatureGeometries");
    return KeepRead(m_oAllFeatures, [this] { return ReadFeatureGeometries(); });
}

std::vector<DbDatabaseC::FeatureGeometryS> DbDatabaseC::ReadFeatureGeometries() const
{
    std::vector<FeatureGeometryS> vecFeatures;
    DbStatementC oFeatures(*this, "SELECT id, name, geometry_kind FROM features ORDER BY id");
    while (oFeatures.Step())
    {
        FeatureGeometryS& oFeature = vecFeatures.emplace_back();
        oFeature.ulUniqueId = static_cast<unsigned long>(oFeatures.Int(0));
        oFeature.strName = StringC::FromUtf8(oFeatures.Text(1));
        oFeature.nGeometryKind = static_cast<short>(oFeatures.Int(2));
    }
    // The vertices of all features in one pass, in the same order of ids as the features.
    DbStatementC oVertices(*this, "SELECT feature_id, east, north, height FROM vertices ORDER BY feature_id, seq");
    auto itFeature = vecFeatures.begin();
    while (oVertices.Step())
    {
        const auto ulFeature = static_cast<unsigned long>(oVertices.Int(0));
        // Both lists ascend by id, so one step forward through the features is enough: a feature
        // without vertices is passed over and keeps an empty list, and the next row goes on from
        // where this one stopped.
        while (itFeature != vecFeatures.end() && itFeature->ulUniqueId < ulFeature)
        {
            ++itFeature;
        }
        if (itFeature != vecFeatures.end() && itFeature->ulUniqueId == ulFeature)
        {
            itFeature->vecVertices.push_back({oVertices.Coordinate(1), oVertices.Coordinate(2), oVertices.Coordinate(3)});
        }
    }
    return vecFeatures;
}

// Loads every feature in full and picks those whose shape type is in the mask, so its cost grows
// with the whole job and not with the number found.
std::vector<DbObjectC> DbDatabaseC::FindLines(unsigned long ulTypeMask, int nSortCriterion) const
{
    DbOperationC::BeginRead(*this, "FindLines");
    struct FoundS
    {
        DbObjectC oRef;
        double dModified;
    };
    std::vector<FoundS> vecFound;
    DbFeatureC oFeature;
    for (const DbObjectC& oRef : FindFeatures())
    {
        if (!LoadFeature(oRef, oFeature))
        {
            continue;
        }
        if (oFeature.IsShapeTypeIn(ulTypeMask))
        {
            vecFound.push_back({oRef, oFeature.GetModificationTime()});
        }
    }
    if (nSortCriterion == SORT_NewestFirst)
    {
        std::stable_sort(vecFound.begin(), vecFound.end(), [](const FoundS& oA, const FoundS& oB) {
            // Newest change first, and on equal times the higher id, the one stored later. With
            // times 10, 20, 20 for ids 1, 2, 3 the result is 3, 2, 1.
            return oA.dModified > oB.dModified || (oA.dModified == oB.dModified && oA.oRef.GetId() > oB.oRef.GetId());
        });
    }
    std::vector<DbObjectC> vecLines;
    for (const FoundS& oFound : vecFound)
    {
        vecLines.push_back(oFound.oRef);
    }
    return vecLines;
}

// Of several features with the name, the one stored first is returned, unlike FindPoint, which
// gives the newest. The name must match exactly, and a negative type accepts any.
DbObjectC DbDatabaseC::FindFeature(const StringC& strName, long lType) const
{
    DbOperationC::BeginRead(*this, "FindFeature");
    DbStatementC oQuery(*this, "SELECT id FROM features WHERE name = ?1 AND (?2 < 0 OR type = ?2) ORDER BY id LIMIT 1");
    oQuery.BindText(1, strName.ToUtf8()).BindInt(2, lType);
    return oQuery.Step() ? DbObjectC(const_cast<DbDatabaseC*>(this), OK_Feature,
                                     static_cast<unsigned long>(oQuery.Int(0)))
                         : DbObjectC();
}

// ---- Application objects ------------------------------------------------------------

DbObjectC DbDatabaseC::CreateApplication(const DbApplicationC& oApplication)
{
    DbOperationC oOperation(*this, "CreateApplication");
    // Asked for once, so an object without times gets the same moment for creation and change.
    // Flags and system information can be written without a test for the columns, as a job open
    // for writing was given them when it was opened.
    const double dCreated = TimeOrNow(oApplication.GetCreationTime());
    DbStatementC oInsert(*this, "INSERT INTO applications(name, version, type, created, modified, flags, system_info) "
                                "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    oInsert.BindText(1, oApplication.GetName().ToUtf8()).BindInt(2, oApplication.GetVersion());
    oInsert.BindInt(3, oApplication.GetType()).BindReal(4, dCreated);
    oInsert.BindInt(6, static_cast<long long>(oApplication.GetFlags())).BindText(7, oApplication.GetSystemInfo().ToUtf8());
    oInsert.BindReal(5, oApplication.GetModificationTime() != 0.0 ? oApplication.GetModificationTime() : dCreated).Run();
    const DbObjectC oRef(this, OK_Application, static_cast<unsigned long>(sqlite3_last_insert_rowid(m_poSql)));
    oOperation.Done();
    return oRef;
}

// Returns false for a reference of another job or kind and for an object that is gone, and leaves
// oApplication as it was.
bool DbDatabaseC::LoadApplication(const DbObjectC& oRef, DbApplicationC& oApplication) const
{
    DbOperationC::BeginRead(*this, "LoadApplication");
    if (oRef.GetDatabase() != this || oRef.GetKind() != OK_Application)
    {
        return false;
    }
    // A job written before application objects kept flags and system information is read
    // with neither, also where it cannot be upgraded (write-protected media).
    DbStatementC oQuery(*this, m_bApplicationColumns
                                   ? "SELECT name, version, type, created, modified, flags, system_info "
                                     "FROM applications WHERE id = ?1"
                                   : "SELECT name, version, type, created, modified, 0, '' "
                                     "FROM applications WHERE id = ?1");
    // Both forms of the query give seven columns in the same order, the shorter tables with 0 and
    // an empty text in the last two, so the reading below is the same for both.
    oQuery.BindInt(1, static_cast<long long>(oRef.GetId()));
    if (!oQuery.Step())
    {
        return false;
    }
    oApplication.SetName(StringC::FromUtf8(oQuery.Text(0)));
    oApplication.SetVersion(static_cast<long>(oQuery.Int(1)));
    oApplication.SetType(static_cast<long>(oQuery.Int(2)));
    oApplication.SetCreationTime(oQuery.Real(3));
    oApplication.SetModificationTime(oQuery.Real(4));
    oApplication.SetFlags(static_cast<unsigned long>(oQuery.Int(5)));
    oApplication.SetSystemInfo(StringC::FromUtf8(oQuery.Text(6)));
    return true;
}

// A time of 0.0 means now. This is the one value of a stored application object that can be
// changed here.
void DbDatabaseC::SetApplicationModified(const DbObjectC& oRef, double dTime)
{
    DbOperationC oOperation(*this, "SetApplicationModified");
    RequireObject(oRef, OK_Application);
    DbStatementC oUpdate(*this, "UPDATE applications SET modified = ?1 WHERE id = ?2");
    oUpdate.BindReal(1, TimeOrNow(dTime)).BindInt(2, static_cast<long long>(oRef.GetId())).Run();
    oOperation.Done();
}

// The trigger removes the records the object owns. Records that merely name it as their
// application belong to other owners; they stay, and keep its id.
void DbDatabaseC::DeleteApplication(const DbObjectC& oRef)
{
    DbOperationC oOperation(*this, "DeleteApplication");
    RequireObject(oRef, OK_Application);
    DbStatementC oDelete(*this, "DELETE FROM applications WHERE id = ?1");
    oDelete.BindInt(1, static_cast<long long>(oRef.GetId())).Run();
    oOperation.Done();
}

// The type must match exactly: unlike in FindFeatures, a negative value doesn't stand for all
// types.
std::vector<DbObjectC> DbDatabaseC::FindApplications(long lType) const
{
    DbOperationC::BeginRead(*this, "FindApplications");
    DbStatementC oQuery(*this, "SELECT id FROM applications WHERE type = ?1 ORDER BY id");
    oQuery.BindInt(1, lType);
    std::vector<DbObjectC> vecFound;
    while (oQuery.Step())
    {
        vecFound.emplace_back(const_cast<DbDatabaseC*>(this), OK_Application,
                              static_cast<unsigned long>(oQuery.Int(0)));
    }
    return vecFound;
}

// ---- Generic records ----------------------------------------------------------------

unsigned long DbDatabaseC::InsertRecord(short nOwnerKind, unsigned long ulOwnerId, const char* pszTable,
                                        const char* pszCode, double dTimeStamp)
{
    // The bare insert, without an operation or a check of the owner; callers have done both. Null
    // texts become empty ones, since the columns don't accept NULL, and a time of 0.0 becomes now.
    DbStatementC oInsert(*this, "INSERT INTO records(owner_kind, owner_id, table_name, code, time_stamp) "
                                "VALUES(?1, ?2, ?3, ?4, ?5)");
    oInsert.BindInt(1, nOwnerKind).BindInt(2, static_cast<long long>(ulOwnerId));
    oInsert.BindText(3, pszTable ? pszTable : "").BindText(4, pszCode ? pszCode : "");
    oInsert.BindReal(5, TimeOrNow(dTimeStamp)).Run();
    return static_cast<unsigned long>(sqlite3_last_insert_rowid(m_poSql));
}

DbGenericResultC DbDatabaseC::CreateRecord(const DbObjectC& oOwner, const char* pszTable, const char* pszCode,
                                           double dTimeStamp)
{
    DbOperationC oOperation(*this, "CreateRecord", DbOperationC::OS_OneStatement);
    // A null owner is allowed and makes a record that belongs to the job itself. Any other owner
    // must be stored in this job, as a record with a missing owner would never be removed by the
    // triggers.
    if (!oOwner.IsNull())
    {
        RequireObject(oOwner, OK_None);
    }
    const unsigned long ulId = InsertRecord(oOwner.IsNull() ? static_cast<short>(OK_None) : oOwner.GetKind(), oOwner.GetId(), pszTable,
                                            pszCode, dTimeStamp);
    oOperation.Done();
    return DbGenericResultC(this, ulId);
}

// Copies a record within this job to another owner: table name, code, fields and link to an
// application. Sub-records owned by the original aren't copied.
DbGenericResultC DbDatabaseC::CopyRecord(const DbGenericResultC& oRecord, const DbObjectC& oOwner)
{
    DbOperationC oOperation(*this, "CopyRecord");
    if (!oRecord.IsStored() || oRecord.GetDatabase() != this)
    {
        throw DbErrorC(DBE_NotFound, "the record to copy is no record of this job");
    }
    DbGenericResultC oCopy = CreateRecord(oOwner, oRecord.GetTableName().c_str(), oRecord.GetCode().c_str());
    InsertFields(oCopy.GetId(), oRecord);
    if (m_bRecordColumns)
    {
        WriteRecordLink(oCopy.GetId(), ReadRecordLink(oRecord.GetId()));
    }
    oOperation.Done();
    return oCopy;
}

// A link is an ordinary record: the source owns it and a field holds the target. Deleting the
// source therefore removes the link through the triggers, while the target's deletion leaves it in
// place.
DbGenericResultC DbDatabaseC::CreateLink(const DbObjectC& oSource, const DbObjectC& oTarget, const char* pszTable,
                                         double dTime)
{
    DbFaultC::Check("CreateLink");
    DbGenericResultC oLink = CreateRecord(oSource, pszTable, "", dTime);
    oLink.SetPointRef(oTarget);
    return oLink;
}

std::vector<DbGenericResultC> DbDatabaseC::ListLinks(const DbObjectC& oSource, const char* pszTable) const
{
    std::vector<DbGenericResultC> vecLinks = ListRecords(oSource, pszTable, nullptr);
    // ListRecords orders by code first; sorting by id gives the order in which the links were
    // made.
    std::sort(vecLinks.begin(), vecLinks.end(),
              [](const DbGenericResultC& a, const DbGenericResultC& b) { return a.GetId() < b.GetId(); });
    return vecLinks;
}

// Follows links backwards, from the target to the records that name it. The comparison is by the
// stored id alone, so the table name has to tell what kind of object its links point to.
std::vector<DbGenericResultC> DbDatabaseC::FindLinksTo(const DbObjectC& oTarget, const char* pszTable) const
{
    DbOperationC::BeginRead(*this, "FindLinksTo");
    DbStatementC oQuery(*this, "SELECT r.id FROM records r JOIN fields f ON f.record_id = r.id "
                               "WHERE r.table_name = ?1 AND f.key = ?2 AND f.value = ?3 ORDER BY r.id");
    oQuery.BindText(1, pszTable ? pszTable : "").BindText(2, DbGenericResultC::POINT_REF_KEY);
    oQuery.BindInt(3, static_cast<long long>(oTarget.GetId()));
    std::vector<DbGenericResultC> vecFound;
    while (oQuery.Step())
    {
        vecFound.push_back(DbGenericResultC(const_cast<DbDatabaseC*>(this), static_cast<unsigned long>(oQuery.Int(0))));
    }
    return vecFound;
}

// The links are gathered in a list before the first is deleted, so no query is still reading the
// table while rows disappear from it.
void DbDatabaseC::DeleteLinks(const DbObjectC& oSource, const char* pszTable)
{
    for (DbGenericResultC& oLink : ListLinks(oSource, pszTable))
    {
        oLink.Delete();
    }
}

// The record stored first wins when the owner has several of that table, and a null result means
// there is none. FindRecordOwners answers the opposite question: which owners have one.
DbGenericResultC DbDatabaseC::FindRecord(const DbObjectC& oOwner, const char* pszTable) const
{
    DbOperationC::BeginRead(*this, "FindRecord");
    DbStatementC oQuery(*this, "SELECT id FROM records WHERE owner_kind = ?1 AND owner_id = ?2 AND table_name = ?3 "
                               "ORDER BY id LIMIT 1");
    oQuery.BindInt(1, oOwner.GetKind()).BindInt(2, static_cast<long long>(oOwner.GetId()));
    oQuery.BindText(3, pszTable ? pszTable : "");
    return oQuery.Step() ? DbGenericResultC(const_cast<DbDatabaseC*>(this), static_cast<unsigned long>(oQuery.Int(0)))
                         : DbGenericResultC();
}

std::vector<unsigned long> DbDatabaseC::FindRecordOwners(DbObjectKindE eKind, const char* pszTable) const
{
    DbOperationC::BeginRead(*this, "FindRecord");
    DbStatementC oQuery(*this, "SELECT DISTINCT owner_id FROM records WHERE owner_kind = ?1 AND table_name = ?2 "
                               "ORDER BY owner_id");
    oQuery.BindInt(1, eKind).BindText(2, pszTable ? pszTable : "");
    std::vector<unsigned long> vecOwners;
    while (oQuery.Step())
    {
        vecOwners.push_back(static_cast<unsigned long>(oQuery.Int(0)));
    }
    return vecOwners;
}

DbGenericResultC DbDatabaseC::GetRecord(unsigned long ulId) const
{
    DbOperationC::BeginRead(*this, "GetRecord");
    return ObjectExists(OK_Record, ulId) ? DbGenericResultC(const_cast<DbDatabaseC*>(this), ulId) : DbGenericResultC();
}

// Records from the given code onwards, compared as text: from "B", the codes "B" and "C1" are
// returned and "A9" isn't. Null starts at the beginning.
std::vector<DbGenericResultC> DbDatabaseC::ListRecords(const DbObjectC& oOwner, const char* pszFromCode) const
{
    DbOperationC::BeginRead(*this, "ListRecords");
    DbStatementC oQuery(*this, "SELECT id FROM records WHERE owner_kind = ?1 AND owner_id = ?2 AND code >= ?3 "
                               "ORDER BY code, id");
    oQuery.BindInt(1, oOwner.GetKind()).BindInt(2, static_cast<long long>(oOwner.GetId()));
    oQuery.BindText(3, pszFromCode ? pszFromCode : "");
    std::vector<DbGenericResultC> vecFound;
    while (oQuery.Step())
    {
        vecFound.push_back(DbGenericResultC(const_cast<DbDatabaseC*>(this), static_cast<unsigned long>(oQuery.Int(0))));
    }
    return vecFound;
}

// The same within one table. These results refer to stored records, so each field access is a
// query; ReadRecords fetches the fields along with them.
std::vector<DbGenericResultC> DbDatabaseC::ListRecords(const DbObjectC& oOwner, const char* pszTable,
                                                       const char* pszFromCode) const
{
    DbOperationC::BeginRead(*this, "ListRecords");
    DbStatementC oQuery(*this, "SELECT id FROM records WHERE owner_kind = ?1 AND owner_id = ?2 AND table_name = ?3 "
                               "AND code >= ?4 ORDER BY code, id");
    oQuery.BindInt(1, oOwner.GetKind()).BindInt(2, static_cast<long long>(oOwner.GetId()));
    oQuery.BindText(3, pszTable ? pszTable : "").BindText(4, pszFromCode ? pszFromCode : "");
    std::vector<DbGenericResultC> vecFound;
    while (oQuery.Step())
    {
        vecFound.push_back(DbGenericResultC(const_cast<DbDatabaseC*>(this), static_cast<unsigned long>(oQuery.Int(0))));
    }
    return vecFound;
}

// Gives detached copies with all their fields, read in one query. Changing them doesn't change the
// job. The outer join keeps a record that has no fields, which an inner one would lose.
std::vector<DbGenericResultC> DbDatabaseC::ReadRecords(const DbObjectC& oOwner, const char* pszTable) const
{
    DbOperationC::BeginRead(*this, "ListRecords");
    DbStatementC oQuery(*this, "SELECT r.owner_id, r.id, r.code, r.time_stamp, f.key, f.kind, f.unit, f.value "
                               "FROM records r LEFT JOIN fields f ON f.record_id = r.id WHERE r.owner_kind = ?1 "
                               "AND r.owner_id = ?2 AND r.table_name = ?3 ORDER BY r.code, r.id");
    oQuery.BindInt(1, oOwner.GetKind()).BindInt(2, static_cast<long long>(oOwner.GetId()));
    oQuery.BindText(3, pszTable ? pszTable : "");
    return CollectRecords(oQuery, pszTable, nullptr);
}

std::vector<DbGenericResultC> DbDatabaseC::ReadRecordsOfOwnerKind(DbObjectKindE eOwnerKind, const char* pszTable,
                                                                   std::vector<unsigned long>& vecOwnerIds,
                                                                   std::vector<unsigned long>* pvecRecordIds) const
{
    // One read as finding the owners was: a reader of a scan's thousands of points would
    // otherwise run a statement for each of them.
    DbOperationC::BeginRead(*this, "FindRecord");
    DbStatementC oQuery(*this, "SELECT r.owner_id, r.id, r.code, r.time_stamp, f.key, f.kind, f.unit, f.value "
                               "FROM records r LEFT JOIN fields f ON f.record_id = r.id "
                               "WHERE r.owner_kind = ?1 AND r.table_name = ?2 ORDER BY r.owner_id, r.code, r.id");
    oQuery.BindInt(1, eOwnerKind).BindText(2, pszTable ? pszTable : "");
    // The id lists run parallel to the result: entry n of each belongs to record n. They are
    // emptied first so that leftovers of the caller can't shift them.
    vecOwnerIds.clear();
    if (pvecRecordIds != nullptr)
    {
        pvecRecordIds->clear();
    }
    return CollectRecords(oQuery, pszTable, &vecOwnerIds, pvecRecordIds);
}

void DbDatabaseC::ReadRecordFields(DbObjectKindE eOwnerKind, const char* pszTable,
                                   const std::function<void(const FieldRowS&)>& fnField) const
{
    DbOperationC::BeginRead(*this, "FindRecord");
    // A statement of its own, not one of the caches: the caller may read the job while a
    // field is handed over.
    DbStatementC oQuery(m_poSql, "SELECT r.owner_id, r.id, f.key, f.kind, f.unit, f.value "
                                 "FROM records r LEFT JOIN fields f ON f.record_id = r.id "
                                 "WHERE r.owner_kind = ?1 AND r.table_name = ?2 ORDER BY r.owner_id, r.code, r.id");
    oQuery.BindInt(1, eOwnerKind).BindText(2, pszTable ? pszTable : "");
    // Every value asked of the engine is a call: a record's owner is asked once for its
    // fields, and a missing field is told by its key's text, which the engine gives as none.
    FieldRowS oField;
    // Needed for the first row, when no record id has been taken over yet that could be compared.
    bool bFirst = true;
    while (oQuery.Step())
    {
        const auto ulRecord = static_cast<unsigned long>(oQuery.Int(1));
        if (bFirst || ulRecord != oField.ulRecordId)
        {
            oField.ulOwnerId = static_cast<unsigned long>(oQuery.Int(0));
            oField.ulRecordId = ulRecord;
            bFirst = false;
        }
        oField.strKey = oQuery.TextView(2);
        // A record without fields is handed over once, with no key and an empty value, so the
        // caller learns that it exists. The key is a view into the statement and holds during the
        // call alone.
        if (oField.strKey.data() == nullptr)
        {
            oField.oValue.Clear();
        }
        else
        {
            ReadValueInto(oQuery, static_cast<short>(oQuery.Int(3)), static_cast<short>(oQuery.Int(4)), 5, oField.oValue);
        }
        fnField(oField);
    }
}

std::vector<DbGenericResultC> DbDatabaseC::CollectRecords(DbStatementC& oQuery, const char* pszTable,
                                                          std::vector<unsigned long>* pvecOwnerIds,
                                                          std::vector<unsigned long>* pvecRecordIds)
{
    // Turns joined rows into records. Both calling queries must give the columns owner, id, code,
    // time, key, kind, unit, value in this order, and the rows of one record next to each other,
    // which the closing r.id in their ORDER BY sees to.
    std::vector<DbGenericResultC> vecFound;
    long long llRecord = 0;
    while (oQuery.Step())
    {
        // A new id starts a new record; further rows with the same id add fields to it. Three rows
        // with ids 4, 4, 7 give two records, and each id list gets two entries.
        if (vecFound.empty() || oQuery.Int(1) != llRecord)
        {
            llRecord = oQuery.Int(1);
            DbGenericResultC& oRecord = vecFound.emplace_back();
            oRecord.m_bTransient = true;
            oRecord.m_strTable = pszTable ? pszTable : "";
            oRecord.m_strCode = oQuery.Text(2);
            oRecord.m_dTimeStamp = oQuery.Real(3);
            if (pvecOwnerIds != nullptr)
            {
                pvecOwnerIds->push_back(static_cast<unsigned long>(oQuery.Int(0)));
            }
            if (pvecRecordIds != nullptr)
            {
                pvecRecordIds->push_back(static_cast<unsigned long>(llRecord));
            }
        }
        if (!oQuery.IsNull(4))
        {
            vecFound.back().m_mapFields.emplace(oQuery.Text(4), ReadValue(oQuery, static_cast<short>(oQuery.Int(5)),
                                                                         static_cast<short>(oQuery.Int(6)), 7));
        }
    }
    return vecFound;
}

std::unordered_map<unsigned long, DbGenericResultC> DbDatabaseC::ReadRecordsByOwner(DbObjectKindE eKind,
                                                                                    const char* pszTable) const
{
    std::vector<unsigned long> vecOwnerIds;
    std::vector<DbGenericResultC> vecRecords = ReadRecordsOfOwnerKind(eKind, pszTable, vecOwnerIds);
    std::unordered_map<unsigned long, DbGenericResultC> mapFound;
    mapFound.reserve(vecRecords.size());
    // Each owner's records come in a run as ReadRecords orders them: the first stays.
    for (size_t nIndex = 0; nIndex < vecRecords.size(); ++nIndex)
    {
        // The first record of an owner, by code and then id, is kept. try_emplace moves from the
        // record only when it is taken in, so later ones are simply dropped. FindRecord goes by id
        // alone and may pick another one where codes differ.
        mapFound.try_emplace(vecOwnerIds[nIndex], std::move(vecRecords[nIndex]));
    }
    return mapFound;
}

// Returns false and leaves oValue alone when the record has no such field; a record that doesn't
// exist looks the same. The kind stored with the value decides how it is read.
bool DbDatabaseC::ReadField(unsigned long ulRecord, const char* pszKey, DbVariantC& oValue) const
{
    DbOperationC::BeginRead(*this, "GetField");
    DbStatementC oQuery(*this, "SELECT kind, unit, value FROM fields WHERE record_id = ?1 AND key = ?2");
    oQuery.BindInt(1, static_cast<long long>(ulRecord)).BindText(2, pszKey);
    if (!oQuery.Step())
    {
        return false;
    }
    oValue = ReadValue(oQuery, static_cast<short>(oQuery.Int(0)), static_cast<short>(oQuery.Int(1)), 2);
    return true;
}

void DbDatabaseC::WriteField(unsigned long ulRecord, const char* pszKey, const DbVariantC& oValue)
{
    DbOperationC oOperation(*this, "SetField", DbOperationC::OS_OneStatement);
    // The record's presence is checked by the write itself.
    DbStatementC oWrite(*this, "INSERT OR REPLACE INTO fields(record_id, key, kind, unit, value) "
                               "SELECT ?1, ?2, ?3, ?4, ?5 WHERE EXISTS(SELECT 1 FROM records WHERE id = ?1)");
    oWrite.BindInt(1, static_cast<long long>(ulRecord)).BindText(2, pszKey).BindInt(3, oValue.GetKind());
    // The unit means something for numbers with decimals alone; other kinds store 0, and reading
    // them ignores it.
    oWrite.BindInt(4, oValue.GetKind() == VT_Double ? oValue.GetUnit() : 0);
    BindValue(oWrite, 5, oValue);
    oWrite.Run();
    // For a missing record the SELECT gives no row and nothing is inserted, which SQL doesn't see
    // as an error. The count of changes tells it apart from a successful write, at no extra query.
    if (sqlite3_changes(m_poSql) == 0)
    {
        throw DbErrorC(DBE_NotFound, "field written into a record that is not in the job");
    }
    oOperation.Done();
}

// A field that isn't there is no error but a false result. The count is read straight after the
// delete, as it belongs to the latest statement.
bool DbDatabaseC::DeleteField(unsigned long ulRecord, const char* pszKey)
{
    DbOperationC oOperation(*this, "RemoveField", DbOperationC::OS_OneStatement);
    DbStatementC oDelete(*this, "DELETE FROM fields WHERE record_id = ?1 AND key = ?2");
    oDelete.BindInt(1, static_cast<long long>(ulRecord)).BindText(2, pszKey).Run();
    const bool bRemoved = sqlite3_changes(m_poSql) > 0;
    oOperation.Done();
    return bRemoved;
}

std::vector<std::string> DbDatabaseC::ReadFieldKeys(unsigned long ulRecord) const
{
    DbOperationC::BeginRead(*this, "GetFieldKeys");
    DbStatementC oQuery(*this, "SELECT key FROM fields WHERE record_id = ?1 ORDER BY key");
    oQuery.BindInt(1, static_cast<long long>(ulRecord));
    std::vector<std::string> vecKeys;
    while (oQuery.Step())
    {
        vecKeys.push_back(oQuery.Text(0));
    }
    return vecKeys;
}

// Adds the source's fields to those the record has; a key in both is overwritten. ReplaceFields
// clears the record first where the two must end up equal.
void DbDatabaseC::InsertFields(unsigned long ulRecord, const DbGenericResultC& oSource)
{
    DbVariantC oValue;
    for (const std::string& strKey : oSource.GetFieldKeys())
    {
        oSource.GetField(strKey.c_str(), oValue);
        WriteField(ulRecord, strKey.c_str(), oValue);
    }
}

void DbDatabaseC::ReplaceFields(unsigned long ulRecord, const DbGenericResultC& oSource)
{
    // The detached copy holds the fields while the stored ones are deleted. Reading from oSource
    // after the delete would find nothing when it is the same record.
    DbOperationC oOperation(*this, "CopyFields");
    // Read the source first: it may be this very record.
    DbGenericResultC oCopy = DbGenericResultC::Create(nullptr);
    DbVariantC oValue;
    for (const std::string& strKey : oSource.GetFieldKeys())
    {
        oSource.GetField(strKey.c_str(), oValue);
        oCopy.SetField(strKey.c_str(), oValue);
    }
    DbStatementC oClear(*this, "DELETE FROM fields WHERE record_id = ?1");
    oClear.BindInt(1, static_cast<long long>(ulRecord)).Run();
    InsertFields(ulRecord, oCopy);
    oOperation.Done();
}

// nColumn picks from the query: 0 is the table name, 1 the code. As in the next two readers, a
// missing record throws, since an empty text could be a true value.
std::string DbDatabaseC::ReadRecordText(unsigned long ulRecord, int nColumn) const
{
    DbOperationC::BeginRead(*this, "GetRecord");
    DbStatementC oQuery(*this, "SELECT table_name, code FROM records WHERE id = ?1");
    oQuery.BindInt(1, static_cast<long long>(ulRecord));
    if (!oQuery.Step())
    {
        throw DbErrorC(DBE_NotFound, "record not in the job");
    }
    return oQuery.Text(nColumn);
}

double DbDatabaseC::ReadRecordTime(unsigned long ulRecord) const
{
    DbOperationC::BeginRead(*this, "GetRecord");
    DbStatementC oQuery(*this, "SELECT time_stamp FROM records WHERE id = ?1");
    oQuery.BindInt(1, static_cast<long long>(ulRecord));
    if (!oQuery.Step())
    {
        throw DbErrorC(DBE_NotFound, "record not in the job");
    }
    return oQuery.Real(0);
}

DbObjectC DbDatabaseC::ReadRecordOwner(unsigned long ulRecord) const
{
    DbOperationC::BeginRead(*this, "GetRecord");
    DbStatementC oQuery(*this, "SELECT owner_kind, owner_id FROM records WHERE id = ?1");
    oQuery.BindInt(1, static_cast<long long>(ulRecord));
    if (!oQuery.Step())
    {
        throw DbErrorC(DBE_NotFound, "record not in the job");
    }
    return DbObjectC(const_cast<DbDatabaseC*>(this), static_cast<short>(oQuery.Int(0)),
                     static_cast<unsigned long>(oQuery.Int(1)));
}

// The existence check comes first because the update would pass over a missing record in silence.
// pszCode goes straight into the text to bind and must not be null, unlike in InsertRecord.
void DbDatabaseC::WriteRecordCode(unsigned long ulRecord, const char* pszCode)
{
    DbOperationC oOperation(*this, "SetCode");
    RequireObject(DbObjectC(this, OK_Record, ulRecord), OK_Record);
    DbStatementC oUpdate(*this, "UPDATE records SET code = ?1 WHERE id = ?2");
    oUpdate.BindText(1, pszCode).BindInt(2, static_cast<long long>(ulRecord)).Run();
    oOperation.Done();
}

void DbDatabaseC::WriteRecordTime(unsigned long ulRecord, double dTime)
{
    DbOperationC oOperation(*this, "SetTimeStamp");
    RequireObject(DbObjectC(this, OK_Record, ulRecord), OK_Record);
    DbStatementC oUpdate(*this, "UPDATE records SET time_stamp = ?1 WHERE id = ?2");
    // The time is stored as given: here 0.0 stays 0.0 and isn't taken as now.
    oUpdate.BindReal(1, dTime).BindInt(2, static_cast<long long>(ulRecord)).Run();
    oOperation.Done();
}

DbDatabaseC::RecordLinkS DbDatabaseC::ReadRecordLink(unsigned long ulRecord) const
{
    DbOperationC::BeginRead(*this, "GetRecord");
    RecordLinkS oLink;
    // An older job that couldn't be upgraded answers with an untouched RecordLinkS, here even for
    // a record that doesn't exist; a query naming the columns would fail on it.
    if (!m_bRecordColumns)
    {
        return oLink;
    }
    DbStatementC oQuery(*this, "SELECT application_id, result_type, status_kind, status_value FROM records WHERE id = ?1");
    oQuery.BindInt(1, static_cast<long long>(ulRecord));
    if (!oQuery.Step())
    {
        throw DbErrorC(DBE_NotFound, "record not in the job");
    }
    oLink.ulApplication = static_cast<unsigned long>(oQuery.Int(0));
    oLink.strResultType = oQuery.Text(1);
    oLink.nStatusKind = static_cast<short>(oQuery.Int(2));
    oLink.nStatusValue = static_cast<short>(oQuery.Int(3));
    return oLink;
}

void DbDatabaseC::WriteRecordLink(unsigned long ulRecord, const RecordLinkS& oLink)
{
    DbOperationC oOperation(*this, "SetRecordLink");
    RequireObject(DbObjectC(this, OK_Record, ulRecord), OK_Record);
    DbStatementC oUpdate(*this, "UPDATE records SET application_id = ?1, result_type = ?2, status_kind = ?3, "
                                "status_value = ?4 WHERE id = ?5");
    oUpdate.BindInt(1, static_cast<long long>(oLink.ulApplication)).BindText(2, oLink.strResultType);
    oUpdate.BindInt(3, oLink.nStatusKind).BindInt(4, oLink.nStatusValue).BindInt(5, static_cast<long long>(ulRecord)).Run();
    oOperation.Done();
}

// Finds the records that name the object as their application, whoever owns them. Those owned by
// the object come from ListRecords; the two lists can differ.
std::vector<DbGenericResultC> DbDatabaseC::ListApplicationRecords(const DbObjectC& oApplication) const
{
    DbOperationC::BeginRead(*this, "ListRecords");
    std::vector<DbGenericResultC> vecFound;
    if (!m_bRecordColumns || oApplication.GetKind() != OK_Application)
    {
        return vecFound;
    }
    DbStatementC oQuery(*this, "SELECT id FROM records WHERE application_id = ?1 ORDER BY id");
    oQuery.BindInt(1, static_cast<long long>(oApplication.GetId()));
    while (oQuery.Step())
    {
        vecFound.push_back(DbGenericResultC(const_cast<DbDatabaseC*>(this), static_cast<unsigned long>(oQuery.Int(0))));
    }
    return vecFound;
}

// The trigger removes the record's fields and the records it owns, and so on downwards, so a whole
// tree goes with its top.
void DbDatabaseC::RemoveRecord(unsigned long ulRecord)
{
    DbOperationC oOperation(*this, "DeleteRecord");
    RequireObject(DbObjectC(this, OK_Record, ulRecord), OK_Record);
    DbStatementC oDelete(*this, "DELETE FROM records WHERE id = ?1");
    oDelete.BindInt(1, static_cast<long long>(ulRecord)).Run();
    oOperation.Done();
}

// ---- Job header ---------------------------------------------------------------------

std::string DbDatabaseC::ReadHeaderText(const char* pszSql) const
{
    DbOperationC::BeginRead(*this, "GetJob");
    DbStatementC oQuery(*this, pszSql);
    return oQuery.Step() ? oQuery.Text(0) : std::string();
}

double DbDatabaseC::ReadHeaderNumber(const char* pszSql) const
{
    DbOperationC::BeginRead(*this, "GetJob");
    DbStatementC oQuery(*this, pszSql);
    return oQuery.Step() ? oQuery.Real(0) : 0.0;
}

// Serves all header fields through the caller's SQL, which must take the new value as ?1 and the
// modification time as ?2. A null pstrText selects the number; an empty text is still a text and
// is stored as such.
void DbDatabaseC::WriteHeader(const char* pszSql, const std::string* pstrText, long long llValue)
{
    DbOperationC oOperation(*this, "SetJob");
    DbStatementC oUpdate(*this, pszSql);
    if (pstrText)
    {
        oUpdate.BindText(1, *pstrText);
    }
    else
    {
        oUpdate.BindInt(1, llValue);
    }
    oUpdate.BindReal(2, DbStorageC::Now()).Run();
    oOperation.Done();
}

// Outside any transaction of the caller: the file has its new name already.
void DbDatabaseC::RenameHeader(const StringC& strName)
{
    // The statement is its own and not from the cache, and no operation is begun. The name kept in
    // memory is changed after the write has succeeded.
    DbStatementC oUpdate(m_poSql, "UPDATE job_header SET name = ?1, modified = ?2 WHERE id = 1");
    oUpdate.BindText(1, strName.ToUtf8()).BindReal(2, DbStorageC::Now()).Run();
    m_oJobInfo.SetName(strName);
}

// Renames the open job. The header changes within the caller's transaction, but the file can't be
// moved back by a rollback, so its move waits until the outermost transaction has committed. Until
// then m_oJobInfo still gives the old name.
void DbDatabaseC::RenameJob(const StringC& strName)
{
    DbOperationC oOperation(*this, "RenameJob");
    DbStorageC::CheckNewJobName(strName);
    // After a first rename in the same transaction the waiting name is the one to compare with;
    // going back to the file's name is then a true change of the header.
    const StringC strCurrent = m_bRenamePending ? m_strPendingName : m_oJobInfo.GetName();
    if (strName == strCurrent)
    {
        oOperation.Done();
        return;
    }
    if (IsNameTaken(strName))
    {
        throw DbErrorC(DBE_JobExists, "a job named \"" + strName.ToUtf8() + "\" already exists");
    }
    // This object counts as one, so more than one means another object has the file open and would
    // go on with a path that no longer exists.
    if (OpenFiles()[m_oJobInfo.GetPath()] > 1)
    {
        throw DbErrorC(DBE_InvalidArgument, "the job \"" + m_oJobInfo.GetName().ToUtf8() + "\" is open elsewhere");
    }
    {
        // The block ends the statement before RenameFile closes the connection; SQLite refuses to
        // close while a statement is unfinalized.
        DbStatementC oUpdate(m_poSql, "UPDATE job_header SET name = ?1, modified = ?2 WHERE id = 1");
        oUpdate.BindText(1, strName.ToUtf8()).BindReal(2, DbStorageC::Now()).Run();
    }
    oOperation.Done();
    m_strPendingName = strName;
    // Remembers how many transactions stand around the rename, so that LeaveTransaction can tell
    // whether one being rolled back contains it.
    m_nPendingDepth = m_vecJoined.size();
    m_bRenamePending = true;
    if (m_vecJoined.empty())
    {
        RenameFile();
    }
}

bool DbDatabaseC::IsNameTaken(const StringC& strName) const
{
    const std::filesystem::path oPath(m_oJobInfo.GetPath());
    std::error_code oError;
    for (const auto& oEntry : std::filesystem::directory_iterator(oPath.parent_path(), oError))
    {
        const std::filesystem::path& oOther = oEntry.path();
        // The job's own file is passed over, so that "site" can be renamed to "Site". If the
        // folder can't be read the loop doesn't run and the name counts as free; the move itself
        // still refuses to replace a file.
        if (oOther.extension() == ".tdb" && oOther.filename() != oPath.filename()
            && DbStorageC::IsSameJobName(StringC::FromUtf8(oOther.stem().string()), strName))
        {
            return true;
        }
    }
    return false;
}

// Closes the job, moves its file and opens it again under the new name, in the mode it had. It
// runs with no transaction joined. If the move fails, the job is opened again under the old name
// before the error is thrown, so the caller still has an open job.
void DbDatabaseC::RenameFile()
{
    m_bRenamePending = false;
    const std::string strOldPath = m_oJobInfo.GetPath();
    const std::string strNewPath =
        (std::filesystem::path(strOldPath).parent_path() / DbStorageC::GetJobFileName(m_strPendingName)).string();
    // Copied because Close and OpenFile work on the members; the old path and mode are needed
    // afterwards in either outcome.
    JobInfoC oInfo = m_oJobInfo;
    const short nMode = m_nMode;
    // The engine keeps its log beside the file under the file's name: closing folds it in.
    Close();
    DbHeaderCacheC::Instance().Drop(strOldPath);
    DbHeaderCacheC::Instance().Drop(strNewPath);
    // Starts as "name taken", the result that stands when the check below finds another job and no
    // move is tried.
    int nError = EEXIST;
    {
        // Under the device lock no other job takes the name between the check and the move,
        // and the move never replaces one.
        DbDeviceLockC oLock(std::filesystem::path(strOldPath).parent_path().string());
        if (!IsNameTaken(m_strPendingName))
        {
            nError = DbDeviceLockC::MoveNoReplace(strOldPath, strNewPath);
        }
    }
    if (nError != 0)
    {
        OpenFile(strOldPath, oInfo, nMode, false);
        // The header with the new name was committed before the move was tried, so it has to be
        // set back to match the file.
        RenameHeader(oInfo.GetName());
        if (nError == EEXIST)
        {
            throw DbErrorC(DBE_JobExists, "a job named \"" + m_strPendingName.ToUtf8() + "\" already exists");
        }
        throw IoError("cannot rename " + strOldPath, nError);
    }
    oInfo.SetName(m_strPendingName);
    OpenFile(strNewPath, oInfo, nMode, false);
}

// ---- Job attachments ----------------------------------------------------------------

DbJobAttachmentC DbDatabaseC::CreateAttachment(const StringC& strName)
{
    // Makes the attachment and the one record that holds its fields together, because
    // FindAttachment joins the two and would not see an attachment without a record. A name in use
    // fails in the insert, as the column is UNIQUE.
    DbOperationC oOperation(*this, "CreateAttachment");
    if (strName.IsEmpty())
    {
        throw DbErrorC(DBE_InvalidArgument, "attachment without name");
    }
    DbStatementC oInsert(*this, "INSERT INTO attachments(name, created) VALUES(?1, ?2)");
    oInsert.BindText(1, strName.ToUtf8()).BindReal(2, DbStorageC::Now()).Run();
    const DbObjectC oRef(this, OK_Attachment, static_cast<unsigned long>(sqlite3_last_insert_rowid(m_poSql)));
    const unsigned long ulRecord = InsertRecord(OK_Attachment, oRef.GetId(), s_pszAttachmentTable, "", 0.0);
    oOperation.Done();
    return DbJobAttachmentC(oRef, strName, DbGenericResultC(this, ulRecord));
}

DbJobAttachmentC DbDatabaseC::FindAttachment(const StringC& strName) const
{
    DbOperationC::BeginRead(*this, "FindAttachment");
    DbStatementC oQuery(*this, "SELECT a.id, r.id FROM attachments a JOIN records r ON r.owner_kind = 5 "
                               "AND r.owner_id = a.id WHERE a.name = ?1 ORDER BY r.id LIMIT 1");
    oQuery.BindText(1, strName.ToUtf8());
    if (!oQuery.Step())
    {
        return DbJobAttachmentC();
    }
    DbDatabaseC* poThis = const_cast<DbDatabaseC*>(this);
    return DbJobAttachmentC(DbObjectC(poThis, OK_Attachment, static_cast<unsigned long>(oQuery.Int(0))), strName,
                            DbGenericResultC(poThis, static_cast<unsigned long>(oQuery.Int(1))));
}

DbJobAttachmentC DbDatabaseC::FindOrCreateAttachment(const StringC& strName, short /*nType*/)
{
    // The search and the creation lie in one operation. The type isn't used.
    DbOperationC oOperation(*this, "FindOrCreateAttachment");
    DbJobAttachmentC oAttachment = FindAttachment(strName);
    if (oAttachment.IsNull())
    {
        oAttachment = CreateAttachment(strName);
    }
    oOperation.Done();
    return oAttachment;
}

// Gives a copy to work on: the fields are detached from the job, while the handle still names the
// stored attachment, so StoreAttachmentRecord can write the copy back. The result is null when the
// attachment is of another job or gone.
std::unique_ptr<DbJobAttachmentC> DbDatabaseC::CopyAttachment(const DbJobAttachmentC& oAttachment) const
{
    DbOperationC::BeginRead(*this, "CopyAttachment");
    if (oAttachment.IsNull() || oAttachment.GetHandle().GetDatabase() != this
        || !ObjectExists(OK_Attachment, oAttachment.GetHandle().GetId()))
    {
        return nullptr;
    }
    DbGenericResultC oRecord = DbGenericResultC::Create(nullptr, s_pszAttachmentTable);
    // All fields in one query: an attachment can hold thousands.
    DbStatementC oQuery(*this, "SELECT key, kind, unit, value FROM fields WHERE record_id = ?1");
    oQuery.BindInt(1, static_cast<long long>(oAttachment.GetRecord()->GetId()));
    while (oQuery.Step())
    {
        oRecord.SetField(oQuery.Text(0).c_str(),
                         ReadValue(oQuery, static_cast<short>(oQuery.Int(1)), static_cast<short>(oQuery.Int(2)), 3));
    }
    return std::make_unique<DbJobAttachmentC>(oAttachment.GetHandle(), oAttachment.GetName(), oRecord);
}

// Makes the stored fields equal to those of oRecord; keys missing there are gone afterwards.
// oRecord is to be detached, like the one CopyAttachment makes, because the stored fields are
// deleted before its keys are read.
void DbDatabaseC::StoreAttachmentRecord(const DbJobAttachmentC& oAttachment, const DbGenericResultC& oRecord)
{
    DbOperationC oOperation(*this, "StoreAttachmentRecord");
    RequireObject(oAttachment.GetHandle(), OK_Attachment);
    const long long llRecord = static_cast<long long>(oAttachment.GetRecord()->GetId());
    DbStatementC oClear(*this, "DELETE FROM fields WHERE record_id = ?1");
    oClear.BindInt(1, llRecord).Run();
    // One statement a field and no check a field: the record was checked once above.
    DbVariantC oValue;
    for (const std::string& strKey : oRecord.GetFieldKeys())
    {
        oRecord.GetField(strKey.c_str(), oValue);
        DbStatementC oInsert(*this, "INSERT INTO fields(record_id, key, kind, unit, value) VALUES(?1, ?2, ?3, ?4, ?5)");
        oInsert.BindInt(1, llRecord).BindText(2, strKey).BindInt(3, oValue.GetKind());
        oInsert.BindInt(4, oValue.GetKind() == VT_Double ? oValue.GetUnit() : 0);
        BindValue(oInsert, 5, oValue);
        oInsert.Run();
    }
    oOperation.Done();
}

bool DbDatabaseC::DeleteAttachment(DbJobAttachmentC& oAttachment)
{
    DbOperationC oOperation(*this, "DeleteAttachment");
    RequireObject(oAttachment.GetHandle(), OK_Attachment);
    DbStatementC oDelete(*this, "DELETE FROM attachments WHERE id = ?1");
    oDelete.BindInt(1, static_cast<long long>(oAttachment.GetHandle().GetId())).Run();
    const bool bDeleted = sqlite3_changes(m_poSql) > 0;
    oOperation.Done();
    // The caller's object is emptied once the delete has gone through; if it throws, the object
    // still names the attachment. The record and its fields go through the triggers.
    oAttachment.Release();
    return bDeleted;
}

// By name a missing attachment gives false, whereas the overload above throws for a reference that
// designates nothing.
bool DbDatabaseC::DeleteAttachment(const StringC& strName)
{
    DbOperationC oOperation(*this, "DeleteAttachment");
    DbStatementC oDelete(*this, "DELETE FROM attachments WHERE name = ?1");
    oDelete.BindText(1, strName.ToUtf8()).Run();
    const bool bDeleted = sqlite3_changes(m_poSql) > 0;
    oOperation.Done();
    return bDeleted;
}

std::vector<StringC> DbDatabaseC::ListAttachments() const
{
    DbOperationC::BeginRead(*this, "ListAttachments");
    DbStatementC oQuery(*this, "SELECT name FROM attachments ORDER BY name");
    std::vector<StringC> vecNames;
    while (oQuery.Step())
    {
        vecNames.push_back(StringC::FromUtf8(oQuery.Text(0)));
    }
    return vecNames;
}
} // namespace ODM
