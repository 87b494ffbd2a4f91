#pragma once
#include "Common/StringC.h"

#include <memory>

namespace ODM
{
class DbConnectionC;
class DbDatabaseC;
} // namespace ODM

namespace ABL
{
// Opens a job for its user: the framework's current job of a usage (which stays the
// framework's), or a job by name on a storage device (which the helper opens and closes).
// Built empty; closing or destroying it closes what it opened.
class JobHelperC
{
public:
    enum JobUsageE
    {
        JUT_Undefined = 0,
        JUT_MeasJob = 1,
        JUT_DataJob = 2,
    };

    JobHelperC();
    JobHelperC(const JobHelperC&) = delete;
    JobHelperC& operator=(const JobHelperC&) = delete;
    ~JobHelperC();

    // False while no job of that usage is current.
    bool Open(JobUsageE eUsage);
    // False when the device or the job cannot be opened.
    bool Open(const StringC& strName, unsigned long ulDevice);
    // The same for a caller that tells the user why: throws the job database's DbErrorC.
    void OpenOrThrow(const StringC& strName, unsigned long ulDevice);
    void Close();
    // The name of the job's coordinate system; empty where the job cannot be opened.
    static StringC CoordSystemNameOf(const StringC& strName, unsigned long ulDevice);

    bool IsOpen() const { return m_poDatabase != nullptr; }
    // Null while nothing is open.
    ODM::DbDatabaseC* GetDatabase() const { return m_poDatabase; }

private:
    ODM::DbDatabaseC* m_poDatabase = nullptr;
    std::unique_ptr<ODM::DbConnectionC> m_poOwnConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poOwnDatabase;
};
} // namespace ABL
