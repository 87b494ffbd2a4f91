#pragma once
#include <vector>
#include "ABL/PointFilterC.h"
#include "GUI/ListIteratorC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbObjectC.h"

namespace ODM
{
class DbDatabaseC;
struct DbPointS;
}

namespace ABL
{
// The framework's iterator over the job points a data-management point list shows (e.g.
// the points the surveyor selected), row by row.
class PointListIteratorC : public GUI::ListIteratorC
{
public:
    explicit PointListIteratorC(std::vector<ODM::DbObjectC> vecPoints) : m_vecPoints(std::move(vecPoints)) {}
    // Every point of the job that is not removed, in the job's point order (none for a
    // null job). A database error reaches the caller.
    explicit PointListIteratorC(const ODM::DbDatabaseC* poJob);
    // The points of the job the filter lets through, in the job's point order; the option
    // is the framework's (0). A database error reaches the caller.
    PointListIteratorC(const ODM::DbDatabaseC* poJob, const PointFilterC& oFilter, int nOption);

    bool Next() override { return Advance(); }
    bool Previous() override;
    void GoToEnd(bool bLast) override { m_nRow = bLast && !m_vecPoints.empty() ? m_vecPoints.size() - 1 : 0; }
    bool IsAtFirst() const override { return m_nRow == 0; }
    // Also true for an empty list.
    bool IsAtLast() const override { return m_nRow + 1 >= m_vecPoints.size(); }
    unsigned short GetItemCount() const override { return CountOf(m_vecPoints.size()); }
    // A copy at the same row.
    ListIteratorC* Clone() const override { return new PointListIteratorC(*this); }
    // The current row's point id and, as its key, its unique number in the job (empty for
    // an empty list or a point that cannot be read), so that a list keeps its row.
    const StringC& GetElementStr() const override;
    const StringC& GetDateTimeStr() const override;

    // To the next row; false on the last one.
    bool Advance();
    // The job point of the current row; null for an empty list.
    ODM::DbObjectC GetPoint() const;
    // To the first row.
    void First() { GoToEnd(false); }
    // The current row's point, as the list controls name it.
    ODM::DbObjectC GetCurrentPointRef() const { return GetPoint(); }
    // The stored data of the current row's point; false for an empty list. A database
    // error reaches the caller.
    bool GetCurrentObject(ODM::DbPointS& oPoint) const;
    // On the last row, or the list is empty.
    bool IsAtEnd() const { return IsAtLast(); }

    // The newest technical point of the current row's point that is not removed; null
    // when it has none, or for an empty list. A database error reaches the caller.
    ODM::DbGenericResultC GetCurrentTechPointRef() const;
    // The row whose key (GetDateTimeStr) is the text becomes current; false, and no move,
    // when none has it.
    bool SearchDateTime(const StringC& strKey, bool bFlag) override;
    // Reads the job's points again with the filter it was made with, staying on the point
    // that was current when it is still there, else on the first.
    void RefreshList();
    // Marks the list as showing no point (true) whatever it holds, or lifts the mark.
    void SetEmptyFlag(bool bEmpty) { m_bEmptyFlag = bEmpty; }
    bool IsEmpty() const override { return m_bEmptyFlag || m_vecPoints.empty(); }

private:
    std::vector<ODM::DbObjectC> ReadPoints() const;

    const ODM::DbDatabaseC* m_poJob = nullptr;
    PointFilterC m_oFilter;
    bool m_bFiltered = false;
    bool m_bEmptyFlag = false;
    std::vector<ODM::DbObjectC> m_vecPoints;
    size_t m_nRow = 0;
    // The texts of the last getter calls.
    mutable StringC m_strElement;
    mutable StringC m_strKey;
};
} // namespace ABL
