/*
 * Keeps the sector list in memory in step with the records of the tunnel job. Reading fills the
 * list from the job; storing writes the edit buffer to a new record and appends the same values to
 * the list. Each entry carries a reference to its record, and updating and deleting depend on it.
 * Database errors are caught in the public methods, reported and turned into a false result, so
 * the private helpers let them pass.
 */
#include "CVN_AngularLimitsModel.h"

#include "ABL/ReportDbError.h"
#include "CVN_AngularLimitsAccessor.h"
#include "CVN_AngularLimitsIterator.h"
#include "CVN_ScanPhysicalLimits.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_JobConfig.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTableRecords.h"
#include "ODM/DbTransactionC.h"
#include "TBL/SurveyModelC.h"
#include "UTL/Report.h"

#include <cstdio>
#include <numbers>

namespace CVN
{
namespace
{
// Must run inside an open transaction, as the setters throw database errors and the caller's catch
// block deals with them.
void WriteSector(ODM::DbGenericResultC& oRecord, const AngularSectorC& oSector)
{
    AngularLimitsAccessorC oAccessor;
    oAccessor.Attach(oRecord);
    oAccessor.SetLimitId(oSector.m_strName);
    oAccessor.SetAngleStart(oSector.m_dAngleStart);
    oAccessor.SetAngleEnd(oSector.m_dAngleEnd);
    oAccessor.SetMeasStatus(oSector.m_bActive);
    oAccessor.SetDistIncrement(oSector.m_dDistIncrement);
}
} // namespace

// The iterator receives this model while it is still being constructed, which works because the
// iterator's constructor merely stores the pointer.
AngularLimitsModelC::AngularLimitsModelC() : m_poAngLimitsListIterator(std::make_unique<AngularLimitsIteratorC>(this)) {}

// Defined here because the header knows the iterator class by a forward declaration, and the
// unique_ptr needs the complete type to delete it.
AngularLimitsModelC::~AngularLimitsModelC() = default;

bool AngularLimitsModelC::SetSurveyModel(TBL::SurveyModelC* poSurveyModel)
{
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("pSurveyModel != 0");
        return false;
    }
    m_spSurveyModel = poSurveyModel;
    return true;
}

TBL::SurveyModelC* AngularLimitsModelC::GetSurveyModel() const
{
    if (!m_spSurveyModel)
    {
        UTL_ASSERT_TEXT("m_pSurveyModel != 0");
    }
    return m_spSurveyModel.Get();
}

ODM::DbDatabaseC* AngularLimitsModelC::GetTunnelJob()
{
    CV::ConfigI* poConfig = CV::ConfigContainerC::Instance()->GetActiveConfig();
    CV::JobConfigI* poJobConfig = poConfig == nullptr ? nullptr : poConfig->GetJobConfig();
    ODM::DbDatabaseC* poJob = poJobConfig == nullptr ? nullptr : poJobConfig->GetDatabase();
    if (poJob == nullptr)
    {
        UTL_ASSERT_TEXT("poTunnelJob");
    }
    return poJob;
}

AngularLimitsIteratorC* AngularLimitsModelC::GetAngLimitsListIterator() const
{
    if (!m_poAngLimitsListIterator)
    {
        UTL_ASSERT_TEXT("m_pAngLimitsListIterator");
    }
    return m_poAngLimitsListIterator.get();
}

bool AngularLimitsModelC::ReadAngLimitsFromJbx()
{
    ODM::DbDatabaseC* poJob = GetTunnelJob();
    // Cleared before the job is checked, so a false result without a job leaves an empty list
    // rather than the sectors of an earlier reading.
    m_vecSectors.clear();
    if (poJob == nullptr)
    {
        return false;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        for (const ODM::DbGenericResultC& oRecord : ODM::ListTableRecords(*poJob, AngularLimitsAccessorC::TABLE_Name))
        {
            AngularLimitsAccessorC oAccessor;
            oAccessor.Attach(oRecord);
            AngularSectorC oSector;
            oAccessor.GetLimitId(oSector.m_strName);
            // Of three records named "1", "" and "3", the list keeps "1" and the third is not
            // looked at. Unlike a database error, this case is not reported, so the return value
            // is the one sign that the list may be incomplete.
            if (oSector.m_strName.IsEmpty())
            {
                return false;
            }
            // Without this reference the sector could be shown but neither updated nor deleted in
            // the job.
            oSector.m_oRecord = oRecord;
            oSector.m_dAngleStart = oAccessor.GetAngleStart();
            oSector.m_dAngleEnd = oAccessor.GetAngleEnd();
            oSector.m_bActive = oAccessor.GetMeasStatus();
            oSector.m_dDistIncrement = oAccessor.GetDistIncrement();
            m_vecSectors.push_back(oSector);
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

// The result has a null record reference, since the edit buffer holds values alone;
// AppendNewRecord fills the reference in.
AngularSectorC AngularLimitsModelC::GetEditSector() const
{
    AngularSectorC oSector;
    oSector.m_strName = m_strName;
    oSector.m_dAngleStart = m_dAngleStart;
    oSector.m_dAngleEnd = m_dAngleEnd;
    oSector.m_bActive = m_bActive;
    oSector.m_dDistIncrement = m_dDistIncrement;
    return oSector;
}

void AngularLimitsModelC::AppendNewRecord(ODM::DbDatabaseC& oJob)
{
    // The sectors belong to the tunnel job, the task's record to the measurement job:
    // records link only within one job, so a sector has no owner.
    ODM::DbGenericResultC oRecord =
        oJob.CreateRecord(ODM::DbObjectC(), AngularLimitsAccessorC::TABLE_Name, AngularLimitsAccessorC::TYPE_Id,
                          ODM::DbStorageC::Now());
    oRecord.SetStatus(AngularLimitsAccessorC::RECORD_Kind, 0);
    AngularSectorC oSector = GetEditSector();
    WriteSector(oRecord, oSector);
    // Set after the values are written and before the entry joins the list, so that every entry
    // appended here can be found again in the job.
    oSector.m_oRecord = oRecord;
    m_vecSectors.push_back(oSector);
}

bool AngularLimitsModelC::StoreNewAngLimit()
{
    ODM::DbDatabaseC* poJob = GetTunnelJob();
    if (poJob == nullptr)
    {
        return false;
    }
    // AppendNewRecord extends the list before the commit. If the commit then throws with 3 sectors
    // before and 4 now, the resize in the catch block returns the list to 3, and no entry stays
    // for a record that was not committed.
    const size_t nBefore = m_vecSectors.size();
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        AppendNewRecord(*poJob);
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        m_vecSectors.resize(nBefore);
        ABL::ReportDbError(oError, true);
        return false;
    }
    return true;
}

bool AngularLimitsModelC::UpdateAngLimitResult(AngularSectorC oSector, const unsigned int& unIndex)
{
    ODM::DbDatabaseC* poJob = GetTunnelJob();
    if (poJob == nullptr)
    {
        return false;
    }
    // The reference is needed to look up the record and the index to reach the entry; both are
    // checked before anything is written.
    if (oSector.m_oRecord.IsNull() || unIndex >= m_vecSectors.size())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    bool bResult = true;
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        // The record is fetched afresh by its id, and a null result means the job no longer has
        // it. The write is then skipped and the method can still return true.
        ODM::DbGenericResultC oRecord = poJob->GetRecord(oSector.m_oRecord.GetId());
        if (!oRecord.IsNull())
        {
            WriteSector(oRecord, oSector);
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        bResult = false;
    }
    // The values are copied one by one, which leaves the entry's own record reference untouched.
    AngularSectorC& oEntry = m_vecSectors[unIndex];
    oEntry.m_strName = oSector.m_strName;
    oEntry.m_dAngleStart = oSector.m_dAngleStart;
    oEntry.m_dAngleEnd = oSector.m_dAngleEnd;
    oEntry.m_bActive = oSector.m_bActive;
    oEntry.m_dDistIncrement = oSector.m_dDistIncrement;
    return bResult;
}

bool AngularLimitsModelC::DeleteAllAngularLimits()
{
    // An empty list counts as success, so a caller that goes on to create the default sector can
    // do so from an empty table too.
    if (m_vecSectors.empty())
    {
        return true;
    }
    try
    {
        // One transaction spans all the deletions: if the third of five throws, the commit is not
        // reached and the list keeps all five entries.
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        for (const AngularSectorC& oSector : m_vecSectors)
        {
            if (oSector.m_oRecord.IsNull())
            {
                UTL_ASSERT_TEXT("false");
                continue;
            }
            // The sector keeps its reference until the deletion is committed.
            ODM::DbGenericResultC oRecord = oSector.m_oRecord;
            oRecord.Delete();
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(6, "DB Error: %s\n", oError.GetText());
        ABL::ReportDbError(oError, true);
        return false;
    }
    // The references are dropped after the commit, because until then they are needed to try the
    // deletion again.
    m_vecSectors.clear();
    m_poAngLimitsListIterator->GoToEnd(false);
    return true;
}

// The list is left alone; the caller removes the entry once this returns true. A sector with a
// null record is asserted but also gives true, as there is nothing in the job to delete.
bool AngularLimitsModelC::DeleteAngLimitRecord(const AngularSectorC& oSector)
{
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        if (oSector.m_oRecord.IsNull())
        {
            UTL_ASSERT_TEXT("false");
        }
        else
        {
            ODM::DbGenericResultC oRecord = oSector.m_oRecord;
            oRecord.Delete();
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(6, "DB Error: %s\n", oError.GetText());
        ABL::ReportDbError(oError, true);
        return false;
    }
    return true;
}

bool AngularLimitsModelC::CreateDefaultAngLimit()
{
    // This empties the list without deleting any record. Call DeleteAllAngularLimits first, since
    // the references to the old records are lost here.
    m_vecSectors.clear();
    m_poAngLimitsListIterator->GoToEnd(false);
    ODM::DbDatabaseC* poJob = GetTunnelJob();
    if (poJob == nullptr)
    {
        return false;
    }
    char szName[16];
    std::snprintf(szName, sizeof szName, "%d", 1);
    const ScanPhysicalLimitsC oLimits;
    // The default goes through the edit buffer because AppendNewRecord takes its values from
    // there. Whatever was being entered is overwritten, and the buffer holds the default's values
    // afterwards.
    m_strName = StringC::FromUtf8(szName);
    m_dAngleStart = oLimits.GetStartZenith();
    m_dAngleEnd = oLimits.GetEndZenith();
    m_bActive = true;
    m_dDistIncrement = DEFAULT_DistIncrement;
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        AppendNewRecord(*poJob);
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The new entry may already be in the list when the commit throws, so it is removed again
        // and the list ends up empty.
        m_vecSectors.clear();
        ABL::ReportDbError(oError, true);
        return false;
    }
    return true;
}

void AngularLimitsModelC::ResetCurrentAngLimit()
{
    m_strName = StringC();
    m_dAngleStart = 0.0;
    m_dAngleEnd = 0.0;
    m_bActive = false;
    m_dDistIncrement = DEFAULT_DistIncrement;
    // Resetting also switches to the mode for a new sector. SetCurrentAngLimit leaves the mode as
    // it is, so a caller that loads an existing sector sets the mode itself.
    m_lEditMode = EDIT_New;
}

void AngularLimitsModelC::SetCurrentAngLimit(const AngularSectorC& oSector)
{
    m_strName = oSector.m_strName;
    m_dAngleStart = oSector.m_dAngleStart;
    m_dAngleEnd = oSector.m_dAngleEnd;
    m_bActive = oSector.m_bActive;
    m_dDistIncrement = oSector.m_dDistIncrement;
}

double AngularLimitsModelC::NormalizeAngle(double dAngle)
{
    constexpr double PI = std::numbers::pi;
    // Takes off one full turn: 3/2 pi gives -(2 pi - 3/2 pi) = -1/2 pi, while pi itself stays pi.
    // Larger readings are not reduced further, so 5 pi gives 3 pi.
    return dAngle > PI ? (2.0 * PI - dAngle) * -1.0 : dAngle;
}
} // namespace CVN
