/*
 * Holds the job's group references in memory and walks over them by row number. Requery fills the
 * rows, the search methods move among them, and Delete changes the database and then reads the
 * rows again. Names, flags and creation times are not cached: each getter reads them for the
 * current row in its own transaction. Database access through Guarded turns a database error into
 * a shown message and false.
 */
#include "SOA_ManagePointListIteratorC.h"

#include "ABL/ReportDbError.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "SOA_PointListCatalogue.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

namespace SOA
{
namespace
{
// Runs a read or write of the catalogue, showing a job-database error; false after one.
template <typename StepT> bool Guarded(short nWrite, StepT fnStep)
{
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(nWrite, 0);
        fnStep();
        // If the step throws, the commit is skipped and the transaction object is destroyed
        // uncommitted before the handler reports the error. Exceptions of other types pass through
        // to the caller.
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Error, "\tDB error: %s\n", oError.GetText());
        ABL::ReportDbError(oError, true);
        return false;
    }
}
} // namespace

ManagePointListIteratorC::ManagePointListIteratorC(ODM::DbDatabaseC* poDatabase)
{
    ODM::DbDatabaseC* poJob = PointListJob(poDatabase);
    UTL_VERIFY(0 != poJob);
    if (poJob != nullptr)
    {
        SetDatabase(poJob);
    }
}

void ManagePointListIteratorC::SetDatabase(ODM::DbDatabaseC* poDatabase)
{
    m_vecLists.clear();
    m_nRow = 0;
    if (!UTL_VERIFY(0 != poDatabase))
    {
        return;
    }
    SetBaseDatabase(poDatabase);
    Requery();
}

bool ManagePointListIteratorC::Requery()
{
    // The rows are emptied before reading, so a failed read leaves an empty catalogue and not the
    // rows of an earlier one.
    m_vecLists.clear();
    m_nRow = 0;
    return GetDatabase() != nullptr && Guarded(0, [this] { m_vecLists = ListPointLists(*GetDatabase()); });
}

bool ManagePointListIteratorC::Next()
{
    // An empty catalogue counts as both first and last, so neither Next nor Previous moves in it.
    if (IsAtLast())
    {
        return false;
    }
    ++m_nRow;
    return true;
}

bool ManagePointListIteratorC::Previous()
{
    if (IsAtFirst())
    {
        return false;
    }
    --m_nRow;
    return true;
}

// The test for empty keeps size() - 1 from wrapping round to a huge row number; with 4 rows the
// last is 3.
void ManagePointListIteratorC::GoToEnd(bool bLast) { m_nRow = bLast && !m_vecLists.empty() ? m_vecLists.size() - 1 : 0; }

bool ManagePointListIteratorC::Search(const StringC& strName, bool /*bFlag*/)
{
    ODM::DbObjectC oFound;
    // The name is looked up in the database but the move happens among the rows read earlier, so a
    // group added since the last Requery is not found.
    return GetDatabase() != nullptr && FindPointList(GetDatabase(), strName, oFound) && StandOn(oFound);
}

bool ManagePointListIteratorC::SearchDateTime(const StringC& strKey, bool /*bFlag*/)
{
    const std::wstring strDigits = strKey.GetWStr();
    // wcstoul alone would stop at the first other character and take "12a" as 12, so anything but
    // digits is refused beforehand.
    if (strDigits.empty() || !std::all_of(strDigits.begin(), strDigits.end(), [](wchar_t c) { return std::iswdigit(c); }))
    {
        return false;
    }
    const unsigned long ulId = std::wcstoul(strDigits.c_str(), nullptr, 10);
    const auto itList = std::find_if(m_vecLists.begin(), m_vecLists.end(),
                                     [ulId](const ODM::DbObjectC& oList) { return oList.GetId() == ulId; });
    return itList != m_vecLists.end() && StandOn(*itList);
}

const StringC& ManagePointListIteratorC::GetElementStr() const
{
    static StringC s_strName;
    PointListInfoC oInfo;
    GetListInfo(oInfo);
    s_strName = oInfo.strName;
    return s_strName;
}

const StringC& ManagePointListIteratorC::GetDateTimeStr() const
{
    static StringC s_strKey;
    const ODM::DbObjectC oList = Current();
    s_strKey = oList.IsNull() ? StringC() : StringC::Format(L"%lu", oList.GetId());
    return s_strKey;
}

bool ManagePointListIteratorC::Delete()
{
    const ODM::DbObjectC oList = Current();
    if (oList.IsNull())
    {
        return false;
    }
    // Requery goes back to row 0, so the position is saved. Deleting row 3 of 4 leaves 3 rows and
    // moves to row 2; deleting row 1 stays on 1, now the following group.
    const size_t nRow = m_nRow;
    const bool bDeleted = Guarded(1, [&] {
        // The memberships and the group go in one transaction, so an error in either step leaves
        // both uncommitted.
        GetDatabase()->DeleteLinks(oList, SetsModelC::POINT_GROUP_LINK);
        GetDatabase()->DeleteApplication(oList);
    });
    Requery();
    m_nRow = m_vecLists.empty() ? 0 : std::min(nRow, m_vecLists.size() - 1);
    return bDeleted;
}

void ManagePointListIteratorC::GetCurrentListRef(ODM::DbObjectC& oListRef) const { oListRef = Current(); }

int64_t ManagePointListIteratorC::GetCreationTime() const
{
    const ODM::DbObjectC oList = Current();
    ODM::DbApplicationC oObject;
    bool bRead = false;
    // bRead is kept apart from the result of Guarded: a database error has already been shown,
    // while an object that could not be loaded is reported below. Both give 0.
    if (oList.IsNull() || !Guarded(0, [&] { bRead = GetDatabase()->LoadApplication(oList, oObject); }))
    {
        return 0;
    }
    UTL_VERIFY(bRead);
    return bRead ? static_cast<int64_t>(std::floor(oObject.GetCreationTime())) : 0;
}

void ManagePointListIteratorC::GetListInfo(PointListInfoC& oInfo) const
{
    oInfo = PointListInfoC();
    const ODM::DbObjectC oList = Current();
    if (!oList.IsNull() && !Guarded(0, [&] { oInfo = ReadPointListInfo(*GetDatabase(), oList); }))
    {
        // This second reset matters when the read has filled oInfo but the commit then fails.
        oInfo = PointListInfoC();
    }
}

ODM::DbObjectC ManagePointListIteratorC::Current() const
{
    // The bounds test also covers an empty catalogue, where row 0 does not exist.
    return GetDatabase() == nullptr || m_nRow >= m_vecLists.size() ? ODM::DbObjectC() : m_vecLists[m_nRow];
}

bool ManagePointListIteratorC::StandOn(const ODM::DbObjectC& oList)
{
    const auto itList = std::find(m_vecLists.begin(), m_vecLists.end(), oList);
    if (itList == m_vecLists.end())
    {
        return false;
    }
    m_nRow = static_cast<size_t>(itList - m_vecLists.begin());
    return true;
}
} // namespace SOA
