#include "ODM/DbConnectionC.h"
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <unordered_set>
#include "DbDeviceLockC.h"
#include "DbHeaderCacheC.h"
#include "DbHeaderPagesC.h"
#include "DbWriterLockC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "DbIoError.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbNewJobC.h"
#include "ODM/DbStorageC.h"

namespace ODM
{
namespace
{
const char* const s_pszStorageType = "Vorta_Strata4";
const char* const s_pszJobSuffix = ".tdb";
// The engine's log beside a job file.
const char* const s_pszLogSuffix = ".tdb-wal";

// A file name with more than the suffix before it: ".tdb" alone names no job.
bool HasSuffix(const std::string& strFile, const char* pszSuffix)
{
    const std::size_t nSuffix = std::strlen(pszSuffix);
    return strFile.size() > nSuffix && strFile.compare(strFile.size() - nSuffix, nSuffix, pszSuffix) == 0;
}

// A file itself, not a link to one; most file systems give the kind with the name.
bool IsPlainFile(DIR* poFolder, const dirent& oEntry)
{
    if (oEntry.d_type != DT_UNKNOWN)
    {
        return oEntry.d_type == DT_REG;
    }
    struct stat oStat;
    return fstatat(dirfd(poFolder), oEntry.d_name, &oStat, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(oStat.st_mode);
}

void RemoveJobFiles(const std::string& strPath)
{
    // The log files go first: a log left behind without its job must never meet a new
    // job of the same name.
    std::error_code oError;
    std::filesystem::remove(strPath + "-wal", oError);
    std::filesystem::remove(strPath + "-shm", oError);
    std::filesystem::remove(strPath, oError);
    if (oError)
    {
        throw IoError("cannot delete " + strPath, oError.value());
    }
}
} // namespace

bool DbConnectionC::SetStorageType(const char* pszType)
{
    return pszType != nullptr && std::strcmp(pszType, s_pszStorageType) == 0;
}

void DbConnectionC::Open(const char* pszConnectionString)
{
    const std::string strPrefix = "device=";
    const std::string strValue = pszConnectionString ? pszConnectionString : "";
    if (strValue.compare(0, strPrefix.size(), strPrefix) != 0 || strValue.size() == strPrefix.size()
        || strValue.find_first_not_of("0123456789", strPrefix.size()) != std::string::npos)
    {
        throw DbErrorC(DBE_InvalidArgument, "invalid connection string \"" + strValue + "\"");
    }
    Open(std::stoul(strValue.substr(strPrefix.size())));
}

void DbConnectionC::Open(unsigned long ulDevice)
{
    DbFaultC::Check("Connect");
    m_strFolder = DbStorageC::GetDeviceFolder(ulDevice);
    m_ulDevice = ulDevice;
    m_bOpen = true;
}

void DbConnectionC::Close()
{
    m_bOpen = false;
    m_strFolder.clear();
}

void DbConnectionC::RequireOpen() const
{
    if (!m_bOpen)
    {
        throw DbErrorC(DBE_NotConnected, "job store connection not open");
    }
}

std::string DbConnectionC::FindJobFile(const StringC& strName) const
{
    RequireOpen();
    if (!DbStorageC::IsValidJobName(strName))
    {
        return std::string();
    }
    // The name is only looked up among the folder's own files, never resolved as a path;
    // a file whose name differs only in letter case is the same job, the exact one first.
    const std::string strFileName = DbStorageC::GetJobFileName(strName);
    std::string strFound;
    std::error_code oError;
    for (const auto& oEntry : std::filesystem::directory_iterator(m_strFolder, oError))
    {
        const std::filesystem::path& oPath = oEntry.path();
        if (oEntry.is_symlink() || !oEntry.is_regular_file() || oPath.extension() != s_pszJobSuffix)
        {
            continue;
        }
        if (oPath.filename().string() == strFileName)
        {
            return oPath.string();
        }
        if (strFound.empty() && DbStorageC::IsSameJobName(StringC::FromUtf8(oPath.stem().string()), strName))
        {
            strFound = oPath.string();
        }
    }
    return strFound;
}

bool DbConnectionC::JobExists(const StringC& strName) const
{
    DbFaultC::Check("JobExists");
    return !FindJobFile(strName).empty();
}

JobInfoC DbConnectionC::GetJobInfo(const StringC& strName) const
{
    DbFaultC::Check("GetJobInfo");
    DbStorageC::CheckJobName(strName);
    if (FindJobFile(strName).empty())
    {
        throw DbErrorC(DBE_JobNotFound, "no job \"" + strName.ToUtf8() + "\" on this device");
    }
    return ReadJobInfo(strName, FindJobFile(strName));
}

JobInfoC DbConnectionC::ReadJobInfo(const StringC& strName, const std::string& strPath, bool bLogListed) const
{
    // A header read stands for an opening of the job, kept or not, so that a failure there
    // is met where the opening would meet it.
    DbFaultC::Check("OpenJob");
    DbHeaderCacheC& oCache = DbHeaderCacheC::Instance();
    DbHeaderCacheC::StampS oStamp;
    const bool bStamped = DbHeaderCacheC::TakeStamp(strPath, oStamp, bLogListed);
    JobInfoC oInfo;
    if (bStamped && oCache.Find(strPath, oStamp, oInfo))
    {
        return oInfo;
    }
    oInfo = JobInfoC(strName, m_ulDevice);
    oInfo.SetPath(strPath);
    // Without a log the file's pages hold all the job committed; the engine reads whatever
    // they do not give plainly, and names a damage.
    if (!bStamped || !DbHeaderPagesC::Read(strPath, oInfo))
    {
        DbDatabaseC oDatabase(const_cast<DbConnectionC*>(this));
        oDatabase.OpenHeader(strPath, JobInfoC(strName, m_ulDevice));
        oInfo = oDatabase.GetJobInfo();
    }
    if (bStamped)
    {
        oCache.Store(strPath, oStamp, oInfo);
    }
    return oInfo;
}

void DbConnectionC::RefreshJobs() { DbHeaderCacheC::Instance().DropAll(); }

void DbConnectionC::KeepHeadersIn(const std::string& strFile) { DbHeaderCacheC::Instance().SetFile(strFile); }

std::vector<JobInfoC> DbConnectionC::ListJobs() const
{
    DbFaultC::Check("ListJobs");
    RequireOpen();
    std::vector<std::pair<StringC, std::string>> vecNames;
    // The logs among the folder's names, so that a job without one costs a single look at
    // its file: the start lists the jobs many times. The names are taken as the folder
    // gives them, without a path made of each.
    std::unordered_set<std::string> setLogs;
    const std::unique_ptr<DIR, int (*)(DIR*)> poFolder(opendir(m_strFolder.c_str()), closedir);
    for (const dirent* poEntry = poFolder ? readdir(poFolder.get()) : nullptr; poEntry != nullptr;
         poEntry = readdir(poFolder.get()))
    {
        const std::string strFile = poEntry->d_name;
        if (HasSuffix(strFile, s_pszLogSuffix))
        {
            setLogs.insert(m_strFolder + "/" + strFile);
        }
        if (HasSuffix(strFile, s_pszJobSuffix) && IsPlainFile(poFolder.get(), *poEntry))
        {
            const std::size_t nStem = strFile.size() - std::strlen(s_pszJobSuffix);
            const StringC strName = StringC::FromUtf8(strFile.substr(0, nStem));
            if (DbStorageC::IsValidJobName(strName))
            {
                vecNames.emplace_back(strName, m_strFolder + "/" + strFile);
            }
        }
    }
    std::sort(vecNames.begin(), vecNames.end(), [](const auto& oA, const auto& oB) { return oA.first < oB.first; });
    std::vector<JobInfoC> vecJobs;
    for (const auto& [strName, strPath] : vecNames)
    {
        try
        {
            vecJobs.push_back(ReadJobInfo(strName, strPath, setLogs.count(strPath + "-wal") > 0));
        }
        catch (const DbErrorC& oError)
        {
            if (oError.IsDamage())
            {
                JobInfoC oDamaged(strName, m_ulDevice);
                oDamaged.SetPath(strPath);
                oDamaged.SetDamage(oError.GetText());
                vecJobs.push_back(oDamaged);
            }
        }
    }
    DbHeaderCacheC::Instance().Save();
    return vecJobs;
}

JobInfoC DbConnectionC::CreateJob(const JobInfoC& oInfo)
{
    RequireOpen();
    const JobInfoC oMade = DbNewJobC(*this, oInfo).Publish();
    DbHeaderCacheC::Instance().Drop(oMade.GetPath());
    return oMade;
}

void DbConnectionC::RequireNotWrittenElsewhere(const StringC& strName, const std::string& strPath)
{
    // The other program would go on writing into a file that is gone or renamed.
    if (DbWriterLockC::IsHeldElsewhere(strPath))
    {
        throw DbWriterLockC::OpenElsewhere(strName);
    }
}

void DbConnectionC::DeleteJob(const StringC& strName)
{
    DbFaultC::Check("DeleteJob");
    DbStorageC::CheckJobName(strName);
    RequireOpen();
    // Under the device lock no job of that name is published between the look-up and
    // the removal.
    DbDeviceLockC oLock(m_strFolder);
    const std::string strPath = FindJobFile(strName);
    if (strPath.empty())
    {
        throw DbErrorC(DBE_JobNotFound, "no job \"" + strName.ToUtf8() + "\" on this device");
    }
    if (DbDatabaseC::IsJobFileOpen(strPath))
    {
        throw DbErrorC(DBE_InvalidArgument, "the job \"" + strName.ToUtf8() + "\" is open");
    }
    RequireNotWrittenElsewhere(strName, strPath);
    DbHeaderCacheC::Instance().Drop(strPath);
    RemoveJobFiles(strPath);
}

void DbConnectionC::RenameJob(const StringC& strName, const StringC& strNewName)
{
    DbFaultC::Check("RenameJob");
    DbStorageC::CheckJobName(strName);
    DbStorageC::CheckNewJobName(strNewName);
    RequireOpen();
    const std::string strNewFile = DbStorageC::GetJobFileName(strNewName);
    {
        // Under the device lock the new name stays free from the check to the move.
        DbDeviceLockC oLock(m_strFolder);
        const std::string strPath = FindJobFile(strName);
        if (strPath.empty())
        {
            throw DbErrorC(DBE_JobNotFound, "no job \"" + strName.ToUtf8() + "\" on this device");
        }
        const std::string strTaken = FindJobFile(strNewName);
        if (!strTaken.empty() && strTaken != strPath)
        {
            throw DbErrorC(DBE_JobExists, "a job named \"" + strNewName.ToUtf8() + "\" already exists");
        }
        if (DbDatabaseC::IsJobFileOpen(strPath))
        {
            throw DbErrorC(DBE_InvalidArgument, "the job \"" + strName.ToUtf8() + "\" is open");
        }
        RequireNotWrittenElsewhere(strName, strPath);
        {
            // Opening and closing folds a log left by a crash into the job file, so that
            // the file renamed holds everything committed.
            DbDatabaseC oDatabase(this);
            oDatabase.OpenJob(strName, DbDatabaseC::OM_Read);
        }
        const std::string strNewPath = (std::filesystem::path(m_strFolder) / strNewFile).string();
        DbHeaderCacheC::Instance().Drop(strPath);
        DbHeaderCacheC::Instance().Drop(strNewPath);
        DbFaultC::Check("MoveJob");
        const int nError = DbDeviceLockC::MoveNoReplace(strPath, strNewPath);
        if (nError == EEXIST)
        {
            throw DbErrorC(DBE_JobExists, "a job named \"" + strNewName.ToUtf8() + "\" already exists");
        }
        if (nError != 0)
        {
            throw IoError("cannot rename " + strPath, nError);
        }
    }
    // The file name is the job's name; the header follows it.
    DbDatabaseC oDatabase(this);
    oDatabase.OpenJob(strNewName, DbDatabaseC::OM_ReadWrite);
    oDatabase.RenameHeader(strNewName);
}
} // namespace ODM
