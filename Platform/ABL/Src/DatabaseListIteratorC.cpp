/*
 * Walks the jobs of one device, with an optional none entry ahead of them. m_unCurrent counts over
 * the whole list, none entry included, and subtracting JobOffset() gives the index into the job
 * vectors. ReadJobs fills m_vJobs and m_vstrListed together and they must stay parallel: the first
 * holds the names used for searching and deleting, the second the texts shown. ReadJobs leaves
 * m_unCurrent alone, so its callers bring it back into range afterwards.
 */
#include "ABL/DatabaseListIteratorC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ReportDbError.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbErrorC.h"

#include <algorithm>

namespace ABL
{
namespace
{
const StringC& EmptyText()
{
    // The getters return references, so the empty text has to outlive the call.
    static const StringC s_strEmpty;
    return s_strEmpty;
}
} // namespace

DatabaseListIteratorC::DatabaseListIteratorC(unsigned long ulDevice, long, long lSubKind)
    : m_ulDevice(ulDevice), m_lSubKind(lSubKind), m_strNone(0, P_NONE_TOK)
{
    Reload();
    m_unCurrent = 0;
}

StringC DatabaseListIteratorC::GetListedName(const ODM::JobInfoC& oJob)
{
    // The damage mark belongs to the shown text only; searches and deletion use the bare job name.
    return oJob.IsDamaged() ? oJob.GetJobName() + StringC(L" ") + StringC(0, P_DAMAGED_TOK) : oJob.GetJobName();
}

void DatabaseListIteratorC::ReadJobs()
{
    m_vJobs = AppSystemInfoC::Instance()->ListJobs(m_ulDevice, m_lSubKind);
    m_vstrListed.clear();
    for (const ODM::JobInfoC& oJob : m_vJobs)
    {
        // One text is added per job, in the same order, so one index serves both vectors.
        m_vstrListed.push_back(GetListedName(oJob));
    }
}

void DatabaseListIteratorC::SetDevice(unsigned long ulDevice)
{
    m_ulDevice = ulDevice;
    ReadJobs();
    m_unCurrent = 0;
}

void DatabaseListIteratorC::SetNoneEntry(bool bNoneEntry, unsigned long ulTextToken)
{
    const StringC strText(0, ulTextToken);
    // A different text matters only while the none entry is on; otherwise an unchanged state
    // returns early and the current entry stays put.
    if (bNoneEntry == m_bNoneEntry && (!bNoneEntry || strText == m_strNone))
    {
        return;
    }
    // The text is taken before the flag changes, because the flag shifts the indexes. Without the
    // none entry index 1 is the second job; with it, index 1 is the first.
    const StringC strCurrent = IsNoneEntry() ? StringC() : GetElementStr();
    m_bNoneEntry = bNoneEntry;
    m_strNone = strText;
    m_unCurrent = 0;
    FindText(strCurrent, false);
}

void DatabaseListIteratorC::Reload()
{
    const StringC strCurrent = GetItemCount() == 0 ? StringC() : GetElementStr();
    const unsigned short unOld = m_unCurrent;
    ReadJobs();
    const unsigned short unCount = GetItemCount();
    // The old place is the fallback if the text is not found below. With the last of three entries
    // current and one gone, min(2, 1) gives 1, the new last entry.
    m_unCurrent = unCount == 0 ? 0 : std::min<unsigned short>(unOld, static_cast<unsigned short>(unCount - 1));
    if (!strCurrent.IsEmpty())
    {
        FindText(strCurrent, false);
    }
}

bool DatabaseListIteratorC::GoToEntry(unsigned short unIndex)
{
    if (unIndex >= GetItemCount())
    {
        return false;
    }
    m_unCurrent = unIndex;
    return true;
}

bool DatabaseListIteratorC::FindText(const StringC& strText, bool bNearest)
{
    const unsigned short unCount = GetItemCount();
    // The whole list is searched for an exact match before case is ignored, so "Road" finds "Road"
    // even when "road" stands earlier.
    for (int nPass = 0; nPass < 2; ++nPass)
    {
        for (unsigned short n = 0; n < unCount; ++n)
        {
            const StringC& strEntry = n < JobOffset() ? m_strNone : m_vJobs[n - JobOffset()].GetJobName();
            const bool bMatch = nPass == 0 ? strEntry == strText : strEntry.CompareNoCase(strText) == 0;
            if (bMatch)
            {
                m_unCurrent = n;
                return true;
            }
        }
    }
    if (!bNearest)
    {
        return false;
    }
    // Takes the first job in list order whose name compares greater, case ignored. With "Alpha"
    // and "Delta" listed, "Beta" lands on "Delta", while "Zeta" finds nothing and leaves the
    // current entry unchanged.
    for (unsigned short n = JobOffset(); n < unCount; ++n)
    {
        if (m_vJobs[n - JobOffset()].GetJobName().CompareNoCase(strText) > 0)
        {
            m_unCurrent = n;
            return true;
        }
    }
    return false;
}

bool DatabaseListIteratorC::IsNoneEntry() const { return m_bNoneEntry && m_unCurrent == 0; }

const ODM::JobInfoC* DatabaseListIteratorC::GetSelectedJobInfo() const
{
    if (IsNoneEntry() || m_unCurrent >= GetItemCount())
    {
        return nullptr;
    }
    // The pointer leads into m_vJobs and becomes invalid as soon as ReadJobs replaces the vector.
    return &m_vJobs[m_unCurrent - JobOffset()];
}

bool DatabaseListIteratorC::Contains(const StringC& strName, bool bCaseSensitive) const
{
    // Only jobs are compared, so the text of the none entry does not count as a job name.
    return std::any_of(m_vJobs.begin(), m_vJobs.end(), [&](const ODM::JobInfoC& oJob) {
        return bCaseSensitive ? oJob.GetJobName() == strName : oJob.GetJobName().CompareNoCase(strName) == 0;
    });
}

bool DatabaseListIteratorC::Next()
{
    // Adding one to the index, rather than taking one from the count, keeps an empty list from
    // wrapping: 1 >= 0 ends the walk.
    if (m_unCurrent + 1u >= GetItemCount())
    {
        return false;
    }
    ++m_unCurrent;
    return true;
}

bool DatabaseListIteratorC::Previous()
{
    if (m_unCurrent == 0)
    {
        return false;
    }
    --m_unCurrent;
    return true;
}

void DatabaseListIteratorC::GoToEnd(bool bLast)
{
    const unsigned short unCount = GetItemCount();
    // An empty list gives 0 for either direction.
    m_unCurrent = bLast && unCount > 0 ? static_cast<unsigned short>(unCount - 1) : 0;
}

bool DatabaseListIteratorC::SearchDateTime(const StringC& strKey, bool)
{
    for (unsigned short n = 0; n < GetItemCount(); ++n)
    {
        // The key is the job name, the same text that GetDateTimeStr returns, so a key read there
        // leads back to its job.
        const StringC strEntryKey = n < JobOffset() ? StringC() : m_vJobs[n - JobOffset()].GetJobName();
        if (strEntryKey == strKey)
        {
            m_unCurrent = n;
            return true;
        }
    }
    return false;
}

const StringC& DatabaseListIteratorC::GetElementStr() const
{
    // Testing the range first also covers the empty list, where no element may be accessed.
    if (m_unCurrent >= GetItemCount())
    {
        return EmptyText();
    }
    return IsNoneEntry() ? m_strNone : m_vstrListed[m_unCurrent - JobOffset()];
}

const StringC& DatabaseListIteratorC::GetDateTimeStr() const
{
    const ODM::JobInfoC* poJob = GetSelectedJobInfo();
    return poJob == nullptr ? EmptyText() : poJob->GetJobName();
}

unsigned short DatabaseListIteratorC::GetItemCount() const
{
    return CountOf(m_vJobs.size() + JobOffset());
}

bool DatabaseListIteratorC::DeleteSelected()
{
    const ODM::JobInfoC* poJob = GetSelectedJobInfo();
    if (poJob == nullptr)
    {
        return false;
    }
    try
    {
        // A job in use is refused by throwing the database's own error type, so this case and a
        // failed deletion share one handler that shows the message and returns false.
        if (AppSystemInfoC::Instance()->IsCurrentJob(m_ulDevice, poJob->GetJobName()))
        {
            throw ODM::DbErrorC(ODM::DBE_InvalidArgument, "the job \"" + poJob->GetJobName().ToUtf8() + "\" is in use");
        }
        ODM::DbConnectionC oConnection;
        oConnection.Open(m_ulDevice);
        oConnection.DeleteJob(poJob->GetJobName());
    }
    catch (const ODM::DbErrorC& oError)
    {
        ShowDbErrorMessage(oError);
        return false;
    }
    // ReadJobs invalidates poJob, so only the index is carried over. Deleting index 1 of three
    // makes the following job current; deleting index 2 moves back to 1.
    const unsigned short unPlace = m_unCurrent;
    ReadJobs();
    const unsigned short unCount = GetItemCount();
    m_unCurrent = unCount == 0 ? 0 : std::min<unsigned short>(unPlace, static_cast<unsigned short>(unCount - 1));
    return true;
}
} // namespace ABL
