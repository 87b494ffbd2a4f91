// The sets model's own records in the measurement job.
#include "SOA_SetsModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ReportDbError.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr const wchar_t* APPL_SETS_NAME = L"ApplSets";
constexpr long APPL_SETS_VERSION = 2;
} // namespace

void SetsModelC::CreateApplSettings()
{
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    if (poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        ODM::DbApplicationC oRecord(StringC(APPL_SETS_NAME), APPL_SETS_VERSION, APPL_TYPE);
        const double dNow = ODM::DbStorageC::Now();
        oRecord.SetCreationTime(dNow);
        oRecord.SetModificationTime(dNow);
        const ODM::DbObjectC oCreated = poJob->CreateApplication(oRecord);
        // The record leads to the station set up when the measuring began.
        const TPI::InstrumentSetupC oSetup;
        const ODM::DbObjectC oStation = oSetup.Get() == nullptr ? ODM::DbObjectC() : poJob->FindPoint(oSetup.GetPointId());
        if (!oStation.IsNull())
        {
            poJob->CreateLink(oCreated, oStation, APPL_SETS_STATION, dNow);
        }
        oTransaction.Commit();
        m_oApplSettings = oCreated;
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_ASSERT_TEXT("false");
        UTL_LOG(UTL::LOG_Error, "\tDB error: %s\n", oError.GetText());
        ABL::ReportDbError(oError, true);
    }
}
} // namespace SOA
