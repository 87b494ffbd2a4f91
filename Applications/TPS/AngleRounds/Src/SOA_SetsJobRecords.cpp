// The sets model's own records in the measurement job.
#include "SOA_SetsModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ReportDbError.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "TPI/InstrumentSetupC.h"
#include "SOA_DbPointAccessorC.h"
#include "SOA_SetsAverageAccessorC.h"
#include "SOA_SetsComputedPointAccessorC.h"
#include "SOA_SetsResidualAccessorC.h"
#include "SOA_SetsResultAccessorC.h"
#include "UTL/Report.h"

#include <algorithm>

namespace SOA
{
namespace
{
constexpr const wchar_t* APPL_SETS_NAME = L"ApplSets";
constexpr long APPL_SETS_VERSION = 2;
constexpr const char* RESULT_NAMES[] = {"HzSetMean",   "HzSetResult",   "HzSetResidl",   "VSetMean",
                                        "VSetResult",  "VSetResidl",    "DistSetMean",   "DistSetResult",
                                        "DistSetResidl", "ComputePnt"};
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
        // The record names neither the instrument nor its sensor configuration: the job's
        // application record has no fields for them.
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
        ABL::ReportDbError(oError, true);
    }
}

const char* SetsModelC::GetResultName(long lKind)
{
    return lKind < RK_First || lKind > RK_Last ? nullptr : RESULT_NAMES[lKind - RK_First];
}

std::string SetsModelC::GetResultTable(long lKind)
{
    switch (lKind)
    {
    case 10091: return ACS::SetsHzAverageAccessorC().GetTableName();
    case 10092: return ACS::SetsHzResultAccessorC().GetTableName();
    case 10093: return ACS::SetsHzResidualAccessorC().GetTableName();
    case 10094: return ACS::SetsVAverageAccessorC().GetTableName();
    case 10095: return ACS::SetsVResultAccessorC().GetTableName();
    case 10096: return ACS::SetsVResidualAccessorC().GetTableName();
    case 10097: return ACS::SetsDistAverageAccessorC().GetTableName();
    case 10098: return ACS::SetsDistResultAccessorC().GetTableName();
    case 10099: return ACS::SetsDistResidualAccessorC().GetTableName();
    case 10100: return ACS::SetsComputedPointAccessorC().GetTableName();
    default: return std::string();
    }
}

bool SetsModelC::DeleteResults(long lKind)
{
    const char* pszName = GetResultName(lKind);
    ODM::DbDatabaseC* poJob = m_oApplSettings.GetDatabase();
    // No record: the job refused it, and said so when it was made.
    if (m_oApplSettings.IsNull())
    {
        return false;
    }
    if (poJob == nullptr || pszName == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        // The result type tells the records of a kind apart; records written under the
        // result type's name as their table by earlier versions stay untouched.
        for (ODM::DbGenericResultC& oRecord : poJob->ListRecords(m_oApplSettings, GetResultTable(lKind).c_str(), nullptr))
        {
            if (oRecord.GetResultType() == pszName)
            {
                oRecord.Delete();
            }
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
    return true;
}

ODM::DbObjectC SetsModelC::ReadJobPoint(ODM::DbDatabaseC& oJob, unsigned long ulUniqueId)
{
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0, 0);
        const ODM::DbObjectC oPoint = oJob.FindPointByUniqueId(ulUniqueId);
        oTransaction.Commit();
        return oPoint;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return ODM::DbObjectC();
    }
}

bool SetsModelC::StoreTargetSettings(const ODM::DbObjectC& oPointGroup)
{
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    if (oPointGroup.IsNull() || poJob == nullptr)
    {
        return false;
    }
    try
    {
        // All targets in one transaction: a refused write leaves every entry as it was
        // stored, not the first targets' settings beside the others' old ones.
        ODM::DbTransactionC oTransaction;
        if (ODM::DbTransactionC::CurrentActive() == nullptr)
        {
            oTransaction.Begin(1, 0);
        }
        const std::vector<ODM::DbGenericResultC> vecEntries = poJob->ListLinks(oPointGroup, POINT_GROUP_LINK);
        // Each entry's point is read once, not once for every target searched. The entry of a
        // removed point is passed over: the target's settings belong to the point of its id
        // that is still in the job.
        std::vector<StringC> vecEntryIds;
        vecEntryIds.reserve(vecEntries.size());
        for (const ODM::DbGenericResultC& oEntry : vecEntries)
        {
            ODM::DbPointS oPoint;
            const bool bUsable =
                poJob->LoadPoint(oEntry.GetPointRef(), oPoint) && (oPoint.m_ulFlags & ODM::PF_Removed) == 0;
            vecEntryIds.push_back(bUsable ? oPoint.m_strId : StringC());
        }
        for (unsigned short unTarget = 1; unTarget <= GetTargetCount(TK_All); ++unTarget)
        {
            const TargetS& vTarget = *GetTarget(unTarget);
            const auto itEntry = std::find_if(vecEntryIds.begin(), vecEntryIds.end(), [&](const StringC& strId) {
                return !strId.IsEmpty() && strId == vTarget.m_strPointId;
            });
            if (itEntry != vecEntryIds.end())
            {
                WriteTargetSettings(vTarget, vecEntries[static_cast<size_t>(itEntry - vecEntryIds.begin())]);
            }
        }
        if (oTransaction.Is_active())
        {
            oTransaction.Commit();
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
    return true;
}

void SetsModelC::WriteTargetSettings(const TargetS& vTarget, const ODM::DbGenericResultC& oEntry)
{
    DbPointAccessorC oRecord(oEntry.GetDatabase());
    oRecord.Attach(oEntry);
    const TPI::MeasConfigC& oConfig = vTarget.m_oMeasConfig;
    oRecord.SetTargetType(oConfig.GetReflector().strName);
    oRecord.SetTargetHeight(oConfig.GetReflectorHeight());
    oRecord.SetMeasureMode(static_cast<unsigned short>(oConfig.GetEDMMode()));
    oRecord.SetAvgMaxNrDist(oConfig.GetAveragingCount());
    oRecord.SetTargetAimingMod(static_cast<unsigned short>(oConfig.GetATRMode()));
    oRecord.SetLowVisMode(static_cast<unsigned short>(oConfig.GetLowVisMode()));
    oRecord.SetTargetViewMode(static_cast<unsigned short>(vTarget.m_oPrismSearchConfig.GetTargetViewMode()));
    oRecord.SetTargetPrecAim(oConfig.GetPrecAim());
    oRecord.SetAutoSurvy(vTarget.m_bAutoSurvey);
    oRecord.SetEDMKind(static_cast<unsigned short>(oConfig.GetEDMKind()));
}
} // namespace SOA
