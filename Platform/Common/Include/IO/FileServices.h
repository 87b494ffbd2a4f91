#pragma once
#include "Common/StringC.h"

#include <string>
#include <vector>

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
};

// The folders of the memory devices; the services only work on paths below one of them.
// The host's data folder sets them.
void SetDeviceFolders(const std::vector<std::string>& vecFolders);
// The path in the host's form (UTF-8, each backslash of the controller's path turned into
// the host's separator); empty when it lies outside every device folder.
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
