#pragma once
#include <vector>
#include "GUI/ListIteratorC.h"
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

    bool Next() override { return Advance(); }
    bool Previous() override;
    void GoToEnd(bool bLast) override { m_nRow = bLast && !m_vecPoints.empty() ? m_vecPoints.size() - 1 : 0; }
    bool IsAtFirst() const override { return m_nRow == 0; }
    // Also true for an empty list.
    bool IsAtLast() const override { return m_nRow + 1 >= m_vecPoints.size(); }
    unsigned short GetItemCount() const override { return static_cast<unsigned short>(m_vecPoints.size()); }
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

private:
    std::vector<ODM::DbObjectC> m_vecPoints;
    size_t m_nRow = 0;
    // The texts of the last getter calls.
    mutable StringC m_strElement;
    mutable StringC m_strKey;
};
} // namespace ABL
