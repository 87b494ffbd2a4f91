#pragma once
#include "Common/StringC.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// The one place where files and folders are made, copied, moved and removed. The operations
// of IO::Native work on a host path wherever it lies; the device services below them take
// the controller's paths and refuse those outside the memory devices.
namespace IO
{
// Results of the file services: IO_Ok is the platform's success value.
enum IoResultE : int
{
    IO_Ok = 0,
    IO_Failed = 1,
    // The path lies outside every device folder (absolute elsewhere, or climbing with "..").
    IO_Refused = 2,
    IO_NotFound = 3,
    // The target is there and was not to be replaced.
    IO_Exists = 4,
};

// The path as the host takes it: UTF-8, each backslash of the controller's path turned into
// the host's separator.
std::string ToNativePath(const StringC& strPath);

namespace Native
{
// An empty file; an existing one is emptied.
int CreateEmptyFile(const std::string& strPath);
// The folder alone: IO_Exists when it is there, IO_NotFound when the folder above is missing.
int CreateFolder(const std::string& strPath);
// The folder and the folders above it that are missing; IO_Ok when it is there.
int CreateFolders(const std::string& strPath);
// Only an empty folder is removed.
int RemoveFolder(const std::string& strPath);
// IO_NotFound for anything but a file, a folder too.
int RemoveFile(const std::string& strPath);
// Copies through a whole-file writer (WholeFileWriter): the copy takes the target's place
// only when it is complete and on the disk, so that a failed copy leaves the target as it
// was. An existing target is replaced only with bReplace.
int CopyFile(const std::string& strSource, const std::string& strTarget, bool bReplace);
// An existing target is replaced only with bReplace; on failure the target is as it was.
// The move is on the disk when it returns.
int MoveFile(const std::string& strSource, const std::string& strTarget, bool bReplace);
// A rename, or a file made, in a folder reaches the disk only with the folder (the current
// one for an empty name).
void SyncFolder(const std::string& strFolder);
// The same for the folder of the path.
void SyncFolderOf(const std::string& strPath);
// True when the folder can take no file: its medium is write-protected or the folder may
// not be written; false for a folder that can, however full it is.
bool IsWriteProtected(const std::string& strFolder);
// The size in bytes; 0 when the file cannot be opened for reading.
uint64_t FileSize(const std::string& strPath);
// The file's bytes as they stand; false, with nothing, when it cannot be read to its end or
// is not a plain file (a folder, a pipe, a device).
bool ReadWholeFile(const std::string& strPath, std::string& strBytes);
// The file as fnWrite writes it, put in the target's place only when fnWrite answered true
// and every byte is on the disk (WholeFileWriter); else false and the target as it was.
bool WriteFileWhole(const std::string& strTarget, const std::function<bool(std::ostream&)>& fnWrite);
} // namespace Native

// The folders of the memory devices; the services below only work on paths below one of
// them. The host's data folder sets them.
void SetDeviceFolders(const std::vector<std::string>& vecFolders);
// The native path (ToNativePath), made absolute; empty when it lies outside every device
// folder.
std::string ToDevicePath(const StringC& strPath);

// Creates the folder and the folders above it that are missing; IO_Ok when it is there.
int CreateDirectory(const StringC& strPath);
// Copies into a temporary file beside the target and replaces the target only when the
// copy is complete, so that a failed copy leaves the target as it was.
int CopyFile(const StringC& strSource, const StringC& strTarget);
int DeleteFile(const StringC& strPath);
// Moves the file within the device folders; an existing target is replaced only with
// bReplace. On failure the target is as it was.
int MoveFile(const StringC& strSource, const StringC& strTarget, bool bReplace);
} // namespace IO
