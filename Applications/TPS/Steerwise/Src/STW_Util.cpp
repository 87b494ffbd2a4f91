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
#include "STW_SteerwiseAppl.h"
#include "TPI/InstrumentSetupC.h"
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
constexpr uint32_t ulSTATION_FROM_SETUP = 1;
constexpr uint32_t ulSTATION_CHOSEN = 2;

void LogDbError(const ODM::DbErrorC& oError)
{
    UTL_LOG(UTL::LOG_Error, "Exception catched (%d)\n", static_cast<int>(oError.GetCode()));
    UTL_LOG(UTL::LOG_Error, "Error string: (%s)\n", oError.GetText());
}
} // namespace

void RestoreMeasConfig(std::unique_ptr<TPI::MeasConfigC>& poSaved)
{
    if (!poSaved)
    {
        return;
    }
    TPI::MeasConfigC oNow;
    if (oNow.Get())
    {
        poSaved->SetReflectors(oNow.GetReflectors());
    }
    if (!poSaved->Activate())
    {
        UTL_ASSERT_TEXT("SetMeasConfig(*m_poSavedMeasConfig, false, true)");
    }
    poSaved.reset();
}

bool SelectMachineReflector(TPI::MeasConfigC& oConfig)
{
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
    return !oFirst.IsNull() && !oSecond.IsNull() && oFirst == oSecond;
}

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
        ABL::ReportDbError(oError, false);
        UTL_ASSERT_TEXT("false");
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
        ABL::ReportDbError(oError, false);
        UTL_ASSERT_TEXT("false");
    }
    oModel.SetStationInfo(oInfo);
}

void UpdateStationInfo(ConfigModelC& oModel)
{
    ReadStationInfo(oModel);
    ConfigModelC::StationInfoS oInfo = oModel.GetStationInfo();
    if (oInfo.ulStatus == ulSTATION_CHOSEN)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ABL::JobHelperC oData;
    ODM::DbPointS oTiepoint;
    if (oInfo.ulStatus == ulSTATION_FROM_SETUP && oInfo.oTiepoint.GetDatabase() != nullptr &&
        oInfo.oTiepoint.GetDatabase()->LoadPoint(oInfo.oTiepoint, oTiepoint) && oData.Open(ABL::JobHelperC::JUT_DataJob))
    {
        const ODM::DbObjectC oInData = oData.GetDatabase()->FindPoint(oTiepoint.m_strId);
        if (!oInData.IsNull())
        {
            oInfo.oTiepoint = oInData;
            oModel.SetStationInfo(oInfo);
            return;
        }
    }
    ResetStationInfo(oModel);
}
} // namespace STW
