#pragma once
#include "GUI/ListIteratorC.h"
#include "ODM/JobInfoC.h"

#include <vector>

namespace ABL
{
// The jobs of one storage device that carry one job sub-kind, by name, and on request an
// entry before them that stands for no job: "none" (common text 5254) or the placeholder
// "<None>" (common text 5544) that pickers show. It is the list behind the job lists and
// job boxes of the applications, read when made and on Reload; the row key is the job
// name (empty for the entry of no job).
class DatabaseListIteratorC : public GUI::ListIteratorC
{
public:
    static constexpr unsigned long P_NONE_TOK = 5254;
    static constexpr unsigned long P_PLACEHOLDER_TOK = 5544;
    static constexpr unsigned long P_DAMAGED_TOK = 7301;

    // How a job is named in a list: its name, a damaged one's marked so (common text 7301).
    static StringC GetListedName(const ODM::JobInfoC& oJob);

    // The second argument is the framework's and has no meaning here.
    DatabaseListIteratorC(unsigned long ulDevice, long lReserved, long lSubKind);

    unsigned long GetDevice() const { return m_ulDevice; }
    // Lists another device (read at once), standing on its first entry.
    void SetDevice(unsigned long ulDevice);
    long GetSubKind() const { return m_lSubKind; }
    void SetNoneEntry(bool bNoneEntry, unsigned long ulTextToken = P_NONE_TOK);
    bool HasNoneEntry() const { return m_bNoneEntry; }
    // Reads the device again; the entry of the same text stays current when it is there.
    void Reload();
    // False, and no move, past the end.
    bool GoToEntry(unsigned short unIndex);
    unsigned short GetCurrentIndex() const { return m_unCurrent; }
    // Makes the entry of that text current (bNearest: else the first whose text comes
    // after it); false, and no move, when none is found.
    bool FindText(const StringC& strText, bool bNearest);
    // The list of jobs holds its none entry itself.
    bool IsNoneEntry() const;
    // The current job with its database information; null on the none entry and in an
    // empty list.
    const ODM::JobInfoC* GetSelectedJobInfo() const;
    // Whether a job of the list has that name; bCaseSensitive false ignores case, as the
    // job names a surveyor tells apart.
    bool Contains(const StringC& strName, bool bCaseSensitive) const;

    bool Next() override;
    bool Previous() override;
    void GoToEnd(bool bLast) override;
    bool IsAtFirst() const override { return m_unCurrent == 0; }
    bool IsAtLast() const override { return m_unCurrent + 1u >= GetItemCount(); }
    bool SearchName(const StringC& strText, bool bNearest) override { return FindText(strText, bNearest); }
    bool SearchDateTime(const StringC& strKey, bool bFlag) override;
    const StringC& GetElementStr() const override;
    const StringC& GetDateTimeStr() const override;
    unsigned short GetItemCount() const override;
    ListIteratorC* Clone() const override { return new DatabaseListIteratorC(*this); }
    // Deletes the current job's file through the job database; false on the none entry,
    // for a job that is open or the framework's current job of a kind, or when the job
    // database refuses (each shown to the user as a job-database error).
    // The entry at the same place (else the last) is current afterwards.
    bool DeleteSelected() override;

private:
    DatabaseListIteratorC(const DatabaseListIteratorC&) = default;
    // The place of a job in the entries (after the none entry).
    unsigned short JobOffset() const { return m_bNoneEntry ? 1 : 0; }
    void ReadJobs();

    unsigned long m_ulDevice;
    long m_lSubKind;
    bool m_bNoneEntry = false;
    std::vector<ODM::JobInfoC> m_vJobs;
    std::vector<StringC> m_vstrListed;
    unsigned short m_unCurrent = 0;
    StringC m_strNone;
    StringC m_strKey;
};
} // namespace ABL
