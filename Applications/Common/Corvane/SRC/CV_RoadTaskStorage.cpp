/*
 * Keeps the road's set-out tasks as records of the task job and moves them between the database,
 * the object wizard model and the active set-out model. The active set-out method decides which
 * job is used and which short name marks its records. LoadAllTasks reads the records into two
 * lists that share their items; SelectTaskByName only sets the current task id, and LoadTask
 * brings the task's data into the models. StoreTask writes the wizard model's data and
 * StoreSetoutValues the set-out model's, both through an accessor attached to the record. Database
 * errors are caught here, reported and mostly answered with false.
 */
#include "CV_RoadTaskStorage.h"

#include "ABL/DbTransactionGuardC.h"
#include "ABL/ReportDbError.h"
#include "CV_ConfigContainer.h"
#include "CV_DbRoadTaskAccessor.h"
#include "CV_JobSelectionInfo.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <memory>

namespace CV
{
namespace
{
constexpr long SO_CheckDtm = 507;
const char* const APPLICATION_NAME = "ApplCorvane";
constexpr size_t SHORT_NAME_LENGTH = 3;

// Compares character by character in lower case; where one name is the beginning of the other, the
// shorter comes first. Digits compare as characters, so Slope10 sorts before Slope2. The walk in
// GetNewTaskName needs m_vByName sorted in this same order.
int CompareNoCase(const StringC& strLeft, const StringC& strRight)
{
    const std::wstring& strA = strLeft.Std();
    const std::wstring& strB = strRight.Std();
    const size_t nCount = std::min(strA.size(), strB.size());
    for (size_t n = 0; n < nCount; ++n)
    {
        const wint_t cA = std::towlower(strA[n]);
        const wint_t cB = std::towlower(strB[n]);
        if (cA != cB)
        {
            return cA < cB ? -1 : 1;
        }
    }
    return strA.size() == strB.size() ? 0 : (strA.size() < strB.size() ? -1 : 1);
}

// Case does not matter here, but the short name must have exactly three characters; a shorter code
// or a short name of another length never matches.
bool SameShortName(const std::string& strCode, const std::string& strShortName)
{
    if (strCode.size() < SHORT_NAME_LENGTH || strShortName.size() != SHORT_NAME_LENGTH)
    {
        return false;
    }
    for (size_t n = 0; n < SHORT_NAME_LENGTH; ++n)
    {
        if (std::tolower(static_cast<unsigned char>(strCode[n])) != std::tolower(static_cast<unsigned char>(strShortName[n])))
        {
            return false;
        }
    }
    return true;
}

// The time stamp after the short name; 0 when the code carries none.
double TimeStampOf(const std::string& strCode)
{
    double dTimeStamp = 0.0;
    if (strCode.size() > SHORT_NAME_LENGTH && std::sscanf(strCode.c_str() + SHORT_NAME_LENGTH, "%lf", &dTimeStamp) != 1)
    {
        dTimeStamp = 0.0;
    }
    return dTimeStamp;
}

StringC JoinDescriptions(const StringC& strFirst, const StringC& strSecond)
{
    return StringC(strFirst.Std() + L" " + strSecond.Std());
}

// Reads the fields that WriteTaskData writes, so a field added to one belongs in the other as
// well; otherwise its value is lost between storing and loading. The selection and the plot
// chainage go through the model's setters, the rest straight into the task data.
void ReadTaskData(const DbRoadTaskAccessorC& oAccessor, ObjectWizardModelC& oModel, bool bDtmTask)
{
    TaskDataC& oTask = oModel.GetData()->m_oTaskData;
    oAccessor.GetTaskName(oTask.m_strTaskName);
    oAccessor.GetTaskDescrip1(oTask.m_strDescription1);
    oAccessor.GetTaskDescrip2(oTask.m_strDescription2);
    oAccessor.GetTaskCreator(oTask.m_strCreator);
    // An index beyond the loaded layers (or DTMs) leaves the selection as it is.
    if (bDtmTask)
    {
        oModel.SetSelectedDTM(oAccessor.GetSelectedLayer());
    }
    else
    {
        oModel.SetSelectedLayer(oAccessor.GetSelectedLayer());
    }
    oModel.SetDefinedChainage(oAccessor.GetDefPlotSta());
    oTask.m_lShiftHorz = oAccessor.GetShiftHorz();
    oTask.m_lShiftVert = oAccessor.GetShiftVert();
    oTask.m_bProj2ndLine = oAccessor.GetProj2ndLine();
    oTask.m_lRefHingeLine = oAccessor.GetRefHingeLine();
    oTask.m_bExpandEndSlope = oAccessor.GetExpandEndSlope();
    oTask.m_bApplyAdvSlope = oAccessor.GetApplyAdvSlope();
    oTask.m_lSlopeMethod = oAccessor.GetSlopeMethod();
    oTask.m_dRailOvBattCut = oAccessor.GetRailOvBattCut();
    oTask.m_dRailOvGrndCut = oAccessor.GetRailOvGrndCut();
    oTask.m_dRailOvBattFill = oAccessor.GetRailOvBattFill();
    oTask.m_dRailOvGrndFill = oAccessor.GetRailOvGrndFill();
    oTask.m_dRefOffset = oAccessor.GetRefOffset();
    oTask.m_dTravellerHeight = oAccessor.GetTravellerHeight();
    oTask.m_ulShiftChainCentrelineId = static_cast<std::uint32_t>(oAccessor.GetShiftChainClId());
    oTask.m_bApplyShiftHoriz = oAccessor.GetApplyShiftHoriz();
    oTask.m_bApplyShiftVert = oAccessor.GetApplyShiftVert();
    oTask.m_lBeforeAfterHoriz = oAccessor.GetBeforeAfterHorz();
    oTask.m_lBeforeAfterVert = oAccessor.GetBeforeAfterVert();
    oAccessor.GetChainageBegHorz(oTask.m_oChainageBeginHoriz);
    oAccessor.GetChainageBegVert(oTask.m_oChainageBeginVert);
    oAccessor.GetChainageEndHorz(oTask.m_oChainageEndHoriz);
    oAccessor.GetChainageEndVert(oTask.m_oChainageEndVert);
    oTask.m_dShiftBeginHoriz = oAccessor.GetShiftBeginHorz();
    oTask.m_dShiftBeginVert = oAccessor.GetShiftBeginVert();
    oTask.m_dShiftEndHoriz = oAccessor.GetShiftEndHorz();
    oTask.m_dShiftEndVert = oAccessor.GetShiftEndVert();
    for (unsigned short unLine = 0; unLine < TaskDataC::LINE_COUNT; ++unLine)
    {
        // The line is read back as a whole, although WriteTaskData hands over only its unique id.
        oTask.m_aoLines[unLine] = oAccessor.GetLine(unLine);
    }
}

// The stored set-out values of the task in the active set-out model: the defined
// chainage (stake application only) and its increment, the stake offsets. Values a
// method needs are defined, 0.0 when the task has none.
void FillSetoutModel(const DbRoadTaskAccessorC& oAccessor, SetoutModelC& oSetoutModel, bool bDtmTask)
{
    // The reset has to come first, since it would discard the values set below.
    oSetoutModel.ResetData(0);
    if (!ConfigContainerC::Instance()->IsCheckSetoutActive())
    {
        const KRT::ChainageC oDefined = oAccessor.GetDefSta();
        // The current, saved and previous chainage all start from the stored one.
        for (const int lItemId : {MVI_DefSta, MVI_DefStaSav, MVI_DefStaPrv})
        {
            oSetoutModel.SetChainage(lItemId, oDefined);
        }
        oSetoutModel.SetDouble(MVI_DefStaInc, oAccessor.GetDefStaInc());
    }
    oSetoutModel.SetDouble(MVI_DefHosPntStk, oAccessor.GetDefHosStkRef());
    oSetoutModel.SetDouble(MVI_DefVosPntStk, oAccessor.GetDefVosStkRef());
    // A DTM task needs only the height offset defined, a road task also the chainage increment and
    // the horizontal offset. The check application does not read the stored increment, so there a
    // road task gets 0.0 unless the reset model still holds a value.
    std::vector<int> vlDefined = {MVI_DefVosPntStk};
    if (!bDtmTask)
    {
        vlDefined.insert(vlDefined.begin(), {MVI_DefStaInc, MVI_DefHosPntStk});
    }
    for (const int lItemId : vlDefined)
    {
        KRT::ValueC oValue;
        oValue = oSetoutModel.GetDouble(lItemId);
        if (!oValue.IsValid())
        {
            oSetoutModel.SetDouble(lItemId, KRT::ValueC(0.0));
        }
    }
}

void WriteTaskData(DbRoadTaskAccessorC& oAccessor, const ObjectWizardModelC& oModel, bool bDtmTask)
{
    const TaskDataC& oTask = oModel.GetData()->m_oTaskData;
    oAccessor.SetTaskName(oTask.m_strTaskName);
    oAccessor.SetTaskDescrip1(oTask.m_strDescription1);
    oAccessor.SetTaskDescrip2(oTask.m_strDescription2);
    oAccessor.SetTaskCreator(oTask.m_strCreator);
    // The record has no way to say that nothing is selected: a negative index is stored as 0, and
    // loading then selects the first layer or DTM.
    const int iSelected = bDtmTask ? oModel.GetSelectedDTMIndex() : oModel.GetSelectedLayerIndex();
    oAccessor.SetSelectedLayer(static_cast<unsigned short>(std::max(iSelected, 0)));
    oAccessor.SetDefPlotSta(oModel.GetDefinedChainage());
    // The shift, hinge line, slope method and before/after values are narrowed to one byte, so
    // only 0 to 255 come back unchanged.
    oAccessor.SetShiftHorz(static_cast<unsigned char>(oTask.m_lShiftHorz));
    oAccessor.SetShiftVert(static_cast<unsigned char>(oTask.m_lShiftVert));
    oAccessor.SetProj2ndLine(oTask.m_bProj2ndLine);
    oAccessor.SetRefHingeLine(static_cast<unsigned char>(oTask.m_lRefHingeLine));
    oAccessor.SetExpandEndSlope(oTask.m_bExpandEndSlope);
    oAccessor.SetApplyAdvSlope(oTask.m_bApplyAdvSlope);
    oAccessor.SetSlopeMethod(static_cast<unsigned char>(oTask.m_lSlopeMethod));
    oAccessor.SetRailOvBattCut(oTask.m_dRailOvBattCut);
    oAccessor.SetRailOvGrndCut(oTask.m_dRailOvGrndCut);
    oAccessor.SetRailOvBattFill(oTask.m_dRailOvBattFill);
    oAccessor.SetRailOvGrndFill(oTask.m_dRailOvGrndFill);
    oAccessor.SetRefOffset(oTask.m_dRefOffset);
    oAccessor.SetTravellerHeight(oTask.m_dTravellerHeight);
    oAccessor.SetShiftChainClId(oTask.m_ulShiftChainCentrelineId);
    oAccessor.SetApplyShiftHoriz(oTask.m_bApplyShiftHoriz);
    oAccessor.SetApplyShiftVert(oTask.m_bApplyShiftVert);
    oAccessor.SetBeforeAfterHorz(static_cast<unsigned char>(oTask.m_lBeforeAfterHoriz));
    oAccessor.SetBeforeAfterVert(static_cast<unsigned char>(oTask.m_lBeforeAfterVert));
    oAccessor.SetChainageBegHorz(oTask.m_oChainageBeginHoriz);
    oAccessor.SetChainageBegVert(oTask.m_oChainageBeginVert);
    oAccessor.SetChainageEndHorz(oTask.m_oChainageEndHoriz);
    oAccessor.SetChainageEndVert(oTask.m_oChainageEndVert);
    oAccessor.SetShiftBeginHorz(oTask.m_dShiftBeginHoriz);
    oAccessor.SetShiftBeginVert(oTask.m_dShiftBeginVert);
    oAccessor.SetShiftEndHorz(oTask.m_dShiftEndHoriz);
    oAccessor.SetShiftEndVert(oTask.m_dShiftEndVert);
    for (unsigned short unLine = 0; unLine < TaskDataC::LINE_COUNT; ++unLine)
    {
        oAccessor.SetLine(oTask.m_aoLines[unLine].GetUniqueId(), unLine);
    }
}

void WriteSetoutValues(DbRoadTaskAccessorC& oAccessor, const SetoutModelC& oSetoutModel, bool bDtmTask)
{
    KRT::ValueC oValue;
    // For a DTM task the chainage and increment already in the record stay as they are; the two
    // stake offsets are written for both kinds.
    if (!bDtmTask)
    {
        KRT::ChainageC oDefined;
        oDefined = oSetoutModel.GetChainage(MVI_DefSta);
        oAccessor.SetDefSta(oDefined);
        oValue = oSetoutModel.GetDouble(MVI_DefStaInc);
        oAccessor.SetDefStaInc(oValue);
    }
    oValue = oSetoutModel.GetDouble(MVI_DefHosPntStk);
    oAccessor.SetDefHosStkRef(oValue);
    oValue = oSetoutModel.GetDouble(MVI_DefVosPntStk);
    oAccessor.SetDefVosStkRef(oValue);
}
} // namespace

RoadTaskStorageC::RoadTaskStorageC(ObjectWizardModelC& oModel) : m_oModel(oModel)
{
}

// The DTM check uses the DTM job, every other method the alignment job. The choice is made afresh
// on each call, so a record id fits only while a method of the same job is active. The result can
// be null, which the callers test for.
ODM::DbDatabaseC* RoadTaskStorageC::GetTaskJob() const
{
    const JobSelectionInfoC* poInfo = JobSelectionInfoC::Instance();
    return ConfigContainerC::Instance()->GetActiveSetoutMethodId() == SO_CheckDtm ? poInfo->GetDTMJobDatabase()
                                                                                  : poInfo->GetAlignJobDatabase();
}

std::string RoadTaskStorageC::GetShortName() const
{
    return m_oModel.GetTaskTypeShortName(ConfigContainerC::Instance()->GetActiveSetoutMethodId());
}

// The code is the short name followed by the time with six decimals: short name abc and time
// 45000.5 give abc45000.500000, from which TimeStampOf reads 45000.5 again. The front part lets
// LoadAllTasks pick the records of one task type, the time part orders them by last use.
std::string RoadTaskStorageC::MakeCode(double dNow) const
{
    char szCode[64];
    std::snprintf(szCode, sizeof(szCode), "%s%lf", GetShortName().c_str(), dNow);
    return szCode;
}

unsigned long RoadTaskStorageC::GetCurrentTaskId() const
{
    return m_oModel.GetData()->m_ulCurrentTaskId;
}

void RoadTaskStorageC::SetCurrentTaskId(unsigned long ulRecordId)
{
    m_oModel.GetData()->m_ulCurrentTaskId = ulRecordId;
}

// Finds the job's application object, the first if there are several, or creates it, and leaves it
// in m_oApplication. ListRecords and CreateRecord work on that object, so LoadAllTasks and
// StoreTask call this before opening their own transaction.
bool RoadTaskStorageC::OpenApplicationObject()
{
    ODM::DbDatabaseC* poJob = GetTaskJob();
    if (poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    try
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        const double dNow = ODM::DbStorageC::Now();
        const std::vector<ODM::DbObjectC> vApplications = poJob->FindApplications(ODM::DbApplicationC::AT_Corvane);
        if (!vApplications.empty())
        {
            m_oApplication = vApplications.front();
            poJob->SetApplicationModified(m_oApplication, dNow);
            return true;
        }
        ODM::DbApplicationC oApplication;
        oApplication.SetName(StringC::FromAscii(APPLICATION_NAME));
        oApplication.SetVersion(1);
        oApplication.SetType(ODM::DbApplicationC::AT_Corvane);
        oApplication.SetCreationTime(dNow);
        oApplication.SetModificationTime(dNow);
        m_oApplication = poJob->CreateApplication(oApplication);
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
}

// Clearing the flag together with the lists makes the next LoadAllTasks read the job again, even
// without bForce.
void RoadTaskStorageC::ClearLists()
{
    m_vByName.clear();
    m_vByLastUse.clear();
    m_oModel.GetData()->m_bTaskListsLoaded = false;
}

void RoadTaskStorageC::AddItem(const DbRoadTaskAccessorC& oAccessor, const std::string& strCode, unsigned long ulId,
                               double dTimeStamp)
{
    TaskItemPtrT spItem(new TaskItemC());
    StringC strText;
    oAccessor.GetTaskName(strText);
    spItem->SetName(strText);
    spItem->SetRecordId(static_cast<std::uint32_t>(ulId));
    spItem->SetDateTime(dTimeStamp);
    // The item's value is the time of last use taken from the code, while its date is the record's
    // own time stamp.
    spItem->SetValue(TimeStampOf(strCode));
    oAccessor.GetTaskCreator(strText);
    spItem->SetCreator(strText);
    StringC strSecond;
    oAccessor.GetTaskDescrip1(strText);
    oAccessor.GetTaskDescrip2(strSecond);
    spItem->SetDescription(JoinDescriptions(strText, strSecond));
    // Inserting at the front reverses the order in which the records are read, so records read
    // from the oldest code on leave the task used last at index 0. Both lists hold the same item
    // object, not two copies.
    m_vByLastUse.insert(m_vByLastUse.begin(), spItem);
    m_vByName.push_back(spItem);
}

// Lists that are already loaded are kept unless bForce is set, whatever method they were loaded
// for, so a change to another task type needs bForce or ClearLists first. On failure both lists
// are left empty and the flag stays false.
bool RoadTaskStorageC::LoadAllTasks(bool bForce)
{
    if (m_oModel.GetData()->m_bTaskListsLoaded && !bForce)
    {
        return true;
    }
    ClearLists();
    ODM::DbDatabaseC* poJob = GetTaskJob();
    if (poJob == nullptr || !OpenApplicationObject())
    {
        return false;
    }
    const std::string strShortName = GetShortName();
    try
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        for (const ODM::DbGenericResultC& oRecord :
             poJob->ListRecords(m_oApplication, DbRoadTaskAccessorC::GetStaticTableName(), strShortName.c_str()))
        {
            const std::string strCode = oRecord.GetCode();
            // The first code with another short name ends the reading, which relies on records of
            // the same type standing together.
            if (!SameShortName(strCode, strShortName))
            {
                break;
            }
            DbRoadTaskAccessorC oAccessor(poJob);
            oAccessor.Attach(oRecord);
            AddItem(oAccessor, strCode, oRecord.GetId(), oRecord.GetTimeStamp());
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_ASSERT_TEXT("false");
        ABL::ReportDbError(oError, true);
        ClearLists();
        return false;
    }
    // Only the list by name is sorted; the list by last use already has its order from AddItem.
    // The stable sort keeps tasks that compare equal in the order they were read.
    std::stable_sort(m_vByName.begin(), m_vByName.end(), CompareLastUsedItems(CompareLastUsedItems::SORT_ByName));
    m_oModel.GetData()->m_bTaskListsLoaded = true;
    return true;
}

unsigned short RoadTaskStorageC::GetTaskCount() const
{
    return static_cast<unsigned short>(m_vByName.size());
}

// The pointer belongs to the lists: it must not be deleted, nor kept beyond ClearLists, a reload
// or the deletion of the task. An index past the end gives null without a report, an unknown list
// gives null with one.
TaskItemC* RoadTaskStorageC::GetTaskItem(unsigned short unIndex, long lList) const
{
    if (lList != LIST_ByName && lList != LIST_ByLastUse)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    const std::vector<TaskItemPtrT>& vList = lList == LIST_ByName ? m_vByName : m_vByLastUse;
    return unIndex < vList.size() ? vList[unIndex].Get() : nullptr;
}

// Searches the loaded list, not the database, so LoadAllTasks must have run. An empty name is
// reported, but the search still takes place.
bool RoadTaskStorageC::TaskNameExists(const StringC& strName) const
{
    if (strName.IsEmpty())
    {
        UTL_ASSERT_TEXT("false");
    }
    return std::any_of(m_vByName.begin(), m_vByName.end(),
                       [&](const TaskItemPtrT& spItem) { return CompareNoCase(spItem->GetName(), strName) == 0; });
}

// Sets the id of the first task with this name and loads nothing; without a match the current task
// stays as it was.
bool RoadTaskStorageC::SelectTaskByName(const StringC& strName)
{
    if (strName.IsEmpty())
    {
        return false;
    }
    for (const TaskItemPtrT& spItem : m_vByName)
    {
        if (CompareNoCase(spItem->GetName(), strName) == 0)
        {
            SetCurrentTaskId(spItem->GetRecordId());
            return true;
        }
    }
    return false;
}

void RoadTaskStorageC::GetNewTaskName(StringC& strName) const
{
    StringC strText;
    m_oModel.GetTaskTypeText(strText);
    unsigned short unNumber = 1;
    strName = StringC::Format(L"%ls%hu", strText.GetWStr(), unNumber);
    // The list is sorted by name; the walk goes forward while the names sort before the
    // candidate and turns back when a longer number sorts the candidate before them.
    unsigned short unIndex = 0;
    bool bForward = true;
    const unsigned short unCount = GetTaskCount();
    // With Slope1, Slope10 and Slope9 in the list, Slope1 is taken, so the candidate becomes
    // Slope2; Slope10 sorts before it and is passed, Slope9 sorts after it and ends the walk with
    // Slope2 free. An empty list leaves number 1.
    while (unIndex < unCount)
    {
        const int nOrder = CompareNoCase(m_vByName[unIndex]->GetName(), strName);
        if (nOrder < 0 || nOrder > 0)
        {
            if ((nOrder < 0) != bForward)
            {
                break;
            }
            bForward ? ++unIndex : --unIndex;
            continue;
        }
        const StringC strOld = strName;
        ++unNumber;
        strName = StringC::Format(L"%ls%hu", strText.GetWStr(), unNumber);
        // With Slope1 to Slope9 taken, the candidate Slope10 sorts before Slope9, so the walk goes
        // back past Slope8 to Slope2 and stops at Slope1, which sorts before it. Number 1 must be
        // in the list for the number to have grown, so the index does not run below 0.
        bForward = CompareNoCase(strName, strOld) > 0;
        unIndex = bForward ? unIndex + 1 : unIndex - 1;
    }
}

// Works in two transactions: the first brings the record's data into the wizard model and, where
// there is one, the active set-out model; the second only renews the code. The task becomes the
// current one at the end, so a failed read leaves the current id unchanged.
bool RoadTaskStorageC::LoadTask(unsigned long ulRecordId)
{
    ODM::DbDatabaseC* poJob = GetTaskJob();
    std::unique_ptr<DbRoadTaskAccessorC> poAccessor(poJob == nullptr ? nullptr : m_oModel.CreateTaskAccessor());
    if (poAccessor == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const bool bDtmTask = ConfigContainerC::Instance()->GetActiveSetoutMethodId() == SO_CheckDtm;
    try
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        const ODM::DbGenericResultC oRecord = poJob->GetRecord(ulRecordId);
        if (oRecord.IsNull())
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        *poAccessor = DbRoadTaskAccessorC(poJob);
        poAccessor->Attach(oRecord);
        ReadTaskData(*poAccessor, m_oModel, bDtmTask);
        m_oModel.LoadTaskExtra(poAccessor.get());
        m_oModel.SaveTaskData();
        SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
        if (poSetoutModel != nullptr)
        {
            FillSetoutModel(*poAccessor, *poSetoutModel, bDtmTask);
        }
        // This has to follow FillSetoutModel, whose reset would discard anything put into the
        // set-out model earlier.
        m_oModel.ApplyTaskExtra(poAccessor.get());
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_ASSERT_TEXT("false");
        ABL::ReportDbError(oError, false);
        return false;
    }
    // The code takes the time of this use, so that the list by last use runs from the
    // task used last.
    try
    {
        // The data is in the models by now, so a database error from here on is reported but does
        // not fail the load. The loaded lists keep their order until they are read again.
        ABL::DbTransactionGuardC oTransaction(1, 0);
        ODM::DbGenericResultC oRecord = poJob->GetRecord(ulRecordId);
        if (oRecord.IsNull())
        {
            UTL_ASSERT_TEXT("false");
            return true;
        }
        oRecord.SetCode(MakeCode(ODM::DbStorageC::Now()).c_str());
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_ASSERT_TEXT("false");
        ABL::ReportDbError(oError, false);
    }
    SetCurrentTaskId(ulRecordId);
    return true;
}

// Writes to the current record with bUpdate, otherwise to a new one, which then becomes the
// current task. The loaded lists are not touched, so a new or renamed task shows up in them only
// after they are read again, which takes bForce while they count as loaded.
bool RoadTaskStorageC::StoreTask(bool bUpdate)
{
    ODM::DbDatabaseC* poJob = GetTaskJob();
    std::unique_ptr<DbRoadTaskAccessorC> poAccessor(poJob == nullptr ? nullptr : m_oModel.CreateTaskAccessor());
    if (poAccessor == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!OpenApplicationObject())
    {
        return false;
    }
    const bool bDtmTask = ConfigContainerC::Instance()->GetActiveSetoutMethodId() == SO_CheckDtm;
    try
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        const double dNow = ODM::DbStorageC::Now();
        ODM::DbGenericResultC oRecord;
        if (bUpdate)
        {
            // Without a current task the empty record takes the path of a record that was not
            // found: reported, and answered with false.
            oRecord = GetCurrentTaskId() == 0 ? ODM::DbGenericResultC() : poJob->GetRecord(GetCurrentTaskId());
        }
        else
        {
            oRecord = poJob->CreateRecord(m_oApplication, DbRoadTaskAccessorC::GetStaticTableName(), "", dNow);
        }
        if (oRecord.IsNull())
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        // A new record is created with an empty code and gets its short name and time here;
        // without them LoadAllTasks would not recognise it. An update renews the time as well, so
        // storing counts as a use.
        oRecord.SetCode(MakeCode(dNow).c_str());
        *poAccessor = DbRoadTaskAccessorC(poJob);
        poAccessor->Attach(oRecord);
        WriteTaskData(*poAccessor, m_oModel, bDtmTask);
        m_oModel.StoreTaskExtra(poAccessor.get());
        poJob->SetApplicationModified(m_oApplication, oRecord.GetTimeStamp());
        SetCurrentTaskId(oRecord.GetId());
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
}

// Writes only the set-out model's values into the current record; the task's name, shifts and
// lines stay as stored, and the code keeps its time of last use.
bool RoadTaskStorageC::StoreSetoutValues()
{
    const SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ODM::DbDatabaseC* poJob = GetTaskJob();
    if (poJob == nullptr)
    {
        return false;
    }
    // Without a stored task there is no record to write to, which counts as success.
    if (GetCurrentTaskId() == 0)
    {
        return true;
    }
    std::unique_ptr<DbRoadTaskAccessorC> poAccessor(m_oModel.CreateTaskAccessor());
    if (poAccessor == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    try
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        const ODM::DbGenericResultC oRecord = poJob->GetRecord(GetCurrentTaskId());
        if (oRecord.IsNull())
        {
            return false;
        }
        *poAccessor = DbRoadTaskAccessorC(poJob);
        poAccessor->Attach(oRecord);
        WriteSetoutValues(*poAccessor, *poSetoutModel,
                          ConfigContainerC::Instance()->GetActiveSetoutMethodId() == SO_CheckDtm);
        m_oModel.StoreSetoutExtra(poAccessor.get());
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, false);
        return false;
    }
}

// Only a task in the loaded list can be deleted; another id gives false before the database is
// asked.
bool RoadTaskStorageC::DeleteTask(unsigned long ulRecordId)
{
    const auto fnHasId = [ulRecordId](const TaskItemPtrT& spItem) { return spItem->GetRecordId() == ulRecordId; };
    if (std::none_of(m_vByName.begin(), m_vByName.end(), fnHasId))
    {
        return false;
    }
    ODM::DbDatabaseC* poJob = GetTaskJob();
    if (poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    try
    {
        ABL::DbTransactionGuardC oTransaction(1, 0);
        ODM::DbGenericResultC oRecord = poJob->GetRecord(ulRecordId);
        if (oRecord.IsNull())
        {
            return false;
        }
        oRecord.Delete();
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_ASSERT_TEXT("false");
        ABL::ReportDbError(oError, false);
        return false;
    }
    // The lists are changed only after the commit, so a failed deletion leaves the task in both.
    // The item has to go from both, since either list would otherwise still offer the deleted
    // record.
    m_vByName.erase(std::remove_if(m_vByName.begin(), m_vByName.end(), fnHasId), m_vByName.end());
    m_vByLastUse.erase(std::remove_if(m_vByLastUse.begin(), m_vByLastUse.end(), fnHasId), m_vByLastUse.end());
    return true;
}
} // namespace CV
