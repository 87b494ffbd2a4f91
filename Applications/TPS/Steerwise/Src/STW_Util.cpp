/*
 * Serves the procedures with the instrument's configuration, the job database and the tie point of
 * the current station. The tie point is settled in steps: ReadStationInfo clears the model's entry
 * and fills it from the set-up record in the measurement job, UpdateStationInfo then exchanges
 * that point for the one of the same name in the data job, and ResetStationInfo supplies the data
 * job's first point when this fails. Where database errors are caught, they are logged, reported
 * or shown, and the caller gets a plain answer.
 */
#include "STW_Util.h"

#include "ABL/JobHelperC.h"
#include "ABL/ReportDbError.h"
#include "GUI/AppManagerC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbObjectC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbVariantC.h"
#include "ODM/JobInfoC.h"
#include "STW_ConfigModel.h"
#include "ODM/DbJobC.h"
#include "ODM/DbNewJobC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "STW_SteerwiseAppl.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SensorC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <vector>

namespace STW
{
namespace
{
constexpr const char* pszSTORAGE_TYPE = "Vorta_Strata4";
constexpr const char* pszAPPL_SETUP = "ApplSetup";
// The fields of the set-up record: its method and the tie point it names with the
// reflector height and additive constant it was measured with.
constexpr const char* pszSETUP_METHOD = "SetupMethod";
constexpr const char* pszTIE_POINT = "TiePoint";
constexpr const char* pszTIE_REFLECTOR_HEIGHT = "TieReflHeight";
constexpr const char* pszTIE_ADD_CONST = "TieAddConst";
constexpr const wchar_t* wszTARGET_1 = L"Target 1";
// A stored status of 1 brings the set-up's reflector height and constant with it; a status of 2
// brings a point alone.
constexpr uint32_t ulSTATION_FROM_SETUP = 1;
constexpr uint32_t ulSTATION_CHOSEN = 2;

void LogDbError(const ODM::DbErrorC& oError)
{
    UTL_LOG(UTL::LOG_Error, "Exception catched (%d)\n", static_cast<int>(oError.GetCode()));
    UTL_LOG(UTL::LOG_Error, "Error string: (%s)\n", oError.GetText());
}

// The instrument's identity as the job's creator; what the instrument gives when it
// cannot tell is taken as it is.
StringC TrimmedInstrumentId()
{
    StringC strId;
    if (!TPI::SensorC::Instance()->GetInstrumentId(strId))
    {
        UTL_ASSERT_TEXT("CPI::SensorC::GetInstance()->GetInstrumentId(szInstrumentId)");
    }
    strId.Trim();
    strId.Trim(L" \t");
    return strId;
}

// A machine guidance job describes itself by its name alone.
void WriteJobDescription(ODM::DbDatabaseC& oJob)
{
    // An exception on the way leaves before the commit and ends in CreateJob's handler, so the job
    // is then not published.
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(1);
    ODM::DbJobC oHeader = oJob.GetJob();
    oHeader.SetDescription(StringC());
    oHeader.SetFurtherText(StringC());
    oHeader.SetSubKind(ODM::DbJobC::JSK_None);
    oHeader.SetNumericProperty(0);
    oTransaction.Commit();
}
} // namespace

void CopyMeasConfig(const TPI::MeasConfigC& oSource, TPI::MeasConfigC& oTarget)
{
    oTarget.SetReflectors(oSource.GetReflectors());
}

void RestoreMeasConfig(std::unique_ptr<TPI::MeasConfigC>& poSaved)
{
    if (!poSaved)
    {
        return;
    }
    // The saved copy takes over the reflectors of now before it is activated; the other way round
    // the list of before would be put back. If the present configuration cannot be read, the saved
    // list is used as it is.
    TPI::MeasConfigC oNow;
    if (oNow.Get())
    {
        CopyMeasConfig(oNow, *poSaved);
    }
    if (!poSaved->Activate())
    {
        UTL_ASSERT_TEXT("SetMeasConfig(*m_poSavedMeasConfig, false, true)");
    }
    // Given up even when the activation failed, so a second call does nothing.
    poSaved.reset();
}

bool SelectMachineReflector(TPI::MeasConfigC& oConfig)
{
    // The name is tried first; the search by type takes the first REFL_Machine in the list,
    // whatever its name.
    if (oConfig.SelectReflector(StringC(0, ulTOK_MACHINE_REFLECTOR)))
    {
        return true;
    }
    const std::vector<TPI::MeasConfigC::ReflectorS>& vReflectors = oConfig.GetReflectors();
    const auto it = std::find_if(vReflectors.begin(), vReflectors.end(), [](const TPI::MeasConfigC::ReflectorS& o) {
        return o.nType == TPI::MeasConfigC::REFL_Machine;
    });
    return it != vReflectors.end() && oConfig.SetReflector(*it);
}

bool IsSameDbObject(const ODM::DbObjectC& oFirst, const ODM::DbObjectC& oSecond)
{
    // Two unbound references do not count as the same object.
    return !oFirst.IsNull() && !oSecond.IsNull() && oFirst == oSecond;
}

bool GetDbObjectName(const ODM::DbObjectC& oObject, StringC& strName, DbObjectNameE eMode)
{
    if (oObject.IsNull())
    {
        return false;
    }
    // Any mode but DON_Name gives the number without loading the point: an object with id 57
    // becomes "57".
    if (eMode != DON_Name)
    {
        strName = StringC::Format(L"%lu", oObject.GetId());
        return true;
    }
    try
    {
        ODM::DbPointS oPoint;
        // strName is assigned only after these tests, so the caller keeps its old text on failure.
        if (oObject.GetDatabase() == nullptr || !oObject.GetDatabase()->LoadPoint(oObject, oPoint)
            || oPoint.m_strId.IsEmpty())
        {
            return false;
        }
        strName = oPoint.m_strId;
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
}

SteerwiseApplC* GetAppl()
{
    // The machine PC may ask before the start has made the application (its job box
    // waits): each caller answers without one.
    return dynamic_cast<SteerwiseApplC*>(GUI::AppManagerC::Instance().GetApplication(SteerwiseApplC::APP_ID));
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
        // Logged only, unlike in OpenJobConnection: the question shows the surveyor no message.
        LogDbError(oError);
        return false;
    }
}

std::unique_ptr<ODM::DbConnectionC> OpenJobConnection(unsigned long ulDevice)
{
    auto poConnection = std::make_unique<ODM::DbConnectionC>();
    poConnection->SetStorageType(pszSTORAGE_TYPE);
    const std::string strConnection = ODM::DbStorageC::GetConnectionString(ulDevice);
    UTL_LOG(UTL::LOG_Debug, "Connection string: %s\n", strConnection.c_str());
    try
    {
        poConnection->Open(strConnection.c_str());
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Error, "Path: %s\n", poConnection->GetPath().c_str());
        UTL_LOG(UTL::LOG_Error, "Connection string: %s\n", strConnection.c_str());
        ABL::ShowDbErrorMessage(oError);
    }
    // Never null, even after a failed Open; the caller has to ask IsOpen, as CreateJob does.
    return poConnection;
}

bool CreateJob(const StringC& strName, unsigned long ulDevice)
{
    const std::unique_ptr<ODM::DbConnectionC> poConnection = OpenJobConnection(ulDevice);
    // A device that could not be reached has been shown already.
    if (!poConnection->IsOpen())
    {
        return false;
    }
    try
    {
        ODM::JobInfoC oInfo(strName, ulDevice);
        oInfo.SetCreator(TrimmedInstrumentId());
        // Built whole before it is seen: a job that fails on the way is not left half made.
        ODM::DbNewJobC oNewJob(*poConnection, oInfo);
        WriteJobDescription(oNewJob.GetDatabase());
        oNewJob.Publish();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
        return false;
    }
}

ODM::DbGenericResultC FindApplSetup(const ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oStation)
{
    // A null station gives a null record without a query, so a point that was not found can be
    // passed straight in.
    return oStation.IsNull() ? ODM::DbGenericResultC() : oJob.FindRecord(oStation, pszAPPL_SETUP);
}
void ReadStationInfo(ConfigModelC& oModel)
{
    // No tie point unless all below is found.
    oModel.SetStationInfo(ConfigModelC::StationInfoS());
    const TPI::InstrumentSetupC oSetup;
    ABL::JobHelperC oJob;
    if (oSetup.Get() == nullptr || !oJob.Open(ABL::JobHelperC::JUT_MeasJob))
    {
        return;
    }
    try
    {
        const ODM::DbDatabaseC& oDb = *oJob.GetDatabase();
        const ODM::DbGenericResultC oRecord = FindApplSetup(oDb, oDb.FindPoint(oSetup.Get()->strPointId));
        ODM::DbVariantC oValue;
        if (oRecord.IsNull() || !oRecord.GetField(pszSETUP_METHOD, oValue))
        {
            return;
        }
        ODM::DbObjectC oTiepoint;
        // Method 2 uses the point named in the record, methods 3, 4, 5 and 8 the point with the
        // fixed name "Target 1"; any other method leaves the model without a tie point. The method
        // is read before case 2 reuses oValue for the name.
        switch (oValue.GetShort())
        {
        case 2:
            if (oRecord.GetField(pszTIE_POINT, oValue) && oValue.GetWText() != nullptr)
            {
                oTiepoint = oDb.FindPoint(StringC(oValue.GetWText()));
            }
            break;
        case 3:
        case 4:
        case 5:
        case 8: oTiepoint = oDb.FindPoint(StringC(wszTARGET_1)); break;
        default: return;
        }
        ODM::DbVariantC oHeight;
        ODM::DbVariantC oConstant;
        // All three are needed: a point without its height or constant is not stored.
        if (oTiepoint.IsNull() || !oRecord.GetField(pszTIE_REFLECTOR_HEIGHT, oHeight) ||
            !oRecord.GetField(pszTIE_ADD_CONST, oConstant))
        {
            return;
        }
        // Kept in single precision with the tie point, as the measurement record has them.
        oModel.SetStationInfo({ulSTATION_FROM_SETUP, oTiepoint, static_cast<float>(oHeight.GetDouble()),
                               static_cast<float>(oConstant.GetDouble())});
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
    }
}

void ResetStationInfo(ConfigModelC& oModel)
{
    ConfigModelC::StationInfoS oInfo;
    ABL::JobHelperC oJob;
    // Machine guidance may run without a data job: then there is no point to fall back to.
    if (!oJob.Open(ABL::JobHelperC::JUT_DataJob))
    {
        return;
    }
    try
    {
        ODM::DbPointFilterS oFilter;
        // One point is enough, since only the front of the list is used.
        oFilter.m_ulMaxCount = 1;
        const std::vector<ODM::DbObjectC> voPoints = oJob.GetDatabase()->FindPoints(oFilter);
        if (!voPoints.empty())
        {
            oInfo.ulStatus = ulSTATION_CHOSEN;
            oInfo.oTiepoint = voPoints.front();
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
    }
    oModel.SetStationInfo(oInfo);
}

void UpdateStationInfo(ConfigModelC& oModel)
{
    ReadStationInfo(oModel);
    ConfigModelC::StationInfoS oInfo = oModel.GetStationInfo();
    // ReadStationInfo leaves 0 or 1, so a 2 is not expected here.
    if (oInfo.ulStatus == ulSTATION_CHOSEN)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ABL::JobHelperC oData;
    ODM::DbPointS oTiepoint;
    // The tests run left to right: the status, a bound database and a loaded point come before the
    // data job is opened, and m_strId is read only after all have passed.
    if (oInfo.ulStatus == ulSTATION_FROM_SETUP && oInfo.oTiepoint.GetDatabase() != nullptr &&
        oInfo.oTiepoint.GetDatabase()->LoadPoint(oInfo.oTiepoint, oTiepoint) && oData.Open(ABL::JobHelperC::JUT_DataJob))
    {
        const ODM::DbObjectC oInData = oData.GetDatabase()->FindPoint(oTiepoint.m_strId);
        if (!oInData.IsNull())
        {
            // Only the reference changes; the status 1, the height and the constant stay as read
            // from the set-up.
            oInfo.oTiepoint = oInData;
            oModel.SetStationInfo(oInfo);
            return;
        }
    }
    ResetStationInfo(oModel);
}
} // namespace STW
