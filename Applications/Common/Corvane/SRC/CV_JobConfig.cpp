/*
 * Holds the choice of device and job and opens or closes the job's database. The setters only
 * record the choice and mark changes; Open acts on it by finding the job, opening a connection to
 * its device and then the database in it. The database is either owned here or borrowed from the
 * framework, and Close treats the two differently. Open closes first, so it can be called again
 * for another job.
 */
#include "CV_JobConfig.h"
#include "CV_GeneralRoutines.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/SystemStateC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long P_NONE_TOK = 5544;
constexpr long MSG_ConnectionFailed = 9962;
constexpr long MSG_JobOpenFailed = 9977;
const char* const STORAGE_TYPE = "Vorta_Strata4";

} // namespace

JobConfigI::JobConfigI() : m_poData(new JobConfigDataS())
{
    m_poData->m_ulDevice = ABL::AppSystemInfoC::Instance()->GetDefaultDevice();
}

// Close reads and resets m_poData, so the data can be deleted only after it.
JobConfigI::~JobConfigI()
{
    UTL_VERIFY(Close());
    delete m_poData;
}

void JobConfigI::SetDevice(unsigned long ulDevice)
{
    // The flag is only raised here, never lowered: setting device 2 over 2 leaves it as it was, 2
    // over 1 raises it. The other setters work alike.
    if (m_poData->m_ulDevice != ulDevice)
    {
        m_poData->m_bModified = true;
    }
    m_poData->m_ulDevice = ulDevice;
}

void JobConfigI::SetJobName(const StringC& strName)
{
    if (!(m_poData->m_oJobInfo.GetJobName() == strName))
    {
        m_poData->m_bModified = true;
    }
    m_poData->m_oJobInfo.SetJobName(strName);
}

void JobConfigI::SetNoJob(bool bNoJob)
{
    if (m_poData->m_bNoJob != bNoJob)
    {
        m_poData->m_bModified = true;
    }
    m_poData->m_bNoJob = bNoJob;
}

// Releases what Open acquired and may be called when nothing is open. A borrowed database is only
// forgotten, since the framework owns it.
bool JobConfigI::Close()
{
    bool bClosed = true;
    if (m_poData->m_poDatabase != nullptr)
    {
        if (!m_poData->m_bBorrowed)
        {
            // The framework must not keep a job that is deleted here as its current one.
            ABL::AppSystemInfoC::Instance()->ReleaseDatabase(m_poData->m_poDatabase);
            try
            {
                m_poData->m_poDatabase->Close();
            }
            catch (const ODM::DbErrorC& oError)
            {
                LogDbError(oError);
                bClosed = false;
            }
            // Deleted even when closing threw an error; the caller learns of that only by the
            // result false.
            delete m_poData->m_poDatabase;
        }
        m_poData->m_poDatabase = nullptr;
    }
    m_poData->m_bBorrowed = false;
    // The connection goes after the database, which was attached to it.
    delete m_poData->m_poJobConnection;
    m_poData->m_poJobConnection = nullptr;
    return bClosed;
}

bool JobConfigI::Open()
{
    UTL_VERIFY(Close());
    ABL::AppSystemInfoC* poFramework = ABL::AppSystemInfoC::Instance();
    if (ABL::SystemStateC::Instance()->GetPreselectedTaskCode() != 0)
    {
        // A preselected task brings its road job along, opened by the framework.
        m_poData->m_bBorrowed = true;
        m_poData->m_poDatabase = poFramework->GetJobDatabase(ABL::AppSystemInfoC::JM_RoadJob, 0);
        return true;
    }
    const StringC strName = m_poData->m_oJobInfo.GetJobName();
    // Having no job chosen is not an error: the result is true, but the database stays null, so
    // callers must test it.
    if (strName.IsEmpty() || strName == StringC(0, P_NONE_TOK))
    {
        return true;
    }
    ODM::JobInfoC oFound;
    if (!poFramework->FindJob(m_poData->m_ulDevice, GetJobSubKind(), strName, oFound))
    {
        return false;
    }
    // The path comes from the job found on the device, since the configuration may hold only a
    // name. The connection has to be open before the database can attach to it.
    m_poData->m_oJobInfo.SetPath(oFound.GetPath());
    return OpenConnection() && OpenDatabase();
}

bool JobConfigI::OpenConnection()
{
    // After a failed open the connection object stays in m_poData, and the next Close deletes it.
    m_poData->m_poJobConnection = new ODM::DbConnectionC();
    UTL_VERIFY(m_poData->m_poJobConnection->SetStorageType(STORAGE_TYPE));
    const std::string strConnection = ODM::DbStorageC::GetConnectionString(m_poData->m_ulDevice);
    UTL_LOG(UTL::LOG_Debug, "Connection string: %s\n", strConnection.c_str());
    try
    {
        m_poData->m_poJobConnection->Open(strConnection.c_str());
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Error, "Exception catched (%ld)\n", oError.GetCode());
        UTL_LOG(UTL::LOG_Error, "Error string: (%s)\nPath: %s\n", oError.GetText(),
                m_poData->m_poJobConnection->GetPath().c_str());
        UTL_LOG(UTL::LOG_Error, "Connection string: %s\n", strConnection.c_str());
        ShowDbErrorBox(MSG_ConnectionFailed, oError);
        return false;
    }
}

bool JobConfigI::OpenDatabase()
{
    // The database becomes the job's only once the job is open in it, so that a failed
    // open never leaves a closed database behind as if it were open.
    auto* poDatabase = new ODM::DbDatabaseC();
    try
    {
        poDatabase->Attach(m_poData->m_poJobConnection);
        poDatabase->OpenJob(m_poData->m_oJobInfo, ODM::DbDatabaseC::OM_ReadWrite);
        m_poData->m_oJobInfo.SetPath(poDatabase->GetJobPath());
        m_poData->m_poDatabase = poDatabase;
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        // Not yet stored in m_poData, so Close would not find it and it has to be deleted here.
        delete poDatabase;
        LogDbError(oError);
        ShowDbErrorBox(MSG_JobOpenFailed, oError);
        return false;
    }
}
} // namespace CV
