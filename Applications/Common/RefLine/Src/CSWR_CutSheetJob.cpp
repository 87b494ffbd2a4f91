/*
 * Copies the job's header data into 8-bit strings for the cut sheet, inside the caller's
 * transaction.
 */
#include "CSWR_CutSheetJob.h"

#include "CSWR_CutSheetDate.h"
#include "CSWR_CutSheetPoint.h"

#include "ODM/DbDatabaseC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

namespace CSWR
{
bool CutSheetJobC::Fill(ODM::DbDatabaseC& oJob)
{
    if (ODM::DbTransactionC::Current() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const ODM::DbJobC oHeader(&oJob);
    m_strName = ToCutSheetText(oHeader.GetName());
    m_strDescription = ToCutSheetText(oHeader.GetDescription());
    m_strCreator = ToCutSheetText(oHeader.GetCreator());
    // Seconds become a modified Julian date, then calendar fields: 86400 gives 40588.0, shown as
    // "02.01.1970" and "00:00:00".
    const DateTimeS oCreated = MjdToDateTime(JobTimeToMjd(oHeader.GetCreationTime()));
    m_strCreationDate = FormatCutSheetDate(oCreated).GetString();
    m_strCreationTime = FormatCutSheetTime(oCreated).GetString();
    return true;
}
} // namespace CSWR
