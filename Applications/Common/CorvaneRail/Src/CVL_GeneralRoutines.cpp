#include "CVL_GeneralRoutines.h"

#include "ABL/AppSystemInfoC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/MessageC.h"
#include "ABL/ReportDbError.h"
#include "CV_SetoutModel.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/InfoServiceC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

namespace CVL
{
namespace
{
constexpr long MSG_NO_POINT_ID = 66;
constexpr long MSG_KIND_NO_POINT_ID = 2;
constexpr unsigned long TOK_POINT_ID = 6026;
constexpr unsigned long TOK_POINT_STORED = 7649;
// The job's surveyed point classes: an id among them is taken.
constexpr unsigned long SURVEYED_CLASS_MASK = 15;
constexpr const char* RESULT_TABLE = "CVLStakedPoint";
constexpr const char* RESULT_TYPE = "staked";
constexpr short RESULT_SETTING = 2;
constexpr const char* EVENT_POINT_STORED = "POINT_STORED";
constexpr short EVENT_CLASS_POINT_STORED = 6;

// The point the staked result goes to; null (the surveyor told) when the id is taken.
ODM::DbObjectC PointFor(ODM::DbDatabaseC& oJob, const StringC& strPointId)
{
    const ODM::DbObjectC oFound = oJob.FindPoint(strPointId);
    if (oFound.IsNull())
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = strPointId;
        return oJob.StorePoint(oPoint);
    }
    if (!oJob.FindPoint(strPointId, SURVEYED_CLASS_MASK).IsNull())
    {
        ABL::MessageC(ABL::MessageC::MSG_Exists, 0, strPointId).Show();
        return ODM::DbObjectC();
    }
    return oFound;
}

// A staked position carries no plan coordinates and a zero height.
ODM::DbMeasurementS StakedMeasurement(const ODM::DbObjectC& oTaskRecord)
{
    ODM::DbMeasurementS oMeasurement;
    oMeasurement.m_dHeight = 0.0;
    oMeasurement.m_anSensorValues[0] = 15;
    oMeasurement.m_anSensorValues[1] = 8;
    oMeasurement.m_anSensorValues[2] = 110;
    oMeasurement.m_anCoordDescription[0] = 1;
    oMeasurement.m_anCoordDescription[1] = 0;
    oMeasurement.m_anCoordDescription[2] = 2;
    oMeasurement.m_dTime = GUI::ClockC::Instance().GetUtcSeconds();
    oMeasurement.m_oApplication = oTaskRecord;
    return oMeasurement;
}

void AnnounceStored(const StringC& strPointId)
{
    GUI::AppManagerC::Instance().Broadcast(EVENT_POINT_STORED, EVENT_CLASS_POINT_STORED, std::wstring());
    GUI::InfoServiceC::ShowMessage(StringC::InsertArguments(StringC(0, TOK_POINT_STORED), {strPointId}));
}
} // namespace

[[gnu::hot]] double GetTimeOfDaySeconds()
{
    return CutToHundredth(GUI::ClockC::Instance().GetTimeOfDay());
}

[[gnu::hot]] double CutToHundredth(double dSeconds)
{
    // Every reading of a track-gauge device takes the time: the conversion stays free of
    // calls. The time is not negative, so the conversion cuts as floor does; the hours,
    // minutes and seconds of the fields add up to the whole seconds, exact in a double,
    // and the hundredths come to them last, as they always did.
    const long lHundredths = static_cast<long>(dSeconds * 100.0 + 1e-6);
    return static_cast<double>(lHundredths / 100) + static_cast<double>(lHundredths % 100) / 100.0;
}

bool StoreStakedPoint(const StringC& strPointId, const ODM::DbObjectC& oTaskRecord, ODM::DbObjectC& oResult)
{
    if (strPointId.IsEmpty())
    {
        ABL::MessageBoxC(MSG_KIND_NO_POINT_ID, MSG_NO_POINT_ID, 0, TOK_POINT_ID).Run();
        return false;
    }
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    if (poJob == nullptr)
    {
        UTL_ASSERT_TEXT("poJob != nullptr");
        return false;
    }
    try
    {
        // Inside the caller's transaction this is a part of it that a failure drops alone.
        ABL::DbTransactionC oTransaction(1, 0);
        const ODM::DbObjectC oPoint = PointFor(*poJob, strPointId);
        if (oPoint.IsNull())
        {
            return false;
        }
        const ODM::DbGenericResultC oMeasurement = poJob->CreateMeasurement(oPoint, StakedMeasurement(oTaskRecord));
        ODM::DbGenericResultC oRecord = poJob->CreateRecord(ODM::DbObjectC(), RESULT_TABLE);
        oRecord.SetResultType(RESULT_TYPE);
        oRecord.SetStatus(RESULT_SETTING, 0);
        oRecord.SetApplicationRef(oTaskRecord);
        oRecord.SetMeasurementRef(oMeasurement);
        // The surveyor hears of the point once the job keeps it, not before the caller's
        // own records are in.
        ODM::DbTransactionC::AfterCommit([strPointId] { AnnounceStored(strPointId); });
        oTransaction.Commit();
        oResult = oRecord.GetHandle();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
}

bool StoreStakedPointWithResults(const StringC& strPointId, CV::SetoutModelC& oModel)
{
    try
    {
        // Rolled back when it goes uncommitted: the point goes with its rail record or not.
        ABL::DbTransactionC oTransaction(1, 0);
        ODM::DbObjectC oResult;
        if (!StoreStakedPoint(strPointId, oModel.GetJobRecord(), oResult) || !oModel.StorePointResults(oResult))
        {
            return false;
        }
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
}
} // namespace CVL
