/*
 * Does file work in two layers. The functions in Native take a path as it is, while the outer ones
 * first pass theirs through ToDevicePath, which checks it against the folders given to
 * SetDeviceFolders, and return IO_Refused when it comes back empty. Copies and stream output go
 * through a WholeFileWriter, and its Commit is called only after every byte was accepted.
 * SetDeviceFolders has to run first, since an empty list refuses every path.
 */
#include "IO/FileServices.h"
#include "IO/WholeFileWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <system_error>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace IO
{
namespace
{
namespace fs = std::filesystem;

// Being local to the function, the list is built at its first use and does not depend on the order
// in which globals are initialized.
std::vector<fs::path>& DeviceFolders()
{
    static std::vector<fs::path> s_vecFolders;
    return s_vecFolders;
}

// The part of the path below the folder, when it lies below it and never climbs.
bool IsBelow(const fs::path& oPath, const fs::path& oFolder)
{
    auto itPath = oPath.begin();
    for (auto itFolder = oFolder.begin(); itFolder != oFolder.end(); ++itFolder, ++itPath)
    {
        if (itFolder->empty())
        {
            continue; // a trailing separator
        }
        // Whole parts are compared, not characters: /data/ab does not lie below /data.
        if (itPath == oPath.end() || *itPath != *itFolder)
        {
            return false;
        }
    }
    for (; itPath != oPath.end(); ++itPath)
    {
        if (*itPath == "..")
        {
            return false;
        }
    }
    return true;
}

// Causes without a result of their own, such as a denied permission or a full disk, become
// IO_Failed.
int ResultOf(const std::error_code& oError)
{
    if (!oError)
    {
        return IO_Ok;
    }
    if (oError == std::errc::no_such_file_or_directory)
    {
        return IO_NotFound;
    }
    return oError == std::errc::file_exists ? IO_Exists : IO_Failed;
}

// The device services tell only refusals and missing sources apart: a target that is
// there and was not to be replaced is a failure to them.
int DeviceResult(int nResult) { return nResult == IO_Exists ? IO_Failed : nResult; }

// Why a copy or a move may not start: a source that is no file, or a target that is there
// and was not to be replaced; IO_Ok when it may.
int WhyNotTransfer(const std::string& strSource, const std::string& strTarget, bool bReplace)
{
    std::error_code oError;
    // A folder, a pipe, a dangling link and a source that cannot be examined are all reported as
    // not found.
    if (!fs::is_regular_file(strSource, oError))
    {
        return IO_NotFound;
    }
    return !bReplace && fs::exists(strTarget, oError) ? IO_Exists : IO_Ok;
}

// Every block of the open file to fnBlock up to its end; false on a failed read or when
// fnBlock refuses a block.
bool ReadBlocks(int fd, const std::function<bool(const char*, size_t)>& fnBlock)
{
    char aBlock[64 * 1024];
    for (;;)
    {
        const ssize_t n = ::read(fd, aBlock, sizeof aBlock);
        // Only 0 marks the end of the file. A read shorter than the block is passed on and the
        // loop goes round again.
        if (n == 0)
        {
            return true;
        }
        // A signal came before any byte was read, so nothing is lost by repeating the call.
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        // On a descriptor opened with O_NONBLOCK, a read that would have to wait fails with EAGAIN
        // and ends here too.
        if (n < 0 || !fnBlock(aBlock, static_cast<size_t>(n)))
        {
            return false;
        }
    }
}

// Hands what the stream is given to the writer; a failed write fails the stream.
class WriterBuffer : public std::streambuf
{
public:
    // No put area is set, so nothing is held back in this buffer: single characters arrive in
    // overflow, runs of them in xsputn, and both go straight to the writer. The writer must
    // outlive this object.
    explicit WriterBuffer(WholeFileWriter& oWriter) : m_oWriter(oWriter) {}

protected:
    int_type overflow(int_type nChar) override
    {
        // An eof argument carries no character to write; not_eof returns some other value, which
        // means success to the stream.
        if (traits_type::eq_int_type(nChar, traits_type::eof()))
        {
            return traits_type::not_eof(nChar);
        }
        const char c = traits_type::to_char_type(nChar);
        return m_oWriter.Write(&c, 1) ? nChar : traits_type::eof();
    }
    std::streamsize xsputn(const char* pData, std::streamsize nCount) override
    {
        // A count of 0 makes the ostream set its badbit, which is how WriteFileWhole learns of the
        // failed write.
        return m_oWriter.Write(pData, static_cast<size_t>(nCount)) ? nCount : 0;
    }

private:
    WholeFileWriter& m_oWriter;
};
} // namespace

std::string ToNativePath(const StringC& strPath)
{
    std::string strNative = strPath.ToUtf8();
    std::replace(strNative.begin(), strNative.end(), '\\', '/');
    return strNative;
}

namespace Native
{
int CreateEmptyFile(const std::string& strPath)
{
    // Mode "w" truncates, so a file that is already there loses its content.
    std::FILE* pFile = std::fopen(strPath.c_str(), "w");
    if (pFile == nullptr)
    {
        return IO_Failed;
    }
    return std::fclose(pFile) == 0 ? IO_Ok : IO_Failed;
}

int CreateFolder(const std::string& strPath)
{
    std::error_code oError;
    // Makes one level only; a missing parent gives IO_NotFound. CreateFolders makes the parents as
    // well.
    if (!fs::create_directory(strPath, oError) && !oError)
    {
        return IO_Exists;
    }
    return ResultOf(oError);
}

int CreateFolders(const std::string& strPath)
{
    std::error_code oError;
    fs::create_directories(strPath, oError);
    // What is there afterwards decides, not the error of the call above, so a folder that already
    // existed counts as success.
    return fs::is_directory(strPath, oError) ? IO_Ok : IO_Failed;
}

int RemoveFolder(const std::string& strPath)
{
    std::error_code oError;
    if (!fs::is_directory(strPath, oError))
    {
        return oError ? ResultOf(oError) : IO_NotFound;
    }
    fs::remove(strPath, oError);
    return ResultOf(oError);
}

int RemoveFile(const std::string& strPath)
{
    std::error_code oError;
    // Keeps folders away from remove, which would delete an empty one; they are reported as
    // IO_NotFound.
    if (!fs::is_regular_file(strPath, oError))
    {
        return IO_NotFound;
    }
    return fs::remove(strPath, oError) && !oError ? IO_Ok : IO_Failed;
}

int CopyFile(const std::string& strSource, const std::string& strTarget, bool bReplace)
{
    if (const int nRefused = WhyNotTransfer(strSource, strTarget, bReplace); nRefused != IO_Ok)
    {
        return nRefused;
    }
    // The copy takes the target's place only whole and on the disk, as every file written.
    const int fdSource = ::open(strSource.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fdSource < 0)
    {
        return IO_Failed;
    }
    WholeFileWriter oWriter(strTarget);
    // The order matters: a writer that did not open is never written to, and a failed read or
    // write makes bCopied false, which keeps Commit below from being called.
    const bool bCopied = oWriter.IsOpen() && ReadBlocks(fdSource, [&oWriter](const char* pData, size_t nBytes) {
                             return oWriter.Write(pData, nBytes);
                         });
    ::close(fdSource);
    return bCopied && oWriter.Commit() ? IO_Ok : IO_Failed;
}

int MoveFile(const std::string& strSource, const std::string& strTarget, bool bReplace)
{
    if (const int nRefused = WhyNotTransfer(strSource, strTarget, bReplace); nRefused != IO_Ok)
    {
        return nRefused;
    }
    std::error_code oError;
    // rename replaces the target in one step, so a reader never sees half a file.
    fs::rename(strSource, strTarget, oError);
    // rename works only within one file system. A move across two ends here, as there is no
    // fallback to copying.
    if (oError)
    {
        return IO_Failed;
    }
    // A rename changes folder entries, which reach the disk only when the folder itself is synced.
    // Moving a/x to b/x changes two folders, moving a/x to a/y just one.
    SyncFolderOf(strTarget);
    if (fs::path(strSource).parent_path() != fs::path(strTarget).parent_path())
    {
        SyncFolderOf(strSource);
    }
    return IO_Ok;
}

bool IsWriteProtected(const std::string& strFolder)
{
    // Only errors that speak of a refusal count. A missing folder fails with ENOENT and is
    // therefore not write protected.
    return ::access(strFolder.c_str(), W_OK) != 0 && (errno == EROFS || errno == EACCES || errno == EPERM);
}

void SyncFolder(const std::string& strFolder)
{
    // The parent of a bare name such as a.xml is empty and stands for the current folder. A folder
    // that cannot be opened is passed over without a report.
    const int fd = ::open(strFolder.empty() ? "." : strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
}

void SyncFolderOf(const std::string& strPath) { SyncFolder(fs::path(strPath).parent_path().string()); }

// Returns 0 for an empty file and also for one that cannot be opened, so callers cannot tell the
// two apart.
uint64_t FileSize(const std::string& strPath)
{
    std::FILE* pFile = std::fopen(strPath.c_str(), "rb");
    if (pFile == nullptr)
    {
        return 0;
    }
    uint64_t ullSize = 0;
    if (::fseeko(pFile, 0, SEEK_END) == 0)
    {
        const off_t llEnd = ::ftello(pFile);
        ullSize = llEnd > 0 ? static_cast<uint64_t>(llEnd) : 0;
    }
    std::fclose(pFile);
    return ullSize;
}

bool ReadWholeFile(const std::string& strPath, std::string& strBytes)
{
    strBytes.clear();
    // Without blocking: a pipe or a device in the file's place must not hold the host.
    const int fd = ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
    {
        return false;
    }
    struct stat oStat{};
    // The type is asked of the open descriptor, not of the path, so the file examined is the very
    // one that is read.
    const bool bOk = ::fstat(fd, &oStat) == 0 && S_ISREG(oStat.st_mode) &&
                     ReadBlocks(fd, [&strBytes](const char* pData, size_t nBytes) {
                         strBytes.append(pData, nBytes);
                         return true;
                     });
    ::close(fd);
    // After a read that failed midway the caller gets an empty string, never the first part of the
    // file.
    if (!bOk)
    {
        strBytes.clear();
    }
    return bOk;
}

bool WriteFileWhole(const std::string& strTarget, const std::function<bool(std::ostream&)>& fnWrite)
{
    WholeFileWriter oWriter(strTarget);
    if (!oWriter.IsOpen())
    {
        return false;
    }
    WriterBuffer oBuffer(oWriter);
    std::ostream oStream(&oBuffer);
    // Commit comes last and runs only if fnWrite reported success and the stream saw no failed
    // write.
    return fnWrite(oStream) && !oStream.fail() && oWriter.Commit();
}
} // namespace Native

void SetDeviceFolders(const std::vector<std::string>& vecFolders)
{
    DeviceFolders().clear();
    for (const std::string& strFolder : vecFolders)
    {
        std::error_code oError;
        // Made absolute now, so a later change of the working directory does not move the folders.
        DeviceFolders().push_back(fs::absolute(strFolder, oError));
    }
}

std::string ToDevicePath(const StringC& strPath)
{
    std::error_code oError;
    const std::string strNative = ToNativePath(strPath);
    if (strNative.empty())
    {
        return std::string();
    }
    // The folders are stored as absolute paths, so a relative path must become one before the
    // parts can be compared.
    const fs::path oPath = fs::absolute(strNative, oError);
    for (const fs::path& oFolder : DeviceFolders())
    {
        if (IsBelow(oPath, oFolder))
        {
            return oPath.string();
        }
    }
    return std::string();
}

int CreateDirectory(const StringC& strPath)
{
    const std::string strNative = ToDevicePath(strPath);
    return strNative.empty() ? IO_Refused : Native::CreateFolders(strNative);
}

int CopyFile(const StringC& strSource, const StringC& strTarget)
{
    const std::string strFrom = ToDevicePath(strSource);
    const std::string strTo = ToDevicePath(strTarget);
    if (strFrom.empty() || strTo.empty())
    {
        return IO_Refused;
    }
    // The target is always replaced here; unlike MoveFile, callers are given no choice.
    return Native::CopyFile(strFrom, strTo, true);
}

int DeleteFile(const StringC& strPath)
{
    const std::string strNative = ToDevicePath(strPath);
    return strNative.empty() ? IO_Refused : Native::RemoveFile(strNative);
}

int MoveFile(const StringC& strSource, const StringC& strTarget, bool bReplace)
{
    const std::string strFrom = ToDevicePath(strSource);
    const std::string strTo = ToDevicePath(strTarget);
    if (strFrom.empty() || strTo.empty())
    {
        return IO_Refused;
    }
    // With bReplace false and a target present, Native::MoveFile gives IO_Exists and the caller
    // receives IO_Failed.
    return DeviceResult(Native::MoveFile(strFrom, strTo, bReplace));
}
} // namespace IO
