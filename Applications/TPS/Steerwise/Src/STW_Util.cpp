#include "STW_Util.h"

#include "ABL/ReportDbError.h"
#include "GUI/AppManagerC.h"
#include "GUI/TimerC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/JobInfoC.h"
#include "STW_SteerwiseAppl.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr UTL::LogLevelE nLOG_LEVEL = UTL::LOG_Debug;
constexpr const char* pszSTORAGE_TYPE = "Vorta_Strata4";
constexpr const char* pszAPPL_SETUP = "ApplSetup";

void LogDbError(const ODM::DbErrorC& oError)
{
    UTL_LOG(nLOG_LEVEL, "Exception catched (%d)\n", static_cast<int>(oError.GetCode()));
    UTL_LOG(nLOG_LEVEL, "Error string: (%s)\n", oError.GetText());
}
} // namespace

SteerwiseApplC* GetAppl()
{
    auto* poAppl = dynamic_cast<SteerwiseApplC*>(GUI::AppManagerC::Instance().GetApplication(SteerwiseApplC::APP_ID));
    if (poAppl == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poAppl");
    }
    return poAppl;
}

bool JobExists(const StringC& strName, unsigned long ulDevice)
{
    try
    {
        ODM::DbConnectionC oConnection;
        oConnection.SetStorageType(pszSTORAGE_TYPE);
        oConnection.Open(ulDevice);
        return oConnection.JobExists(strName);
    }
    catch (const ODM::DbErrorC& oError)
    {
        LogDbError(oError);
        return false;
    }
}

bool CreateJob(const StringC& strName, unsigned long ulDevice)
{
    try
    {
        ODM::DbConnectionC oConnection;
        oConnection.SetStorageType(pszSTORAGE_TYPE);
        oConnection.Open(ulDevice);
        oConnection.CreateJob(ODM::JobInfoC(strName, ulDevice));
        oConnection.Close();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        LogDbError(oError);
        ABL::ReportDbError(oError, true);
        return false;
    }
}
ODM::DbGenericResultC FindApplSetup(const ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oStation)
{
    return oStation.IsNull() ? ODM::DbGenericResultC() : oJob.FindRecord(oStation, pszAPPL_SETUP);
}
unsigned long TimerTicks(double dMilliseconds)
{
    return static_cast<unsigned long>(dMilliseconds / GUI::TimerC::TickLength);
}
} // namespace STW
