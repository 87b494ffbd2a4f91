/*
 * Keeps job headers in one map of the process, keyed by the job file's path, and answers a lookup
 * only while the file's stamp equals the one stored with the header. The map is filled from the
 * cache file by the first method that needs it. Store only marks a change that Save writes later,
 * while Drop and DropAll write at once. One mutex guards all this state: the public methods that
 * use it take the lock, and Load and Write count on their caller holding it.
 */
#include "DbHeaderCacheC.h"
#include "IO/WholeFileWriter.h"

#include <sys/stat.h>
#include <unistd.h>
#include <chrono>

#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

namespace ODM
{
namespace
{
// The file that keeps the headers between runs is UTF-8, one job a line: its file's path,
// time and size, then the header's name, device, creator, description, sub-kind, creation
// and modification time, separated by tabs.
const char* const s_pszFirstLine = "job headers 1";

// Tabs, line ends and backslashes of a field written as \t, \n, \r and \\.
std::string Escaped(const std::string& str)
{
    // No raw tab or line end is left in a field, so Fields can split at each tab and Load can read
    // by lines. The backslash is doubled so that a stored backslash followed by t does not come
    // back as a tab.
    std::string strOut;
    for (const char c : str)
    {
        switch (c)
        {
        case '\\': strOut += "\\\\"; break;
        case '\t': strOut += "\\t"; break;
        case '\n': strOut += "\\n"; break;
        case '\r': strOut += "\\r"; break;
        default: strOut += c;
        }
    }
    return strOut;
}

// Undoes Escaped. False for a backslash at the very end or before a letter that Escaped does not
// write; strOut then holds only the part read so far.
bool Unescape(const std::string& str, std::string& strOut)
{
    strOut.clear();
    for (size_t i = 0; i < str.size(); ++i)
    {
        if (str[i] != '\\')
        {
            strOut += str[i];
            continue;
        }
        if (++i == str.size())
        {
            return false;
        }
        const char c = str[i];
        if (c != '\\' && c != 't' && c != 'n' && c != 'r')
        {
            return false;
        }
        strOut += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : '\\';
    }
    return true;
}

// The whole text must be the number: "12x" stops at the x and is refused, as are an empty text, a
// leading blank and a value too large for NumberT, such as 40000 for a short.
template <class NumberT>
bool ParseNumber(const std::string& str, NumberT& rValue)
{
    const auto oResult = std::from_chars(str.data(), str.data() + str.size(), rValue);
    return oResult.ec == std::errc() && oResult.ptr == str.data() + str.size();
}

// Writes a double in the shortest form that ParseNumber reads back to the same value. A stream's
// default of six digits would turn 45123.75 into 45123.8. The longest double or 64-bit integer
// fits the buffer, so the result's error is not looked at.
template <class NumberT>
std::string Number(NumberT value)
{
    char szBuffer[40];
    const auto oResult = std::to_chars(szBuffer, szBuffer + sizeof(szBuffer), value);
    return std::string(szBuffer, oResult.ptr);
}

// Empty fields keep their place: an empty creator between two tabs is still a field, and nine tabs
// give ten fields.
std::vector<std::string> Fields(const std::string& strLine)
{
    std::vector<std::string> vecFields;
    size_t nStart = 0;
    for (size_t nTab = strLine.find('\t'); nTab != std::string::npos; nTab = strLine.find('\t', nStart))
    {
        vecFields.push_back(strLine.substr(nStart, nTab - nStart));
        nStart = nTab + 1;
    }
    vecFields.push_back(strLine.substr(nStart));
    return vecFields;
}

// One line of the file; false for a line that is not one of ours.
bool ParseLine(const std::string& strLine, std::string& strPath, std::int64_t& nTime, std::uintmax_t& nSize,
               JobInfoC& oInfo)
{
    std::vector<std::string> vecFields = Fields(strLine);
    if (vecFields.size() != 10)
    {
        return false;
    }
    // Unescaped only after the split, since a tab that belongs to a name would otherwise count as
    // a separator.
    for (std::string& strField : vecFields)
    {
        std::string strPlain;
        if (!Unescape(strField, strPlain))
        {
            return false;
        }
        strField = strPlain;
    }
    unsigned long ulDevice = 0;
    short nSubKind = 0;
    double dCreated = 0.0, dModified = 0.0;
    // strPath and oInfo are set only once all fields have passed; nTime and nSize may already be
    // changed when the line is refused.
    if (vecFields[0].empty() || !ParseNumber(vecFields[1], nTime) ||
        !ParseNumber(vecFields[2], nSize) || !ParseNumber(vecFields[4], ulDevice) ||
        !ParseNumber(vecFields[7], nSubKind) || !ParseNumber(vecFields[8], dCreated) ||
        !ParseNumber(vecFields[9], dModified))
    {
        return false;
    }
    strPath = vecFields[0];
    oInfo = JobInfoC(StringC::FromUtf8(vecFields[3]), ulDevice);
    oInfo.SetCreator(StringC::FromUtf8(vecFields[5]));
    oInfo.SetDescription(StringC::FromUtf8(vecFields[6]));
    oInfo.SetSubKind(nSubKind);
    oInfo.SetCreationTime(dCreated);
    oInfo.SetModificationTime(dModified);
    return true;
}
} // namespace

DbHeaderCacheC& DbHeaderCacheC::Instance()
{
    static DbHeaderCacheC s_oCache;
    return s_oCache;
}

bool DbHeaderCacheC::HasLog(const std::string& strPath)
{
    // With the error code a missing log does not throw but counts as no log, and so does an empty
    // one.
    std::error_code oError;
    const auto nSize = std::filesystem::file_size(strPath + "-wal", oError);
    return !oError && nSize > 0;
}

bool DbHeaderCacheC::TakeStamp(const std::string& strPath, StampS& oStamp, bool bLogListed)
{
    // One stat for time and size: every start lists all jobs of the device, many times.
    struct stat oStat;
    if (::stat(strPath.c_str(), &oStat) != 0 || !S_ISREG(oStat.st_mode))
    {
        return false;
    }
    // Seconds and nanoseconds both go in, so that two writes within one second can still give
    // different stamps where the file system keeps such times.
    oStamp.oTime = std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(oStat.st_mtim.tv_sec)) +
                                                     std::chrono::nanoseconds(oStat.st_mtim.tv_nsec));
    oStamp.nSize = static_cast<std::uintmax_t>(oStat.st_size);
    // The stamp is filled even when a log makes the answer false.
    return !bLogListed || !HasLog(strPath);
}

bool DbHeaderCacheC::Find(const std::string& strPath, const StampS& oStamp, JobInfoC& oInfo)
{
    const std::lock_guard<std::mutex> oLock(m_oMutex);
    Load();
    const auto it = m_mapEntries.find(strPath);
    // An entry with another time or size is a miss but stays until Store replaces it; oInfo is
    // left as it was.
    if (it == m_mapEntries.end() || !(it->second.oStamp == oStamp))
    {
        return false;
    }
    oInfo = it->second.oInfo;
    return true;
}

// The stamp should be taken before the header is read: taken after, a write in between would pair
// the old header with the new stamp, and Find would go on returning it.
void DbHeaderCacheC::Store(const std::string& strPath, const StampS& oStamp, const JobInfoC& oInfo)
{
    const std::lock_guard<std::mutex> oLock(m_oMutex);
    Load();
    m_mapEntries.insert_or_assign(strPath, EntryS{oStamp, oInfo});
    m_bChanged = true;
}

void DbHeaderCacheC::Drop(const std::string& strPath)
{
    const std::lock_guard<std::mutex> oLock(m_oMutex);
    // Without loading first, an entry that is only in the cache file would not be found here and
    // would stay in that file.
    Load();
    // At once, so that a run that ends before its next save cannot leave the entry behind.
    if (m_mapEntries.erase(strPath) > 0)
    {
        Write();
    }
}

void DbHeaderCacheC::DropAll()
{
    const std::lock_guard<std::mutex> oLock(m_oMutex);
    // Marks a named file as read, so that its old entries do not come back in this run even if the
    // write below fails.
    Load();
    m_mapEntries.clear();
    Write();
}

// Entries not yet saved are forgotten, not written to the former file. The new file is read at the
// next use.
void DbHeaderCacheC::SetFile(const std::string& strFile)
{
    const std::lock_guard<std::mutex> oLock(m_oMutex);
    m_strFile = strFile;
    m_mapEntries.clear();
    m_bLoaded = false;
    m_bChanged = false;
}

void DbHeaderCacheC::Save()
{
    const std::lock_guard<std::mutex> oLock(m_oMutex);
    if (m_bChanged)
    {
        Write();
    }
}

void DbHeaderCacheC::Load()
{
    if (m_bLoaded || m_strFile.empty())
    {
        return;
    }
    // Set before the file is opened, so a missing or refused file is tried once and not at every
    // lookup.
    m_bLoaded = true;
    std::ifstream oIn(m_strFile, std::ios::binary);
    std::string strLine;
    if (!oIn || !std::getline(oIn, strLine) || strLine != s_pszFirstLine)
    {
        return;
    }
    // A line that is not one of ours makes the whole file suspect.
    std::unordered_map<std::string, EntryS> mapRead;
    // Lines are gathered apart from m_mapEntries, so a bad line, even the last, leaves the map as
    // it was. Of two lines with one path the first counts.
    while (std::getline(oIn, strLine))
    {
        std::string strPath;
        std::int64_t nTime = 0;
        EntryS oEntry;
        if (!ParseLine(strLine, strPath, nTime, oEntry.oStamp.nSize, oEntry.oInfo))
        {
            return;
        }
        // The number is the file clock's own tick count, as Write puts it down, and not seconds of
        // the system clock.
        oEntry.oStamp.oTime = std::filesystem::file_time_type(std::filesystem::file_time_type::duration(nTime));
        oEntry.oInfo.SetPath(strPath);
        mapRead.emplace(strPath, oEntry);
    }
    // What this run read itself is newer.
    for (auto& [strPath, oEntry] : mapRead)
    {
        m_mapEntries.emplace(strPath, oEntry);
    }
}

void DbHeaderCacheC::Write()
{
    m_bChanged = false;
    if (m_strFile.empty())
    {
        return;
    }
    std::ostringstream oOut;
    oOut << s_pszFirstLine << '\n';
    for (const auto& [strPath, oEntry] : m_mapEntries)
    {
        const JobInfoC& o = oEntry.oInfo;
        // The order must stay that of the indexes in ParseLine: path 0, time 1, size 2, name 3, up
        // to the modification time at 9.
        oOut << Escaped(strPath) << '\t' << Number<std::int64_t>(oEntry.oStamp.oTime.time_since_epoch().count())
             << '\t' << Number(oEntry.oStamp.nSize) << '\t' << Escaped(o.GetName().ToUtf8()) << '\t'
             << Number(o.GetDevice()) << '\t' << Escaped(o.GetCreator().ToUtf8()) << '\t'
             << Escaped(o.GetDescription().ToUtf8()) << '\t' << Number(o.GetSubKind()) << '\t'
             << Number(o.GetCreationTime()) << '\t' << Number(o.GetModificationTime()) << '\n';
    }
    // A run cut short leaves the old cache or the new one.
    const std::string strBytes = oOut.str();
    IO::WholeFileWriter oFile(m_strFile);
    if (oFile.Write(strBytes.data(), strBytes.size()))
    {
        oFile.Commit();
    }
}
} // namespace ODM
