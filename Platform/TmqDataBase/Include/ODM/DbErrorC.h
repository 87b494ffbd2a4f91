#pragma once
#include <exception>
#include <string>

namespace ODM
{
// Error numbers of the job database. Errors of the SQLite engine carry DBE_Sqlite plus
// the engine's primary result code.
enum DbErrorCodeE : long
{
    DBE_InvalidName = 101,     // a job name that is no plain name, or too long
    DBE_JobNotFound = 102,
    DBE_JobExists = 103,
    DBE_NotConnected = 104,    // connection not open, or no data root set
    DBE_NotOpen = 105,         // database not open
    DBE_ReadOnly = 106,        // a write in a read transaction or a job opened for reading
    DBE_InvalidKey = 107,      // a field key that is empty or longer than 16 characters
    DBE_Unbound = 108,         // a record operation without a bound record
    DBE_NotFound = 109,        // an object reference that designates nothing stored
    DBE_Transaction = 110,     // transactions ended out of order or not begun
    DBE_InvalidArgument = 111,
    DBE_NotAJob = 112,         // a file that is not a job database
    DBE_Io = 113,              // file system failure (folders, rename, delete)
    DBE_JobBusy = 114,         // a job another program (another device) has open for writing
    DBE_Injected = 900,        // failure made on demand by a test
    DBE_Sqlite = 1000
};

// What every failing job-database operation throws.
class DbErrorC : public std::exception
{
public:
    DbErrorC(long lCode, std::string strText);

    long GetCode() const { return m_lCode; }
    // The file is there but holds no readable job: no database, a damaged one, or a
    // database that is no job.
    bool IsDamage() const;
    const char* GetText() const { return m_strText.c_str(); }
    const char* what() const noexcept override { return m_strText.c_str(); }

private:
    long m_lCode;
    std::string m_strText;
};
} // namespace ODM
