// Taking job points into a point group: which points can be targets, the copy of a data
// job's point into the measurement job, and the settings a point brings along.
#include "SOA_PointListModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/GridConverterC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/PointClassFilter.h"
#include "ABL/PointListIteratorC.h"
#include "ABL/PointStoreC.h"
#include "ABL/ReportDbError.h"
#include "GUI/BusyScopeC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "SOA_ConfigModel.h"
#include "SOA_DbPointAccessorC.h"
#include "SOA_PointClassName.h"
#include "SOA_SetsModel.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

#include <cwctype>
#include <memory>
#include <unordered_set>

namespace SOA
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_AngleRounds;
constexpr long KIND_Warning = 3;
constexpr long KIND_Question = 2;
constexpr long MSG_NoPlanPosition = 5031;
constexpr long MSG_StationPoint = 5005;
constexpr long MSG_NoGrid = 1694;
constexpr long MSG_Overwrite = 1371;
constexpr unsigned long TXT_Overwrite = 7043;
// The common text that names the reflectorless "reflector".
constexpr unsigned long TOK_Reflectorless = 6625;
constexpr short CLASS_Control = 15;
constexpr short CLASS_Reference = 25;
constexpr unsigned long FILTER_Reference = 8;
constexpr unsigned long FILTER_Measured = 32;
constexpr const char* LIST_LINK = SetsModelC::POINT_GROUP_LINK;

void ShowWarning(long lNumber, long lModule)
{
    ABL::MessageBoxC oBox(KIND_Warning, lNumber, lModule, static_cast<unsigned long>(lNumber));
    oBox.Run();
}

// The answers of the overwrite question by its keys F3 to F6.
struct OverwriteKeyS
{
    unsigned short unIndex;
    unsigned long ulToken;
    long lAnswer;
};
constexpr OverwriteKeyS OVERWRITE_KEYS[] = {{2, 4658, PointsListsModelC::OW_OverwriteAll},
                                            {3, 5526, PointsListsModelC::OW_Overwrite},
                                            {4, 4657, PointsListsModelC::OW_UseAll},
                                            {5, 5525, PointsListsModelC::OW_Use}};

// The id as the group compares ids: letters without case.
std::wstring LowerId(const StringC& strId)
{
    std::wstring strLower = strId.Std();
    for (wchar_t& c : strLower)
    {
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    }
    return strLower;
}
} // namespace

bool PointsListsModelC::IsDataJobMeasJob()
{
    const ABL::AppSystemInfoC* poSystem = ABL::AppSystemInfoC::Instance();
    const ODM::JobInfoC& oMeas = poSystem->GetJobInfo(ABL::AppSystemInfoC::JM_MeasJob);
    const ODM::JobInfoC& oData = poSystem->GetJobInfo(ABL::AppSystemInfoC::JM_DataJob);
    return oMeas.GetName() == oData.GetName() && poSystem->GetJobDevice(ABL::AppSystemInfoC::JM_MeasJob) ==
                                                     poSystem->GetJobDevice(ABL::AppSystemInfoC::JM_DataJob);
}

bool PointsListsModelC::IsPointUsable(const ODM::DbObjectC& oPoint, bool bShowMessages)
{
    ODM::DbPointS oData;
    if (oPoint.GetDatabase() == nullptr || !oPoint.GetDatabase()->LoadPoint(oPoint, oData) ||
        oData.m_nDimension < 2)
    {
        if (bShowMessages)
        {
            ShowWarning(MSG_NoPlanPosition, 0);
        }
        return false;
    }
    const TPI::InstrumentSetupC oSetup;
    if (oSetup.Get() != nullptr && oSetup.GetPointId() == oData.m_strId)
    {
        ShowWarning(MSG_StationPoint, 0);
        return false;
    }
    SensorData::PositionC oPosition(oData.m_dEast, oData.m_dNorth, oData.m_dHeight, oData.m_nDimension,
                                    SensorData::PositionC::CK_Grid);
    ABL::GridConverterC oConverter;
    if (!oConverter.Convert(oPosition))
    {
        if (bShowMessages)
        {
            ShowWarning(MSG_NoGrid, TEXTS);
        }
        return false;
    }
    return true;
}

bool PointsListsModelC::AddPointToList(const ODM::DbObjectC& oPoint)
{
    if (oPoint.IsNull())
    {
        return false;
    }
    for (const PointInfoC& oListed : m_vecPoints)
    {
        if (oListed.refPoint.GetId() == oPoint.GetId())
        {
            return false;
        }
    }
    return AppendPoint(oPoint);
}

bool PointsListsModelC::AppendPoint(const ODM::DbObjectC& oPoint)
{
    ODM::DbPointS oData;
    if (oPoint.GetDatabase() == nullptr || !oPoint.GetDatabase()->LoadPoint(oPoint, oData))
    {
        return false;
    }
    PointInfoC oInfo;
    oInfo.strPointId = oData.m_strId;
    oInfo.refPoint = oPoint;
    const ConfigModelC* poConfig = m_pSetModel == nullptr ? nullptr : m_pSetModel->GetConfigModel();
    oInfo.bAutoSurvey = poConfig == nullptr || poConfig->m_bNewPointOption;
    if (oData.m_nPointClass == ABL::PointStoreC::CLASS_Measured && IsDataJobMeasJob())
    {
        CopyMeasuredSettings(oInfo, oPoint);
    }
    CopyStoredSettings(oInfo, oPoint);
    m_vecPoints.push_back(oInfo);
    return true;
}

void PointsListsModelC::CopyMeasuredSettings(PointInfoC& oInfo, const ODM::DbObjectC& oPoint) const
{
    const ABL::PointStoreC::MeasSettingsS oSettings = ABL::PointStoreC::GetMeasSettings(*oPoint.GetDatabase(), oPoint);
    if (oSettings.bMeasurement)
    {
        oInfo.bHasPrismConstant = true;
        oInfo.dPrismConstant = oSettings.fAddConst;
        oInfo.bHasTargetHeight = true;
        oInfo.dTargetHeight = oSettings.fReflectorHeight;
        oInfo.bHasMeasureMode = true;
        oInfo.eMeasureMode = static_cast<unsigned short>(oSettings.lEDMMode);
        oInfo.bHasTargetAiming = true;
        oInfo.eTargetAiming = static_cast<unsigned short>(oSettings.lATRMode);
    }
    if (oSettings.bSettings)
    {
        oInfo.bHasEDMKind = true;
        oInfo.eEDMKind = static_cast<unsigned short>(oSettings.lEDMKind);
        oInfo.bHasPrecAim = true;
        oInfo.bPrecAim = oSettings.ucPrecAim != 0;
        oInfo.bHasLowVisMode = true;
        oInfo.eLowVisMode = static_cast<unsigned short>(oSettings.lLowVisMode);
    }
    if (oSettings.bReflector)
    {
        oInfo.bHasTargetType = true;
        oInfo.strTargetType = oSettings.nReflectorType == TPI::MeasConfigC::REFL_Reflectorless
                                  ? StringC(0, TOK_Reflectorless)
                                  : oSettings.strReflector;
    }
    if (oSettings.bTargetView)
    {
        oInfo.bHasTargetViewMode = true;
        oInfo.bTargetViewMode = oSettings.nTargetViewMode != 0;
    }
}

void PointsListsModelC::CopyStoredSettings(PointInfoC& oInfo, const ODM::DbObjectC& oPoint) const
{
    const std::vector<ODM::DbGenericResultC> vecLinks = oPoint.GetDatabase()->FindLinksTo(oPoint, LIST_LINK);
    if (vecLinks.empty())
    {
        return;
    }
    DbPointAccessorC oRecord(oPoint.GetDatabase());
    oRecord.Attach(vecLinks.front());
    oRecord.ReadSettings(oInfo);
}

long PointsListsModelC::AskOverwritePoint(const StringC& strPointId, short nClass)
{
    StringC strClass = PointClassName(nClass);
    if (strClass.IsEmpty())
    {
        UTL_ASSERT_TEXT("false");
        strClass = StringC(0, TOK_NoClass);
    }
    GUI::MessageDialogC oQuestion(0);
    oQuestion.SetMessageId(KIND_Question, MSG_Overwrite);
    oQuestion.SetText(
        StringC::Format(StringC(TEXTS, TXT_Overwrite).GetWStr(), strPointId.GetWStr(), strClass.GetWStr()));
    for (const OverwriteKeyS& oKey : OVERWRITE_KEYS)
    {
        GUI::FKeyDef oDef;
        oDef.strLable = StringC(0, oKey.ulToken);
        oQuestion.SetFunctionKey(oKey.unIndex, oDef);
    }
    const long lResult = oQuestion.Run();
    for (const OverwriteKeyS& oKey : OVERWRITE_KEYS)
    {
        if (lResult == oKey.unIndex)
        {
            return oKey.lAnswer;
        }
    }
    UTL_ASSERT_TEXT("false");
    return OW_UseAll;
}

void PointsListsModelC::CopyPointToJob(ODM::DbObjectC& oOut, const ODM::DbObjectC& oSource,
                                       ODM::DbDatabaseC* poDestination)
{
    oOut = ODM::DbObjectC();
    if (oSource.IsNull() || poDestination == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poTPSource");
        return;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        const ODM::DbObjectC oCopy = ABL::CopyPointToJob(oSource, *poDestination);
        oTransaction.Commit();
        oOut = oCopy;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
    }
}

void PointsListsModelC::DeleteJobPoint(const ODM::DbObjectC& oPoint)
{
    if (oPoint.IsNull() || oPoint.GetDatabase() == nullptr)
    {
        UTL_ASSERT_TEXT("!refTP.IsNull()");
        return;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        oPoint.GetDatabase()->DeletePoint(oPoint);
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
    }
}

void PointsListsModelC::ImportPoint(ODM::DbObjectC& oOut, const ODM::DbObjectC& oSource, ODM::DbDatabaseC* poSourceJob,
                                    ODM::DbDatabaseC* poMeasJob)
{
    oOut = ODM::DbObjectC();
    if (oSource.IsNull() || poSourceJob == nullptr || poMeasJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ODM::DbPointS oData;
    try
    {
        if (!poSourceJob->LoadPoint(oSource, oData) || oData.m_strId.IsEmpty())
        {
            UTL_ASSERT_TEXT("!strPtId.IsEmpty()");
            return;
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return;
    }
    if (!ContainsPoint(oData.m_strId))
    {
        ImportChecked(oOut, oSource, oData, poSourceJob, poMeasJob);
    }
}

void PointsListsModelC::ImportChecked(ODM::DbObjectC& oOut, const ODM::DbObjectC& oSource, const ODM::DbPointS& oData,
                                      ODM::DbDatabaseC* poSourceJob, ODM::DbDatabaseC* poMeasJob)
{
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        oOut = ResolveInMeasJob(oSource, oData, poSourceJob, poMeasJob);
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        oOut = ODM::DbObjectC();
    }
}

ODM::DbObjectC PointsListsModelC::ResolveInMeasJob(const ODM::DbObjectC& oSource, const ODM::DbPointS& oData,
                                                   ODM::DbDatabaseC* poSourceJob, ODM::DbDatabaseC* poMeasJob)
{
    const short nClass = oData.m_nPointClass;
    unsigned long ulFilter = ABL::ClassFilterOf(nClass);
    if (nClass == CLASS_Reference)
    {
        ulFilter = FILTER_Reference;
    }
    else if (nClass == ABL::PointStoreC::CLASS_Measured)
    {
        ulFilter = FILTER_Measured;
    }
    if (ulFilter == 0)
    {
        return ODM::DbObjectC();
    }
    ODM::DbObjectC oFound = ABL::FindPointInClasses(*poMeasJob, oData.m_strId, ulFilter);
    ODM::DbObjectC oCopy;
    if (oFound.IsNull())
    {
        CopyPointToJob(oCopy, oSource, poMeasJob);
        return oCopy;
    }
    if (poSourceJob == poMeasJob || IsDataJobMeasJob())
    {
        return oFound;
    }
    switch (nClass)
    {
    case 15:
    case 20:
    case 30:
    case 45:
        if (m_lOverwriteAnswer != OW_OverwriteAll && m_lOverwriteAnswer != OW_UseAll)
        {
            m_lOverwriteAnswer = AskOverwritePoint(oData.m_strId, nClass);
        }
        if (m_lOverwriteAnswer == OW_UseAll || m_lOverwriteAnswer == OW_Use)
        {
            return oFound;
        }
        DeleteJobPoint(oFound);
        CopyPointToJob(oCopy, oSource, poMeasJob);
        return oCopy;
    case 35:
    case 40:
    case 50: CopyPointToJob(oCopy, oSource, poMeasJob); return oCopy;
    default: return ODM::DbObjectC();
    }
}

void PointsListsModelC::AddPointsFromJob(ODM::DbDatabaseC* poDataJob, ODM::DbDatabaseC* poMeasJob,
                                         ABL::PointListIteratorC* poIterator, bool bAll)
{
    m_lOverwriteAnswer = OW_None;
    GUI::BusyScopeC oBusy(1);
    if (poDataJob == nullptr || poMeasJob == nullptr || (poIterator == nullptr && !bAll))
    {
        return;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        std::unique_ptr<ABL::PointListIteratorC> upAll;
        if (poIterator == nullptr)
        {
            upAll = std::make_unique<ABL::PointListIteratorC>(poDataJob);
            poIterator = upAll.get();
        }
        JobScanS oScan(*this, poDataJob, poMeasJob, bAll);
        if (!poIterator->IsEmpty())
        {
            poIterator->First();
            do
            {
                TakeFromJob(poIterator->GetCurrentPointRef(), oScan);
            } while (poIterator->Advance());
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return;
    }
    SortPointsByAngle();
}

PointsListsModelC::JobScanS::JobScanS(PointsListsModelC& oModel, ODM::DbDatabaseC* poData, ODM::DbDatabaseC* poMeas,
                                      bool bAllPoints)
    : poDataJob(poData), poMeasJob(poMeas), bAll(bAllPoints),
      bSameJob(poData == poMeas || PointsListsModelC::IsDataJobMeasJob())
{
    for (const PointInfoC& oPoint : oModel.m_vecPoints)
    {
        setListedIds.insert(LowerId(oPoint.strPointId));
        setListedRefs.insert(oPoint.refPoint.GetId());
    }
    // The class-15 points that stand for their id: those the run takes.
    ODM::DbPointFilterS oFilter;
    oFilter.m_nPointClass = CLASS_Control;
    for (const ODM::DbObjectC& oControl : poData->FindPoints(oFilter))
    {
        ODM::DbPointS oData;
        if (poData->LoadPoint(oControl, oData) && oModel.IsSelected(oData.m_ulUniqueId, bAll) &&
            oModel.IsPointUsable(oControl, false))
        {
            setControlIds.insert(oData.m_strId.Std());
        }
    }
}

bool PointsListsModelC::IsSelected(unsigned long ulUniqueId, bool bAll) const
{
    return bAll || IsJobPointSelected(ulUniqueId);
}

void PointsListsModelC::TakeFromJob(const ODM::DbObjectC& oSource, JobScanS& oScan)
{
    ODM::DbPointS oData;
    if (oSource.IsNull() || !oScan.poDataJob->LoadPoint(oSource, oData))
    {
        UTL_ASSERT_TEXT("!oRefTPSource.IsNull()");
        return;
    }
    if (!IsSelected(oData.m_ulUniqueId, oScan.bAll))
    {
        return;
    }
    const std::wstring strLower = LowerId(oData.m_strId);
    if (oScan.setListedIds.count(strLower) != 0)
    {
        return;
    }
    if (!IsPointUsable(oSource, oScan.bMessages))
    {
        // One message of a kind a run; the station's refusal is told every time.
        oScan.bMessages = false;
        return;
    }
    if (oData.m_nPointClass != CLASS_Control && oScan.setControlIds.count(oData.m_strId.Std()) != 0)
    {
        return;
    }
    ODM::DbObjectC oTarget = oSource;
    if (!oScan.bSameJob)
    {
        ImportChecked(oTarget, oSource, oData, oScan.poDataJob, oScan.poMeasJob);
    }
    if (oTarget.IsNull() || oScan.setListedRefs.count(oTarget.GetId()) != 0)
    {
        return;
    }
    if (!AppendPoint(oTarget))
    {
        UTL_ASSERT_TEXT("AddPointToList(oRefTPDest)");
        return;
    }
    oScan.setListedIds.insert(strLower);
    oScan.setListedRefs.insert(oTarget.GetId());
}
} // namespace SOA
