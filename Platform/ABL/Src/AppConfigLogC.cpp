/*
 * Appends one line to a text file in the job's device folder, with the time, the job, the
 * application and the configuration set. Log checks the settings and the file name, builds the
 * fields, compares them with what the same file got last, and writes only when they differ or the
 * file is gone. That memory lasts as long as the process, so the first call of a new run writes
 * again.
 */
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
#include <map>
#include <string>

namespace ABL
{
namespace
{
// The job, the application that filed the measurements and the configuration set, as
// tab-separated fields after the time.
std::string LogFields(const AppConfigModelC& oConfig, ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oJobRecord)
{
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
    StringC strFields;
    for (const StringC& strField :
         {oJob.GetJobInfo().GetName(), oApplication.GetName(), StringC::Format(L"%ld", oApplication.GetType()),
          oConfig.GetName(), StringC::Format(L"%lu", oConfig.GetConfigNumber())})
    {
        // The tab leads each field because the time is written directly before this text. An
        // application that could not be read still leaves its two columns in place.
        strFields += StringC(L"\t") + strField;
    }
    return strFields.ToUtf8();
}

// What each log file got last: a screen left again and again with nothing changed
// adds no line.
std::map<std::string, std::string>& LastLogged()
{
    static std::map<std::string, std::string> s_mapLast;
    return s_mapLast;
}
} // namespace

bool AppConfigLogC::IsPlainFileName(const StringC& strName)
{
    const std::wstring& strText = strName.Std();
    // The name is appended to the device folder, so "log.txt" passes while "a/log.txt",
    // "C:log.txt" and ".." are refused, as they could name another folder.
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
    const std::string strPath =
        (std::filesystem::path(strFolder) / std::filesystem::path(poConfig->GetLogFileName().ToUtf8())).string();
    const std::string strFields = LogFields(*poConfig, *poJob, oJobRecord);
    const auto it = LastLogged().find(strPath);
    // Only the last fields of each path are remembered: the settings A, B, A give three lines,
    // while A, A gives one.
    if (it != LastLogged().end() && it->second == strFields && std::filesystem::exists(strPath))
    {
        return false;
    }
    const auto llNow = static_cast<int64_t>(ODM::DbStorageC::Now());
    std::ofstream oFile(strPath, std::ios::binary | std::ios::app);
    oFile << (GUI::DateText(llNow, 0) + StringC(L" ") + GUI::TimeText(llNow, 0)).ToUtf8() << strFields << "\n";
    oFile.flush();
    if (oFile)
    {
        // Remembered only after a good write, so a failed line is tried again next time.
        LastLogged()[strPath] = strFields;
    }
    return static_cast<bool>(oFile);
}
} // namespace ABL
