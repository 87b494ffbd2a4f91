#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_map>
#include "ODM/JobInfoC.h"

namespace ODM
{
// What the job lists read from each job file (its header), kept while the file keeps its
// modification time and size: in this process, and from one run to the next in the file
// that the host names. A card may keep file times only to 2 s and a header edit may keep
// the size, so every write of our own drops the job's entry, in that file too; a refresh
// drops all. A job with a log beside it is never kept: its file does not hold all it
// committed.
class DbHeaderCacheC
{
public:
    static DbHeaderCacheC& Instance();

    // The file's time and size now; false when the file cannot be examined or has a log.
    // bLogListed false: the folder's listing just read holds no log of the file, which then
    // is not looked for again.
    struct StampS
    {
        std::filesystem::file_time_type oTime;
        std::uintmax_t nSize = 0;
        bool operator==(const StampS&) const = default;
    };
    static bool TakeStamp(const std::string& strPath, StampS& oStamp, bool bLogListed = true);
    // The engine's log beside a job file holds commits that the file does not hold yet.
    static bool HasLog(const std::string& strPath);

    // The header read while the file had this stamp.
    bool Find(const std::string& strPath, const StampS& oStamp, JobInfoC& oInfo);
    void Store(const std::string& strPath, const StampS& oStamp, const JobInfoC& oInfo);
    void Drop(const std::string& strPath);
    void DropAll();
    // The file that keeps the entries between runs, whose entries replace those kept; none
    // (the default) keeps them in this process alone.
    void SetFile(const std::string& strFile);
    // Writes the entries to that file when they changed since it was written.
    void Save();

private:
    struct EntryS
    {
        StampS oStamp;
        JobInfoC oInfo;
    };
    void Load();
    void Write();

    mutable std::mutex m_oMutex;
    std::unordered_map<std::string, EntryS> m_mapEntries;
    std::string m_strFile;
    bool m_bLoaded = false;
    bool m_bChanged = false;
};
} // namespace ODM
