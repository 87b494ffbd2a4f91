#include "ODM/DbNewJobC.h"
#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>
#include "DbDeviceLockC.h"
#include "DbHeaderCacheC.h"
#include "DbWriterLockC.h"
#include "IO/FileServices.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "DbIoError.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

namespace ODM
{
const char* const DbNewJobC::TEMPORARY_PREFIX = ".newjob-";

namespace
{
const std::string s_astrLogSuffixes[] = {"-wal", "-shm", "-journal"};
// The random part of a temporary's name: hexadecimal digits.
constexpr size_t RANDOM_DIGITS = 16;

[[noreturn]] void ThrowIo(const std::string& strWhat)
{
    throw IoError(strWhat, errno);
}

bool StartsWith(const std::string& str, const char* pszPrefix)
{
    return str.compare(0, std::strlen(pszPrefix), pszPrefix) == 0;
}

// The engine's files beside a job file; a missing one is no error.
void RemoveLogs(const std::string& strPath)
{
    for (const std::string& strSuffix : s_astrLogSuffixes)
    {
        std::error_code oError;
        std::filesystem::remove(strPath + strSuffix, oError);
    }
}

// The name of a temporary as CreateUniqueFile makes it, or of an engine's file beside one.
bool IsTemporaryName(const std::string& strName)
{
    const size_t nPrefix = std::strlen(DbNewJobC::TEMPORARY_PREFIX);
    if (!StartsWith(strName, DbNewJobC::TEMPORARY_PREFIX) || strName.size() < nPrefix + RANDOM_DIGITS
        || strName.find_first_not_of("0123456789abcdef", nPrefix) < nPrefix + RANDOM_DIGITS)
    {
        return false;
    }
    const std::string strRest = strName.substr(nPrefix + RANDOM_DIGITS);
    return strRest.empty() || std::find(std::begin(s_astrLogSuffixes), std::end(s_astrLogSuffixes), strRest)
                                  != std::end(s_astrLogSuffixes);
}

// A temporary whose builder has died is no longer locked by it. Only what a build makes
// is looked at: a job's file never has a temporary's name.
void RemoveDeadTemporaries(const std::string& strFolder)
{
    std::vector<std::string> vecNames;
    std::error_code oError;
    for (const auto& oEntry : std::filesystem::directory_iterator(strFolder, oError))
    {
        const std::string strName = oEntry.path().filename().string();
        if (IsTemporaryName(strName))
        {
            vecNames.push_back(strName);
        }
    }
    for (const std::string& strName : vecNames)
    {
        const std::string strPath = strFolder + "/" + strName;
        const bool bLog = strName.size() > std::strlen(DbNewJobC::TEMPORARY_PREFIX) + RANDOM_DIGITS;
        if (bLog)
        {
            const std::string strMain = strPath.substr(0, strPath.rfind('-'));
            if (!std::filesystem::exists(std::filesystem::symlink_status(strMain)))
            {
                std::filesystem::remove(strPath, oError);
            }
            continue;
        }
        const int nFd = open(strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (nFd < 0)
        {
            continue;
        }
        if (flock(nFd, LOCK_EX | LOCK_NB) == 0)
        {
            RemoveLogs(strPath);
            std::filesystem::remove(strPath, oError);
            UTL_LOG(UTL::LOG_Info, "removed the remains of an unfinished job: %s\n", strPath.c_str());
        }
        close(nFd);
    }
}

// A new file of an unused random name with that prefix, opened read-write, with the
// permissions every job file gets (the process's umask applies).
int CreateUniqueFile(const std::string& strPrefix, std::string& strPath)
{
    static std::mt19937_64 s_oRandom(std::random_device{}() ^ static_cast<unsigned long>(getpid()));
    for (int nTry = 0; nTry < 100; ++nTry)
    {
        char szSuffix[17];
        std::snprintf(szSuffix, sizeof(szSuffix), "%016llx", static_cast<unsigned long long>(s_oRandom()));
        strPath = strPrefix + szSuffix;
        const int nFd = open(strPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (nFd >= 0 || errno != EEXIST)
        {
            return nFd;
        }
    }
    return -1;
}

DbErrorC JobExists(const StringC& strName)
{
    return DbErrorC(DBE_JobExists, "a job named \"" + strName.ToUtf8() + "\" already exists");
}
} // namespace

DbNewJobC::DbNewJobC(DbConnectionC& oConnection, const JobInfoC& oInfo, ModeE eMode)
    : m_oConnection(oConnection), m_oInfo(oInfo), m_eMode(eMode)
{
    DbFaultC::Check("CreateJob");
    DbStorageC::CheckNewJobName(oInfo.GetName());
    if (eMode == MODE_Create && !oConnection.FindJobFile(oInfo.GetName()).empty())
    {
        throw JobExists(oInfo.GetName());
    }
    const std::string& strFolder = oConnection.GetPath();
    {
        DbDeviceLockC oLock(strFolder);
        RemoveDeadTemporaries(strFolder);
        std::string strPath;
        m_nLock = CreateUniqueFile(strFolder + "/" + TEMPORARY_PREFIX, strPath);
        if (m_nLock < 0)
        {
            ThrowIo("cannot create a job in " + strFolder);
        }
        m_strTemporary = strPath;
        // The lock says "in the making" for as long as this process lives.
        flock(m_nLock, LOCK_EX);
    }
    try
    {
        m_poDatabase = std::make_unique<DbDatabaseC>(&oConnection);
        m_poDatabase->OpenFile(m_strTemporary, oInfo, DbDatabaseC::OM_ReadWrite, true);
        // Until Publish nobody sees the job and a crash leaves a temporary the next build
        // removes: its commits need no sync of their own, Publish syncs the whole file.
        m_poDatabase->Exec("PRAGMA synchronous = OFF");
    }
    catch (...)
    {
        Abandon();
        throw;
    }
}

DbNewJobC::~DbNewJobC()
{
    try
    {
        Abandon();
    }
    catch (const std::exception& e)
    {
        UTL_LOG(UTL::LOG_Error, "abandoning a new job failed: %s\n", e.what());
    }
}

void DbNewJobC::Abandon()
{
    if (m_poDatabase)
    {
        m_poDatabase->Close();
        m_poDatabase.reset();
    }
    if (!m_strTemporary.empty())
    {
        // Still locked by this process, so no sweep of another one touches it meanwhile.
        RemoveLogs(m_strTemporary);
        std::error_code oError;
        std::filesystem::remove(m_strTemporary, oError);
        m_strTemporary.clear();
    }
    if (m_nLock >= 0)
    {
        close(m_nLock);
        m_nLock = -1;
    }
}

JobInfoC DbNewJobC::Publish()
{
    if (!m_poDatabase)
    {
        throw DbErrorC(DBE_NotOpen, "the new job was abandoned");
    }
    DbFaultC::Check("PublishJob");
    // Out of write-ahead mode the file holds everything by itself, so moving it moves all.
    m_poDatabase->Exec("PRAGMA journal_mode = DELETE");
    m_poDatabase->Close();
    m_poDatabase.reset();
    if (fsync(m_nLock) != 0)
    {
        ThrowIo("cannot write the new job " + m_strTemporary);
    }
    DbFaultC::Check("MoveJob");
    const std::string& strFolder = m_oConnection.GetPath();
    const std::string strPath = strFolder + "/" + DbStorageC::GetJobFileName(m_oInfo.GetName());
    {
        DbDeviceLockC oLock(strFolder);
        const std::string strReplaced = TakeOverName(strPath);
        // Logs without their job are left by a deletion cut short; no writer can own them
        // while the name is free, and the engine would read them into the new job. The
        // replaced job's go the same way: it is closed everywhere.
        RemoveLogs(strPath);
        if (!strReplaced.empty())
        {
            RemoveLogs(strReplaced);
            DbHeaderCacheC::Instance().Drop(strReplaced);
            DbHeaderCacheC::Instance().Drop(strPath);
        }
        // The same file name is replaced in one step; another spelling of the name is
        // removed once the new job is in place.
        const int nError = strReplaced == strPath ? (std::rename(m_strTemporary.c_str(), strPath.c_str()) == 0 ? 0 : errno)
                                                  : DbDeviceLockC::MoveNoReplace(m_strTemporary, strPath);
        if (nError == EEXIST)
        {
            Abandon();
            throw JobExists(m_oInfo.GetName());
        }
        if (nError != 0)
        {
            errno = nError;
            ThrowIo("cannot move the new job into place as " + strPath);
        }
        m_strTemporary.clear();
        if (!strReplaced.empty() && strReplaced != strPath)
        {
            std::error_code oError;
            std::filesystem::remove(strReplaced, oError);
        }
    }
    IO::Native::SyncFolder(strFolder);
    close(m_nLock);
    m_nLock = -1;
    return m_oConnection.GetJobInfo(m_oInfo.GetName());
}

std::string DbNewJobC::TakeOverName(const std::string& strPath)
{
    std::string strTaken = m_oConnection.FindJobFile(m_oInfo.GetName());
    if (strTaken.empty() && std::filesystem::exists(std::filesystem::symlink_status(strPath)))
    {
        strTaken = strPath;
    }
    if (strTaken.empty())
    {
        return strTaken;
    }
    if (m_eMode != MODE_Replace)
    {
        Abandon();
        throw JobExists(m_oInfo.GetName());
    }
    if (DbDatabaseC::IsJobFileOpen(strTaken))
    {
        throw DbErrorC(DBE_InvalidArgument, "the job \"" + m_oInfo.GetName().ToUtf8() + "\" is open");
    }
    if (DbWriterLockC::IsHeldElsewhere(strTaken))
    {
        throw DbWriterLockC::OpenElsewhere(m_oInfo.GetName());
    }
    return strTaken;
}
} // namespace ODM
