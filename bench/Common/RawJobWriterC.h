/*
 * Holds one SQLite connection and its prepared inserts; each insert method binds its values and
 * hands the statement to Run, which executes it and makes it ready for the next row. Row ids link
 * the rows, so a point goes in before its records and a record before its fields. Transactions are
 * the caller's: without a BEGIN through Exec, SQLite commits each insert by itself.
 */
#pragma once
// The reference of the job-store benchmarks: rows written straight through SQLite into a
// job file of the job database's schema, with the same pragmas, one prepared statement
// per row kind.
#include "Common/StringC.h"
#include "ODM/DbVariantC.h"

#include <sqlite3.h>

#include <string>

class RawJobWriterC
{
public:
    explicit RawJobWriterC(const std::string& strPath)
    {
        // Without SQLITE_OPEN_CREATE no new file is made: the job file and its tables must exist
        // before.
        sqlite3_open_v2(strPath.c_str(), &m_poSql, SQLITE_OPEN_READWRITE, nullptr);
        // WAL mode stays with the file, but the other two settings belong to the connection and
        // must be set on each one. With recursive triggers on, a row removed by REPLACE fires its
        // delete triggers too.
        for (const char* pszPragma : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL", "PRAGMA recursive_triggers = ON"})
        {
            sqlite3_exec(m_poSql, pszPragma, nullptr, nullptr, nullptr);
        }
        // ?5 stands twice, so a new point's created and modified times are equal.
        m_poPoint = Prepare("INSERT INTO points(name, east, north, height, dimension, coord_kind, datum_kind, height_kind, "
                            "flags, point_class, created, modified, code, annotation) "
                            "VALUES(?1, ?2, ?3, ?4, 3, 0, 0, 0, 0, 0, ?5, ?5, '', '')");
        m_poRecord = Prepare("INSERT INTO records(owner_kind, owner_id, table_name, code, time_stamp) VALUES(1, ?1, ?2, '', ?3)");
        // A field that collides with a unique key takes the old row's place instead of failing.
        m_poField = Prepare("INSERT OR REPLACE INTO fields(record_id, key, kind, unit, value) VALUES(?1, ?2, ?3, ?4, ?5)");
    }
    ~RawJobWriterC()
    {
        // Statements go before the connection, as sqlite3_close refuses to close while one is
        // left. m_poPlace may still be null here, which sqlite3_finalize accepts.
        for (sqlite3_stmt* poStmt : {m_poPoint, m_poRecord, m_poField, m_poPlace})
        {
            sqlite3_finalize(poStmt);
        }
        sqlite3_close(m_poSql);
    }
    // A copy would finalize the same statements and close the same connection a second time.
    RawJobWriterC(const RawJobWriterC&) = delete;
    RawJobWriterC& operator=(const RawJobWriterC&) = delete;

    void Exec(const char* pszSql) { sqlite3_exec(m_poSql, pszSql, nullptr, nullptr, nullptr); }

    // The new point's row id.
    sqlite3_int64 InsertPoint(const std::string& strName, double dEast, double dNorth, double dHeight, double dTime)
    {
        sqlite3_bind_text(m_poPoint, 1, strName.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(m_poPoint, 2, dEast);
        sqlite3_bind_double(m_poPoint, 3, dNorth);
        sqlite3_bind_double(m_poPoint, 4, dHeight);
        sqlite3_bind_double(m_poPoint, 5, dTime);
        Run(m_poPoint);
        // The id is that of the connection's latest insert, so it is read before any other row
        // goes in.
        return sqlite3_last_insert_rowid(m_poSql);
    }

    // A point's plan place straight into the place index, for a job without its trigger.
    void InsertPlace(sqlite3_int64 llPoint, double dEast, double dNorth)
    {
        // Prepared on first use, so a writer that never calls this does not need the point_places
        // table.
        if (m_poPlace == nullptr)
        {
            m_poPlace = Prepare("INSERT INTO point_places VALUES(?1, ?2, ?2, ?3, ?3)");
        }
        sqlite3_bind_int64(m_poPlace, 1, llPoint);
        sqlite3_bind_double(m_poPlace, 2, dEast);
        sqlite3_bind_double(m_poPlace, 3, dNorth);
        Run(m_poPlace);
    }

    // A record owned by a point; its row id.
    sqlite3_int64 InsertRecord(sqlite3_int64 llPoint, const char* pszTable, double dTime)
    {
        sqlite3_bind_int64(m_poRecord, 1, llPoint);
        // SQLITE_STATIC makes no copy: the text has to live only until Run below has stepped the
        // statement.
        sqlite3_bind_text(m_poRecord, 2, pszTable, -1, SQLITE_STATIC);
        sqlite3_bind_double(m_poRecord, 3, dTime);
        Run(m_poRecord);
        return sqlite3_last_insert_rowid(m_poSql);
    }

    // A field bound as the job database binds it: the unit only for doubles, wide text as
    // UTF-8.
    void InsertField(sqlite3_int64 llRecord, const char* pszKey, const ODM::DbVariantC& oValue)
    {
        sqlite3_bind_int64(m_poField, 1, llRecord);
        sqlite3_bind_text(m_poField, 2, pszKey, -1, SQLITE_STATIC);
        sqlite3_bind_int(m_poField, 3, oValue.GetKind());
        sqlite3_bind_int(m_poField, 4, oValue.GetKind() == ODM::VT_Double ? oValue.GetUnit() : 0);
        switch (oValue.GetKind())
        {
        case ODM::VT_Double: sqlite3_bind_double(m_poField, 5, oValue.GetDouble()); break;
        case ODM::VT_WText:
            // The UTF-8 string is a temporary that is gone before Run, so SQLite must take its own
            // copy.
            sqlite3_bind_text(m_poField, 5, StringC(oValue.GetWText()).ToUtf8().c_str(), -1, SQLITE_TRANSIENT);
            break;
        case ODM::VT_Text: sqlite3_bind_text(m_poField, 5, oValue.GetText(), -1, SQLITE_TRANSIENT); break;
        // Every kind other than double and text is stored as a 64-bit integer.
        default: sqlite3_bind_int64(m_poField, 5, oValue.GetLongLong()); break;
        }
        Run(m_poField);
    }

private:
    sqlite3_stmt* Prepare(const char* pszSql)
    {
        sqlite3_stmt* poStmt = nullptr;
        sqlite3_prepare_v2(m_poSql, pszSql, -1, &poStmt, nullptr);
        return poStmt;
    }
    static void Run(sqlite3_stmt* poStmt)
    {
        // An insert returns no rows, so one step completes it. The reset is needed before the next
        // bind, which SQLite rejects on a stepped statement; it keeps the old bindings, so callers
        // bind every parameter anew.
        sqlite3_step(poStmt);
        sqlite3_reset(poStmt);
    }

    sqlite3* m_poSql = nullptr;
    sqlite3_stmt* m_poPoint = nullptr;
    sqlite3_stmt* m_poRecord = nullptr;
    sqlite3_stmt* m_poField = nullptr;
    sqlite3_stmt* m_poPlace = nullptr;
};
