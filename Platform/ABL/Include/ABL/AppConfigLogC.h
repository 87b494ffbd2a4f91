#pragma once
#include "Common/StringC.h"
#include "ODM/DbObjectC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
class AppConfigModelC;

// The framework's configuration logging: while an application's configuration has its
// log switched on, a line is appended to the log file on the job's storage device
// naming when, the job, the application that filed the measurements and the
// configuration set they were made with; the same job, application and set are logged
// once until one of them changes. The file is UTF-8 text, one tab-separated line each,
// ending in LF.
class AppConfigLogC
{
public:
    // False when nothing was written: logging off, no log file, no job, a log file
    // name that is not a plain file name (it would reach outside the device folder),
    // nothing new to log, or a file that cannot be written.
    static bool Log(const AppConfigModelC* poConfig, ODM::DbDatabaseC* poJob, const ODM::DbObjectC& oJobRecord);
    // Whether a name stays a file of the device folder: no folder parts, not "." or "..".
    static bool IsPlainFileName(const StringC& strName);
};
} // namespace ABL
