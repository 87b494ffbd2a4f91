#include "ABL/AppConfigLogC.h"

#include "ABL/AppConfigModelC.h"
#include "ABL/AppSystemInfoC.h"
#include "GUI/DateTime.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace ABL
{
namespace
{
std::string LogLine(const AppConfigModelC& oConfig, ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oJobRecord)
{
    const auto llNow = static_cast<int64_t>(ODM::DbStorageC::Now());
    ODM::DbApplicationC oApplication;
    try
    {
        if (!oJobRecord.IsNull())
        {
            oJob.LoadApplication(oJobRecord, oApplication);
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Warning, "Configuration log: the job record cannot be read (%s)\n", oError.what());
    }
    StringC strLine = GUI::DateText(llNow, 0) + StringC(L" ") + GUI::TimeText(llNow, 0);
    for (const StringC& strField :
         {oJob.GetJobInfo().GetName(), oApplication.GetName(), StringC::Format(L"%ld", oApplication.GetType()),
          oConfig.GetName(), StringC::Format(L"%lu", oConfig.GetConfigNumber())})
    {
        strLine += StringC(L"\t") + strField;
    }
    return strLine.ToUtf8() + "\n";
}
} // namespace

bool AppConfigLogC::IsPlainFileName(const StringC& strName)
{
    const std::wstring& strText = strName.Std();
    return !strText.empty() && strText != L"." && strText != L".." &&
           strText.find_first_of(L"/\\:") == std::wstring::npos && strText.find(L'\0') == std::wstring::npos;
}

bool AppConfigLogC::Log(const AppConfigModelC* poConfig, ODM::DbDatabaseC* poJob, const ODM::DbObjectC& oJobRecord)
{
    if (poConfig == nullptr || poJob == nullptr || !poConfig->IsLogEnabled() || poConfig->GetLogFileName().IsEmpty())
    {
        return false;
    }
    if (!IsPlainFileName(poConfig->GetLogFileName()))
    {
        UTL_LOG(UTL::LOG_Warning, "Configuration log: \"%s\" is no plain file name; nothing is logged\n",
                poConfig->GetLogFileName().ToUtf8().c_str());
        return false;
    }
    const std::string strFolder = AppSystemInfoC::Instance()->GetDevicePath(poJob->GetJobInfo().GetDevice());
    if (strFolder.empty())
    {
        return false;
    }
    std::ofstream oFile(std::filesystem::path(strFolder) / std::filesystem::path(poConfig->GetLogFileName().ToUtf8()),
                        std::ios::binary | std::ios::app);
    oFile << LogLine(*poConfig, *poJob, oJobRecord);
    oFile.flush();
    return static_cast<bool>(oFile);
}
} // namespace ABL
