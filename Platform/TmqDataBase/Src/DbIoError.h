#pragma once
#include <cerrno>
#include <cstring>
#include <string>

#include "ODM/DbErrorC.h"

namespace ODM
{
// A file-system failure (DBE_Io) of what was being done, with the system's error number:
// a medium that refuses writes (a write-protected card, a read-only folder) says so in
// the surveyor's words instead of the system's.
inline DbErrorC IoError(const std::string& strWhat, int nError)
{
    const bool bWriteProtected = nError == EACCES || nError == EPERM || nError == EROFS;
    return DbErrorC(DBE_Io, strWhat + ": " + (bWriteProtected ? "the medium cannot be written" : std::strerror(nError)));
}
} // namespace ODM
