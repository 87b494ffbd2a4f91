/*
 * Gives access to a job database in one of two ways: borrowed from the framework by usage, or
 * opened by name with a connection of its own. m_poDatabase points to the database in use in both
 * cases, while the two owning pointers are set only for an opened one. Every open closes the
 * previous job first, so a failed open leaves the helper empty.
 */
#include "ABL/JobHelperC.h"

#include "ABL/AppSystemInfoC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbJobC.h"
#include "UTL/Report.h"

namespace ABL
{
JobHelperC::JobHelperC() = default;

JobHelperC::~JobHelperC()
{
    Close();
}

bool JobHelperC::Open(JobUsageE eUsage)
{
    Close();
    long lKind = 0;
    switch (eUsage)
    {
    case JUT_MeasJob:
        lKind = AppSystemInfoC::JM_MeasJob;
        break;
    case JUT_DataJob:
        lKind = AppSystemInfoC::JM_DataJob;
        break;
    case JUT_Undefined:
        return false;
    }
    // Borrowed: the owning pointers stay null, so Close merely forgets this database.
    m_poDatabase = AppSystemInfoC::Instance()->GetJobDatabase(lKind);
    return m_poDatabase != nullptr;
}

StringC JobHelperC::CoordSystemNameOf(const StringC& strName, unsigned long ulDevice)
{
    // The local helper closes the job again on return.
    JobHelperC oJob;
    return oJob.Open(strName, ulDevice) ? oJob.GetDatabase()->GetJob().GetCoordSystemName() : StringC();
}

bool JobHelperC::Open(const StringC& strName, unsigned long ulDevice)
{
    try
    {
        OpenOrThrow(strName, ulDevice);
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Warning, "opening a job failed (%ld): %s\n", oError.GetCode(), oError.GetText());
        return false;
    }
    return true;
}

void JobHelperC::OpenOrThrow(const StringC& strName, unsigned long ulDevice)
{
    Close();
    auto poConnection = std::make_unique<ODM::DbConnectionC>();
    poConnection->Open(ulDevice);
    auto poDatabase = std::make_unique<ODM::DbDatabaseC>();
    poDatabase->Attach(poConnection.get());
    poDatabase->OpenJob(strName, ODM::DbDatabaseC::OM_ReadWrite);
    // The members take over only after all steps succeeded. On an exception the locals are
    // destroyed, database before connection, and the members stay null.
    m_poOwnConnection = std::move(poConnection);
    m_poOwnDatabase = std::move(poDatabase);
    m_poDatabase = m_poOwnDatabase.get();
}

void JobHelperC::Close()
{
    m_poDatabase = nullptr;
    if (m_poOwnDatabase)
    {
        AppSystemInfoC::Instance()->ReleaseDatabase(m_poOwnDatabase.get());
    }
    // The database goes first because it is attached to the connection.
    m_poOwnDatabase.reset();
    m_poOwnConnection.reset();
}
} // namespace ABL
