/*
 * Finds the folder of a job's database by joining the device's base folder with the sub-folder in
 * which the job file lies below it.
 */
#include "EXP_AppCommon.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLPorts/SensorC.h"
#include "ODM/JobInfoC.h"
#include "UTL/Report.h"

#include <filesystem>

namespace EXP
{
namespace
{
unsigned long KnownDevice(unsigned long ulDevice)
{
    switch (ulDevice)
    {
    case ABL::AppSystemInfoC::eLocalMemory:
    case ABL::AppSystemInfoC::ePCCard:
    case ABL::AppSystemInfoC::eSDCard:
    case ABL::AppSystemInfoC::eUSB: return ulDevice;
    // An unknown code is reported and replaced, so the path lookup gets one of the four devices.
    default: UTL_ASSERT_TEXT("false"); return ABL::AppSystemInfoC::eLocalMemory;
    }
}

// The job file's folder below the device folder; empty when it lies in it or elsewhere.
std::filesystem::path SubFolder(const ODM::JobInfoC& oJob, const std::filesystem::path& oDevice)
{
    if (oJob.GetPath().empty())
    {
        return {};
    }
    const std::filesystem::path oFolder = std::filesystem::path(oJob.GetPath()).parent_path().lexically_normal();
    // A path with a closing separator has no file name, and parent_path drops that separator. The
    // base jobs/ becomes jobs, and the folder jobs/north then yields north.
    const std::filesystem::path oBase = oDevice.has_filename() ? oDevice : oDevice.parent_path();
    const std::filesystem::path oRelative = oFolder.lexically_relative(oBase.lexically_normal());
    // The three cases are no common root, the device folder itself and a folder outside it.
    if (oRelative.empty() || oRelative == "." || *oRelative.begin() == "..")
    {
        return {};
    }
    return oRelative;
}
} // namespace

StringC GetPointRelatedDbPath(const ODM::JobInfoC& oJob, unsigned long ulDevice)
{
    StringC strPath;
    if (!CPI::SensorC::GetInstance()->GetPath(KnownDevice(ulDevice), CPI::ftPointRelatedDB, strPath))
    {
        UTL_ASSERT_TEXT("CPI::SensorC::GetInstance()->GetPath(uiDevice, CPI::ftPointRelatedDB, szPath)");
    }
    const std::filesystem::path oSub = SubFolder(oJob, std::filesystem::path(strPath.ToUtf8()));
    // Joining with an empty name adds the closing separator: north becomes north/.
    return oSub.empty() ? strPath : strPath + StringC::FromUtf8((oSub / "").string());
}
} // namespace EXP
