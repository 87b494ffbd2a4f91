#pragma once
#include "CPI/FileInfoC.h"
#include "CPI/FileStatus.h"
#include <vector>

namespace CPI
{
// A file search: a path, or a folder and a name pattern with the wildcards "*" and "?".
// Both the backslash and the slash separate folders; a pattern matches names in any letter
// case, as on the devices' file systems.
class FileIteratorC
{
public:
    FileStatusE FindFirst(const StringC& strPattern, FileInfoC& oInfo);
    FileStatusE FindNext(FileInfoC& oInfo);

private:
    std::vector<FileInfoC> m_vecFound;
    size_t m_nNext = 0;
};
} // namespace CPI
