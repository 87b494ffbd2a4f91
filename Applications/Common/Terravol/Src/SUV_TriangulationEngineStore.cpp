/*
 * Stores the triangulation held by the engine, either as a new DTM job on the DTM device or as a
 * DXF file. For a job, a connection is opened, a free name is found among the existing jobs, and
 * the new job is filled and then published as the last step. Database and triangulation errors are
 * caught here and turned into a message and a false result. The DXF path works in the same order,
 * with the commit of the file last. Both need a triangulation made before.
 */
#include <ctime>
#include <string>
#include "ABL/ReportDbError.h"
#include "GUI/AxisOrientationC.h"
#include "GUI/BusyIndicatorC.h"
#include "GUI/DateTime.h"
#include "GUI/DistanceUnit.h"
#include "IO/WholeFileWriter.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbNewJobC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "SUV_TriangulationEngine.h"
#include "TRI_DB4.h"
#include "TRI_Dxf.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr const char* STORAGE_TYPE = "Vorta_Strata4";
constexpr const wchar_t* DB_ERROR_NAME = L"<Database Error>";
constexpr const wchar_t* CREATOR = L"TVL";
// The numeric property that marks a DTM job of this application.
constexpr long DTM_JOB_PROPERTY = 7;

void LogConnectionString()
{
    UTL_LOG(UTL::LOG_Debug, "Connection string: %s\n",
            ODM::DbStorageC::GetConnectionString(TriangulationEngineC::DTM_DEVICE).c_str());
}

// False (reported) when the DTM device cannot be reached.
bool Connect(ODM::DbConnectionC& oConnection)
{
    try
    {
        oConnection.SetStorageType(STORAGE_TYPE);
        LogConnectionString();
        oConnection.Open(ODM::DbStorageC::GetConnectionString(TriangulationEngineC::DTM_DEVICE).c_str());
        // The connection is usable only after true; the caller owns it and goes on with it for
        // listing or creating jobs.
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Error, "Exception catched (%d)\n", static_cast<int>(oError.GetCode()));
        UTL_LOG(UTL::LOG_Error, "Error string: (%s)\nPath: %s\n", oError.GetText(), oConnection.GetPath().c_str());
        LogConnectionString();
        ABL::ReportDbError(oError, true);
        return false;
    }
}

// The wished name, else it followed by 2, 3, ...: the first that none of the jobs has.
StringC UniqueName(const std::vector<ODM::JobInfoC>& vecJobs, const StringC& strWished)
{
    // The number is added to the wished name, not to the last candidate. With jobs "pit" and
    // "Pit2" and the wish "Pit", the first match gives "Pit2", the second "Pit3", and that one is
    // free. Upper and lower case count as the same.
    StringC strName = strWished;
    int nCounter = 1;
    for (size_t n = 0; n < vecJobs.size(); ++n)
    {
        // After a match the index is set to the largest size_t, which the loop's increment wraps
        // to 0. The search ends because the list is finite and each candidate has a new number.
        if (vecJobs[n].GetName().CompareNoCase(strName) == 0)
        {
            strName = StringC::Format(L"%s%d", strWished.GetWStr(), ++nCounter);
            // Every new candidate is compared with every job again.
            n = static_cast<size_t>(-1);
        }
    }
    return strName;
}
} // namespace

bool TriangulationEngineC::FindUniqueDtmName(const StringC& strWished, StringC& strName)
{
    ODM::DbConnectionC oConnection;
    if (!Connect(oConnection))
    {
        return false;
    }
    try
    {
        strName = UniqueName(oConnection.ListJobs(), strWished);
        return true;
    }
    catch (const ODM::DbErrorC&)
    {
        return false;
    }
}

// The error text comes back in place of a name, so a caller has to tell it from a real one before
// offering or using it.
StringC TriangulationEngineC::GetUniqueDtmName(const StringC& strWished)
{
    StringC strName;
    return FindUniqueDtmName(strWished, strName) ? strName : StringC(DB_ERROR_NAME);
}

bool TriangulationEngineC::StoreToDtm(const StringC& strWished)
{
    if (!RequireTriangulation())
    {
        return false;
    }
    // Every failure is told here once, by what failed; the caller adds nothing to it.
    ODM::DbConnectionC oConnection;
    if (!Connect(oConnection))
    {
        return false;
    }
    bool bStored = false;
    try
    {
        // The name is made unique again on this connection, as a job of that name may have been
        // added since GetUniqueDtmName was asked. The stored name can therefore differ from the
        // wished one.
        const StringC strName = UniqueName(oConnection.ListJobs(), strWished);
        ODM::JobInfoC oInfo(strName, DTM_DEVICE);
        oInfo.SetCreator(CREATOR);
        oInfo.SetDescription(StringC::Format(L"%s\n%s", GUI::DateText(static_cast<int64_t>(std::time(nullptr)), 0).GetWStr(),
                                             GUI::FormatTime(GUI::CurrentDateTime(), 1).GetWStr()));
        oInfo.SetSubKind(ODM::DbJobC::JSK_Dtm);
        // Made under a temporary name and published whole: a store that fails or is cut
        // off leaves no DTM job to be offered.
        ODM::DbNewJobC oNewJob(oConnection, oInfo);
        WriteDtmJob(oNewJob.GetDatabase(), strName);
        oNewJob.Publish();
        // Set only after Publish has returned, so an exception from any earlier step leaves the
        // result false.
        bStored = true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Error, "Exception catched (%d)\n", static_cast<int>(oError.GetCode()));
        UTL_LOG(UTL::LOG_Error, "Error string: (%s)\n", oError.GetText());
        ABL::ReportDbError(oError, true);
    }
    catch (const TRI::TriangulationErrorC& oError)
    {
        ShowError(oError);
    }
    return bStored;
}

void TriangulationEngineC::WriteDtmJob(ODM::DbDatabaseC& oDatabase, const StringC& strName)
{
    {
        // The inner block ends this transaction before the terrain model is written, so the job's
        // properties are committed on their own. A failure in the model is covered by the job not
        // being published.
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        ODM::DbJobC oJob = oDatabase.GetJob();
        oJob.SetCreator(CREATOR);
        oJob.SetNumericProperty(DTM_JOB_PROPERTY);
        oTransaction.Commit();
    }
    TRI::StoreTerrainModel(strName, oDatabase, *m_pTriangulation, true, true, false, nullptr, nullptr);
}

bool TriangulationEngineC::StoreToDxf(const StringC& strPath)
{
    GUI::BusyIndicatorC oBusy;
    if (!RequireTriangulation())
    {
        return false;
    }
    IO::WholeFileWriter oFile(strPath.ToUtf8());
    // No message is shown on this path; the caller learns of a failure only by the result.
    if (oFile.GetStream() == nullptr)
    {
        return false;
    }
    // One unit converted gives the scale for the whole drawing, which holds as long as the
    // distance conversion is a plain factor.
    const double dScale = GUI::ConvertDistance(1.0);
    // A reversed axis is written with the opposite sign, so the drawing follows the orientation
    // set in the application.
    const double dFactorX = GUI::GetAxisOrientation().IsXAxisReversed() ? -1.0 : 1.0;
    const double dFactorY = GUI::GetAxisOrientation().IsYAxisReversed() ? -1.0 : 1.0;
    // Commit runs only when the write succeeded; turning the two around would publish an
    // incomplete file.
    return TRI::WriteDxf(*m_pTriangulation, oFile.GetStream(), dScale, dFactorX, dFactorY) && oFile.Commit();
}
} // namespace SUV
