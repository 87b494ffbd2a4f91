#pragma once
#include "CPI/FileInfoC.h"
#include "Common/StringC.h"

#include <vector>

namespace IO
{
// The files of a folder that match a pattern with "*" and "?", compared without regard to
// case as the controller's file system does; folders are not listed. Entries come in name
// order.
class FileFindC
{
public:
    // 0 while there is an entry (the first / the next one), non-zero at the end.
    int FindFirst(const StringC& strPattern, CPI::FileInfoC& oEntry);
    int FindNext(CPI::FileInfoC& oEntry);
    // Whether a file answers to the path (a name or a pattern): the framework's
    // file-information query, as a question before a file is overwritten asks it.
    static bool Exists(const StringC& strPath);

private:
    std::vector<CPI::FileInfoC> m_vecFound;
    size_t m_nNext = 0;
};
} // namespace IO
