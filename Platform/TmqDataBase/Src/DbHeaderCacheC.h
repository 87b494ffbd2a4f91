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
// modification time and size. A card may keep file times only to 2 s and a header edit
// may keep the size, so every write of our own drops the job's entry; a refresh drops all.
class DbHeaderCacheC
{
public:
    static DbHeaderCacheC& Instance();

    // The file's time and size now; false when the file cannot be examined.
    struct StampS
    {
        std::filesystem::file_time_type oTime;
        std::uintmax_t nSize = 0;
        bool operator==(const StampS&) const = default;
    };
    static bool TakeStamp(const std::string& strPath, StampS& oStamp);

    // The header read while the file had this stamp.
    bool Find(const std::string& strPath, const StampS& oStamp, JobInfoC& oInfo) const;
    void Store(const std::string& strPath, const StampS& oStamp, const JobInfoC& oInfo);
    void Drop(const std::string& strPath);
    void DropAll();

private:
    struct EntryS
    {
        StampS oStamp;
        JobInfoC oInfo;
    };
    mutable std::mutex m_oMutex;
    std::unordered_map<std::string, EntryS> m_mapEntries;
};
} // namespace ODM
