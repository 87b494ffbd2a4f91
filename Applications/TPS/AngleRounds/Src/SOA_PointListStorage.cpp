// Storing point groups in the measurement job and reading them back.
#include "SOA_PointListModel.h"

#include "ABL/ReportDbError.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "SOA_ConfigModel.h"
#include "SOA_DbPointAccessorC.h"
#include "SOA_DbPointsListsAccessor.h"
#include "SOA_PointListCatalogue.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr const wchar_t* LIST_OBJECT_NAME = L"ApplSetsList";
constexpr long LIST_OBJECT_VERSION = 2;
// Creating, deleting and listing links must agree on this name: links stored under another one
// would be missed by LoadList and left behind by UpdateList.
constexpr const char* LIST_LINK = SetsModelC::POINT_GROUP_LINK;

// CreateList, UpdateList and LoadList test the result for null before they use the job;
// WriteListRecord, WritePointRecord and ReadListRecord rely on their caller having done so.
ODM::DbDatabaseC* ListJob() { return PointListJob(nullptr); }

// An error is reported once, where it is caught; the method that caught it then returns SL_DbError
// or false, so outer callers see a result and not the exception.
void ReportFailure(const ODM::DbErrorC& oError)
{
    UTL_LOG(UTL::LOG_Error, "\tDB error: %s\n", oError.GetText());
    ABL::ReportDbError(oError, true);
}
} // namespace

bool PointsListsModelC::ListExists(const StringC& strName) const { return PointListExists(ListJob(), strName); }

// Stores the group as a whole: with true the group behind m_oListRef is rewritten, with false a
// new one is created and its points are linked afterwards. A result other than SL_Ok aborts the
// transaction and makes the previous group current again.
int PointsListsModelC::SaveList(bool bExisting)
{
    // Copied before the work starts, because a successful CreateList already makes the new group
    // current. If StorePoints then failed, both models would otherwise keep a reference to a group
    // whose creation was aborted.
    const ODM::DbObjectC oPreviousRef = m_oListRef;
    try
    {
        // Spans CreateList and StorePoints, which also open transactions of their own, so that a
        // failure with the points aborts the creation of the group too.
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        int nResult = SL_Ok;
        if (bExisting)
        {
            nResult = UpdateList(m_oListRef);
        }
        else
        {
            ODM::DbObjectC oNewRef;
            nResult = CreateList(oNewRef);
            // The points need the new record to link to. A refusal such as SL_NameExists is passed
            // on as it is, and StorePoints is not called.
            nResult = nResult == SL_Ok ? StorePoints(oNewRef) : nResult;
        }
        if (nResult != SL_Ok)
        {
            oTransaction.Abort();
            SetCurrentList(oPreviousRef);
            return nResult;
        }
        oTransaction.Commit();
        return SL_Ok;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportFailure(oError);
        SetCurrentList(oPreviousRef);
        return SL_DbError;
    }
}

// The checks come before the first write: an empty name gives SL_NoName, a name in use
// SL_NameExists, a missing job SL_DbError. On success the new group is current but has no links
// yet; those are left to StorePoints.
int PointsListsModelC::CreateList(ODM::DbObjectC& oListRef)
{
    if (m_oListInfo.strName.IsEmpty())
    {
        return SL_NoName;
    }
    if (ListExists(m_oListInfo.strName))
    {
        return SL_NameExists;
    }
    ODM::DbDatabaseC* poJob = ListJob();
    if (poJob == nullptr)
    {
        return SL_DbError;
    }
    // The sorting choice of the sets model replaces the group's own before the record is written;
    // without a sets model the value in m_oListInfo stands.
    if (m_pSetModel != nullptr)
    {
        m_oListInfo.bAutoSort = m_pSetModel->GetSortByAngle();
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        ODM::DbApplicationC oObject(StringC(LIST_OBJECT_NAME), LIST_OBJECT_VERSION, POINT_LIST_APPL_TYPE);
        // One reading of the clock serves both times, so a new record starts with equal creation
        // and modification times.
        const double dNow = ODM::DbStorageC::Now();
        oObject.SetCreationTime(dNow);
        oObject.SetModificationTime(dNow);
        oListRef = poJob->CreateApplication(oObject);
        const int eMode = m_oListInfo.eAutoSurveyMode;
        // For a new group a mode of 0 is stored as automatic, just like ASM_Automatic; other modes
        // store false.
        WriteListRecord(oListRef, eMode == PointListInfoC::ASM_Automatic || eMode == 0);
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportFailure(oError);
        // The reference may already be set when writing the record throws, so it is cleared to
        // keep the caller from using a record that was not committed.
        oListRef = ODM::DbObjectC();
        return SL_DbError;
    }
    SetCurrentList(oListRef);
    return SL_Ok;
}

// Replaces the links instead of comparing them. If three points were stored and one has since left
// m_vecPoints, three links are deleted and two created. A failure in StorePoints, an empty name
// included, is returned as SL_DbError.
int PointsListsModelC::UpdateList(const ODM::DbObjectC& oListRef)
{
    ODM::DbDatabaseC* poJob = ListJob();
    if (oListRef.IsNull() || poJob == nullptr)
    {
        return SL_DbError;
    }
    if (m_pSetModel != nullptr)
    {
        m_oListInfo.bAutoSort = m_pSetModel->GetSortByAngle();
    }
    try
    {
        // The links go and come back in the same transaction: a failure in between keeps
        // the group as it was stored.
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        poJob->DeleteLinks(oListRef, LIST_LINK);
        poJob->SetApplicationModified(oListRef, ODM::DbStorageC::Now());
        WriteListRecord(oListRef, m_oListInfo.eAutoSurveyMode == PointListInfoC::ASM_Automatic);
        // StorePoints returns a code for its database errors instead of throwing, so the result
        // has to be tested: the commit below would otherwise make the deletion of the links final
        // without new ones in their place.
        if (StorePoints(oListRef) != SL_Ok)
        {
            oTransaction.Abort();
            return SL_DbError;
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportFailure(oError);
        return SL_DbError;
    }
    return SL_Ok;
}

// Runs inside the caller's transaction. The point count serves ReadListRecord as a size to
// reserve; which points belong to the group is decided by the links.
void PointsListsModelC::WriteListRecord(const ODM::DbObjectC& oListRef, bool bAutoSurvey)
{
    DbPointsListsAccessor oRecord(ListJob());
    oRecord.Attach(oListRef);
    oRecord.SetPts(static_cast<unsigned short>(m_vecPoints.size()));
    oRecord.SetAutoSort(m_oListInfo.bAutoSort);
    oRecord.SetAutoSurvey(bAutoSurvey);
    oRecord.SetName(m_oListInfo.strName);
}

// An empty group is valid and returns SL_Ok without writing: on an update its old links are
// already deleted by then. The name is tested first, so a group without a name is refused even
// when it has no points.
int PointsListsModelC::StorePoints(const ODM::DbObjectC& oListRef)
{
    if (oListRef.IsNull())
    {
        return SL_DbError;
    }
    if (m_oListInfo.strName.IsEmpty())
    {
        return SL_NoName;
    }
    if (m_vecPoints.empty())
    {
        return SL_Ok;
    }
    // Any reordering has to happen before the loop, which creates the links in the order of
    // m_vecPoints.
    SortPointsByAngle();
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        for (PointInfoC& oPoint : m_vecPoints)
        {
            // Without a reference there is nothing to link to; the point is left out and the rest
            // of the group is still stored.
            if (oPoint.refPoint.IsNull())
            {
                UTL_ASSERT_TEXT("!refPoint.IsNull()");
                continue;
            }
            WritePointRecord(oPoint, oListRef);
        }
        ListJob()->SetApplicationModified(oListRef, ODM::DbStorageC::Now());
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportFailure(oError);
        return SL_DbError;
    }
    return SL_Ok;
}

// Settles the point's settings and writes them to the link between group and point, not to the
// point itself, so the same point can have different settings in two groups.
void PointsListsModelC::WritePointRecord(PointInfoC& oPoint, const ODM::DbObjectC& oListRef)
{
    // A setting the point does not have of its own is the configuration's, which the
    // point carries from now on.
    const ConfigModelC* poConfig = m_pSetModel == nullptr ? nullptr : m_pSetModel->GetConfigModel();
    // Without a sets model or a configuration, the values already in the point are written as they
    // stand.
    if (poConfig != nullptr)
    {
        oPoint.eLowVisMode = oPoint.bHasLowVisMode ? oPoint.eLowVisMode : poConfig->m_unLowVisMode;
        // The configuration keeps this mode as a number, of which only 1 means on; the link gets 1
        // or 0 again below.
        oPoint.bTargetViewMode = oPoint.bHasTargetViewMode ? oPoint.bTargetViewMode : poConfig->m_unTargetViewMode == 1;
        oPoint.strTargetType = oPoint.bHasTargetType ? oPoint.strTargetType : poConfig->m_strTarget;
        oPoint.dPrismConstant = oPoint.bHasPrismConstant ? oPoint.dPrismConstant : poConfig->m_dAddConst;
        oPoint.eTargetAiming = oPoint.bHasTargetAiming ? oPoint.eTargetAiming : poConfig->m_unTargetAiming;
        // With bHasTargetHeight false and 1.5 in the configuration, 1.5 goes into the point and
        // the link; with the flag set and a height of 1.8, the point keeps 1.8.
        oPoint.dTargetHeight = oPoint.bHasTargetHeight ? oPoint.dTargetHeight : poConfig->m_dTargetHeight;
        oPoint.bPrecAim = oPoint.bHasPrecAim ? oPoint.bPrecAim : poConfig->m_bPrecAim;
        oPoint.eMeasureMode = oPoint.bHasMeasureMode ? oPoint.eMeasureMode : poConfig->m_unMeasureMode;
        oPoint.unAvgMaxNrDist = oPoint.bHasAvgMaxNrDist ? oPoint.unAvgMaxNrDist : poConfig->m_unAvgMaxNrDist;
        oPoint.eEDMKind = oPoint.bHasEDMKind ? oPoint.eEDMKind : poConfig->m_unEDMKind;
    }
    // This default does not come from the configuration: a point without a value of its own counts
    // as taken from the database.
    oPoint.bTargetFromDb = oPoint.bHasTargetFromDb ? oPoint.bTargetFromDb : true;

    ODM::DbDatabaseC* poJob = ListJob();
    // The link must exist before the accessor can attach to it, as the settings are written
    // through it.
    const ODM::DbGenericResultC oLink = poJob->CreateLink(oListRef, oPoint.refPoint, LIST_LINK, ODM::DbStorageC::Now());
    DbPointAccessorC oRecord(poJob);
    oRecord.Attach(oLink);
    oRecord.SetAutoSurvy(oPoint.bAutoSurvey);
    oRecord.SetLowVisMode(oPoint.eLowVisMode);
    oRecord.SetTargetViewMode(oPoint.bTargetViewMode ? 1 : 0);
    oRecord.SetTargetType(oPoint.strTargetType);
    oRecord.SetPrismConstant(oPoint.dPrismConstant);
    oRecord.SetTargetAimingMod(oPoint.eTargetAiming);
    oRecord.SetTargetHeight(oPoint.dTargetHeight);
    oRecord.SetTargetPrecAim(oPoint.bPrecAim);
    oRecord.SetMeasureMode(oPoint.eMeasureMode);
    oRecord.SetAvgMaxNrDist(oPoint.unAvgMaxNrDist);
    oRecord.SetIsTargetFromDB(oPoint.bTargetFromDb);
    oRecord.SetEDMKind(oPoint.eEDMKind);
}

// A null reference or a missing job returns false and leaves the loaded group alone. A database
// error after the points were cleared also resets the info and the current group, so that no
// half-read group remains.
bool PointsListsModelC::LoadList(const ODM::DbObjectC& oListRef)
{
    if (oListRef.IsNull())
    {
        UTL_ASSERT_TEXT("!refApp.IsNull()");
        return false;
    }
    ODM::DbDatabaseC* poJob = ListJob();
    if (poJob == nullptr)
    {
        return false;
    }
    m_vecPoints.clear();
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0, 0);
        ReadListRecord(oListRef);
        for (const ODM::DbGenericResultC& oLink : poJob->ListLinks(oListRef, LIST_LINK))
        {
            const ODM::DbObjectC oTarget = oLink.GetPointRef();
            ODM::DbPointS oData;
            // A removed point stays linked but is no longer one of the group's points.
            if (oTarget.IsNull() || !poJob->LoadPoint(oTarget, oData) || (oData.m_ulFlags & ODM::PF_Removed) != 0 ||
                oData.m_strId.IsEmpty())
            {
                // The link itself stays in the job until UpdateList next replaces the group's
                // links; the point is not in m_vecPoints then and gets no new one.
                continue;
            }
            DbPointAccessorC oRecord(poJob);
            oRecord.Attach(oLink);
            PointInfoC oPoint;
            oPoint.strPointId = oData.m_strId;
            oPoint.refPoint = oTarget;
            oPoint.bAutoSurvey = oRecord.GetAutoSurvy();
            oRecord.ReadSettings(oPoint);
            m_vecPoints.push_back(oPoint);
        }
        oTransaction.Commit();
        // The group becomes current once its record is read: the sets model takes its name.
        SetCurrentList(oListRef);
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportFailure(oError);
        m_vecPoints.clear();
        m_oListInfo = PointListInfoC();
        SetCurrentList(ODM::DbObjectC());
        return false;
    }
    return true;
}

// The stored count only sizes the vector in advance; LoadList still appends one point for each
// usable link, whatever the count says.
void PointsListsModelC::ReadListRecord(const ODM::DbObjectC& oListRef)
{
    m_oListInfo = ReadPointListInfo(*ListJob(), oListRef);
    m_vecPoints.reserve(m_oListInfo.unPointCount);
}

// Keeps this model and the sets model on the same group. The name comes from m_oListInfo, which
// must therefore hold the group's data before the call; a null reference clears the name.
void PointsListsModelC::SetCurrentList(const ODM::DbObjectC& oListRef)
{
    m_oListRef = oListRef;
    if (m_pSetModel != nullptr)
    {
        m_pSetModel->SetPointGroup(oListRef);
        m_pSetModel->SetPointGroupName(oListRef.IsNull() ? StringC() : m_oListInfo.strName);
    }
}
} // namespace SOA
