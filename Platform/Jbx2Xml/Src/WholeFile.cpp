/*
 * Passes the target path, as a string, and the writer callback to IO::Native.
 */
#include "EXP/WholeFile.h"

#include "IO/FileServices.h"

namespace EXP
{
bool WriteFileWhole(const std::filesystem::path& oTarget, const std::function<bool(std::ostream&)>& fnWrite)
{
    return IO::Native::WriteFileWhole(oTarget.string(), fnWrite);
}
} // namespace EXP
