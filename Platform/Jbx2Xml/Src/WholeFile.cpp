#include "EXP/WholeFile.h"

#include <fstream>

namespace EXP
{
bool WriteFileWhole(const std::filesystem::path& oTarget, const std::function<bool(std::ostream&)>& fnWrite)
{
    // In the target's own folder, so that the rename stays on one file system.
    const std::filesystem::path oTemporary = oTarget.parent_path() / ("." + oTarget.filename().string() + ".part");
    std::ofstream oFile(oTemporary, std::ios::binary | std::ios::trunc);
    if (!oFile.is_open())
    {
        return false;
    }
    bool bComplete = fnWrite(oFile);
    oFile.close();
    bComplete = bComplete && !oFile.fail();
    std::error_code oError;
    if (bComplete)
    {
        std::filesystem::rename(oTemporary, oTarget, oError);
    }
    if (!bComplete || oError)
    {
        std::filesystem::remove(oTemporary, oError);
        return false;
    }
    return true;
}
} // namespace EXP
