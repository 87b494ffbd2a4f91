/*
 * Reads the inverses stored in the job into rows and deletes them again on request.
 * ReadStoredResults goes from the application records over their links to the result records and
 * copies each into a row, so the list can be shown without further database access. Deleting takes
 * two steps: DeleteCurrentResult removes the record, RemoveCurrentRow the row, and the second
 * belongs after a success of the first. Both work on the current index, which must stay on the
 * same row between them.
 */
#include "CVE_COG_LastInverseModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ReportDbError.h"
#include "CVE_COG_InverseModel.h"
#include "CVE_COG_PointResultAccessor.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

#include <numbers>

namespace CVE_COG
{
namespace
{
constexpr const char* LINK_PointTo = "PointTo";

// The id of a point of the job, whatever its state: the From point of a stored inverse keeps
// its id in the list when it has been removed since. False for a point that is not there.
bool PointId(ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oPoint, StringC& strId, bool& bRemoved)
{
    // On false the output arguments are left untouched, so callers set their defaults beforehand.
    ODM::DbPointS oStored;
    if (oPoint.IsNull() || !oJob.LoadPoint(oPoint, oStored))
    {
        return false;
    }
    strId = oStored.m_strId;
    bRemoved = (oStored.m_ulFlags & ODM::PF_Removed) != 0;
    return true;
}

InverseResultRowC ReadRow(ODM::DbDatabaseC& oJob, const ODM::DbGenericResultC& oRecord, const StringC& strTo)
{
    DbCogoInversePointResultAccessorC oResult(&oJob);
    oResult.Attach(oRecord);
    InverseResultRowC oRow;
    oRow.refRecord = oRecord.GetHandle();
    oRow.bNoDirection = oResult.IsWithoutBearing();
    oRow.bPositionValid = oResult.HasHorizDist();
    oRow.bHeightValid = oResult.HasDiffHeight();
    bool bFromRemoved = false;
    // The answer is not needed: when the From point cannot be loaded, its id simply stays empty
    // and the row is still listed.
    PointId(oJob, oResult.GetPoint1(), oRow.strPointFrom, bFromRemoved);
    oRow.strPointTo = strTo;
    oRow.dBearing = oResult.GetBearing();
    oRow.dHorizDist = oResult.GetHorizDist();
    oRow.dDiffHeight = oResult.GetDiffHeight();
    oRow.dSlopeDist = oResult.GetSlopeDist();
    // Without a direction the stored grade is passed over for a right angle in radians, pi / 2 or
    // about 1.5708.
    oRow.dGrade = oRow.bNoDirection ? std::numbers::pi / 2.0 : oResult.GetGrade();
    oRow.dDiffNorthing = oResult.GetDiffNorthing();
    oRow.dDiffEasting = oResult.GetDiffEasting();
    oRow.dCreationTime = oResult.GetCreationTime();
    return oRow;
}
} // namespace

void LastInverseModelC::ReadStoredResults()
{
    // The list asks again after a deletion: each reading starts afresh.
    m_vecRows.clear();
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    try
    {
        // Declared inside the try block, so the transaction object is already destroyed when the
        // handler below runs.
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        if (poJob != nullptr)
        {
            for (const ODM::DbObjectC& oApplication : poJob->FindApplications(InverseModelC::APPL_TYPE))
            {
                for (const ODM::DbGenericResultC& oRecord : poJob->ListLinks(oApplication, LINK_PointTo))
                {
                    // Only the To point's removal leaves the inverse out.
                    StringC strTo;
                    bool bToRemoved = false;
                    if (PointId(*poJob, oRecord.GetPointRef(), strTo, bToRemoved) && !bToRemoved)
                    {
                        m_vecRows.push_back(ReadRow(*poJob, oRecord, strTo));
                    }
                }
            }
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, false);
    }
    // Also reached after a database error, so the index fits whatever rows were read before it.
    m_nCurrent = 0;
}

const InverseResultRowC* LastInverseModelC::GetCurrentRow() const
{
    // With no rows the test is 0 < 0 and gives null. The pointer leads into the vector: reading
    // again or removing a row makes it invalid, so callers should not keep it.
    return m_nCurrent < m_vecRows.size() ? &m_vecRows[m_nCurrent] : nullptr;
}

bool LastInverseModelC::DeleteCurrentResult()
{
    const InverseResultRowC* poRow = GetCurrentRow();
    if (poRow == nullptr || poRow->refRecord.IsNull() || poRow->refRecord.GetDatabase() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        // Fetched afresh by its id, as the row holds only a handle. A record that is already gone
        // counts as deleted: the answer is still true and its row can go too.
        ODM::DbGenericResultC oRecord = poRow->refRecord.GetDatabase()->GetRecord(poRow->refRecord.GetId());
        if (!oRecord.IsNull())
        {
            oRecord.Delete();
        }
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(6, "DB Error: %s\n", oError.GetText());
        // The row stays: the record is still in the job.
        ABL::ShowErrorReport(oError);
        return false;
    }
}

void LastInverseModelC::RemoveCurrentRow()
{
    if (m_nCurrent >= m_vecRows.size())
    {
        return;
    }
    m_vecRows.erase(m_vecRows.begin() + static_cast<std::ptrdiff_t>(m_nCurrent));
    // Removing row 2 of rows 0 to 2 makes row 1 current. Removing row 0 keeps the index at 0,
    // which is now the former row 1, or no row when the list is empty.
    if (m_nCurrent > 0)
    {
        --m_nCurrent;
    }
}
} // namespace CVE_COG
