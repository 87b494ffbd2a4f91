/*
 * Looks up the registered scanning helper and works out where a scan's file belongs, as device
 * path/Scans/job/name.sdb. The path comes back empty when there is no measuring job, no device
 * path or no plain name, so callers test it before use.
 */
#include "SBL/ScanningHelperI.h"

#include "ABL/AppSystemInfoC.h"
#include "ODM/JobInfoC.h"

namespace SBL
{
namespace
{
std::filesystem::path Utf8Path(const StringC& strName)
{
    const std::string strUtf8 = strName.ToUtf8();
    return std::filesystem::path(std::u8string(strUtf8.begin(), strUtf8.end()));
}

bool IsPlainName(const std::filesystem::path& oName)
{
    // "a/b" fails because its filename() is "b"; the backslash needs its own search, since a POSIX
    // path takes it for an ordinary character.
    return !oName.empty() && oName == oName.filename() && oName != "." && oName != ".." &&
           oName.native().find('\\') == std::string::npos;
}
} // namespace

ScanningHelperI* ScanningHelperI::Get()
{
    return dynamic_cast<ScanningHelperI*>(
        ABL::BusinessRegistryC::Instance().Get(ABL::BusinessRegistryC::BUSINESS_ScanningHelper).get());
}

std::filesystem::path ScanningHelperI::GetScanFilePath(const std::wstring& strFileName)
{
    const ABL::AppSystemInfoC* poInfo = ABL::AppSystemInfoC::Instance();
    if (poInfo->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob) == nullptr)
    {
        return {};
    }
    const std::filesystem::path oJob = Utf8Path(poInfo->GetJobInfo(ABL::AppSystemInfoC::JM_MeasJob).GetName());
    const std::filesystem::path oFile = Utf8Path(StringC(strFileName.c_str()));
    const std::string strDevice = poInfo->GetDevicePath(poInfo->GetJobDevice(ABL::AppSystemInfoC::JM_MeasJob));
    if (strDevice.empty() || !IsPlainName(oJob) || !IsPlainName(oFile))
    {
        return {};
    }
    // Appended as text, so a dot in the name survives: "A.1" gives "A.1.sdb".
    return std::filesystem::path(strDevice) / "Scans" / oJob / (oFile.native() + ".sdb");
}
} // namespace SBL
